/*
 * Decodes file bytes to text and encodes them again, and expects the very same bytes back. A table
 * of samples, with the encoding, mark and break count expected of them, drives one round trip in
 * memory and one through the disk. Decoding makes the breaks in the text alike and keeps the
 * file's own breaks in the format, so encoding needs the text and the format together. The
 * remaining tests fix single rules: windows-1252 characters, the break given to new lines, and
 * characters the target encoding cannot hold.
 */
#include "platform/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Sample {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
    // False for "BOM then invalid UTF-8": there the three bytes count as ordinary windows-1252
    // characters and have to come back through the text.
    bool bom;
    // A CR LF pair counts once: "a\r\nb\nc\rd\r\n\n\r" holds CR LF, LF, CR, CR LF, LF, CR, which
    // makes 6.
    int breaks;
};

// LF (10) comes before CR (13) and not next to it, so these bytes hold two breaks and no pair. The
// bytes from 0x80 up are not valid UTF-8 in this order, hence windows-1252.
QByteArray allBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    return bytes;
}

// Every kind of file a user may open; each must come back byte for byte.
const QList<Sample>& corpus()
{
    // Rows follow the field order of Sample. Those with NUL bytes pass their length, as the
    // constructor would otherwise stop at the first NUL. The literal split before "e " keeps the
    // hex escape from taking the e as a further digit.
    static const QList<Sample> samples {
        { "empty file", QByteArray(), TextEncoding::Utf8, false, 0 },
        { "LF breaks", QByteArray("<p>\n<b>x</b>\n"), TextEncoding::Utf8, false, 2 },
        { "CR LF breaks", QByteArray("<p>\r\n<b>x</b>\r\n"), TextEncoding::Utf8, false, 2 },
        { "lone CR breaks", QByteArray("<p>\r<b>x</b>\r"), TextEncoding::Utf8, false, 2 },
        { "mixed breaks", QByteArray("a\r\nb\nc\rd\r\n\n\r"), TextEncoding::Utf8, false, 6 },
        { "CR before CR LF", QByteArray("a\r\r\nb"), TextEncoding::Utf8, false, 2 },
        { "LF before CR", QByteArray("a\n\rb"), TextEncoding::Utf8, false, 2 },
        { "no final break", QByteArray("<html>\r\n</html>"), TextEncoding::Utf8, false, 1 },
        { "only breaks", QByteArray("\r\n\r\n"), TextEncoding::Utf8, false, 2 },
        { "UTF-8 without BOM",
            QByteArray("Gr\xC3\xBC\xC3\x9F"
                       "e \xE2\x82\xAC \xF0\x9F\x98\x80\n"),
            TextEncoding::Utf8, false, 1 },
        { "UTF-8 with BOM", QByteArray("\xEF\xBB\xBF<p>\xC3\xA9</p>\r\n"), TextEncoding::Utf8, true, 1 },
        { "BOM only", QByteArray("\xEF\xBB\xBF"), TextEncoding::Utf8, true, 0 },
        { "two BOMs", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx"), TextEncoding::Utf8, true, 0 },
        { "invalid UTF-8", QByteArray("caf\xC3\x28 ok\r\n"), TextEncoding::Windows1252, false, 1 },
        { "BOM then invalid UTF-8", QByteArray("\xEF\xBB\xBF\xFF\n"), TextEncoding::Windows1252, false, 1 },
        { "overlong UTF-8", QByteArray("a\xC0\xAF"), TextEncoding::Windows1252, false, 0 },
        { "UTF-8 encoded surrogate", QByteArray("a\xED\xA0\x80z"), TextEncoding::Windows1252, false, 0 },
        { "UTF-8 cut at the end", QByteArray("abc\xE2\x82"), TextEncoding::Windows1252, false, 0 },
        { "windows-1252 text", QByteArray("caf\xE9 \x80 \x93quoted\x94\r\n"), TextEncoding::Windows1252,
            false, 1 },
        { "windows-1252 undefined bytes", QByteArray("\x81\x8D\x8F\x90\x9D"), TextEncoding::Windows1252,
            false, 0 },
        { "every byte value", allBytes(), TextEncoding::Windows1252, false, 2 },
        { "NUL bytes", QByteArray("a\0b\r\n\0\0", 7), TextEncoding::Utf8, false, 1 },
        { "NUL bytes in 1252", QByteArray("\0\xE9\0\n", 4), TextEncoding::Windows1252, false, 1 },
    };
    return samples;
}

// The marker for a failed open differs from empty content, so a missing file cannot pass for the
// "empty file" sample.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(TextCodec, EveryFileOfTheCorpusRoundTripsByteForByte)
{
    for (const Sample& sample : corpus()) {
        SCOPED_TRACE(sample.name);
        const DecodedText decoded = decodeText(sample.bytes);
        EXPECT_EQ(sample.encoding, decoded.format.encoding);
        EXPECT_EQ(sample.bom, decoded.format.byteOrderMark);
        EXPECT_EQ(sample.breaks, decoded.format.breaks.size());
        // One list entry for each CR LF in the text is what lets the encoder match breaks to their
        // old form by position.
        EXPECT_EQ(sample.breaks, decoded.text.count(QLatin1String("\r\n")));
        // Each CR LF holds one CR, so equal counts mean that no CR stands alone.
        EXPECT_EQ(decoded.text.count(QLatin1Char('\r')), decoded.text.count(QLatin1String("\r\n")))
            << "a break that is not CR LF reached the text";
        const EncodedText encoded = encodeText(decoded.text, decoded.format);
        // Compared as hex, so that a failure shows control and NUL bytes readably.
        EXPECT_EQ(sample.bytes.toHex(' ').toStdString(), encoded.bytes.toHex(' ').toStdString());
        EXPECT_EQ(0, encoded.replacedCharacters);
    }
}

TEST(TextCodec, EveryFileOfTheCorpusRoundTripsThroughTheDisk)
{
    QTemporaryDir dir;
    for (const Sample& sample : corpus()) {
        SCOPED_TRACE(sample.name);
        // Both names serve all samples, so from the second sample on the writes replace a file
        // that holds the bytes of the one before.
        const QString in = dir.filePath(QStringLiteral("in.htm"));
        const QString out = dir.filePath(QStringLiteral("out.htm"));
        ASSERT_TRUE(writeFileAtomically(in, sample.bytes).ok);
        const ReadTextResult read = readTextFile(in);
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        EXPECT_EQ(sample.bytes, read.bytes);
        const SaveTextResult saved = saveTextFile(out, read.document.text, read.document.format);
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
        EXPECT_EQ(sample.bytes.toHex(' ').toStdString(), readAll(out).toHex(' ').toStdString());
    }
}

TEST(TextCodec, DecodedTextHasCrLfBreaksAndTheFileBreaksBeside)
{
    const DecodedText decoded = decodeText(QByteArray("a\nb\r\nc\rd"));
    EXPECT_EQ(QStringLiteral("a\r\nb\r\nc\r\nd"), decoded.text);
    // The list keeps file order; encoding relies on it to give the first break its LF back, the
    // second its CR LF and the third its CR.
    EXPECT_EQ((QList<LineBreak> { LineBreak::Lf, LineBreak::CrLf, LineBreak::Cr }), decoded.format.breaks);
}

TEST(TextCodec, Windows1252DecodesToItsCharactersAndUndefinedBytesToControls)
{
    // 0x80 cannot start a UTF-8 character, which makes this windows-1252. 0x80 and 0x9F map to
    // U+20AC and U+0178, while the five undefined bytes keep their number as a control character.
    const DecodedText decoded = decodeText(QByteArray("\x80\x81\x8D\x8F\x90\x9D\x9F\xE9\xFF"));
    ASSERT_EQ(TextEncoding::Windows1252, decoded.format.encoding);
    EXPECT_EQ(QString::fromUtf16(u"\u20AC\u0081\u008D\u008F\u0090\u009D\u0178\u00E9\u00FF"), decoded.text);
}

TEST(TextCodec, MostCommonBreakDecidesNewBreaks)
{
    const struct {
        const char* name;
        QByteArray bytes;
        LineBreak common;
    } cases[] = {
        { "no breaks: LF", QByteArray("x"), LineBreak::Lf },
        { "mostly CR LF", QByteArray("a\nb\r\nc\r\nd"), LineBreak::CrLf },
        { "mostly CR", QByteArray("a\rb\rc\r\nd"), LineBreak::Cr },
        { "tie: the first met", QByteArray("a\r\nb\nc"), LineBreak::CrLf },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.common, decodeText(c.bytes).format.commonBreak) << c.name;

    // Two lines added at the end of a CR file with one LF line.
    const DecodedText decoded = decodeText(QByteArray("a\nb\rc\rd"));
    // The format lists LF, CR, CR, but the text now has five breaks. The first three get their own
    // form back, and the two beyond the list take the most common one, CR.
    const EncodedText encoded = encodeText(decoded.text + QStringLiteral("\r\ne\r\nf"), decoded.format);
    EXPECT_EQ(QByteArray("a\nb\rc\rd\re\rf"), encoded.bytes);
    EXPECT_EQ(
        QByteArray("one\ntwo\nthree"), encodeText(QStringLiteral("one\r\ntwo\nthree"), TextFormat()).bytes)
        << "new documents use LF, and a lone LF in the text is a break too";
}

TEST(TextCodec, CharactersAn8BitFileCannotHoldBecomeCharacterReferences)
{
    TextFormat format;
    format.encoding = TextEncoding::Windows1252;
    // U+0100 is 256, U+65E5 is 26085 and U+1F600 is 128512 in decimal. The last one takes two
    // UTF-16 units but must give one reference and count once, so the total is 3.
    const EncodedText encoded
        = encodeText(QString::fromUtf16(u"\u20AC \u00E9 \u0100 \u65E5 \U0001F600 \u0081"), format);
    EXPECT_EQ(QByteArray("\x80 \xE9 &#256; &#26085; &#128512; \x81"), encoded.bytes);
    EXPECT_EQ(3, encoded.replacedCharacters);

    TextFormat utf8;
    utf8.byteOrderMark = true;
    // UTF-8 can hold both characters, so nothing is replaced. The mark comes from the flag, as the
    // text does not contain it.
    const EncodedText kept = encodeText(QString::fromUtf16(u"\u0100\U0001F600"), utf8);
    EXPECT_EQ(QByteArray("\xEF\xBB\xBF\xC4\x80\xF0\x9F\x98\x80"), kept.bytes);
    EXPECT_EQ(0, kept.replacedCharacters);
}
