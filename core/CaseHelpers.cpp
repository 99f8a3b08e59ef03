/*
 * Folds letters with two per-character range tests, which the string versions apply in place to a
 * copy of the text. The ElementCase and AttributeCase overloads without settings read the marks at
 * each call and hand them to the overloads that take settings. The search folds the text while it
 * compares, so its needle has to be upper case already.
 */
#include "core/CaseHelpers.h"

#include "core/Globals.h"

namespace {

// U+00D7 and U+00F7 are the multiplication and division signs, not letters;
// U+00DF (sharp s) has no single-character capital and stays as it is.
QChar upperChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(char16_t(u - 0x20));
    // Small letters here stand 0x20 above their capitals: 0xE9 becomes 0xC9. 0xFF is left out
    // because its capital, 0x178, lies outside Latin-1.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return QChar(char16_t(u - 0x20));
    if (u == 0xFF)
        return QChar(char16_t(0x178));
    return c;
}

QChar lowerChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return QChar(char16_t(u + 0x20));
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
        return QChar(char16_t(u + 0x20));
    if (u == 0x178)
        return QChar(char16_t(0xFF));
    return c;
}

} // namespace

CaseSettings CaseSettings::current()
{
    return CaseSettings { ElementsUpper, AttributesLower };
}

QChar upperLetter(QChar c)
{
    return upperChar(c);
}

QString upperLetters(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = upperChar(c);
    return out;
}

QString lowerLetters(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = lowerChar(c);
    return out;
}

QString ElementCase(const QString& text, const CaseSettings& settings)
{
    return settings.elementsUpper ? text : lowerLetters(text);
}

QString AttributeCase(const QString& text, const CaseSettings& settings)
{
    return settings.attributesLower ? text : upperLetters(text);
}

QString ElementCase(const QString& text)
{
    return ElementCase(text, CaseSettings::current());
}

QString AttributeCase(const QString& text)
{
    return AttributeCase(text, CaseSettings::current());
}

qsizetype indexOfUpperLetters(QStringView text, QLatin1StringView needle, qsizetype from)
{
    const qsizetype m = needle.size();
    if (from < 0)
        from = 0;
    // An empty needle matches at `from` itself, up to and including the end of the text. Returning
    // here also keeps needle[0] below from being read.
    if (m == 0)
        return from <= text.size() ? from : -1;
    const auto matchesAt = [&](qsizetype at) {
        for (qsizetype k = 0; k < m; ++k) {
            if (upperChar(text[at + k]) != QLatin1Char(needle[k]))
                return false;
        }
        return true;
    };
    const QChar first = QLatin1Char(needle[0]);
    // A letter may stand in the text in either case, so only a non-letter such as "<" can be
    // looked up without folding.
    const bool firstIsLetter = first >= u'A' && first <= u'Z';
    for (qsizetype at = from; at + m <= text.size(); ++at) {
        if (!firstIsLetter) {
            // The first character is no letter: the fast search of one character finds the candidates.
            at = text.indexOf(first, at);
            // A candidate too close to the end cannot hold the whole needle, and later ones even
            // less; matchesAt relies on this bound.
            if (at < 0 || at + m > text.size())
                return -1;
        }
        if (matchesAt(at))
            return at;
    }
    return -1;
}
