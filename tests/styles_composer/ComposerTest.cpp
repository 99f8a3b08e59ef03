// The declarations of each property tab, byte for byte, from tables of tab
// states: worked examples, empty and typed values, the shorthands and the
// order the sides are written in.
#include "styles/CssComposer.h"
#include "styles/StyleValues.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

// Runs the composer functions of six property tabs over tables of tab states and compares the
// whole text they return, line ends and trailing blanks included. A table row fills a newly made
// tab state through its setter, check() composes it in the row's format, and the result must equal
// the row's literal, so rows share no state and may stand in any order. The last two tests leave
// the tables: one picks a single tab out of a full set, the other checks the colour names and the
// number-to-hex conversion.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
// The printer has to stand in QString's own namespace, because googletest finds PrintTo by
// argument-dependent lookup. With it a failed comparison shows both texts in quotes, which makes a
// missing trailing blank visible.
QT_END_NAMESPACE

namespace {

using namespace Css;

// The first flag puts a declaration on its own line, ended by \r\n; without it a blank follows
// instead. The second flag puts a tab in front. The same weight row thus reads "\tfont-weight:
// 700;\r\n" in the indented format and "font-weight: 700; " inline.
const DeclarationFormat kStacked { true, false };
const DeclarationFormat kStackedIndented { true, true };
const DeclarationFormat kInline { false, false };

// One table row. The setter is a std::function because every lambda has a type of its own, and
// this lets them sit in one vector.
template <typename TabState> struct Case {
    const char* name;
    // Receives a state with its default values and changes just what the case is about, so an
    // option left alone, such as indentOption, is tested at its default.
    std::function<void(TabState&)> set;
    DeclarationFormat format;
    // Read as Latin-1, so keep the literals to characters that encoding holds.
    const char* expected;
};

// Callers name the tab type explicitly, as in check<FontsTab>, because it cannot be deduced from a
// plain function passed where a std::function is expected.
template <typename TabState>
void check(const std::vector<Case<TabState>>& cases,
    const std::function<QString(const TabState&, const DeclarationFormat&)>& compose)
{
    for (const auto& c : cases) {
        // Made anew inside the loop, so that a box checked by one row cannot leak into the next.
        TabState state;
        c.set(state);
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the row's
        // name tells which one failed.
        EXPECT_EQ(compose(state, c.format), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(Composer, Fonts)
{
    const std::vector<Case<FontsTab>> cases = {
        { "family with both choices and weight, stacked and indented",
            [](FontsTab& t) {
                // The second and generic choices have boxes of their own, while the first face
                // goes with the family box.
                t.family = t.second = t.generic = t.weight = true;
                t.first = "Arial";
                t.secondFace = "Helvetica";
                t.genericFace = "sans-serif";
                t.weightValue = "700";
            },
            kStackedIndented, "\tfont-family: Arial, Helvetica, sans-serif;\r\n\tfont-weight: 700;\r\n" },
        { "the same inline: a blank after every declaration, the last too",
            [](FontsTab& t) {
                t.family = t.second = t.generic = t.weight = true;
                t.first = "Arial";
                t.secondFace = "Helvetica";
                t.genericFace = "sans-serif";
                t.weightValue = "700";
            },
            kInline, "font-family: Arial, Helvetica, sans-serif; font-weight: 700; " },
        { "the first choice leads the list without its own box; unchecked choices stay out",
            [](FontsTab& t) {
                t.family = true;
                t.first = "Verdana";
                // Filled in but with t.second left false, so Helvetica must be missing from the
                // expected list and must leave no stray comma behind.
                t.secondFace = "Helvetica";
                t.generic = true;
                t.genericFace = "serif";
            },
            kStacked, "font-family: Verdana, serif;\r\n" },
        { "nothing checked writes nothing", [](FontsTab& t) { t.first = "Arial"; }, kStacked, "" },
        { "sizes of every kind, in row order",
            [](FontsTab& t) {
                t.size = true;
                // The option picks which of the size fields is read. Length adds px to the typed
                // text, so "12" becomes 12px.
                t.sizeOption = FontsTab::Length;
                t.length = "12";
                t.style = t.variant = true;
                t.styleValue = "italic";
                t.variantValue = "small-caps";
            },
            kStacked, "font-size: 12px;\r\nfont-style: italic;\r\nfont-variant: small-caps;\r\n" },
        { "percent size",
            [](FontsTab& t) {
                t.size = true;
                t.sizeOption = FontsTab::Percent;
                t.percent = "100";
            },
            kInline, "font-size: 100%; " },
        { "relative size typed into the list",
            [](FontsTab& t) {
                t.size = true;
                t.sizeOption = FontsTab::Relative;
                // Free text passes through unchanged: the inner blanks and the capital L stay, and
                // no unit is added.
                t.relative = "a lot Larger";
            },
            kInline, "font-size: a lot Larger; " },
        { "no size option after a clear: an empty value",
            [](FontsTab& t) {
                t.size = true;
                // The row's box is still checked, so the property is written with nothing after
                // the blank. The filled absolute and percent fields must not be used as a
                // fallback.
                t.sizeOption = FontsTab::SizeNone;
                t.absolute = "large";
                t.percent = "100";
            },
            kStacked, "font-size: ;\r\n" },
        { "empty and odd typed values are written as they stand",
            [](FontsTab& t) {
                t.size = true;
                t.sizeOption = FontsTab::Length;
                // Nothing is trimmed or validated. The blank after the colon, the typed " 1x " and
                // the unit join to "font-size:  1x px;", with two blanks in front and one before
                // px.
                t.length = " 1x ";
                // Set after the size but expected before it: the order of the output comes from
                // the tab's rows, not from the order in which a setter fills the state.
                t.family = true;
            },
            kStacked, "font-family: ;\r\nfont-size:  1x px;\r\n" },
    };
    check<FontsTab>(cases, fontsDeclarations);
}

TEST(Composer, Appearance)
{
    const std::vector<Case<AppearanceTab>> cases = {
        { "every row in order, with its own unit and terminator",
            [](AppearanceTab& t) {
                // All ten rows are checked at once to pin down their order. The units differ by
                // row: the indent takes px, both spacings take pt, and the line height as a number
                // takes none.
                t.indent = t.lineHeight = t.alignHorizontal = t.alignVertical = true;
                t.wordSpacing = t.letterSpacing = t.decoration = t.transform = t.floating = t.clear = true;
                t.indentLength = "20";
                t.lineNumber = "1.5";
                t.horizontal = "justify";
                t.verticalValue = "text-top";
                t.wordSpacingValue = "2";
                t.letterSpacingValue = "1";
                t.decorationValue = "underline";
                t.transformValue = "uppercase";
                t.floatValue = "left";
                t.clearValue = "both";
            },
            kStacked,
            "text-indent: 20px;\r\nline-height: 1.5;\r\ntext-align: justify;\r\nvertical-align: text-top;\r\n"
            "word-spacing: 2pt;\r\nletter-spacing: 1pt;\r\ntext-decoration: underline;\r\n"
            "text-transform: uppercase;\r\nfloat: left;\r\nclear: both;\r\n" },
        { "the other kinds of value",
            [](AppearanceTab& t) {
                t.indent = t.lineHeight = t.alignVertical = true;
                // Option 0, the default, reads the indent as a length and 1 reads it as a
                // percentage.
                t.indentOption = 1;
                t.indentPercent = "5";
                // A decoy: with the percent option chosen, 99 must not turn up in the output.
                t.indentLength = "99";
                // The line height has three kinds: 0 is a bare number, 1 a length in px and 2 a
                // percentage, which the next case covers.
                t.lineOption = 1;
                t.lineLength = "18";
                // Here 0 takes the listed value, such as text-top above, and 1 the percentage.
                t.verticalOption = 1;
                t.verticalPercent = "50";
            },
            kInline, "text-indent: 5%; line-height: 18px; vertical-align: 50%; " },
        { "line height in percent",
            [](AppearanceTab& t) {
                t.lineHeight = true;
                t.lineOption = 2;
                t.linePercent = "120";
            },
            kInline, "line-height: 120%; " },
        { "empty spacing keeps its unit", [](AppearanceTab& t) { t.wordSpacing = true; }, kInline,
            "word-spacing: pt; " },
    };
    check<AppearanceTab>(cases, appearanceDeclarations);
}

// Builds a margin state with the given sides checked. The indexes run from 0 to 5: top, right,
// bottom, left, height, width.
MarginTab margins(std::initializer_list<int> checked)
{
    MarginTab t;
    // The lengths differ so that a value in the output names its side: 12 can only be side 2, the
    // bottom. Unchecked sides get one too, which shows that a length alone writes nothing.
    const char* lengths[] = { "10", "11", "12", "13", "14", "15" };
    for (size_t i = 0; i < 6; ++i)
        t.sides[i].length = lengths[i];
    for (int i : checked)
        t.sides[size_t(i)].checked = true;
    return t;
}

TEST(Composer, MarginsAndSizes)
{
    const std::vector<Case<MarginTab>> cases = {
        { "shorthand from Top, then width in percent",
            [](MarginTab& t) {
                // Replaces the whole state, so it has to come before the other settings of the
                // row, which it would otherwise wipe out.
                t = margins({ 0, 5 });
                t.allFromTop = true;
                // Option 1 switches side 5 from its length to its percentage, so width gives 50%
                // and the 15 from the helper is not used.
                t.sides[5].option = 1;
                t.sides[5].percent = "50";
            },
            kStacked, "margin: 10px;\r\nwidth: 50%;\r\n" },
        { "the shorthand drops the other sides, not width and height",
            [](MarginTab& t) {
                // Bottom and left are checked yet dropped by the shorthand. Width (side 5) is
                // written before height (side 4), against the index order.
                t = margins({ 0, 2, 3, 4, 5 });
                t.allFromTop = true;
            },
            kStacked, "margin: 10px;\r\nwidth: 15px;\r\nheight: 14px;\r\n" },
        { "without the shorthand: top, bottom, right, left",
            [](MarginTab& t) {
                // Written as sides 0, 2, 1, 3, which is why 12px comes before 11px.
                t = margins({ 0, 1, 2, 3 });
            },
            kInline, "margin-top: 10px; margin-bottom: 12px; margin-right: 11px; margin-left: 13px; " },
        { "a shorthand box without Top changes nothing",
            [](MarginTab& t) {
                // Top is unchecked, so the shorthand has no side to take its value from and bottom
                // and left are written one by one.
                t = margins({ 2, 3 });
                t.allFromTop = true;
            },
            kInline, "margin-bottom: 12px; margin-left: 13px; " },
        { "percent sides and an empty one",
            [](MarginTab& t) {
                t = margins({ 0, 1 });
                t.sides[0].option = 1;
                t.sides[0].percent = "5";
                // An empty length still writes its row, with the bare unit as the value.
                t.sides[1].length = "";
            },
            kInline, "margin-top: 5%; margin-right: px; " },
        { "nothing checked", [](MarginTab& t) { t.allFromTop = true; }, kStacked, "" },
    };
    check<MarginTab>(cases, marginDeclarations);
}

TEST(Composer, Paddings)
{
    const std::vector<Case<PaddingTab>> cases = {
        { "shorthand ends the tab",
            [](PaddingTab& t) {
                // Every side is checked and has a length, so the single expected line shows that
                // the shorthand leaves no separate sides behind it.
                for (auto& side : t.sides) {
                    side.checked = true;
                    side.length = "4";
                }
                t.allFromTop = true;
            },
            kStackedIndented, "\tpadding: 4px;\r\n" },
        { "sides in their order",
            [](PaddingTab& t) {
                // The members are checked, option, length and percent. Option 0 takes the length
                // and 1 the percentage, so side 2 gives 2% and comes out first, as bottom precedes
                // right.
                t.sides[1] = BoxSide { true, 0, "1", "" };
                t.sides[2] = BoxSide { true, 1, "", "2" };
                t.sides[3] = BoxSide { true, 0, "3", "" };
            },
            kInline, "padding-bottom: 2%; padding-right: 1px; padding-left: 3px; " },
    };
    check<PaddingTab>(cases, paddingDeclarations);
}

TEST(Composer, Borders)
{
    const std::vector<Case<BorderTab>> cases = {
        { "length, colour and style with one blank each",
            [](BorderTab& t) {
                // The members are checked, option, value, length, colour and style. Option 1 takes
                // the length, so "2" becomes 2px and "thick" is ignored.
                t.sides[0] = BorderSide { true, 1, "thick", "2", "#FF0000", "solid" };
            },
            kStacked, "border-top: 2px #FF0000 solid;\r\n" },
        { "the shorthand from Top stops the other sides",
            [](BorderTab& t) {
                t.sides[0] = BorderSide { true, 0, "thin", "", "", "dotted" };
                // Checked and filled, but it must vanish because Top is checked and the shorthand
                // is on.
                t.sides[2] = BorderSide { true, 0, "thick", "", "", "" };
                t.allFromTop = true;
            },
            kInline, "border: thin dotted; " },
        { "Value chosen with an empty list: colour and style follow the literal",
            [](BorderTab& t) {
                // Option 0 reads the empty value, so the length 3 is not used instead. The missing
                // width leaves no second blank before red.
                t.sides[0] = BorderSide { true, 0, "", "3", "red", "double" };
            },
            kInline, "border-top: red double; " },
        { "a side with nothing given ends in the terminator",
            [](BorderTab& t) {
                // Option 1 with an empty length writes no bare px, unlike the margins, and "thin"
                // is passed over. With no part given, the blank after the colon is missing too.
                t.sides[1] = BorderSide { true, 1, "thin", "", "", "" };
            },
            kInline, "border-right:; " },
        { "a side never takes the colour of the side before",
            [](BorderTab& t) {
                t.sides[0] = BorderSide { true, 0, "thin", "", "blue", "solid" };
                // Bottom is written straight after top and has no colour or style, so a value
                // carried over would show here as "thin blue solid". Left tests the same after the
                // dashed right side.
                t.sides[2] = BorderSide { true, 0, "thin", "", "", "" };
                t.sides[1] = BorderSide { true, 1, "", "1", "", "dashed" };
                t.sides[3] = BorderSide { true, 0, "medium", "", "", "" };
            },
            kStacked,
            "border-top: thin blue solid;\r\nborder-bottom: thin;\r\nborder-right: 1px dashed;\r\n"
            "border-left: medium;\r\n" },
    };
    check<BorderTab>(cases, borderDeclarations);
}

TEST(Composer, ColoursAndBackgrounds)
{
    const std::vector<Case<ColorsTab>> cases = {
        { "names, custom colours and the image rows",
            [](ColorsTab& t) {
                // The members are checked, option, name and custom colour. Option 0 writes the
                // name and 1 the custom text; index 0 becomes color and index 1 background.
                t.colours[0] = ColourChoice { true, 0, "navy", "#123456" };
                t.colours[1] = ColourChoice { true, 1, "white", "#FF0000" };
                t.image = t.attach = t.repeat = true;
                t.imageFile = "paper.gif";
                t.attachValue = "fixed";
                t.repeatValue = "repeat-x";
            },
            kStacked,
            "color: navy;\r\nbackground: #FF0000;\r\nbackground-image: url(paper.gif);\r\n"
            "background-attachment: fixed;\r\nbackground-repeat: repeat-x;\r\n" },
        { "an empty image box", [](ColorsTab& t) { t.image = true; }, kInline, "background-image: url(); " },
        // Written as CSS reads a position: the pair blank-separated, the lengths in pixels.
        { "position by length",
            [](ColorsTab& t) {
                // The option is left at its default, which reads the pair of lengths.
                t.position = true;
                t.lengths = { "10", "20" };
            },
            kInline, "background-position: 10px 20px; " },
        { "position by percent",
            [](ColorsTab& t) {
                t.position = true;
                t.positionOption = ColorsTab::PositionPercent;
                t.percents = { "10", "20" };
            },
            kInline, "background-position: 10% 20%; " },
        { "position by value",
            [](ColorsTab& t) {
                t.position = true;
                t.positionOption = ColorsTab::PositionValue;
                t.positionValue = "top left";
            },
            kInline, "background-position: top left; " },
        { "no position option: nothing for the row",
            [](ColorsTab& t) {
                t.position = true;
                // Unlike a font size without an option, which keeps its property name, this row
                // disappears completely.
                t.positionOption = ColorsTab::PositionNone;
            },
            kInline, "" },
    };
    check<ColorsTab>(cases, colourDeclarations);
}

TEST(Composer, OnlyTheChosenTabIsWritten)
{
    StyleTabs tabs;
    tabs.fonts.weight = true;
    tabs.fonts.weightValue = "bold";
    // Two tabs are filled, so a composer that joined tabs would fail the first two checks. Borders
    // is left at its defaults and must give an empty text.
    tabs.paddings.sides[0] = BoxSide { true, 0, "1", "" };
    EXPECT_EQ(declarations(Tab::Fonts, tabs, kInline), QStringLiteral("font-weight: bold; "));
    EXPECT_EQ(declarations(Tab::Padding, tabs, kInline), QStringLiteral("padding-top: 1px; "));
    EXPECT_EQ(declarations(Tab::Borders, tabs, kInline), QString());
}

TEST(StyleValues, ColourNamesAndHexText)
{
    EXPECT_EQ(namedColours().size(), 16u);
    // Equal counts together with the containment check below keep the combo list and the colour
    // table in step; a colour added to one has to be added to the other.
    EXPECT_EQ(styleValues(QStringLiteral("cboClrVal")).size(), 16);
    for (const NamedColour& colour : namedColours())
        EXPECT_TRUE(styleValues(QStringLiteral("cboClrVal")).contains(QLatin1String(colour.name)))
            << colour.name;
    // The numbers hold red in the lowest byte and blue in the highest: 16776960 is 0xFFFF00, that
    // is red 0, green 255, blue 255.
    EXPECT_EQ(namedColourNumber(QStringLiteral("aqua")), 16776960);
    EXPECT_EQ(namedColourNumber(QStringLiteral("navy")), 8388608);
    EXPECT_EQ(namedColourNumber(QStringLiteral("olive")), 32896);
    // The lookup is case-sensitive, and an unknown name gives no number rather than 0, which would
    // be black.
    EXPECT_EQ(namedColourNumber(QStringLiteral("Navy")), std::nullopt);

    EXPECT_EQ(hexColour(255), QStringLiteral("#FF0000"));
    // The bytes change places: the low byte 0C is red and so comes first in the text. The leading
    // zero of each pair has to be kept.
    EXPECT_EQ(hexColour(0x0A0B0C), QStringLiteral("#0C0B0A"));
    EXPECT_EQ(hexColour(0), QStringLiteral("#000000"));
}

} // namespace
