// recolour FILE: how long the editing box takes to load a page as coloured
// rich text, and to take the same text again in other colours (a re-colour,
// which must not rebuild the document).
#include "Bench.h"
#include "platform/editbox/RichTextBox.h"

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The shape of the colour passes' output: one colour switch per tag and per
// stretch of text between tags, a paragraph mark per line break.
QString colouredRtf(const QString& text, int tagColour, int textColour)
{
    QString rtf;
    // A first guess that saves regrowing: 1000 characters reserve 2524. Text with many tags can
    // still outgrow it.
    rtf.reserve(text.size() * 3 / 2 + 1024);
    // The colour table has five entries, numbered from 0: black, blue, red, green and grey. The
    // colour arguments are indexes into it, so they must lie between 0 and 4.
    rtf += QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil Courier New;}}{\\colortbl"
                          "\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;"
                          "\\red0\\green128\\blue0;\\red128\\green128\\blue128;}\\deflang1030\\pard "
                          "\\plain\\f0\\fs20\\cf0 ");
    const QString tagSwitch = QStringLiteral("\\plain\\f0\\fs20\\cf%1 ").arg(tagColour);
    const QString textSwitch = QStringLiteral("\\plain\\f0\\fs20\\cf%1 ").arg(textColour);
    bool inTag = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The switch goes in before the bracket, so "<" takes the tag colour. A second "<" inside
        // an open tag adds no switch.
        if (c == QLatin1Char('<') && !inTag) {
            rtf += tagSwitch;
            inTag = true;
        }
        switch (c.unicode()) {
        // Backslash and braces are RTF syntax and need a backslash in front to count as text; a
        // bare brace would open or close a group.
        case '\\':
            rtf += QLatin1String("\\\\");
            break;
        case '{':
            rtf += QLatin1String("\\{");
            break;
        case '}':
            rtf += QLatin1String("\\}");
            break;
        // A CR LF pair is one line break: the LF is skipped here, or "a\r\nb" would get two
        // paragraph marks. A lone CR or LF gets one as well.
        case '\r':
            rtf += QLatin1String("\r\n\\par ");
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            break;
        case '\n':
            rtf += QLatin1String("\n\\par ");
            break;
        default:
            rtf += c;
        }
        // Tested after the character is written, so ">" still has the tag colour. With colours 1
        // and 0, "<b>x" becomes a switch to 1, "<b>", a switch to 0, then "x".
        if (c == QLatin1Char('>') && inTag) {
            rtf += textSwitch;
            inTag = false;
        }
    }
    rtf += QLatin1String("\r\n\\par }");
    return rtf;
}

double timed(RichTextBox& box, const QString& rtf)
{
    const double start = bench::nowMs();
    box.setTextRTF(rtf);
    // Painted at once, so the time covers the drawing as well as the load.
    box.viewport()->repaint();
    return bench::nowMs() - start;
}

int run(const QStringList& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: quorvel-bench recolour FILE\n");
        return 2;
    }
    QString text;
    if (!bench::readPage(args.first(), text))
        return 1;
    RichTextBox box;
    box.resize(1000, 700);
    box.show();
    QApplication::processEvents();

    const QString first = colouredRtf(text, 1, 0);
    // The same text with other colour numbers, so the two strings differ in their switches alone.
    const QString second = colouredRtf(text, 2, 3);
    const double load = timed(box, first);
    // The box is expected to give CR LF for every kind of break. Pairs are folded to LF before
    // lone CRs are, otherwise a pair would turn into two breaks: "a\rb\r\nc" becomes "a\nb\nc",
    // then "a\r\nb\r\nc".
    QString expected = text;
    expected.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    expected.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // A mismatch only warns on stderr; the figures are still printed and the exit code stays 0.
    if (box.Text() != expected)
        std::fprintf(stderr, "recolour: warning: the box does not hold the page's text\n");
    bench::figure("load_ms", load, "ms");

    std::vector<double> times;
    // The box holds the first colouring after the load, so the loop begins with the second and
    // alternates; each of the five runs really changes colours.
    for (int i = 0; i < 5; ++i)
        times.push_back(timed(box, i % 2 == 0 ? second : first));
    std::sort(times.begin(), times.end());
    // Index 5 / 2 = 2, the middle of the five sorted times.
    const double median = times[times.size() / 2];
    bench::figure("recolour_ms", median, "ms");
    bench::figure("recolour_ms", median, "ms");
    return 0;
}

} // namespace

QUORVEL_BENCH("recolour", "FILE  load FILE as coloured rich text, then re-colour it", run);
