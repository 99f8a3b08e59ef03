/*
 * Holds two fixed tables, the value lists and the named colours, and hands them out whole as spans
 * or searches them row by row for one name. Both lookups compare exactly, upper and lower case
 * included. Colours travel as numbers with red in the lowest byte, and hexColour turns such a
 * number into CSS text.
 */
#include "styles/StyleValues.h"

#include <array>

namespace {

// The size has to match the number of rows: a larger one would compile and leave rows with a null
// name at the end. The spans point into this array, which lives as long as the program.
const std::array<StyleValueList, 18> kLists = { {
    { "cboFontAbs", { "xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large" } },
    { "cboFontRel", { "smaller", "larger" } },
    { "cboFontGeneric", { "serif", "sans-serif", "monospace", "cursive", "fantasy" } },
    { "cboFontStyle", { "normal", "italic", "oblique" } },
    { "cboFontWt", { "100", "200", "300", "400", "500", "600", "700", "800", "900" } },
    { "cboFontVar", { "normal", "small-caps" } },
    { "cboAliHor", { "justify", "left", "center", "right" } },
    { "cboAliVertVal", { "baseline", "sub", "super", "top", "text-top", "middle", "bottom", "text-bottom" } },
    { "cboDecor", { "none", "underline", "overline", "line-through", "blink" } },
    { "cboTrans", { "capitalize", "uppercase", "lowercase" } },
    { "cboFloat", { "none", "left", "right" } },
    { "cboClear", { "none", "left", "right", "both" } },
    { "cboBorVal", { "thin", "medium", "thick" } },
    { "cboBorSty",
        { "none", "hidden", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset" } },
    { "cboClrVal",
        { "aqua", "black", "blue", "fuchsia", "gray", "green", "lime", "maroon", "navy", "olive", "purple",
            "red", "silver", "teal", "white", "yellow" } },
    { "cboBkgAtt", { "fixed", "scroll" } },
    { "cboBkgRep", { "repeat", "repeat-x", "repeat-y", "no-repeat" } },
    { "cboBkgVal",
        { "top", "bottom", "center", "left", "right", "top left", "top center", "top right", "bottom left",
            "bottom center", "bottom right" } },
} };

// Red goes lowest, the reverse of CSS's written order: maroon is 0x000080 (128) and navy is
// 0x800000.
constexpr int bgr(int red, int green, int blue)
{
    return red | (green << 8) | (blue << 16);
}

constexpr std::array<NamedColour, 16> kColours = { {
    { "aqua", bgr(0x00, 0xFF, 0xFF) },
    { "black", bgr(0x00, 0x00, 0x00) },
    { "blue", bgr(0x00, 0x00, 0xFF) },
    { "fuchsia", bgr(0xFF, 0x00, 0xFF) },
    { "gray", bgr(0x80, 0x80, 0x80) },
    { "green", bgr(0x00, 0x80, 0x00) },
    { "lime", bgr(0x00, 0xFF, 0x00) },
    { "maroon", bgr(0x80, 0x00, 0x00) },
    { "navy", bgr(0x00, 0x00, 0x80) },
    { "olive", bgr(0x80, 0x80, 0x00) },
    { "purple", bgr(0x80, 0x00, 0x80) },
    { "red", bgr(0xFF, 0x00, 0x00) },
    { "silver", bgr(0xC0, 0xC0, 0xC0) },
    { "teal", bgr(0x00, 0x80, 0x80) },
    { "white", bgr(0xFF, 0xFF, 0xFF) },
    { "yellow", bgr(0xFF, 0xFF, 0x00) },
} };

} // namespace

std::span<const StyleValueList> styleValueLists()
{
    return kLists;
}

QStringList styleValues(const QString& list)
{
    for (const StyleValueList& row : kLists)
        if (list == QLatin1String(row.list))
            return row.items;
    return QStringList();
}

std::span<const NamedColour> namedColours()
{
    return kColours;
}

// An optional, because 0 is a real answer (black). "red" gives 255, "Red" gives nothing.
std::optional<int> namedColourNumber(const QString& name)
{
    for (const NamedColour& colour : kColours)
        if (name == QLatin1String(colour.name))
            return colour.number;
    return std::nullopt;
}

QString hexColour(int number)
{
    // Takes one byte and pads it to two digits, so 0 becomes "00". 128 yields 80, 00, 00 and thus
    // "#800000"; bits above the third byte are dropped.
    const auto part = [&](int shift) {
        return QStringLiteral("%1").arg((number >> shift) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    };
    return QLatin1Char('#') + part(0) + part(8) + part(16);
}
