// FTP throughput against a live server, and listing parse speed.
#include "Bench.h"
#include "ftp/ListingParser.h"
#include "platform/ftp/FtpClient.h"
#include "platform/ftp/FtpListing.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// An error of 0 means success to the callers here; -1 stands until an operation has reported.
struct Outcome {
    int op = -1;
    int error = -1;
    QString text;
};

// Turns the client's signal into a blocking call. Use it straight after starting an operation: it
// only hears an OperationDone sent after the connection below is made, and it has no time limit of
// its own.
Outcome waitForDone(ftp::FtpClient& client)
{
    Outcome out;
    bool done = false;
    const auto connection = QObject::connect(
        &client, &ftp::FtpClient::OperationDone, [&](int op, int error, const QString& text) {
            out = { op, error, text };
            done = true;
        });
    // WaitForMoreEvents lets the thread sleep until something arrives instead of spinning, while
    // the client's events are still delivered.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The lambda holds references to out and done, so it must be disconnected before they go out
    // of scope; a later signal would write to dead variables.
    QObject::disconnect(connection);
    return out;
}

// Reads the first three arguments, whose presence the caller has checked. Every setting is made
// before Connect starts the operation.
bool login(ftp::FtpClient& client, const QStringList& args)
{
    client.setHostAddress(args[0]);
    client.setLoginUser(args[1]);
    client.setLoginPassword(args[2]);
    client.setConnectOption(1);
    client.setTransferType(1);
    client.setTimeoutMs(60000);
    client.Connect();
    const Outcome o = waitForDone(client);
    if (o.error != 0) {
        std::fprintf(stderr, "connect failed: %d %s\n", o.error, qPrintable(o.text));
        return false;
    }
    return true;
}

int transfer(const QStringList& args, bool upload)
{
    if (args.size() != 5) {
        std::fprintf(stderr, "expected HOST:PORT USER PASS %s\n", upload ? "LOCAL REMOTE" : "REMOTE LOCAL");
        return 2;
    }
    ftp::FtpClient client;
    if (!login(client, args))
        return 1;
    qint64 bytes = 0;
    QObject::connect(&client, &ftp::FtpClient::TransferProgress, [&](qint64 b) { bytes = b; });
    // The usage puts the source before the target in both directions, so the same two lines serve
    // an upload (LOCAL REMOTE) and a download (REMOTE LOCAL).
    client.setSourceFile(args[3]);
    client.setTargetFile(args[4]);
    // The clock starts after the login, so connecting is not part of the throughput.
    const double start = bench::nowMs();
    if (upload)
        client.PutFile();
    else
        client.GetFile();
    const Outcome o = waitForDone(client);
    const double ms = bench::nowMs() - start;
    if (o.error != 0) {
        std::fprintf(stderr, "transfer failed: %d %s\n", o.error, qPrintable(o.text));
        return 1;
    }
    // The disconnect is waited for before the client goes out of scope; its outcome is ignored and
    // its time is not counted.
    client.Disconnect();
    waitForDone(client);
    bench::figure("bytes", double(bytes), "B");
    bench::figure("transfer_ms", ms, "ms");
    // For example, 10,485,760 bytes in 2,000 ms are 10 MiB in 2 s, or 5 MiB/s.
    bench::figure("mib_per_s", bytes / (1024.0 * 1024.0) / (ms / 1000.0), "MiB/s");
    return 0;
}

int listing(const QStringList& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "expected FILE\n");
        return 2;
    }
    QFile f(args[0]);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[0]));
        return 1;
    }
    const QByteArray raw = f.readAll();
    // Taken once, so every run parses against the same moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<double> times;
    qsizetype entries = 0;
    // The client hands the parser decoded lines; decoding and splitting count too.
    for (int run = 0; run < 7; ++run) {
        const double start = bench::nowMs();
        const QStringList lines = QString::fromUtf8(raw).split(u'\n');
        const ftp::RemoteListing parsed = ftp::parseListing(lines, now);
        times.push_back(bench::nowMs() - start);
        entries = parsed.entries.size();
    }
    std::sort(times.begin(), times.end());
    // Counts line ends, while the split gives one piece more, since the text after the last break
    // is a piece too.
    bench::figure("lines", double(raw.count('\n')), "lines");
    bench::figure("entries", double(entries), "entries");
    bench::figure("parse_ms", times[times.size() / 2], "ms");
    return 0;
}

} // namespace

QUORVEL_BENCH(
    "ftp-get", "HOST:PORT USER PASS REMOTE LOCAL", [](const QStringList& a) { return transfer(a, false); });
QUORVEL_BENCH(
    "ftp-put", "HOST:PORT USER PASS LOCAL REMOTE", [](const QStringList& a) { return transfer(a, true); });
QUORVEL_BENCH("listing", "FILE", listing);

// What a listing of many short lines costs once the client holds it: one
// character and a line end per line, the worst case for per-line overhead.
namespace {
int listingMemory(const QStringList& args)
{
    // 60 shifted left by 20 is 62,914,560 bytes; at two bytes a line that makes 31,457,280 lines.
    const qsizetype bytes = args.isEmpty() ? qsizetype(60) << 20 : args.first().toLongLong();
    // Read before the buffer exists, so the growth covers the raw bytes as well as the line index.
    // The MiB figure is turned into KiB.
    const long before = long(bench::residentMb() * 1024.0);
    const double start = bench::nowMs();
    QByteArray raw(bytes, Qt::Uninitialized);
    for (qsizetype i = 0; i + 1 < bytes; i += 2) {
        raw[i] = 'x';
        raw[i + 1] = '\n';
    }
    // Moved rather than copied, as a second buffer would distort the memory figure. The listing
    // stays alive until the second reading.
    const ftp::FtpListing listing(std::move(raw));
    const double elapsed = bench::nowMs() - start;
    const long after = long(bench::residentMb() * 1024.0);
    bench::figure("listing_bytes", double(bytes), "bytes");
    bench::figure("listing_lines", listing.size(), "count");
    bench::figure("listing_index_ms", elapsed, "ms");
    // Growth in KiB times 1024, over the bytes held: 122,880 KiB for 62,914,560 bytes gives 2, one
    // byte of overhead for each byte of text.
    bench::figure("listing_resident_per_byte", (after - before) * 1024.0 / double(bytes), "ratio");
    return 0;
}
} // namespace

QUORVEL_BENCH(
    "listing-memory", "[BYTES]  hold a listing of one-character lines (60 MiB by default)", listingMemory);
