/*
 * Reads the attributes of a page's BODY tag into fields, builds the tag again from changed fields,
 * and works out the text edits that put it into the page. One walk over the attributes serves both
 * reading and rewriting, so what it does not recognise is passed on, as written, to the markup
 * builder. The edits are positions in the text as given; the text itself is not altered here. A
 * tag that never reaches its closing bracket yields no edits.
 */
#include "elements/BodyMarkup.h"

#include "kit/WindowHelpers.h"

#include <array>

namespace {

// Without the closing bracket, since attributes may follow the name; findBodyTag checks the next
// character instead.
constexpr QLatin1StringView kBodyOpen("<BODY");
constexpr QLatin1StringView kBodyClose("</BODY>");
constexpr QLatin1StringView kHtmlClose("</HTML");
const QString kBreak = QStringLiteral("\r\n");

// Narrower than QChar::isSpace: a no-break space is not a blank here and stays part of a name or
// value.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

bool isSixHexDigits(QStringView value)
{
    if (value.size() != 6)
        return false;
    // ASCII ranges, because QChar::isDigit would also let in the digits of other scripts.
    for (QChar c : value) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

// The first "<BODY" that is the whole element name, or -1.
int findBodyTag(const QString& text)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype at = indexOfUpperLetters(text, kBodyOpen, from);
        if (at < 0)
            return -1;
        const qsizetype after = at + kBodyOpen.size();
        // A longer name such as BODYGUARD fails this test and the search goes on behind the
        // matched letters. A match at the very end of the text does count, and parse then reports
        // the tag as left open.
        if (after >= text.size() || isBlank(text[after]) || text[after] == u'>' || text[after] == u'/')
            return int(at);
        from = after;
    }
}

// These values index the names in fieldNamed and the pieces in bodyTagMarkup, so the three orders
// must change together. They also set the order in which rewritten attributes appear.
enum Field { Image, Background, Text, Link, Visited, Active, FieldCount };

QString* fieldOf(BodyFields& fields, int which)
{
    switch (which) {
    case Image:
        return &fields.image;
    case Background:
        return &fields.background;
    case Text:
        return &fields.text;
    case Link:
        return &fields.link;
    case Visited:
        return &fields.visited;
    default:
        return &fields.active;
    }
}

int fieldNamed(const QString& upperName)
{
    static const std::array<QString, FieldCount> names
        = { QStringLiteral("BACKGROUND"), QStringLiteral("BGCOLOR"), QStringLiteral("TEXT"),
              QStringLiteral("LINK"), QStringLiteral("VLINK"), QStringLiteral("ALINK") };
    for (int i = 0; i < FieldCount; ++i) {
        if (upperName == names[i])
            return i;
    }
    return -1;
}

// For a tag with bgcolor=ff0000 and then onload="x()", the walk stores "#ff0000" as the background
// and keeps " onload="x()"" with its blank. Each round takes one attribute and leaves i just
// behind it.
BodyTag parse(const QString& text)
{
    BodyTag tag;
    tag.start = findBodyTag(text);
    if (tag.start < 0)
        return tag;
    const qsizetype n = text.size();
    // The first occurrence of a name wins even when it has no value: in "bgcolor bgcolor=red" the
    // field stays empty.
    std::array<bool, FieldCount> seen {};
    qsizetype i = tag.start + kBodyOpen.size();
    while (true) {
        // Remembered so that a kept attribute takes its blanks along. Blanks right before the
        // closing bracket belong to no attribute and are dropped on rewriting.
        const qsizetype leading = i;
        while (i < n && isBlank(text[i]))
            ++i;
        if (i >= n)
            return tag; // left open
        if (text[i] == u'>')
            break;
        const qsizetype nameStart = i;
        while (i < n && !isBlank(text[i]) && text[i] != u'=' && text[i] != u'>')
            ++i;
        if (i == nameStart)
            ++i; // a stray "=": taken as a name of its own, so the walk goes on
        const qsizetype nameEnd = i;
        QString value;
        // j looks ahead for "=" while i stays at the end of the name. If there is none, the blanks
        // passed over are left for the next attribute.
        qsizetype j = i;
        while (j < n && isBlank(text[j]))
            ++j;
        if (j < n && text[j] == u'=' && nameEnd - nameStart > 0 && text[nameStart] != u'=') {
            ++j;
            while (j < n && isBlank(text[j]))
                ++j;
            if (j < n && (text[j] == u'"' || text[j] == u'\'')) {
                const QChar quote = text[j];
                const qsizetype close = text.indexOf(quote, j + 1);
                const qsizetype nextTag = text.indexOf(u'<', j + 1);
                if (close >= 0 && (nextTag < 0 || close < nextTag)) {
                    value = text.mid(j + 1, close - j - 1);
                    i = close + 1;
                } else {
                    // The closing quote is missing (or lies past the next
                    // tag): the value ends where the tag does.
                    const qsizetype gt = text.indexOf(u'>', j + 1);
                    const qsizetype stop = gt < 0 ? n : gt;
                    value = text.mid(j + 1, stop - j - 1);
                    i = stop;
                }
            } else {
                qsizetype k = j;
                while (k < n && !isBlank(text[k]) && text[k] != u'>')
                    ++k;
                value = text.mid(j, k - j);
                i = k;
            }
        }
        const int which = fieldNamed(upperLetters(text.mid(nameStart, nameEnd - nameStart)));
        if (which < 0) {
            tag.kept << text.mid(leading, i - leading);
        } else if (!seen[which]) {
            // A repeated name of the six is the dialog's too: it goes.
            seen[which] = true;
            *fieldOf(tag.fields, which) = which == Background ? backgroundFieldValue(value) : value;
        }
    }
    // The loop breaks only on the closing bracket, so i is its position.
    tag.end = int(i);
    return tag;
}

} // namespace

BodyTag parseBodyTag(const QString& text)
{
    return parse(text);
}

QString bodyTagMarkup(const BodyFields& fields, const QStringList& kept, const CaseSettings& cases)
{
    static const std::array<QString, FieldCount> pieces
        = { QStringLiteral("  background="), QStringLiteral(" bgcolor="), QStringLiteral(" text="),
              QStringLiteral(" link="), QStringLiteral(" vlink="), QStringLiteral(" alink=") };
    // fieldOf hands out a pointer for writing, so it needs a copy that is not const.
    BodyFields copy = fields;
    QString tag = ElementCase(kBodyOpen, cases);
    for (int i = 0; i < FieldCount; ++i) {
        const QString& value = *fieldOf(copy, i);
        // An emptied field writes nothing, which is how clearing it in the dialog removes the
        // attribute.
        if (!value.isEmpty())
            tag += AttributeCase(pieces[i], cases) + u'"' + value + u'"';
    }
    for (const QString& attribute : kept) {
        // A kept attribute has no blank of its own when it directly followed a closing quote, as
        // in text="red"id=a; without this it would run into what precedes it.
        if (!attribute.isEmpty() && !isBlank(attribute[0]))
            tag += u' ';
        tag += attribute;
    }
    return tag + u'>';
}

BodyOk bodyEdits(const QString& text, const BodyFields& fields, int caret, const CaseSettings& cases)
{
    BodyOk ok;
    const BodyTag old = parse(text);
    if (old.leftOpen()) {
        ok.tagLeftOpen = true;
        return ok;
    }
    // Looked up in the whole page, before or after the tag.
    const bool hasClose = indexOfUpperLetters(text, kBodyClose) >= 0;
    const QString tag = bodyTagMarkup(fields, old.kept, cases);

    TextEdit body;
    if (old.found()) {
        body = TextEdit { old.start, old.end - old.start + 1, tag };
    } else {
        // A caret outside the text is moved to its nearest end.
        int at = qBound(0, caret, int(text.size()));
        // Between the CR and the LF of a break is the end of that line.
        if (at > 0 && at < text.size() && text[at - 1] == u'\r' && text[at] == u'\n')
            --at;
        body = TextEdit { at, 0, kBreak + tag + kBreak };
    }
    ok.edits << body;
    // How far text behind the tag shifts. If a 6-character tag at 6 becomes 17 characters, grown
    // is 11; a closing tag and break of 9 characters inserted at 12 then leave the caret at 12 +
    // 11 + 9 = 32.
    const int grown = int(body.text.size()) - body.length;
    ok.caret = body.position + int(body.text.size());
    if (hasClose)
        return ok;

    // "</HTML" of the page as it stands after the new tag: a match in the
    // replaced text or one that the insertion splits does not count.
    const int bodyEnd = body.position + body.length;
    qsizetype html = indexOfUpperLetters(text, kHtmlClose);
    // A match wholly in front of the tag is kept; otherwise the search starts again behind the
    // replaced stretch.
    if (html >= 0 && html + kHtmlClose.size() > body.position)
        html = indexOfUpperLetters(text, kHtmlClose, bodyEnd);
    const int at = html < 0 ? int(text.size()) : int(html);
    const QString close = ElementCase(kBodyClose, cases) + kBreak;
    // Both insertions fall on one spot, so they become one edit and their order cannot be
    // mistaken. An empty page takes this path.
    if (at == body.position && body.length == 0) {
        ok.edits.first().text += close;
        ok.caret += int(close.size());
    } else if (at < body.position) {
        // Goes first to keep the edits ascending. The caret needs no shift, since the tag's own
        // edit lies behind it.
        ok.edits.prepend(TextEdit { at, 0, close });
        ok.caret = at + int(close.size());
    } else {
        ok.edits << TextEdit { at, 0, close };
        ok.caret = at + grown + int(close.size());
    }
    return ok;
}

QString backgroundFieldValue(const QString& value)
{
    // Applying this twice changes nothing: with its "#" the value has seven characters and no
    // longer passes the test.
    return isSixHexDigits(value) ? QStringLiteral("#") + value : value;
}

std::optional<QColor> bodyPreviewColor(const QString& value)
{
    // Only one "#" is taken off, so "##ff00" leaves five digits and gives no colour.
    const QStringView digits = value.startsWith(u'#') ? QStringView(value).mid(1) : QStringView(value);
    if (!isSixHexDigits(digits))
        return std::nullopt;
    return colorFromHtml(QStringLiteral("#") + digits.toString());
}

QString backgroundPicturePath(const QString& paneFolder, const QString& value)
{
    if (paneFolder.endsWith(u'/'))
        return paneFolder + value;
    return paneFolder + u'/' + value;
}
