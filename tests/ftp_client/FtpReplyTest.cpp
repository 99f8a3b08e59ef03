/*
 * Tests the parsing of replies, host addresses and firewall logins on prepared text, with no
 * server or socket involved. For the reader, readAllReplies plays the part of the connection: it
 * appends chunks as reads would deliver them, draws lines until more input is needed and takes
 * each reply when its last line is out. The other tests call free functions and compare their
 * results with fixed values.
 */
#include "platform/ftp/FtpReply.h"

#include "platform/ftp/FtpClient.h"
#include "platform/ftp/FtpFirewall.h"
#include "platform/ftp/FtpOperation.h"
#include "platform/ftp/FtpTransfer.h"

#include <gtest/gtest.h>

namespace {

using ftp::FtpReplyReader;

// Holds what was read up to the end or the first error. The lines run across replies, while a
// reply is added only when complete.
struct Parsed {
    std::vector<ftp::FtpReply> replies;
    QStringList lines;
    bool error = false;
};

Parsed readAllReplies(const QList<QByteArray>& chunks)
{
    FtpReplyReader reader;
    Parsed out;
    for (const QByteArray& chunk : chunks) {
        reader.append(chunk);
        // One chunk may hold several lines, or the end of one reply and the start of the next, so
        // it is drained before the next is appended.
        for (;;) {
            QString line;
            bool complete = false;
            const auto status = reader.nextLine(&line, &complete);
            if (status == FtpReplyReader::Status::NeedMore)
                break;
            // The first error ends the run; later chunks are not fed to the reader.
            if (status == FtpReplyReader::Status::Error) {
                out.error = true;
                return out;
            }
            out.lines << line;
            if (complete)
                out.replies.push_back(reader.takeReply());
        }
    }
    return out;
}

TEST(FtpReplyReader, MultiLineReplyRunsFromDashToSameCodeWithBlank)
{
    // "200 inside" carries another code and so stays within the 214 reply. The second reply is
    // split in the middle of its code, "25" and "0", and ends in a bare LF.
    const Parsed p = readAllReplies({ "214-The following commands are recognized:\r\n USER PASS\r\n",
        "200 inside does not end it\r\n214 Help OK.\r\n", "25", "0 CWD ok\n" });
    ASSERT_FALSE(p.error);
    ASSERT_EQ(p.replies.size(), 2u);
    EXPECT_EQ(p.replies[0].code, 214);
    EXPECT_EQ(p.replies[0].lines.size(), 4);
    EXPECT_EQ(p.replies[1].code, 250);
    EXPECT_EQ(p.replies[1].text(), QString("CWD ok"));
    // Four lines of the first reply and one of the second.
    EXPECT_EQ(p.lines.size(), 5);
}

TEST(FtpReplyReader, DistrustedPeerInputEndsInAnError)
{
    const QByteArray longLine = "200 " + QByteArray(FtpReplyReader::maxLineBytes + 10, 'x') + "\r\n";
    QByteArray manyLines = "211-start\r\n";
    // With the opening line this passes the cap, and no closing "211 " line ever comes.
    for (int i = 0; i < FtpReplyReader::maxReplyLines + 5; ++i)
        manyLines += " line\r\n";
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        { "line longer than the cap", longLine },
        { "endless line without LF", QByteArray(FtpReplyReader::maxLineBytes + 10, 'y') },
        { "multi-line reply beyond the line cap", manyLines },
        { "text that is no reply", "hello there\r\n" },
        { "code out of range", "999 no such class\r\n" },
        { "code glued to text", "200OK\r\n" },
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_TRUE(readAllReplies({ bytes }).error) << what;
}

TEST(FtpReplyReader, LineOfTheLongestLengthIsTakenWhereverTheReadsEnd)
{
    // "200 " is 4 bytes, so the line is exactly maxLineBytes long. CR and LF do not count towards
    // the cap.
    const QByteArray line = "200 " + QByteArray(FtpReplyReader::maxLineBytes - 4, 'x');
    const QByteArray whole = line + "\r\n";
    // Every place a read can end near the line's end, the CR and LF included.
    for (qsizetype cut = whole.size() - 3; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        const Parsed p = readAllReplies({ whole.left(cut), whole.mid(cut) });
        ASSERT_FALSE(p.error);
        ASSERT_EQ(p.replies.size(), 1u);
        EXPECT_EQ(p.replies[0].lines.first().size(), FtpReplyReader::maxLineBytes);
    }
    // The CR ends the first read here, so the reader must not mistake the extra byte for part of
    // the line end.
    EXPECT_TRUE(readAllReplies({ line + "x\r", "\n" }).error) << "one byte more is refused";
    EXPECT_TRUE(readAllReplies({ line + "x\r\n" }).error);
}

TEST(FtpReplyParsing, PassivePortAndPrintedPathAreReadFromReplies)
{
    // The last two numbers are the high and low byte of the port: 195 * 256 + 80 = 50000.
    EXPECT_EQ(ftp::passivePort({ 227, { "227 Entering Passive Mode (10,1,2,3,195,80)." } }),
        quint16(195 * 256 + 80));
    EXPECT_EQ(
        ftp::passivePort({ 229, { "229 Entering extended passive mode (|||50123|)" } }), quint16(50123));
    // Port 0 stands for a reply without a usable port. That covers missing numbers as well as 999,
    // which does not fit in a byte.
    EXPECT_EQ(ftp::passivePort({ 227, { "227 no numbers" } }), quint16(0));
    EXPECT_EQ(ftp::passivePort({ 227, { "227 (1,2,3,4,999,1)" } }), quint16(0));
    // Inside the quoted path a doubled quote stands for one quote and does not end the path.
    EXPECT_EQ(ftp::pathFrom257({ 257, { "257 \"/my \"\"quoted\"\" dir\" is current." } }),
        QString("/my \"quoted\" dir"));
    EXPECT_EQ(ftp::pathFrom257({ 257, { "257 \"/\"" } }), QString("/"));
}

TEST(FtpHostAddress, AcceptsHostWithOrWithoutPort)
{
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        quint16 port;
    };
    // Without a port the default is 21. "::1" has colons but no brackets, so all of it is the
    // host; a port after an IPv6 address needs the brackets.
    const Case cases[] = {
        { "ftp.example.org", true, "ftp.example.org", 21 },
        { "ftp.example.org:2121", true, "ftp.example.org", 2121 },
        { "127.0.0.1:40000", true, "127.0.0.1", 40000 },
        { "[::1]:2100", true, "::1", 2100 },
        { "::1", true, "::1", 21 },
        { " host:21 ", true, "host", 21 },
        { "host:0", false, "", 0 },
        { "host:70000", false, "", 0 },
        { "host:abc", false, "", 0 },
        { "", false, "", 0 },
    };
    for (const Case& c : cases) {
        QString host;
        quint16 port = 0;
        const bool ok = ftp::parseHostAddress(QString::fromLatin1(c.text), &host, &port);
        EXPECT_EQ(ok, c.ok) << c.text;
        // Host and port are compared only for accepted input, so the values in the refused rows
        // play no part.
        if (ok && c.ok) {
            EXPECT_EQ(host, QString::fromLatin1(c.host)) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
}

TEST(FtpFirewallLogin, EachLoginTypeSendsItsCommandsInOrder)
{
    ftp::FirewallSettings fw;
    fw.host = "gate";
    fw.port = 2100;
    fw.user = "fwuser";
    fw.password = "fwpass";
    // Secret steps are replaced by a mark: the test fixes where a password is sent but not which
    // one.
    auto commands = [&](int type) {
        fw.type = type;
        QStringList out;
        for (const ftp::LoginStep& s : ftp::loginSteps(fw, "site.org", 21, "me", "pw"))
            out << (s.secret ? QString("<secret>") : s.command);
        return out;
    };
    // Types 0, 1 and 7 log in to the site directly, although firewall data is set.
    EXPECT_EQ(commands(0), QStringList({ "USER me", "<secret>" }));
    EXPECT_EQ(commands(1), QStringList({ "USER me", "<secret>" }));
    // Type 3 logs in at the firewall first and then names the site within the user name. Types 4
    // to 6 name it in a command of its own, and only that command differs between them.
    EXPECT_EQ(commands(3), QStringList({ "USER fwuser", "<secret>", "USER me@site.org", "<secret>" }));
    EXPECT_EQ(
        commands(4), QStringList({ "USER fwuser", "<secret>", "SITE site.org", "USER me", "<secret>" }));
    EXPECT_EQ(
        commands(5), QStringList({ "USER fwuser", "<secret>", "PROXY site.org", "USER me", "<secret>" }));
    EXPECT_EQ(
        commands(6), QStringList({ "USER fwuser", "<secret>", "OPEN site.org", "USER me", "<secret>" }));
    EXPECT_EQ(commands(7), QStringList({ "USER me", "<secret>" }));
    fw.type = 6;
    const QList<ftp::LoginStep> withPort = ftp::loginSteps(fw, "site.org", 2121, "me", "pw");
    // Index 2 follows the firewall's user and password. A port other than 21 is appended to the
    // site; with 21 it was left out above.
    EXPECT_EQ(withPort[2].command, QString("OPEN site.org:2121"));
}

} // namespace
