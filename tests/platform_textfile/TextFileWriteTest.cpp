/*
 * Saves and reads files in a real temporary folder and checks the reported error kind, the bytes,
 * the modes and what is left in the folder. Each fixture test starts from page.htm holding the old
 * bytes. Failures come either from real conditions, such as modes, links and a small mounted file
 * system, or from FileOps subclasses passed into the save, which alter chosen steps and hand the
 * rest to the real operations. Listing the folder with hidden files is what reveals a forgotten
 * temporary.
 */
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kOld("old bytes\r\n");
// 36 bytes against the 11 of kOld, so a failed overwrite can leave the file longer than it was.
const QByteArray kNew("new bytes, longer than the old ones\n");

// Yields a marker instead of empty bytes when the file cannot be opened, so a lost file fails the
// comparison with kOld.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Strips the file type bits, so the result compares directly with values such as 0640. If stat
// fails, the zeroed struct gives 0, which no test here expects.
mode_t modeOf(const QString& path)
{
    struct stat info { };
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// Fails one step of a save with a given errno.
class FailingOps : public FileOps {
public:
    // Write fails at each write call, SecondWrite at the second one only; the other values stand
    // for one operation each.
    enum class Step { None, Temporary, Write, SecondWrite, Sync, Close, Rename, Overwrite };
    Step step = Step::None;
    int error = 0;
    // Counts calls over the life of the object, so a fresh object is needed for each save that
    // relies on SecondWrite.
    int writes = 0;

    int makeTemporary(char* pathTemplate) override
    {
        return step == Step::Temporary ? fail() : FileOps::makeTemporary(pathTemplate);
    }
    ssize_t write(int fd, const void* data, size_t size) override
    {
        // Counted before the test, so the second call sees 2. Later calls see more and succeed,
        // which leaves the way open for putting the old bytes back.
        ++writes;
        if (step == Step::Write || (step == Step::SecondWrite && writes == 2)) {
            // Half the bytes go out first, as on a disk that fills up.
            FileOps::write(fd, data, size / 2);
            return fail();
        }
        return FileOps::write(fd, data, size);
    }
    int sync(int fd) override { return step == Step::Sync ? fail() : FileOps::sync(fd); }
    int close(int fd) override
    {
        // The descriptor is really closed before the failure is reported, so the injected error
        // does not leak it.
        const int closed = FileOps::close(fd);
        return step == Step::Close ? fail() : closed;
    }
    int rename(const char* from, const char* to) override
    {
        return step == Step::Rename ? fail() : FileOps::rename(from, to);
    }
    int openForOverwrite(const char* path) override
    {
        return step == Step::Overwrite ? fail() : FileOps::openForOverwrite(path);
    }

private:
    int fail()
    {
        // Set last, because the real calls made before it, such as the half write, may change
        // errno themselves.
        errno = error;
        return -1;
    }
};

class TextFileWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath(QStringLiteral("page.htm"));
        // The starting file is made by the save itself, so if plain saving is broken the tests
        // stop here.
        ASSERT_TRUE(writeFileAtomically(m_path, kOld).ok);
    }
    QStringList folderEntries() const
    {
        // Includes hidden files, since the temporaries have names that begin with a dot.
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace

TEST_F(TextFileWrite, EachFailingStepIsReportedWithItsKindAndLeavesTheOldBytes)
{
    using Step = FailingOps::Step;
    // The file here has one name, so the steps are those of writing a temporary and renaming it
    // over the file. The kind depends on the errno: ENOSPC gives DiskNotReady both at the write
    // and at the flush.
    const struct {
        const char* name;
        Step step;
        int error;
        FileErrorKind kind;
    } cases[] = {
        { "folder refuses the temporary file", Step::Temporary, EACCES, FileErrorKind::PermissionDenied },
        { "operation not permitted", Step::Temporary, EPERM, FileErrorKind::PermissionDenied },
        { "read-only file system", Step::Temporary, EROFS, FileErrorKind::ReadOnly },
        { "disk full while writing", Step::Write, ENOSPC, FileErrorKind::DiskNotReady },
        { "quota reached while writing", Step::Write, EDQUOT, FileErrorKind::DiskNotReady },
        { "disk full only at the flush", Step::Sync, ENOSPC, FileErrorKind::DiskNotReady },
        { "device error at the flush", Step::Sync, EIO, FileErrorKind::DiskNotReady },
        { "device gone at close", Step::Close, ENXIO, FileErrorKind::DiskNotReady },
        { "folder vanished before the rename", Step::Rename, ENOENT, FileErrorKind::PathNotFound },
        { "rename refused", Step::Rename, EBUSY, FileErrorKind::Other },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FailingOps ops;
        ops.step = c.step;
        ops.error = c.error;
        const SaveTextResult result = saveTextFile(m_path, QString::fromLatin1(kNew), TextFormat(), ops);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(c.kind, result.kind);
        EXPECT_EQ(c.error, result.errnoValue);
        // The message must name the file the user asked to save.
        EXPECT_TRUE(result.error.contains(m_path)) << result.error.toStdString();
        EXPECT_EQ(kOld, readAll(m_path));
        EXPECT_EQ(QStringList { QStringLiteral("page.htm") }, folderEntries()) << "a temporary file was left";
    }
}

// A rename needs write permission on the folder and not on the file, and root passes permission
// checks anyway. The refusal therefore has to come from looking at the mode bits.
TEST_F(TextFileWrite, ReadOnlyFileIsRefusedByItsModeBitsEvenForRoot)
{
    ASSERT_TRUE(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(isReadOnlyByMode(m_path));
    const FileResult result = writeFileAtomically(m_path, kNew);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(FileErrorKind::ReadOnly, result.kind);
    EXPECT_EQ(kOld, readAll(m_path));
    EXPECT_EQ(0444u, modeOf(m_path));
}

TEST_F(TextFileWrite, FolderNobodyMayWriteIsRefusedAsPermissionDenied)
{
    ASSERT_EQ(0, ::chmod(QFile::encodeName(m_dir.path()).constData(), 0555));
    // The result is kept and the folder's mode restored before anything is checked, so that the
    // temporary folder can be removed in the end.
    const FileResult result = writeFileAtomically(m_path, kNew);
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0700);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(FileErrorKind::PermissionDenied, result.kind);
    EXPECT_EQ(kOld, readAll(m_path));
}

TEST_F(TextFileWrite, MissingFolderIsPathNotFound)
{
    // The first path goes through a folder that does not exist, the second through a regular file
    // used as a folder. The system reports these differently, but both must come out as
    // PathNotFound.
    for (const QString& path : { m_dir.filePath(QStringLiteral("gone/page.htm")),
             m_dir.filePath(QStringLiteral("page.htm/inner.htm")) }) {
        SCOPED_TRACE(path.toStdString());
        const FileResult result = writeFileAtomically(path, kNew);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(FileErrorKind::PathNotFound, result.kind);
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_EQ(kOld, readAll(m_path));
}

TEST_F(TextFileWrite, SaveKeepsTheFileModeAndReplacesTheBytes)
{
    // The save puts a new file in the old one's place, so the mode has to be carried over to it.
    ASSERT_EQ(0, ::chmod(QFile::encodeName(m_path).constData(), 0640));
    ASSERT_TRUE(writeFileAtomically(m_path, kNew).ok);
    EXPECT_EQ(kNew, readAll(m_path));
    EXPECT_EQ(0640u, modeOf(m_path));
    EXPECT_EQ(QStringList { QStringLiteral("page.htm") }, folderEntries());

    const QString fresh = m_dir.filePath(QStringLiteral("fresh.htm"));
    // Fixes the mask for the one save that creates a file, then puts the old one back. A new file
    // gets 0666 without the bits of 022, which is 0644.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(writeFileAtomically(fresh, kNew).ok);
    ::umask(mask);
    EXPECT_EQ(0644u, modeOf(fresh));
}

TEST_F(TextFileWrite, FileWithSeveralHardLinksIsWrittenInPlace)
{
    const QString other = m_dir.filePath(QStringLiteral("other-name.htm"));
    ASSERT_EQ(0, ::link(QFile::encodeName(m_path).constData(), QFile::encodeName(other).constData()));
    ASSERT_TRUE(writeFileAtomically(m_path, kNew).ok);
    EXPECT_EQ(kNew, readAll(other)) << "the other name lost the file";
    struct stat a { };
    struct stat b { };
    ::stat(QFile::encodeName(m_path).constData(), &a);
    ::stat(QFile::encodeName(other).constData(), &b);
    // The same inode and a link count of 2 prove that the file was rewritten; a rename would have
    // given page.htm an inode of its own.
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(2u, a.st_nlink);
    EXPECT_EQ(2, folderEntries().size());
}

TEST_F(TextFileWrite, HardLinkedFileGetsItsOldBytesBackWhenTheInPlaceWriteFails)
{
    const QString other = m_dir.filePath(QStringLiteral("other-name.htm"));
    ASSERT_EQ(0, ::link(QFile::encodeName(m_path).constData(), QFile::encodeName(other).constData()));
    // SecondWrite breaks off after 18 of the 36 new bytes, already past the 11 old ones, so
    // restoring must also shorten the file. Overwrite fails before the file is touched.
    for (const FailingOps::Step step : { FailingOps::Step::SecondWrite, FailingOps::Step::Overwrite }) {
        FailingOps ops;
        ops.step = step;
        ops.error = ENOSPC;
        const FileResult result = writeFileAtomically(m_path, kNew, ops);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(FileErrorKind::DiskNotReady, result.kind);
        EXPECT_EQ(kOld, readAll(other));
        // The two names and nothing else: the temporary must be gone after the failure as well.
        EXPECT_EQ(2, folderEntries().size());
    }
}

TEST_F(TextFileWrite, SymbolicLinkStaysALinkToTheSavedFile)
{
    const QString link = m_dir.filePath(QStringLiteral("link.htm"));
    ASSERT_EQ(0, ::symlink("page.htm", QFile::encodeName(link).constData()));
    // Renaming over the link's own name would turn it into a regular file and leave page.htm old,
    // so the save has to work on the target.
    ASSERT_TRUE(writeFileAtomically(link, kNew).ok);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(kNew, readAll(m_path));
}

TEST_F(TextFileWrite, ReadFailuresAreReportedWithTheirKind)
{
    const ReadTextResult missing = readTextFile(m_dir.filePath(QStringLiteral("none.htm")));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(FileErrorKind::PathNotFound, missing.kind);
    // The path exists but is a folder, which must be told apart from a missing file.
    const ReadTextResult folder = readTextFile(m_dir.path());
    EXPECT_FALSE(folder.ok);
    EXPECT_EQ(FileErrorKind::Other, folder.kind);
    EXPECT_FALSE(writeFileAtomically(m_dir.path(), kNew).ok);
}

namespace {

// Hands the bytes over a few at a time, as a slow pipe or a signal may.
class TrickleOps : public FileOps {
public:
    int calls = 0;
    ssize_t write(int fd, const void* data, size_t size) override
    {
        ++calls;
        // Every third call writes nothing and reports EINTR; the others take at most 7 bytes.
        if (calls % 3 == 0) {
            errno = EINTR;
            return -1;
        }
        return FileOps::write(fd, data, std::min<size_t>(size, 7));
    }
};

} // namespace

TEST_F(TextFileWrite, ShortAndInterruptedWritesAreCarriedOnToTheEnd)
{
    TrickleOps ops;
    ASSERT_TRUE(writeFileAtomically(m_path, kNew, ops).ok);
    EXPECT_EQ(kNew, readAll(m_path));
    // The 36 bytes need six successful writes, and with two interruptions between them that makes
    // eight calls. A low count would mean that the bytes did not go through these operations.
    EXPECT_GT(ops.calls, 5);
}

TEST(TextFileFullDisk, SaveOnAFullFileSystemFailsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    const QByteArray command = "mount -t tmpfs -o size=64k tmpfs '" + mountPoint + "' 2>/dev/null";
    // The user is checked first, so without root no mount is attempted. A mount that fails skips
    // the test too.
    if (::geteuid() != 0 || std::system(command.constData()) != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    const QByteArray old(40 * 1024, 'o');
    const FileResult first = writeFileAtomically(path, old);
    // 40 KB fit into the 64 KB file system, while 100 KB would not fit even if it were empty.
    const FileResult second = writeFileAtomically(path, QByteArray(100 * 1024, 'n'));
    const QByteArray after = readAll(path);
    const QStringList entries = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // Everything the checks need has been gathered by now. Unmounting comes before them because a
    // failing ASSERT leaves the function at once, and the mount would stay behind.
    std::system(("umount '" + mountPoint + "'").constData());
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_FALSE(second.ok);
    EXPECT_EQ(FileErrorKind::DiskNotReady, second.kind) << second.error.toStdString();
    EXPECT_EQ(old, after);
    EXPECT_EQ(QStringList { QStringLiteral("page.htm") }, entries);
}
