// Document slots and the tab row: creating up to the limit, closing in the
// middle and at the ends, reusing an empty tab, stepping, captions of long
// names, the modified colour and the status line on hover.
#include "core/DocumentSlots.h"

#include "core/CoreHooks.h"
#include "core/Globals.h"
#include "core/Undo.h"
#include "editor/DocumentTabs.h"
#include "editor/EditorWindow.h"
#include "editor/Layout.h"
#include "platform/StatusBar.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"
#include "support/ScriptedDialogs.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

class Slots : public testing::Test {
protected:
    void SetUp() override { window = createEditorWindowForTest(false); }
    // Cases plug hooks into their own frames: put the hooks back before the
    // window goes, and before later cases in the process run.
    void TearDown() override { coreHooks() = savedHooks; }

    // A new document with some text in it (so that the next New does not reuse it).
    int openDocument(const QString& path)
    {
        EXPECT_TRUE(NewDocument());
        window->txtEdit[ActiveDocument]->setText(QStringLiteral("<P>") + path);
        setDocumentCaption(ActiveDocument, path);
        // As File > Open leaves it: the history starts from the opened text.
        UndoTables.clearSlot(ActiveDocument);
        UndoTables.setText(ActiveDocument, 0, window->txtEdit[ActiveDocument]->Text());
        UndoTables.setCaret(ActiveDocument, 0, QStringLiteral("0"));
        RefreshUndoEnabled();
        return ActiveDocument;
    }
    std::vector<int> slotNumbers() const
    {
        std::vector<int> numbers = window->picTabBox.indices();
        numbers.erase(numbers.begin()); // the template
        return numbers;
    }
    // Tab lefts in twips, in slot order.
    std::vector<int> tabLefts() const
    {
        std::vector<int> lefts;
        for (int i : slotNumbers())
            lefts.push_back(tw::left(window->picTabBox[i]));
        return lefts;
    }

    // Where the k-th tab lies: k tab widths, to the pixel.
    static int tabAt(int k) { return tw::fromPx(tw::px(k * TabWidth)); }

    const CoreHooks savedHooks = coreHooks();
    ScriptedDialogs dialogs;
    std::unique_ptr<EditorWindow> window;
};

TEST_F(Slots, ThreeArraysShareTheSlotNumber)
{
    window->txtEdit[1]->setText(QStringLiteral("one"));
    const int slot = openDocument(QStringLiteral("/tmp/a.htm"));
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(window->txtEdit[slot]->Index(), slot);
    EXPECT_EQ(window->tabCaption[slot]->Index(), slot);
    EXPECT_EQ(window->tabCaption[slot]->parentWidget(), static_cast<QWidget*>(window->picTabBox[slot]));
    EXPECT_EQ(window->picTabBox[slot]->parentWidget(), static_cast<QWidget*>(window->fraTab));
    EXPECT_EQ(window->txtEdit[slot]->parentWidget(), static_cast<QWidget*>(window->picTabContainer[0]));
    EXPECT_TRUE(window->txtEdit[slot]->isVisible());
    EXPECT_FALSE(window->txtEdit[1]->isVisible());
    EXPECT_FALSE(window->txtEdit[0]->isVisible());
    EXPECT_TRUE(window->tabCaption[slot]->FontBold());
    EXPECT_FALSE(window->tabCaption[1]->FontBold());
    EXPECT_EQ(window->picTabBox[slot]->BackColor(), ActiveTabColor.toInt());
    EXPECT_EQ(window->picTabBox[1]->BackColor(), InactiveTabColor.toInt());
    EXPECT_EQ(tabLefts(), std::vector<int>({ 0, tabAt(1) }));
}

TEST_F(Slots, NewDocumentStopsAtTheLimitAndTouchesNothing)
{
    window->txtEdit[1]->setText(QStringLiteral("first"));
    for (int i = 2; i < kMaxTabBoxes; ++i)
        openDocument(QStringLiteral("/tmp/page%1.htm").arg(i));
    ASSERT_EQ(window->picTabBox.count(), kMaxTabBoxes);
    ASSERT_EQ(documentCount(), 109);
    ASSERT_EQ(ActiveDocument, 109);
    window->picTabBox_Click(50);
    const QString text50 = window->txtEdit[50]->Text();

    dialogs.answerMessage(Dialogs::Answer::OK,
        QStringLiteral("You have opened the maximum allowed\nnumber of files. You must first "
                       "close a file\nbefore proceeding!"));
    EXPECT_FALSE(NewDocument());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().message.icon, Dialogs::Icon::Exclamation);
    EXPECT_EQ(dialogs.shown().first().message.buttons, Dialogs::Buttons::OK);
    EXPECT_EQ(window->picTabBox.count(), kMaxTabBoxes);
    EXPECT_EQ(ActiveDocument, 50);
    EXPECT_EQ(window->txtEdit[50]->Text(), text50);
    EXPECT_EQ(window->picTabBox.ubound(), 109);

    // One closed, one more fits again.
    RemoveDocumentTab();
    EXPECT_TRUE(NewDocument());
    EXPECT_EQ(ActiveDocument, 110);
}

TEST_F(Slots, ClosingInTheMiddleClosesUpTheRowAndKeepsNumbering)
{
    window->txtEdit[1]->setText(QStringLiteral("one"));
    openDocument(QStringLiteral("/tmp/two.htm"));
    openDocument(QStringLiteral("/tmp/three.htm"));
    window->picTabBox_Click(2);
    RemoveDocumentTab();
    EXPECT_EQ(ActiveDocument, 1); // the nearest one to its left
    EXPECT_EQ(slotNumbers(), std::vector<int>({ 1, 3 }));
    EXPECT_EQ(tabLefts(), std::vector<int>({ 0, tabAt(1) }));
    EXPECT_EQ(window->txtEdit[2], nullptr);
    EXPECT_EQ(window->tabCaption[2], nullptr);
    // New documents take the number above the highest, not the gap.
    EXPECT_EQ(openDocument(QStringLiteral("/tmp/four.htm")), 4);
    EXPECT_EQ(tabLefts(), std::vector<int>({ 0, tabAt(1), tabAt(2) }));
}

TEST_F(Slots, ClosingTheLeftmostActivatesTheOneToItsRight)
{
    window->txtEdit[1]->setText(QStringLiteral("one"));
    openDocument(QStringLiteral("/tmp/two.htm"));
    openDocument(QStringLiteral("/tmp/three.htm"));
    window->picTabBox_Click(1);
    RemoveDocumentTab();
    EXPECT_EQ(ActiveDocument, 2);
    EXPECT_EQ(tw::left(window->fraTab), 0);
    EXPECT_EQ(window->StatusBar1->Panels(2).Text(), QStringLiteral("/tmp/two.htm"));
}

TEST_F(Slots, ClosingTheOnlyDocumentLeavesAFreshUntitledOne)
{
    const int slot = openDocument(QStringLiteral("/tmp/two.htm"));
    UndoTables.setText(1, 1, QStringLiteral("one's history"));
    UndoTables.setText(slot, 1, QStringLiteral("two's history"));
    window->picTabBox_Click(1);
    RemoveDocumentTab();
    window->picTabBox_Click(slot);
    RemoveDocumentTab();
    EXPECT_TRUE(UndoTables.isEmpty(slot, 1));
    EXPECT_EQ(UndoTables.snapshotCount(1), 0);
    EXPECT_EQ(slotNumbers(), std::vector<int>({ 1 }));
    EXPECT_EQ(ActiveDocument, 1);
    EXPECT_EQ(window->tabCaption[1]->Caption(), QStringLiteral("Untitled"));
    EXPECT_EQ(window->tabCaption[1]->Tag(), QStringLiteral("Untitled"));
    EXPECT_EQ(window->txtEdit[1]->Text(), QString());
    EXPECT_FALSE(isDocumentModified(1));
}

TEST_F(Slots, EmptyUnmodifiedUntitledIsReused)
{
    // The first document is empty and never modified: New activates it.
    ActiveDocument = 2;
    CreateDocumentTab();
    window->txtEdit[2]->setText(QStringLiteral("<P>two"));
    setDocumentCaption(2, QStringLiteral("/tmp/two.htm"));
    EXPECT_TRUE(NewDocument());
    EXPECT_EQ(ActiveDocument, 1);
    EXPECT_EQ(documentCount(), 2);

    // Typed into and emptied again: modified, so not reused.
    window->txtEdit[1]->setText(QStringLiteral("x"));
    window->txtEdit[1]->setText(QString());
    ASSERT_TRUE(isDocumentModified(1));
    EXPECT_TRUE(NewDocument());
    EXPECT_EQ(ActiveDocument, 3);
    EXPECT_EQ(window->tabCaption[3]->Caption(), QStringLiteral("Untitled"));
}

TEST_F(Slots, ChangeMarksTheTabModified)
{
    EXPECT_EQ(window->tabCaption[1]->ForeColor(), 0);
    window->txtEdit[1]->setText(QStringLiteral("typed"));
    EXPECT_EQ(window->tabCaption[1]->ForeColor(), 255);
    EXPECT_EQ(window->tabCaption[1]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    setDocumentModified(1, false);
    EXPECT_EQ(window->tabCaption[1]->ForeColor(), 0);
    EXPECT_EQ(window->tabCaption[1]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST_F(Slots, SteppingStopsAtBothEnds)
{
    window->txtEdit[1]->setText(QStringLiteral("one"));
    openDocument(QStringLiteral("/tmp/two.htm"));
    openDocument(QStringLiteral("/tmp/three.htm"));
    window->picTabBox_Click(2);
    RemoveDocumentTab(); // slots 1 and 3 with a gap between
    NextDocument();
    EXPECT_EQ(ActiveDocument, 3);
    NextDocument();
    EXPECT_EQ(ActiveDocument, 3);
    PreviousDocument();
    EXPECT_EQ(ActiveDocument, 1);
    PreviousDocument();
    EXPECT_EQ(ActiveDocument, 1);
}

TEST_F(Slots, LongNamesAreCutWithDotsUntilTheyFit)
{
    const QString path = QStringLiteral("/srv/site/a-very-long-file-name-for-the-tab-row-indeed.html");
    const int slot = openDocument(path);
    TabCaption* label = window->tabCaption[slot];
    EXPECT_EQ(label->Tag(), path);
    EXPECT_EQ(label->toolTip(), path);
    EXPECT_TRUE(label->Caption().endsWith(QStringLiteral("..."))) << label->Caption().toStdString();
    EXPECT_TRUE(QStringLiteral("a-very-long-file-name-for-the-tab-row-indeed.html")
                    .startsWith(label->Caption().chopped(3)));
    EXPECT_LE(tw::fromPx(label->fontMetrics().horizontalAdvance(label->Caption())), TabCaptionMaxWidth);
    const int slotShort = openDocument(QStringLiteral("/srv/site/index.htm"));
    EXPECT_EQ(window->tabCaption[slotShort]->Caption(), QStringLiteral("index.htm"));
}

TEST(ShortenedCaption, OneCharacterGoesPerPass)
{
    // Width = 100 twips a character.
    const auto width = [](const QString& s) { return int(s.size()) * 100; };
    struct Case {
        const char* caption;
        int max;
        const char* expected;
    };
    const Case cases[] = {
        { "index.htm", 900, "index.htm" }, { "index.html", 900, "index...." },
        { "abcdefghijkl", 800, "abcde..." }, { "name.", 400, "n..." },
        { "abcdef", 100, "..." }, // cannot fit: the dots alone, no endless loop
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            shortenedCaption(QString::fromLatin1(c.caption), width, c.max), QString::fromLatin1(c.expected))
            << c.caption;
}

TEST_F(Slots, HoverShowsWhichFileATabHolds)
{
    window->txtEdit[1]->setText(QStringLiteral("one"));
    setDocumentCaption(1, QStringLiteral("/tmp/one.htm"));
    openDocument(QStringLiteral("/tmp/two.htm"));
    ShowTabHoverStatus(1);
    EXPECT_EQ(window->StatusBar1->Panels(1).Text(), QStringLiteral("Identify File:"));
    EXPECT_EQ(window->StatusBar1->Panels(2).Text(), QStringLiteral("/tmp/one.htm"));
    ShowTabHoverStatus(2);
    EXPECT_EQ(window->StatusBar1->Panels(1).Text(), QStringLiteral("Active File:"));
    ShowTabHoverStatus(1);
    ShowActiveFileStatus();
    EXPECT_EQ(window->StatusBar1->Panels(1).Text(), QStringLiteral("Active File:"));
    EXPECT_EQ(window->StatusBar1->Panels(2).Text(), QStringLiteral("/tmp/two.htm"));

    // A real move over the inactive tab: the tab row it passes through on
    // its way up does not put the active file back.
    for (QWidget* over :
        { static_cast<QWidget*>(window->tabCaption[1]), static_cast<QWidget*>(window->picTabBox[1]) }) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), over->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &move);
        EXPECT_EQ(window->StatusBar1->Panels(1).Text(), QStringLiteral("Identify File:"))
            << over->objectName().toStdString();
        EXPECT_EQ(window->StatusBar1->Panels(2).Text(), QStringLiteral("/tmp/one.htm"));
    }
}

TEST_F(Slots, SlotNumbersBeyondTheOldUndoTablesWork)
{
    // A document kept open at the right end while others come and go pushes
    // slot numbers past 120.
    window->txtEdit[1]->setText(QStringLiteral("one"));
    for (int i = 0; i < 130; ++i) {
        const int high = openDocument(QStringLiteral("/tmp/high%1.htm").arg(i));
        if (i > 0) {
            window->picTabBox_Click(high - 1);
            RemoveDocumentTab();
            window->picTabBox_Click(high);
        }
        // The history follows every document made active, however high its slot.
        EXPECT_EQ(UndoDocument, ActiveDocument);
    }
    EXPECT_GT(ActiveDocument, 120);
    EXPECT_EQ(documentCount(), 2);
    EXPECT_FALSE(window->mnuEditItem[0]->isEnabled()) << "nothing to undo in the fresh document";
    EXPECT_EQ(tabLefts(), std::vector<int>({ 0, tabAt(1) }));
}

TEST_F(Slots, ManyTabsScrollTheRowToTheActiveOne)
{
    window->txtEdit[1]->setText(QStringLiteral("one"));
    for (int i = 2; i <= 30; ++i)
        openDocument(QStringLiteral("/tmp/p%1.htm").arg(i));
    EXPECT_TRUE(window->HScroll1->isVisible());
    const int row = -tw::left(static_cast<QWidget*>(window->fraTab));
    const int view = tw::width(window->picTabContainer[0]);
    // The active (last) tab lies inside the view.
    const int activeLeft = tw::left(window->picTabBox[30]) - row;
    EXPECT_GE(activeLeft, 0);
    EXPECT_LE(activeLeft + TabWidth, view + Layout::kMargin);
    window->picTabBox_Click(1);
    EXPECT_EQ(tw::left(window->fraTab), 0);
    EXPECT_EQ(window->HScroll1->value(), 0);
    // Scrolling the bar moves the row by ten twips a unit.
    window->HScroll1->setValue(25);
    EXPECT_EQ(tw::left(window->fraTab), -255); // -250 twips to the nearest pixel
}

} // namespace
