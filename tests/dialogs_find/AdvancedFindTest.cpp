// The advanced find and replace over open documents and files on disk.
#include "FindFixture.h"
#include "core/DocumentFileInfo.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "dialogs/DocumentReplace.h"
#include "dialogs/FindReplace.h"
#include "dialogs/ReplaceInFiles.h"
#include "dialogs/frmExtFind.h"
#include "dialogs/frmLog.h"
#include "editor/EditorWindow.h"
#include "platform/TextFile.h"
#include "platform/editbox/RichTextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <sys/stat.h>

namespace {

// Gives the entries in list order, so comparing with it checks the order as well as the content.
QStringList listed(const frmExtFind* ext)
{
    QStringList items;
    for (int i = 0; i < ext->lstFiles->count(); ++i)
        items += ext->lstFiles->item(i)->text();
    return items;
}

// Adds to FindTest the steps these tests share. A run needs a dialog with its texts filled in, for
// some tests a list of chosen files, and afterwards the text of the log window.
class AdvancedFind : public FindTest {
protected:
    // Goes through the Edit menu by way of openExtFind, then overwrites whatever the dialog put
    // into its text boxes on opening. The log box is ticked here, so a test that wants a run
    // without it has to untick it afterwards.
    frmExtFind* openWith(const QString& find, const QString& replacement)
    {
        frmExtFind* ext = openExtFind();
        EXPECT_NE(ext, nullptr);
        ext->txtFind->setPlainText(find);
        ext->txtReplace->setPlainText(replacement);
        ext->chkLog->setChecked(true);
        return ext;
    }
    // "Replace in selected files" with these paths added through Add File.
    void selectFiles(frmExtFind* ext, const QStringList& paths)
    {
        // The option comes first because choosing it starts with an empty list. The scripted
        // answer has to be queued before the click that asks for it.
        QTest::mouseClick(ext->OptRepSel, Qt::LeftButton);
        dialogs->answerFile(paths);
        ext->cmdFindFile_Click();
    }
    // A log window that isn't loaded gives an empty string, so the checks on the log's text fail
    // with a message instead of following a null pointer.
    QString logText() const
    {
        auto* log = qobject_cast<frmLog*>(WindowRegistry::find(QStringLiteral("frmLog")));
        return log ? log->logText() : QString();
    }
};

// The default run goes over the open documents. It works on the text in the edit boxes and leaves
// the files alone, so the test looks at the boxes, the modified flags, the bytes on disk and the
// log in turn.
TEST_F(AdvancedFind, AllOpenDocumentsWithAFileAreChangedInTheEditorAndLogged)
{
    const QString a = writeFile(QStringLiteral("a.htm"), "cat Cat\r\n");
    const QString b = writeFile(QStringLiteral("b.htm"), "one cat\n");
    const int slotA = openFile(a);
    const int slotB = openFile(b);
    // This document has no path, so the list checked below holds just a and b.
    EditorForm->mnuFileItem_Click(0); // an Untitled document
    frmExtFind* ext = openWith(QStringLiteral("cat"), QStringLiteral("dog"));
    EXPECT_EQ(listed(ext), (QStringList { a, b }));
    EXPECT_TRUE(ext->cmdOK->isEnabled());
    EXPECT_FALSE(ext->cmdOK->isDefault());

    ext->chkLog->setChecked(true);
    QTest::mouseClick(ext->cmdOK, Qt::LeftButton);
    // Both spellings are hits because the search is case-blind, which makes 2 items for this
    // document. The other has one hit and is logged with the singular "1 item". Its file ends in
    // LF, but the edit box holds CR LF for every break.
    EXPECT_EQ(box(slotA)->Text(), QStringLiteral("dog dog\r\n"));
    EXPECT_EQ(box(slotB)->Text(), QStringLiteral("one dog\r\n"));
    EXPECT_TRUE(isDocumentModified(slotA));
    EXPECT_TRUE(isDocumentModified(slotB));
    EXPECT_EQ(readBytes(a), QByteArray("cat Cat\r\n")) << "open files are changed in the editor only";
    const QString log = logText();
    EXPECT_TRUE(log.startsWith(QStringLiteral("The following log shows")));
    EXPECT_TRUE(log.contains(QString(52, QLatin1Char('*')) + QStringLiteral("\r\nThis search was run at ")));
    EXPECT_TRUE(log.contains(QStringLiteral("Search in ") + a
        + QStringLiteral(" completed :     \r\n          2 items replaced\r\n\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("Search in ") + b
        + QStringLiteral(" completed :     \r\n          1 item replaced\r\n\r\n")));
    EXPECT_EQ(listed(ext), (QStringList { a, b })) << "the list as before the run";

    // One Undo in each changed document brings its text back.
    EditorForm->picTabBox_Click(slotA);
    // Undo works on the active document, so the tab has to be switched to slotA first; slotB was
    // opened later.
    EditorForm->mnuEditItem_Click(0);
    EXPECT_EQ(box(slotA)->Text(), QStringLiteral("cat Cat\r\n"));
}

// Each fixture is written twice. One copy is opened, replaced and saved through the editor, the
// other goes through replaceInFile, and both must end with the same bytes. The editor's result is
// the reference, so there is no table of expected bytes to keep up.
TEST_F(AdvancedFind, FilesOnDiskAreWrittenAsTheEditorWouldWriteThem)
{
    struct Fixture {
        const char* name;
        QByteArray bytes;
    };
    // The first entry needs an explicit length because a plain C string would end at its NUL byte.
    // Literals are split after some hex escapes because such an escape takes in every hex digit
    // that follows: "\x93Cat" would read "Ca" as part of the number.
    const Fixture fixtures[] = {
        { "lf_nul_1252.htm",
            QByteArray("a cat\nA\0B \x93"
                       "Cat\x94\n",
                17) },
        { "cr_only.htm", "one cat\rtwo CAT\rthree" },
        { "mixed.htm", "a cat\r\nb\nc cat\rd\r\n" },
        { "bom.htm",
            "\xEF\xBB\xBF"
            "caf\xC3\xA9 cat\r\nCat \xC3\x9F\n" },
        { "no_hit.htm", "nothing\r\nhere\n" },
    };
    // One search inside a line, one across a break and one without hits. The second becomes
    // "cat\r\nd" through withCrLfBreaks and then matches "cat\rd" in the mixed fixture, since
    // every break counts as CR LF while searching.
    const QString finds[] = { QStringLiteral("cat"), QStringLiteral("cat\nd"), QStringLiteral("zzz") };
    for (const QString& typed : finds) {
        const QString find = withCrLfBreaks(typed);
        for (const Fixture& f : fixtures) {
            const QString name = QString::fromLatin1(f.name);
            const QString onDisk = writeFile(QStringLiteral("disk_") + name, f.bytes);
            const QString inEditor = writeFile(QStringLiteral("editor_") + name, f.bytes);
            const int slot = openFile(inEditor);
            replaceAllInDocument(slot, find, QStringLiteral("X"), false);
            // Saving with the format remembered for the slot is what brings back the encoding and
            // the breaks of the file. It has to happen before the slot is removed on the next
            // line.
            ASSERT_TRUE(saveTextFile(inEditor, box(slot)->Text(), documentFileFormat(slot)).ok);
            DocumentSlot(slot).remove();

            // Rewriting a file with the same bytes would pass a comparison of content, so the
            // modification time is kept to show that a run without hits doesn't write at all.
            const qint64 before = QFileInfo(onDisk).lastModified().toMSecsSinceEpoch();
            const FileReplaceOutcome outcome = replaceInFile(onDisk, find, QStringLiteral("X"), false);
            EXPECT_EQ(readBytes(onDisk), readBytes(inEditor)) << f.name << " finding " << qPrintable(typed);
            if (outcome.count == 0) {
                EXPECT_EQ(readBytes(onDisk), f.bytes) << f.name;
                EXPECT_EQ(QFileInfo(onDisk).lastModified().toMSecsSinceEpoch(), before) << "not rewritten";
            }
        }
    }
    // The last round searches for "zzz" and writes the fixture afresh before it, so the mixed file
    // must end with its four kinds of line endings as they were given.
    EXPECT_EQ(
        readBytes(dir.filePath(QStringLiteral("disk_mixed.htm"))), QByteArray("a cat\r\nb\nc cat\rd\r\n"));
}

// Of the three chosen files y and z are open and w is not. The open ones must change in their edit
// boxes with the disk left alone, while w, which has no document, is written to disk.
TEST_F(AdvancedFind, ChosenFilesOpenInTheEditorAreChangedThereAndNeverOnDisk)
{
    const QString y = writeFile(QStringLiteral("y.htm"), "y cat");
    const QString z = writeFile(QStringLiteral("z.htm"), "z cat");
    const QString w = writeFile(QStringLiteral("w.htm"), "w cat");
    const int slotZ = openFile(z);
    const int slotY = openFile(y);
    frmExtFind* ext = openWith(QStringLiteral("cat"), QStringLiteral("dog"));
    // Given in reverse, so the dialog lists them as y, z, w; z also by a second spelling.
    selectFiles(ext, { w, dir.path() + QStringLiteral("//z.htm"), z, y });
    EXPECT_EQ(listed(ext).size(), 3) << "a second spelling of a listed file is not added";
    // Adding the item directly goes round the duplicate check of Add File. The list now has four
    // entries for three files, so the run itself has to notice that two of them are the same file.
    ext->lstFiles->addItem(dir.path() + QStringLiteral("/./z.htm"));
    dialogs->answerMessageContaining(Dialogs::Answer::Yes, QStringLiteral("Do you want to contine?"));
    QTest::mouseClick(ext->cmdOK, Qt::LeftButton);
    // The log box is ticked, so no closing message follows the run and the warning is still the
    // last dialog shown.
    EXPECT_EQ(dialogs->shown().last().message.defaultButton, 1) << "No is the default";
    EXPECT_EQ(box(slotY)->Text(), QStringLiteral("y dog"));
    EXPECT_EQ(box(slotZ)->Text(), QStringLiteral("z dog"));
    EXPECT_EQ(readBytes(y), QByteArray("y cat"));
    EXPECT_EQ(readBytes(z), QByteArray("z cat"));
    EXPECT_EQ(readBytes(w), QByteArray("w dog"));
    EXPECT_EQ(logText().count(QStringLiteral("Search in ")), 3) << "z once, whatever its spelling";
}

// The folder offers one file of each outcome: a pipe that can't be read, a file that can be read
// but not written, and a good one. The good file must be changed whatever happens to the others.
TEST_F(AdvancedFind, UnreadableEntriesAreSkippedAndLoggedAndTheRestGoesOn)
{
    // Opening a FIFO for reading normally waits until something opens it for writing. A run that
    // tried it would hang here instead of failing.
    const QString fifo = dir.filePath(QStringLiteral("pipe.htm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // The name looks like that of a page, so only its being a folder can keep it out of the list.
    QDir(dir.path()).mkdir(QStringLiteral("folder.htm"));
    const QString locked = writeFile(QStringLiteral("locked.htm"), "cat");
    ::chmod(QFile::encodeName(locked).constData(), 0444);
    const QString good = writeFile(QStringLiteral("good.htm"), "cat");
    frmExtFind* ext = openWith(QStringLiteral("cat"), QStringLiteral("dog"));
    QTest::mouseClick(ext->OptRepSel, Qt::LeftButton);
    dialogs->answerFolder(dir.path());
    ext->cmdDirectory_Click();
    // The three are pipe.htm, locked.htm and good.htm.
    EXPECT_EQ(listed(ext).size(), 3) << "folders are left out; the FIFO is listed";
    // Without the log box the run ends with a message that points to the log. That makes two
    // dialogs, and their answers are queued in the order in which they appear: the warning, then
    // the closing message.
    ext->chkLog->setChecked(false);
    dialogs->answerMessageContaining(Dialogs::Answer::Yes, QStringLiteral("contine"));
    dialogs->answerMessage(
        Dialogs::Answer::OK, QStringLiteral("Find and Replace completed, see Log for details."));
    QTest::mouseClick(ext->cmdOK, Qt::LeftButton);
    EXPECT_EQ(readBytes(good), QByteArray("dog"));
    EXPECT_EQ(readBytes(locked), QByteArray("cat"));
    const QString log = logText();
    // The log tells two failures apart. An entry that couldn't be read is "skipped", while one
    // whose replaced text couldn't be written back is "not saved".
    EXPECT_TRUE(log.contains(QStringLiteral("Search in ") + fifo + QStringLiteral(" skipped :")))
        << qPrintable(log);
    EXPECT_TRUE(log.contains(QStringLiteral("not a regular file")));
    EXPECT_TRUE(log.contains(QStringLiteral("Search in ") + locked + QStringLiteral(" not saved :")));
    EXPECT_TRUE(ext->cmdLog->isEnabled());
}

// Covers the two ways out of the dialog before a run: No at the warning, which leaves the dialog
// open, and Esc, which closes it.
TEST_F(AdvancedFind, NoAtTheWarningAndEscChangeNothing)
{
    const QString file = writeFile(QStringLiteral("f.htm"), "cat");
    const int slot = openFile(file);
    frmExtFind* ext = openWith(QStringLiteral("cat"), QStringLiteral("dog"));
    QTest::mouseClick(ext->OptRepSel, Qt::LeftButton);
    // The open file was offered under the other option, but choosing selected files starts with
    // nothing. With nothing to search, OK stays disabled until a file is added.
    EXPECT_TRUE(listed(ext).isEmpty());
    EXPECT_FALSE(ext->cmdOK->isEnabled());
    const QString other = writeFile(QStringLiteral("other.htm"), "cat");
    dialogs->answerFile(other);
    ext->cmdFindFile_Click();
    EXPECT_TRUE(ext->cmdOK->isEnabled());
    dialogs->answerMessageContaining(Dialogs::Answer::No, QStringLiteral("contine"));
    QTest::mouseClick(ext->cmdOK, Qt::LeftButton);
    EXPECT_EQ(readBytes(other), QByteArray("cat"));

    // Going back to all open documents puts the open file in reach again, so the check after Esc
    // shows that closing doesn't start a run.
    QTest::mouseClick(ext->OptRepAll, Qt::LeftButton);
    QPointer<frmExtFind> guard(ext);
    QTest::keyClick(ext->txtReplace, Qt::Key_Escape);
    // Closing leaves the dialog to a deferred delete, which has to be delivered by hand because no
    // event loop is running here. From then on ext must not be used; only the guard may be asked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "Esc is Close";
    EXPECT_EQ(box(slot)->Text(), QStringLiteral("cat"));
    // Closing hands the search text to the shared FindText and stores the log box, which openWith
    // had ticked, as "1".
    EXPECT_EQ(FindText, QStringLiteral("cat"));
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, QStringLiteral("chkLog")), QStringLiteral("1"));
}

// The click on OK returns only when the run is over, so the test cancels from a signal handler
// while the run is still inside that click.
TEST_F(AdvancedFind, ARunCanBeCancelledBetweenFiles)
{
    QStringList paths;
    for (int i = 0; i < 6; ++i)
        paths += writeFile(QStringLiteral("p%1.htm").arg(i), "cat");
    frmExtFind* ext = openWith(QStringLiteral("cat"), QStringLiteral("dog"));
    selectFiles(ext, paths);
    // entryDone comes after an entry is finished and index counts from 0. Cancelling at index 1
    // therefore lets two files through and leaves 6 - 2 = 4 unsearched, the number the log must
    // name.
    QObject::connect(ext, &frmExtFind::entryDone, ext, [ext](int index, int) {
        EXPECT_TRUE(ext->isRunning());
        EXPECT_FALSE(ext->cmdOK->isEnabled()) << "the dialog is disabled during a run";
        if (index == 1)
            ext->cancelRun();
    });
    dialogs->answerMessageContaining(Dialogs::Answer::Yes, QStringLiteral("contine"));
    QTest::mouseClick(ext->cmdOK, Qt::LeftButton);
    int changed = 0;
    // Counts the changed files without naming them, because the dialog may list paths in another
    // order than they were given.
    for (const QString& p : paths)
        changed += readBytes(p) == QByteArray("dog");
    EXPECT_EQ(changed, 2);
    EXPECT_TRUE(logText().contains(QStringLiteral("Search cancelled: 4 files left unsearched.")));
    EXPECT_FALSE(ext->isRunning());
}

// Saves the log twice, first to a folder that takes it and then to one that doesn't. The second
// must end in an error box, not in silence.
TEST_F(AdvancedFind, SaveLogReportsAFolderItCannotWriteTo)
{
    const QString file = writeFile(QStringLiteral("f.htm"), "cat");
    openFile(file);
    frmExtFind* ext = openWith(QStringLiteral("cat"), QStringLiteral("dog"));
    // The run with the log box ticked is what loads the log window that is looked up next.
    QTest::mouseClick(ext->cmdOK, Qt::LeftButton);
    auto* log = qobject_cast<frmLog*>(WindowRegistry::find(QStringLiteral("frmLog")));
    ASSERT_NE(log, nullptr);

    const QString saved = dir.filePath(QStringLiteral("Quorvel Log.txt"));
    dialogs->answerFile(saved);
    log->cmdSave_Click();
    EXPECT_EQ(readBytes(saved), log->logText().toUtf8());
    EXPECT_TRUE(dialogs->lastShown()->file.fileName.endsWith(QStringLiteral("Quorvel Log.txt")));

    // Mode 0555 lets the folder be entered and read, but no new file can be created in it.
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    ::chmod(QFile::encodeName(dir.filePath(QStringLiteral("locked"))).constData(), 0555);
    // The file dialog comes first and the error box after it, so the answers are queued in that
    // order. The error names the file in brackets without its folder.
    dialogs->answerFile(dir.filePath(QStringLiteral("locked/Quorvel Log.txt")));
    dialogs->answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("[Quorvel Log.txt]"));
    log->cmdSave_Click();
    EXPECT_EQ(dialogs->lastShown()->title, QStringLiteral("Quorvel Save Error"));
}

} // namespace
