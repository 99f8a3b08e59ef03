// The Browse tab of the window with the pane and the external browsers: what
// is written where, what is shown, what is deleted, and what the editing
// controls do meanwhile.
#include "editor/Preview.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/Undo.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/Shutdown.h"
#include "editor/frmBrowse.h"
#include "editor/frmEditor.h"
#include "editor/frmSettings.h"
#include "kit/FormNames.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"
#include "support/FakeLauncher.h"
#include "testkit/EditorFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The copy has this one name in whichever folder it lands, so the tests tell the chosen folder by
// which of two paths exists. One test also gives a user's document this name.
const QString kCopy = QStringLiteral("QUORVEL_TEMP.HTM");
// Compared character for character, the two blanks after "left." included, both where a dialog
// answer is queued and where the messages shown are listed.
const QString kImageMessage = QStringLiteral(
    "To view images in browser of an Untitled file name, the image file must be located in the "
    "directory highlighted at left.  You may disable this message in the Options/Settings Menu");

// A file that cannot be opened gives the same empty result as an empty file. Comparing with text
// that is not empty therefore also fails for a missing file.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs that. A failed open ends this helper alone and the
// calling test runs on. The file is closed when the function returns, so the code under test can
// read the full contents.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every action of a menu and of its submenus.
QList<QAction*> actionsOf(QMenu* menu)
{
    QList<QAction*> all;
    for (QAction* a : menu->actions()) {
        all << a;
        // A submenu's own entry is already in the list here, followed at once by its contents, so
        // disabled or enabled headings are seen along with the items beneath them.
        if (a->menu())
            all << actionsOf(a->menu());
    }
    return all;
}

// Keeps two folders apart: the file pane shows paneDir while named documents lie in docDir, so the
// place of the copy shows which folder was chosen. Tests set the options on the shared settings
// instance, queue the dialog answers and then switch tabs. Selecting the Browse tab saves or
// writes the copy and shows the result; going back to the edit tab deletes the copy.
class Browse : public EditorFixture {
protected:
    Browse()
        : EditorFixture(true)
    {
    }
    void SetUp() override
    {
        EditorFixture::SetUp();
        // Without this, settings left in the store by another test could choose the mode or the
        // image folder for this one.
        DeleteSetting(kSettingsApp, kConfigSection);
        Preview::ImageMessageShown = false;
        // Long enough that no timed deletion happens in the middle of a test. The test that wants
        // to see the deletion lowers the delay to 20 itself.
        Preview::setCopyDeleteDelay(37000);
        ASSERT_TRUE(window->filList->setPath(paneDir.path()));
    }
    void TearDown() override
    {
        // Preview keeps its copies and its message flag in static state that outlives the fixture,
        // so both are cleared here and not left for the next test.
        Preview::deleteAllCopies();
        Preview::ImageMessageShown = false;
        EditorFixture::TearDown();
    }
    // The cast is not checked at run time. It holds only while the fixture's window is a
    // frmEditor, the class with the tab strip, the browser pane and the address box.
    frmEditor* pane() const { return static_cast<frmEditor*>(window.get()); }
    void browseTab() { pane()->TabStrip->setSelectedItem(2); }
    void editTab() { pane()->TabStrip->setSelectedItem(1); }
    static frmSettings* settings() { return frmSettings::holder(); }
    // The active document named `name` in docDir, saved with `text`.
    QString nameDocument(const QString& name, const QString& text)
    {
        // File and box start with equal text. A case that needs them to differ changes the box
        // afterwards, and the bytes on disk then tell whether a save took place.
        const QString path = docDir.filePath(name);
        writeFile(path, text.toUtf8());
        load(text);
        setDocumentCaption(ActiveDocument, path);
        return path;
    }
    QString address() const { return pane()->Browser()->LocationURL(); }

    QTemporaryDir paneDir;
    QTemporaryDir docDir;
};

// Untitled has no file behind it. NamedModified has a file holding older text than the box, which
// is the state where saving matters.
enum class Doc { Untitled, Named, NamedModified };
enum class Mode { Prompt, AutoSave, Copy };

struct Case {
    const char* what;
    Mode mode;
    Doc doc;
    // Moves a named document's copy from the document's folder to the pane's: the "copy, named"
    // row expects "doc", and the same row with this set expects "pane".
    bool imagesFromPane;
    // Answers to the prompt and to the Save As dialog, as they come.
    bool answerSaveYes;
    bool cancelSaveAs;
    // Expected: the copy's folder ("pane", "doc") or the saved file shown ("saved").
    const char* shown;
    // The message belongs to the copy: each row that expects a copy has it, and the one row that
    // shows the saved file does not.
    bool imageMessage;
};

TEST_F(Browse, EachModeShowsTheCopyOrTheSavedFileFromTheRightFolder)
{
    // Answering Yes to the prompt saves the file, yet the pane still shows a copy. Auto-save with
    // a named document is the row where the saved file itself is shown.
    const Case cases[] = {
        { "copy, untitled", Mode::Copy, Doc::Untitled, false, false, false, "pane", true },
        { "copy, named", Mode::Copy, Doc::Named, false, false, false, "doc", true },
        { "copy, named, images from the pane", Mode::Copy, Doc::Named, true, false, false, "pane", true },
        { "prompt, modified, Yes", Mode::Prompt, Doc::NamedModified, false, true, false, "doc", true },
        { "prompt, modified, No", Mode::Prompt, Doc::NamedModified, false, false, false, "doc", true },
        { "prompt, named, not modified", Mode::Prompt, Doc::Named, false, false, false, "doc", true },
        { "auto-save, modified", Mode::AutoSave, Doc::NamedModified, false, false, false, "saved", false },
        // Nothing is saved when the Save As dialog is cancelled: the copy then.
        { "auto-save, untitled, Save As cancelled", Mode::AutoSave, Doc::Untitled, false, false, true, "pane",
            true },
    };
    const QString saved = QStringLiteral("<HTML><BODY>saved</BODY></HTML>");
    // The é takes two bytes in UTF-8 but one in Latin-1, so the byte comparisons below fail if the
    // text is written in another encoding.
    const QString edited = QStringLiteral("<HTML><BODY>edited é</BODY></HTML>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The message comes once until this flag is reset, and every row must see it afresh.
        Preview::ImageMessageShown = false;
        // Options 0 to 2 choose the mode and options 3 and 4 the image folder, so each row sets
        // one of both groups and takes nothing over from the row before.
        settings()->Option1[c.mode == Mode::Prompt ? 0 : c.mode == Mode::AutoSave ? 1 : 2]->setChecked(true);
        settings()->Option1[c.imagesFromPane ? 4 : 3]->setChecked(true);
        QString path;
        if (c.doc == Doc::Untitled) {
            load(edited);
            setDocumentCaption(ActiveDocument, kUntitled);
            setDocumentModified(ActiveDocument, true);
        } else {
            path = nameDocument(QStringLiteral("page.htm"), saved);
            if (c.doc == Doc::NamedModified) {
                // Replaces the text in the box alone. The file keeps the "saved" text, so finding
                // "edited" there later proves a save.
                load(edited);
                setDocumentModified(ActiveDocument, true);
            }
        }
        // Answers are queued before the tab is selected because the dialogs open during that call.
        // They are queued in the order they are due: save prompt, Save As, image message.
        if (c.mode == Mode::Prompt && c.doc == Doc::NamedModified)
            dialogs.answerMessage(c.answerSaveYes ? Dialogs::Answer::Yes : Dialogs::Answer::No,
                QStringLiteral("[") + path
                    + QStringLiteral("] needs to be saved.\nWould you like to save it now?\n"),
                QStringLiteral("Quorvel Save Prompt"));
        if (c.cancelSaveAs)
            dialogs.cancelFile();
        if (c.imageMessage)
            dialogs.answerMessage(Dialogs::Answer::OK, kImageMessage);

        browseTab();

        const QString paneCopy = paneDir.filePath(kCopy);
        const QString docCopy = docDir.filePath(kCopy);
        const QString boxText = activeBox()->Text();
        if (QLatin1String(c.shown) == QLatin1String("saved")) {
            EXPECT_EQ(address(), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
            // A saved file is listed in the address box by its plain path, while the browser's own
            // address is the encoded URL.
            EXPECT_GE(pane()->cboAddress->findText(path), 0);
            EXPECT_FALSE(QFile::exists(paneCopy) || QFile::exists(docCopy));
        } else {
            const QString copy = QLatin1String(c.shown) == QLatin1String("pane") ? paneCopy : docCopy;
            const QString other = copy == paneCopy ? docCopy : paneCopy;
            EXPECT_EQ(Preview::TempPreviewFile, copy);
            // The copy is the text of the box with one more line end, so even a text without a
            // final line break ends in one.
            EXPECT_EQ(fileBytes(copy), (boxText + QStringLiteral("\r\n")).toUtf8());
            EXPECT_FALSE(QFile::exists(other));
            EXPECT_EQ(address(), QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded));
            EXPECT_EQ(pane()->cboAddress->currentText(), QStringLiteral("Temporary File"));
        }
        // The untitled row with the cancelled Save As comes in here too, but has no path and so
        // nothing to compare. In the remaining rows with a file, such as prompt answered No, the
        // file must still hold its old bytes.
        if (c.answerSaveYes || c.mode == Mode::AutoSave) {
            if (!path.isEmpty()) {
                EXPECT_EQ(fileBytes(path), edited.toUtf8());
                EXPECT_FALSE(modified());
            }
        } else if (!path.isEmpty()) {
            EXPECT_EQ(fileBytes(path), saved.toUtf8());
        }
        // An answer left over means a dialog that was expected never opened, which the checks on
        // files alone could miss.
        EXPECT_EQ(dialogs.pendingAnswers(), 0);

        editTab();
        EXPECT_FALSE(QFile::exists(paneCopy));
        EXPECT_FALSE(QFile::exists(docCopy));
        if (!path.isEmpty()) {
            // Leaving the tab deletes the copy, not the document lying in the same folder.
            EXPECT_TRUE(QFile::exists(path));
        }
    }
}

TEST_F(Browse, TheImageMessageComesOnceAndAPageVisitedTwiceIsListedOnceAtTheTop)
{
    load(QStringLiteral("<P>one</P>"));
    // One answer for two visits to the tab: the second visit must not ask again.
    dialogs.answerMessage(Dialogs::Answer::OK, kImageMessage);
    browseTab();
    editTab();
    browseTab();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kImageMessage });

    QComboBox* box = pane()->cboAddress;
    for (const char* page : { "about:blank", "https://example.com/a", "about:blank" })
        pane()->Browser()->Navigate(QString::fromLatin1(page));
    // Three visits give two entries. The second visit to about:blank moves it back above the
    // example page instead of adding a third entry.
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), QStringLiteral("about:blank"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("https://example.com/a"));
    // Entries come from the pages, never from the copy.
    EXPECT_EQ(box->findText(kCopy, Qt::MatchContains), -1);

    // Enter in the address box goes there; an empty text goes nowhere.
    box->setEditText(QStringLiteral("https://example.com/b"));
    // The key goes to the line edit inside the combo box, which is where a user's typing arrives.
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(address(), QStringLiteral("https://example.com/b"));
    box->setEditText(QString());
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(address(), QStringLiteral("https://example.com/b"));
}

TEST_F(Browse, TheEditingControlsAndTheirShortcutsAreOffWhileBrowsingAndComeBackAsTheyWere)
{
    load(QStringLiteral("<P>text</P>"), 0, 0);
    // Turns the image message off, so no answer has to be queued for the visits to the Browse tab.
    settings()->Check1[7]->setChecked(true);
    browseTab();

    EXPECT_FALSE(window->filList->isEnabled());
    EXPECT_TRUE(EditorWindow::toolbarButton(window->Toolbar1, 11)->isEnabled());
    EXPECT_FALSE(EditorWindow::toolbarButton(window->Toolbar1, 1)->isEnabled());
    EXPECT_TRUE(EditorWindow::toolbarButton(window->Toolbar1, 23)->isEnabled());
    // A disabled menu would still run its actions' shortcuts: none is left on.
    int withShortcut = 0;
    for (QMenu* menu :
        { window->mnuEdit, window->mnuTools, window->mnuTags, window->mnuOptions, window->mnuHelp })
        for (QAction* a : actionsOf(menu))
            if (!a->shortcut().isEmpty()) {
                ++withShortcut;
                EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
            }
    // Guards the loop above: if it met no action with a shortcut, its checks would pass without
    // having tested anything.
    EXPECT_GT(withShortcut, 10);
    EXPECT_FALSE(window->mnuFileItem[0]->isEnabled());
    EXPECT_FALSE(window->mnuViewItem[10]->isEnabled());
    // Item 13 opens the chooser for external browsers, which stays on offer while browsing.
    EXPECT_TRUE(window->mnuViewItem[13]->isEnabled());
    // Qt delivers window shortcuts to the active window, so without this the keys could be ignored
    // for the wrong reason and the unchanged text would prove nothing.
    window->activateWindow();
    for (const QKeySequence& keys :
        { QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_V) })
        QTest::keySequence(window.get(), keys);
    EXPECT_EQ(activeBox()->Text(), QStringLiteral("<P>text</P>"));
    EXPECT_EQ(WindowRegistry::find(Forms::frmTable), nullptr);

    editTab();
    EXPECT_TRUE(window->filList->isEnabled());
    EXPECT_TRUE(window->mnuFileItem[0]->isEnabled());
    EXPECT_TRUE(window->mnuTools->menuAction()->isEnabled());
    EXPECT_TRUE(window->mnuToolsItem[2]->isEnabled());
    // Items hidden and off by design stay off.
    EXPECT_FALSE(window->mnuOptionsItem[2]->isEnabled());
    EXPECT_FALSE(cutCopyEnabled());

    browseTab();
    // The selection is made while the Browse tab is up. Cut and copy were off after the first
    // return with nothing selected; now they must come back on, so the return goes by the present
    // selection and not by a remembered state.
    activeBox()->setSelStart(0);
    activeBox()->setSelLength(3);
    editTab();
    EXPECT_TRUE(cutCopyEnabled());
}

TEST_F(Browse, ViewItemsSwitchTheViewsAndTheToolbarHoldsItsPicturesOnlyWhileBrowsing)
{
    settings()->Check1[7]->setChecked(true);
    QToolBar* bar = pane()->toolBrowse;
    QStringList keys;
    for (QAction* a : bar->actions())
        keys << (a->isSeparator() ? QStringLiteral("|") : a->data().toString());
    // Separators take up an index as well: Back is 0, Stop 1, Forward 2, the separator 3, Refresh
    // 4 and Home 5, which is why Home is triggered below through at(5).
    EXPECT_EQ(keys.join(u' '), QStringLiteral("Back Stop Forward | Refresh Home | Quorvel"));
    EXPECT_EQ(bar->property("Tag").toString(), QStringLiteral("empty"));

    // Item 16 has the same effect as selecting the Browse tab, copy included, and item 15 further
    // down undoes it.
    window->mnuViewItem_Click(16);
    EXPECT_EQ(pane()->TabStrip->SelectedItem(), 2);
    EXPECT_EQ(bar->property("Tag").toString(), QStringLiteral("full"));
    EXPECT_FALSE(bar->actions().first()->icon().isNull());
    EXPECT_TRUE(QFile::exists(paneDir.filePath(kCopy)));

    // Home goes to the stored page; the product page does nothing while it is empty.
    bar->actions().at(5)->trigger();
    EXPECT_EQ(address(), QStringLiteral("about:blank"));
    bar->actions().last()->trigger();
    EXPECT_EQ(address(), QStringLiteral("about:blank"));

    window->mnuViewItem_Click(15);
    EXPECT_EQ(pane()->TabStrip->SelectedItem(), 1);
    EXPECT_EQ(bar->property("Tag").toString(), QStringLiteral("empty"));
    EXPECT_TRUE(bar->actions().first()->icon().isNull());
    EXPECT_FALSE(QFile::exists(paneDir.filePath(kCopy)));
}

TEST_F(Browse, TheCopyNeverFollowsAPlantedLinkNorReplacesAnOpenDocument)
{
    load(QStringLiteral("<P>copy</P>"));
    const QString target = docDir.filePath(QStringLiteral("victim.txt"));
    writeFile(target, "keep");
    // A link in the pane's folder already has the copy's name and points to a file elsewhere.
    // Writing through it would overwrite that file, so the link itself must give way to a regular
    // file.
    ASSERT_TRUE(QFile::link(target, paneDir.filePath(kCopy)));
    ASSERT_TRUE(Preview::writeTemporaryCopy());
    EXPECT_EQ(fileBytes(target), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo(paneDir.filePath(kCopy)).isSymLink());
    EXPECT_EQ(fileBytes(paneDir.filePath(kCopy)), QByteArray("<P>copy</P>\r\n"));
    // Clears the first half's copy, so the second half starts with no copy of its own.
    Preview::deleteTemporaryCopy();

    // A document opened under the copy's own name is the user's file.
    const QString own = nameDocument(kCopy, QStringLiteral("<P>mine</P>"));
    // Images from the pane, with the pane then moved to the document's folder, makes the copy's
    // path the very path of the open document. Writing must be refused, and deleting all copies
    // must leave the document alone.
    settings()->Option1[4]->setChecked(true);
    ASSERT_TRUE(window->filList->setPath(docDir.path()));
    EXPECT_FALSE(Preview::writeTemporaryCopy());
    Preview::deleteAllCopies();
    EXPECT_EQ(fileBytes(own), QByteArray("<P>mine</P>"));
}

// Adds a program that passes the checks on a browser path, and a launcher whose record of started
// programs and arguments the tests read instead of looking at a browser.
class ExternalBrowser : public Browse {
protected:
    void SetUp() override
    {
        Browse::SetUp();
        program = programDir.filePath(QStringLiteral("browser"));
        writeFile(program, "#!/bin/sh\n");
        // The execute bit is what makes the path acceptable: a file without it is refused before
        // anything is started, as the readme.txt try below shows.
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeUser);
        settings()->Check1[7]->setChecked(true);
    }
    FakeLauncher launcher;
    QTemporaryDir programDir;
    QString program;
};

TEST_F(ExternalBrowser, TheChooserOffersTheSlotsThatNameAProgram)
{
    dialogs.answerMessage(
        Dialogs::Answer::OK, QStringLiteral("You must provide a path to the browser in Options Settings."));
    // No slot names a program yet, so the message takes the place of the chooser.
    window->mnuViewItem_Click(13);
    EXPECT_EQ(WindowRegistry::find(Forms::frmBrowse), nullptr);

    BrowserPath2 = program;
    window->mnuViewItem_Click(13);
    auto* chooser = qobject_cast<frmBrowse*>(WindowRegistry::find(Forms::frmBrowse));
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Browser Selection"));
    EXPECT_FALSE(chooser->cmdBrowse1->isEnabled());
    EXPECT_TRUE(chooser->cmdBrowse2->isEnabled());
    EXPECT_EQ(chooser->cmdBrowse2->toolTip(), program);
    EXPECT_FALSE(chooser->cmdBrowse3->isEnabled());
    // The third button is the default even while it is disabled.
    EXPECT_TRUE(chooser->cmdBrowse3->isDefault());
}

TEST_F(ExternalBrowser, TheProgramGetsOneEncodedAddressAndTheCopyGoesAfterTheDelay)
{
    // A folder name a shell would take apart.
    const QString odd = docDir.filePath(QStringLiteral("a b\"#;$(x)"));
    ASSERT_TRUE(QDir().mkpath(odd));
    // The percent sign must itself be encoded, as %25, or decoding the address would not give this
    // name back.
    const QString page = odd + QStringLiteral("/page 100%.htm");
    writeFile(page, "<P>saved</P>");
    load(QStringLiteral("<P>saved</P>"));
    setDocumentCaption(ActiveDocument, page);
    BrowserPath1 = program;

    // Prompt mode, not modified: the saved file.
    settings()->Option1[0]->setChecked(true);
    Preview::browseExternally(1);
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started[0].program, program);
    // A single argument shows that the blanks in the path did not split it.
    ASSERT_EQ(launcher.started[0].arguments.size(), 1);
    const QString url = launcher.started[0].arguments[0];
    EXPECT_EQ(url, QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded));
    EXPECT_TRUE(url.startsWith(QStringLiteral("file:///")) && !url.startsWith(QStringLiteral("file:////")));
    EXPECT_FALSE(url.contains(u'#') || url.contains(u'"') || url.contains(u' '));
    // Decoding must return the exact path, so the encoding lost or doubled nothing.
    EXPECT_EQ(QUrl(url).toLocalFile(), page);
    // The user's saved file is never put down for deletion.
    EXPECT_EQ(Preview::pendingDeletions(), 0);

    // Copy mode: the copy beside the page, deleted once the browser had its time.
    settings()->Option1[2]->setChecked(true);
    Preview::setCopyDeleteDelay(20);
    Preview::browseExternally(1);
    const QString copy = odd + QStringLiteral("/") + kCopy;
    ASSERT_EQ(launcher.started.size(), 2);
    EXPECT_EQ(launcher.started[1].arguments,
        QStringList { QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded) });
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(Preview::pendingDeletions(), 1);
    // Waiting this way runs the event loop, which the delayed deletion needs in order to happen at
    // all. It gives up after 5000 milliseconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(copy); }, 5000));
    EXPECT_TRUE(QFile::exists(page));
}

TEST_F(ExternalBrowser, ASavedFileIsShownOnlyWhenItExistsAndHoldsTheText)
{
    BrowserPath1 = program;
    const QString page = docDir.filePath(QStringLiteral("page.htm"));
    // Hides the outer Case inside this test; the rows need fewer fields because the image message
    // is off.
    struct Case {
        const char* what;
        Mode mode;
        Doc doc;
        bool cancelSaveAs;
        bool showsSavedFile;
    };
    const Case cases[] = {
        { "prompt, untitled, not modified", Mode::Prompt, Doc::Untitled, false, false },
        { "auto-save, untitled, Save As cancelled", Mode::AutoSave, Doc::Untitled, true, false },
        { "auto-save, named, modified", Mode::AutoSave, Doc::NamedModified, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record grows with each start, so it is emptied to make started[0] belong to the
        // present row.
        launcher.started.clear();
        settings()->Option1[c.mode == Mode::Prompt ? 0 : 1]->setChecked(true);
        if (c.doc == Doc::Untitled) {
            load(QStringLiteral("<P>new</P>"));
            setDocumentCaption(ActiveDocument, kUntitled);
        } else {
            nameDocument(QStringLiteral("page.htm"), QStringLiteral("<P>old</P>"));
            activeBox()->setSelStart(0);
            // The snapshot has to be taken before typing, as it holds the text that undo would
            // return to.
            PushUndoSnapshotBeforeChange();
            drive->type(QStringLiteral("x"));
            RefreshUndoEnabled();
            ASSERT_TRUE(modified());
            // Without an undo step present beforehand, the later check that saving empties the
            // history would pass for nothing.
            ASSERT_TRUE(undoEnabled());
        }
        if (c.cancelSaveAs)
            dialogs.cancelFile();
        Preview::browseExternally(1);
        ASSERT_EQ(launcher.started.size(), 1);
        // value(0) gives an empty string when there is no argument, so the comparison fails
        // cleanly where an index would run out of range.
        const QString shown = QUrl(launcher.started[0].arguments.value(0)).toLocalFile();
        if (c.showsSavedFile) {
            EXPECT_EQ(shown, page);
            EXPECT_EQ(fileBytes(page), QByteArray("x<P>old</P>"));
            // The saved text starts a new history.
            EXPECT_FALSE(undoEnabled());
        } else {
            EXPECT_EQ(shown, paneDir.filePath(kCopy));
            EXPECT_TRUE(QFile::exists(shown));
        }
        // The long delay would leave this row's copy lying in the pane's folder when the next row
        // begins.
        Preview::deleteAllCopies();
    }
}

TEST_F(ExternalBrowser, AProgramThatIsMissingOrCannotRunGivesTheMessageAndTheCopyGoesAtOnce)
{
    const QString notProgram = programDir.filePath(QStringLiteral("readme.txt"));
    writeFile(notProgram, "text");
    load(QStringLiteral("<P>copy</P>"));
    struct Try {
        QString path;
        bool starts;
    };
    // One path is missing, one lacks the execute bit, one is a folder, and the last is a proper
    // program whose start fails. The launcher would accept the first three, so their refusal must
    // come before it is asked.
    for (const Try& t : { Try { programDir.filePath(QStringLiteral("gone")), true }, Try { notProgram, true },
             Try { programDir.path(), true }, Try { program, false } }) {
        SCOPED_TRACE(t.path.toStdString());
        launcher.startSucceeds = t.starts;
        BrowserPath3 = t.path;
        dialogs.answerMessage(Dialogs::Answer::OK, QStringLiteral("You must correct path to browser!"));
        Preview::browseExternally(3);
        // The copy goes at once here, since no browser is left to read it and the long delay has
        // not passed.
        EXPECT_FALSE(QFile::exists(paneDir.filePath(kCopy)));
        EXPECT_EQ(Preview::pendingDeletions(), 0);
    }
    // Only the executable file was tried (and failed to start).
    EXPECT_EQ(launcher.started.size(), 1);
}

TEST_F(ExternalBrowser, ShutDownDeletesAPendingCopy)
{
    load(QStringLiteral("<P>copy</P>"));
    BrowserPath1 = program;
    Preview::browseExternally(1);
    ASSERT_TRUE(QFile::exists(paneDir.filePath(kCopy)));
    ASSERT_EQ(Preview::pendingDeletions(), 1);
    // The user's own file of the name in the folder shown at the end stays.
    const QString own = docDir.filePath(kCopy);
    writeFile(own, "mine");
    // The pane now shows another folder, holding a file of the copy's name. The pending copy must
    // be found by the path it was written to; going by the current folder would delete the user's
    // file.
    ASSERT_TRUE(window->filList->setPath(docDir.path()));
    setDocumentModified(ActiveDocument, false);
    // An end step that does nothing is in place while the window closes. It is reset right after,
    // so that it does not carry over into later tests.
    Shutdown::setProgramEnd([] {});
    window->close();
    Shutdown::setProgramEnd({});
    EXPECT_FALSE(QFile::exists(paneDir.filePath(kCopy)));
    EXPECT_EQ(Preview::pendingDeletions(), 0);
    EXPECT_EQ(fileBytes(own), QByteArray("mine"));
}

} // namespace
