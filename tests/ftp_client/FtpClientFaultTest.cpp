// Bad input and broken servers: each ends in an error event, the session
// stays usable where it can, and a partial download is never reported done.
#include "FtpTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Codes = std::pair<int, int>;

// A server, a client set up to log in to it, and a recorder of the client's events. The tests log
// in, start one request, and take its event with rec.next(), whose codes are the operation and its
// error, 0 for success. Many then damage the server in mid-transfer and follow up with a plain
// PrintDir or Disconnect, to see what is left of the session.
struct Session {
    explicit Session(FtpServerOptions options = {}, bool passive = true)
        : server(options)
    {
        setUpLogin(client, server, passive);
    }
    // Takes the connect event out of the recorder, so the next event a test reads belongs to its
    // own request.
    bool login()
    {
        client.Connect();
        return rec.next().codes() == Codes(5, 0);
    }
    QTemporaryDir local;
    FtpServerFixture server;
    ftp::FtpClient client;
    // Declared after the client, so the recorder is built once the client exists and is destroyed
    // before it.
    ClientRecorder rec { client };
};

TEST(FtpClientFaults, WrongPasswordFailsTheConnect)
{
    Session s;
    ASSERT_TRUE(s.server.isRunning());
    s.client.setLoginPassword("wrong");
    s.client.Connect();
    // Errors above 20000 that come from a reply carry its code: 20530 is the server's 530.
    EXPECT_EQ(s.rec.next().codes(), Codes(5, 20530));
    EXPECT_FALSE(s.client.isConnected());
    // The protocol lines are shown to a user, so the password must not appear in them, even when
    // it was a wrong one.
    for (const QString& line : s.rec.protocol)
        EXPECT_FALSE(line.contains("wrong")) << line.toStdString();
}

TEST(FtpClientFaults, RefusalOfEachCommandReachesItsEventAndTheSessionGoesOn)
{
    Session s;
    ASSERT_TRUE(s.login());
    // The folder has to be there already for the MKD below to be refused.
    ASSERT_TRUE(QDir(s.server.root()).mkdir("exists"));
    ftp::FtpClient& c = s.client;
    struct Case {
        const char* what;
        std::function<void()> request;
        Codes expected;
    };
    const std::vector<Case> cases = {
        { "CWD to a missing folder", [&] { c.ChangeDir("missing"); }, { 4, 20550 } },
        { "MKD of an existing folder", [&] { c.setRemoteDirectory("exists"), c.MakeDir(); }, { 6, 20550 } },
        { "RMD of a missing folder", [&] { c.setRemoteDirectory("missing"), c.RemoveDir(); }, { 8, 20550 } },
        { "DELE of a missing file", [&] { c.setTargetFile("missing.htm"), c.DeleteFile(); }, { 7, 20550 } },
        { "RNFR of a missing file", [&] { c.Rename("missing.htm", "new.htm"); }, { 19, 20550 } },
        { "LIST of a missing path", [&] { c.setListArgument("missing"), c.List(); }, { 11, 20550 } },
        { "RETR of a missing file",
            [&] { c.setSourceFile("missing.htm"), c.setTargetFile(s.local.filePath("m.htm")), c.GetFile(); },
            { 12, 20550 } },
        { "STOR into a missing folder",
            [&] {
                // The local file must exist, so that the refusal comes from the server and not
                // from opening the file.
                writeFile(s.local.filePath("up.htm"), "x");
                c.setSourceFile(s.local.filePath("up.htm")), c.setTargetFile("missing/up.htm"), c.PutFile();
            },
            { 15, 20550 } },
        { "unknown raw command", [&] { c.SendCommand("XYZZY"); }, { 22, 20500 } },
        { "raw command with a bad argument", [&] { c.SendCommand("SITE chmod 999 nothing"); },
            { 22, 20501 } },
    };
    for (const Case& k : cases) {
        k.request();
        const Done d = s.rec.next();
        EXPECT_EQ(d.codes(), k.expected) << k.what << ": " << d;
        EXPECT_FALSE(d.text.isEmpty()) << k.what;
        // A good answer here shows that the refused command left no reply unread. Otherwise this
        // request would pick up the old reply and every later one would be a step behind.
        c.PrintDir();
        EXPECT_EQ(s.rec.next().codes(), Codes(10, 0)) << "after " << k.what;
    }
    // The list argument stays set in the client until it is changed.
    c.setListArgument("");
    // The refused download must not have created its target.
    EXPECT_FALSE(QFileInfo::exists(s.local.filePath("m.htm")));
}

TEST(FtpClientFaults, ServerBusyReplyFailsTheConnect)
{
    // The first session takes the only place and keeps it until the end of the test, so the second
    // client is greeted with a 421.
    Session first({ .maxConnections = 1 });
    ASSERT_TRUE(first.login());
    ftp::FtpClient second;
    ClientRecorder rec(second);
    setUpLogin(second, first.server, true);
    second.Connect();
    const Done d = rec.next();
    EXPECT_EQ(d.codes(), Codes(5, 20421)) << d;
}

TEST(FtpClientFaults, UnreachableServerAndBadAddressFailTheConnect)
{
    ftp::FtpClient client;
    ClientRecorder rec(client);
    // Nothing is expected to listen on port 1, so the connection is refused.
    client.setHostAddress("127.0.0.1:1");
    client.Connect();
    EXPECT_EQ(rec.next().codes(), Codes(5, 10061));
    // 99999 is beyond the highest port, 65535. It fails with the same error as a name that cannot
    // be resolved.
    client.setHostAddress("127.0.0.1:99999");
    client.Connect();
    EXPECT_EQ(rec.next().codes(), Codes(5, 11001));
    // Names under .invalid are reserved and never resolve. The same client is used for all three
    // attempts, so a failed connect must leave it ready for another.
    client.setHostAddress("no-such-host.invalid");
    client.Connect();
    EXPECT_EQ(rec.next().codes(), Codes(5, 11001));
}

// Only the second connection, the one for the data, is refused. The listing fails, while the
// control connection still answers.
TEST(FtpClientFaults, RefusedDataConnectionFailsTheListingButNotTheSession)
{
    Session s({ .refuseDataConnections = true });
    ASSERT_TRUE(s.login());
    s.client.List();
    const Done d = s.rec.next();
    EXPECT_EQ(d.codes(), Codes(11, 10061)) << d;
    s.client.PrintDir();
    EXPECT_EQ(s.rec.next().codes(), Codes(10, 0));
}

TEST(FtpClientFaults, ServerDyingMidDownloadIsNoSuccessAndLeavesNoFile)
{
    // At 256 KB a second the 4 MB take about 16 seconds, which leaves ample time to stop the
    // server in the middle.
    Session s({ .throttleBytesPerSecond = 256 * 1024 });
    ASSERT_TRUE(s.login());
    ASSERT_TRUE(writeFile(s.server.rootPath("big.bin"), QByteArray(4 * 1024 * 1024, 'b')));
    // An older file of the same name is in place, to show that a failed download does not touch
    // it.
    ASSERT_TRUE(writeFile(s.local.filePath("big.bin"), "previous version"));
    s.client.setSourceFile("big.bin");
    s.client.setTargetFile(s.local.filePath("big.bin"));
    s.client.GetFile();
    // Progress proves that bytes are moving; stopping the server earlier would test a failed start
    // instead.
    ASSERT_TRUE(ClientRecorder::waitUntil([&] { return !s.rec.progress.empty(); }, 10000));
    s.server.kill();
    const Done d = s.rec.next();
    EXPECT_EQ(d.codes(), Codes(12, 10054)) << d;
    EXPECT_EQ(readAll(s.local.filePath("big.bin")), QByteArray("previous version"));
    // Hidden files are listed too, so a leftover partial download is found under whatever name it
    // has.
    EXPECT_EQ(QDir(s.local.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "big.bin" }));
    // Disconnecting from a server that is gone still ends with its own event and without an error.
    s.client.Disconnect();
    EXPECT_EQ(s.rec.next().codes(), Codes(9, 0));
}

TEST(FtpClientFaults, ServerDyingMidUploadIsNoSuccess)
{
    Session s({ .throttleBytesPerSecond = 256 * 1024 });
    ASSERT_TRUE(s.login());
    ASSERT_TRUE(writeFile(s.local.filePath("up.bin"), QByteArray(8 * 1024 * 1024, 'u')));
    s.client.setSourceFile(s.local.filePath("up.bin"));
    s.client.setTargetFile("up.bin");
    s.client.PutFile();
    ASSERT_TRUE(ClientRecorder::waitUntil([&] { return !s.rec.progress.empty(); }, 10000));
    s.server.kill();
    const Done d = s.rec.next();
    // Only the operation and the presence of an error are checked, as the exact code is left open
    // here.
    EXPECT_EQ(d.op, 15) << d;
    EXPECT_NE(d.error, 0) << d;
    EXPECT_FALSE(d.text.isEmpty()) << d;
    // The broken connection must not produce a second event after the one for the upload.
    EXPECT_TRUE(s.rec.nothingMoreFor(500)) << "nothing more is reported";
    EXPECT_EQ(readAll(s.local.filePath("up.bin")).size(), 8 * 1024 * 1024) << "the local file is untouched";
    s.client.Disconnect();
    EXPECT_EQ(s.rec.next().codes(), Codes(9, 0));
}

TEST(FtpClientFaults, FileShrinkingOnTheServerMidDownloadIsNoSuccess)
{
    Session s({ .throttleBytesPerSecond = 256 * 1024 });
    ASSERT_TRUE(s.login());
    ASSERT_TRUE(writeFile(s.server.rootPath("big.bin"), QByteArray(4 * 1024 * 1024, 'b')));
    s.client.setTransferType(1);
    s.client.setSourceFile("big.bin");
    s.client.setTargetFile(s.local.filePath("big.bin"));
    s.client.GetFile();
    ASSERT_TRUE(ClientRecorder::waitUntil([&] { return !s.rec.progress.empty(); }, 10000));
    // The server reads on from a file that now ends early, and says 226.
    ASSERT_TRUE(QFile::resize(s.server.rootPath("big.bin"), 16 * 1024));
    const Done d = s.rec.next();
    EXPECT_EQ(d.codes(), Codes(12, 20601)) << d;
    // 4194304 is 4 * 1024 * 1024, the size the file had when the download began.
    EXPECT_TRUE(d.text.contains("of 4194304 bytes")) << d;
    EXPECT_TRUE(QDir(s.local.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // The transfer came to its regular end for the server, so the session is still in step.
    s.client.PrintDir();
    EXPECT_EQ(s.rec.next().codes(), Codes(10, 0));
}

TEST(FtpClientFaults, StalledServerTimesOutWithAClearError)
{
    Session s;
    ASSERT_TRUE(s.login());
    // Shortened only after the login, which keeps the normal limit.
    s.client.setTimeoutMs(800);
    s.server.pause();
    s.client.PrintDir();
    // The wait of 5000 ms is well above the 800 ms limit, so the client's own error arrives first.
    const Done d = s.rec.next(5000);
    EXPECT_EQ(d.codes(), Codes(10, 10060)) << d;
    EXPECT_TRUE(d.text.contains("did not answer")) << d;
    // The timeout gave up the connection. The next request therefore fails with another code,
    // 10038, instead of waiting once more.
    s.client.PrintDir();
    EXPECT_EQ(s.rec.next().codes(), Codes(10, 10038));
    s.client.Disconnect();
    EXPECT_EQ(s.rec.next().codes(), Codes(9, 0));
}

TEST(FtpClientFaults, ServerStallingBeforeItsGreetingTimesOut)
{
    Session s;
    s.client.setTimeoutMs(800);
    // Paused before the connect, so the time limit has to cover the wait for the greeting as well.
    s.server.pause();
    s.client.Connect();
    EXPECT_EQ(s.rec.next(5000).codes(), Codes(5, 10060));
}

TEST(FtpClientFaults, DownloadStallingMidFileIsNoSuccessAndLeavesNoFile)
{
    Session s({ .throttleBytesPerSecond = 256 * 1024 });
    ASSERT_TRUE(s.login());
    ASSERT_TRUE(writeFile(s.server.rootPath("big.bin"), QByteArray(4 * 1024 * 1024, 'b')));
    // The limit applies to a transfer that has already delivered data: it ends after 800 ms of
    // silence, though the connection stays open.
    s.client.setTimeoutMs(800);
    s.client.setSourceFile("big.bin");
    s.client.setTargetFile(s.local.filePath("big.bin"));
    s.client.GetFile();
    ASSERT_TRUE(ClientRecorder::waitUntil([&] { return !s.rec.progress.empty(); }, 10000));
    s.server.pause();
    EXPECT_EQ(s.rec.next(5000).codes(), Codes(12, 10060));
    EXPECT_TRUE(QDir(s.local.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    s.server.resume();
}

// The parameter is the passive flag, so each abort test runs with the data connection opened from
// either side.
class FtpClientAbort : public ::testing::TestWithParam<bool> { };

TEST_P(FtpClientAbort, AbortedDownloadGivesNoEventAndLateRepliesAreSkipped)
{
    Session s({ .throttleBytesPerSecond = 256 * 1024 }, GetParam());
    ASSERT_TRUE(s.login());
    ASSERT_TRUE(writeFile(s.server.rootPath("big.bin"), QByteArray(4 * 1024 * 1024, 'b')));
    s.client.setSourceFile("big.bin");
    s.client.setTargetFile(s.local.filePath("big.bin"));
    s.client.GetFile();
    ASSERT_TRUE(ClientRecorder::waitUntil([&] { return !s.rec.progress.empty(); }, 10000));
    s.client.Abort();
    // An abort is silent: neither a success nor an error is reported for the download, and no
    // partial file remains.
    EXPECT_TRUE(s.rec.nothingMoreFor(1000));
    EXPECT_TRUE(QDir(s.local.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // The server may still send replies that belong to the aborted transfer. They have to be
    // skipped, or this request would take one of them for its own answer.
    s.client.PrintDir();
    const Done d = s.rec.next();
    EXPECT_EQ(d.codes(), Codes(10, 0)) << d;
    // The folder can only be right if the reply that was read is the one to this request.
    EXPECT_EQ(s.client.RemoteDirectory(), QString("/"));
    // A listing needs a data connection of its own, so this shows that a new one can be opened
    // after the abort.
    s.client.List();
    EXPECT_EQ(s.rec.next().codes(), Codes(11, 0));
}

TEST_P(FtpClientAbort, AbortedUploadGivesNoEventAndTheSessionGoesOn)
{
    Session s({ .throttleBytesPerSecond = 256 * 1024 }, GetParam());
    ASSERT_TRUE(s.login());
    ASSERT_TRUE(writeFile(s.local.filePath("up.bin"), QByteArray(8 * 1024 * 1024, 'u')));
    s.client.setSourceFile(s.local.filePath("up.bin"));
    s.client.setTargetFile("up.bin");
    s.client.PutFile();
    ASSERT_TRUE(ClientRecorder::waitUntil([&] { return !s.rec.progress.empty(); }, 10000));
    s.client.Abort();
    // A server that keeps the part it received may report the upload as complete; that reply must
    // not become an event.
    EXPECT_TRUE(s.rec.nothingMoreFor(1000));
    s.client.SendCommand("NOOP");
    EXPECT_EQ(s.rec.next().codes(), Codes(22, 0));
    s.client.Disconnect();
    EXPECT_EQ(s.rec.next().codes(), Codes(9, 0));
}

// The generated names end in Passive or Active, so a failure tells the mode.
INSTANTIATE_TEST_SUITE_P(Modes, FtpClientAbort, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Passive" : "Active"; });

TEST(FtpClientFaults, DisconnectCompletesOnADeadConnection)
{
    Session s;
    ASSERT_TRUE(s.login());
    s.server.pause();
    // The paused server never answers, so this limit decides how long the disconnect can take. The
    // wait below allows a second more.
    s.client.setTimeoutMs(5000);
    s.client.Disconnect();
    // The error is 0 even though the server said nothing: leaving counts as done either way.
    EXPECT_EQ(s.rec.next(6000).codes(), Codes(9, 0));
    EXPECT_FALSE(s.client.isConnected());
}

// A server gone with a reset the program has not read yet: the command
// written next finds it at once, inside the call that writes it. The session
// ends with one event, and nothing is reported after it.
TEST(FtpClientFaults, ResetFoundWhileWritingACommandEndsTheSessionOnce)
{
    Session s;
    ASSERT_TRUE(s.login());
    s.server.pause();
    s.client.ChangeDir("somewhere");
    EXPECT_TRUE(s.rec.nothingMoreFor(200)) << "the CWD is written and left unread";
    s.server.kill(); // closing with the CWD unread resets the connection
    QThread::msleep(300); // no events: the reset waits unread
    s.client.Abort(); // the NOOP that follows an abort meets the reset
    const Done d = s.rec.next(5000);
    // Operation 9 is the disconnect event. The pending ChangeDir gets none of its own, so the loss
    // of the session is reported once.
    EXPECT_EQ(d.op, 9) << d;
    EXPECT_FALSE(s.client.isConnected());
    EXPECT_TRUE(s.rec.nothingMoreFor(1000)) << "nothing more is reported";
}

} // namespace

namespace {

// In active mode whoever reaches the listening port first could feed the
// download; only the server's address may.
TEST(FtpClientFaults, ActiveModeTurnsAwayADataConnectionFromAnotherAddress)
{
    // Active mode: the client listens and names its port to the server in a PORT command.
    Session s({}, false);
    ASSERT_TRUE(s.login());
    ASSERT_TRUE(writeFile(s.server.rootPath("real.htm"), "the real page"));
    QTcpSocket intruder;
    bool intruded = false;
    QObject::connect(&s.client, &ftp::FtpClient::ProtocolLine, [&](const QString& line) {
        // Acts on the first PORT line only, once the connection has succeeded.
        if (!line.startsWith("PORT ") || intruded)
            return;
        const QStringList n = line.mid(5).trimmed().split(',');
        // PORT carries four numbers for the address and two for the port, high byte first: 4,210
        // is 4 * 256 + 210 = 1234.
        const quint16 port = quint16(n[4].toInt() * 256 + n[5].toInt());
        // The PORT command is still in the client's buffer, so the intruder
        // arrives before the server does.
        intruder.bind(QHostAddress("127.0.0.2"));
        intruder.connectToHost(QHostAddress::LocalHost, port);
        // Waiting here, inside the client's own signal, holds the client up until the connection
        // stands.
        intruded = intruder.waitForConnected(2000);
        intruder.write("forged content");
        intruder.flush();
    });
    s.client.setSourceFile("real.htm");
    s.client.setTargetFile(s.local.filePath("real.htm"));
    s.client.GetFile();
    const Done d = s.rec.next();
    // Without a connection from the other address the checks below would pass and prove nothing.
    ASSERT_TRUE(intruded);
    EXPECT_EQ(d.codes(), Codes(12, 0)) << d;
    EXPECT_EQ(readAll(s.local.filePath("real.htm")), QByteArray("the real page"));
}

} // namespace

namespace {

// A device is no file a download may replace or write into.
TEST(FtpClientFaults, DownloadIntoADeviceThatRefusesTheBytesIsNoSuccess)
{
    // The device is particular to some systems. Where it exists it can be opened, but every write
    // fails as if the disk were full.
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    Session s;
    ASSERT_TRUE(s.login());
    ASSERT_TRUE(writeFile(s.server.rootPath("small.htm"), "<p>a small page</p>"));
    s.client.setSourceFile("small.htm");
    s.client.setTargetFile("/dev/full");
    s.client.GetFile();
    const Done d = s.rec.next();
    // The server did its part, so the error comes from the local side and the session goes on.
    EXPECT_EQ(d.codes(), Codes(12, 20601)) << d;
    s.client.PrintDir();
    EXPECT_EQ(s.rec.next().codes(), Codes(10, 0));
}

} // namespace

namespace {

// Opening a pipe for writing waits for a reader: a download into one would
// hang the program. Only a regular file or a new name is taken.
TEST(FtpClientFaults, DownloadIntoAPipeIsRefusedAtOnce)
{
    Session s;
    ASSERT_TRUE(s.login());
    ASSERT_TRUE(writeFile(s.server.rootPath("small.htm"), "<p>a small page</p>"));
    const QString pipe = s.local.filePath("pipe.htm");
    // Stops the test if the pipe cannot be made, since GetFile would then find an unused name and
    // simply succeed.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    s.client.setSourceFile("small.htm");
    s.client.setTargetFile(pipe);
    s.client.GetFile();
    const Done d = s.rec.next(5000);
    EXPECT_EQ(d.codes(), Codes(12, 20601)) << d;
    // The text tells this refusal from other local failures that share the code 20601.
    EXPECT_TRUE(d.text.contains("not a regular file")) << d;
    s.client.PrintDir();
    EXPECT_EQ(s.rec.next().codes(), Codes(10, 0));
}

// The partial download's name must not grow with the target's: a name may
// use all 255 bytes the system allows.
TEST(FtpClientFaults, FileWithTheLongestNamesDownloads)
{
    Session s;
    ASSERT_TRUE(s.login());
    for (int length : { 249, 255 }) {
        SCOPED_TRACE(length);
        // The extension takes 4 of the characters: for 255 there are 251 times n and then .htm.
        const QString name = QString(length - 4, QLatin1Char('n')) + ".htm";
        ASSERT_TRUE(writeFile(s.server.rootPath(name), "<p>long</p>"));
        s.client.setSourceFile(name);
        s.client.setTargetFile(s.local.filePath(name));
        s.client.GetFile();
        const Done d = s.rec.next();
        EXPECT_EQ(d.codes(), Codes(12, 0)) << d;
        EXPECT_EQ(readAll(s.local.filePath(name)), QByteArray("<p>long</p>"));
    }
    // One file for each length and nothing else, hidden files included, so no partial download was
    // left behind.
    EXPECT_EQ(QDir(s.local.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

} // namespace
