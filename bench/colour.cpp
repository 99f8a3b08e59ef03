// Colour coding of a whole page: the Full pass alone, and the page rendered
// into an editing box (first load, then the re-render of an unchanged text
// that every caret move to another line costs).
#include "Bench.h"
#include "core/Rtf.h"
#include "platform/editbox/RichTextBox.h"

#include <QFile>
#include <cstdio>

namespace {

RtfStyle benchStyle()
{
    return RtfStyle { QStringLiteral("Courier New"), QStringLiteral("10"),
        { QStringLiteral("0"), QStringLiteral("16711680"), QStringLiteral("2231735"), QStringLiteral("32768"),
            QStringLiteral("8421504") } };
}

// Runs the Full pass a few times and keeps the best time, so a cold cache or
// a page fault on the first run does not decide the figure.
double fullPass(const QString& text, QString& rtf)
{
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        const double start = bench::nowMs();
        auto built = RtfText(text, ColorCodingLevel::Full, RtfTrailer::Document, benchStyle());
        const double elapsed = bench::nowMs() - start;
        if (!built) {
            std::fprintf(stderr, "the pass ran out of memory\n");
            return -1;
        }
        rtf = std::move(*built);
        best = std::min(best, elapsed);
    }
    return best;
}

int colour(const QStringList& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: quorvel-bench colour FILE\n");
        return 2;
    }
    QString text;
    if (!bench::readPage(args[0], text))
        return 1;
    QString rtf;
    const double passMs = fullPass(text, rtf);
    if (passMs < 0)
        return 1;
    bench::figure("pass_ms", passMs, "ms");
    bench::figure("rtf_bytes", double(rtf.toUtf8().size()), "bytes");

    RichTextBox box;
    box.resize(800, 600);
    box.show();
    double start = bench::nowMs();
    box.setTextRTF(rtf);
    bench::figure("render_ms", bench::nowMs() - start, "ms");

    // A re-render builds the RTF again from the box's text, as the editor
    // does; its three parts are shown before the whole.
    double best = 1e300, bestText = 0, bestPass = 0, bestBox = 0;
    for (int run = 0; run < 5; ++run) {
        start = bench::nowMs();
        const QString current = box.Text();
        const double afterText = bench::nowMs();
        const auto again = RtfText(current, ColorCodingLevel::Full, RtfTrailer::Document, benchStyle());
        if (!again)
            return 1;
        const double afterPass = bench::nowMs();
        box.setTextRTF(*again);
        const double end = bench::nowMs();
        if (end - start < best) {
            best = end - start;
            bestText = afterText - start;
            bestPass = afterPass - afterText;
            bestBox = end - afterPass;
        }
    }
    bench::figure("rerender_text_ms", bestText, "ms");
    bench::figure("rerender_pass_ms", bestPass, "ms");
    bench::figure("rerender_box_ms", bestBox, "ms");
    bench::figure("rerender_ms", best, "ms");
    return 0;
}

int colourRtf(const QStringList& args)
{
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: quorvel-bench colour-rtf FILE OUT\n");
        return 2;
    }
    QString text;
    if (!bench::readPage(args[0], text))
        return 1;
    const double start = bench::nowMs();
    const auto rtf = RtfText(text, ColorCodingLevel::Full, RtfTrailer::Document, benchStyle());
    const double passMs = bench::nowMs() - start;
    if (!rtf)
        return 1;
    QFile out(args[1]);
    const QByteArray bytes = rtf->toUtf8();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()
        || !out.flush()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(args[1]), qPrintable(out.errorString()));
        return 1;
    }
    out.close();
    bench::figure("rtf_bytes", double(bytes.size()), "bytes");
    bench::figure("pass_ms", passMs, "ms");
    return 0;
}

QUORVEL_BENCH("colour", "FILE  (Full pass, first render and re-render of FILE)", colour);
QUORVEL_BENCH("colour-rtf", "FILE OUT  (writes the Full pass's RTF of FILE to OUT)", colourRtf);

} // namespace
