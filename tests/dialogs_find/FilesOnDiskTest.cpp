// Replace All in files on disk without a window, file name patterns, and the
// files that cannot be read.
#include "dialogs/ReplaceInFiles.h"
#include "platform/TextFile.h"
#include "platform/Wildcard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Status = FileReplaceOutcome::Status;

// The test framework builds a new object of this class for each test, so every test starts with an
// empty folder of its own that goes away with it.
class FilesOnDisk : public testing::Test {
protected:
    // Opening with WriteOnly empties an existing file, so a name can be used again. The file is
    // closed when the function returns, and only then are the bytes sure to be there for the next
    // reader.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static QByteArray bytesOf(const QString& path)
    {
        QByteArray bytes;
        readFileBytes(path, &bytes);
        return bytes;
    }
    QTemporaryDir dir;
};

// Compares whole files byte by byte, so a changed encoding, a lost byte-order mark or a break
// turned into another kind shows up as well as a wrong replacement.
TEST_F(FilesOnDisk, EveryByteOutsideAHitAndEachBreakAreKept)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString find;
        QString replacement;
        QByteArray expected;
        int count;
    };
    // In the mixed file "cat\r\nd" matches "cat\rd", and only that CR disappears; the CR LF and LF
    // before it stay. In the next case the text has two LF and one CR LF, so the added break
    // becomes LF. The arrow in the last case is U+2192, which an 8-bit file can't hold, so it is
    // written as its decimal number, &#8594;.
    const Case cases[] = {
        { "LF with a NUL and a windows-1252 byte",
            QByteArray("cat\nA\0B \x93"
                       "Cat\x94\n",
                15),
            "cat", "dog",
            QByteArray("dog\nA\0B \x93"
                       "dog\x94\n",
                15),
            2 },
        { "CR only, no final break", "one cat\rtwo CAT\rthree", "cat", "dog", "one dog\rtwo dog\rthree", 2 },
        { "UTF-8 with a byte-order mark",
            "\xEF\xBB\xBF"
            "caf\xC3\xA9 cat\r\nCat \xC3\x9F\n",
            "cat", "chat",
            "\xEF\xBB\xBF"
            "caf\xC3\xA9 chat\r\nchat \xC3\x9F\n",
            2 },
        { "a hit removing a break in a mixed file", "a cat\r\nb\nc cat\rd\r\n", "cat\r\nd", "X",
            "a cat\r\nb\nc X\r\n", 1 },
        { "a replacement adding breaks takes the common one", "a;b\nc\r\nd\n", ";", "\r\n", "a\nb\nc\r\nd\n",
            1 },
        { "an 8-bit file gets a character reference", "x \xE9\n", "x", QString::fromUtf8("\xE2\x86\x92"),
            "&#8594; \xE9\n", 1 },
    };
    // Every case writes the same page.htm, so the file is left with the result of the last one,
    // and the check after the loop builds on that.
    for (const Case& c : cases) {
        const QString path = write(QStringLiteral("page.htm"), c.bytes);
        const FileReplaceOutcome outcome = replaceInFile(path, c.find, c.replacement, false);
        EXPECT_EQ(outcome.status, Status::Replaced) << c.name;
        EXPECT_EQ(outcome.count, c.count) << c.name;
        EXPECT_EQ(bytesOf(path), c.expected) << c.name;
    }
    // The file still has the reference from the last case, but this run adds only a plain "x". The
    // count covers what this replacement wrote, not references already in the text, so it is 0;
    // the arrow below gives 1.
    EXPECT_EQ(replaceInFile(dir.filePath(QStringLiteral("page.htm")), QStringLiteral("\xE9"),
                  QStringLiteral("x"), false)
                  .characterReferences,
        0);
    write(QStringLiteral("arrow.htm"), "x \xE9\n");
    EXPECT_EQ(replaceInFile(dir.filePath(QStringLiteral("arrow.htm")), QStringLiteral("x"),
                  QString::fromUtf8("\xE2\x86\x92"), false)
                  .characterReferences,
        1);
}

TEST_F(FilesOnDisk, NoHitLeavesTheFileUntouched)
{
    // The file is read-only, so an attempt to write it back unchanged would come out as
    // WriteFailed instead of NoHits.
    const QString path = write(QStringLiteral("same.htm"), "a\r\nb\nc");
    ::chmod(QFile::encodeName(path).constData(), 0444);
    const FileReplaceOutcome outcome = replaceInFile(path, QStringLiteral("zzz"), QStringLiteral("y"), true);
    EXPECT_EQ(outcome.status, Status::NoHits) << "a read-only file without hits is no failure";
    EXPECT_EQ(outcome.count, 0);
    EXPECT_EQ(bytesOf(path), QByteArray("a\r\nb\nc"));
}

// Goes through a pipe, a folder, a device and a missing file, which fail on reading, and then a
// read-only file, which fails only on writing.
TEST_F(FilesOnDisk, WhatCannotBeReadIsNeverWritten)
{
    const QString fifo = dir.filePath(QStringLiteral("pipe.htm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const FileReplaceOutcome pipe = replaceInFile(fifo, QStringLiteral("a"), QStringLiteral("b"), false);
    EXPECT_EQ(pipe.status, Status::ReadFailed) << "refused at once, without waiting for a writer";
    EXPECT_TRUE(pipe.error.contains(QStringLiteral("not a regular file"))) << qPrintable(pipe.error);
    // The pipe must still be a pipe; a regular file in its place would mean that something had
    // been written there.
    EXPECT_FALSE(QFileInfo(fifo).isFile());

    QDir(dir.path()).mkdir(QStringLiteral("folder.htm"));
    EXPECT_EQ(replaceInFile(
                  dir.filePath(QStringLiteral("folder.htm")), QStringLiteral("a"), QStringLiteral("b"), false)
                  .status,
        Status::ReadFailed);
    // This device never reaches an end, so reading it whole would not finish. It has to be refused
    // for what it is, before any reading.
    EXPECT_EQ(
        replaceInFile(QStringLiteral("/dev/zero"), QStringLiteral("a"), QStringLiteral("b"), false).status,
        Status::ReadFailed);
    const QString gone = dir.filePath(QStringLiteral("gone.htm"));
    EXPECT_EQ(
        replaceInFile(gone, QStringLiteral("a"), QStringLiteral("b"), false).status, Status::ReadFailed);
    EXPECT_FALSE(QFileInfo::exists(gone)) << "a vanished file is not written back empty";

    const QString readOnly = write(QStringLiteral("locked.htm"), "a cat");
    ::chmod(QFile::encodeName(readOnly).constData(), 0444);
    const FileReplaceOutcome locked
        = replaceInFile(readOnly, QStringLiteral("cat"), QStringLiteral("dog"), false);
    // Reading and searching worked, so the outcome still carries the one hit along with the error,
    // although the file keeps its text.
    EXPECT_EQ(locked.status, Status::WriteFailed);
    EXPECT_EQ(locked.count, 1);
    EXPECT_FALSE(locked.error.isEmpty());
    EXPECT_EQ(bytesOf(readOnly), QByteArray("a cat"));
}

TEST(Wildcards, PatternsAsTheFileListsReadThem)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A pattern with a three-letter extension also takes longer extensions that begin with it, so
    // "*.htm" finds b.html and "*.asp" finds page.aspx, but not b.shtml. Longer ones such as
    // "*.dhtml" have to fit exactly. "*.*" takes names without a dot too, and "?" stands for
    // exactly one character, so a12.txt fails against "a?.txt".
    const Case cases[] = {
        { "b.htm", "*.htm", true },
        { "b.html", "*.htm", true },
        { "B.HTML", "*.htm", true },
        { "b.htm", "*.html", false },
        { "b.shtml", "*.htm", false },
        { "page.aspx", "*.asp", true },
        { "x.dhtml", "*.dhtml", true },
        { "x.dhtmlx", "*.dhtml", false },
        { "README", "*.*", true },
        { "a.b.css", "*.css", true },
        { "a.css", "*.htm", false },
        { "a1.txt", "a?.txt", true },
        { "a12.txt", "a?.txt", false },
        { "index.htm", "in*x.*", true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesWildcard(QString::fromLatin1(c.name), QString::fromLatin1(c.pattern)), c.matches)
            << c.name << " against " << c.pattern;
    // A semicolon separates patterns, and one that fits is enough.
    EXPECT_TRUE(matchesAnyWildcard(QStringLiteral("s.css"), QStringLiteral("*.htm;*.css")));
}

// The folder and the pipe both have names that fit the pattern, so only their kind decides. The
// folder is left out of both listings, the pipe only of the plain one.
TEST_F(FilesOnDisk, FolderListingLeavesFoldersOutAndListsSpecialFilesOnlyWhenAsked)
{
    write(QStringLiteral("b.html"), "x");
    write(QStringLiteral("A.htm"), "x");
    write(QStringLiteral("c.css"), "x");
    QDir(dir.path()).mkdir(QStringLiteral("sub.htm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("p.htm"))).constData(), 0644), 0);
    // b.html was written first but A.htm is expected first, so the order of the result is part of
    // the check.
    EXPECT_EQ(filesMatching(dir.path(), QStringLiteral("*.htm")), (QStringList { "A.htm", "b.html" }));
    EXPECT_EQ(filesMatching(dir.path(), QStringLiteral("*.htm"), SpecialFiles::Listed),
        (QStringList { "A.htm", "b.html", "p.htm" }));
    // A folder that doesn't exist gives an empty list.
    EXPECT_TRUE(filesMatching(dir.filePath(QStringLiteral("none")), QStringLiteral("*.*")).isEmpty());
}

} // namespace
