// The caret panel, the clock panel and the one-second timer's work.
#include "core/StatusLine.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Undo.h"
#include "editor/Register.h"
#include "editor/frmEditor.h"
#include "platform/StatusBar.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalBlocker>
#include <QTest>

namespace {

class Status : public EditorFixture { };

TEST_F(Status, LinePanelCountsFromOneAndFollowsKeysAndClicks)
{
    load(QStringLiteral("a\r\nb\r\nc"), 0);
    EXPECT_EQ(lineShown(), QStringLiteral("Line 1"));
    drive->key(Qt::Key_Down);
    EXPECT_EQ(lineShown(), QStringLiteral("Line 2"));
    drive->key(Qt::Key_End);
    drive->type(QStringLiteral("\n"));
    EXPECT_EQ(lineShown(), QStringLiteral("Line 3"));
    drive->clickAt(0);
    EXPECT_EQ(lineShown(), QStringLiteral("Line 1"));
    drive->clickAt(box->TextLength());
    EXPECT_EQ(lineShown(), QStringLiteral("Line 4"));
}

TEST_F(Status, EveryNewDocumentStartsOnLineOne)
{
    EXPECT_EQ(lineShown(), QStringLiteral("Line 1"));
    load(QStringLiteral("a\r\nb"), 3);
    ASSERT_EQ(lineShown(), QStringLiteral("Line 2"));
    box->setSelText(QStringLiteral("more"));
    ASSERT_TRUE(NewDocument());
    EXPECT_EQ(lineShown(), QStringLiteral("Line 1"));
}

TEST_F(Status, UpdateLineStatusRecordsCaretAndView)
{
    load(QStringLiteral("0123\r\nabc"), 0);
    // The first line and its break take offsets 0 to 5, so 7 lies between a and b on line two.
    box->setSelStart(7);
    UpdateLineStatus();
    EXPECT_EQ(SavedCaret, 7);
    EXPECT_EQ(LastFindCaret, 7);
    EXPECT_EQ(FirstVisibleLine, 1);
    EXPECT_EQ(lineShown(), QStringLiteral("Line 2"));
}

struct ClockCase {
    QDateTime when;
    const char* shown;
};

// Month, day and hour lose their leading zero while minutes keep it, and the year has two digits.
// Midnight and noon are the edge cases: 0:00 gives 12:00 AM and 12:30 gives 12:30 PM.
TEST(ClockText, TwelveHourWithoutLeadingZeros)
{
    const ClockCase cases[] = {
        { QDateTime(QDate(2026, 12, 31), QTime(3, 5)), "12/31/26 3:05 AM " },
        { QDateTime(QDate(2007, 1, 2), QTime(0, 0)), "1/2/07 12:00 AM " },
        { QDateTime(QDate(2007, 1, 2), QTime(12, 30)), "1/2/07 12:30 PM " },
        { QDateTime(QDate(2030, 7, 9), QTime(23, 59)), "7/9/30 11:59 PM " },
    };
    for (const ClockCase& c : cases)
        EXPECT_EQ(StatusLine::clockText(c.when), QString::fromLatin1(c.shown));
}

TEST_F(Status, TimerShowsTheInjectedTime)
{
    // A fixed time makes the panel text predictable, and calling the timer's handler directly
    // avoids waiting for a tick: 15:07 becomes 3:07 PM.
    StatusLine::setTimeSource([] { return QDateTime(QDate(2026, 3, 4), QTime(15, 7)); });
    EditorForm->Timer1_Timer();
    EXPECT_EQ(EditorForm->StatusBar1->Panels(4).Text(), QStringLiteral("3/4/26 3:07 PM "));
}

TEST_F(Status, TimerEnablesPasteExactlyWhenTheClipboardHoldsText)
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("copied elsewhere"));
    EditorForm->Timer1_Timer();
    EXPECT_TRUE(pasteEnabled());
    clipboard->clear();
    EditorForm->Timer1_Timer();
    EXPECT_FALSE(pasteEnabled());
    clipboard->setText(QStringLiteral("again"));
    EditorForm->Timer1_Timer();
    EXPECT_TRUE(pasteEnabled());
}

TEST(StatusBrowse, WhileBrowseIsShownTheTimerLeavesPasteAlone)
{
    registerCore();
    registerEditor();
    // The window is built here with a browser pane, which the argument true asks for; both
    // registrations come before it is created.
    auto window = createEditorWindowForTest(true);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->hasBrowserPane());
    QApplication::clipboard()->clear();
    // Paste is enabled against an empty clipboard: the timer would normally disable it, so its
    // staying enabled at strip item 2 shows that the timer kept away. At item 1 the same tick
    // disables it.
    window->setPasteEnabled(true);
    auto* withPane = qobject_cast<frmEditor*>(window.get());
    ASSERT_NE(withPane, nullptr);
    {
        // Only the strip's own state matters here, not the switch to the pane.
        // The blocker ends before the window (and the strip with it) goes.
        const QSignalBlocker quiet(withPane->TabStrip);
        withPane->TabStrip->setSelectedItem(2);
        window->Timer1_Timer();
        EXPECT_TRUE(window->mnuEditItem[4]->isEnabled());
        withPane->TabStrip->setSelectedItem(1);
        window->Timer1_Timer();
        EXPECT_FALSE(window->mnuEditItem[4]->isEnabled());
    }
    window.reset();
    // The global would otherwise still point at the window just destroyed.
    EditorForm = nullptr;
}

} // namespace
