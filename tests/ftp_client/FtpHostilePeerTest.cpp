// Faults no well-kept server shows, from a scripted peer on 127.0.0.1
// (hostilepeer.py): a reset data connection followed by "226", replies that
// trickle, run on or never end, a flood instead of a goodbye, listings near
// the cap, a passive reply that names another host.
#include "FtpTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Codes = std::pair<int, int>;

// Starts the scripted peer with one scenario and sets up a passive client for it. The local folder
// is declared first, so it outlives the client that downloads into it.
struct HostileSession {
    explicit HostileSession(const QString& scenario, int bytes = 200000)
        : peer(QStringLiteral(QUORVEL_FTP_TEST_DIR "/hostilepeer.py"),
            { "--scenario", scenario, "--bytes", QString::number(bytes) })
    {
        client.setHostAddress(peer.address());
        client.setLoginUser("anyone");
        client.setLoginPassword("anything");
        client.setConnectOption(1);
        client.setPassiveDisabled(false);
    }
    // Returns false both when the peer did not start and when Connect failed, which is why the
    // callers print the peer's error. It also uses up the completion of Connect, leaving the
    // recorder ready for the tested request.
    bool login()
    {
        if (!peer.isRunning())
            return false;
        client.Connect();
        return rec.next().codes() == Codes(5, 0);
    }
    // Hidden files are included so that a partial download left under a dot name would show up
    // too.
    QStringList localFiles() const { return QDir(local.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir local;
    PythonService peer;
    ftp::FtpClient client;
    ClientRecorder rec { client };
};

struct DataEnd {
    const char* name;
    const char* scenario;
    int transferType; // 0 ASCII (no SIZE is asked), 1 binary (SIZE refused)
    Codes expected;
};

// gtest finds this overload through the type's namespace, so it has to stay beside the type.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const DataEnd& end, std::ostream* os)
{
    *os << end.name;
}

class FtpDataEnd : public ::testing::TestWithParam<DataEnd> { };

} // namespace

TEST_P(FtpDataEnd, ResetIsAFailedTransferAndAnOrderlyCloseIsNot)
{
    const DataEnd& end = GetParam();
    HostileSession s(end.scenario);
    ASSERT_TRUE(s.login()) << s.peer.error().toStdString();
    const QString target = s.local.filePath("page.htm");
    // An existing target shows what a failed transfer does to it: the old text must survive.
    ASSERT_TRUE(writeFile(target, "previous version"));
    s.client.setTransferType(end.transferType);
    s.client.setSourceFile("page.htm");
    s.client.setTargetFile(target);
    s.client.GetFile();
    const Done d = s.rec.next();
    EXPECT_EQ(d.codes(), end.expected) << d;
    if (end.expected.second != 0) {
        EXPECT_TRUE(d.text.contains("reset")) << d;
        EXPECT_EQ(readAll(target), QByteArray("previous version"));
    } else {
        // The peer sends whole lines of 11 bytes, "page line" with CR LF: 200000 / 11 gives 18181
        // lines. Binary keeps all 199991 bytes; ASCII turns CR LF into LF and stores 181810.
        EXPECT_EQ(readAll(target).size(), end.transferType == 0 ? 200000 / 11 * 10 : 200000 / 11 * 11);
    }
    EXPECT_EQ(s.localFiles(), QStringList { "page.htm" }) << "no partial file is left";
}

// Both ends run in both transfer types. In none of the four is a size available to compare with,
// so the way the connection ended has to decide.
INSTANTIATE_TEST_SUITE_P(Ends, FtpDataEnd,
    ::testing::Values(DataEnd { "ResetInAscii", "reset", 0, { 12, 10053 } },
        DataEnd { "ResetWithSizeRefused", "reset", 1, { 12, 10053 } },
        DataEnd { "OrderlyCloseInAscii", "close", 0, { 12, 0 } },
        DataEnd { "OrderlyCloseWithSizeRefused", "close", 1, { 12, 0 } }));

TEST(FtpHostilePeer, ReplyTricklingLineByLineTimesOutAsAWhole)
{
    HostileSession s("slow-reply");
    ASSERT_TRUE(s.login()) << s.peer.error().toStdString();
    // Set after the login, so that only PrintDir runs under the short limit.
    s.client.setTimeoutMs(1200);
    QElapsedTimer clock;
    clock.start();
    s.client.PrintDir();
    // Waits longer than the five seconds allowed below, so a late timeout fails on the clock and
    // not as a missing completion.
    const Done d = s.rec.next(10000);
    EXPECT_EQ(d.codes(), Codes(10, 10060)) << d;
    EXPECT_LT(clock.elapsed(), 5000) << "a line every 0.3 s must not keep the wait going";
}

TEST(FtpHostilePeer, DisconnectEndsWithinItsWaitWhileTheServerFloods)
{
    HostileSession s("quit-flood");
    ASSERT_TRUE(s.login()) << s.peer.error().toStdString();
    QElapsedTimer clock;
    clock.start();
    s.client.Disconnect();
    const Done d = s.rec.next(20000);
    // Disconnect reports success even though the server never says goodbye properly.
    EXPECT_EQ(d.codes(), Codes(9, 0)) << d;
    EXPECT_LT(clock.elapsed(), 6000) << "the quit wait is three seconds";
    EXPECT_FALSE(s.client.isConnected());
}

TEST(FtpHostilePeer, ListingOverTheCapIsRefusedNamingTheListing)
{
    // 64 MiB plus 196608 bytes, just past the cap.
    HostileSession s("listing", 64 * 1024 * 1024 + 3 * 65536);
    ASSERT_TRUE(s.login()) << s.peer.error().toStdString();
    s.client.List();
    const Done d = s.rec.next(60000);
    EXPECT_EQ(d.codes(), Codes(11, 20601)) << d;
    // The same error code stands for other refusals as well, so the text has to show that the
    // listing was the cause and not a local file.
    EXPECT_TRUE(d.text.contains("listing")) << d;
    EXPECT_FALSE(d.text.contains("local file")) << d;
    // Nothing of the refused listing is kept, not even the part below the cap.
    EXPECT_EQ(s.client.ListingCount(), 0);
}

TEST(FtpHostilePeer, ListingOfManyShortLinesIsKeptLineByLine)
{
    // Each line is "x" with CR LF, three bytes, so 786432 bytes make 262144 lines.
    HostileSession s("listing", 4 * 65536 * 3);
    ASSERT_TRUE(s.login()) << s.peer.error().toStdString();
    s.client.List();
    const Done d = s.rec.next(30000);
    ASSERT_EQ(d.codes(), Codes(11, 0)) << d;
    ASSERT_EQ(s.client.ListingCount(), 4 * 65536);
    EXPECT_EQ(s.client.ListingLine(0), "x");
    EXPECT_EQ(s.client.ListingLine(4 * 65536 - 1), "x");
    // An index equal to the count is one past the end and gives an empty string.
    EXPECT_EQ(s.client.ListingLine(4 * 65536), "");
}

namespace {

// A reply that breaks one of the reader's caps. The last field is the part of the error text that
// names the cap, since both faults share one error code.
struct ReplyFault {
    const char* name;
    const char* scenario;
    int bytes;
    const char* says;
};

void PrintTo(const ReplyFault& fault, std::ostream* os)
{
    *os << fault.name;
}

class FtpReplyFault : public ::testing::TestWithParam<ReplyFault> { };

} // namespace

TEST_P(FtpReplyFault, EndsTheDownloadBeforeItsTimeoutAndLeavesTheFile)
{
    const ReplyFault& fault = GetParam();
    HostileSession s(fault.scenario, fault.bytes);
    ASSERT_TRUE(s.login()) << s.peer.error().toStdString();
    const QString target = s.local.filePath("page.htm");
    ASSERT_TRUE(writeFile(target, "previous version"));
    // Far above what the caps need, so an end before this time can't come from the timeout.
    s.client.setTimeoutMs(10000);
    s.client.setSourceFile("page.htm");
    s.client.setTargetFile(target);
    QElapsedTimer clock;
    clock.start();
    s.client.GetFile();
    const Done d = s.rec.next(30000);
    EXPECT_EQ(d.codes(), Codes(12, 20601)) << d;
    EXPECT_TRUE(d.text.contains(fault.says)) << d;
    EXPECT_LT(clock.elapsed(), 10000) << "the caps end it, not the wait";
    // The failure must be reported once; bytes the peer goes on sending must not cause a second
    // completion.
    EXPECT_TRUE(s.rec.nothingMoreFor(500)) << "nothing more is reported";
    EXPECT_EQ(readAll(target), QByteArray("previous version"));
    EXPECT_EQ(s.localFiles(), QStringList { "page.htm" }) << "no partial file is left";
}

// The first sends one line of 1048576 bytes against a cap of 8192. The second keeps its lines
// short and breaks the cap on their number.
INSTANTIATE_TEST_SUITE_P(Replies, FtpReplyFault,
    ::testing::Values(ReplyFault { "LineOfOneMegabyte", "long-line", 1 << 20, "longer than 8192 bytes" },
        ReplyFault { "MultiLineReplyThatNeverEnds", "endless-reply", 0, "more than 2000 lines" }));

// The address in a passive reply could send the data connection anywhere
// (another host of the network, a service behind the firewall): it goes to
// the host the control connection reached.
TEST(FtpHostilePeer, PassiveReplyNamingAnotherHostStillConnectsToThePeer)
{
    // 11000 bytes are exactly 1000 lines of 11 bytes, matched in full at the end.
    HostileSession s("pasv-elsewhere", 11 * 1000);
    ASSERT_TRUE(s.login()) << s.peer.error().toStdString();
    s.client.setTransferType(1);
    s.client.setSourceFile("page.htm");
    s.client.setTargetFile(s.local.filePath("page.htm"));
    s.client.GetFile();
    const Done d = s.rec.next();
    EXPECT_EQ(d.codes(), Codes(12, 0)) << d;
    EXPECT_EQ(readAll(s.local.filePath("page.htm")), QByteArray("page line\r\n").repeated(1000));
}
