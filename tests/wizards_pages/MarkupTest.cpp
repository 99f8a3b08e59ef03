// The quick table, frame set and list texts, byte for byte.
#include "wizards/FrameSetMarkup.h"
#include "wizards/ListMarkup.h"
#include "wizards/QuickTableMarkup.h"

#include <gtest/gtest.h>

namespace {

// The first flag true means upper-case elements, the second true means lower-case attributes. With
// both false the cases swap, as in <ol TYPE="a">.
const CaseSettings kUpperLower { true, true }; // elements and attributes as written
const CaseSettings kLowerUpper { false, false };

TEST(QuickTableMarkup, WritesEmptyTablesWithLineFeedsOnly)
{
    // Each row holds the complete expected text, so a change in a line end, an indent or a
    // letter's case fails the test.
    struct Case {
        int rows, columns;
        CaseSettings cases;
        QString indent;
        QString expected;
    } const cases[] = {
        { 1, 1, kUpperLower, "\t", "<TABLE>\n<TR>\n\t<TD></TD>\n</TR>\n</TABLE>\n" },
        { 2, 3, kLowerUpper, "  ",
            "<table>\n<tr>\n  <td></td>\n  <td></td>\n  <td></td>\n</tr>\n"
            "<tr>\n  <td></td>\n  <td></td>\n  <td></td>\n</tr>\n</table>\n" },
    };
    for (const Case& c : cases) {
        const GeneratedText m = quickTableMarkup(c.rows, c.columns, c.cases, c.indent);
        EXPECT_EQ(m.text, c.expected) << c.rows << "x" << c.columns;
        EXPECT_EQ(m.caretBackOffset, 0);
    }

    const QString big = quickTableMarkup(10, 5, kUpperLower, "\t").text;
    // Two lines are the table tags. Each of the ten rows has two row tags and five cells, which
    // makes seven lines, and 2 + 70 = 72.
    EXPECT_EQ(big.count(u'\n'), 72) << "2 + 10 x 7 lines";
    EXPECT_FALSE(big.contains(u'\r'));
    EXPECT_EQ(big.count(QStringLiteral("\t<TD></TD>\n")), 50);
    EXPECT_TRUE(big.endsWith(QStringLiteral("</TR>\n</TABLE>\n")));
}

// Nine names are always supplied, enough for three groups of three. The counts array always has
// three places too, but a count beyond the number of groups is ignored.
FrameSetOptions frames(bool columns, int groups, std::array<int, 3> counts, bool noResize = false)
{
    FrameSetOptions o;
    o.columns = columns;
    o.groups = groups;
    o.frames = counts;
    o.noResize = noResize;
    for (int i = 1; i <= 9; ++i)
        o.names << QStringLiteral("Frame %1").arg(i);
    return o;
}

// The tail carries the closing bracket so that " noresize" can go in before it. The line is
// spelled in upper-case elements and lower-case attributes, so it only fits cases that use
// kUpperLower.
QString frameLine(const QString& name, const QString& tail = ">")
{
    return "\t\t<FRAME name=\"" + name + "\" src=\"\" scrolling=\"AUTO\"" + tail + "\n";
}

TEST(FrameSetMarkup, WritesTheWorkedExamplesAndTheirNeighbours)
{
    struct Case {
        const char* name;
        FrameSetOptions options;
        CaseSettings cases;
        QString expected;
    };
    std::vector<Case> cases;
    // Names run on across the groups: the first group takes Frame 1, the second 2 and 3, the third
    // 4 to 6. A group of one is written as a bare frame, a larger one gets its own inner frame set
    // that divides it in the other direction. Two parts share as 50%,* and three as 33%,33%,*.
    cases.push_back({ "rows of 1, 2 and 3 frames with No resize", frames(false, 3, { 1, 2, 3 }, true),
        kUpperLower,
        "<FRAMESET cols =\"100%\" rows =\"33%,33%,*\">\n" + frameLine("Frame 1", " noresize>")
            + "\t<FRAMESET cols =\"50%,*\">\n" + frameLine("Frame 2", " noresize>")
            + frameLine("Frame 3", " noresize>") + "\t</FRAMESET>\n" + "\t<FRAMESET cols =\"33%,33%,*\">\n"
            + frameLine("Frame 4", " noresize>") + frameLine("Frame 5", " noresize>")
            + frameLine("Frame 6", " noresize>") + "\t</FRAMESET>\n" + "</FRAMESET>\n" });
    // With columns the two size attributes trade places: the rows get 100% and come first, the
    // columns carry the split. The case setting changes attribute names only, so the value AUTO
    // stays as it is.
    cases.push_back({ "two columns of one frame, lower-case elements, upper-case attributes",
        frames(true, 2, { 1, 1, 1 }), kLowerUpper,
        "<frameset ROWS =\"100%\" COLS =\"50%,*\">\n"
        "\t\t<frame NAME=\"Frame 1\" SRC=\"\" SCROLLING=\"AUTO\">\n"
        "\t\t<frame NAME=\"Frame 2\" SRC=\"\" SCROLLING=\"AUTO\">\n"
        "</frameset>\n" });
    // Only two groups are in use, so the 3 in the last place must not bring in any frames.
    cases.push_back({ "two rows of one frame: no inner frame set", frames(false, 2, { 1, 1, 3 }), kUpperLower,
        "<FRAMESET cols =\"100%\" rows =\"50%,*\">\n" + frameLine("Frame 1") + frameLine("Frame 2")
            + "</FRAMESET>\n" });
    {
        QString nine = "<FRAMESET rows =\"100%\" cols =\"33%,33%,*\">\n";
        for (int g = 0; g < 3; ++g) {
            nine += "\t<FRAMESET rows =\"33%,33%,*\">\n";
            // Group g starts after g * 3 names, so the second group (g = 1) gets Frame 4 to Frame
            // 6.
            for (int f = 1; f <= 3; ++f)
                nine += frameLine(QStringLiteral("Frame %1").arg(g * 3 + f));
            nine += "\t</FRAMESET>\n";
        }
        nine += "</FRAMESET>\n";
        cases.push_back({ "three columns of three", frames(true, 3, { 3, 3, 3 }), kUpperLower, nine });
    }
    cases.push_back({ "a one-frame group between larger ones keeps two indent units",
        frames(false, 3, { 2, 1, 2 }), kUpperLower,
        "<FRAMESET cols =\"100%\" rows =\"33%,33%,*\">\n\t<FRAMESET cols =\"50%,*\">\n" + frameLine("Frame 1")
            + frameLine("Frame 2") + "\t</FRAMESET>\n" + frameLine("Frame 3")
            + "\t<FRAMESET cols =\"50%,*\">\n" + frameLine("Frame 4") + frameLine("Frame 5")
            + "\t</FRAMESET>\n</FRAMESET>\n" });
    {
        // The groups hold two frames and one, so three names are used and the third goes to the
        // lone frame of the second group. Clearing the first name must not bring back a default
        // such as "Frame 1".
        FrameSetOptions o = frames(false, 2, { 2, 1, 1 });
        o.names[0] = "";
        o.names[1] = "main \"x\" <&>";
        o.names[2] = "Ignored?";
        o.scrolling = "auto";
        cases.push_back({ "names and scrolling as typed, an emptied name stays empty", o, kUpperLower,
            "<FRAMESET cols =\"100%\" rows =\"50%,*\">\n\t<FRAMESET cols =\"50%,*\">\n"
            "\t\t<FRAME name=\"\" src=\"\" scrolling=\"auto\">\n"
            "\t\t<FRAME name=\"main \"x\" <&>\" src=\"\" scrolling=\"auto\">\n"
            "\t</FRAMESET>\n"
            "\t\t<FRAME name=\"Ignored?\" src=\"\" scrolling=\"auto\">\n"
            "</FRAMESET>\n" });
    }
    for (const Case& c : cases) {
        const GeneratedText m = frameSetMarkup(c.options, c.cases, "\t");
        EXPECT_EQ(m.text, c.expected) << c.name;
        EXPECT_EQ(m.caretBackOffset, 0) << c.name;
        EXPECT_FALSE(m.text.contains(u'\r')) << c.name;
    }
}

TEST(FrameSetMarkup, CountsOutOfRangeAreHeldToItAndNeverReachPastTheNinthName)
{
    // 99 groups are held to 3, and the counts 7, -1 and 3 become 3, 1 and 3. That makes seven
    // frames, so the eighth and ninth names stay unused.
    FrameSetOptions o = frames(false, 99, { 7, -1, 3 });
    const QString text = frameSetMarkup(o, kUpperLower, " ").text;
    EXPECT_EQ(o.frameCount(), 7);
    EXPECT_TRUE(text.startsWith("<FRAMESET cols =\"100%\" rows =\"33%,33%,*\">\n")) << text.toStdString();
    EXPECT_EQ(text.count("<FRAME "), 7);
    EXPECT_TRUE(text.contains("Frame 7")) << text.toStdString();
    EXPECT_FALSE(text.contains("Frame 8"));

    // The frame count comes from the options and not from the list of names, so an empty list
    // still gives seven frames.
    o.names.clear();
    EXPECT_EQ(frameSetMarkup(o, kUpperLower, " ").text.count("name=\"\""), 7) << "missing names are empty";
}

// Blanks before the number and anything after it are skipped, so " 3 " and "3abc" both read as 3.
// Text without a number ends at the lower bound, and so do 0 and -1.
TEST(FrameSetMarkup, CountBoxesReadTheLeadingNumberHeldToTheRange)
{
    struct Case {
        const char* text;
        int groups; // 2..3
        int frames; // 1..3
    } const cases[] = {
        { "2", 2, 2 },
        { " 3 ", 3, 3 },
        { "3abc", 3, 3 },
        { "", 2, 1 },
        { "abc", 2, 1 },
        { "-1", 2, 1 },
        { "99", 3, 3 },
        { "1", 2, 1 },
        { "0", 2, 1 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countFromText(c.text, 2, 3), c.groups) << '"' << c.text << '"';
        EXPECT_EQ(countFromText(c.text, 1, 3), c.frames) << '"' << c.text << '"';
    }
}

// An arrow moves by one only while the number is below the maximum (up) or above the minimum
// (down), and the result is not pulled into the range. So 7 stays 7 going up and becomes 6 going
// down, although the maximum is 3. Empty text counts as 0: up gives 1 even with a minimum of 2,
// and down leaves 0.
TEST(FrameSetMarkup, ArrowsStepATypedNumberWithoutSnappingIt)
{
    struct Case {
        const char* text;
        bool up;
        int minimum;
        const char* expected;
    } const cases[] = {
        { "2", true, 2, "3" },
        { "3", true, 2, "3" },
        { "3", false, 2, "2" },
        { "2", false, 2, "2" },
        { "1", false, 1, "1" },
        { "7", false, 1, "6" },
        { "7", true, 1, "7" },
        { " 3 ", true, 1, "3" },
        { "2x", true, 1, "3" },
        { "", true, 2, "1" },
        { "", false, 1, "0" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(countAfterArrow(c.text, c.up, c.minimum, 3), QString(c.expected))
            << '"' << c.text << '"' << (c.up ? " up" : " down");
}

// An empty type value leaves the attribute out altogether. The blank line after the list ends in a
// carriage return and line feed while the lines before it end in a bare line feed, and the
// expected texts keep that difference.
TEST(ListMarkup, WritesTheListWithTheTypeAsListed)
{
    struct Case {
        const char* name;
        ListOptions options;
        CaseSettings cases;
        QString expected;
    } const cases[] = {
        { "one empty item", { true, "", { "" } }, kUpperLower, "<OL>\n\t<LI>\n</OL>\n\r\n" },
        { "ordered a, two items", { true, "a", { "first", "second" } }, kUpperLower,
            "<OL type=\"a\">\n\t<LI>first\n\t<LI>second\n</OL>\n\r\n" },
        { "swapped case keeps the value", { true, "a", { "x" } }, kLowerUpper,
            "<ol TYPE=\"a\">\n\t<li>x\n</ol>\n\r\n" },
        { "unordered square, items untouched", { false, "square", { " <b>&</b> ", "Ä" } }, kLowerUpper,
            "<ul TYPE=\"square\">\n\t<li> <b>&</b> \n\t<li>Ä\n</ul>\n\r\n" },
        { "unordered none", { false, "", { "a" } }, kUpperLower, "<UL>\n\t<LI>a\n</UL>\n\r\n" },
    };
    for (const Case& c : cases) {
        const GeneratedText m = listMarkup(c.options, c.cases, "\t");
        EXPECT_EQ(m.text, c.expected) << c.name;
        EXPECT_EQ(m.caretBackOffset, 0) << c.name;
    }
}

// The entry is compared whole, blanks and case included, so "Disc" finds nothing although "disc"
// does. An entry that is not in the table gives the same empty value as "None", and the list then
// has no type attribute.
TEST(ListMarkup, EntriesGiveTheirTypeValues)
{
    struct Case {
        bool numbering;
        const char* entry;
        const char* value;
    } const cases[] = {
        { true, "None", "" },
        { true, " 1  -  1,2,3...", "1" },
        { true, " a  -  a,b,c...", "a" },
        { true, "A  -  A,B,C...", "A" },
        { true, " i   -   i,ii,iii...", "i" },
        { true, " I  -   I,II,III...", "I" },
        { false, "none", "" },
        { false, "disc", "disc" },
        { false, "square", "square" },
        { false, "circle", "circle" },
        { true, "a  -  a,b,c...", "" }, // the leading blank is part of the entry
        { false, "Disc", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            listTypeValue(c.numbering ? numberingEntries() : bulletEntries(), c.entry), QString(c.value))
            << '"' << c.entry << '"';
    // The counts catch an entry added to either table without a row for it above.
    EXPECT_EQ(numberingEntries().size(), 6u);
    EXPECT_EQ(bulletEntries().size(), 4u);
}

} // namespace
