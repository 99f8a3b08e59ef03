// Saving: a failed write leaves the old bytes and asks its question; the
// answers; Save As and Save never write over a file another tab holds, and
// ask before replacing a file that is not the document's own.
#include "FilesTest.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/SaveDocument.h"
#include "core/Undo.h"
#include "editor/EditorWindow.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>

namespace {

using Dialogs::Answer;

// Fails one system call of a save with an errno.
class FailingOps : public FileOps {
public:
    // The calls a save makes: a temporary file is created, written and flushed, and the rename
    // then puts it over the old file. The old bytes are replaced at the rename, so a failure at
    // any of these steps leaves them as they were.
    enum class Step { Temporary, Write, Sync, Rename };
    FailingOps(Step s, int e)
        : step(s)
        , error(e)
    {
    }
    // Steps other than the chosen one go to the real FileOps, so the save does genuine work up to
    // the failure.
    int makeTemporary(char* t) override
    {
        return step == Step::Temporary ? fail() : FileOps::makeTemporary(t);
    }
    ssize_t write(int fd, const void* d, size_t n) override
    {
        return step == Step::Write ? fail() : FileOps::write(fd, d, n);
    }
    int sync(int fd) override { return step == Step::Sync ? fail() : FileOps::sync(fd); }
    int rename(const char* a, const char* b) override
    {
        return step == Step::Rename ? fail() : FileOps::rename(a, b);
    }

private:
    // Reports failure as a system call does, through errno and -1; the save picks its question
    // from the errno value.
    int fail()
    {
        errno = error;
        return -1;
    }
    Step step;
    int error;
};

// These questions name the file without its folder, unlike the close question, which gives the
// full path. They are compared whole, line breaks included, so the one at the end of kNotFound
// matters.
const QString kPermission = QStringLiteral(
    "[page.htm] cannot be saved, permission denied. Check that\ndisk is not read-only, or store to another "
    "drive.\n\nWould you like to save the file to a different location?");
const QString kNotReady
    = QStringLiteral("[page.htm] cannot be saved! Disk is not ready,\nor is missing from the "
                     "specified drive!\n\nWould you like to save the file to a different "
                     "location?");
const QString kReadOnly
    = QStringLiteral("[page.htm] cannot be saved! Check file properties for\nread only status "
                     "or save the file with a different name.\n\nWould you like to save the "
                     "file under a different name?");
const QString kNotFound
    = QStringLiteral("[page.htm] cannot be saved! File path has been renamed,\nmoved or "
                     "deleted.\n\nWould you like to save the file under a different path?\n");

class Saving : public FilesTest {
protected:
    // A saved page in its own folder, opened and then edited.
    QString openEditedPage()
    {
        // The page gets a folder of its own because tests change the folder's permissions, delete
        // it or count its files, and the temporary folder around it must not be affected.
        QDir(dir.path()).mkdir(QStringLiteral("site"));
        const QString file = writeFile(QStringLiteral("site/page.htm"), kOld);
        openThroughMenu(file);
        typeAtEnd(QStringLiteral(" and new"));
        return file;
    }
    const QByteArray kOld = "old text\r\n";
};

TEST_F(Saving, EachWriteFailureAsksItsQuestionAndLeavesTheOldBytes)
{
    struct Case {
        const char* name;
        // Changes the real file system before the save; empty when ops injects the failure
        // instead.
        std::function<void(const QString& file)> arrange;
        std::optional<FailingOps> ops;
        QString message;
    };
    const auto folderOf = [](const QString& file) { return QFileInfo(file).absolutePath(); };
    // Different errors share a question: ENOSPC and EIO both ask about the disk, EACCES and a
    // read-only folder about permission, and EROFS gets the same text as a read-only file. ENOSPC
    // is tried at the write and again at the flush, since a full disk may be noticed late.
    const std::vector<Case> cases = {
        { "read-only file", [](const QString& f) { ::chmod(QFile::encodeName(f), 0444); }, std::nullopt,
            kReadOnly },
        { "read-only folder", [&](const QString& f) { ::chmod(QFile::encodeName(folderOf(f)), 0555); },
            std::nullopt, kPermission },
        { "permission refused by the system", {}, FailingOps(FailingOps::Step::Temporary, EACCES),
            kPermission },
        { "disk full while writing", {}, FailingOps(FailingOps::Step::Write, ENOSPC), kNotReady },
        { "disk full only at the flush", {}, FailingOps(FailingOps::Step::Sync, ENOSPC), kNotReady },
        { "device error", {}, FailingOps(FailingOps::Step::Write, EIO), kNotReady },
        { "read-only file system", {}, FailingOps(FailingOps::Step::Rename, EROFS), kReadOnly },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = openEditedPage();
        if (c.arrange)
            c.arrange(file);
        // A copy, because c is const and setDocumentFileOps needs a pointer to a mutable object.
        std::optional<FailingOps> ops = c.ops;
        setDocumentFileOps(ops ? &*ops : nullptr);
        dialogs.answerMessage(Answer::Cancel, c.message, kSaveErrorTitle);
        EXPECT_EQ(SaveDocument(), SaveOutcome::Cancelled);
        // Must happen before ops goes out of scope at the end of the round, and before the Close
        // below, so that neither meets the failing operations.
        setDocumentFileOps(nullptr);
        EXPECT_EQ(dialogs.lastShown()->message.buttons, Dialogs::Buttons::YesNoCancel);
        EXPECT_EQ(dialogs.lastShown()->message.icon, Dialogs::Icon::Exclamation);
        EXPECT_EQ(readBytes(file), kOld);
        EXPECT_EQ(activeTag(), file);
        EXPECT_TRUE(isDocumentModified(ActiveDocument));
        EXPECT_FALSE(ProceedFlag);
        // No temporary file is left beside it.
        EXPECT_EQ(QDir(folderOf(file)).entryList(QDir::Files | QDir::Hidden).size(), 1);

        ::chmod(QFile::encodeName(folderOf(file)), 0755);
        ::chmod(QFile::encodeName(file), 0644);
        dialogs.answerMessageContaining(Answer::No, QStringLiteral("has changed"));
        clickFile(9);
        // The next round creates site/page.htm anew, with default permissions; the modes restored
        // above make this removal possible.
        QDir(folderOf(file)).removeRecursively();
    }
}

TEST_F(Saving, AVanishedFolderGivesThePathNotFoundQuestion)
{
    const QString file = openEditedPage();
    // The document stays open while its folder disappears, so the save has nowhere to create its
    // temporary file.
    QDir(QFileInfo(file).absolutePath()).removeRecursively();
    dialogs.answerMessage(Answer::Cancel, kNotFound, kSaveErrorTitle);
    EXPECT_EQ(SaveDocument(), SaveOutcome::Cancelled);
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
    EXPECT_EQ(activeTag(), file);
}

TEST_F(Saving, AFullFileSystemGivesTheDiskQuestionAndKeepsTheOldFile)
{
    const QString mountPoint = path(QStringLiteral("small"));
    QDir(dir.path()).mkdir(QStringLiteral("small"));
    const QByteArray command
        = "mount -t tmpfs -o size=64k tmpfs '" + QFile::encodeName(mountPoint) + "' 2>/dev/null";
    if (std::system(command.constData()) != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const QString file = writeFile(QStringLiteral("small/page.htm"), kOld);
    openThroughMenu(file);
    // Each typed line is 78 letters plus CR LF, 80 bytes; 1500 of them make 120000 bytes, well
    // past the 65536 the mounted file system holds. The original page fits.
    typeAtEnd((QString(78, QLatin1Char('x')) + QStringLiteral("\r\n")).repeated(1500));
    dialogs.answerMessage(Answer::Cancel, kNotReady, kSaveErrorTitle);
    EXPECT_EQ(SaveDocument(), SaveOutcome::Cancelled);
    EXPECT_EQ(readBytes(file), kOld);
    EXPECT_EQ(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
    // Unmounted here so that the temporary folder can be deleted with the fixture.
    std::system(("umount '" + QFile::encodeName(mountPoint) + "'").constData());
}

TEST_F(Saving, AFailureWithoutAQuestionOfItsOwnStillStopsAndKeepsTheDocument)
{
    const QString file = openEditedPage();
    // EFBIG has no question of its own, so a plain OK message appears. The outcome is NotSaved,
    // where a user who backs out of a question gives Cancelled.
    FailingOps ops(FailingOps::Step::Write, EFBIG);
    setDocumentFileOps(&ops);
    dialogs.answerMessageContaining(Answer::OK, QStringLiteral("[page.htm] cannot be saved!"));
    EXPECT_EQ(SaveDocument(), SaveOutcome::NotSaved);
    EXPECT_FALSE(ProceedFlag);
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
    EXPECT_EQ(readBytes(file), kOld);
}

TEST_F(Saving, YesToTheReadOnlyQuestionSavesUnderTheNewName)
{
    const QString file = openEditedPage();
    ::chmod(QFile::encodeName(file), 0444);
    const QString elsewhere = path(QStringLiteral("elsewhere.htm"));
    // Answers are used in the order queued: the question first, then the Save As dialog that Yes
    // leads to.
    dialogs.answerMessage(Answer::Yes, kReadOnly, kSaveErrorTitle);
    dialogs.answerFile(elsewhere);
    clickFile(5);
    // Entry 0 is the Open dialog from openEditedPage and entry 1 the question, so entry 2 is Save
    // As, which proposes the bare file name.
    EXPECT_EQ(dialogs.shown()[2].file.fileName, QStringLiteral("page.htm"));
    EXPECT_EQ(readBytes(elsewhere), QByteArray("old text\r\n and new"));
    EXPECT_EQ(readBytes(file), kOld);
    EXPECT_EQ(activeTag(), elsewhere);
    EXPECT_EQ(activeLabel()->Caption(), QStringLiteral("elsewhere.htm"));
    EXPECT_FALSE(isDocumentModified(ActiveDocument));
}

TEST_F(Saving, SavingElsewhereOverAFileOpenInAnotherTabIsRefused)
{
    const QString other = writeFile(QStringLiteral("other.htm"), "other");
    // Opened first, so that page.htm is the active document when the save starts.
    openThroughMenu(other);
    const QString file = openEditedPage();
    ::chmod(QFile::encodeName(file), 0444);
    dialogs.answerMessage(Answer::Yes, kReadOnly, kSaveErrorTitle);
    dialogs.answerFile(other);
    dialogs.answerMessage(Answer::OK,
        QStringLiteral("The file name and path you have chosen is\ncurrently open in Quorvel. The "
                       "file must be\nclosed before it can be overwritten."),
        QStringLiteral("Save As Error"));
    EXPECT_EQ(SaveDocument(), SaveOutcome::Refused);
    EXPECT_FALSE(ProceedFlag);
    EXPECT_EQ(readBytes(other), QByteArray("other"));
    EXPECT_EQ(activeTag(), file);
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
}

TEST_F(Saving, SaveAsOverTheFileOfAnotherTabWritesNothing)
{
    const QString other = writeFile(QStringLiteral("other.htm"), "other");
    openThroughMenu(other);
    const QString file = openEditedPage();
    dialogs.answerFile(other);
    dialogs.answerMessageContaining(Answer::OK, QStringLiteral("currently open in Quorvel"));
    // Refused differs from Cancelled: the user did choose a file, but another tab holds it.
    EXPECT_EQ(SaveDocumentAs(), SaveOutcome::Refused);
    EXPECT_EQ(readBytes(other), QByteArray("other"));
    EXPECT_EQ(activeTag(), file);
}

TEST_F(Saving, SaveAsOfTheDocumentsOwnFileRewritesItWithoutAsking)
{
    const QString file = openEditedPage();
    // No message answer is queued, because replacing the document's own file needs no
    // confirmation. The last dialog shown is therefore still the Save As one, which proposes the
    // full path.
    dialogs.answerFile(file);
    EXPECT_EQ(SaveDocumentAs(), SaveOutcome::Saved);
    EXPECT_EQ(readBytes(file), QByteArray("old text\r\n and new"));
    EXPECT_EQ(dialogs.shown().last().file.fileName, file);
}

TEST_F(Saving, SavingAnUntitledDocumentOverAnExistingFileAsksFirst)
{
    const QString existing = writeFile(QStringLiteral("existing.htm"), "keep me");
    typeAtEnd(QStringLiteral("new page"));
    dialogs.answerFile(existing);
    dialogs.answerMessage(
        Answer::No, "[" + existing + "] already exists.\nDo you want to replace it?", kOverwriteTitle);
    EXPECT_EQ(SaveDocument(), SaveOutcome::Cancelled);
    EXPECT_EQ(dialogs.lastShown()->message.defaultButton, 1);
    EXPECT_EQ(readBytes(existing), QByteArray("keep me"));
    EXPECT_EQ(activeTag(), kUntitled);
    EXPECT_TRUE(isDocumentModified(ActiveDocument));

    // The refusal left the document untitled and modified, so the same save can be tried again,
    // this time with Yes.
    dialogs.answerFile(existing);
    dialogs.answerMessageContaining(Answer::Yes, QStringLiteral("already exists"));
    EXPECT_EQ(SaveDocument(), SaveOutcome::Saved);
    EXPECT_EQ(readBytes(existing), QByteArray("new page"));
}

TEST_F(Saving, CancelledSaveOfAnUntitledDocumentStillResetsTheUndoHistory)
{
    typeAtEnd(QStringLiteral("draft"));
    // Gives the history something to lose: a snapshot at level 1 and an enabled Undo. The save is
    // then cancelled in the dialog, yet the levels from 1 up must be empty and level 0 must hold
    // the present text.
    PushUndoSnapshot(ActiveDocument, QStringLiteral("draft"));
    EditorForm->setUndoEnabled(true);
    dialogs.cancelFile();
    clickFile(5);
    EXPECT_EQ(dialogs.lastShown()->file.fileName, QStringLiteral("untitled.html"));
    EXPECT_EQ(dialogs.lastShown()->file.kind, Dialogs::FileDialogKind::Save);
    EXPECT_EQ(activeTag(), kUntitled);
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
    EXPECT_FALSE(ProceedFlag);
    for (int level = 1; level <= UndoDepth(); ++level)
        EXPECT_TRUE(UndoTables.isEmpty(ActiveDocument, level)) << level;
    EXPECT_EQ(UndoTables.text(ActiveDocument, 0), QStringLiteral("draft"));
    EXPECT_FALSE(EditorForm->mnuEditItem[0]->isEnabled());
}

TEST_F(Saving, SaveAllSavesEveryModifiedDocumentAndKeepsTheActiveOne)
{
    const QString a = writeFile(QStringLiteral("a.htm"), "a");
    openThroughMenu(a);
    typeAtEnd(QStringLiteral("1"));
    NewDocument();
    typeAtEnd(QStringLiteral("untitled text"));
    const QString b = writeFile(QStringLiteral("b.htm"), "b");
    openThroughMenu(b);
    const int active = ActiveDocument;
    const QString saved = path(QStringLiteral("u.htm"));
    // One file answer is enough: a.htm has a path already and b.htm is unmodified. Saving the
    // other documents must still leave b.htm active at the end.
    dialogs.answerFile(saved);
    clickFile(7);
    EXPECT_EQ(readBytes(a), QByteArray("a1"));
    EXPECT_EQ(readBytes(saved), QByteArray("untitled text"));
    EXPECT_EQ(ActiveDocument, active);
    EXPECT_EQ(openTags(), (QStringList { a, saved, b }));
}

} // namespace
