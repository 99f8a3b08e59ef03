/*
 * Checks the settings store through real files: a test changes values through one store and often
 * opens a second one on the same path, so that the answer has to come from the file and not from
 * memory. The fixture gives each test a new temporary folder. Where the writing itself matters, a
 * derived store takes over the step that puts the bytes on the device, and counts the writes,
 * makes them fail or ends the process in the middle of one.
 */
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString App = QStringLiteral("Quorvel 2.x");

// A file that can't be opened gives the same empty bytes as an empty file, so whether it exists
// has to be checked separately.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Returns nothing because the ASSERT macros need a void function; a failure leaves this helper but
// not the test that called it.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(bytes.size(), file.write(bytes));
}

// Keeps the order of the pairs, which is what the order tests compare.
QStringList keysOf(const SettingPairs& pairs)
{
    QStringList keys;
    for (const auto& pair : pairs)
        keys += pair.first;
    return keys;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    // The conf folder is not there at first, so a store's first write has to create it.
    QString path() const { return m_dir.path() + QStringLiteral("/conf/settings.conf"); }
    QTemporaryDir m_dir;
};

// A store whose writes can be made to fail or to stop half-way.
class FaultyStore : public SettingsStore {
public:
    using SettingsStore::SettingsStore;
    // Fail reports an error before a byte is written; CrashHalfWay leaves half the bytes on the
    // device and ends the process.
    enum class Mode { Normal, Fail, CrashHalfWay };
    Mode mode = Mode::Normal;
    // Counts attempts, so a write that fails is included.
    int writes = 0;

protected:
    // Replaces only the step that writes the bytes. What the store does around it, before and
    // after, stays the real code, and that is what the failure tests exercise.
    bool writeBytes(QIODevice& device, const QByteArray& bytes) override
    {
        ++writes;
        switch (mode) {
        case Mode::Normal:
            return SettingsStore::writeBytes(device, bytes);
        case Mode::Fail:
            return false;
        case Mode::CrashHalfWay:
            device.write(bytes.left(bytes.size() / 2));
            // _exit runs no destructors, so bytes still in Qt's buffer would be lost and the file
            // would not be half written. The cast relies on the store passing a file device.
            static_cast<QFileDevice&>(device).flush();
            ::_exit(3);
        }
        // Reached only by a mode outside the enum, since each case above returns or exits.
        return false;
    }
};

} // namespace

TEST_F(SettingsStoreTest, NamesCompareWithoutCaseAndKeepTheirFirstSpelling)
{
    SettingsStore store(path());
    ASSERT_TRUE(
        store.setValue(App, QStringLiteral("Config"), QStringLiteral("MainTop"), QStringLiteral("1")));
    // Application, section and key all differ in case from the first call, yet they must reach the
    // same entry and replace its value instead of adding a second one.
    ASSERT_TRUE(store.setValue(QStringLiteral("QUORVEL 2.X"), QStringLiteral("config"),
        QStringLiteral("MAINTOP"), QStringLiteral("2")));

    EXPECT_EQ(QStringLiteral("2"),
        store.value(
            QStringLiteral("quorvel 2.x"), QStringLiteral("CONFIG"), QStringLiteral("maintop"), QString()));
    const SettingPairs pairs = store.allValues(App, QStringLiteral("Config")).pairs;
    ASSERT_EQ(1, pairs.size());
    EXPECT_EQ(QStringLiteral("MainTop"), pairs[0].first);
    EXPECT_EQ(QStringList { QStringLiteral("Config") }, store.childSections(App, QString()));

    SettingsStore reopened(path());
    const SettingPairs again = reopened.allValues(App, QStringLiteral("CONFIG")).pairs;
    ASSERT_EQ(1, again.size());
    EXPECT_EQ(QStringLiteral("MainTop"), again[0].first);
    EXPECT_EQ(QStringLiteral("2"), again[0].second);
    // The pairs don't show how the application name is spelled, so the raw bytes are searched for
    // the later spelling.
    EXPECT_FALSE(readBytes(path()).contains("QUORVEL")) << "a later spelling reached the file";
}

TEST_F(SettingsStoreTest, KeysKeepFirstWrittenOrderAcrossRewritesDeletesAndReopen)
{
    SettingsStore store(path());
    for (const char* key : { "zeta", "Alpha", "mid", "beta" })
        ASSERT_TRUE(
            store.setValue(App, QStringLiteral("Hosts"), QString::fromLatin1(key), QStringLiteral("x")));
    // A rewrite keeps its place, but a deleted key loses it. From zeta, Alpha, mid, beta, writing
    // ALPHA changes only the value; removing MID and writing mid again puts it last, giving zeta,
    // Alpha, beta, mid.
    ASSERT_TRUE(store.setValue(App, QStringLiteral("Hosts"), QStringLiteral("ALPHA"), QStringLiteral("y")));
    ASSERT_TRUE(store.removeValue(App, QStringLiteral("Hosts"), QStringLiteral("MID")));
    ASSERT_TRUE(store.setValue(App, QStringLiteral("Hosts"), QStringLiteral("mid"), QStringLiteral("z")));

    const QStringList expected { "zeta", "Alpha", "beta", "mid" };
    EXPECT_EQ(expected, keysOf(store.allValues(App, QStringLiteral("Hosts")).pairs));
    SettingsStore reopened(path());
    const SettingPairs pairs = reopened.allValues(App, QStringLiteral("hosts")).pairs;
    EXPECT_EQ(expected, keysOf(pairs));
    EXPECT_EQ(QStringLiteral("y"), pairs[1].second);
}

TEST_F(SettingsStoreTest, BackslashesInApplicationAndSectionNameTheSameNestedSection)
{
    SettingsStore store(path());
    ASSERT_TRUE(store.setValue(QStringLiteral("Quorvel 2.x\\Validator"), QStringLiteral("SavedNames"),
        QStringLiteral("Strict"), QStringLiteral("-1")));
    // Application and section are joined and split at backslashes, and empty parts drop out. So
    // "\quorvel 2.X\\VALIDATOR" with "savednames\\" still gives the three names Quorvel 2.x,
    // Validator and SavedNames.
    const QList<QPair<QString, QString>> addresses {
        { QStringLiteral("Quorvel 2.x"), QStringLiteral("Validator\\SavedNames\\") },
        { QStringLiteral("Quorvel 2.x\\Validator\\"), QStringLiteral("\\SavedNames") },
        { QStringLiteral("\\quorvel 2.X\\\\VALIDATOR"), QStringLiteral("savednames\\\\") },
    };
    for (const auto& [application, section] : addresses) {
        SCOPED_TRACE((application + QStringLiteral(" + ") + section).toStdString());
        EXPECT_EQ(
            QStringLiteral("-1"), store.value(application, section, QStringLiteral("strict"), QString()));
        EXPECT_EQ(1, store.allValues(application, section).pairs.size());
    }
    // Only the last name of the path is returned, in its first spelling.
    EXPECT_EQ(
        QStringList { QStringLiteral("SavedNames") }, store.childSections(App, QStringLiteral("Validator")));
}

TEST_F(SettingsStoreTest, KeysAreNeverSplitOnBackslash)
{
    SettingsStore store(path());
    // If the backslashes in the key were treated like those in a section name, Site would get
    // child sections; the check below expects none.
    const QString key = QStringLiteral("/home/me/site\\pages\\index.htm");
    ASSERT_TRUE(store.setValue(
        QStringLiteral("Quorvel 2.x\\Groups"), QStringLiteral("Site"), key, QStringLiteral("1")));
    EXPECT_TRUE(store.childSections(QStringLiteral("Quorvel 2.x\\Groups"), QStringLiteral("Site")).isEmpty());
    SettingsStore reopened(path());
    EXPECT_EQ(QStringList { key },
        keysOf(reopened.allValues(QStringLiteral("Quorvel 2.x\\Groups"), QStringLiteral("Site")).pairs));
}

TEST_F(SettingsStoreTest, DeletingASectionKeepsTheSectionsBelowIt)
{
    SettingsStore store(path());
    ASSERT_TRUE(store.setValue(App, QStringLiteral("Validator"), QStringLiteral("Own"), QStringLiteral("1")));
    ASSERT_TRUE(store.setValue(
        App, QStringLiteral("Validator\\SavedNames"), QStringLiteral("Set"), QStringLiteral("-1")));
    // Removes the section's own values only; the one stored below it must still be found after
    // reopening.
    ASSERT_TRUE(store.removeSection(App, QStringLiteral("VALIDATOR")));

    SettingsStore reopened(path());
    EXPECT_TRUE(reopened.allValues(App, QStringLiteral("Validator")).pairs.isEmpty());
    EXPECT_EQ(QStringLiteral("-1"),
        reopened.value(App, QStringLiteral("Validator\\SavedNames"), QStringLiteral("Set"), QString()));

    // With its last value gone SavedNames disappears, and so does Validator above it, which had no
    // values left of its own.
    ASSERT_TRUE(reopened.removeSection(App, QStringLiteral("Validator\\SavedNames")));
    EXPECT_TRUE(reopened.allValues(App, QStringLiteral("Validator\\SavedNames")).pairs.isEmpty());
    EXPECT_TRUE(reopened.childSections(App, QString()).isEmpty()) << "empty sections were left behind";
}

TEST_F(SettingsStoreTest, MissingThingsGiveDefaultsOrNothingWithoutError)
{
    SettingsStore store(path());
    // A null string is stored as an empty value, and the key then exists.
    ASSERT_TRUE(store.setValue(App, QStringLiteral("Config"), QStringLiteral("Empty"), QString()));
    EXPECT_EQ(QStringLiteral("dflt"),
        store.value(App, QStringLiteral("Config"), QStringLiteral("Missing"), QStringLiteral("dflt")));
    EXPECT_EQ(QStringLiteral("dflt"),
        store.value(App, QStringLiteral("NoSuch"), QStringLiteral("Missing"), QStringLiteral("dflt")));
    // The default stands in for a missing key only, so a stored empty value wins over it.
    EXPECT_EQ(QString(),
        store.value(App, QStringLiteral("Config"), QStringLiteral("Empty"), QStringLiteral("dflt")));
    // Without a default the answer is an optional, which tells an empty value from a missing one.
    EXPECT_TRUE(store.value(App, QStringLiteral("Config"), QStringLiteral("Empty")).has_value());

    // A section that doesn't exist is an empty but good result, and removing what isn't there
    // succeeds. An empty section name, by contrast, is an error.
    const SettingPairsResult none = store.allValues(App, QStringLiteral("NoSuch"));
    EXPECT_TRUE(none.ok);
    EXPECT_TRUE(none.pairs.isEmpty());
    EXPECT_TRUE(store.removeSection(App, QStringLiteral("NoSuch")));
    EXPECT_TRUE(store.removeValue(App, QStringLiteral("Config"), QStringLiteral("NoSuch")));
}

TEST_F(SettingsStoreTest, EmptySectionNameIsRefusedForWriteDeleteAndReadAll)
{
    SettingsStore store(path());
    // A name made of backslashes alone has no parts left after splitting, so it is refused like an
    // empty one.
    for (const QString& section : { QString(), QStringLiteral("\\"), QStringLiteral("\\\\") }) {
        SCOPED_TRACE(section.toStdString());
        const SettingsResult write = store.setValue(App, section, QStringLiteral("k"), QStringLiteral("v"));
        EXPECT_FALSE(write.ok);
        EXPECT_FALSE(write.error.isEmpty());
        EXPECT_FALSE(store.removeSection(App, section).ok);
        EXPECT_FALSE(store.removeValue(App, section, QStringLiteral("k")).ok);
        EXPECT_FALSE(store.allValues(App, section).ok);
    }
    // The application and the key must not be empty either.
    EXPECT_FALSE(
        store.setValue(QString(), QStringLiteral("Config"), QStringLiteral("k"), QStringLiteral("v")).ok);
    EXPECT_FALSE(store.setValue(App, QStringLiteral("Config"), QString(), QStringLiteral("v")).ok);
    EXPECT_FALSE(QFile::exists(path())) << "a refused write reached the file";
}

TEST_F(SettingsStoreTest, ValuesAndKeysRoundTripExactlyThroughTheFile)
{
    // Each case holds something a line-based text file could misread: a line break would end the
    // line, blanks at the ends could be trimmed, and an equals sign, a bracket or a semicolon
    // could pass for syntax. Text such as %41 must not come back as the letter A. Lone surrogates
    // have no valid UTF-8 form, so plain encoding would lose them. The odd characters are tried in
    // keys as well as in values.
    const QList<QPair<QString, QString>> cases {
        { QStringLiteral("empty"), QString() },
        { QStringLiteral("crlf"), QStringLiteral("line one\r\nline two\r\n") },
        { QStringLiteral("lone breaks"), QStringLiteral("\r\n\n\r") },
        { QStringLiteral("blanks"), QStringLiteral("  both ends\t ") },
        { QStringLiteral("equals"), QStringLiteral("a=b==c=") },
        { QStringLiteral("backslash"), QStringLiteral("C:\\Web\\Pages\\") },
        { QStringLiteral("percent"), QStringLiteral("%41%%2") },
        { QStringLiteral("brackets"), QStringLiteral("[Config]") },
        { QStringLiteral("comment"), QStringLiteral("; not a comment") },
        { QStringLiteral("non-ascii"), QStringLiteral("Grüße – ¤ € 日本 \U0001F600 \u00A0") },
        { QStringLiteral("controls"), QString::fromUtf8("\x01\x1f\x7f", 3) + QChar(0) },
        { QStringLiteral(" key=with [odd] ;parts\\ "), QStringLiteral("v") },
        { QStringLiteral("[looks like a section]"), QStringLiteral("v2") },
        { QStringLiteral(";semicolon key"), QStringLiteral("v3") },
        { QStringLiteral("byte-order mark first"), QStringLiteral("\uFEFF<p>page</p>") },
        { QStringLiteral("\uFEFFkey with a byte-order mark"), QStringLiteral("\uFEFF") },
        { QStringLiteral("lone surrogates"),
            QString(QChar(0xD800)) + "a" + QChar(0xDFFF) + QChar(0xDC00) + QChar(0xD83D) + "%u0041" },
        { QString(QChar(0xDBFF)) + "key", QString("end") + QChar(0xD800) },
    };
    {
        SettingsStore store(path());
        for (const auto& [key, value] : cases)
            ASSERT_TRUE(store.setValue(App, QStringLiteral("Round [trip]=;"), key, value))
                << key.toStdString();
    }
    // Section names get the same treatment, with a byte-order mark in front and a lone surrogate
    // at the end.
    const QString oddSection = QStringLiteral("\uFEFFSection") + QChar(0xDC01);
    {
        // This store first loads the cases written above and then writes the file anew, so they go
        // through reading and writing once more before the final check.
        SettingsStore store(path());
        ASSERT_TRUE(store.setValue(App, oddSection, QStringLiteral("k"), QStringLiteral("v")));
    }
    SettingsStore reopened(path());
    EXPECT_TRUE(reopened.loadProblem().isEmpty()) << reopened.loadProblem().toStdString();
    EXPECT_EQ(reopened.value(App, oddSection, QStringLiteral("k")), std::optional<QString>("v"));
    const SettingPairs pairs = reopened.allValues(App, QStringLiteral("Round [trip]=;")).pairs;
    ASSERT_EQ(cases.size(), pairs.size());
    // Pairs are compared by position, so the order must survive too.
    for (qsizetype i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].first, pairs[i].first);
        EXPECT_EQ(cases[i].second, pairs[i].second) << "value of " << cases[i].first.toStdString();
    }
}

TEST_F(SettingsStoreTest, FileIsPrivateToTheUser)
{
    SettingsStore store(path());
    ASSERT_TRUE(store.setValue(App, QStringLiteral("Ftp"), QStringLiteral("Host"), QStringLiteral("h")));
    struct stat fileInfo { };
    struct stat folderInfo { };
    ASSERT_EQ(0, ::stat(QFile::encodeName(path()).constData(), &fileInfo));
    ASSERT_EQ(0, ::stat(QFile::encodeName(QFileInfo(path()).absolutePath()).constData(), &folderInfo));
    // The mask drops the file type bits that st_mode also carries. The owner may read and write
    // the file, and also enter the folder; nobody else gets any right.
    EXPECT_EQ(0600u, fileInfo.st_mode & 0777u);
    EXPECT_EQ(0700u, folderInfo.st_mode & 0777u);
}

TEST_F(SettingsStoreTest, CorruptFileIsSetAsideAndTheStoreStartsEmpty)
{
    // The first entry needs its length of 16 because it contains zero bytes, at which a plain
    // literal would end: 8 bytes up to the second line feed, 2 zeros and 6 letters. In the others,
    // G is no hex digit, and the bytes FF and FE never occur in UTF-8.
    const QList<QPair<const char*, QByteArray>> files {
        { "garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0binary", 16) },
        { "bad escape", QByteArray("; Quorvel settings, format 1\n[A\\B]\nkey=%G1\n") },
        { "invalid utf-8", QByteArray("; Quorvel settings, format 1\n[A\\B]\nkey=\xff\xfe\n") },
        { "value before section", QByteArray("; Quorvel settings, format 1\nkey=1\n") },
        { "unclosed header", QByteArray("; Quorvel settings, format 1\n[A\\B\nkey=1\n") },
    };
    // From the second round on, a good file and an older .corrupt copy are already there, so
    // setting a file aside must also replace the earlier copy.
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        QDir().mkpath(QFileInfo(path()).absolutePath());
        writeBytes(path(), bytes);
        ::testing::internal::CaptureStderr();
        // The file is read in the constructor, so capturing stderr around this line catches the
        // message, which must be exactly one line.
        SettingsStore store(path());
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(store.loadProblem().isEmpty());
        EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n')) << err;
        EXPECT_NE(std::string::npos, err.find(".corrupt")) << err;
        EXPECT_FALSE(QFile::exists(path()));
        EXPECT_EQ(bytes, readBytes(path() + QStringLiteral(".corrupt")));
        // With both names empty this lists the top level, so nothing read before the bad spot may
        // remain.
        EXPECT_TRUE(store.childSections(QString(), QString()).isEmpty());

        // The store must still be usable afterwards and write a new file in the original place.
        ASSERT_TRUE(store.setValue(App, QStringLiteral("Config"), QStringLiteral("k"), QStringLiteral("v")));
        EXPECT_EQ(QStringLiteral("v"),
            SettingsStore(path()).value(App, QStringLiteral("Config"), QStringLiteral("k"), QString()));
    }
}

TEST_F(SettingsStoreTest, FailedWriteIsReportedAndLeavesTheOldFile)
{
    FaultyStore store(path());
    // A first write that succeeds provides the old file that the failing one must leave alone.
    ASSERT_TRUE(store.setValue(App, QStringLiteral("Config"), QStringLiteral("k"), QStringLiteral("old")));
    const QByteArray before = readBytes(path());
    store.mode = FaultyStore::Mode::Fail;
    const SettingsResult result
        = store.setValue(App, QStringLiteral("Config"), QStringLiteral("k"), QStringLiteral("new"));
    EXPECT_FALSE(result.ok);
    // The message names the file, and the store keeps the same text for callers that ask later.
    EXPECT_TRUE(result.error.contains(path())) << result.error.toStdString();
    EXPECT_EQ(result.error, store.lastWriteError());
    EXPECT_EQ(before, readBytes(path()));
    // Hidden files are listed too, so a temporary file with a leading dot would show up.
    EXPECT_EQ(QStringList { QStringLiteral("settings.conf") },
        QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files | QDir::Hidden))
        << "a temporary file was left behind";
}

TEST_F(SettingsStoreTest, CrashHalfWayThroughAWriteLeavesTheOldFile)
{
    {
        SettingsStore store(path());
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(store.setValue(
                App, QStringLiteral("Config"), QStringLiteral("key%1").arg(i), QStringLiteral("old")));
    }
    const QByteArray before = readBytes(path());
    // The crash has to happen in a process of its own, because it ends with _exit. That also keeps
    // the child from running the destructor of the temporary folder, which would delete the file
    // the parent is about to read.
    const pid_t child = ::fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        FaultyStore store(path());
        // Set after the store has loaded the file, so the next change is the write that stops.
        store.mode = FaultyStore::Mode::CrashHalfWay;
        store.setValue(App, QStringLiteral("Config"), QStringLiteral("key0"), QStringLiteral("new"));
        ::_exit(0); // not reached: the write exits with 3
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    // Code 3 comes only from the write that stopped; 0 would mean that setValue had returned.
    ASSERT_EQ(3, WEXITSTATUS(status)) << "the child did not stop inside the write";
    EXPECT_EQ(before, readBytes(path()));
    SettingsStore reopened(path());
    // Half a file at the real path would be reported as a load problem or lose keys, so the
    // partial bytes must have gone elsewhere.
    EXPECT_TRUE(reopened.loadProblem().isEmpty());
    EXPECT_EQ(QStringLiteral("old"),
        reopened.value(App, QStringLiteral("Config"), QStringLiteral("key0"), QString()));
}

TEST_F(SettingsStoreTest, BatchGroupsChangesIntoOneWrite)
{
    FaultyStore store(path());
    {
        SettingsStore::Batch outer(store);
        for (int i = 0; i < 50; ++i)
            ASSERT_TRUE(store.setValue(
                App, QStringLiteral("Meta"), QStringLiteral("k%1").arg(i), QStringLiteral("v")));
        {
            // The inner batch ends without a commit while the outer one is still open, and its end
            // must not cause a write: the counter stays at 0 and no file appears.
            SettingsStore::Batch inner(store);
            ASSERT_TRUE(store.removeValue(App, QStringLiteral("Meta"), QStringLiteral("k3")));
        }
        EXPECT_EQ(0, store.writes);
        EXPECT_FALSE(QFile::exists(path()));
        EXPECT_TRUE(outer.commit().ok);
    }
    // Checked after the outer batch is gone, so its destructor must not write again what commit
    // already wrote.
    EXPECT_EQ(1, store.writes);
    // 50 keys were set and k3 was removed, which leaves 49.
    EXPECT_EQ(49, SettingsStore(path()).allValues(App, QStringLiteral("Meta")).pairs.size());

    store.mode = FaultyStore::Mode::Fail;
    SettingsStore::Batch failing(store);
    // Inside a batch the change is only made in memory, so it succeeds even though writing is set
    // to fail; the error comes out at commit.
    ASSERT_TRUE(store.setValue(App, QStringLiteral("Meta"), QStringLiteral("late"), QStringLiteral("v")));
    EXPECT_FALSE(failing.commit().ok);
}

TEST_F(SettingsStoreTest, UnchangedRewriteDoesNotTouchTheFile)
{
    FaultyStore store(path());
    ASSERT_TRUE(store.setValue(App, QStringLiteral("Config"), QStringLiteral("k"), QStringLiteral("v")));
    // Setting the value a key already has succeeds without a write, so the counter stays at 1.
    ASSERT_TRUE(store.setValue(App, QStringLiteral("Config"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(1, store.writes);
}
