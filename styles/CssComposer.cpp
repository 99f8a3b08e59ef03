#include "styles/CssComposer.h"

#include "platform/LineBreak.h"

namespace Css {

QString DeclarationFormat::separator() const
{
    return stacked ? kCrLf : QStringLiteral(" ");
}

QString DeclarationFormat::indent() const
{
    return indented ? QStringLiteral("\t") : QString();
}

namespace {

// Collects the declarations of one tab in the order they are written.
class Writer {
public:
    explicit Writer(const DeclarationFormat& format)
        : m_indent(format.indent())
        , m_separator(format.separator())
    {
    }
    void write(const char* property, const QString& value, const char* terminator = ";")
    {
        m_text += m_indent + QLatin1String(property) + value + QLatin1String(terminator) + m_separator;
    }
    QString text() const { return m_text; }

private:
    QString m_indent;
    QString m_separator;
    QString m_text;
};

QString boxValue(const BoxSide& side)
{
    if (side.option == 0)
        return side.length + QStringLiteral("px");
    if (side.option == 1)
        return side.percent + QStringLiteral("%");
    return QString();
}

// The value part of a border side: width, colour and style, each with the
// blank that separates it from what comes before, and only when given.
QString borderValue(const BorderSide& side)
{
    QString value;
    if (side.option == 1 && !side.length.isEmpty())
        value += QLatin1Char(' ') + side.length + QStringLiteral("px");
    else if (side.option == 0 && !side.value.isEmpty())
        value += QLatin1Char(' ') + side.value;
    if (!side.colour.isEmpty())
        value += QLatin1Char(' ') + side.colour;
    if (!side.style.isEmpty())
        value += QLatin1Char(' ') + side.style;
    return value;
}

// Steps shared by the margins and the paddings: the shorthand from Top ends
// the sides; otherwise top, bottom, right and left, each when checked.
template <size_t N>
void writeSides(Writer& out, const std::array<BoxSide, N>& sides, bool allFromTop, const char* shorthand,
    const std::array<const char*, 4>& properties)
{
    if (sides[0].checked) {
        if (allFromTop) {
            out.write(shorthand, boxValue(sides[0]));
            return;
        }
        out.write(properties[0], boxValue(sides[0]));
    }
    for (int side : { 2, 1, 3 })
        if (sides[size_t(side)].checked)
            out.write(properties[size_t(side)], boxValue(sides[size_t(side)]));
}

} // namespace

QString fontsDeclarations(const FontsTab& tab, const DeclarationFormat& format)
{
    Writer out(format);
    if (tab.family) {
        QString family = tab.first;
        if (tab.second)
            family += QStringLiteral(", ") + tab.secondFace;
        if (tab.generic)
            family += QStringLiteral(", ") + tab.genericFace;
        out.write("font-family: ", family);
    }
    if (tab.size) {
        QString size;
        switch (tab.sizeOption) {
        case FontsTab::Absolute:
            size = tab.absolute;
            break;
        case FontsTab::Relative:
            size = tab.relative;
            break;
        case FontsTab::Length:
            size = tab.length + QStringLiteral("px");
            break;
        case FontsTab::Percent:
            size = tab.percent + QStringLiteral("%");
            break;
        default:
            break;
        }
        out.write("font-size: ", size);
    }
    if (tab.style)
        out.write("font-style: ", tab.styleValue);
    if (tab.weight)
        out.write("font-weight: ", tab.weightValue);
    if (tab.variant)
        out.write("font-variant: ", tab.variantValue);
    return out.text();
}

QString appearanceDeclarations(const AppearanceTab& tab, const DeclarationFormat& format)
{
    Writer out(format);
    if (tab.indent) {
        QString value;
        if (tab.indentOption == 0)
            value = tab.indentLength + QStringLiteral("px");
        else if (tab.indentOption == 1)
            value = tab.indentPercent + QStringLiteral("%");
        out.write("text-indent: ", value);
    }
    if (tab.lineHeight) {
        QString value;
        if (tab.lineOption == 0)
            value = tab.lineNumber;
        else if (tab.lineOption == 1)
            value = tab.lineLength + QStringLiteral("px");
        else if (tab.lineOption == 2)
            value = tab.linePercent + QStringLiteral("%");
        out.write("line-height: ", value);
    }
    if (tab.alignHorizontal)
        out.write("text-align: ", tab.horizontal);
    if (tab.alignVertical) {
        QString value;
        if (tab.verticalOption == 0)
            value = tab.verticalValue;
        else if (tab.verticalOption == 1)
            value = tab.verticalPercent + QStringLiteral("%");
        out.write("vertical-align: ", value);
    }
    if (tab.wordSpacing)
        out.write("word-spacing: ", tab.wordSpacingValue, "pt;");
    if (tab.letterSpacing)
        out.write("letter-spacing: ", tab.letterSpacingValue, "pt;");
    if (tab.decoration)
        out.write("text-decoration: ", tab.decorationValue);
    if (tab.transform)
        out.write("text-transform: ", tab.transformValue);
    if (tab.floating)
        out.write("float: ", tab.floatValue);
    if (tab.clear)
        out.write("clear: ", tab.clearValue);
    return out.text();
}

QString marginDeclarations(const MarginTab& tab, const DeclarationFormat& format)
{
    Writer out(format);
    writeSides(out, tab.sides, tab.allFromTop,
        "margin: ", { "margin-top: ", "margin-right: ", "margin-bottom: ", "margin-left: " });
    if (tab.sides[5].checked)
        out.write("width: ", boxValue(tab.sides[5]));
    if (tab.sides[4].checked)
        out.write("height: ", boxValue(tab.sides[4]));
    return out.text();
}

QString paddingDeclarations(const PaddingTab& tab, const DeclarationFormat& format)
{
    Writer out(format);
    writeSides(out, tab.sides, tab.allFromTop,
        "padding: ", { "padding-top: ", "padding-right: ", "padding-bottom: ", "padding-left: " });
    return out.text();
}

QString borderDeclarations(const BorderTab& tab, const DeclarationFormat& format)
{
    Writer out(format);
    const auto& sides = tab.sides;
    if (sides[0].checked) {
        if (tab.allFromTop) {
            out.write("border:", borderValue(sides[0]));
            return out.text();
        }
        out.write("border-top:", borderValue(sides[0]));
    }
    // Each side from its own boxes only: an empty colour never takes the one before.
    if (sides[2].checked)
        out.write("border-bottom:", borderValue(sides[2]));
    if (sides[1].checked)
        out.write("border-right:", borderValue(sides[1]));
    if (sides[3].checked)
        out.write("border-left:", borderValue(sides[3]));
    return out.text();
}

QString colourDeclarations(const ColorsTab& tab, const DeclarationFormat& format)
{
    Writer out(format);
    const char* properties[] = { "color: ", "background: " };
    for (size_t i = 0; i < 2; ++i) {
        const ColourChoice& c = tab.colours[i];
        if (c.checked)
            out.write(properties[i], c.option == 0 ? c.name : c.custom);
    }
    if (tab.image)
        out.write("background-image: url(", tab.imageFile, ");");
    if (tab.attach)
        out.write("background-attachment: ", tab.attachValue);
    if (tab.repeat)
        out.write("background-repeat: ", tab.repeatValue);
    if (tab.position) {
        // The pair is written as CSS reads it: blank-separated, the lengths in
        // pixels as the boxes are labelled (a comma or unit-less pair is refused).
        switch (tab.positionOption) {
        case ColorsTab::PositionLength:
            out.write("background-position: ",
                tab.lengths[0] + QStringLiteral("px ") + tab.lengths[1] + QStringLiteral("px"));
            break;
        case ColorsTab::PositionPercent:
            out.write("background-position: ",
                tab.percents[0] + QStringLiteral("% ") + tab.percents[1] + QStringLiteral("%"));
            break;
        case ColorsTab::PositionValue:
            out.write("background-position: ", tab.positionValue);
            break;
        default:
            break;
        }
    }
    return out.text();
}

QString declarations(Tab tab, const StyleTabs& tabs, const DeclarationFormat& format)
{
    switch (tab) {
    case Tab::Fonts:
        return fontsDeclarations(tabs.fonts, format);
    case Tab::Appearance:
        return appearanceDeclarations(tabs.appearance, format);
    case Tab::MarginSizes:
        return marginDeclarations(tabs.margins, format);
    case Tab::Padding:
        return paddingDeclarations(tabs.paddings, format);
    case Tab::Borders:
        return borderDeclarations(tabs.borders, format);
    case Tab::Colors:
        return colourDeclarations(tabs.colours, format);
    }
    return QString();
}

} // namespace Css
