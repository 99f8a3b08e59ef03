// Sessions through a firewall: SOCKS 4, SOCKS 5 with a logon, and a pipe.
#include "FtpTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Codes = std::pair<int, int>;

// A client that reaches its server through the given firewall. The constructor sets the login
// first and then the firewall type, address and logon, all before anything connects; run() then
// does the same three requests for each type. The tests compare the result with allWorked and look
// at the firewall's own output to see that the connections really went through it.
struct FirewalledSession {
    FirewalledSession(
        int type, FirewallFixture& firewall, const QString& user = {}, const QString& password = {})
    {
        setUpLogin(client, server, true);
        client.setFirewallType(type);
        client.setFirewallHost("127.0.0.1");
        // The port is handed over in 16 signed bits, so one above 32767 goes in as a negative
        // number with the same bits: 40000 as -25536.
        client.setFirewallPort(qint16(firewall.port()));
        client.setFirewallUser(user);
        client.setFirewallPassword(password);
    }
    // Logs in, lists and downloads one file; the codes of the three events.
    std::vector<Codes> run()
    {
        writeFile(server.rootPath("page.htm"), "<p>through the firewall</p>");
        std::vector<Codes> codes;
        client.Connect();
        // Each event is awaited before the next request is made, so the codes stand in the order
        // of the requests.
        codes.push_back(rec.next().codes());
        client.List();
        codes.push_back(rec.next().codes());
        client.setSourceFile("page.htm");
        client.setTargetFile(local.filePath("page.htm"));
        client.GetFile();
        codes.push_back(rec.next().codes());
        return codes;
    }
    QTemporaryDir local;
    FtpServerFixture server;
    ftp::FtpClient client;
    ClientRecorder rec { client };
};

const std::vector<Codes> allWorked = { { 5, 0 }, { 11, 0 }, { 12, 0 } };

// Type 1 is SOCKS 4. Passive mode is switched off on the client and PASV must be sent all the
// same, as the client has to open the data connections itself to take them through the firewall.
TEST(FtpClientFirewall, Socks4CarriesControlAndDataAndForcesPassiveMode)
{
    FirewallFixture firewall;
    ASSERT_TRUE(firewall.isRunning()) << firewall.error().toStdString();
    FirewalledSession s(1, firewall, "socksuser");
    s.client.setPassiveDisabled(true);
    EXPECT_EQ(s.run(), allWorked);
    EXPECT_EQ(readAll(s.local.filePath("page.htm")), QByteArray("<p>through the firewall</p>"));
    EXPECT_TRUE(s.rec.protocol.contains("PASV\r\n"));
    const QStringList relayed = firewall.output();
    // One control connection and one data connection each for the listing and the download make at
    // least three lines.
    ASSERT_GE(relayed.size(), 3) << relayed.join(" | ").toStdString();
    EXPECT_EQ(relayed[0], QString("CONNECT 127.0.0.1:%1").arg(s.server.port()));
}

// Type 2 is SOCKS 5, here with a firewall that asks for a user and a password.
TEST(FtpClientFirewall, Socks5WithLogonCarriesControlAndData)
{
    FirewallFixture firewall({}, "fwuser", "fwpass");
    ASSERT_TRUE(firewall.isRunning()) << firewall.error().toStdString();
    FirewalledSession s(2, firewall, "fwuser", "fwpass");
    EXPECT_EQ(s.run(), allWorked);
    EXPECT_EQ(readAll(s.local.filePath("page.htm")), QByteArray("<p>through the firewall</p>"));
    const QStringList relayed = firewall.output();
    ASSERT_GE(relayed.size(), 3) << relayed.join(" | ").toStdString();
    EXPECT_EQ(relayed[0], QString("CONNECT 127.0.0.1:%1").arg(s.server.port()));
    // The firewall's password must stay out of the protocol lines, like the login password.
    for (const QString& line : s.rec.protocol)
        EXPECT_FALSE(line.contains("fwpass"));
}

TEST(FtpClientFirewall, Socks5WithWrongLogonFailsTheConnect)
{
    FirewallFixture firewall({}, "fwuser", "fwpass");
    ASSERT_TRUE(firewall.isRunning()) << firewall.error().toStdString();
    FirewalledSession s(2, firewall, "fwuser", "nope");
    s.client.Connect();
    const Done d = s.rec.next();
    EXPECT_EQ(d.op, 5);
    // The test asks for some error on the connect event and does not fix which.
    EXPECT_NE(d.error, 0) << d;
    EXPECT_FALSE(s.client.isConnected());
}

TEST(FtpClientFirewall, PipeForwardsTheControlConnection)
{
    FtpServerFixture server;
    ASSERT_TRUE(server.isRunning());
    // This firewall gets the server's address at the start and takes every connection there, so
    // the client has no destination to name.
    FirewallFixture pipe(server.address());
    ASSERT_TRUE(pipe.isRunning()) << pipe.error().toStdString();
    ftp::FtpClient client;
    ClientRecorder rec(client);
    setUpLogin(client, server, true);
    // Behind a pipe the server's own address is never dialled.
    client.setHostAddress("unused.invalid");
    client.setFirewallType(7);
    client.setFirewallHost("127.0.0.1");
    client.setFirewallPort(qint16(pipe.port()));
    client.Connect();
    EXPECT_EQ(rec.next().codes(), Codes(5, 0));
    client.List();
    EXPECT_EQ(rec.next().codes(), Codes(11, 0));
    // Reading with value(0) gives an empty string when there is no output, so the check fails
    // cleanly instead of reading past the list.
    EXPECT_EQ(pipe.output().value(0), QString("CONNECT %1").arg(server.address()));
}

} // namespace
