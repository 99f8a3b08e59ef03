#include "platform/tidy/TidyCharset.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

namespace TidyCharset {
namespace {

// Upper halves (0x80 to 0xFF) of the single-byte encodings that Qt has no
// built-in converter for. Windows-1252 maps its five undefined bytes to the
// C1 controls of the same number, as the file layer reads them, so every
// byte survives the trip.
#include "platform/tidy/TidyCharsetTables.inc"

struct SingleByte {
    const char16_t* upper;
    QHash<char32_t, char> reverse;
};

const SingleByte* singleByte(const QByteArray& name)
{
    static const auto make = [](const char16_t* upper) {
        SingleByte table { upper, {} };
        for (int i = 0; i < 128; ++i)
            table.reverse.insert(upper[i], char(0x80 + i));
        return table;
    };
    static const SingleByte win1252 = make(kWin1252);
    static const SingleByte mac = make(kMacRoman);
    static const SingleByte ibm858 = make(kIbm858);
    static const SingleByte latin0 = make(kLatin0);
    if (name == "win1252")
        return &win1252;
    if (name == "mac")
        return &mac;
    if (name == "ibm858")
        return &ibm858;
    if (name == "latin0")
        return &latin0;
    return nullptr;
}

const char* icuName(const QByteArray& name)
{
    if (name == "big5")
        return "Big5";
    if (name == "shiftjis")
        return "Shift_JIS";
    if (name == "iso2022")
        return "ISO-2022-JP";
    return nullptr;
}

void appendReference(QByteArray& out, char32_t code, int* referenced)
{
    out += "&#";
    out += QByteArray::number(uint(code));
    out += ';';
    if (referenced)
        ++*referenced;
}

// Walks the text by code points; `fits` says whether a code point has a byte
// form and appends it.
template <typename Fits> QByteArray encodeByCodePoint(const QString& text, int* referenced, Fits fits)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 8);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t code = text.at(i).unicode();
        if (QChar::isHighSurrogate(code) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(i).unicode(), text.at(i + 1).unicode());
            ++i;
        }
        if (!fits(code, out))
            appendReference(out, code, referenced);
    }
    return out;
}

// Index of the first UTF-16 unit above `limit`, or the size: most pages are
// all ASCII or all Latin-1, and those take Qt's bulk conversion.
qsizetype firstAbove(const QString& text, char16_t limit)
{
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i)
        if (data[i] > limit)
            return i;
    return n;
}

} // namespace

bool isKnown(const QByteArray& name)
{
    static const QByteArray names[] = { "raw", "ascii", "latin0", "latin1", "utf8", "iso2022", "mac",
        "win1252", "ibm858", "utf16le", "utf16be", "utf16", "big5", "shiftjis" };
    for (const auto& known : names)
        if (known == name)
            return true;
    return false;
}

QByteArray encode(const QString& text, const QByteArray& name, int* referenced)
{
    if (referenced)
        *referenced = 0;
    // Raw hands bytes above 127 through untouched, so UTF-8 comes back as it went.
    if (name == "utf8" || name == "raw" || !isKnown(name))
        return text.toUtf8();
    if (name == "utf16le" || name == "utf16be" || name == "utf16") {
        QStringEncoder encoder(name == "utf16le" ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
            name == "utf16" ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return encoder.encode(text);
    }
    if (name == "ascii" || name == "iso2022" || name == "latin1") {
        if (firstAbove(text, name == "latin1" ? 0xFF : 0x7F) == text.size())
            return text.toLatin1();
    }
    // ISO-2022 is stateful; plain ASCII with references is always valid in it.
    if (name == "ascii" || name == "iso2022")
        return encodeByCodePoint(text, referenced, [](char32_t c, QByteArray& out) {
            if (c >= 0x80)
                return false;
            out += char(c);
            return true;
        });
    if (name == "latin1")
        return encodeByCodePoint(text, referenced, [](char32_t c, QByteArray& out) {
            if (c >= 0x100)
                return false;
            out += char(c);
            return true;
        });
    if (const SingleByte* table = singleByte(name))
        return encodeByCodePoint(text, referenced, [table](char32_t c, QByteArray& out) {
            if (c < 0x80) {
                out += char(c);
                return true;
            }
            const auto it = table->reverse.constFind(c);
            if (it == table->reverse.constEnd())
                return false;
            out += it.value();
            return true;
        });
    // The double-byte encodings: ICU's encoder puts a substitute in for what
    // it cannot hold, so each character is checked by decoding it back.
    const char* icu = icuName(name);
    return encodeByCodePoint(text, referenced, [icu](char32_t c, QByteArray& out) {
        if (c < 0x80) {
            out += char(c);
            return true;
        }
        const QString one = QString::fromUcs4(&c, 1);
        QStringEncoder encoder(icu);
        const QByteArray bytes = encoder.encode(one);
        QStringDecoder decoder(icu);
        if (encoder.hasError() || QString(decoder.decode(bytes)) != one)
            return false;
        out += bytes;
        return true;
    });
}

QString decode(const QByteArray& bytes, const QByteArray& name)
{
    if (name == "ascii" || name == "latin1")
        return QString::fromLatin1(bytes);
    if (name == "utf16le" || name == "utf16be" || name == "utf16") {
        QStringDecoder decoder(name == "utf16le" ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return decoder.decode(bytes);
    }
    if (const SingleByte* table = singleByte(name)) {
        QString out;
        out.resize(bytes.size());
        QChar* dst = out.data();
        for (const char b : bytes) {
            const uchar u = uchar(b);
            *dst++ = u < 0x80 ? QChar(u) : QChar(table->upper[u - 0x80]);
        }
        return out;
    }
    if (const char* icu = icuName(name)) {
        QStringDecoder decoder(icu);
        return decoder.decode(bytes);
    }
    // utf8, raw and anything unknown: UTF-8, and where the bytes are not
    // UTF-8 (raw passed an 8-bit document through) each byte as itself.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

} // namespace TidyCharset
