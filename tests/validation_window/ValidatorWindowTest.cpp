// The validator window over a real document of an offscreen main window.
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "platform/SettingsStore.h"
#include "platform/editbox/RichTextBox.h"
#include "support/ScriptedDialogs.h"
#include "testkit/EditorFixture.h"
#include "testkit/EditorTestWindow.h"
#include "validation/Register.h"
#include "validation/frmTidyConfig.h"
#include "validation/frmTidyValidate.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Compared as std::string so that a failure shows the text.
#define EXPECT_TEXT(actual, expected)                                                                        \
    EXPECT_EQ(QString(actual).toStdString(), QString(expected).toStdString())
// Both sides become raw bytes first, so a CR LF written as a bare LF counts as a difference.
#define EXPECT_BYTES(actual, expected)                                                                       \
    EXPECT_EQ(QByteArray(actual).toStdString(), QByteArray(expected).toStdString())

namespace {

const QString kWarningPage
    = QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>Team</title>\r\n</head>\r\n"
                     "<body>\r\n<p><img src=\"team.jpg\"></p>\r\n</body>\r\n</html>\r\n");
// The corrected text has upper-case elements, no html, head or body tags and no closing paragraph
// tag, but still CR LF line ends. This is the form the corrected box and the saved page must show.
const QString kWarningCorrected
    = QStringLiteral("<!DOCTYPE html>\r\n<TITLE>Team</TITLE>\r\n<P><IMG src=\"team.jpg\">\r\n");
const QString kErrorPage = QStringLiteral("<!DOCTYPE html>\r\n<title>t</title>\r\n<p><gadget>x</gadget> "
                                          "<wibble>y</wibble> <img src=\"a.png\"></p>\r\n");

// Elements opened one inside the other, in lines the editing box lays out quickly.
QString nestedPage(const char* open, int depth)
{
    // Each line takes up to 500 copies and qMin leaves the rest for the last one, so 60000 copies
    // make 120 lines. The depth counts copies of the given text: with two tags in it, twice as
    // many elements are open. Nothing is ever closed.
    QStringList lines;
    for (int done = 0; done < depth; done += 500)
        lines << QString::fromLatin1(open).repeated(qMin(500, depth - done));
    return lines.join(QStringLiteral("\r\n"));
}

// Each test gets a validator window without a parent, opened over the document that EditorFixture
// provides. Tests set the text of m_box, queue the answers for expected message boxes, and then
// work the window through its buttons.
class ValidatorWindow : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // The pointer is copied by value, so this has to wait until the base SetUp has run.
        m_box = box;
        m_window = new frmTidyValidate(nullptr);
        m_window->show();
    }
    void TearDown() override
    {
        // The window goes before the editor it works on is torn down. If it is gone already, the
        // QPointer gives null and the delete does nothing.
        delete m_window.data();
        EditorFixture::TearDown();
    }

    void click(QPushButton* button)
    {
        // A disabled button swallows a mouse click without a sign, so the state is checked first.
        // The ASSERT leaves this helper alone; the calling test goes on with a failure noted.
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        // Objects handed to deleteLater wait for an event loop to collect them. Sending those
        // events here destroys them before the next check looks.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Validate and wait for the worker to answer.
    void validate()
    {
        // The run goes on after the click returns, so the wait keeps the event loop turning until
        // isRunning is false, for at most 60 seconds. When the run is refused at once, the wait
        // ends at once too.
        click(m_window->cmdValidate);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m_window->isRunning(); }, 60000));
    }
    QStringList listed() const
    {
        QStringList rows;
        for (int i = 0; i < m_window->ListView1->topLevelItemCount(); ++i)
            rows << m_window->ListView1->topLevelItem(i)->text(0);
        return rows;
    }
    QByteArray fileBytes(const QString& path) const
    {
        QFile file(path);
        // The marker keeps a file that could not be opened apart from one that was written empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    RichTextBox* m_box = nullptr;
    QPointer<frmTidyValidate> m_window;
};

} // namespace

TEST_F(ValidatorWindow, OpensReadyWithItsControlsAndTheEngine)
{
    EXPECT_TEXT(m_window->windowTitle(), "HTMLTidy Validator");
    EXPECT_EQ(m_window->parent(), nullptr);
    EXPECT_FALSE(m_window->isModal());
    // The global engine is there once the window is open; the tests that close the window expect
    // it to be null again.
    ASSERT_NE(TidyValidator, nullptr);
    struct Button {
        const char* name;
        const char* caption;
        bool enabled;
    };
    // The first four buttons need no results and start enabled. The last four work on the results
    // of a run and stay disabled until there is one.
    const Button buttons[]
        = { { "cmdValidate", "Validate Current File", true }, { "cmdConfig", "Preferences...", true },
              { "cmdAboutTidy", "About HTMLTidy", true }, { "cmdCancel", "Cancel", true },
              { "cmdReset", "Discard Results", false }, { "cmdSaveErrorFile", "Save Error Log...", false },
              { "cmdSaveAs", "Save Results As...", false }, { "cmdreplaceToEdit", "Return Results", false } };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        // The buttons are looked up by object name, so renaming one in the window breaks this test
        // even if its caption stays.
        auto* button = m_window->findChild<QPushButton*>(QLatin1String(b.name));
        ASSERT_NE(button, nullptr);
        EXPECT_TEXT(button->text(), QLatin1String(b.caption));
        EXPECT_EQ(button->isEnabled(), b.enabled);
    }
    EXPECT_TEXT(m_window->findChild<QGroupBox*>("fraCorrected")->title(), "Corrected File");
    EXPECT_TEXT(m_window->findChild<QGroupBox*>("fraComment")->title(), "HTMLTidy Comments");
    EXPECT_TEXT(
        m_window->cmdreplaceToEdit->toolTip(), "Return results of validator to the active edit window");
    EXPECT_TEXT(m_window->rtfRepaired->Text(), "");
}

TEST_F(ValidatorWindow, EmptyDocumentIsRefusedAndNothingChanges)
{
    m_box->setText(QString());
    // The answer has to be queued before the click, because the message box comes up while
    // validate is still at work.
    dialogs.answerMessage(
        Dialogs::Answer::OK, "There is nothing in the current\r\neditor window to validate!");
    validate();
    EXPECT_TRUE(m_window->cmdValidate->isEnabled());
    EXPECT_FALSE(m_window->cmdreplaceToEdit->isEnabled());
    EXPECT_TEXT(m_window->rtfComment->Text(), "");
}

TEST_F(ValidatorWindow, RunShowsReportCountsMessagesAndTheCorrectedText)
{
    m_box->setText(kWarningPage);
    validate();
    // valstring keeps the text that was validated, with its CR LF line ends untouched.
    EXPECT_TEXT(m_window->valstring, kWarningPage);
    EXPECT_TEXT(m_window->lblErrors->text(), "0 errors found in file");
    EXPECT_TEXT(m_window->lblWarnings->text(), "1 warning found in file");
    EXPECT_TEXT(listed().join("|"), "line 7 column 4 - Warning: <img> lacks \"alt\" attribute");
    EXPECT_TEXT(m_window->rtfComment->Text(),
        // The lone CR the shaping leaves after the title is a line break in the box.
        "HTML Tidy 5.6.0, 2017/11/25\r\n\r\nDocument content looks like HTML5\r\n"
        "Tidy found 1 warning and 0 errors!\r\n");
    EXPECT_TEXT(m_window->rtfRepaired->Text(), kWarningCorrected);
    // WorkText holds the same corrected text as the box above, but with bare LF line ends.
    EXPECT_TEXT(WorkText, "<!DOCTYPE html>\n<TITLE>Team</TITLE>\n<P><IMG src=\"team.jpg\">\n");
    // With results on show the page can't be validated again; Discard Results brings the button
    // back.
    EXPECT_FALSE(m_window->cmdValidate->isEnabled());
    EXPECT_TRUE(m_window->cmdReset->isEnabled());
    EXPECT_TRUE(m_window->cmdSaveErrorFile->isEnabled());
    EXPECT_TRUE(m_window->cmdSaveAs->isEnabled());
    EXPECT_TRUE(m_window->cmdreplaceToEdit->isEnabled());
    EXPECT_TEXT(m_box->Text(), kWarningPage) << "validating alone leaves the document as it is";
}

TEST_F(ValidatorWindow, ErrorsAreListedFirstThenWarningsEachInTheEnginesOrder)
{
    m_box->setText(kErrorPage);
    validate();
    EXPECT_TEXT(m_window->lblErrors->text(), "2 errors found in file");
    EXPECT_TEXT(m_window->lblWarnings->text(), "6 warnings found in file");
    const QStringList rows = listed();
    // Two errors and six warnings make eight rows, so the first two rows must be the errors and
    // the other six the warnings.
    ASSERT_EQ(rows.size(), 8);
    EXPECT_TEXT(rows.mid(0, 2).join("|"),
        "line 3 column 4 - Error: <gadget> is not recognized!|"
        "line 3 column 23 - Error: <wibble> is not recognized!");
    // The engine's own list serves as the expectation, which checks the order without fixing the
    // wording of six messages here.
    EXPECT_TEXT(rows.mid(2).join("|"), TidyValidator->warnings().join("|"));
    // When there are errors this box holds a notice in place of markup. That is why the buttons
    // that pass its text on have to refuse later.
    EXPECT_TRUE(m_window->rtfRepaired->Text().startsWith("No corrected text: HTML Tidy found 2 errors"));
}

TEST_F(ValidatorWindow, ErrorsOnlyNotesSuppressedWarningsAndLeavesTheWarningsLabel)
{
    m_window->preferences->tbsOptions->setCurrentIndex(5);
    m_window->preferences->chkShowWarnings->click();
    // The checks below mean something only if the click on the preference has reached the engine's
    // options, so the test stops here if it has not.
    ASSERT_FALSE(TidyValidator->Options().value("ShowWarnings").toBool());
    m_box->setText(kErrorPage);
    validate();
    EXPECT_TEXT(
        m_window->lblErrors->text(), "2 errors found in file (Warnings have been suppressed in Preferences)");
    // A suppressed count is left blank and not shown as 0 warnings. The same page fills eight rows
    // with warnings on and two without them.
    EXPECT_TEXT(m_window->lblWarnings->text(), "");
    EXPECT_EQ(m_window->ListView1->topLevelItemCount(), 2);
}

TEST_F(ValidatorWindow, ReturnResultsReplacesTheDocumentAndCloses)
{
    m_box->setText(kWarningPage);
    validate();
    click(m_window->cmdreplaceToEdit);
    EXPECT_TEXT(m_box->Text(), kWarningCorrected);
    // Replacing the text puts the caret back at the start, and the document counts as modified
    // because the new text has not been saved.
    EXPECT_EQ(m_box->SelStart(), 0);
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
    EXPECT_FALSE(m_window->isVisible());
    // Returning the results closes the window, and with that the engine is released just as it is
    // by Cancel.
    EXPECT_EQ(TidyValidator, nullptr);
}

TEST_F(ValidatorWindow, ReturnResultsWithoutCorrectedTextIsRefusedAndTheDocumentKept)
{
    m_box->setText(kErrorPage);
    validate();
    // Each answer is queued just before the click that needs it. The notice in the corrected box
    // must reach neither the document nor a file.
    dialogs.answerMessageContaining(Dialogs::Answer::OK, "your document was left as it is");
    click(m_window->cmdreplaceToEdit);
    EXPECT_TEXT(m_box->Text(), kErrorPage);
    EXPECT_TRUE(m_window->isVisible());
    dialogs.answerMessageContaining(Dialogs::Answer::OK, "nothing to save");
    click(m_window->cmdSaveAs);
}

TEST_F(ValidatorWindow, ReturnResultsGoesToTheValidatedDocumentNotTheActiveOne)
{
    const int validated = ActiveDocument;
    m_box->setText(kWarningPage);
    validate();
    // Something that will not be reused as an empty Untitled tab.
    ASSERT_TRUE(NewDocument());
    const int other = ActiveDocument;
    ASSERT_NE(other, validated);
    // With different texts in the two documents, a result that lands in the wrong one shows up in
    // either check below.
    EditorForm->txtEdit[other]->setText(QStringLiteral("<p>other</p>"));

    // The other document is active at this moment, so the window must have remembered which one it
    // validated.
    click(m_window->cmdreplaceToEdit);
    EXPECT_TEXT(EditorForm->txtEdit[validated]->Text(), kWarningCorrected);
    EXPECT_TEXT(EditorForm->txtEdit[other]->Text(), "<p>other</p>");
    EXPECT_EQ(ActiveDocument, validated) << "the validated document is brought to front";
}

TEST_F(ValidatorWindow, ReturnResultsToAClosedDocumentSaysSo)
{
    const int validated = ActiveDocument;
    m_box->setText(kWarningPage);
    validate();
    ASSERT_TRUE(NewDocument());
    const int other = ActiveDocument;
    EditorForm->txtEdit[other]->setText(QStringLiteral("<p>other</p>"));
    // The tab to be closed is chosen through ActiveDocument, so the validated document is made
    // active first. Its modified mark is cleared so that it does not count as having unsaved
    // changes.
    ActiveDocument = validated;
    setDocumentModified(validated, false);
    RemoveDocumentTab();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The slot must really be empty here, otherwise the click below would find an open document
    // and the test would prove nothing.
    ASSERT_EQ(EditorForm->txtEdit[validated], nullptr);

    dialogs.answerMessageContaining(Dialogs::Answer::OK, "The document that was validated has been closed.");
    click(m_window->cmdreplaceToEdit);
    EXPECT_TEXT(EditorForm->txtEdit[other]->Text(), "<p>other</p>");
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(ValidatorWindow, SavedPageAndLogAreByteForByte)
{
    QTemporaryDir dir;
    m_box->setText(kWarningPage);
    validate();

    dialogs.answerFile(dir.filePath("page.html"));
    click(m_window->cmdSaveAs);
    // The pointer reaches into the record of the last dialog shown, so it is fetched anew after
    // the second dialog further down.
    const auto* request = &dialogs.lastShown()->file;
    EXPECT_TEXT(request->fileName, "validated.html");
    EXPECT_EQ(request->kind, Dialogs::FileDialogKind::Save);
    EXPECT_TRUE(request->overwritePrompt);
    EXPECT_TRUE(request->filter.startsWith("HTML Documents (*.htm;*.html)|*.htm;*.html|"));
    // The saved page has the CR LF line ends of the box and not the bare LF of WorkText.
    EXPECT_BYTES(fileBytes(dir.filePath("page.html")), kWarningCorrected.toLatin1());

    dialogs.answerFile(dir.filePath("log.txt"));
    click(m_window->cmdSaveErrorFile);
    request = &dialogs.lastShown()->file;
    EXPECT_TEXT(request->fileName, "ErrorLog.txt");
    EXPECT_TEXT(request->filter, "Text Documents (*.txt)|*.txt");
    EXPECT_BYTES(
        fileBytes(dir.filePath("log.txt")), "line 7 column 4 - Warning: <img> lacks \"alt\" attribute\r\n");
}

TEST_F(ValidatorWindow, ErrorLogHoldsErrorsThenWarnings)
{
    QTemporaryDir dir;
    m_box->setText(kErrorPage);
    validate();
    dialogs.answerFile(dir.filePath("log.txt"));
    click(m_window->cmdSaveErrorFile);
    // Joining puts CR LF between the entries and the one added behind ends the last, which matches
    // a log where each entry has its own line end.
    const QString expected = (TidyValidator->errors() + TidyValidator->warnings()).join("\r\n") + "\r\n";
    EXPECT_BYTES(fileBytes(dir.filePath("log.txt")), expected.toUtf8());
    // This ties the expectation to a known message, so that the comparison above could not pass on
    // two empty lists.
    EXPECT_TRUE(expected.startsWith("line 3 column 4 - Error: <gadget> is not recognized!\r\n"));
}

TEST_F(ValidatorWindow, SaveIntoAMissingFolderSaysPathNotFound)
{
    QTemporaryDir dir;
    m_box->setText(kWarningPage);
    validate();
    // The folder named gone is never created, so the file cannot be opened for writing whatever
    // name the dialog returns.
    const QString path = dir.filePath("gone/validated.html");
    dialogs.answerFile(path);
    dialogs.answerMessage(Dialogs::Answer::OK,
        "[" + path + "] cannot be saved! File path has been renamed,\r\nmoved or deleted.",
        "Quorvel Save Error");
    click(m_window->cmdSaveAs);
    // Cancelling the file dialog is not a failure, so no answer to a message box is queued for
    // this click.
    dialogs.cancelFile();
    click(m_window->cmdSaveErrorFile);
}

TEST_F(ValidatorWindow, DiscardResultsGoesBackToReady)
{
    m_box->setText(kWarningPage);
    validate();
    click(m_window->cmdReset);
    EXPECT_TRUE(m_window->cmdValidate->isEnabled());
    EXPECT_FALSE(m_window->cmdreplaceToEdit->isEnabled());
    EXPECT_TEXT(m_window->lblErrors->text(), "");
    EXPECT_TEXT(m_window->lblWarnings->text(), "");
    EXPECT_EQ(m_window->ListView1->topLevelItemCount(), 0);
    EXPECT_TEXT(m_window->rtfRepaired->Text(), "");
    EXPECT_TEXT(m_window->rtfComment->Text(), "");
    // Discarding empties the controls but leaves WorkText with the result of the run.
    EXPECT_TEXT(WorkText, "<!DOCTYPE html>\n<TITLE>Team</TITLE>\n<P><IMG src=\"team.jpg\">\n");
}

TEST_F(ValidatorWindow, CancelStoresThePlaceAndReleasesTheEngine)
{
    m_window->move(100, 80);
    click(m_window->cmdCancel);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(TidyValidator, nullptr);
    auto& store = SettingsStore::defaultStore();
    // The test asks whether both values were stored and not which numbers they hold, so it does
    // not depend on where the window really ended up.
    EXPECT_TRUE(store.value(kSettingsApp, kConfigSection, "frmTidyValidateTop").has_value());
    EXPECT_TRUE(store.value(kSettingsApp, kConfigSection, "frmTidyValidateLeft").has_value());
}

TEST_F(ValidatorWindow, EngineFailureReadsAsAConfigurationErrorAndKeepsTheState)
{
    QTemporaryDir dir;
    QFile config(dir.filePath("bad.txt"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // The wrap option takes a number, so this line makes the load report a failure. The run that
    // follows then has to turn that into the message below.
    config.write("wrap: wide\n");
    config.close();
    ASSERT_FALSE(TidyValidator->Options().Load(config.fileName()).ok);

    m_box->setText(kWarningPage);
    dialogs.answerMessage(Dialogs::Answer::OK,
        "An error has occured!\r\nIt most likely is a Configuration File Error!\r\n"
        "Please review your Config File for errors\r\nand try to validate your file again!\r\n"
        "You will need to restart the validator!");
    validate();
    EXPECT_TRUE(m_window->cmdValidate->isEnabled());
    EXPECT_FALSE(m_window->cmdreplaceToEdit->isEnabled());
    EXPECT_TEXT(m_window->rtfRepaired->Text(), "");
}

TEST_F(ValidatorWindow, PageThatCrashesTheEngineLeavesTheEditorAndTheDocument)
{
    // libtidy recurses once per open element; this overflows its stack.
    const QString page = nestedPage("<u><i>", 70000);
    m_box->setText(page);
    // The marker shows whether a run that brought no result has still written to WorkText.
    WorkText = QStringLiteral("before");
    dialogs.answerMessageContaining(Dialogs::Answer::OK, "HTML Tidy stopped unexpectedly");
    validate();
    // nestedPage joins its lines with CR LF, the form the box reads back, so the whole text can be
    // compared.
    EXPECT_EQ(m_box->Text(), page);
    EXPECT_TEXT(WorkText, "before");
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(m_window->cmdValidate->isEnabled()) << "another run may be tried";
    EXPECT_FALSE(m_window->cmdreplaceToEdit->isEnabled());
    EXPECT_TRUE(m_window->rtfComment->Text().contains("The document was left as it is."));

    // The next page runs as ever.
    m_box->setText(kWarningPage);
    // A good run directly afterwards shows that nothing of the crashed one is left in the way.
    validate();
    EXPECT_TEXT(m_window->rtfRepaired->Text(), kWarningCorrected);
}

TEST_F(ValidatorWindow, CancelEndsASlowRunAtOnceAndKeepsTheWindow)
{
    // Nested inline elements take libtidy minutes at this depth.
    const QString page = nestedPage("<b>", 60000);
    m_box->setText(page);
    // The click is made directly because validate would wait for the end of the run, and this test
    // needs to act in the middle of it.
    click(m_window->cmdValidate);
    ASSERT_TRUE(m_window->isRunning());
    // The wait lets events through for 200 ms, so a run that ended early would be noticed before
    // Cancel is tried.
    QTest::qWait(200);
    EXPECT_TRUE(m_window->isRunning());
    EXPECT_FALSE(m_window->cmdValidate->isEnabled());
    EXPECT_TRUE(m_window->rtfComment->Text().contains("Press Cancel to stop it"));

    click(m_window->cmdCancel);
    EXPECT_FALSE(m_window->isRunning()) << "the worker is ended, not waited for";
    EXPECT_TRUE(m_window->isVisible()) << "Cancel during a run stops the run, not the window";
    EXPECT_TRUE(m_window->cmdValidate->isEnabled());
    EXPECT_TEXT(
        m_window->rtfComment->Text(), "The validation was cancelled. The document was left as it is.");
    EXPECT_EQ(m_box->Text(), page);
    // An override cursor left behind would stay over the whole application, so none may be set
    // once the run has been stopped.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Closing the window in the middle of a run ends the run too.
    click(m_window->cmdValidate);
    ASSERT_TRUE(m_window->isRunning());
    m_window->close();
    EXPECT_FALSE(m_window->isRunning());
    EXPECT_EQ(m_box->Text(), page);
}

TEST(ValidatorOpener, ToolsMenuOpensOneModelessWindowWithoutOwner)
{
    // The menu and the registry open the window by its name, so it must be registered before
    // either is used. This test has no fixture and therefore sets up and clears away its own main
    // window.
    registerValidationWindows();
    std::unique_ptr<EditorWindow> main = createEditorWindowForTest();
    EditorForm->mnuToolsItem_Click(20);
    // The window is already open from the menu; asking for it again must succeed without making a
    // second one.
    ASSERT_TRUE(WindowRegistry::open("frmTidyValidate", WindowRegistry::ShowMode::Modeless));
    int open = 0;
    // The list is a copy, so closing a window inside the loop does not disturb the walk. Hidden
    // windows are not counted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmTidyValidate" && w->isVisible()) {
            ++open;
            EXPECT_EQ(w->parentWidget(), nullptr);
            w->close();
        }
    EXPECT_EQ(open, 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.reset();
    // The global pointer is cleared along with the main window, so that a later test does not
    // follow it to a destroyed object.
    EditorForm = nullptr;
}
