// Decoding and encoding of document bytes: the encoding decision, the
// byte-exact windows-1252 form and the per-line breaks.
#include "platform/LineBreak.h"
#include "platform/TextFile.h"

#include <QStringDecoder>
#include <array>

namespace {

// windows-1252 0x80..0x9F; the five bytes the code page leaves undefined map
// to the C1 control of the same value, so they too come back unchanged.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

const QByteArray kBom("\xEF\xBB\xBF");

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

// The byte for a character in windows-1252, or -1 when it has none.
int windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

// UTF-8 only when Qt's strict decoder accepts it and gives back the very same
// bytes; anything doubtful is read as 1252, which can hold every byte.
bool decodeStrictUtf8(QByteArrayView bytes, QString* text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    *text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    return text->toUtf8() == bytes;
}

} // namespace

QByteArray lineBreakBytes(LineBreak kind)
{
    switch (kind) {
    case LineBreak::CrLf:
        return QByteArrayLiteral("\r\n");
    case LineBreak::Lf:
        return QByteArrayLiteral("\n");
    case LineBreak::Cr:
        return QByteArrayLiteral("\r");
    }
    return QByteArrayLiteral("\n");
}

DecodedText decodeText(const QByteArray& bytes)
{
    DecodedText result;
    TextFormat& format = result.format;
    QString raw;
    const bool bom = bytes.startsWith(kBom);
    const QByteArrayView body = QByteArrayView(bytes).sliced(bom ? kBom.size() : 0);
    if (decodeStrictUtf8(body, &raw)) {
        format.encoding = TextEncoding::Utf8;
        format.byteOrderMark = bom;
    } else {
        format.encoding = TextEncoding::Windows1252;
        format.byteOrderMark = false;
        raw = decodeWindows1252(bytes);
    }

    // One pass: every break becomes CR LF and its kind is noted.
    QString& text = result.text;
    text.reserve(raw.size() + raw.size() / 16);
    std::array<int, 3> counts {};
    const QChar* in = raw.constData();
    const qsizetype size = raw.size();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        LineBreak kind = LineBreak::Lf;
        qsizetype next = i + 1;
        if (c == u'\r') {
            if (next < size && in[next].unicode() == u'\n') {
                kind = LineBreak::CrLf;
                ++next;
            } else {
                kind = LineBreak::Cr;
            }
        }
        text.append(in + runStart, i - runStart);
        text.append(kCrLf);
        format.breaks.append(kind);
        ++counts[size_t(kind)];
        runStart = next;
        i = next - 1;
    }
    text.append(in + runStart, size - runStart);

    // The most common break; on a tie the one met first; LF when there is none.
    format.commonBreak = LineBreak::Lf;
    int best = 0;
    for (LineBreak kind : format.breaks) {
        if (counts[size_t(kind)] > best) {
            best = counts[size_t(kind)];
            format.commonBreak = kind;
        }
    }
    return result;
}

EncodedText encodeText(const QString& text, const TextFormat& format)
{
    EncodedText result;
    const qsizetype size = text.size();
    const QChar* in = text.constData();
    qsizetype breakIndex = 0;
    auto nextBreak = [&]() {
        const LineBreak kind
            = breakIndex < format.breaks.size() ? format.breaks[breakIndex] : format.commonBreak;
        ++breakIndex;
        return lineBreakBytes(kind);
    };
    // Calls emitRun for each stretch between breaks and emitBreak for each break.
    auto walk = [&](auto emitRun, auto emitBreak) {
        qsizetype runStart = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = in[i].unicode();
            if (c != u'\r' && c != u'\n')
                continue;
            emitRun(runStart, i);
            if (c == u'\r' && i + 1 < size && in[i + 1].unicode() == u'\n')
                ++i;
            emitBreak();
            runStart = i + 1;
        }
        emitRun(runStart, size);
    };

    if (format.encoding == TextEncoding::Utf8) {
        QString real;
        real.reserve(size);
        walk([&](qsizetype from, qsizetype to) { real.append(in + from, to - from); },
            [&]() { real.append(QLatin1String(nextBreak())); });
        if (format.byteOrderMark)
            result.bytes = kBom;
        result.bytes += real.toUtf8();
        return result;
    }

    QByteArray& out = result.bytes;
    out.reserve(size);
    walk(
        [&](qsizetype from, qsizetype to) {
            qsizetype i = from;
            while (i < to) {
                // The stretch of characters that map to one byte each, written directly.
                const qsizetype start = out.size();
                out.resize(start + (to - i));
                char* dst = out.data() + start;
                qsizetype n = 0;
                int byte = 0;
                while (i < to && (byte = windows1252Byte(in[i].unicode())) >= 0) {
                    dst[n++] = char(byte);
                    ++i;
                }
                out.resize(start + n);
                if (i >= to)
                    break;
                const char16_t c = in[i].unicode();
                char32_t codePoint = c;
                if (QChar::isHighSurrogate(c) && i + 1 < to && QChar::isLowSurrogate(in[i + 1].unicode())) {
                    codePoint = QChar::surrogateToUcs4(c, in[i + 1].unicode());
                    ++i;
                }
                ++i;
                out += "&#" + QByteArray::number(quint32(codePoint)) + ';';
                ++result.replacedCharacters;
            }
        },
        [&]() { out += nextBreak(); });
    return result;
}
