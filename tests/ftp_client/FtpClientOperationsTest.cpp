// Every operation of the client against a real server, in passive and in
// active mode.
#include "FtpTestSupport.h"
#include "ftp/ListingParser.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using Codes = std::pair<int, int>;

// The parameter is true for passive and false for active mode. Every test gets its own server and
// client. The members are destroyed in reverse order: the recorder goes before the client it
// watches, and the client before the server.
class FtpClientOperations : public ::testing::TestWithParam<bool> {
protected:
    // Takes the completion of Connect off the recorder, so the first rec.next() in a test belongs
    // to that test's own request. A fatal failure here makes gtest skip the test body.
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        setUpLogin(client, server, GetParam());
        client.Connect();
        const Done d = rec.next();
        // The pair holds the operation number and then the error, 0 for success. Connect is
        // operation 5.
        ASSERT_EQ(d.codes(), Codes(5, 0)) << d;
    }

    FtpServerFixture server;
    ftp::FtpClient client;
    ClientRecorder rec { client };
};

TEST_P(FtpClientOperations, ListingIsReadyBeforeListCompletesAndKeepsNamesWhole)
{
    ASSERT_TRUE(QDir(server.root()).mkdir("My Docs"));
    ASSERT_TRUE(writeFile(server.rootPath("a page.htm"), "<p>hello</p>"));
    ASSERT_TRUE(writeFile(server.rootPath("Übersicht.txt"), "x"));
    client.setListArgument("");
    client.List();
    const Done d = rec.next();
    ASSERT_EQ(d.codes(), Codes(11, 0)) << d;
    // Keeps the index size() - 2 below from wrapping round, since the size is unsigned.
    ASSERT_GE(rec.sequence.size(), 2u);
    // The last entry is the completion itself, so the listing must have been announced directly
    // before it. A handler of the completion can then read the lines at once.
    EXPECT_EQ(rec.sequence[rec.sequence.size() - 2], QString("listing"));

    QStringList lines;
    for (int i = 0; i < client.ListingCount(); ++i)
        lines << client.ListingLine(i);
    const ftp::RemoteListing listing = ftp::parseListing(lines, QDateTime::currentDateTimeUtc());
    QStringList names;
    for (const ftp::RemoteEntry& e : listing.entries)
        names << e.name;
    // The order is compared too: the capital M sorts before the small a, and Ü comes after both.
    EXPECT_EQ(names, QStringList({ "My Docs", "a page.htm", "Übersicht.txt" }));
    // "<p>hello</p>" is 3 + 5 + 4 = 12 bytes.
    EXPECT_EQ(listing.entries[1].size, 12);
    EXPECT_EQ(listing.skippedLines, 0);
}

TEST_P(FtpClientOperations, FolderOperationsChangeTheServerFolders)
{
    // MakeDir, RemoveDir and ChangeDir without an argument take their folder from this property.
    // ChangeDir("site") below is handed the name directly.
    client.setRemoteDirectory("site");
    client.MakeDir();
    EXPECT_EQ(rec.next().codes(), Codes(6, 0));
    EXPECT_TRUE(QFileInfo(server.rootPath("site")).isDir());

    client.ChangeDir("site");
    EXPECT_EQ(rec.next().codes(), Codes(4, 0));
    // The request named "site", but the property now holds the absolute path.
    EXPECT_EQ(client.RemoteDirectory(), QString("/site"));

    client.ChangeDirUp();
    EXPECT_EQ(rec.next().codes(), Codes(14, 0));
    // The path is read back only after PrintDir has completed.
    client.PrintDir();
    EXPECT_EQ(rec.next().codes(), Codes(10, 0));
    EXPECT_EQ(client.RemoteDirectory(), QString("/"));

    client.Rename("site", "My Site");
    EXPECT_EQ(rec.next().codes(), Codes(19, 0));
    EXPECT_TRUE(QFileInfo(server.rootPath("My Site")).isDir());

    // The same steps again with a blank in the name, which must reach the server as one argument.
    client.setRemoteDirectory("My Site");
    client.ChangeDir();
    EXPECT_EQ(rec.next().codes(), Codes(4, 0));
    EXPECT_EQ(client.RemoteDirectory(), QString("/My Site"));
    // "My Site" is a relative name, so the session has to be back in the parent before RemoveDir
    // can find it.
    client.ChangeDirUp();
    EXPECT_EQ(rec.next().codes(), Codes(14, 0));

    // Set anew because ChangeDir left "/My Site" in the property.
    client.setRemoteDirectory("My Site");
    client.RemoveDir();
    EXPECT_EQ(rec.next().codes(), Codes(8, 0));
    EXPECT_FALSE(QFileInfo::exists(server.rootPath("My Site")));
}

TEST_P(FtpClientOperations, DeleteFileRemovesIt)
{
    ASSERT_TRUE(writeFile(server.rootPath("old.htm"), "x"));
    client.setTargetFile("old.htm");
    client.DeleteFile();
    EXPECT_EQ(rec.next().codes(), Codes(7, 0));
    // Looks at the server's disk, so a success code without a deletion would still fail.
    EXPECT_FALSE(QFileInfo::exists(server.rootPath("old.htm")));
}

TEST_P(FtpClientOperations, RawCommandsCompleteWithTheServersAnswer)
{
    ASSERT_TRUE(writeFile(server.rootPath("perm.htm"), "x"));
    client.setCommandText("SITE chmod 640 perm.htm");
    client.SendCommand();
    EXPECT_EQ(rec.next().codes(), Codes(22, 0));
    // The mask keeps the owner, group and other bits and drops Qt's separate bits for the current
    // user. Mode 640 is then read and write for the owner plus read for the group.
    EXPECT_EQ(QFileInfo(server.rootPath("perm.htm")).permissions() & 0x7077,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);

    // The log keeps growing, so its length now marks where the lines of the next command begin.
    const qsizetype before = rec.protocol.size();
    client.SendCommand("HELP");
    EXPECT_EQ(rec.next().codes(), Codes(22, 0));
    const QStringList help = rec.protocol.mid(before);
    // The command itself, at least one "214-" line and the closing "214 " line.
    ASSERT_GE(help.size(), 3);
    EXPECT_EQ(help.first(), QString("HELP\r\n"));
    EXPECT_TRUE(help[1].startsWith("214-")) << help[1].toStdString();
    EXPECT_TRUE(help.last().startsWith("214 ")) << help.last().toStdString();
    for (const QString& line : help)
        EXPECT_TRUE(line.endsWith("\r\n"));

    client.SendCommand("NOSUCHCMD");
    // A command the server refuses still completes as operation 22, with the refusal in the error.
    EXPECT_EQ(rec.next().codes(), Codes(22, 20500));

    // The server hangs up after a raw QUIT; the session's end is reported.
    client.SendCommand("QUIT");
    // One request gives two completions here: first its own, then operation 9, although Disconnect
    // was not called.
    EXPECT_EQ(rec.next().codes(), Codes(22, 0));
    EXPECT_EQ(rec.next().codes(), Codes(9, 0));
    EXPECT_FALSE(client.isConnected());
}

TEST_P(FtpClientOperations, RequestsMadeWhileBusyRunInOrder)
{
    // All four requests are made before the event loop runs again, so the later ones arrive while
    // the first is pending. PrintDir comes twice to show that equal requests are not merged.
    client.PrintDir();
    client.List();
    client.SendCommand("NOOP");
    client.PrintDir();
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        const Done d = rec.next();
        EXPECT_EQ(d.error, 0) << d;
        order.push_back(d.op);
    }
    EXPECT_EQ(order, std::vector<int>({ 10, 11, 22, 10 }));
}

TEST_P(FtpClientOperations, SynchronousCallsReturnWhenDone)
{
    client.setSynchronous(true);
    client.setRemoteDirectory("sync");
    client.MakeDir();
    // Connect from SetUp and MakeDir. There is no rec.next() here: the completion must be recorded
    // by the time the call returns.
    EXPECT_EQ(rec.done.size(), 2u);
    EXPECT_TRUE(QFileInfo(server.rootPath("sync")).isDir());
    client.Disconnect();
    ASSERT_EQ(rec.done.size(), 3u);
    EXPECT_EQ(rec.done.back().codes(), Codes(9, 0));
    client.Disconnect();
    ASSERT_EQ(rec.done.size(), 4u);
    // Without a session the call must still return and add exactly one completion, the fifth, with
    // an error.
    client.PrintDir();
    ASSERT_EQ(rec.done.size(), 5u);
    EXPECT_EQ(rec.done.back().codes(), Codes(10, 10038));
}

// Makes no request of its own; the lines come from the login in SetUp.
TEST_P(FtpClientOperations, PasswordNeverReachesTheProtocolLines)
{
    EXPECT_TRUE(rec.protocol.contains("PASS (hidden)\r\n"));
    // Shows that the log really holds the login. With an empty log the loop below would pass
    // without testing anything.
    EXPECT_TRUE(rec.protocol.contains(QString("USER ") + FtpServerFixture::user + "\r\n"));
    for (const QString& line : rec.protocol)
        EXPECT_FALSE(line.contains(FtpServerFixture::password)) << line.toStdString();
}

TEST_P(FtpClientOperations, PasswordSentAsARawCommandIsHiddenToo)
{
    const qsizetype before = rec.protocol.size();
    // Written in small letters on purpose: the command must be recognised in either case, and the
    // log shows it as "PASS (hidden)".
    client.SendCommand(QString("pass ") + FtpServerFixture::password);
    // Only the operation is compared, as the server's answer to a password after login does not
    // matter here.
    EXPECT_EQ(rec.next().op, 22);
    const QStringList sent = rec.protocol.mid(before);
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.first(), QString("PASS (hidden)\r\n"));
    for (const QString& line : sent)
        EXPECT_FALSE(line.contains(FtpServerFixture::password)) << line.toStdString();
}

// These refusals come back as the return value of the call, not as a completion. CR LF, LF, NUL
// and CR are each tried, spread over different operations.
TEST_P(FtpClientOperations, ArgumentsWithLineBreaksAreRefusedAndNothingIsSent)
{
    ASSERT_TRUE(writeFile(server.rootPath("keep.htm"), "x"));
    const qsizetype before = rec.protocol.size();
    const ftp::FtpCall call = client.ChangeDir("x\r\nDELE keep.htm");
    EXPECT_EQ(call.code, 20601);
    client.setTargetFile("keep.htm\nQUIT");
    EXPECT_EQ(client.DeleteFile().code, 20601);
    // The NUL is added as a QChar because a C string literal would end at it.
    EXPECT_EQ(client.SendCommand(QString("NOOP") + QChar(0) + "DELE keep.htm").code, 20601);
    client.setRemoteDirectory("a\rb");
    EXPECT_EQ(client.MakeDir().code, 20601);
    EXPECT_TRUE(rec.nothingMoreFor(300));
    EXPECT_EQ(rec.protocol.size(), before);
    // Had the text after a line break gone out, the server would have taken "DELE keep.htm" as a
    // command of its own.
    EXPECT_TRUE(QFileInfo::exists(server.rootPath("keep.htm")));
}

TEST_P(FtpClientOperations, DisconnectCompletesAndLaterRequestsReportNotConnected)
{
    client.Disconnect();
    EXPECT_EQ(rec.next().codes(), Codes(9, 0));
    EXPECT_FALSE(client.isConnected());
    // Disconnecting without a session counts as success, while PrintDir in the same state is an
    // error.
    client.Disconnect();
    EXPECT_EQ(rec.next().codes(), Codes(9, 0));
    client.PrintDir();
    EXPECT_EQ(rec.next().codes(), Codes(10, 10038));
    // The same client object can start a new session after the old one has ended. A second Connect
    // during that session is refused and reported as a completion.
    client.Connect();
    EXPECT_EQ(rec.next().codes(), Codes(5, 0));
    client.Connect();
    EXPECT_EQ(rec.next().codes(), Codes(5, 20602));
}

INSTANTIATE_TEST_SUITE_P(Modes, FtpClientOperations, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Passive" : "Active"; });

} // namespace
