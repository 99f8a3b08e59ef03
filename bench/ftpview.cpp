// The FTP window's remote list: a listing parsed, shown and its columns
// fitted, as a listing's completion does it.
#include "Bench.h"
#include "ftp/ListingParser.h"
#include "ftp/RemoteList.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int ftpView(const QStringList& args)
{
    // One argument is expected, the listing file. A wrong count ends with exit code 2, an
    // unreadable file with 1.
    if (args.size() != 1) {
        std::fprintf(stderr, "expected FILE (bench/make_listing.py writes one)\n");
        return 2;
    }
    QFile f(args[0]);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[0]));
        return 1;
    }
    // The split is on CR LF only, so a file with bare LF endings would reach the parser as one
    // long line. Blank lines and the empty piece after the last line break are dropped.
    const QStringList lines
        = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    RemoteListView view;
    view.resize(640, 480);
    view.setView(RemoteListView::ReportView);
    // Shown and settled before the first run, so that creating and first painting the window falls
    // outside the figures.
    view.show();
    QApplication::processEvents();

    std::vector<double> parse, fill, fit, total;
    qsizetype entries = 0;
    for (int run = 0; run < 7; ++run) {
        // The old rows go before the clock starts, so no run pays for emptying the list the run
        // before it filled.
        view.clear();
        QApplication::processEvents();
        const double start = bench::nowMs();
        const ftp::RemoteListing parsed = ftp::parseListing(lines, QDateTime::currentDateTime());
        const double parsedAt = bench::nowMs();
        QList<ftp::RemoteEntry> shown;
        // The one extra place is for the parent entry, which goes in ahead of the parsed ones.
        shown.reserve(parsed.entries.size() + 1);
        shown << ftp::parentEntry();
        shown += parsed.entries;
        view.setEntries(std::move(shown));
        QApplication::processEvents();
        const double filledAt = bench::nowMs();
        view.autoSizeColumns();
        // A repaint happens at once, where an update would wait for the event loop and fall after
        // the last clock reading.
        view.reportView()->viewport()->repaint();
        const double end = bench::nowMs();
        parse.push_back(parsedAt - start);
        fill.push_back(filledAt - parsedAt);
        fit.push_back(end - filledAt);
        total.push_back(end - start);
        entries = view.count();
    }
    // The vector is taken by value, so sorting leaves the caller's samples in run order. With
    // seven runs the index is 7 / 2 = 3, the middle one; an empty vector is not allowed.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    bench::figure("entries", double(entries), "entries");
    bench::figure("parse_ms", median(parse), "ms");
    bench::figure("fill_ms", median(fill), "ms");
    bench::figure("fit_ms", median(fit), "ms");
    // This is the median of the whole runs, so it need not equal the sum of the three medians
    // above.
    bench::figure("view_ms", median(total), "ms");
    return 0;
}

} // namespace

QUORVEL_BENCH("ftp-view", "FILE  (a listing: parse, show, fit the columns)", ftpView);
