// The list editor: the count, the scrolling panel, the kinds and OK.
#include "PagesFixture.h"
#include "core/Globals.h"
#include "kit/WindowHelpers.h"
#include "platform/editbox/RichTextBox.h"
#include "wizards/frmList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// Each test starts with a fresh list window, shown and active, on top of the editor that the base
// fixture builds. The helpers work through the real arrow buttons, so the tests see what a click
// causes.
class ListEditor : public PagesFixture {
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        // The base SetUp has to come first, as the new window takes EditorForm as its parent.
        m_window = new frmList(EditorForm);
        m_window->show();
        QApplication::setActiveWindow(m_window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    }
    void TearDown() override
    {
        // The list window goes before the editor it belongs to. If a test has already deleted it,
        // the pointer is null and the delete does nothing.
        delete m_window.data();
        PagesFixture::TearDown();
    }
    void arrow(bool up)
    {
        QTest::mouseClick(
            up ? m_window->UpDnRow->upButton() : m_window->UpDnRow->downButton(), Qt::LeftButton);
    }
    void setCount(int n)
    {
        // At most one of the two loops runs. Keep n between 1 and 20: the arrows stop at those
        // counts, so any other target would loop forever.
        while (m_window->itemCount() < n)
            arrow(true);
        while (m_window->itemCount() > n)
            arrow(false);
    }
    int shownBoxes() const
    {
        // isVisibleTo tells whether a box is hidden, not whether it is scrolled out of sight, so a
        // box above or below the visible part still counts.
        int shown = 0;
        for (QLineEdit* b : m_window->txtList)
            shown += b->isVisibleTo(m_window);
        return shown;
    }
    bool barShown() const { return m_window->VScroll1->isVisibleTo(m_window); }

    // A QPointer turns null when its window is destroyed, which lets a test delete the window
    // early without upsetting TearDown.
    QPointer<frmList> m_window;
};

TEST_F(ListEditor, OpensWithOneBoxOrderedAndBothFirstEntries)
{
    frmList& w = *m_window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quorvel List Editor"));
    EXPECT_EQ(w.geometry(), tw::rect(2445, 2175, 6600, 4995)) << "a fixed place on the screen";
    EXPECT_EQ(w.txtRow->text(), QStringLiteral("1"));
    EXPECT_FALSE(w.txtRow->isEnabled()) << "the count never takes typing";
    EXPECT_EQ(shownBoxes(), 1);
    EXPECT_FALSE(barShown());
    EXPECT_TRUE(w.ListOptOrder->isChecked());
    EXPECT_TRUE(w.Combo1->isEnabled());
    EXPECT_FALSE(w.Combo2->isEnabled());
    // The two combos spell their first entry differently, "None" and "none". The spelling matters
    // because the type value is looked up by the exact entry.
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("None"));
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("none"));
    EXPECT_FALSE(w.Combo1->isEditable());
    QStringList entries;
    for (int i = 0; i < w.Combo1->count(); ++i)
        entries << w.Combo1->itemText(i);
    // The uneven blanks belong to the entries and must match the table in the markup code
    // character for character.
    EXPECT_EQ(entries,
        QStringList({ "None", " 1  -  1,2,3...", " a  -  a,b,c...", "A  -  A,B,C...", " i   -   i,ii,iii...",
            " I  -   I,II,III..." }));
    // Box tops follow -10 + 300 * index in twips, so index 3 gives 890. At a height of 315 each
    // box overlaps the next by 15.
    EXPECT_EQ(w.txtList[3]->geometry(), tw::rect(-30, 890, 6225, 315));
    EXPECT_EQ(w.VScroll1->maximum(), 3600);
    EXPECT_EQ(w.VScroll1->singleStep(), 150);
    EXPECT_EQ(w.VScroll1->pageStep(), 1000);
}

TEST_F(ListEditor, CountStopsAtItsBoundsAndTheBarFollowsTheTable)
{
    arrow(false);
    EXPECT_EQ(m_window->txtRow->text(), QStringLiteral("1"));
    struct Expect {
        int count;
        bool shown;
        int value;
    };
    // Up from 1 to 20 (and once more), then down to 1 (and once more).
    std::vector<Expect> up, down;
    // Up to nine boxes there is no bar and the panel stays at 0. The tenth brings the bar at 400
    // and each further box adds 300, so 19 boxes give 400 + 300 * 9 = 3100.
    for (int n = 2; n <= 9; ++n)
        up.push_back({ n, false, 0 });
    for (int n = 10; n <= 19; ++n)
        up.push_back({ n, true, 400 + 300 * (n - 10) });
    // The twentieth box leaves the bar at 3100. The second entry is the extra click, which must
    // change nothing.
    up.push_back({ 20, true, 3100 });
    up.push_back({ 20, true, 3100 });
    // On the way down the first step, 20 to 19, keeps 3100. The step from 10 to 9 hides the bar
    // and sends its value from 400 back to 0.
    for (int n = 19; n >= 10; --n)
        down.push_back({ n, true, 400 + 300 * (n - 10) });
    for (int n = 9; n >= 1; --n)
        down.push_back({ n, false, 0 });
    down.push_back({ 1, false, 0 });
    // Both lists run on the same window, and the downward one expects to start from the 20 boxes
    // the upward one leaves. Their order cannot be swapped.
    for (const auto& [steps, isUp] : { std::pair { up, true }, std::pair { down, false } })
        for (const Expect& e : steps) {
            arrow(isUp);
            EXPECT_EQ(m_window->txtRow->text(), QString::number(e.count));
            EXPECT_EQ(shownBoxes(), e.count);
            EXPECT_EQ(barShown(), e.shown) << e.count << (isUp ? " up" : " down");
            EXPECT_EQ(m_window->VScroll1->value(), e.value) << e.count << (isUp ? " up" : " down");
            EXPECT_EQ(m_window->panelTop(), -e.value);
            EXPECT_EQ(m_window->Picture1->y(), tw::px(-e.value));
        }
}

TEST_F(ListEditor, FromTenOnTheLastBoxStandsAtTheSamePlaceInTheWindow)
{
    setCount(10);
    for (int n = 10; n <= 19; ++n) {
        setCount(n);
        // With 10 boxes the last top is 2690 and the panel stands at -400; with 19 they are 5390
        // and -3100. Both give 2290. Box 20 is left out because the bar no longer moves for it, so
        // it stands 300 lower.
        const int designedTop = -10 + 300 * (n - 1); // pixels round it; the place is kept in twips
        EXPECT_EQ(m_window->txtList[n - 1]->y(), tw::px(designedTop));
        EXPECT_EQ(designedTop + m_window->panelTop(), 2290) << n;
    }
}

TEST_F(ListEditor, HiddenBoxesKeepTheirTextAndAreNotWritten)
{
    setCount(5);
    m_window->txtList[4]->setText(QStringLiteral("fifth"));
    m_window->txtList[0]->setText(QStringLiteral("first"));
    setCount(3);
    // Only the three shown boxes are read. A shown box left empty still yields an item, while
    // "fifth" stays behind in its hidden box.
    EXPECT_EQ(m_window->options().items, QStringList({ "first", "", "" }));
    setCount(5);
    EXPECT_TRUE(m_window->txtList[4]->isVisibleTo(m_window));
    EXPECT_EQ(m_window->txtList[4]->text(), QStringLiteral("fifth"));
}

TEST_F(ListEditor, KindsKeepBothChoicesAndOnlyTheChosenOneIsUsed)
{
    frmList& w = *m_window;
    w.Combo1->setCurrentIndex(3); // "A  -  A,B,C..."
    w.ListOptUnorder->click();
    EXPECT_FALSE(w.Combo1->isEnabled());
    EXPECT_TRUE(w.Combo2->isEnabled());
    w.Combo2->setCurrentIndex(2); // "square"
    // The type value comes from the combo of the chosen kind, so the "A" still selected in Combo1
    // plays no part until the ordered kind is clicked again.
    EXPECT_EQ(w.options().typeValue, QStringLiteral("square"));
    EXPECT_FALSE(w.options().ordered);
    w.ListOptOrder->click();
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("A  -  A,B,C..."));
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("square"));
    EXPECT_EQ(w.options().typeValue, QStringLiteral("A"));
}

TEST_F(ListEditor, ClearLeavesOneEmptyBoxAtTheTopAndKeepsTheCombos)
{
    frmList& w = *m_window;
    // Twelve boxes put the bar at 400 + 300 * 2 = 1000, so Clear has a scrolled panel to bring
    // back. The text goes into the hidden boxes as well, since Clear has to empty those too.
    setCount(12);
    for (QLineEdit* b : w.txtList)
        b->setText(QStringLiteral("x"));
    w.ListOptUnorder->click();
    w.Combo2->setCurrentIndex(1);
    QTest::mouseClick(w.ListCmdClear, Qt::LeftButton);
    EXPECT_EQ(w.txtRow->text(), QStringLiteral("1"));
    EXPECT_EQ(shownBoxes(), 1);
    for (QLineEdit* b : w.txtList)
        EXPECT_TRUE(b->text().isEmpty());
    // Clear returns to the ordered kind, yet the bullet combo keeps "disc", the entry picked
    // before.
    EXPECT_TRUE(w.ListOptOrder->isChecked());
    EXPECT_TRUE(w.Combo1->isEnabled());
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("disc"));
    EXPECT_FALSE(barShown());
    EXPECT_EQ(w.VScroll1->value(), 0);
    EXPECT_EQ(w.panelTop(), 0) << "the one box left is not scrolled out of the window";
}

TEST_F(ListEditor, TabToABoxOutOfViewScrollsItIn)
{
    setCount(15);
    // Adding boxes has already scrolled the panel to 1900, so the bar is put back to 0 to leave
    // the later boxes out of view.
    m_window->VScroll1->setValue(0);
    // A box is in view when its whole height of 315 lies between 0 and 3015. The first box has its
    // top at -10 and would fail this even with the bar at 0, which is why the end of the test
    // checks the bar value instead.
    auto inView = [this](int i) {
        const int top = frmList::boxTop(i) + m_window->panelTop();
        return top >= 0 && top + 315 <= 3015;
    };
    m_window->txtList[12]->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(m_window->VScroll1->value(), 0) << "only Tab moves the bar";
    // Index 13 has its top at 3890 and its lower edge at 4205, so the bar must stand between 1190
    // and 3890 to show it whole.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), m_window->txtList[13]);
    EXPECT_TRUE(inView(13)) << m_window->VScroll1->value();
    // Thirteen steps lead from index 13 back to 0. The focused widget is asked for anew each time
    // because every key press moves the focus.
    for (int i = 12; i >= 0; --i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), m_window->txtList[0]);
    EXPECT_EQ(m_window->VScroll1->value(), 0);
}

TEST_F(ListEditor, OkWritesTheListAndEveryOtherWayOutNothing)
{
    // This test opens its windows through the menu and the toolbar, so the one made by SetUp is
    // removed first.
    delete m_window.data();
    const auto viaMenu = [] { EditorForm->mnuToolsItem_Click(12); };
    // The caret stands between "ke" and "ep", which later shows exactly where the block goes in.
    load(QStringLiteral("keep"), 2);
    EXPECT_TRUE(whileOpen<frmList>(viaMenu, [](frmList* w) {
        w->txtList[0]->setText("a");
        QTest::keyClick(w->txtList[0], Qt::Key_Return);
        EXPECT_TRUE(w->isVisible()) << "Enter presses no button";
        QTest::mouseClick(w->ListCmdCancel, Qt::LeftButton);
    }));
    EXPECT_TRUE(whileOpen<frmList>([this] { clickToolbar(6, QStringLiteral("List")); },
        [](frmList* w) {
            EXPECT_TRUE(w->txtList[0]->text().isEmpty()) << "each opening starts afresh";
            QTest::keyClick(w->txtList[0], Qt::Key_Escape);
        }));
    EXPECT_TRUE(whileOpen<frmList>(viaMenu, [](frmList* w) { w->close(); }));
    EXPECT_EQ(box()->Text(), QStringLiteral("keep"));
    EXPECT_FALSE(modified());

    EXPECT_TRUE(
        whileOpen<frmList>(viaMenu, [](frmList* w) { QTest::mouseClick(w->ListCmdOK, Qt::LeftButton); }));
    // listMarkup ends most lines with a bare line feed, but the edit box reports each line end as
    // a carriage return and line feed. The block is thus 22 characters long and the caret lands at
    // 24.
    const QString plain = QStringLiteral("<OL>\r\n\t<LI>\r\n</OL>\r\n\r\n");
    EXPECT_EQ(box()->Text(), QStringLiteral("ke") + plain + QStringLiteral("ep"));
    EXPECT_EQ(box()->SelStart(), 2 + plain.size()) << "the caret stands behind the block";
    EXPECT_TRUE(modified());

    // False in both flags gives lower-case elements and upper-case attributes. The base TearDown
    // puts the saved values back.
    ElementsUpper = false;
    AttributesLower = false;
    load(QString(), 0);
    EXPECT_TRUE(whileOpen<frmList>(viaMenu, [](frmList* w) {
        // Index 2 is the " a  -  a,b,c..." entry, so the tag gets the value "a".
        w->Combo1->setCurrentIndex(2);
        w->UpDnRow->stepUp();
        w->txtList[0]->setText(" One <b>");
        w->txtList[1]->setText("Two");
        QTest::mouseClick(w->ListCmdOK, Qt::LeftButton);
    }));
    EXPECT_EQ(
        box()->Text(), QStringLiteral("<ol TYPE=\"a\">\r\n\t<li> One <b>\r\n\t<li>Two\r\n</ol>\r\n\r\n"));
}

} // namespace
