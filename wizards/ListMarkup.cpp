/*
 * Holds the two drop-down tables and writes the list markup. A shown entry is turned into its type
 * value by listTypeValue, and that value reaches listMarkup through ListOptions, where an empty
 * one selects the plain opening tag.
 */
#include "wizards/ListMarkup.h"

namespace {

constexpr ListTypeEntry kNumbering[] = {
    { "None", "" },
    { " 1  -  1,2,3...", "1" },
    { " a  -  a,b,c...", "a" },
    { "A  -  A,B,C...", "A" },
    { " i   -   i,ii,iii...", "i" },
    { " I  -   I,II,III...", "I" },
};

constexpr ListTypeEntry kBullets[] = {
    { "none", "" },
    { "disc", "disc" },
    { "square", "square" },
    { "circle", "circle" },
};

} // namespace

std::span<const ListTypeEntry> numberingEntries()
{
    return kNumbering;
}

std::span<const ListTypeEntry> bulletEntries()
{
    return kBullets;
}

// The comparison is exact, with case and blanks: " a  -  a,b,c..." gives "a", while a bare "a"
// gives an empty string.
QString listTypeValue(std::span<const ListTypeEntry> entries, const QString& shown)
{
    for (const ListTypeEntry& e : entries)
        if (shown == QLatin1String(e.entry))
            return QLatin1String(e.value);
    return QString();
}

GeneratedText listMarkup(const ListOptions& options, const CaseSettings& cases, const QString& indent)
{
    const QChar lf = u'\n';
    const QString name = options.ordered ? QStringLiteral("OL") : QStringLiteral("UL");
    QString open;
    // The type value stays outside both case helpers because "a" and "A" are different numberings
    // in HTML; changing its case would change the list.
    if (options.typeValue.isEmpty())
        open = ElementCase(u'<' + name + u'>', cases);
    else
        open = ElementCase(u'<' + name, cases) + AttributeCase(QStringLiteral(" type="), cases) + u'"'
            + options.typeValue + QStringLiteral("\">");

    QString text = open + lf;
    // Built once, as each item line starts with the same text.
    const QString itemStart = indent + ElementCase(QStringLiteral("<LI>"), cases);
    for (const QString& item : options.items)
        text += itemStart + item + lf;
    text += ElementCase(QStringLiteral("</") + name + u'>', cases) + lf;
    text += QStringLiteral("\r\n");

    GeneratedText result;
    result.text = text;
    result.caretBackOffset = 0;
    return result;
}
