// Saves killed with SIGKILL at each step, in a child process doing the save:
// afterwards the old text or the new one must be recoverable whole. Also the
// names a save must cope with: the longest legal ones and symbolic links.
#include "KillTexts.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The marker equals none of the page texts, so a file that cannot be opened fails the comparisons
// instead of looking empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writes straight into the file, without the save under test, so the starting state does not
// depend on it. A short write counts as failure.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Text that tells a whole file from a cut one: every line numbered.
QByteArray pageText(char mark, int lines)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += "<p>" + QByteArray(1, mark) + QByteArray::number(i) + " of a page that is long enough</p>\n";
    return text;
}

// One row of the step test: where the child is to die, and what must be found on disk afterwards.
struct KillPoint {
    const char* name;
    const char* step; // save_child's argument
    // The second name is made before the save starts, because the number of links decides whether
    // the file is replaced or rewritten in place.
    bool hardLinked;
    // What the file holds right after the kill: 'o' old, 'n' new, 'x' neither.
    char fileAfterKill;
    bool offered; // a complete temporary holding the new text is found
};

// GoogleTest finds this function by its argument's namespace, and prints the row's name instead of
// the raw bytes of the struct.
void PrintTo(const KillPoint& point, std::ostream* os)
{
    *os << point.name;
}

// Gives each test its own folder, with the old text in page.htm and the new text in the source
// file that is handed to the child.
class KilledSave : public ::testing::TestWithParam<KillPoint> {
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath("page.htm");
        m_source = m_dir.filePath("source.bin");
        ASSERT_TRUE(writeBytes(m_path, m_old));
        ASSERT_TRUE(writeBytes(m_source, m_new));
    }
    // The save in a child; true when the child died of SIGKILL.
    bool saveInChild(const QStringList& extra, int killAfterMs = -1)
    {
        // With a negative killAfterMs nothing is sent from here, and the child has to die by
        // itself at the step named in extra. Otherwise the delay runs from the moment the process
        // has started.
        QProcess child;
        child.start(QStringLiteral(QUORVEL_SAVE_CHILD), QStringList { m_path, m_source } + extra);
        if (!child.waitForStarted())
            return false;
        if (killAfterMs >= 0) {
            QThread::msleep(ulong(killAfterMs));
            ::kill(pid_t(child.processId()), SIGKILL);
        }
        // The child must be gone before the caller looks at the files, or the save could still be
        // changing them. QProcess reports death by a signal as CrashExit; a child that ends
        // normally gives false.
        child.waitForFinished(60000);
        return child.exitStatus() == QProcess::CrashExit;
    }
    QStringList leftovers() const
    {
        // The names begin with a dot, so without QDir::Hidden the list would be empty whatever was
        // left behind.
        return QDir(m_dir.path()).entryList({ ".qv*" }, QDir::Files | QDir::Hidden);
    }

    QTemporaryDir m_dir;
    QString m_path, m_source;
    const QByteArray m_old = pageText('o', 20000);
    // Differs from the old text in its mark and in its number of lines, so neither can be taken
    // for a part of the other.
    const QByteArray m_new = pageText('n', 24000);
};

} // namespace

TEST_P(KilledSave, LeavesTheOldOrTheNewTextWhole)
{
    const KillPoint& point = GetParam();
    const QString other = m_dir.filePath("other-name.htm");
    // Linked before the child runs, so that the save meets a file with two names.
    if (point.hardLinked) {
        ASSERT_EQ(::link(QFile::encodeName(m_path).constData(), QFile::encodeName(other).constData()), 0);
    }

    // With "none" the child finishes its save and exits normally, so for that step alone the
    // expected result is false.
    EXPECT_EQ(saveInChild({ QString::fromLatin1(point.step) }), qstrcmp(point.step, "none") != 0);
    const QByteArray after = readAll(m_path);
    if (point.fileAfterKill == 'o')
        EXPECT_TRUE(after == m_old) << "the old text whole";
    else if (point.fileAfterKill == 'n')
        EXPECT_TRUE(after == m_new) << "the new text whole";
    else
        EXPECT_TRUE(after != m_old && after != m_new) << "a cut file, as the kill left it";

    // For the rows that offer nothing this is the sole recovery call, so a temporary the kill left
    // behind must be gone once it returns.
    const QStringList found = interruptedSaves(m_path);
    // Has to stop the test on a mismatch, since found.first() below needs an entry.
    ASSERT_EQ(found.size(), point.offered ? 1 : 0);
    if (point.offered) {
        EXPECT_TRUE(readAll(found.first()) == m_new);
        ASSERT_TRUE(finishInterruptedSave(m_path, found.first()).ok);
        EXPECT_TRUE(readAll(m_path) == m_new);
        // Recovery must write into the shared file. Renaming the temporary over one name would
        // leave the other name with the cut text.
        if (point.hardLinked) {
            EXPECT_TRUE(readAll(other) == m_new) << "both names hold the recovered text";
        }
    }
    EXPECT_EQ(leftovers(), QStringList()) << "temporaries that were incomplete or done with are gone";
}

// A plain file stays old until the rename. A hard-linked one is overwritten in place after its
// temporary is complete, so a kill in that phase leaves a cut file ('x') with the whole new text
// on offer. Before that the temporary is itself incomplete, and nothing is offered.
INSTANTIATE_TEST_SUITE_P(Steps, KilledSave,
    ::testing::Values(KillPoint { "WritingTheTemporary", "temporary-write:3", false, 'o', false },
        KillPoint { "BeforeTheRename", "rename", false, 'o', true },
        KillPoint { "Finished", "none", false, 'n', false },
        KillPoint { "HardLinkedWritingTheTemporary", "temporary-write:3", true, 'o', false },
        KillPoint { "HardLinkedRewritingInPlace", "in-place-write:3", true, 'x', true },
        KillPoint { "HardLinkedBeforeRemovingTheTemporary", "remove", true, 'n', false }));

// Uses the fixture without a parameter, so it runs once and must not call GetParam(). The second
// link sends the saves down the in-place path, where the file itself can be cut.
TEST_F(KilledSave, KilledFromOutsideAtAnyMomentLeavesATextWhole)
{
    const QString other = m_dir.filePath("other-name.htm");
    ASSERT_EQ(::link(QFile::encodeName(m_path).constData(), QFile::encodeName(other).constData()), 0);
    // What the file holds at the start of a round. Either text may survive a kill, so it is read
    // back at the end rather than assumed.
    QByteArray current = m_old;
    for (int delay : { 0, 2, 5, 10, 20, 40, 80 }) {
        SCOPED_TRACE(delay);
        // Mark and length both follow from the delay: 2 gives 'c' with 20100 lines and 80 gives
        // 'c' with 24000, so texts that share a mark still differ.
        const QByteArray next = pageText(char('a' + delay % 26), 20000 + delay * 50);
        ASSERT_TRUE(writeBytes(m_source, next));
        // The result is ignored on purpose: with the longer delays the child may be done before
        // the signal, and a finished save is a valid outcome too.
        saveInChild({ "slow" }, delay);
        const QByteArray after = readAll(m_path);
        const QStringList found = interruptedSaves(m_path);
        if (after == current || after == next) {
            // A whole file may still have a temporary beside it, for instance when the kill came
            // before the first byte was overwritten, but then it must hold the new text.
            EXPECT_TRUE(found.isEmpty() || readAll(found.first()) == next);
        } else {
            ASSERT_EQ(found.size(), 1) << "a cut file always has its complete temporary";
            EXPECT_TRUE(readAll(found.first()) == next);
        }
        // Finishing also applies when the file still held the old text, so the recovered text can
        // be the new one although the kill left the old.
        for (const QString& copy : found)
            ASSERT_TRUE(finishInterruptedSave(m_path, copy).ok);
        const QByteArray recovered = readAll(m_path);
        EXPECT_TRUE(recovered == next || recovered == current);
        current = recovered;
        EXPECT_TRUE(readAll(other) == current) << "the other name follows";
        EXPECT_EQ(leftovers(), QStringList());
    }
}

TEST(SaveNames, TheLongestLegalNamesSave)
{
    QTemporaryDir dir;
    // 255 bytes is the usual limit for one file name on Linux. At that length, a temporary named
    // by adding to the full name could not be created.
    for (int length : { 200, 250, 255 }) {
        SCOPED_TRACE(length);
        const QString path = dir.filePath(QString(length - 4, QLatin1Char('n')) + ".htm");
        ASSERT_TRUE(writeFileAtomically(path, "first").ok);
        // The first save creates the file and the second replaces it, so both ways are tried at
        // each length.
        const FileResult saved = writeFileAtomically(path, "second");
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
        EXPECT_EQ(readAll(path), "second");
    }
}

TEST(SaveNames, SymbolicLinksAreFollowedToTheirEnd)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // The target is stored as given, and a relative one is resolved from the folder that holds the
    // link, not from the working directory.
    auto link = [&](const char* to, const char* name) {
        return ::symlink(to, (folder + '/' + name).constData()) == 0;
    };
    auto isLink = [&](const char* name) { return QFileInfo(dir.filePath(name)).isSymLink(); };

    // A chain of links to a file: the file changes, the links stay.
    ASSERT_TRUE(writeBytes(dir.filePath("real.htm"), "old"));
    ASSERT_TRUE(link("real.htm", "one.htm"));
    ASSERT_TRUE(link("one.htm", "two.htm"));
    ASSERT_TRUE(writeFileAtomically(dir.filePath("two.htm"), "new").ok);
    EXPECT_EQ(readAll(dir.filePath("real.htm")), "new");
    EXPECT_TRUE(isLink("one.htm") && isLink("two.htm"));

    // A dangling link: the file it names is created.
    ASSERT_TRUE(QDir(dir.path()).mkdir("site"));
    ASSERT_TRUE(link("site/later.htm", "dangling.htm"));
    ASSERT_TRUE(writeFileAtomically(dir.filePath("dangling.htm"), "created").ok);
    EXPECT_TRUE(isLink("dangling.htm"));
    EXPECT_EQ(readAll(dir.filePath("site/later.htm")), "created");

    // A loop: refused, and nothing is written.
    ASSERT_TRUE(link("loop-b.htm", "loop-a.htm"));
    ASSERT_TRUE(link("loop-a.htm", "loop-b.htm"));
    const FileResult loop = writeFileAtomically(dir.filePath("loop-a.htm"), "never");
    EXPECT_FALSE(loop.ok);
    EXPECT_EQ(loop.errnoValue, ELOOP);
    EXPECT_TRUE(isLink("loop-a.htm") && isLink("loop-b.htm"));
    // The refusal must come without a temporary left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList({ ".qv*" }, QDir::Files | QDir::Hidden), QStringList());
}

namespace {

// Where the random kill moments start from; QUORVEL_KILL_SEED repeats a run's moments.
quint32 killSeed()
{
    // An unset variable or one that is no number leaves ok false, and a random seed is drawn
    // instead.
    bool ok = false;
    const quint32 fixed = qEnvironmentVariable("QUORVEL_KILL_SEED").toUInt(&ok);
    return ok ? fixed : QRandomGenerator::global()->generate();
}

// The parameter: whether the file has a second hard link.
class SavesInTurns : public ::testing::TestWithParam<bool> { };

} // namespace

// A child saves two 10 MB texts in turn over one file until it is killed, at
// fifty moments spread over a few saves' time.
TEST_P(SavesInTurns, KilledAtRandomMomentsLeaveOneWholeText)
{
    const bool hardLinked = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    const QString other = dir.filePath("other-name.htm");
    const QString texts[2] = { killText(0), killText(1) };
    // The default format writes LF where the text has CR LF, so the files are compared with the
    // encoded bytes and not with the text itself.
    const QByteArray whole[2] = { encodeText(texts[0], {}).bytes, encodeText(texts[1], {}).bytes };
    ASSERT_TRUE(saveTextFile(path, texts[0], {}).ok);
    if (hardLinked) {
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    }
    QElapsedTimer clock;
    clock.start();
    // Timed after the link is made, so the measured save takes the same path as the child's saves
    // will.
    ASSERT_TRUE(saveTextFile(path, texts[1], {}).ok);
    // The lower bound keeps the range of kill moments from shrinking to nothing on a fast disk.
    const int saveMs = int(std::max<qint64>(clock.elapsed(), 5));

    const quint32 seed = killSeed();
    SCOPED_TRACE(testing::Message() << "kill moments of seed " << seed << " (QUORVEL_KILL_SEED=" << seed
                                    << " repeats them)");
    QRandomGenerator random(seed);
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        QProcess child;
        child.start(QStringLiteral(QUORVEL_SAVE_TURNS_CHILD), { path });
        // Waits for the child's first output, so that its start-up time does not use up the delay
        // that follows.
        ASSERT_TRUE(child.waitForReadyRead(30000)) << child.readAllStandardError().toStdString();
        // The upper bound is excluded: a save of 40 ms gives delays from 0 to 119 ms.
        QThread::msleep(random.bounded(3 * saveMs));
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(30000));
        // Shows that the signal ended the child. One that stopped earlier, say on a failed save,
        // would make the round meaningless.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
            << "the child stopped by itself: " << child.readAllStandardError().toStdString();

        const QByteArray after = readAll(path);
        const bool fileWhole = after == whole[0] || after == whole[1];
        const QStringList copies = interruptedSaves(path);
        // A plain file must be whole after any kill, as it is replaced by a rename. With a hard
        // link a cut file is allowed, but only with its complete copy beside it.
        if (!hardLinked || fileWhole) {
            EXPECT_TRUE(fileWhole) << "the file holds " << after.size() << " bytes of neither text";
            for (const QString& copy : copies)
                discardInterruptedSave(copy);
        } else {
            // Written in place and cut: the whole new text waits beside it.
            ASSERT_EQ(copies.size(), 1) << "a cut file without its complete copy";
            // Read before finishing, which uses the copy up, so that both names can be compared
            // with it afterwards.
            const QByteArray copy = readAll(copies.first());
            ASSERT_TRUE(copy == whole[0] || copy == whole[1]) << "the copy holds neither text whole";
            ASSERT_TRUE(finishInterruptedSave(path, copies.first()).ok);
            EXPECT_TRUE(readAll(path) == copy && readAll(other) == copy);
        }

        // Even rounds save text 0 and odd rounds text 1. This shows that a kill does not block
        // later saves, and gives the next round a known whole file to start from.
        const int next = kill % 2;
        const SaveTextResult saved = saveTextFile(path, texts[next], {});
        ASSERT_TRUE(saved.ok) << "the save after the kill: " << saved.error.toStdString();
        EXPECT_TRUE(readAll(path) == whole[next]);
        if (hardLinked) {
            EXPECT_TRUE(readAll(other) == whole[next]) << "the other name follows";
        }
    }
}

// Names the two runs HardLinked and Plain instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Files, SavesInTurns, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "HardLinked" : "Plain"; });
