/*
 * Builds META lines from the filled-in fields, cuts existing META tags out of a page and finds the
 * place for a new block. metaBlock joins what metaLines yields, with line breaks that depend on
 * the mode. The page functions describe their changes as edits; the position from placeMetaBlock
 * counts in the text it was given, so the removal edits have to be applied before its own.
 */
#include "elements/MetaMarkup.h"

namespace {

const QString kBreak = QStringLiteral("\r\n");

// Only the markup goes through the case settings; name and content are written as given.
// `attribute` must bring its own leading space and "=".
QString line(const QString& attribute, const QString& name, const QString& content, const CaseSettings& cases,
    const QString& indent)
{
    return indent + ElementCase(QStringLiteral("<META"), cases) + AttributeCase(attribute, cases) + u'"'
        + name + u'"' + AttributeCase(QStringLiteral(" content="), cases) + u'"' + content + u'"' + u'>';
}

// Keeps a longer name such as "<HEADER" from passing for "<HEAD". The end of the text is tested
// first, so no index runs past it.
bool isNameEnd(const QString& text, qsizetype at)
{
    return at >= text.size() || text[at] == u'>' || text[at] == u' ' || text[at] == u'\t' || text[at] == u'\r'
        || text[at] == u'\n' || text[at] == u'/';
}

} // namespace

QStringList metaLines(
    const MetaFields& fields, bool withGenerator, const CaseSettings& cases, const QString& indent)
{
    const QString name = QStringLiteral(" name=");
    const QString httpEquiv = QStringLiteral(" http-equiv=");
    QStringList lines;
    if (withGenerator)
        lines << line(name, QStringLiteral("generator"), QStringLiteral("Quorvel"), cases, indent);
    if (!fields.author.isEmpty())
        lines << line(name, QStringLiteral("author"), fields.author, cases, indent);
    if (!fields.email.isEmpty())
        lines << line(name, QStringLiteral("contact"), fields.email, cases, indent);
    if (!fields.description.isEmpty())
        lines << line(name, QStringLiteral("description"), fields.description, cases, indent);
    if (!fields.keywords.isEmpty())
        lines << line(name, QStringLiteral("keywords"), fields.keywords, cases, indent);
    if (!fields.refresh.isEmpty()) {
        // With time "5" and refresh "a.html" the content is "5; URL=a.html".
        lines << line(httpEquiv, QStringLiteral("refresh"),
            fields.time + QStringLiteral("; URL=") + fields.refresh, cases, indent);
    }
    if (!fields.base.isEmpty())
        lines << line(httpEquiv, QStringLiteral("content-base"), fields.base, cases, indent);
    if (!fields.expire.isEmpty())
        lines << line(httpEquiv, QStringLiteral("expires"), fields.expire, cases, indent);
    if (!fields.robotsIndex)
        lines << line(name, QStringLiteral("robots"), QStringLiteral("noindex,follow"), cases, indent);
    return lines;
}

QString metaBlock(const MetaFields& fields, MetaMode mode, const CaseSettings& cases, const QString& indent)
{
    const QStringList lines = metaLines(fields, mode == MetaMode::Replace, cases, indent);
    QString block;
    if (mode == MetaMode::Replace) {
        for (const QString& l : lines)
            block += kBreak + l;
        return block;
    }
    const bool hasAuthor = !fields.author.isEmpty();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // This mode has no generator line, so an author line comes first and gets no leading "\n".
        // Between two lines the closing "\r" and the next "\n" meet as one line break.
        if (!(i == 0 && hasAuthor))
            block += u'\n';
        block += lines[i] + u'\r';
    }
    return block;
}

MetaRemoval removeMetaTags(const QString& text)
{
    constexpr QLatin1StringView open("<META");
    MetaRemoval removal;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = indexOfUpperLetters(text, open, from);
        if (at < 0)
            break;
        const qsizetype end = text.indexOf(u'>', at + open.size());
        // Without a ">" after it, no later "<META" has one either.
        if (end < 0)
            break;
        removal.edits << TextEdit { int(at), int(end - at + 1), QString() };
        // Going on after the ">" keeps the edits ascending and apart, as applyEdits needs them.
        from = end + 1;
    }
    removal.text = removal.edits.isEmpty() ? text : applyEdits(text, removal.edits);
    return removal;
}

MetaPlacement placeMetaBlock(const QString& textWithoutMeta, const QString& block)
{
    const QString& text = textWithoutMeta;
    int at = -1;
    const qsizetype title = indexOfUpperLetters(text, QLatin1StringView("</TITLE>"));
    // 8 is the length of "</TITLE>", so the block goes right after the tag.
    if (title >= 0)
        at = int(title) + 8;
    if (at < 0) {
        qsizetype from = 0;
        while (true) {
            const qsizetype head = indexOfUpperLetters(text, QLatin1StringView("<HEAD"), from);
            if (head < 0)
                break;
            if (isNameEnd(text, head + 5)) {
                const qsizetype gt = text.indexOf(u'>', head + 5);
                if (gt >= 0)
                    at = int(gt) + 1;
                break;
            }
            from = head + 5;
        }
    }
    QString insert = block;
    // With no title end and no complete HEAD tag the block goes to the very top, without the break
    // that would leave an empty first line.
    if (at < 0) {
        at = 0;
        if (insert.startsWith(kBreak))
            insert.remove(0, kBreak.size());
    }
    // A break already there is reused instead of doubled, and the caret passes it: 40 characters
    // inserted at 28 end at 68, and the next line starts at 70.
    const bool breakFollows = QStringView(textWithoutMeta).mid(at).startsWith(kBreak);
    if (!breakFollows && !insert.isEmpty())
        insert += kBreak;
    MetaPlacement placement;
    placement.edit = TextEdit { at, 0, insert };
    placement.caret = at + int(insert.size()) + (breakFollows ? int(kBreak.size()) : 0);
    return placement;
}
