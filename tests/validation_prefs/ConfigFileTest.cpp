// Configuration files: the export, the mode in which a file gives the engine
// its options, and the validator's run in that mode.
#include "PrefsFixture.h"
#include "core/Globals.h"
#include "platform/editbox/RichTextBox.h"
#include "platform/tidy/TidyObject.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <sys/stat.h>

namespace {

// Compared as a whole text, line breaks included, when the mode's note is answered and when its
// showings are counted.
const QString kActivationNote = "Preferences were previously set with the\r\n\"Use Configuration File\" box "
                                "selected.\r\nThis has disabled all other options.";
// Has bold, italic and font markup and an image without alt text, so the clean, emphasis and
// alternative text options each have something to work on.
const QString kPage = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>Team</title>\r\n</head>\r\n<body>\r\n"
                      "<p><b>Our</b> <i>team</i> <font color=red>now</font></p>\r\n"
                      "<p><img src=\"team.jpg\"></p>\r\n</body>\r\n</html>\r\n";

// Every test starts with the validator open, which also makes the preferences and the engine
// available. Tests that need stored values read at opening close it, write them and open it again.
class ConfigFiles : public PrefsFixture {
protected:
    void SetUp() override
    {
        PrefsFixture::SetUp();
        openValidator();
    }
    void TearDown() override
    {
        // The clock and the default locale belong to the whole process, so a test that fixes them
        // would otherwise change the dates seen by later tests.
        frmTidyConfig::setClock({});
        QLocale::setDefault(QLocale::system());
        PrefsFixture::TearDown();
    }
    // The file answer is queued before the click, because the dialog asks for it while the click
    // is being handled. The path is returned whether or not anything was written there, so callers
    // check the file themselves.
    QString exportTo(const QString& name)
    {
        const QString path = folder.filePath(name);
        dialogs.answerFile(path);
        click(prefs()->cmdExportSettings);
        return path;
    }
    // Sets controls by name: check boxes by "0"/"1", boxes and combos by text.
    void setControls(const QList<QPair<const char*, const char*>>& values)
    {
        // The text goes in as if typed, so a combo can take a value without looking up its index.
        // An unknown name fails the test and ends this helper at that pair; the assertion returns
        // from here only, not from the test that called it.
        for (const auto& [name, value] : values) {
            QWidget* control = prefs()->findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(control, nullptr) << name;
            if (auto* box = qobject_cast<QCheckBox*>(control))
                box->setChecked(QLatin1String(value) == QLatin1String("1"));
            else if (auto* box = qobject_cast<QLineEdit*>(control))
                box->setText(QString::fromUtf8(value));
            else if (auto* box = qobject_cast<QComboBox*>(control))
                box->setEditText(QString::fromUtf8(value));
        }
    }
    // The box is clicked only when it is clear, since a click on a ticked box would leave the
    // mode. OK then makes the engine load the file, and the preferences close if it is accepted.
    void useFile(const QString& path)
    {
        if (!prefs()->chkConfig->isChecked())
            clickOn(prefs()->chkConfig);
        prefs()->txtFilePath->setText(path);
        click(prefs()->cmdOK);
    }
    // What one validation produced, copied out so that two runs can be compared after the
    // validator was reset.
    struct Run {
        QString text;
        int errors = 0;
        int warnings = 0;
    };
    // The text and the two totals are read before Reset is clicked, so a following run starts from
    // a reset validator while the caller still holds this one's results.
    Run runOnce()
    {
        validate();
        Run run { m_validator->rtfRepaired->Text(), TidyValidator->TotalErrors(),
            TidyValidator->TotalWarnings() };
        click(m_validator->cmdReset);
        return run;
    }
};

} // namespace

// Fixes every input of the export, namely clock, locale and option set, so the file can be
// compared byte for byte, including the order of the options and the line endings.
TEST_F(ConfigFiles, ExportAfterTheEnginesOwnSetIsTheGoldenFile)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    frmTidyConfig::setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 30)); });
    pick("HTMLTidy Default");
    click(prefs()->cmdLoad);
    const QString path = exportTo("TidyConfig.txt");
    const auto& request = dialogs.lastShown()->file;
    EXPECT_EQ(request.kind, Dialogs::FileDialogKind::Save);
    EXPECT_TEXT(request.fileName, "TidyConfig.txt");
    EXPECT_TEXT(request.filter, "Text Documents (*.txt)|*.txt");
    EXPECT_TRUE(request.overwritePrompt);

    // The date and time are formatted through Qt here too, so the expected header follows the
    // short forms of the Qt in use. The check further down pins the part that must not vary.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QByteArray expected = "// Configuration file created from Quorvel for HTMLTidy Validator\r\n"
                                "// Created on "
        + us.toString(QDate(2024, 3, 5), QLocale::ShortFormat).toLatin1() + " at "
        + us.toString(QTime(14, 7, 30), QLocale::ShortFormat).toLatin1()
        + "\r\n\r\n"
          "doctype: auto\r\ntidy-mark: yes\r\nhide-endtags: no\r\nenclose-text: no\r\n"
          "enclose-block-text: no\r\nclean: no\r\ndrop-font-tags: no\r\nlogical-emphasis: no\r\n"
          "drop-empty-paras: yes\r\nword-2000: no\r\nfix-bad-comments: yes\r\nfix-backslash: yes\r\n"
          "char-encoding: ascii\r\nnumeric-entities: no\r\nquote-marks: no\r\nquote-nbsp: yes\r\n"
          "quote-ampersand: yes\r\nindent: No Indent\r\nindent-spaces: 2\r\ntab-size: 4\r\nwrap: 66\r\n"
          "indent-attributes: no\r\nwrap-attributes: no\r\nwrap-script-literals: no\r\nwrap-asp: yes\r\n"
          "wrap-jste: yes\r\nwrap-php: yes\r\nbreak-before-br: no\r\nuppercase-tags: no\r\n"
          "uppercase-attributes: no\r\nshow-warnings: yes\r\n";
    EXPECT_EQ(readFile(path).toStdString(), expected.toStdString());
    // Looks at the expected text, but the comparison above has just shown the file to be equal to
    // it. It stops after the minutes and so does not depend on how the afternoon mark is written.
    EXPECT_TRUE(expected.contains("3/5/24 at 2:07")) << "the header's short forms";
    // Three line ends belong to the header: one for each of its two lines and one for the blank
    // line. The expected text has 34 in all, which leaves 31 option lines.
    EXPECT_EQ(expected.count("\r\n") - 3, 31);
}

// Sends each variant through the controls, the export and a separate loader, then compares the
// loaded options with those of the engine that the controls had set.
TEST_F(ConfigFiles, EveryExportedLineLoadsBackToTheSameOptions)
{
    using Values = QList<QPair<const char*, const char*>>;
    // The empty variant exports the selected set unchanged. The long one moves many controls at
    // once, with accented text and lists of tag names among them, and the short ones go through
    // further doctypes, indent modes and encodings.
    const Values variants[] = {
        {},
        { { "chkTidyMark", "1" }, { "chkHideEndtags", "0" }, { "chkEnclosetext", "1" },
            { "chkEncloseBlockText", "1" }, { "txtNewEmptyTags", "spacer" },
            { "txtNewInlineTags", "price, vat" }, { "txtNewBlockLevelTags", "note" },
            { "txtNewPreTags", "listing" }, { "chkClean", "1" }, { "chkLogicalEmphasis", "1" },
            { "chkDropEmptyParas", "0" }, { "chkWord2000", "1" }, { "chkFixBadComments", "0" },
            { "chkFixBackslash", "0" }, { "txtAltText", "caf\xc3\xa9 photo" },
            { "cboCharEncoding", "latin1" }, { "chkNumericEntities", "1" }, { "chkQuoteMarks", "1" },
            { "chkQuoteNbsp", "0" }, { "chkQuoteAmpersand", "0" }, { "cboIndent", "Auto Indent" },
            { "txtIndentSpaces", "4" }, { "txtTabSize", "3" }, { "txtWrap", "40" },
            { "chkIndentAttributes", "1" }, { "chkWrapAttributes", "1" }, { "chkWrapScriptLiterals", "1" },
            { "chkWrapAsp", "0" }, { "chkWrapJste", "0" }, { "chkWrapPhp", "0" }, { "chkBreakBeforeBr", "1" },
            { "chkUppercaseTags", "0" }, { "chkUppercaseAttributes", "1" }, { "chkShowWarnings", "1" },
            { "cboDoctype", "strict" } },
        { { "cboDoctype", "loose" }, { "cboIndent", "Indent Blocks" }, { "cboCharEncoding", "macroman" } },
        { { "chkAltDoctype", "1" }, { "txtPubIdent", "-//W3C//DTD HTML 4.01 Transitional//EN" },
            { "cboCharEncoding", "raw" } },
        { { "cboDoctype", "omit" }, { "cboCharEncoding", "iso2022" } },
        { { "cboCharEncoding", "utf8" } },
    };
    int n = 0;
    for (const auto& variant : variants) {
        SCOPED_TRACE(n);
        // Loading the selected set again clears what the variant before left in the controls.
        // Without it, the alternative doctype of the fourth variant would still be set in the
        // fifth.
        click(prefs()->cmdLoad);
        setControls(variant);
        // The number goes up after use, so the files are v0.txt to v5.txt and no export meets an
        // existing file.
        const QString path = exportTo(QStringLiteral("v%1.txt").arg(n++));
        // A new object for each variant, so no value can be left over from an earlier file.
        TidyOptions loaded;
        const TidyOptionResult result = loaded.Load(path);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        for (const auto& row : tidyOptionTable()) {
            if (!row.tidyName) // dropped by this HTML Tidy: nothing to compare
                continue;
            SCOPED_TRACE(row.property);
            // Both sides are compared as text, so a number read from the file and the same number
            // set by a control count as equal whatever type holds them.
            EXPECT_EQ(loaded.value(QLatin1String(row.property)).toString().toStdString(),
                engine().value(QLatin1String(row.property)).toString().toStdString());
        }
    }
}

TEST_F(ConfigFiles, ExportIntoAReadOnlyFolderSaysSoAndWritesNothing)
{
    QDir(folder.path()).mkdir("locked");
    const QString locked = folder.filePath("locked");
    // Without write permission on the folder no file can be created in it. Root is not held back
    // by these bits, so the test needs an ordinary user. The permissions are restored right after
    // the click, so that the temporary folder can be removed.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    const QString path = locked + "/TidyConfig.txt";
    dialogs.answerFile(path);
    dialogs.answerMessage(Dialogs::Answer::OK,
        "[" + path
            + "] cannot be saved, permission denied. Check that\r\ndisk is not read-only, or store to "
              "another drive.",
        "Quorvel Save Error");
    click(prefs()->cmdExportSettings);
    ::chmod(QFile::encodeName(locked).constData(), 0700);
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would also be
    // found.
    EXPECT_TRUE(QDir(locked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// Follows one full turn of the check box: the tabs, the controls that are switched off or on, the
// stored value, the keyboard and the engine's options, first on entering the mode and then on
// leaving it.
TEST_F(ConfigFiles, TheModeLeavesOnlyGeneralAndClearingItBringsTheTabsBackWithoutTips)
{
    frmTidyConfig* p = prefs();
    p->show();
    QApplication::setActiveWindow(p);
    clickOn(p->chkConfig);
    EXPECT_EQ(p->tbsOptions->count(), 1);
    EXPECT_EQ(p->tbsOptions->currentIndex(), 0);
    EXPECT_FALSE(p->tbsOptions->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*> { p->lstSaved, p->txtSettingsName, p->cmdLoad,
             p->cmdDelete, p->cmdSaveConfig, p->cmdExportSettings })
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w :
        std::initializer_list<QWidget*> { p->txtFilePath, p->cmdFilePathBrowse, p->lblFilePath })
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TEXT(stored("Validator", "tidychkConfig"), "1");
    // With a single tab left the key has nowhere to go. The same key near the end of the test
    // moves from tab 0 to tab 1, which shows that it works again.
    QTest::keyClick(p->chkConfig, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(p->tbsOptions->currentIndex(), 0);

    ASSERT_TRUE(engine().set("Wrap", 12).ok); // as a loaded file might have left it
    clickOn(p->chkConfig);
    EXPECT_EQ(p->tbsOptions->count(), 6);
    EXPECT_TEXT(p->tbsOptions->tabText(5), "Operation");
    EXPECT_TEXT(p->tbsOptions->tabToolTip(0), "Sets general options");
    // Only the first tab stayed in place throughout, and it keeps its tip; a tab that was brought
    // back has none.
    EXPECT_TEXT(p->tbsOptions->tabToolTip(2), "");
    EXPECT_TRUE(p->cmdExportSettings->isEnabled());
    EXPECT_FALSE(p->txtFilePath->isEnabled());
    EXPECT_TEXT(stored("Validator", "tidychkConfig"), "0");
    EXPECT_EQ(engine().Wrap(), 0) << "the controls are in force again";
    QTest::keyClick(p->chkConfig, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(p->tbsOptions->currentIndex(), 1);
    p->hide();
}

TEST_F(ConfigFiles, LeavingTheModeAfterABodyOnlyFileGivesTheWholePageBack)
{
    load(kPage);
    // This option is not among the lines an export writes, so no exported control value could
    // switch it off again. Leaving the mode has to put it back by itself.
    useFile(writeFile("body.txt", "show-body-only: yes\r\n"));
    EXPECT_FALSE(prefs()->isVisible());
    EXPECT_FALSE(runOnce().text.contains("<TITLE>"));
    clickOn(prefs()->chkConfig);
    EXPECT_TRUE(runOnce().text.contains("<TITLE>Team</TITLE>"));
}

TEST_F(ConfigFiles, ControlsAndTheirExportedFileValidateAlike)
{
    load(kPage);
    setControls({ { "chkClean", "1" }, { "chkLogicalEmphasis", "1" }, { "cboIndent", "Auto Indent" },
        { "txtWrap", "40" }, { "txtAltText", "photo" }, { "chkUppercaseAttributes", "1" } });
    // Run before the mode is entered, so this result comes from the controls. The export is taken
    // from the same unchanged controls, and the second run gets its options from that file.
    const Run controls = runOnce();
    const QString path = exportTo("alike.txt");
    useFile(path);
    const Run file = runOnce();
    EXPECT_TEXT(file.text, controls.text);
    EXPECT_EQ(file.errors, controls.errors);
    EXPECT_EQ(file.warnings, controls.warnings);
    // Guards against two runs that agree only because the options did nothing: the page's image
    // has no alt text of its own. Letter case is ignored because uppercase attributes are switched
    // on.
    EXPECT_TRUE(controls.text.contains("alt=\"photo\"", Qt::CaseInsensitive)) << controls.text.toStdString();
}

TEST_F(ConfigFiles, RunInTheModeWithoutAPathIsRefusedAndShowsThePreferences)
{
    load(kPage);
    clickOn(prefs()->chkConfig);
    // Answers are used in the order queued: the refusal comes first, then the note that goes with
    // showing the preferences in this mode.
    dialogs.answerMessage(Dialogs::Answer::OK,
        "A Configuration File must be identified\r\nin the Preference Panel before this\r\nfile can be "
        "validated!");
    dialogs.answerMessage(Dialogs::Answer::OK, kActivationNote);
    click(m_validator->cmdValidate);
    EXPECT_TRUE(prefs()->isVisible());
    EXPECT_FALSE(prefs()->isModal());
    // The note can arrive after the click has returned, so the event loop runs until both answers
    // are used, for at most five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.pendingAnswers() == 0; }, 5000));
    // A refused run must leave the validator ready for another: button enabled, nothing running
    // and no output.
    EXPECT_TRUE(m_validator->cmdValidate->isEnabled());
    EXPECT_FALSE(m_validator->isRunning());
    EXPECT_TEXT(m_validator->rtfRepaired->Text(), "");
}

TEST_F(ConfigFiles, OkInTheModeWantsAnExistingFileAndLoadsIt)
{
    frmTidyConfig* p = prefs();
    p->show();
    clickOn(p->chkConfig);
    const QString message
        = "Must have a valid configuration file\r\nidentified in the configuration file box!\"";
    // An empty path and a path to a file that does not exist are refused alike, and the window
    // stays open so that the user can correct it.
    for (const QString& path : { QString(), folder.filePath("gone.txt") }) {
        p->txtFilePath->setText(path);
        dialogs.answerMessage(Dialogs::Answer::OK, message);
        click(p->cmdOK);
        EXPECT_TRUE(p->isVisible());
    }
    // The loop left the path of the missing file in the box, so the empty text below is the work
    // of the cancelled dialog.
    dialogs.cancelFile();
    click(p->cmdFilePathBrowse);
    EXPECT_TEXT(p->txtFilePath->text(), "") << "a cancelled choice empties the box";
    EXPECT_TRUE(dialogs.lastShown()->file.fileMustExist);
    const QString file = writeFile("wrap.txt", "wrap: 33\r\n");
    dialogs.answerFile(file);
    click(p->cmdFilePathBrowse);
    EXPECT_TEXT(p->txtFilePath->text(), file);
    // Choosing a file stores its path at once, before OK is pressed.
    EXPECT_TEXT(stored("Validator", "tidytxtFilePath"), file);
    click(p->cmdOK);
    EXPECT_FALSE(p->isVisible());
    // The number can only come from the file, since no control was set to 33.
    EXPECT_EQ(engine().Wrap(), 33);
}

TEST_F(ConfigFiles, TheModeAndItsFileComeBackWhenTheValidatorOpens)
{
    const QString file = writeFile("wrap.txt", "wrap: 33\r\n");
    // The settings are written while the validator is closed, because they are read when it opens.
    closeValidator();
    store("Validator", "tidychkConfig", "1");
    store("Validator", "tidytxtFilePath", file);
    openValidator();
    EXPECT_TRUE(prefs()->chkConfig->isChecked());
    EXPECT_EQ(prefs()->tbsOptions->count(), 1);
    EXPECT_TEXT(prefs()->txtFilePath->text(), file);
    EXPECT_EQ(engine().Wrap(), 33) << "the file replaces the set applied before it";

    // Second half: the stored path now names a file that no longer exists. The engine is then back
    // at the wrap of 0 from the option set, not at the 33 it had before.
    closeValidator();
    QFile::remove(file);
    openValidator();
    EXPECT_TEXT(prefs()->txtFilePath->text(), "");
    EXPECT_TEXT(stored("Validator", "tidytxtFilePath"), "") << "a path whose file is gone is dropped";
    EXPECT_EQ(engine().Wrap(), 0);
}

TEST_F(ConfigFiles, TheModesNoteComesOncePerShowing)
{
    closeValidator();
    store("Validator", "tidychkConfig", "1");
    openValidator();
    // The list of messages grows over the whole test, so the expected count equals the number of
    // the showing: 1 after the first and 2 after the second.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        dialogs.answerMessage(Dialogs::Answer::OK, kActivationNote);
        prefs()->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.pendingAnswers() == 0; }, 5000));
        // Leaves time for a second note to turn up. It would have no answer queued and would also
        // raise the count.
        QTest::qWait(50);
        EXPECT_EQ(dialogs.messageTexts().count(kActivationNote), showing);
        prefs()->hide();
    }
}
