/*
 * Assembles the table text from front to back and notes where the first cell's text begins.
 * Because the caret is given as a distance from the end, the rest of the text is measured with
 * boxLength, which counts positions in the editing box instead of characters in the string.
 */
#include "wizards/TableMarkup.h"

#include "platform/LineBreak.h"

// Rows may differ in length or be absent; an index outside the data, negative ones included, gives
// an empty string.
QString TableOptions::cell(int row, int column) const
{
    if (row < 0 || row >= cells.size())
        return QString();
    const QStringList& line = cells[row];
    return column >= 0 && column < line.size() ? line[column] : QString();
}

// "a\r\nb\n" counts 1 + 2 + 1 + 2 = 6.
int boxLength(const QString& text)
{
    int length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            // Steps over the LF of a pair, which would otherwise count as a second break.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            length += 2;
        } else if (c == u'\n') {
            length += 2;
        } else {
            ++length;
        }
    }
    return length;
}

namespace {

// The literal brings its leading blank and equals sign, so leaving a part out leaves no stray
// blank.
QString attributePart(const QString& literal, const QString& value, const CaseSettings& cases)
{
    if (value.isEmpty())
        return QString();
    return AttributeCase(literal, cases) + u'"' + value + u'"';
}

} // namespace

GeneratedText tableMarkup(const TableOptions& options, const CaseSettings& cases)
{
    const QChar lf = u'\n';
    QString text;
    text += ElementCase(QStringLiteral("<TABLE"), cases);
    text += attributePart(QStringLiteral(" border="), options.border, cases);
    text += attributePart(QStringLiteral(" cellpadding="), options.cellPadding, cases);
    text += attributePart(QStringLiteral(" cellspacing="), options.cellSpacing, cases);
    text += u'>';
    text += lf;

    if (!options.caption.isEmpty()) {
        text += ElementCase(QStringLiteral("<CAPTION>"), cases) + options.caption
            + ElementCase(QStringLiteral("</CAPTION>"), cases) + lf;
    }

    const QString rowStart = ElementCase(QStringLiteral("<TR> "), cases);
    const QString rowEnd = ElementCase(QStringLiteral("</TR>"), cases);
    const QString cellStart = ElementCase(QStringLiteral("<TD>"), cases);
    const QString cellEnd = ElementCase(QStringLiteral("</TD>"), cases);
    // -1 means no cell written yet; the position is taken once, before the first cell's text is
    // added.
    qsizetype caretAt = -1;
    for (int r = 0; r < options.rows; ++r) {
        text += rowStart + lf;
        for (int c = 0; c < options.columns; ++c) {
            text += options.indent + cellStart;
            if (caretAt < 0)
                caretAt = text.size();
            text += options.cell(r, c) + cellEnd + lf;
        }
        text += rowEnd + lf;
    }
    text += ElementCase(QStringLiteral("</TABLE>"), cases);
    text += kCrLf;

    GeneratedText result;
    // For a single empty cell, the text behind the caret has 22 characters but 24 box positions,
    // as two lone line feeds count double.
    result.text = text;
    // With no cell at all (never from the dialog) the caret stays behind the table.
    result.caretBackOffset = caretAt < 0 ? 0 : boxLength(text.mid(caretAt));
    return result;
}
