// The settings dialog: what it stores and loads, what OK applies at once (the
// browsers, the colours over every open document, the indent unit), and the
// holder its readers see.
#include "core/Settings.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/LoadSteps.h"
#include "editor/frmBrowse.h"
#include "editor/frmSettings.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/TabControls.h"
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Follows settings round the loop: the holder loads them from the store, the tests click through
// the dialog, and OK writes them to the store and to the globals the editor uses. Deleting the
// instance between steps is what makes the next one read the store again.
class SettingsDialog : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        DeleteSetting(kSettingsApp, kConfigSection);
        // Comes after the store is emptied, so an instance loaded during the base set-up cannot
        // carry its values into the test.
        discard();
    }
    // Closes the loaded instance, so the next use loads from the store.
    static void discard()
    {
        // Rejecting is the way out that stores nothing, so discarding an instance does not disturb
        // what a test has saved.
        if (QWidget* loaded = WindowRegistry::find(Forms::frmSettings))
            static_cast<QDialog*>(loaded)->reject();
        // Qt carries out deferred deletions from the event loop, which these tests do not run at
        // this point, so they are flushed by hand.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static frmSettings* fresh()
    {
        // Deletes the old instance, so a pointer taken earlier dangles from here on. Tests assign
        // the result to their variable anew for that reason.
        discard();
        return frmSettings::holder();
    }
    static SettingPairs config() { return GetAllSettings(kSettingsApp, kConfigSection); }
    static QString stored(const char* key)
    {
        // The default tells a key that was never stored from one stored as empty text, such as
        // txtBrowser0 in the first test.
        return configValue(QString::fromLatin1(key), QStringLiteral("<none>"));
    }
    static void clickArrow(UpDownArrows* arrows, bool up, int times)
    {
        // Uses the real buttons, so the limits of the count box apply to each click.
        for (int i = 0; i < times; ++i)
            (up ? arrows->upButton() : arrows->downButton())->click();
    }
};

TEST_F(SettingsDialog, WhatOkStoresTheNextInstanceShowsAndCancelStoresNothing)
{
    frmSettings* d = fresh();
    // Design defaults with nothing stored.
    EXPECT_TRUE(d->Option1[2]->isChecked());
    EXPECT_TRUE(d->Option1[3]->isChecked());
    EXPECT_TRUE(d->Option3[0]->isChecked());
    EXPECT_FALSE(d->Check1[7]->isChecked());
    EXPECT_EQ(d->txtSpace->text(), QStringLiteral("1"));

    d->Option1[0]->click();
    d->Option1[4]->click();
    d->Option3[1]->click();
    d->Check1[7]->click();
    d->Option4[1]->click();
    d->txtBrowser[1]->setText(QStringLiteral("/opt/b r/ow ser"));
    d->Option2[1]->click();
    // From the default of 1, three clicks give the 4 expected under "Space" and the four blanks in
    // IndentString.
    clickArrow(d->updnSpace, true, 3);
    // Turns null when the dialog is deleted, which shows that OK discards the instance and does
    // not merely hide it. The plain pointer d must not be used after that.
    QPointer<frmSettings> closing = d;
    d->cmdOK->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());

    const struct {
        const char* key;
        const char* value;
    } expected[] = { { "txtBrowser0", "" }, { "txtBrowser1", "/opt/b r/ow ser" }, { "txtBrowser2", "" },
        { "Check1(7)", "1" }, { "Option3(0)", "False" }, { "Option3(1)", "True" }, { "Option1(0)", "True" },
        { "Option1(1)", "False" }, { "Option1(2)", "False" }, { "Option2(0)", "False" },
        { "Option2(1)", "True" }, { "Space", "4" }, { "Option1(3)", "False" }, { "Option1(4)", "True" },
        { "color2", "16711680" } };
    for (const auto& e : expected)
        EXPECT_EQ(stored(e.key), QString::fromUtf8(e.value)) << e.key;
    // The dialog counts its browser fields from 0 and the globals count from 1, so txtBrowser[1]
    // arrives in BrowserPath2.
    EXPECT_EQ(BrowserPath2, QStringLiteral("/opt/b r/ow ser"));
    EXPECT_EQ(IndentString, QStringLiteral("    "));

    frmSettings* again = frmSettings::holder();
    EXPECT_EQ(again->browseMode(), frmSettings::BrowseMode::Prompt);
    EXPECT_TRUE(again->imagesFromFilePane());
    EXPECT_TRUE(again->imageMessageOff());
    EXPECT_TRUE(again->Option3[1]->isChecked());
    EXPECT_TRUE(again->Option2[1]->isChecked());
    EXPECT_EQ(again->txtSpace->text(), QStringLiteral("4"));
    EXPECT_EQ(again->txtBrowser[1]->text(), QStringLiteral("/opt/b r/ow ser"));

    // The whole section is compared after Cancel, so a stray write to any key shows up, not just
    // one to the options clicked here.
    const SettingPairs before = config();
    again->Option1[1]->click();
    again->Check1[7]->click();
    again->cmdDelete->click();
    again->cmdCancel->click();
    EXPECT_EQ(config(), before);
    EXPECT_EQ(frmSettings::holder()->browseMode(), frmSettings::BrowseMode::Prompt);
}

TEST_F(SettingsDialog, SpaceWithAStoredCountMakesTabInsertThatManyBlanksAtOnce)
{
    frmSettings* d = fresh();
    d->Option2[1]->click();
    clickArrow(d->updnSpace, true, 3);
    d->cmdOK->click();
    // The caret stands between the two letters, so the blanks must appear there: "a", four blanks,
    // "b".
    load(QStringLiteral("ab"), 1);
    drive->key(Qt::Key_Tab);
    EXPECT_EQ(box->Text(), QStringLiteral("a    b"));

    // The count box stays within 0 to 30; a count of 0 still indents by one
    // blank, at OK and at the next start alike.
    d = fresh();
    clickArrow(d->updnSpace, false, 10);
    EXPECT_EQ(d->txtSpace->text(), QStringLiteral("0"));
    // The box went from 4 to 0 and ignored the other six clicks. Forty clicks up now stop at 30,
    // and forty down bring it back to 0.
    clickArrow(d->updnSpace, true, 40);
    EXPECT_EQ(d->txtSpace->text(), QStringLiteral("30"));
    clickArrow(d->updnSpace, false, 40);
    d->cmdOK->click();
    // The 0 is stored as it stands; the minimum of one blank is applied where the indent text is
    // made.
    EXPECT_EQ(stored("Space"), QStringLiteral("0"));
    EXPECT_EQ(IndentString, QStringLiteral(" "));
    // Emptied first, or the blank left over from OK would satisfy the next check without the load
    // step doing anything.
    IndentString.clear();
    MainLoad::Steps::SetIndentString(*window);
    EXPECT_EQ(IndentString, QStringLiteral(" "));

    // Tab chosen: a tab character whatever the count.
    d = fresh();
    d->Option2[0]->click();
    EXPECT_FALSE(d->txtSpace->isEnabled());
    EXPECT_FALSE(d->updnSpace->isEnabled());
    d->cmdOK->click();
    EXPECT_EQ(IndentString, QStringLiteral("\t"));
}

TEST_F(SettingsDialog, AutoSaveTurnsTheImageOptionsOffAndTheOthersBackOn)
{
    frmSettings* d = fresh();
    d->Option1[1]->click();
    EXPECT_FALSE(d->Option1[3]->isEnabled());
    EXPECT_FALSE(d->Option1[4]->isEnabled());
    d->Option1[0]->click();
    EXPECT_TRUE(d->Option1[3]->isEnabled());
    d->Option1[1]->click();
    d->cmdOK->click();
    // Loaded with auto-save stored, they start off.
    d = fresh();
    EXPECT_EQ(d->browseMode(), frmSettings::BrowseMode::AutoSave);
    EXPECT_FALSE(d->Option1[4]->isEnabled());
    d->Option1[2]->click();
    EXPECT_TRUE(d->Option1[4]->isEnabled());
}

TEST_F(SettingsDialog, StoredValuesThatAreNoBooleanLeaveTheDesignDefaults)
{
    // "perhaps" is no Boolean, so it is passed over and the design choice of a temporary copy
    // stands. "False", "0" and "-1" do count, the last one as true.
    saveConfig(QStringLiteral("Option1(0)"), QStringLiteral("perhaps"));
    saveConfig(QStringLiteral("Option1(3)"), QStringLiteral("False"));
    saveConfig(QStringLiteral("Option1(4)"), QStringLiteral("0"));
    saveConfig(QStringLiteral("Option3(1)"), QStringLiteral("-1"));
    frmSettings* d = fresh();
    EXPECT_EQ(d->browseMode(), frmSettings::BrowseMode::TemporaryCopy);
    // Both image options stored off: neither is selected, and OK keeps it so.
    EXPECT_FALSE(d->Option1[3]->isChecked());
    EXPECT_FALSE(d->Option1[4]->isChecked());
    EXPECT_TRUE(d->Option3[1]->isChecked());
    // Nothing is stored for this option; it goes off because its partner in the group was switched
    // on.
    EXPECT_FALSE(d->Option3[0]->isChecked());
}

TEST_F(SettingsDialog, ResetAndOkStoreTheDefaultColoursAndShowThem)
{
    frmSettings* d = fresh();
    dialogs.answerColor(QColor(10, 20, 30));
    d->ToolBarColor[2]->actions().first()->trigger();
    // Picking a colour changes the global at once, before OK, unlike the reset below, which at
    // first changes only what the dialog shows.
    EXPECT_EQ(TagColor, QString::number(VbColor::rgb(10, 20, 30)));
    d->cmdReset->click();
    // The in-memory colour waits for OK.
    EXPECT_EQ(TagColor, QString::number(VbColor::rgb(10, 20, 30)));
    // Blue sits in the highest of the three bytes: 255 times 65536 is 16711680, which a style
    // sheet writes the other way round as #0000FF.
    EXPECT_EQ(d->colourOf(2), 16711680);
    EXPECT_TRUE(d->txtColor[2]->styleSheet().contains(QStringLiteral("#0000FF")));
    EXPECT_TRUE(d->labTagColor->styleSheet().contains(QStringLiteral("#0000FF")));
    d->cmdOK->click();
    const char* expected[] = { "8421504", "2231735", "16711680", "32768", "0", "16777215" };
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(stored(QStringLiteral("color%1").arg(row).toLatin1().constData()),
            QString::fromLatin1(expected[row]));
    EXPECT_EQ(TagColor, QStringLiteral("16711680"));
}

TEST_F(SettingsDialog, OkRecoloursEveryDocumentKeepingCaretsAndMarksAndCancelKeepsThemAsTheyWere)
{
    const QString page = QStringLiteral("<P>one</P>\r\n<!-- note -->\r\n<B>two</B>\r\n");
    // The comment starts at index 12, after the ten characters of the paragraph and its line end,
    // so this is 14, a position inside the comment mark.
    const int comment = int(page.indexOf(QStringLiteral("<!--"))) + 2;
    load(page, 5);
    const int first = ActiveDocument;
    ASSERT_TRUE(NewDocument());
    WorkText = page;
    RecolorDocument();
    const int second = ActiveDocument;
    // One document is marked modified and the other is not, so recolouring can neither set nor
    // clear the flag unnoticed.
    setDocumentModified(second, true);
    window->txtEdit[second]->setSelStart(20);
    // Puts the first document in front again, so OK has to recolour one that is not active and
    // still leave the active one as it was.
    window->picTabBox_Click(first);
    const int before = window->txtEdit[first]->ColorAt(comment);

    const int green = VbColor::rgb(0, 200, 0);
    frmSettings* d = fresh();
    dialogs.answerColor(VbColor::toQColor(green));
    d->ToolBarColor[0]->actions().first()->trigger();
    d->cmdCancel->click();
    EXPECT_EQ(window->txtEdit[first]->ColorAt(comment), before);

    d = fresh();
    // The colour picked before Cancel is already in the new instance, so OK can apply it without a
    // second choice.
    EXPECT_EQ(d->colourOf(0), green);
    d->cmdOK->click();
    EXPECT_EQ(ActiveDocument, first);
    for (int slot : { first, second })
        EXPECT_EQ(window->txtEdit[slot]->ColorAt(comment), green) << slot;
    EXPECT_EQ(window->txtEdit[first]->SelStart(), 5);
    EXPECT_EQ(window->txtEdit[second]->SelStart(), 20);
    EXPECT_FALSE(isDocumentModified(first));
    EXPECT_TRUE(isDocumentModified(second));
    EXPECT_EQ(stored("color0"), QString::number(green));
}

TEST_F(SettingsDialog, BrowserSlotsReachTheChooserAndFindTakesOnlyAProgram)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("browser"));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    for (const QString& path : { program, text }) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The two files are both empty; the execute bit is all that sets the program apart from the
    // text file.
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeUser);

    frmSettings* d = fresh();
    d->Option4[1]->click();
    dialogs.answerFile(text);
    dialogs.answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("notes.txt"));
    d->cmdFind->click();
    EXPECT_TRUE(d->txtBrowser[1]->text().isEmpty());
    ASSERT_NE(dialogs.lastShown(), nullptr);
    dialogs.answerFile(program);
    d->cmdFind->click();
    EXPECT_EQ(d->txtBrowser[1]->text(), program);
    EXPECT_EQ(dialogs.shown()[0].file.filter, QStringLiteral("All Files (*.*)|*.*"));
    d->cmdOK->click();
    frmBrowse* chooser = frmBrowse::instance();
    EXPECT_TRUE(chooser->cmdBrowse2->isEnabled());
    EXPECT_EQ(chooser->cmdBrowse2->toolTip(), program);

    d = fresh();
    d->Option4[1]->click();
    d->cmdDelete->click();
    d->cmdOK->click();
    // This is the same chooser as before, not a new one: OK must bring an existing chooser up to
    // date.
    EXPECT_FALSE(chooser->cmdBrowse2->isEnabled());
    EXPECT_TRUE(BrowserPath2.isEmpty());
}

TEST_F(SettingsDialog, OptionsSettingsShowsTheHolderModallyAndClosingDiscardsIt)
{
    QPointer<frmSettings> holder = frmSettings::holder();
    ASSERT_FALSE(holder->isVisible());
    bool shownModally = false;
    // The trigger below does not return until the modal dialog closes, so the closing is scheduled
    // beforehand and runs inside the dialog's own event loop. Comparing with the holder shows that
    // the instance already loaded is the one displayed.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<frmSettings*>(QApplication::activeModalWidget());
        shownModally = shown == holder.data();
        if (shown)
            shown->close();
    });
    window->mnuOptionsItem[9]->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shownModally);
    EXPECT_TRUE(holder.isNull());
    EXPECT_EQ(WindowRegistry::find(Forms::frmSettings), nullptr);
}

} // namespace
