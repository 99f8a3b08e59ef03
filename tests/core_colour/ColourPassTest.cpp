// The colour passes, byte for byte: what each level writes for the markup
// that matters, the header, the font size and the colour table.
#include "core/Globals.h"
#include "core/Rtf.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// The reset sequence for a 10-point font, spliced into the expected texts.
#define RS "\\plain\\f0\\fs20"

// Holds one golden case for the colour passes: a plain text and the exact RTF it must become. Each
// case goes two ways, through separate escaping and an in-place pass, and through RtfText, which
// builds the whole document at once; both must give the same bytes. Tables of cases are run per
// colour level, with one table shared by all three. The remaining tests cover the parts the passes
// rest on: substitution counts, the font size in half-points, the colour numbers and the header.
// Those that change the global colours or font size put them back.
struct PassCase {
    const char* name;
    QString text; // plain document text
    QString expected; // escaped and coded, without header and trailer
};

// GoogleTest finds this by the argument's type and uses it to print a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const PassCase& c, std::ostream* os)
{
    *os << c.name;
}

// Codes plain text the way every builder does it: escape, header in front,
// pass over the whole, and returns what the pass wrote after the header.
RtfStyle testStyle();

QString codeThroughPieces(ColorCodingLevel level, const QString& text, int* count = nullptr)
{
    const QString header = RtfHeader(testStyle());
    QString rtf = text;
    // Escaping must come before the header is added, since it would also double the header's own
    // backslashes and escape its braces. It must also come before the pass, whose control words
    // have to stay unescaped.
    EscapeRtf(rtf);
    rtf.prepend(header);
    int n = 0;
    switch (level) {
    case ColorCodingLevel::None:
        n = ColorPassNone(rtf, QStringLiteral("20"));
        break;
    case ColorCodingLevel::Minimal:
        n = ColorPassMinimal(rtf, QStringLiteral("20"));
        break;
    case ColorCodingLevel::Full:
        n = ColorPassFull(rtf, QStringLiteral("20"));
        break;
    }
    // The count is optional; callers that only want the text pass nothing.
    if (count)
        *count = n;
    // The pass runs over the header too, so the header may hold no tag characters or line breaks.
    // The blank in "Courier New" does no harm, because a blank is only recoloured inside a tag.
    EXPECT_TRUE(rtf.startsWith(header)) << "the header holds nothing a pass changes";
    return rtf.mid(header.size());
}

RtfStyle testStyle()
{
    // Colour numbers keep red in the lowest byte, so 16711680 is pure blue and 255 pure red. The
    // order is text, tag, attribute, value, comment, which gives the indexes cf0 to cf4 in the
    // expected texts.
    return RtfStyle { QStringLiteral("Courier New"), QStringLiteral("10"),
        { QStringLiteral("0"), QStringLiteral("16711680"), QStringLiteral("255"), QStringLiteral("32768"),
            QStringLiteral("8421504") } };
}

// Written out in full rather than built with RtfHeader, so that a mistake in that function cannot
// repeat itself in the expected value.
const QString kTestHeader
    = QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil Courier New;}}"
                     "{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue255;"
                     "\\red255\\green0\\blue0;\\red0\\green128\\blue0;"
                     "\\red128\\green128\\blue128;}\\deflang1030\\pard \\plain\\f0\\fs20\\cf0 ");

// What one built document says for a pass case: the single-pass builder must
// write exactly what escaping and the in-place pass write.
void expectBuilderAgrees(ColorCodingLevel level, const PassCase& c)
{
    const auto rtf = RtfText(c.text, level, RtfTrailer::Document, testStyle());
    ASSERT_TRUE(rtf.has_value());
    // The document trailer adds a last paragraph mark before the closing brace, which the pass
    // output does not have.
    EXPECT_EQ(*rtf, kTestHeader + c.expected + QStringLiteral("\r\n\\par }"));
}

// Three separate fixture types, because GoogleTest binds case tables to a fixture by its name.
// This lets the common table run at all levels and the others at just one.
class FullPass : public testing::TestWithParam<PassCase> { };
class MinimalPass : public testing::TestWithParam<PassCase> { };
class NonePass : public testing::TestWithParam<PassCase> { };

TEST_P(FullPass, WritesTheGoldenText)
{
    // The in-place way and the builder are checked against the same expected text, so a change to
    // one of them alone fails here.
    EXPECT_EQ(codeThroughPieces(ColorCodingLevel::Full, GetParam().text), GetParam().expected);
    expectBuilderAgrees(ColorCodingLevel::Full, GetParam());
}

TEST_P(MinimalPass, WritesTheGoldenText)
{
    EXPECT_EQ(codeThroughPieces(ColorCodingLevel::Minimal, GetParam().text), GetParam().expected);
    expectBuilderAgrees(ColorCodingLevel::Minimal, GetParam());
}

TEST_P(NonePass, WritesTheGoldenText)
{
    EXPECT_EQ(codeThroughPieces(ColorCodingLevel::None, GetParam().text), GetParam().expected);
    expectBuilderAgrees(ColorCodingLevel::None, GetParam());
}

// Cases every level writes the same way: only line breaks and escapes change.
const PassCase kCommonCases[] = {
    { "Empty", "", "" },
    { "CrLfGivesOneParagraphMark", "a\r\nb", "a\r\n\\par b" },
    { "LoneLfGivesOneParagraphMark", "a\nb", "a\n\\par b" },
    { "LoneCrKeepsTheNextCharacter", "a\rb\r\r\nc", "a\r\n\\par b\r\n\\par \r\n\\par c" },
    { "LoneCrBeforeABraceKeepsItsEscape", "a\r{b}", "a\r\n\\par \\{b\\}" },
    { "TrailingBreaks", "x\r\n\r\n", "x\r\n\\par \r\n\\par " },
    { "BackslashesAndBraces", "C:\\dir\\{x}", "C:\\\\dir\\\\\\{x\\}" },
    { "Entities", "&lt;&amp;&#160;&nbsp;", "&lt;&amp;&#160;&nbsp;" },
    { "NonAsciiCopiedRaw", QString::fromUtf8("Grüße – € 😀 ÿ"), QString::fromUtf8("Grüße – € 😀 ÿ") },
    { "ComparisonOutsideTags", "if (a>=b) c=d;", "if (a>=b) c=d;" },
};

// Among these, "a>=b" is left alone at all levels: a ">" followed by "=" does not end a tag. A
// lone CR becomes CR LF and a lone LF stays as it is, but each gets one paragraph mark, so
// "a\rb\r\r\nc" has three.
INSTANTIATE_TEST_SUITE_P(Common, FullPass, testing::ValuesIn(kCommonCases),
    [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Common, MinimalPass, testing::ValuesIn(kCommonCases),
    [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Common, NonePass, testing::ValuesIn(kCommonCases),
    [](const auto& info) { return std::string(info.param.name); });

// Inside a tag a blank starts an attribute (cf2), "=" starts a value (cf3), and ">" gets the tag
// colour before the text returns to cf0. Blanks inside the quoted values shown here do not end the
// value. A line break is not a blank: in "<A", CR LF, "HREF=x>" the name keeps the tag colour.
// Comments count their nesting, so two openings need two closes, and "<!-" with one dash already
// opens one. In "1 < 2 x" the "<" opens a tag that never closes, so "2" and "x" come out as
// attributes.
const PassCase kFullCases[] = {
    { "QuotedValueWithBlank", "<A HREF=\"x y\">",
        RS "\\cf1 <A " RS "\\cf2 HREF=" RS "\\cf3 \"x y\"" RS "\\cf1 >" RS "\\cf0 " },
    { "UnquotedValuesAndBareAttribute", "<TD width=50 nowrap>t",
        RS "\\cf1 <TD " RS "\\cf2 width=" RS "\\cf3 50 " RS "\\cf2 nowrap" RS "\\cf1 >" RS "\\cf0 t" },
    { "BlankAfterCommaInValueStaysValue", "<FONT face=\"Arial, Helvetica\" size=2>",
        RS "\\cf1 <FONT " RS "\\cf2 face=" RS "\\cf3 \"Arial, Helvetica\" " RS "\\cf2 size=" RS "\\cf3 2" RS
           "\\cf1 >" RS "\\cf0 " },
    { "CommentIsOneRunWithNothingRecoloured", "<!-- a=b <B>x</B> c=\"d\" -->t",
        RS "\\cf4 <!-- a=b <B>x</B> c=\"d\" --" RS "\\cf4 >" RS "\\cf0 t" },
    { "NestedCommentNeedsTwoCloses", "<!-- <!-- x --> y -->z",
        RS "\\cf4 <!-- <!-- x --> y --" RS "\\cf4 >" RS "\\cf0 z" },
    { "OneDashOpensAComment", "<!-x> y", RS "\\cf4 <!-x> y" },
    { "DoctypeHasNoAttributeColours", "<!DOCTYPE html a=b \"c d\">",
        RS "\\cf1 <!DOCTYPE html a=b \"c d\"" RS "\\cf1 >" RS "\\cf0 " },
    { "AdjacentTagsEachColoured", "<B><I>",
        RS "\\cf1 <B" RS "\\cf1 >" RS "\\cf0 " RS "\\cf1 <I" RS "\\cf1 >" RS "\\cf0 " },
    { "ScriptComparisonEndsNothing", "<SCRIPT>if (a>=b) x=1;</SCRIPT>",
        RS "\\cf1 <SCRIPT" RS "\\cf1 >" RS "\\cf0 if (a>=b) x=1;" RS "\\cf1 </SCRIPT" RS "\\cf1 >" RS
           "\\cf0 " },
    { "StyleContentBracesEscaped", "<STYLE>P { color: red }</STYLE>",
        RS "\\cf1 <STYLE" RS "\\cf1 >" RS "\\cf0 P \\{ color: red \\}" RS "\\cf1 </STYLE" RS "\\cf1 >" RS
           "\\cf0 " },
    { "UnterminatedTagKeepsItsColours", "<A HREF=\"x", RS "\\cf1 <A " RS "\\cf2 HREF=" RS "\\cf3 \"x" },
    { "LessThanInTextStartsATag", "1 < 2 x", "1 " RS "\\cf1 < " RS "\\cf2 2 " RS "\\cf2 x" },
    { "TagAcrossLines", "<A\r\nHREF=x>", RS "\\cf1 <A\r\n\\par HREF=" RS "\\cf3 x" RS "\\cf1 >" RS "\\cf0 " },
    { "EqualsOutsideTagsCopied", "a=\"b c\" d", "a=\"b c\" d" },
    { "NonAsciiInsideValue", QString::fromUtf8("<P title=\"é ü\">ä"),
        QString::fromUtf8(RS "\\cf1 <P " RS "\\cf2 title=" RS "\\cf3 \"é ü\"" RS "\\cf1 >" RS "\\cf0 ä") },
};

INSTANTIATE_TEST_SUITE_P(Markup, FullPass, testing::ValuesIn(kFullCases),
    [](const auto& info) { return std::string(info.param.name); });

// This level knows only tag and text. The colour goes back to text after a ">" unless another "<"
// follows at once, which is why "<B><I>" is a single run. A ">" in plain text switches back as
// well, although no tag was open: "a > b" gets a reset after the ">". Comments have no colour of
// their own, and an unclosed "<" colours the rest of the text.
const PassCase kMinimalCases[] = {
    { "AdjacentTagsAreOneRun", "<B><I>x</I></B>",
        RS "\\cf1 <B><I>" RS "\\cf0 x" RS "\\cf1 </I></B>" RS "\\cf0 " },
    { "AttributesStayInTagColour", "<A HREF=\"x y\">t", RS "\\cf1 <A HREF=\"x y\">" RS "\\cf0 t" },
    { "CommentInTagColour", "<!-- a=b -->", RS "\\cf1 <!-- a=b -->" RS "\\cf0 " },
    { "GreaterThanInText", "a > b", "a >" RS "\\cf0  b" },
    { "LessThanInTextRunsToTheEnd", "1 < 2", "1 " RS "\\cf1 < 2" },
    { "UnterminatedTag", "<A HREF=", RS "\\cf1 <A HREF=" },
};

INSTANTIATE_TEST_SUITE_P(Markup, MinimalPass, testing::ValuesIn(kMinimalCases),
    [](const auto& info) { return std::string(info.param.name); });

// The resets are written at the same places as at the minimal level, but with cf0 on both sides,
// so the result has one colour while the structure stays the same.
const PassCase kNoneCases[] = {
    { "AdjacentTagsAreOneRun", "<B><I>x</I></B>",
        RS "\\cf0 <B><I>" RS "\\cf0 x" RS "\\cf0 </I></B>" RS "\\cf0 " },
    { "EverythingInColourZero", "<A HREF=\"x y\"><!-- c -->t",
        RS "\\cf0 <A HREF=\"x y\"><!-- c -->" RS "\\cf0 t" },
};

INSTANTIATE_TEST_SUITE_P(Markup, NonePass, testing::ValuesIn(kNoneCases),
    [](const auto& info) { return std::string(info.param.name); });

// Spelled out without the reset macro or the shared header, so an error in either of them cannot
// hide here.
TEST(ColourPass, WorkedExampleIsWrittenByteForByte)
{
    const auto rtf = RtfText(
        QStringLiteral("<A HREF=\"x y\">"), ColorCodingLevel::Full, RtfTrailer::Document, testStyle());
    ASSERT_TRUE(rtf.has_value());
    EXPECT_EQ(*rtf,
        QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil Courier New;}}"
                       "{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue255;"
                       "\\red255\\green0\\blue0;\\red0\\green128\\blue0;"
                       "\\red128\\green128\\blue128;}\\deflang1030\\pard "
                       "\\plain\\f0\\fs20\\cf0 "
                       "\\plain\\f0\\fs20\\cf1 <A \\plain\\f0\\fs20\\cf2 HREF=\\plain\\f0\\fs20\\cf3 "
                       "\"x y\"\\plain\\f0\\fs20\\cf1 >\\plain\\f0\\fs20\\cf0 "
                       "\r\n\\par }"));
}

// A fragment leaves out the last line break and paragraph mark, so the text gets no paragraph end
// that it did not have.
TEST(ColourPass, FragmentEndsWithABraceOnly)
{
    const auto rtf
        = RtfText(QStringLiteral("<BR>"), ColorCodingLevel::Minimal, RtfTrailer::Fragment, testStyle());
    ASSERT_TRUE(rtf.has_value());
    EXPECT_EQ(*rtf, kTestHeader + QStringLiteral(RS "\\cf1 <BR>" RS "\\cf0 }"));
}

TEST(ColourPass, CountsSubstitutions)
{
    // Starts at a value no pass returns, so the 0 for empty text shows that the count was really
    // written.
    int count = -1;
    codeThroughPieces(ColorCodingLevel::Full, QString(), &count);
    EXPECT_EQ(count, 0);
    // "<", " ", "=", ">", CR LF: five.
    codeThroughPieces(ColorCodingLevel::Full, QStringLiteral("<A HREF=x>\r\n"), &count);
    EXPECT_EQ(count, 5);
    // "<", ">" (the second tag joins the first), LF: three.
    codeThroughPieces(ColorCodingLevel::Minimal, QStringLiteral("<B><I>\n"), &count);
    EXPECT_EQ(count, 3);
}

// Changes its argument in place and returns the number of characters escaped, here one backslash
// and two braces. With nothing to escape the text stays as it was.
TEST(ColourPass, EscapeRtfCountsAndReplaces)
{
    QString text = QStringLiteral("a\\b{c}d");
    EXPECT_EQ(EscapeRtf(text), 3);
    EXPECT_EQ(text, QStringLiteral("a\\\\b\\{c\\}d"));
    QString plain = QStringLiteral("plain");
    EXPECT_EQ(EscapeRtf(plain), 0);
    EXPECT_EQ(plain, QStringLiteral("plain"));
}

// The size argument is already in half-points, so "24" means 12 points and is copied into the
// sequence without conversion. No header is involved, so this is the output of the pass alone.
TEST(ColourPass, ResetSequenceUsesTheGivenFontSize)
{
    QString text = QStringLiteral("<B>");
    ColorPassMinimal(text, QStringLiteral("24"));
    EXPECT_EQ(text, QStringLiteral("\\plain\\f0\\fs24\\cf1 <B>\\plain\\f0\\fs24\\cf0 "));
}

TEST(ColourPass, LargeTextIsCodedCompletely)
{
    // A long run of lines: every break and every tag must come out, in order.
    QString text;
    QString expected;
    for (int i = 0; i < 20000; ++i) {
        text += QStringLiteral("<P>line %1\r\n").arg(i);
        // The blank after each "\par" belongs to the control word, so the next line's reset
        // follows it directly.
        expected += QStringLiteral(RS "\\cf1 <P>" RS "\\cf0 line %1\r\n\\par ").arg(i);
    }
    EXPECT_EQ(codeThroughPieces(ColorCodingLevel::Minimal, text), expected);
}

// The points are doubled and rounded, with halves going up: 9.75 gives 19.5 and so 20, 9.25 gives
// 18.5 and so 19. A comma is accepted as the decimal sign and blanks around the number are
// ignored. Empty, unreadable, zero and negative sizes fall back to 20. The result is kept between
// 1 and 32767, so 0.1, which would round to 0, gives 1.
TEST(RtfFontSize, WholeHalfPoints)
{
    const std::pair<const char*, const char*> cases[] = {
        { "10", "20" },
        { "12", "24" },
        { "9.75", "20" },
        { "9.25", "19" },
        { "8,5", "17" },
        { " 11 ", "22" },
        { "", "20" },
        { "abc", "20" },
        { "0", "20" },
        { "-4", "20" },
        { "1e9", "32767" },
        { "0.1", "1" },
    };
    for (const auto& [points, halfPoints] : cases)
        EXPECT_EQ(RtfFontSize(QString::fromLatin1(points)), QString::fromLatin1(halfPoints)) << points;
}

// Without an argument the size comes from the global EditorFontSize, which is put back because
// other tests share it.
TEST(RtfFontSize, ReadsTheEditorFontSize)
{
    const QString saved = EditorFontSize;
    EditorFontSize = QStringLiteral("9.75");
    EXPECT_EQ(RtfFontSize(), QStringLiteral("20"));
    EditorFontSize = saved;
}

TEST(ColorTable, ComponentsOfColourNumbers)
{
    struct Case {
        qint64 number;
        int red, green, blue;
    };
    // The number is read as blue x 65536 + green x 256 + red: 2231735 is 34 x 65536 + 13 x 256 +
    // 183.
    const Case cases[] = {
        { 0, 0, 0, 0 }, { 16777215, 255, 255, 255 }, { 255, 255, 0, 0 }, { 65280, 0, 255, 0 },
        { 16711680, 0, 0, 255 }, { 2231735, 183, 13, 34 },
        { -16777216 + 255, 255, 0, 0 }, // a top byte other than a system colour's is not read
    };
    // Each number is tried as an integer and as text, since the colour settings are kept as
    // strings and both overloads must agree.
    for (const Case& c : cases) {
        EXPECT_EQ(Red(c.number), c.red) << c.number;
        EXPECT_EQ(Green(c.number), c.green) << c.number;
        EXPECT_EQ(Blue(c.number), c.blue) << c.number;
        EXPECT_EQ(Red(QString::number(c.number)), c.red) << c.number;
        EXPECT_EQ(Green(QString::number(c.number)), c.green) << c.number;
        EXPECT_EQ(Blue(QString::number(c.number)), c.blue) << c.number;
    }
    // Text that is no number counts as 0, which is black, and the "&H" prefix marks hexadecimal.
    EXPECT_EQ(Red(QStringLiteral("not a colour")), 0);
    EXPECT_EQ(Red(QStringLiteral("&HFF")), 255);
    // A system colour (the window background) reads as the palette's.
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    // Both numbers are the 32-bit pattern 80000005 in hexadecimal, once read as signed and once as
    // unsigned. The top byte 80 marks a system colour and the low part is its index, so the value
    // must come from the palette and not from the bytes.
    EXPECT_EQ(Red(-2147483643), base.red());
    EXPECT_EQ(Blue(QStringLiteral("2147483653")), base.blue());
}

TEST(ColorTable, EntriesHaveNoLeadingZeros)
{
    // Components are written in decimal without padding. The second number has its bytes in the
    // order blue 5, green 10, red 0, while the entry lists red first.
    EXPECT_EQ(ColorTableEntry(16777215), QStringLiteral("\\red255\\green255\\blue255;"));
    EXPECT_EQ(ColorTableEntry(0x050A00), QStringLiteral("\\red0\\green10\\blue5;"));
}

TEST(ColorTable, BuildColorTableSetsTheFiveEntriesFromTheCodingColours)
{
    // Keeps a copy of the current colours in the order of the table, so that the five globals can
    // be restored by index at the end.
    const RtfStyle saved = CurrentRtfStyle();
    // The first three values each set one component to 1, and a different one each time, so
    // swapped components or swapped entries would show up.
    TextColor = QStringLiteral("1");
    TagColor = QStringLiteral("256");
    AttributeColor = QStringLiteral("65536");
    ValueColor = QStringLiteral("16777215");
    CommentColor = QStringLiteral("0");
    BuildColorTable();
    EXPECT_EQ(TextColorEntry, QStringLiteral("\\red1\\green0\\blue0;"));
    EXPECT_EQ(TagColorEntry, QStringLiteral("\\red0\\green1\\blue0;"));
    EXPECT_EQ(AttributeColorEntry, QStringLiteral("\\red0\\green0\\blue1;"));
    EXPECT_EQ(ValueColorEntry, QStringLiteral("\\red255\\green255\\blue255;"));
    EXPECT_EQ(CommentColorEntry, QStringLiteral("\\red0\\green0\\blue0;"));
    TextColor = saved.colors[0];
    TagColor = saved.colors[1];
    AttributeColor = saved.colors[2];
    ValueColor = saved.colors[3];
    CommentColor = saved.colors[4];
}

// Checks the whole header once for the standard style, then only its start and end for another
// font and size, as the colour table between them is the same. A size of 9.75 gives "\fs20" here
// too, so the header and the passes agree on the size.
TEST(RtfHeader, BuiltFromFontAndColours)
{
    EXPECT_EQ(RtfHeader(testStyle()), kTestHeader);
    RtfStyle style = testStyle();
    style.fontName = QStringLiteral("Lucida Console");
    style.fontSize = QStringLiteral("9.75");
    const QString header = RtfHeader(style);
    EXPECT_TRUE(header.startsWith(
        QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil Lucida Console;}}")))
        << header.toStdString();
    EXPECT_TRUE(header.endsWith(QStringLiteral("}\\deflang1030\\pard \\plain\\f0\\fs20\\cf0 ")))
        << header.toStdString();
}

} // namespace
