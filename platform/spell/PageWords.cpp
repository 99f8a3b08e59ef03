#include "platform/spell/PageWords.h"

#include <QString>

namespace {

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

bool startsWithNoCase(QStringView text, qsizetype at, QLatin1StringView what)
{
    return text.size() - at >= what.size()
        && text.mid(at, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// Where the markup that starts at `at` ("<") ends: one past its ">", or the
// end of the text when it never closes.
qsizetype markupEnd(QStringView text, qsizetype at)
{
    if (startsWithNoCase(text, at, QLatin1StringView("<!--"))) {
        const qsizetype close = text.indexOf(QLatin1StringView("-->"), at + 4);
        return close < 0 ? text.size() : close + 3;
    }
    const qsizetype close = text.indexOf(QLatin1Char('>'), at + 1);
    return close < 0 ? text.size() : close + 1;
}

// After the start tag of a SCRIPT or STYLE element, its contents run to its
// end tag; the end tag itself is markup like any other.
qsizetype rawContentEnd(QStringView text, qsizetype from, QLatin1StringView endTag)
{
    for (qsizetype at = text.indexOf(QLatin1Char('<'), from); at >= 0;
         at = text.indexOf(QLatin1Char('<'), at + 1)) {
        if (startsWithNoCase(text, at, endTag))
            return at;
    }
    return text.size();
}

bool startsMarkup(QStringView text, qsizetype at)
{
    if (at + 1 >= text.size())
        return false;
    const QChar next = text[at + 1];
    return next.isLetter() || next == QLatin1Char('/') || next == QLatin1Char('!')
        || next == QLatin1Char('?');
}

// The end of a character reference starting at `at` ("&"), or -1 when the
// "&" is only a character.
qsizetype referenceEnd(QStringView text, qsizetype at)
{
    qsizetype i = at + 1;
    if (i < text.size() && text[i] == QLatin1Char('#'))
        ++i;
    const qsizetype first = i;
    while (i < text.size() && i - first < 32 && (text[i].isLetterOrNumber()))
        ++i;
    if (i > first && i < text.size() && text[i] == QLatin1Char(';'))
        return i + 1;
    return -1;
}

} // namespace

std::vector<WordSpan> pageWords(QStringView text)
{
    std::vector<WordSpan> words;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('<') && startsMarkup(text, i)) {
            const bool script = startsWithNoCase(text, i, QLatin1StringView("<script"));
            const bool style = startsWithNoCase(text, i, QLatin1StringView("<style"));
            const qsizetype nameEnd = i + (script ? 7 : 6);
            const bool rawStart = (script || style) && (nameEnd >= n || !text[nameEnd].isLetterOrNumber());
            i = markupEnd(text, i);
            if (rawStart)
                i = rawContentEnd(
                    text, i, script ? QLatin1StringView("</script") : QLatin1StringView("</style"));
            continue;
        }
        if (c == QLatin1Char('&')) {
            const qsizetype end = referenceEnd(text, i);
            i = end < 0 ? i + 1 : end;
            continue;
        }
        if (!c.isLetterOrNumber()) {
            ++i;
            continue;
        }
        // A token: letters and digits, apostrophes between them.
        const qsizetype start = i;
        bool digit = false;
        while (i < n) {
            const QChar t = text[i];
            if (t.isLetterOrNumber() || t.isMark()) {
                digit = digit || t.isDigit() || t.isNumber();
                ++i;
            } else if (isApostrophe(t) && i + 1 < n && text[i + 1].isLetter()) {
                ++i;
            } else {
                break;
            }
        }
        if (!digit)
            words.push_back({ start, i - start });
    }
    return words;
}
