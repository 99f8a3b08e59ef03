// The frame set wizard: its steps, arrows, counts, previews and Finish.
#include "PagesFixture.h"
#include "core/Globals.h"
#include "kit/WindowHelpers.h"
#include "platform/editbox/RichTextBox.h"
#include "wizards/FramePreview.h"
#include "wizards/frmFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// Cyan marks the diagram of the chosen orientation on the first step, yellow the selected box of a
// preview.
const QColor kCyan(0, 255, 255);
const QColor kYellow(255, 255, 0);

// Drives the wizard through its real buttons. Panel 0 asks for the orientation, 1 or 2 for the
// number of rows or columns, 3 or 4 for the frames in each, and 5 shows the preview. Rows take the
// odd panels and columns the even ones in between.
class FrameWizard : public PagesFixture {
protected:
    void SetUp() override
    {
        // The base class goes first because the wizard is created as a child of EditorForm.
        PagesFixture::SetUp();
        m_window = new frmFrame(EditorForm);
        m_window->show();
    }
    void TearDown() override
    {
        delete m_window.data();
        PagesFixture::TearDown();
    }

    void next() { QTest::mouseClick(m_window->cmdNext, Qt::LeftButton); }
    void back() { QTest::mouseClick(m_window->cmdBack, Qt::LeftButton); }
    void arrow(UpDownArrows* arrows, bool up)
    {
        QTest::mouseClick(up ? arrows->upButton() : arrows->downButton(), Qt::LeftButton);
    }
    // Goes from step 1 to the preview with the given counts typed in.
    void toPreview(bool columns, const QString& groups, const QStringList& frames)
    {
        (columns ? m_window->optCols : m_window->optRows)->click();
        // The index picks the side: txtRow has 0 for rows and 1 for columns, Text2 has 0 to 2 for
        // the rows and 3 to 5 for the columns. A shorter list of frames leaves the remaining
        // counts as they are. The wizard must stand on its first step when this is called.
        next();
        m_window->txtRow[columns ? 1 : 0]->setText(groups);
        next();
        for (int g = 0; g < frames.size(); ++g)
            m_window->Text2[(columns ? 3 : 0) + g]->setText(frames[g]);
        next();
    }
    FramePreview* preview(bool columns) const
    {
        return columns ? m_window->columnsPreview : m_window->rowsPreview;
    }
    bool yellow(FramePreview* p, int i) const
    {
        // Selection is read from the background colour of the box, so this tests what the user
        // sees and not just the stored index.
        return p->box(i)->palette().color(QPalette::Window) == kYellow;
    }

    // Finish and the other ways out destroy the window, and the pointer then becomes null, which
    // keeps the delete in TearDown harmless.
    QPointer<frmFrame> m_window;
};

TEST_F(FrameWizard, OpensOnTheOrientationStepWithTheDesignedValues)
{
    frmFrame& w = *m_window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quorvel Frame Editor"));
    EXPECT_EQ(w.visiblePanel(), 0);
    EXPECT_TRUE(w.optRows->isChecked());
    EXPECT_EQ(w.diagramColor(w.picRows), kCyan);
    EXPECT_EQ(w.diagramColor(w.picCols), QColor(Qt::black));
    EXPECT_EQ(w.txtRow[0]->text(), QStringLiteral("2"));
    EXPECT_EQ(w.txtRow[1]->text(), QStringLiteral("2"));
    for (QLineEdit* count : w.Text2)
        EXPECT_EQ(count->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("Frame 1"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("AUTO"));
    EXPECT_TRUE(w.Combo1->isEditable());
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_FALSE(w.cmdBack->isEnabled());
    EXPECT_FALSE(w.cmdFinish->isVisibleTo(&w));
    // Both buttons occupy the same place, so one of them has to be hidden at any step. The walk
    // through the panels checks that they change over.
    EXPECT_EQ(w.cmdFinish->geometry(), w.cmdNext->geometry());
    EXPECT_EQ(w.cmdNext->geometry(), tw::rect(4380, 4830, 1155, 345));
    EXPECT_EQ(w.cmdBack->text(), QStringLiteral("< Back  "));
    EXPECT_EQ(w.cmdNext->text(), QStringLiteral("  Next >"));
    EXPECT_EQ(w.cmdFinish->text(), QStringLiteral(" Finish"));
    for (QPushButton* b : { w.cmdCancel, w.cmdBack, w.cmdNext, w.cmdFinish })
        EXPECT_FALSE(b->autoDefault() || b->isDefault()) << b->objectName().toStdString();
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w.rowsPreview->name(i), QStringLiteral("Frame %1").arg(i + 1));
        EXPECT_EQ(w.columnsPreview->name(i), QStringLiteral("Frame %1").arg(i + 1));
    }
    EXPECT_EQ(w.Frame1[4]->findChild<QLabel*>()->text(),
        QStringLiteral(
            "Each of these columns may be divided into one to three frames.  How would tou like them "
            "divided ?"));
    w.optCols->click();
    EXPECT_EQ(w.diagramColor(w.picRows), QColor(Qt::black));
    EXPECT_EQ(w.diagramColor(w.picCols), kCyan);
}

TEST_F(FrameWizard, NextAndBackWalkThePanels)
{
    // Both routes are walked forwards and backwards: 0, 1, 3, 5 for rows and 0, 2, 4, 5 for
    // columns. Changing the orientation stays on panel 0, and the last two steps show that the
    // next click then follows the new route.
    enum Action { Next, Back, Rows, Columns };
    struct Step {
        Action action;
        int panel;
        bool backEnabled;
        bool finishShown;
    } const steps[] = {
        { Next, 1, true, false },
        { Next, 3, true, false },
        { Next, 5, true, true },
        { Back, 3, true, false },
        { Back, 1, true, false },
        { Back, 0, false, false },
        { Columns, 0, false, false },
        { Next, 2, true, false },
        { Next, 4, true, false },
        { Next, 5, true, true },
        { Back, 4, true, false },
        { Next, 5, true, true },
        { Back, 4, true, false },
        { Back, 2, true, false },
        { Back, 0, false, false },
        { Rows, 0, false, false },
        { Next, 1, true, false },
    };
    int n = 0;
    for (const Step& s : steps) {
        switch (s.action) {
        case Next:
            next();
            break;
        case Back:
            back();
            break;
        case Rows:
            m_window->optRows->click();
            break;
        case Columns:
            m_window->optCols->click();
            break;
        }
        ++n;
        EXPECT_EQ(m_window->visiblePanel(), s.panel) << "step " << n;
        EXPECT_EQ(m_window->cmdBack->isEnabled(), s.backEnabled) << "step " << n;
        EXPECT_EQ(m_window->cmdFinish->isVisibleTo(m_window), s.finishShown) << "step " << n;
        // Next is visible exactly when Finish is not, which is the case on every panel but the
        // preview.
        EXPECT_EQ(m_window->cmdNext->isVisibleTo(m_window), !s.finishShown) << "step " << n;
    }
}

TEST_F(FrameWizard, TwoGroupsHideTheThirdRowOfTheGridThreeShowIt)
{
    for (bool columns : { false, true }) {
        (columns ? m_window->optCols : m_window->optRows)->click();
        next();
        // Third count of the side being tested: index 2 for rows, 3 + 2 = 5 for columns.
        const int third = columns ? 5 : 2;
        QFrame* grid = m_window->grids[columns ? 1 : 0];
        next();
        EXPECT_FALSE(m_window->Text2[third]->isVisibleTo(m_window));
        EXPECT_FALSE(m_window->UpDown2[third]->isVisibleTo(m_window));
        EXPECT_EQ(grid->height(), tw::px(770));
        // The number of groups belongs to the step before, so the test goes back, raises it from 2
        // to 3 and returns to the same grid.
        back();
        arrow(m_window->UpDown1[columns ? 1 : 0], true);
        next();
        EXPECT_TRUE(m_window->Text2[third]->isVisibleTo(m_window));
        EXPECT_TRUE(m_window->UpDown2[third]->isVisibleTo(m_window));
        EXPECT_EQ(grid->height(), tw::px(1125));
        back();
        // Together with the line above this returns to the orientation step, where the next pass
        // has to begin.
        back();
    }
}

TEST_F(FrameWizard, ArrowsStayInTheirRangesAndStepATypedCount)
{
    frmFrame& w = *m_window;
    next();
    // The number of groups runs from 2 to 3: a step down from 2 does nothing, and of two steps up
    // the second has no effect.
    arrow(w.UpDown1[0], false);
    EXPECT_EQ(w.txtRow[0]->text(), QStringLiteral("2"));
    arrow(w.UpDown1[0], true);
    arrow(w.UpDown1[0], true);
    EXPECT_EQ(w.txtRow[0]->text(), QStringLiteral("3"));
    next();
    arrow(w.UpDown2[1], false);
    EXPECT_EQ(w.Text2[1]->text(), QStringLiteral("1"));
    // Frames per group run from 1 to 3, so three steps up from 1 end at 3.
    arrow(w.UpDown2[1], true);
    arrow(w.UpDown2[1], true);
    arrow(w.UpDown2[1], true);
    EXPECT_EQ(w.Text2[1]->text(), QStringLiteral("3"));
    // An arrow does not pull a typed number into the range, it steps from it: 7 becomes 6 and then
    // 5. Limiting a typed number is left to Next.
    w.Text2[2]->setText(QStringLiteral("7"));
    arrow(w.UpDown2[2], false);
    EXPECT_EQ(w.Text2[2]->text(), QStringLiteral("6"));
    arrow(w.UpDown2[2], false);
    EXPECT_EQ(w.Text2[2]->text(), QStringLiteral("5"));
}

TEST_F(FrameWizard, TypedCountsAreClampedOnceAndWrittenBackByNext)
{
    // The same text is typed as group count and as frame count, whose lower limits differ: 2 and
    // 1. Leading digits count, so "3abc" is 3, while text without a usable number falls to the
    // lower limit. For "99" both become 3, and the boxes are 3 in the first group plus 1 in each
    // of the other two, 5 in all.
    struct Case {
        const char* typed;
        const char* groups; // as Next writes the group count back
        const char* frames; // as Next writes the first group's count back
        int boxes; // boxes of the preview with every other group at 1
    } const cases[] = {
        { " 3 ", "3", "3", 5 },
        { "3abc", "3", "3", 5 },
        { "", "2", "1", 2 },
        { "-1", "2", "1", 2 },
        { "99", "3", "3", 5 },
        { "x", "2", "1", 2 },
    };
    for (const Case& c : cases) {
        // A new wizard per case, so that the counts written back by the last one cannot help this
        // one pass.
        delete m_window.data();
        m_window = new frmFrame(EditorForm);
        m_window->show();
        next();
        m_window->txtRow[0]->setText(c.typed);
        next();
        EXPECT_EQ(m_window->txtRow[0]->text(), QString(c.groups)) << '"' << c.typed << '"';
        m_window->Text2[0]->setText(c.typed);
        next();
        EXPECT_EQ(m_window->Text2[0]->text(), QString(c.frames)) << '"' << c.typed << '"';
        EXPECT_EQ(m_window->rowsPreview->boxesShown(), c.boxes) << '"' << c.typed << '"';
        // The options handed to the writing side must count the same frames as the preview, even
        // though the text typed was out of range.
        EXPECT_EQ(m_window->options().frameCount(), c.boxes) << "Finish writes what the preview shows";
    }
}

TEST_F(FrameWizard, PreviewLaysOutTheBoxesAtTheirPlaces)
{
    toPreview(false, "2", { "1", "1" });
    FramePreview* rows = preview(false);
    EXPECT_EQ(rows->boxesShown(), 2);
    // boxPlace() is in twips and the widget's geometry in pixels, hence the conversion below. The
    // second row starts at 1320, which is the first one's height of 1290 and a gap of 30.
    EXPECT_EQ(rows->boxPlace(0), QRect(0, 0, 3915, 1290));
    EXPECT_EQ(rows->boxPlace(1), QRect(0, 1320, 3915, 1290));
    EXPECT_EQ(rows->box(1)->geometry(), tw::rect(0, 1320, 3915, 1290));
    for (int i = 2; i < 9; ++i)
        EXPECT_FALSE(rows->box(i)->isVisibleTo(rows)) << i;
    EXPECT_TRUE(yellow(rows, 0));
    EXPECT_EQ(m_window->Text3->text(), QStringLiteral("Frame 1"));
    // A label's geometry is relative to its box, so its centre is compared with half the size of
    // the box. One pixel is allowed for odd sizes.
    const QRect label = rows->label(1)->geometry();
    EXPECT_LE(qAbs(label.center().x() - rows->box(1)->width() / 2), 1) << "labels are centred";
    EXPECT_LE(qAbs(label.center().y() - rows->box(1)->height() / 2), 1);

    // Three steps back lead from the preview to the orientation, where toPreview() has to start.
    back();
    back();
    back();
    toPreview(true, "3", { "3", "3", "3" });
    FramePreview* cols = preview(true);
    EXPECT_FALSE(rows->isVisibleTo(m_window));
    EXPECT_EQ(cols->boxesShown(), 9);
    // With three frames in each column, box c * 3 + f is frame f of column c. Box 4, for instance,
    // stands at 1290,880. The offsets are listed because the gaps differ: 15 after the first frame
    // and 25 after the second.
    for (int c = 0; c < 3; ++c)
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(cols->boxPlace(c * 3 + f), QRect(c * 1290, QList<int> { 0, 880, 1770 }[f], 1275, 865));

    back();
    back();
    // The counts of three frames stay while the columns drop from 3 to 2, so box 4 is still the
    // second frame of the second column, now wider and at another height.
    arrow(m_window->UpDown1[1], false);
    next();
    next();
    EXPECT_EQ(cols->boxPlace(1), QRect(0, 890, 1980, 865))
        << "under two columns the second box stands at 890";
    EXPECT_EQ(cols->boxPlace(4), QRect(2010, 890, 1980, 865));
}

TEST_F(FrameWizard, NamesAreKeptPerPreviewAndSelectionFollowsTheClicks)
{
    toPreview(false, "3", { "3", "3", "3" });
    FramePreview* rows = preview(false);
    // The label covers part of its box, so a click on it has to select the box as well.
    QTest::mouseClick(rows->label(3), Qt::LeftButton);
    EXPECT_TRUE(yellow(rows, 3));
    EXPECT_FALSE(yellow(rows, 0));
    EXPECT_EQ(m_window->Text3->text(), QStringLiteral("Frame 4"));
    // With the old name selected, typing replaces it, and the preview takes the new name over
    // while it is being typed.
    m_window->Text3->selectAll();
    QTest::keyClicks(m_window->Text3, QStringLiteral("main"));
    EXPECT_EQ(rows->name(3), QStringLiteral("main"));
    QTest::mouseClick(rows->box(8), Qt::LeftButton);
    EXPECT_EQ(rows->selected(), 8);
    m_window->Text3->clear();
    EXPECT_EQ(rows->name(8), QString()) << "an emptied name stays empty";

    // Leaving the preview drops the selection. Otherwise the text set below would rename the box
    // clicked last.
    back();
    EXPECT_EQ(rows->selected(), -1);
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(yellow(rows, i));
    m_window->Text3->setText(QStringLiteral("nowhere"));
    EXPECT_EQ(rows->names().count(QStringLiteral("nowhere")), 0)
        << "with nothing selected nothing is renamed";

    // 2 + 1 + 1 makes four boxes, numbered without gaps through the groups. Box 3 is now the last
    // one shown and still carries "main", so names go with the box number and survive new counts,
    // while the selection starts again at box 0.
    m_window->Text2[0]->setText(QStringLiteral("2"));
    m_window->Text2[1]->setText(QStringLiteral("1"));
    m_window->Text2[2]->setText(QStringLiteral("1"));
    next();
    EXPECT_EQ(rows->boxesShown(), 4);
    for (int i = 4; i < 9; ++i)
        EXPECT_FALSE(rows->box(i)->isVisibleTo(rows)) << i;
    EXPECT_EQ(rows->selected(), 0);
    EXPECT_EQ(m_window->Text3->text(), QStringLiteral("Frame 1"));
    EXPECT_EQ(rows->name(3), QStringLiteral("main"));

    // The other orientation has its own names.
    back();
    back();
    back();
    m_window->optCols->click();
    next();
    next();
    next();
    EXPECT_EQ(preview(true)->name(3), QStringLiteral("Frame 4"));
    QTest::mouseClick(preview(true)->box(1), Qt::LeftButton);
    EXPECT_EQ(rows->selected(), -1);
    EXPECT_EQ(preview(true)->selected(), 1);
    EXPECT_EQ(rows->name(3), QStringLiteral("main"));
}

TEST_F(FrameWizard, FinishWritesTheWorkedExampleFromTheControls)
{
    // Position 6 is right behind "<BODY>", and the 8 characters selected next are "SELECTED",
    // which Finish has to replace.
    load(QStringLiteral("<BODY>SELECTED</BODY>"), 6);
    box()->setSelLength(8);
    // One, two and three frames give the boxes 0, then 1 and 2, then 3 to 5. Box 3, renamed below,
    // is therefore the first frame of the third row.
    toPreview(false, "3", { "1", "2", "3" });
    m_window->Check1->setChecked(true);
    QTest::mouseClick(preview(false)->box(3), Qt::LeftButton);
    m_window->Text3->setText(QStringLiteral("main"));
    // The box is editable and its text is written as it stands, here in lower case.
    m_window->Combo1->setCurrentText(QStringLiteral("auto"));
    QTest::mouseClick(m_window->cmdFinish, Qt::LeftButton);
    // The wizard is deleted later, not within the click, so the pending deletion has to be sent
    // before the pointer can be checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_window.isNull()) << "Finish unloads the wizard";

    // Two tabs are right for the single frame of the first row too, although no inner FRAMESET
    // encloses it.
    auto frame = [](const char* name, int indent = 2) {
        return QString(indent, u'\t') + "<FRAME name=\"" + name
            + "\" src=\"\" scrolling=\"auto\" noresize>\r\n";
    };
    const QString expected = "<FRAMESET cols =\"100%\" rows =\"33%,33%,*\">\r\n" + frame("Frame 1")
        + "\t<FRAMESET cols =\"50%,*\">\r\n" + frame("Frame 2") + frame("Frame 3") + "\t</FRAMESET>\r\n"
        + "\t<FRAMESET cols =\"33%,33%,*\">\r\n" + frame("main") + frame("Frame 5") + frame("Frame 6")
        + "\t</FRAMESET>\r\n</FRAMESET>\r\n";
    EXPECT_EQ(box()->Text(), "<BODY>" + expected + "</BODY>");
    EXPECT_EQ(box()->SelStart(), 6 + expected.size());
}

TEST_F(FrameWizard, EveryOtherWayOutWritesNothingAndReopeningStartsAfresh)
{
    // The wizard from SetUp has to go, as this test opens its own through the menu and the
    // toolbar.
    delete m_window.data();
    load(QStringLiteral("keep"), 1);
    // Changes the orientation, a count and a name, so that anything kept from one opening to the
    // next would show. It calls the handlers directly and ends on the preview.
    auto drive = [](frmFrame* w) {
        w->optCols->click();
        w->cmdNext_Click();
        w->txtRow[1]->setText("3");
        w->cmdNext_Click();
        w->cmdNext_Click();
        w->Text3->setText("renamed");
    };
    const auto viaMenu = [] { EditorForm->mnuToolsItem_Click(8); };
    EXPECT_TRUE(whileOpen<frmFrame>(viaMenu, [&](frmFrame* w) {
        drive(w);
        QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
    }));
    EXPECT_TRUE(whileOpen<frmFrame>([this] { clickToolbar(5, QStringLiteral("FraWizard")); },
        [&](frmFrame* w) {
            // This opening follows a cancelled one that had been changed by drive(), so the
            // designed values prove that nothing was kept.
            EXPECT_TRUE(w->optRows->isChecked());
            EXPECT_EQ(w->visiblePanel(), 0);
            EXPECT_EQ(w->txtRow[1]->text(), QStringLiteral("2"));
            EXPECT_EQ(w->columnsPreview->name(0), QStringLiteral("Frame 1"));
            drive(w);
            QTest::keyClick(w->Text3, Qt::Key_Return);
            EXPECT_TRUE(w->isVisible()) << "Enter presses no button";
            QTest::keyClick(w->Text3, Qt::Key_Escape);
        }));
    EXPECT_TRUE(whileOpen<frmFrame>(viaMenu, [&](frmFrame* w) {
        drive(w);
        w->close();
    }));
    EXPECT_EQ(box()->Text(), QStringLiteral("keep"));
    EXPECT_FALSE(modified());

    // Finishing without touching a control writes the defaults, two rows, and shows that the way
    // to the document works after the cancelled runs.
    EXPECT_TRUE(whileOpen<frmFrame>(viaMenu, [](frmFrame* w) {
        w->cmdNext_Click();
        w->cmdNext_Click();
        w->cmdNext_Click();
        w->cmdFinish_Click();
    }));
    // The caret stood at 1, so the frame set follows the "k" of "keep". Two rows are written as
    // "50%,*".
    EXPECT_TRUE(box()->Text().startsWith(QStringLiteral("k<FRAMESET cols =\"100%\" rows =\"50%,*\">\r\n")));
    EXPECT_TRUE(modified());
}

} // namespace
