#pragma once
// The CSS declarations of one property tab of the style sheet editor, from the
// state of its controls. Inputs are taken as they stand: nothing is trimmed,
// checked for being a number or escaped, and a value a row does not set is
// empty. Property names are CSS's own and never pass through the tag case.
//
// A check box counts when it is checked, enabled or not; an option counts when
// it is the chosen one (-1: none of the group is, as after a clear).
#include <QString>
#include <array>

namespace Css {

// The six tabs, in the window's order.
enum class Tab { Fonts, Appearance, MarginSizes, Padding, Borders, Colors };
inline constexpr int kTabCount = 6;

// Written around every declaration: the indent before, the separator after.
struct DeclarationFormat {
    bool stacked = true; // a CR LF after each declaration; else one blank
    bool indented = false; // a tab before each one (the window only asks for it when stacked)

    QString separator() const;
    QString indent() const;
};

struct FontsTab {
    bool family = false;
    QString first; // leads the list whether or not "1st Choice" is checked
    bool second = false;
    QString secondFace;
    bool generic = false;
    QString genericFace;

    bool size = false;
    enum Size { SizeNone = -1, Absolute, Relative, Length, Percent };
    int sizeOption = Absolute;
    QString absolute, relative, length, percent;

    bool style = false;
    QString styleValue;
    bool weight = false;
    QString weightValue;
    bool variant = false;
    QString variantValue;
};

struct AppearanceTab {
    bool indent = false;
    int indentOption = 0; // 0 length, 1 percent
    QString indentLength, indentPercent;

    bool lineHeight = false;
    int lineOption = 0; // 0 number, 1 length, 2 percent
    QString lineNumber, lineLength, linePercent;

    bool alignHorizontal = false;
    QString horizontal;
    bool alignVertical = false;
    int verticalOption = 0; // 0 value, 1 percent
    QString verticalValue, verticalPercent;

    bool wordSpacing = false;
    QString wordSpacingValue; // points
    bool letterSpacing = false;
    QString letterSpacingValue; // points

    bool decoration = false;
    QString decorationValue;
    bool transform = false;
    QString transformValue;
    bool floating = false;
    QString floatValue;
    bool clear = false;
    QString clearValue;
};

// One side of the margins or paddings: a length in pixels or a percentage.
struct BoxSide {
    bool checked = false;
    int option = 0; // 0 length, 1 percent
    QString length, percent;
};

// Sides 0 top, 1 right, 2 bottom, 3 left, then 4 height and 5 width.
struct MarginTab {
    std::array<BoxSide, 6> sides {};
    bool allFromTop = false; // "margin" shorthand, only with Top checked
};

struct PaddingTab {
    std::array<BoxSide, 4> sides {};
    bool allFromTop = false;
};

struct BorderSide {
    bool checked = false;
    int option = 0; // 0 value, 1 length
    QString value, length, colour, style;
};

struct BorderTab {
    std::array<BorderSide, 4> sides {}; // top, right, bottom, left
    bool allFromTop = false;
};

struct ColourChoice {
    bool checked = false;
    int option = 0; // 0 a name from the list, 1 the custom box
    QString name, custom;
};

struct ColorsTab {
    std::array<ColourChoice, 2> colours {}; // 0 foreground, 1 background
    bool image = false;
    QString imageFile;
    bool attach = false;
    QString attachValue;
    bool repeat = false;
    QString repeatValue;

    bool position = false;
    enum Position { PositionNone = -1, PositionLength, PositionPercent, PositionValue };
    int positionOption = PositionLength;
    std::array<QString, 2> lengths; // x, y in pixels
    std::array<QString, 2> percents; // x, y
    QString positionValue;
};

struct StyleTabs {
    FontsTab fonts;
    AppearanceTab appearance;
    MarginTab margins;
    PaddingTab paddings;
    BorderTab borders;
    ColorsTab colours;
};

QString fontsDeclarations(const FontsTab& tab, const DeclarationFormat& format);
QString appearanceDeclarations(const AppearanceTab& tab, const DeclarationFormat& format);
// Top, bottom, right, left (not the shorthand's order), then width, height.
QString marginDeclarations(const MarginTab& tab, const DeclarationFormat& format);
QString paddingDeclarations(const PaddingTab& tab, const DeclarationFormat& format);
// Each side "border-top:" and then, each with one blank before it, the width
// (length and "px", or the keyword), the colour and the style that are given.
QString borderDeclarations(const BorderTab& tab, const DeclarationFormat& format);
QString colourDeclarations(const ColorsTab& tab, const DeclarationFormat& format);

// The declarations of one tab.
QString declarations(Tab tab, const StyleTabs& tabs, const DeclarationFormat& format);

} // namespace Css
