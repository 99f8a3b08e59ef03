/*
 * Tests the script window by itself, with no editor behind it: starting values, which controls
 * enable or hide others, the combo entry list, the clock and the file buttons. The tests act
 * through the public controls and read back other controls, or the options and page text the
 * window builds from them. Tab numbers start at 1 while frames and list rows start at 0, so tab 7
 * belongs to frame 6. The clock is a static hook shared by all windows and is reset after each
 * test.
 */
#include "core/Globals.h"
#include "editor/EditorWindow.h"
#include "kit/WindowHelpers.h"
#include "scripts/ScriptControls.h"
#include "scripts/frmScript.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Gives each test a fresh window without a parent. The QPointer notices when the window deletes
// itself on closing, so the delete in TearDown then gets null, which does nothing.
class ScriptWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A pointer left by another test would tie this window to an editor these tests don't
        // create.
        EditorForm = nullptr;
        m_window = new frmScript;
        m_window->show();
    }
    void TearDown() override
    {
        delete m_window.data();
        // The clock is set for the class, not for one window; left in place, it would freeze the
        // time in later tests.
        frmScript::setClock({});
    }
    // Valid only while the window lives. After a test has closed it, m_window needs a new window
    // before this is called again.
    frmScript& w() { return *m_window; }

    QPointer<frmScript> m_window;
};

// Asks for isHidden, which reports the frame's own state, so the answer doesn't depend on whether
// the window around it is on screen. A list of one entry means exactly one frame is shown.
std::vector<int> visibleFrames(const frmScript& w)
{
    std::vector<int> shown;
    for (int i = 0; i < 12; ++i)
        if (!w.fraScript[size_t(i)]->isHidden())
            shown.push_back(i);
    return shown;
}

TEST_F(ScriptWindow, OpensOnAutoJumpWithTheDesignedTabs)
{
    EXPECT_EQ(w().windowTitle(), "Quorvel Script Editor");
    const QStringList captions
        = { "Auto Jump", "Browser Check", "Combo Script", "Date", "Audio Play", "Text Scroller", "New Window",
              "Time", "Revised Date", "Search Engine", "Auto Scroll", "Statusbar Text" };
    ASSERT_EQ(w().TabStrip->tabCount(), 12);
    for (int tab = 1; tab <= 12; ++tab)
        EXPECT_EQ(w().TabStrip->tabCaption(tab), captions[tab - 1]);
    EXPECT_EQ(w().TabStrip->SelectedItem(), 1);
    EXPECT_EQ(visibleFrames(w()), std::vector<int> { 0 });
    EXPECT_EQ(w().Timer1->interval(), 1000);
    EXPECT_TRUE(w().Timer1->isActive());
}

TEST_F(ScriptWindow, ControlsStartFromTheirDefaults)
{
    const struct {
        QLineEdit* box;
        QString text;
    } texts[] = {
        { w().txtHref, "" },
        { w().txtTime, "0" },
        { w().txtOKtext, "Entrance OK, your browser meets requirements" },
        { w().txtNotOKtext, "Entrance failed, your browser doesn't meets requirements" },
        { w().txtOKurl, "" },
        { w().txtButCaption, "GoTo" },
        { w().txtScroller[0], "This is the first line of text. " },
        { w().txtScroller[1], "" },
        { w().txtWindowWidth, "150" },
        { w().txtWindowHeight, "400" },
        { w().txtWindowLeft, "10" },
        { w().txtWindowTop, "10" },
        { w().txtSysTime, "" },
        { w().txtDateRev[0], "Last revised at" },
        { w().txtDateRev[1], "on" },
        { w().txtDateRev[2], "using Quorvel" },
        { w().txtAutoScroll, "2" },
        { w().txtStatus[0], "This is the first line of text. " },
    };
    for (const auto& row : texts)
        EXPECT_EQ(row.box->text(), row.text) << row.box->objectName().toStdString();

    EXPECT_EQ(w().cboNetscape->currentText(), ">=  \"2.0\"");
    EXPECT_EQ(w().cboIE->count(), 4);
    EXPECT_EQ(w().cboIE->itemText(3), ">=  \"5.0\"");
    // The version lists and the choices for both outcomes start disabled because neither browser
    // box is checked; the default choices are marked all the same.
    EXPECT_FALSE(w().cboNetscape->isEnabled());
    EXPECT_FALSE(w().optOKtext->isEnabled());
    EXPECT_TRUE(w().optOKtext->isChecked());
    EXPECT_TRUE(w().optNotOKtext->isChecked());
    EXPECT_TRUE(w().txtOKtext->isReadOnly());
    EXPECT_FALSE(w().cmdComboAdd->isEnabled());
    EXPECT_FALSE(w().cmdComboRemove->isEnabled());
    EXPECT_TRUE(w().Option1[0]->isChecked());
    EXPECT_TRUE(w().chkTimeUsed->isChecked());
    EXPECT_TRUE(w().optSearchWindow->isChecked());
    EXPECT_TRUE(w().optStatusWrite->isChecked());
    EXPECT_FALSE(w().cboStatusPause->isEnabled());
    EXPECT_EQ(w().Slider1->minimum(), 1);
    EXPECT_EQ(w().Slider1->maximum(), 20);

    // The counts and end values describe even steps: 10 to 1000 by 10 makes 100 entries, 250 to
    // 5000 by 250 makes 20, and 10 to 200 by 1 makes 191. Only the ends are compared, not the
    // entries between.
    const struct {
        QComboBox* box;
        int count;
        QString first;
        QString last;
        QString text;
    } lists[] = {
        { w().cboScrollerDelay, 100, "10", "1000", "100" },
        { w().cboStatusDelay, 100, "10", "1000", "100" },
        { w().cboScrollerPause, 20, "250", "5000", "1000" },
        { w().cboStatusPause, 20, "250", "5000", "1000" },
        { w().cboScrollerLength, 191, "10", "200", "40" },
    };
    for (const auto& row : lists) {
        SCOPED_TRACE(row.box->objectName().toStdString());
        EXPECT_EQ(row.box->count(), row.count);
        EXPECT_EQ(row.box->itemText(0), row.first);
        EXPECT_EQ(row.box->itemText(row.count - 1), row.last);
        EXPECT_EQ(row.box->currentText(), row.text);
        EXPECT_TRUE(row.box->isEditable());
    }
}

TEST_F(ScriptWindow, DescriptionsKeepTheirLineBreaks)
{
    // The label texts hold carriage return plus line feed; text with plain line feeds would fail
    // here.
    EXPECT_TRUE(
        w().labJump->text().endsWith("the next page.\r\nThis will work with all browsers 2.0 or later."));
    EXPECT_TRUE(w().labAudio->text().contains("Netscape or Opera.\r\n\r\nNote!  The sound file"));
    EXPECT_EQ(w().labTime->text(),
        "This script is used to show the system time in a small text box as shown below. "
        "No settings or options to select.");
    EXPECT_TRUE(w().labSearch->text().endsWith("search phrase.."));
}

TEST_F(ScriptWindow, SwitchingTabsShowsOneFrameAndKeepsContents)
{
    // Frames are hidden and shown, not rebuilt, so a text typed on one tab must survive a tour
    // through others.
    w().txtHref->setText("kept.test");
    QTest::mouseClick(w().TabStrip, Qt::LeftButton, Qt::NoModifier, w().TabStrip->tabRect(7).center());
    EXPECT_EQ(visibleFrames(w()), std::vector<int> { 6 });
    EXPECT_EQ(w().visibleFrame(), 6);
    w().TabStrip->setSelectedItem(12);
    EXPECT_EQ(visibleFrames(w()), std::vector<int> { 11 });
    w().TabStrip->setSelectedItem(1);
    EXPECT_EQ(visibleFrames(w()), std::vector<int> { 0 });
    EXPECT_EQ(w().txtHref->text(), "kept.test");
}

TEST_F(ScriptWindow, CtrlTabMovesOnAndCtrlShiftTabDoesNothing)
{
    QApplication::setActiveWindow(&w());
    // Focus needs an active window, and the key goes to a text box, to show that the shortcut
    // works from inside a control.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    w().txtHref->setFocus();
    QTest::keyClick(w().txtHref, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w().TabStrip->SelectedItem(), 2);
    // The tab change may have moved the focus or left none, hence the fallback to the window.
    // Shift turns Tab into Backtab.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w(), Qt::Key_Backtab,
        Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w().TabStrip->SelectedItem(), 2);
    w().TabStrip->setSelectedItem(12);
    // Moving on from the last tab wraps round to the first.
    QTest::keyClick(&w(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w().TabStrip->SelectedItem(), 1);
}

TEST_F(ScriptWindow, BrowserBoxesEnableTheirListAndBothSidesTogether)
{
    w().TabStrip->setSelectedItem(2);
    // Gathers both outcomes in one list, so a single comparison shows that all seven controls
    // switch together.
    auto sidesEnabled = [this] {
        return std::vector<bool> { w().optOKtext->isEnabled(), w().optOKdo->isEnabled(),
            w().txtOKtext->isEnabled(), w().txtOKurl->isEnabled(), w().optNotOKurl->isEnabled(),
            w().txtNotOKtext->isEnabled(), w().txtNotOKurl->isEnabled() };
    };
    const std::vector<bool> on(7, true);
    const std::vector<bool> off(7, false);

    w().chkNetscape->click();
    EXPECT_TRUE(w().cboNetscape->isEnabled());
    EXPECT_FALSE(w().cboIE->isEnabled());
    EXPECT_EQ(sidesEnabled(), on);
    w().chkIE->click();
    EXPECT_TRUE(w().cboIE->isEnabled());
    // Unchecking one browser disables only its own list; the two sides stay enabled while the
    // other box is still checked, and go off with the last one.
    w().chkNetscape->click();
    EXPECT_FALSE(w().cboNetscape->isEnabled());
    EXPECT_EQ(sidesEnabled(), on);
    w().chkIE->click();
    EXPECT_FALSE(w().cboIE->isEnabled());
    EXPECT_EQ(sidesEnabled(), off);
}

TEST_F(ScriptWindow, IfOkOptionsChooseTextOrAddress)
{
    w().TabStrip->setSelectedItem(2);
    // At least one browser box must be checked first, or the controls under test stay disabled
    // whatever option is chosen.
    w().chkIE->click();
    // The text option is the one set at the start, so it comes last: by then another option is
    // active and the click really changes something.
    const struct {
        QRadioButton* option;
        bool text;
        bool url;
    } rows[] = { { w().optOKurl, false, true }, { w().optOKmess, true, false }, { w().optOKdo, false, false },
        { w().optOKtext, true, false } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option->objectName().toStdString());
        row.option->click();
        EXPECT_EQ(w().txtOKtext->isEnabled(), row.text);
        EXPECT_EQ(w().txtOKurl->isEnabled(), row.url);
        EXPECT_EQ(w().BrwOKtoolbar->isEnabled(), row.url);
    }
}

// Goes through the controls as a user would. The Add button starts disabled and a click on a
// disabled button does nothing, so this also relies on the typed text enabling it.
void addComboEntry(frmScript& w, const QString& name, const QString& url)
{
    w.txtComboName->setText(name);
    w.txtComboURL->setText(url);
    w.cmdComboAdd->click();
}

TEST_F(ScriptWindow, RemovingTheMiddleComboEntryKeepsEachAddressWithItsName)
{
    w().TabStrip->setSelectedItem(3);
    addComboEntry(w(), "A", "a.test");
    addComboEntry(w(), "B", "b.test");
    addComboEntry(w(), "C", "c.test");
    // A new entry becomes the selected one; the third stands in row 2.
    EXPECT_EQ(w().lstCombo->currentRow(), 2);
    w().lstCombo->setCurrentRow(1);
    EXPECT_EQ(w().txtComboName->text(), "B");
    w().cmdComboRemove->click();

    const ComboScriptOptions options = w().comboScriptOptions();
    ASSERT_EQ(options.entries.size(), 2);
    EXPECT_EQ(options.entries[0].name, "A");
    EXPECT_EQ(options.entries[0].url, "a.test");
    EXPECT_EQ(options.entries[1].name, "C");
    EXPECT_EQ(options.entries[1].url, "c.test");
    // ComboUrls counts from 1, unlike the list rows. Removing the second of three moves "c.test"
    // from slot 3 to slot 2, and the freed slot must be emptied.
    EXPECT_EQ(w().ComboUrls[3], "");
    // The selection moves to the entry before the removed one, and the name box follows it.
    EXPECT_EQ(w().lstCombo->currentRow(), 0);
    EXPECT_EQ(w().txtComboName->text(), "A");
}

TEST_F(ScriptWindow, RemovingTheOnlyEntryDisablesAddAndRemove)
{
    addComboEntry(w(), "Only", "only.test");
    EXPECT_TRUE(w().cmdComboRemove->isEnabled());
    w().cmdComboRemove->click();
    EXPECT_EQ(w().lstCombo->count(), 0);
    EXPECT_EQ(w().txtComboName->text(), "");
    EXPECT_FALSE(w().cmdComboAdd->isEnabled());
    EXPECT_FALSE(w().cmdComboRemove->isEnabled());
    // New leaves Add as it finds it: still disabled here after the list ran empty, still enabled
    // below after text was typed, although both boxes are empty then too.
    w().cmdComboNew->click();
    EXPECT_FALSE(w().cmdComboAdd->isEnabled());

    w().txtComboName->setText("x");
    w().txtComboURL->setText("x.test");
    w().cmdComboNew->click();
    EXPECT_EQ(w().txtComboName->text(), "");
    EXPECT_EQ(w().txtComboURL->text(), "");
    EXPECT_TRUE(w().cmdComboAdd->isEnabled());
}

TEST_F(ScriptWindow, ListClickShowsTheNameCutAndTrimmedButNotTheAddress)
{
    // 72 characters in all. The box shows 57 letters, which fits a cut after 59 characters
    // followed by dropping the 2 leading blanks.
    const QString longName = "  " + QString(70, QLatin1Char('n'));
    addComboEntry(w(), longName, "long.test");
    // Adding a second entry moves the selection there, so choosing row 0 below is a real change
    // and triggers the list's reaction.
    addComboEntry(w(), "second", "second.test");
    w().txtComboURL->setText("typed.test");
    w().lstCombo->setCurrentRow(0);
    EXPECT_EQ(w().txtComboName->text(), QString(57, QLatin1Char('n')));
    EXPECT_EQ(w().txtComboURL->text(), "typed.test");
    // The page gets the entry's full text.
    EXPECT_EQ(w().comboScriptOptions().entries[0].name, longName);
}

TEST_F(ScriptWindow, AHundredAndFirstComboEntryIsRefused)
{
    // Fills the list exactly to its limit; the numbering from 1 matches the slots of ComboUrls, so
    // entry 100 sits in slot 100.
    for (int i = 1; i <= 100; ++i)
        addComboEntry(w(), QString::number(i), QStringLiteral("%1.test").arg(i));
    ScriptedDialogs dialogs;
    dialogs.answerMessageContaining(Dialogs::Answer::OK, "at most 100");
    // The refusal must leave the list at 100 entries and the last address in place, not overwrite
    // it with "101.test".
    addComboEntry(w(), "101", "101.test");
    EXPECT_EQ(w().lstCombo->count(), 100);
    EXPECT_EQ(w().ComboUrls[100], "100.test");
}

TEST_F(ScriptWindow, ScrollerLinesStopAtTheLengthButKeepLongerText)
{
    w().TabStrip->setSelectedItem(6);
    QLineEdit* line = w().txtScroller[1];
    // Of 45 typed characters 40 stay, the length preset in the combo box.
    QTest::keyClicks(line, QString(45, QLatin1Char('x')));
    EXPECT_EQ(line->text().size(), 40);

    // A smaller length cuts nothing that is already there: the 40 characters stay, and so do the
    // 32 of the first line. It binds only new typing, as the empty third box shows with 10 of 12
    // characters.
    w().cboScrollerLength->setEditText("10");
    EXPECT_EQ(line->text().size(), 40);
    EXPECT_EQ(w().txtScroller[0]->text(), "This is the first line of text. ");
    QTest::keyClicks(w().txtScroller[2], "abcdefghijkl");
    EXPECT_EQ(w().txtScroller[2]->text(), "abcdefghij");

    // A text that is not a whole number leaves the limit as it was.
    w().cboScrollerLength->setEditText("");
    w().cboScrollerLength->setEditText("abc");
    QTest::keyClicks(w().txtScroller[3], "abcdefghijkl");
    EXPECT_EQ(w().txtScroller[3]->text(), "abcdefghij");
}

TEST_F(ScriptWindow, RevisionTimeBoxFollowsTheCheckBoxAndOverwritesStatements)
{
    w().TabStrip->setSelectedItem(9);
    w().txtDateRev[1]->setText("typed");
    // The box starts checked, so the first click turns it off. Either direction writes the
    // standard wording into the second statement, and the test expects typed text there to be
    // replaced both times.
    w().chkTimeUsed->click();
    EXPECT_TRUE(w().txtDateRev[0]->isHidden());
    EXPECT_TRUE(w().labRevisedTime->isHidden());
    EXPECT_EQ(w().txtDateRev[0]->text(), "");
    EXPECT_EQ(w().txtDateRev[1]->text(), "Last revised on");
    w().txtDateRev[1]->setText("typed again");
    w().chkTimeUsed->click();
    EXPECT_FALSE(w().txtDateRev[0]->isHidden());
    EXPECT_EQ(w().txtDateRev[0]->text(), "Last revised at");
    EXPECT_EQ(w().txtDateRev[1]->text(), "on");
}

TEST_F(ScriptWindow, StatusOptionsSwitchBetweenLinesAndFlashDelay)
{
    w().TabStrip->setSelectedItem(12);
    // Flashing uses one line, so the later boxes go off, and the two delay lists swap: the pause
    // between flashes is enabled, the delay for writing is not.
    w().optStatusFlash->click();
    EXPECT_TRUE(w().txtStatus[0]->isEnabled());
    EXPECT_FALSE(w().txtStatus[1]->isEnabled());
    EXPECT_FALSE(w().txtStatus[5]->isEnabled());
    EXPECT_FALSE(w().cboStatusDelay->isEnabled());
    EXPECT_TRUE(w().cboStatusPause->isEnabled());
    w().optStatusWrite->click();
    EXPECT_TRUE(w().txtStatus[5]->isEnabled());
    EXPECT_TRUE(w().cboStatusDelay->isEnabled());
    EXPECT_FALSE(w().cboStatusPause->isEnabled());
}

TEST_F(ScriptWindow, SearchButtonsCheckAndClearAllNine)
{
    w().cmdAll->click();
    for (QCheckBox* box : w().chkSearch)
        EXPECT_TRUE(box->isChecked());
    // Runs after All, so that there are nine marks to clear.
    w().cmdUncheck->click();
    for (QCheckBox* box : w().chkSearch)
        EXPECT_FALSE(box->isChecked());
}

TEST_F(ScriptWindow, NumberBoxesReachThePageAsTyped)
{
    const CaseSettings asWritten { true, true };
    // Three zeros are appended to the text as it stands, with no conversion to a number: " 7"
    // keeps its blank and becomes " 7000", and an empty box leaves just "000".
    const struct {
        QString typed;
        QString onload;
    } rows[] = { { "", "',000)" }, { "0.5", "',0.5000)" }, { " 7", "', 7000)" } };
    for (const auto& row : rows) {
        w().txtTime->setText(row.typed);
        // The frame number counts from 0, so this is the Auto Jump page.
        EXPECT_TRUE(w().pageText(0, asWritten)->contains("setTimeout('QuorvelJump()" + row.onload))
            << row.typed.toStdString();
    }
    w().txtTime->setText("4");
    w().updnTime->stepUp();
    EXPECT_EQ(w().txtTime->text(), "5");
    w().txtTime->setText("0");
    // The lower end is 0; stepping down from there leaves the box unchanged.
    w().updnTime->stepDown();
    EXPECT_EQ(w().txtTime->text(), "0");
}

TEST_F(ScriptWindow, TimerShowsTheClock)
{
    // Set before the wait, so the tick that ends it already shows this time. The timer runs once a
    // second, which leaves ample room within 3000 milliseconds.
    frmScript::setClock([] { return QTime(13, 5, 9); });
    QSignalSpy ticks(w().Timer1, &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(3000));
    EXPECT_EQ(w().txtSysTime->text(), clockPreviewText(QTime(13, 5, 9), QLocale::system()));
    // The text after the blank depends on the system's locale, so only the digits are fixed here:
    // hour 13 shows as 1.
    EXPECT_TRUE(w().txtSysTime->text().startsWith("1:05:09 "));
}

// Returns the button of the bar's first action, so the bar needs at least one. The result is null
// when that action is shown by some other kind of widget.
QToolButton* sysFileButton(QToolBar* bar)
{
    return qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions().first()));
}

TEST_F(ScriptWindow, SysFileButtonsPutTheChosenFileNameIntoTheirBox)
{
    const QString web = "Web Files - (*.html & *.htm)|*.html;*.htm|All Files - (*.*)|*.*";
    const QString sound = "Web Files - (*.mid & *.wav)|*.mid;*.wav|All Files - (*.*)|*.*";
    const struct {
        QToolBar* bar;
        QLineEdit* box;
        QString filter;
        int tab;
    } rows[] = { { w().JumpToolBar, w().txtHref, web, 1 }, { w().BrwOKtoolbar, w().txtOKurl, web, 2 },
        { w().BrwNotOKtoolbar, w().txtNotOKurl, web, 2 }, { w().AudioToolBar, w().txtAudio, sound, 5 },
        { w().Toolbar1, w().txtWindowUrl, web, 7 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bar->objectName().toStdString());
        w().TabStrip->setSelectedItem(row.tab);
        // Some of these bars and boxes start disabled until an option is chosen; enabling them by
        // hand keeps the table free of such steps.
        row.bar->setEnabled(true);
        row.box->setEnabled(true);
        row.box->setText("before");
        // A new script for each row, so that lastShown() can only refer to the dialog this row
        // opened.
        ScriptedDialogs dialogs;
        // Directories with a blank in the path check that just the last part, "Page One.html",
        // reaches the box. The sound row gets the same answer, so the name isn't matched against
        // the filter.
        dialogs.answerFile("/srv/site/sub dir/Page One.html");
        QToolButton* button = sysFileButton(row.bar);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(row.box->text(), "Page One.html");
        ASSERT_NE(dialogs.lastShown(), nullptr);
        EXPECT_EQ(dialogs.lastShown()->file.filter, row.filter);
        EXPECT_EQ(dialogs.lastShown()->file.kind, Dialogs::FileDialogKind::Open);
    }
}

TEST_F(ScriptWindow, CancelledBrowseLeavesTheBoxAsItWas)
{
    w().txtHref->setText("kept.html");
    ScriptedDialogs dialogs;
    dialogs.cancelFile();
    QTest::mouseClick(sysFileButton(w().JumpToolBar), Qt::LeftButton);
    EXPECT_EQ(w().txtHref->text(), "kept.html");
}

TEST_F(ScriptWindow, EscapeAndCloseUnloadTheWindow)
{
    QTest::keyClick(&w(), Qt::Key_Escape);
    // Closing deletes the window through the event loop, so the pointer turns null only after some
    // waiting. The second half then needs a window of its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_window.isNull(); }));

    m_window = new frmScript;
    m_window->show();
    w().cmdClose->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_window.isNull(); }));
}

} // namespace
