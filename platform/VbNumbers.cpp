#include "platform/VbNumbers.h"

#include <cmath>
#include <limits>

namespace {

bool isSkippedBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int digitValue(QChar c, int base)
{
    int v = -1;
    if (isDigit(c))
        v = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        v = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        v = c.unicode() - u'A' + 10;
    // A digit too large for the base counts as no digit, so octal reading stops at '8'.
    return v >= 0 && v < base ? v : -1;
}

// "&H" / "&O" integers: 16-bit when they fit, else 32-bit, both signed.
double radixValue(const QString& digits, int base)
{
    quint64 value = 0;
    for (QChar c : digits) {
        const int d = digitValue(c, base);
        if (d < 0)
            break;
        value = value * base + quint64(d);
        // Checking after each digit also keeps the 64-bit value from overflowing on long input.
        if (value > 0xFFFFFFFFull)
            return 0; // beyond 32 bits there is no sensible number to give
    }
    // The value decides the width, not the digit count: "&H0000FFFF" is -1, "&H8000" is -32768 and
    // "&H10000" is 65536.
    if (value <= 0xFFFF)
        return double(qint16(quint16(value)));
    return double(qint32(quint32(value)));
}

// The number the text starts with, in a plain spelling ("-12.5E3") that
// QString::toDouble reads, or empty when there is none. `end` is how much
// of `compact` was used.
QString numberPrefix(const QString& compact, int* end)
{
    int i = 0;
    const int n = int(compact.size());
    QString out;
    if (i < n && (compact[i] == u'+' || compact[i] == u'-'))
        out += compact[i++];
    int mantissaDigits = 0;
    while (i < n && isDigit(compact[i])) {
        out += compact[i++];
        ++mantissaDigits;
    }
    if (i < n && compact[i] == u'.') {
        out += compact[i++];
        while (i < n && isDigit(compact[i])) {
            out += compact[i++];
            ++mantissaDigits;
        }
    }
    // A lone sign or "." holds no number, while ".5" and "5." each have a digit and pass.
    if (mantissaDigits == 0) {
        *end = 0;
        return QString();
    }
    if (i < n && (compact[i] == u'e' || compact[i] == u'E' || compact[i] == u'd' || compact[i] == u'D')) {
        int j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < n && (compact[j] == u'+' || compact[j] == u'-'))
            exponent += compact[j++];
        int expDigits = 0;
        while (j < n && isDigit(compact[j])) {
            exponent += compact[j++];
            ++expDigits;
        }
        if (expDigits > 0) {
            out += exponent;
            i = j;
        }
    }
    *end = i;
    return out;
}

} // namespace

double vbVal(const QString& text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text)
        if (!isSkippedBlank(c))
            compact += c;

    if (compact.size() >= 2 && compact[0] == u'&') {
        const QChar kind = compact[1].toUpper();
        if (kind == u'H')
            return radixValue(compact.mid(2), 16);
        if (kind == u'O')
            return radixValue(compact.mid(2), 8);
    }
    int end = 0;
    const QString number = numberPrefix(compact, &end);
    if (number.isEmpty())
        return 0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    // A number too large for a double, such as "1E999", fails the conversion and becomes 0.
    return ok ? value : 0;
}

qint64 vbRound(double value)
{
    if (!std::isfinite(value))
        return 0;
    return qint64(std::nearbyint(value)); // the default rounding mode sends halves to even
}

int vbValInt(const QString& text)
{
    const double value = vbVal(text);
    // Clamping comes before the cast, because converting an out-of-range double to an integer is
    // undefined.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(vbRound(value));
}

bool vbIsNumeric(const QString& text)
{
    // Blanks are trimmed at the ends but not removed inside, so "1 2" is not numeric although
    // vbVal reads it as 12.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    if (trimmed.size() >= 3 && trimmed[0] == u'&') {
        const QChar kind = trimmed[1].toUpper();
        const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base == 0)
            return false;
        for (int i = 2; i < trimmed.size(); ++i)
            if (digitValue(trimmed[i], base) < 0)
                return false;
        return true;
    }
    int end = 0;
    const QString number = numberPrefix(trimmed, &end);
    return !number.isEmpty() && end == trimmed.size();
}

namespace {
std::optional<qint64> strictRounded(const QString& text, qint64 low, qint64 high)
{
    if (!vbIsNumeric(text))
        return std::nullopt;
    const double value = vbVal(text);
    // This coarse check keeps huge values away from vbRound's cast; the exact check follows the
    // rounding. For vbCInt, 32767.5 passes here, rounds to 32768 and is refused below, while
    // -32768.5 rounds to -32768 and is accepted.
    if (!std::isfinite(value) || value < double(low) - 0.5 || value > double(high) + 0.5)
        return std::nullopt;
    const qint64 rounded = vbRound(value);
    if (rounded < low || rounded > high)
        return std::nullopt;
    return rounded;
}
} // namespace

std::optional<int> vbCInt(const QString& text)
{
    const auto v = strictRounded(text, -32768, 32767);
    return v ? std::optional<int>(int(*v)) : std::nullopt;
}

std::optional<qint32> vbCLng(const QString& text)
{
    const auto v
        = strictRounded(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    return v ? std::optional<qint32>(qint32(*v)) : std::nullopt;
}
