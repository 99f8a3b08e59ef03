#include "core/CaseConversion.h"

#include "core/Globals.h"

#include <vector>

namespace {

// Converts text[from, end of span) in place, where the span runs up to the
// first character that is one of the stop characters (or the end). Returns
// the span's end.
template <typename Stop>
qsizetype convertSpan(const QString& source, QString& out, qsizetype from, bool upper, Stop isStop)
{
    const qsizetype n = source.size();
    qsizetype end = from;
    while (end < n && !isStop(source[end]))
        ++end;
    const QString piece = source.mid(from, end - from);
    const QString cased = upper ? upperLetters(piece) : lowerLetters(piece);
    for (qsizetype i = 0; i < cased.size(); ++i)
        out[from + i] = cased[i];
    return end;
}

bool elementStop(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('=') || c == QLatin1Char('>');
}

bool attributeStop(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('>');
}

QChar at(const QString& text, qsizetype i)
{
    return i >= 0 && i < text.size() ? text[i] : QChar();
}

// Script and style contents are program text, not markup: "a<b" in a script
// must not read as a tag and come out as "a<B". The ranges run from after the
// ">" of a script or style start tag to the "<" of its end tag. Only a start
// tag in markup counts: one inside a comment or inside another tag (an
// attribute value) does not, and one without its end tag exempts nothing, so
// the rest of the text is converted as usual.
struct RawRange {
    qsizetype start;
    qsizetype end;
};

bool opensRawElement(const QString& text, qsizetype lt, QLatin1String name)
{
    const qsizetype after = lt + 1 + name.size();
    if (QStringView(text).mid(lt + 1, name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return false;
    const QChar next = at(text, after);
    return next.isNull() || next == QLatin1Char('>') || next == QLatin1Char('/') || next.isSpace();
}

// The ">" that ends the tag opened at `lt`, passing over quoted values; -1
// when the tag is never closed.
qsizetype tagClose(const QString& text, qsizetype lt)
{
    const qsizetype n = text.size();
    QChar quote;
    for (qsizetype i = lt + 1; i < n; ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if ((c == QLatin1Char('"') || c == QLatin1Char('\'')) && at(text, i - 1) == QLatin1Char('=')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i;
        }
    }
    return -1;
}

std::vector<RawRange> rawTextRanges(const QString& text)
{
    std::vector<RawRange> ranges;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        i = text.indexOf(QLatin1Char('<'), i);
        if (i < 0)
            break;
        if (text.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype close = text.indexOf(QLatin1String("-->"), i + 4);
            i = close < 0 ? n : close + 3;
            continue;
        }
        const qsizetype tagEnd = tagClose(text, i);
        if (tagEnd < 0)
            break;
        QLatin1String name;
        if (opensRawElement(text, i, QLatin1String("script")))
            name = QLatin1String("script");
        else if (opensRawElement(text, i, QLatin1String("style")))
            name = QLatin1String("style");
        // Any other tag is passed whole, so that a "<style>" in one of its
        // attribute values is not taken for a start tag.
        i = tagEnd + 1;
        if (name.isEmpty())
            continue;
        const QString endTag = QStringLiteral("</") + name;
        const qsizetype end = text.indexOf(endTag, tagEnd + 1, Qt::CaseInsensitive);
        if (end < 0)
            continue;
        if (end > tagEnd + 1)
            ranges.push_back({ tagEnd + 1, end });
        i = end;
    }
    return ranges;
}

// Walks the raw ranges alongside a scan: skipTo(i) gives the position the
// scan continues at (the end of a range that starts at i, else i).
class RawSkipper {
public:
    explicit RawSkipper(const QString& text)
        : m_ranges(rawTextRanges(text))
    {
    }
    qsizetype skipTo(qsizetype i)
    {
        while (m_next < m_ranges.size() && m_ranges[m_next].end <= i)
            ++m_next;
        if (m_next < m_ranges.size() && m_ranges[m_next].start <= i)
            return m_ranges[m_next++].end;
        return i;
    }

private:
    std::vector<RawRange> m_ranges;
    size_t m_next = 0;
};

bool elementUpper(const CaseSettings& s)
{
    return s.elementsUpper;
}

bool attributeUpper(const CaseSettings& s)
{
    return !s.attributesLower;
}

// One scan for the attribute and combined conversions. A span that starts
// inside the previous span of its own kind ends where that one ended and is
// already in its case, so it is skipped: that keeps long runs of blanks
// linear. (Element spans hold no blank, so no attribute span starts inside
// one, and the reverse overlap was applied in scan order already.)
QString scanTags(const QString& text, const CaseSettings& settings, bool elements)
{
    QString out = text;
    const qsizetype n = text.size();
    bool inTag = false;
    bool inComment = false;
    bool inValue = false;
    qsizetype elementEnd = -1;
    qsizetype attributeEnd = -1;
    RawSkipper raw(text);
    for (qsizetype i = 0; i < n; ++i) {
        i = raw.skipTo(i);
        if (i >= n)
            break;
        const QChar c = text[i];
        if (c == QLatin1Char('<')) {
            const bool commentStart
                = at(text, i + 1) == QLatin1Char('!') && at(text, i + 2) == QLatin1Char('-');
            if (elements) {
                if (commentStart)
                    inComment = true;
                if (inComment || at(text, i + 1) == QLatin1Char('!'))
                    continue;
                if (i >= elementEnd)
                    elementEnd = convertSpan(text, out, i, elementUpper(settings), elementStop);
                inTag = true;
            } else {
                if (at(text, i + 1) != QLatin1Char('!'))
                    inTag = true;
                if (commentStart)
                    inComment = true;
            }
        } else if (c == QLatin1Char('"')) {
            inValue = at(text, i - 1) == QLatin1Char('=');
        } else if (c == QLatin1Char('>')) {
            inValue = false;
            inTag = false;
            if (at(text, i - 1) == QLatin1Char('-'))
                inComment = false;
        } else if (c == QLatin1Char(' ') && inTag && !inComment && !inValue) {
            if (i >= attributeEnd)
                attributeEnd = convertSpan(text, out, i, attributeUpper(settings), attributeStop);
        }
    }
    return out;
}

} // namespace

QString convertedElementCase(const QString& text, const CaseSettings& settings)
{
    QString out = text;
    const qsizetype n = text.size();
    qsizetype spanEnd = -1;
    RawSkipper raw(text);
    for (qsizetype i = 0; i < n; ++i) {
        i = raw.skipTo(i);
        if (i >= n)
            break;
        if (text[i] != QLatin1Char('<') || at(text, i + 1) == QLatin1Char('!') || i < spanEnd)
            continue;
        spanEnd = convertSpan(text, out, i, elementUpper(settings), elementStop);
    }
    return out;
}

QString convertedAttributeCase(const QString& text, const CaseSettings& settings)
{
    return scanTags(text, settings, false);
}

QString convertedTagCase(const QString& text, const CaseSettings& settings)
{
    return scanTags(text, settings, true);
}
