// The secret store's backends: the file of our own, the choice when no
// keyring can be reached, and (inside with-keyring.sh) the real keyring.
#include "platform/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using Status = SecretResult::Status;

// Runs the same round trip against any backend.
void roundTrip(SecretStore& store)
{
    // An ASSERT that fails in here only leaves this helper, so the calling test goes on with its
    // own checks.
    const QString account = QStringLiteral("round trip pwd");
    // A keyring outlives the test run, so an entry left by an earlier run is cleared before
    // NotFound is expected.
    ASSERT_TRUE(store.remove(account).ok());
    EXPECT_EQ(store.load(account).status, Status::NotFound);
    // Non-ASCII text, an equals sign, a backslash, a line break and a blank at the end must all
    // come back unchanged, whatever form the backend keeps them in.
    const QString secret = QStringLiteral("p\u00e4ss w0rd = \\ \r\n end ");
    const SecretResult stored = store.store(account, secret);
    ASSERT_TRUE(stored.ok()) << stored.error.toStdString();
    SecretResult loaded = store.load(account);
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    EXPECT_EQ(loaded.value, secret);
    // Storing under a name already in use replaces the secret instead of failing.
    ASSERT_TRUE(store.store(account, QStringLiteral("second")).ok());
    EXPECT_EQ(store.load(account).value, QStringLiteral("second"));
    ASSERT_TRUE(store.remove(account).ok());
    EXPECT_EQ(store.load(account).status, Status::NotFound);
    // Removing an account that isn't there counts as success, which the first remove above relies
    // on too.
    EXPECT_TRUE(store.remove(account).ok());
}

TEST(SecretFile, KeepsSecretsOnlyForItsOwnerAndRoundTrips)
{
    QTemporaryDir dir;
    // The folder sub does not exist yet, so the store has to create it, and its permissions are
    // checked below as well.
    const QString path = dir.filePath(QStringLiteral("sub/secrets"));
    FileSecretStore store(path);
    roundTrip(store);
    ASSERT_TRUE(store.store(QStringLiteral("a"), QStringLiteral("kept-secret")).ok());
    ASSERT_TRUE(store.store(QStringLiteral("b"), QStringLiteral("other")).ok());
    // Every permission bit of group and others; masking with it must leave nothing, for the file
    // and for its folder.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(path).permissions() & others, QFile::Permissions());
    EXPECT_TRUE(QFileInfo(path).permissions().testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("sub"))).permissions() & others, QFile::Permissions());
    // Another store over the same file sees what the first wrote.
    FileSecretStore again(path);
    EXPECT_EQ(again.load(QStringLiteral("a")).value, QStringLiteral("kept-secret"));
    EXPECT_EQ(again.load(QStringLiteral("b")).value, QStringLiteral("other"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The secret must not stand in the file as plain text. It was read back through a second store
    // just before, so it is there in some other form.
    EXPECT_FALSE(file.readAll().contains("kept-secret"));
}

TEST(SecretFile, AFileThatCannotBeWrittenFails)
{
    QTemporaryDir dir;
    // The store's place is taken by a folder.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("secrets/x")));
    // The path names a folder that itself holds x, so it can neither be opened for writing nor be
    // replaced by a file.
    FileSecretStore store(dir.filePath(QStringLiteral("secrets")));
    const SecretResult result = store.store(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_FALSE(result.error.isEmpty());
}

TEST(SecretChoice, WithoutAUserBusTheFileIsChosen)
{
    // The checks here are EXPECTs, so a failed one still reaches the lines that put the variable
    // back; the keyring test in the same process needs the real address.
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorvel-bus");
    QString why;
    EXPECT_FALSE(secretServiceReachable(&why));
    EXPECT_EQ(why, QStringLiteral("no D-Bus user bus"));
    EXPECT_EQ(SecretStore::chooseBackend()->kind(), SecretStore::Kind::File);
    // qgetenv gives a null array for a variable that was not set, so it is unset again instead of
    // being left behind as an empty one.
    if (saved.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
}

class Keyring : public testing::Test {
protected:
    void SetUp() override
    {
        // Only the presence of the variable counts, not its value. Skipping in SetUp keeps the
        // test body from running.
        if (!qEnvironmentVariableIsSet("QUORVEL_KEYRING_TEST"))
            GTEST_SKIP() << "runs inside with-keyring.sh";
    }
};

TEST_F(Keyring, TheSecretServiceIsChosenAndKeepsSecrets)
{
    QString why;
    ASSERT_TRUE(secretServiceReachable(&why)) << why.toStdString();
    const std::unique_ptr<SecretStore> chosen = SecretStore::chooseBackend();
    ASSERT_EQ(chosen->kind(), SecretStore::Kind::Keyring);
    roundTrip(*chosen);
    // Kept by the keyring itself, so a new store finds it.
    ASSERT_TRUE(chosen->store(QStringLiteral("kept pwd"), QStringLiteral("s3cret")).ok());
    // A separate store object must find the secret, and its removal must show through the first
    // one, so neither may answer from a copy of its own. The removal also leaves the keyring as it
    // was.
    KeyringSecretStore other;
    EXPECT_EQ(other.load(QStringLiteral("kept pwd")).value, QStringLiteral("s3cret"));
    EXPECT_TRUE(other.remove(QStringLiteral("kept pwd")).ok());
    EXPECT_EQ(chosen->load(QStringLiteral("kept pwd")).status, Status::NotFound);
}

} // namespace
