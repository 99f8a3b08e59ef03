// File transfers against a real server: a large binary round trip compared
// byte for byte, ASCII line ends, progress.
#include "FtpTestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using Codes = std::pair<int, int>;

// A seeded stream of bytes, written in chunks so the file is never in memory whole.
bool writeNoise(const QString& path, qint64 size, quint64 seed)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // One MiB, a multiple of 8, so the loop below fills the chunk completely with 64-bit words.
    QByteArray chunk(1 << 20, '\0');
    // The seed must not be zero: shifts and XORs of zero stay zero, and the file would hold only
    // zero bytes. The same seed gives the same file on each run.
    quint64 x = seed;
    for (qint64 left = size; left > 0;) {
        auto* words = reinterpret_cast<quint64*>(chunk.data());
        for (int i = 0; i < chunk.size() / 8; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            words[i] = x;
        }
        // The last chunk is cut to what is left. For 100 MiB + 12345 bytes that is 100 full chunks
        // and then 12345 bytes.
        const qint64 n = std::min<qint64>(left, chunk.size());
        if (f.write(chunk.constData(), n) != n)
            return false;
        left -= n;
    }
    return true;
}

// Index of the first differing byte, -1 when both files are equal.
qint64 firstDifference(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    // A file that can't be opened counts as different from the first byte on, so it is never taken
    // for equal.
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return 0;
    // With unequal sizes the shorter length is returned unread, even if the contents differ
    // earlier.
    if (fa.size() != fb.size())
        return std::min(fa.size(), fb.size());
    qint64 offset = 0;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(1 << 20), y = fb.read(1 << 20);
        // Whole chunks are compared first; the slow search byte by byte runs only in the chunk
        // that differs.
        if (x != y) {
            // If the second file gave fewer bytes, the first one it lacks is the difference.
            for (qsizetype i = 0; i < x.size(); ++i)
                if (i >= y.size() || x[i] != y[i])
                    return offset + i;
        }
        offset += x.size();
    }
    return -1;
}

// The parameter picks passive (true) or active mode. The local folder is declared first and so
// destroyed last, after the client that writes into it.
class FtpClientTransfers : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        setUpLogin(client, server, GetParam());
        client.Connect();
        const Done d = rec.next();
        ASSERT_EQ(d.codes(), Codes(5, 0)) << d;
    }

    QTemporaryDir local;
    FtpServerFixture server;
    ftp::FtpClient client;
    ClientRecorder rec { client };
};

TEST_P(FtpClientTransfers, HundredMegabyteBinaryRoundTripIsByteForByte)
{
    // The odd 12345 bytes keep the size from being a multiple of a block, so the last piece of the
    // transfer is a partial one. In all 104869945 bytes.
    constexpr qint64 size = 100LL * 1024 * 1024 + 12345;
    const QString original = local.filePath("original.bin");
    const QString back = local.filePath("back.bin");
    ASSERT_TRUE(writeNoise(original, size, 0x5eed));

    client.setTransferType(1);
    client.setSourceFile(original);
    client.setTargetFile("remote.bin");
    client.PutFile();
    Done d = rec.next(120000);
    ASSERT_EQ(d.codes(), Codes(15, 0)) << d;
    // Only the size is compared at the server; the content is proved by the download that follows.
    EXPECT_EQ(QFileInfo(server.rootPath("remote.bin")).size(), size);
    ASSERT_FALSE(rec.progress.empty());
    // Progress is the running total of bytes, not the size of each step, so the last report equals
    // the file size.
    EXPECT_EQ(rec.progress.back(), size);

    // The recorder collects across transfers. Without clearing, the upload's final total would
    // stand before the download's first small one and the check for rising order would fail.
    rec.progress.clear();
    // Source and target follow the direction of the transfer: for GetFile the source is the remote
    // name and the target the local path.
    client.setSourceFile("remote.bin");
    client.setTargetFile(back);
    client.GetFile();
    d = rec.next(120000);
    ASSERT_EQ(d.codes(), Codes(12, 0)) << d;
    EXPECT_EQ(firstDifference(original, back), -1);
    ASSERT_FALSE(rec.progress.empty());
    EXPECT_TRUE(std::is_sorted(rec.progress.begin(), rec.progress.end()));
    EXPECT_EQ(rec.progress.back(), size);
}

TEST_P(FtpClientTransfers, AsciiModeSendsCrLfAndGivesBackLocalLineEnds)
{
    // LF and CR LF are mixed on purpose: the line that already ends in CR LF must not get a second
    // CR.
    const QByteArray text = "<html>\n<body>\r\nline\n</body>\n";
    ASSERT_TRUE(writeFile(local.filePath("page.htm"), text));
    client.setTransferType(0);
    client.setSourceFile(local.filePath("page.htm"));
    client.setTargetFile("page.htm");
    client.PutFile();
    ASSERT_EQ(rec.next().codes(), Codes(15, 0));
    // The server stores its own line ends (LF here) from the CR LF it got.
    EXPECT_EQ(readAll(server.rootPath("page.htm")), QByteArray("<html>\n<body>\nline\n</body>\n"));

    client.setSourceFile("page.htm");
    client.setTargetFile(local.filePath("ascii.htm"));
    client.GetFile();
    ASSERT_EQ(rec.next().codes(), Codes(12, 0));
    EXPECT_EQ(readAll(local.filePath("ascii.htm")), QByteArray("<html>\n<body>\nline\n</body>\n"));

    // The counterpart in binary mode: the CR LF on the server has to arrive unchanged.
    ASSERT_TRUE(writeFile(server.rootPath("dos.txt"), "a\r\nb\r\n"));
    client.setTransferType(1);
    client.setSourceFile("dos.txt");
    client.setTargetFile(local.filePath("dos.txt"));
    client.GetFile();
    ASSERT_EQ(rec.next().codes(), Codes(12, 0));
    EXPECT_EQ(readAll(local.filePath("dos.txt")), QByteArray("a\r\nb\r\n"));
}

TEST_P(FtpClientTransfers, DownloadReplacesAnExistingFileOnlyWhenComplete)
{
    ASSERT_TRUE(writeFile(server.rootPath("new.htm"), "new content"));
    // Longer than the new content, so writing over the old file without cutting it would leave a
    // visible tail.
    ASSERT_TRUE(writeFile(local.filePath("new.htm"), "old content that is longer"));
    client.setSourceFile("new.htm");
    client.setTargetFile(local.filePath("new.htm"));
    client.GetFile();
    ASSERT_EQ(rec.next().codes(), Codes(12, 0));
    EXPECT_EQ(readAll(local.filePath("new.htm")), QByteArray("new content"));
    // The target stays the same local file, so the failed download aims at the one just replaced
    // and must leave it alone.
    client.setSourceFile("missing.htm");
    client.GetFile();
    EXPECT_EQ(rec.next().codes(), Codes(12, 20550));
    EXPECT_EQ(readAll(local.filePath("new.htm")), QByteArray("new content"));
}

// A caller's handler of the last progress report may take its time (a
// window repainting, say): the file's end must be on its way by then, not
// wait in the socket for the event loop to come round.
TEST_P(FtpClientTransfers, AnUploadIsCompleteAtTheServerBeforeItsLastProgressIsReported)
{
    const QByteArray content(512, 'x');
    ASSERT_TRUE(writeFile(local.filePath("small.htm"), content));
    const QString atServer = server.rootPath("small.htm");
    bool completeInHandler = false;
    QObject::connect(&client, &ftp::FtpClient::TransferProgress, [&](qint64 bytes) {
        // Earlier reports carry a smaller count and are passed over; only the one for all 512
        // bytes is tested.
        if (bytes != content.size())
            return;
        // Blocks the event loop on purpose: only what was already sent can
        // reach the server meanwhile.
        const QDeadlineTimer deadline(3000);
        // A new QFileInfo is made in each round because an existing one may keep the size it read
        // before.
        while (!deadline.hasExpired() && QFileInfo(atServer).size() != content.size())
            QThread::msleep(5);
        // Asked once more after the loop, since the loop also ends when the three seconds run out.
        completeInHandler = QFileInfo(atServer).size() == content.size();
    });
    client.setSourceFile(local.filePath("small.htm"));
    client.setTargetFile("small.htm");
    client.PutFile();
    ASSERT_EQ(rec.next().codes(), Codes(15, 0));
    // Checked apart from the completion code: the upload would succeed even if its end were sent
    // only after the handler returned.
    EXPECT_TRUE(completeInHandler);
    EXPECT_EQ(readAll(atServer), content);
}

INSTANTIATE_TEST_SUITE_P(Modes, FtpClientTransfers, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Passive" : "Active"; });

// Stands outside the fixture because it needs a server with a speed limit. It runs in passive mode
// only.
TEST(FtpClientProgress, ThrottledDownloadReportsGrowingByteCountsBeforeDone)
{
    FtpServerFixture server({ .throttleBytesPerSecond = 400 * 1024 });
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    // 2 MiB at 400 KiB per second takes about five seconds, long enough for several progress
    // reports.
    ASSERT_TRUE(writeFile(server.rootPath("slow.bin"), QByteArray(2 * 1024 * 1024, 'z')));
    QTemporaryDir local;
    ftp::FtpClient client;
    ClientRecorder rec(client);
    setUpLogin(client, server, true);
    client.Connect();
    ASSERT_EQ(rec.next().codes(), Codes(5, 0));
    client.setSourceFile("slow.bin");
    client.setTargetFile(local.filePath("slow.bin"));
    client.GetFile();
    ASSERT_EQ(rec.next().codes(), Codes(12, 0));
    EXPECT_GE(rec.progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(rec.progress.begin(), rec.progress.end()));
    EXPECT_EQ(rec.progress.back(), 2 * 1024 * 1024);
    EXPECT_EQ(rec.sequence.back(), QString("done 12"));
    // The entry before the completion must be a progress report, so the final byte count is known
    // before the transfer is reported done.
    EXPECT_EQ(rec.sequence[rec.sequence.size() - 2], QString("progress"));
}

} // namespace
