/*
 * Prepares the row and cell lines once and repeats them by count, so the case settings are applied
 * before the loops.
 */
#include "wizards/QuickTableMarkup.h"

GeneratedText quickTableMarkup(int rows, int columns, const CaseSettings& cases, const QString& indent)
{
    const QChar lf = u'\n';
    const QString rowStart = ElementCase(QStringLiteral("<TR>"), cases) + lf;
    const QString cell = indent + ElementCase(QStringLiteral("<TD></TD>"), cases) + lf;
    const QString rowEnd = ElementCase(QStringLiteral("</TR>"), cases) + lf;

    QString text = ElementCase(QStringLiteral("<TABLE>"), cases) + lf;
    // Counts of zero or less write no rows; 2 rows by 3 columns give six cell lines within twelve
    // lines in all.
    for (int r = 0; r < rows; ++r) {
        text += rowStart;
        for (int c = 0; c < columns; ++c)
            text += cell;
        text += rowEnd;
    }
    text += ElementCase(QStringLiteral("</TABLE>"), cases) + lf;

    GeneratedText result;
    result.text = text;
    result.caretBackOffset = 0;
    return result;
}
