// Colour coding: the RTF a pass builds for any text, read back by the box's
// reader, gives that text (every break one '\n') and exactly the colour runs
// the whole-document road hands the box without any RTF. The two ways of
// building the RTF (escape, then the pass in place; or one pass escaping on
// the way) give the same text.
#include "FuzzCheck.h"
#include "core/Rtf.h"

namespace {

const RtfStyle& style()
{
    static const RtfStyle s { QStringLiteral("Courier New"), QStringLiteral("9.75"),
        { QStringLiteral("0"), QStringLiteral("16711680"), QStringLiteral("2231735"), QStringLiteral("32768"),
            QStringLiteral("8421504") } };
    return s;
}

// The text as paragraphs, from first principles: CR LF, a lone CR, a lone LF
// and U+2029 each end one, and the document's closing mark ends the last.
QString paragraphs(const QString& plain)
{
    QString out;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain[i];
        if (c == u'\r' && i + 1 < plain.size() && plain[i + 1] == u'\n')
            continue;
        out += (c == u'\r' || c == QChar::ParagraphSeparator) ? QChar(u'\n') : c;
    }
    return out + QLatin1Char('\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto level = ColorCodingLevel(data[0] % 3);
    const QString plain = fuzzText(data + 1, size - 1, data[0] & 4);

    const std::optional<QString> rtf = RtfText(plain, level, RtfTrailer::Document, style());
    const std::optional<Rtf::Content> direct = RtfContent(plain, level, style());
    FUZZ_CHECK(rtf && direct, "out of memory on a small text");

    QString inPlace = plain;
    EscapeRtf(inPlace);
    const QString halfPoints = RtfFontSize(style().fontSize);
    switch (level) {
    case ColorCodingLevel::None:
        ColorPassNone(inPlace, halfPoints);
        break;
    case ColorCodingLevel::Minimal:
        ColorPassMinimal(inPlace, halfPoints);
        break;
    case ColorCodingLevel::Full:
        ColorPassFull(inPlace, halfPoints);
        break;
    }
    FUZZ_CHECK(RtfHeader(style()) + inPlace + QStringLiteral("\r\n\\par }") == *rtf,
        "the pass in place and the one-pass RTF differ");

    const Rtf::Content read = Rtf::read(*rtf);
    FUZZ_CHECK(read.text == paragraphs(plain), "the text read back is not the text coded");
    FUZZ_CHECK(direct->text == read.text, "the direct text differs from the text read back");
    FUZZ_CHECK(direct->runs == read.runs, "the direct colour runs differ from those read back");
    FUZZ_CHECK(direct->colourTable == read.colourTable, "the colour tables differ");
    FUZZ_CHECK(direct->endsWithParagraphMark == read.endsWithParagraphMark, "the final marks differ");
    FUZZ_CHECK(direct->fontName == read.fontName && direct->halfPoints == read.halfPoints,
        "the first text's font differs");
    return 0;
}
