/*
 * Checks the text that tableMarkup builds from a set of options and the letter case settings,
 * without any window. One test compares whole outputs character by character, others check line
 * counts over the full range of sizes, and another checks the caret offset that comes with the
 * text. The offset is measured back from the end of the text in box positions, where each line
 * break counts two, so boxLength is used for it and has its own test at the end.
 */
#include "wizards/TableMarkup.h"

#include <gtest/gtest.h>

namespace {

const CaseSettings kUpperLower { true, true }; // elements as written, attributes as written
const CaseSettings kLowerUpper { false, false }; // elements lower-cased, attributes upper-cased

// The name is printed when a comparison fails, so it states the rule that the case stands for.
struct MarkupCase {
    const char* name;
    TableOptions options;
    CaseSettings cases;
    QString expected;
};

// Cells are given as a list of rows, each a list of column texts. The list may be shorter than the
// counts, and left out it gives a table of empty cells.
TableOptions table(int columns, int rows, QList<QStringList> cells = {})
{
    TableOptions o;
    o.columns = columns;
    o.rows = rows;
    o.cells = std::move(cells);
    return o;
}

TEST(TableMarkup, WritesTheTableByteForByte)
{
    std::vector<MarkupCase> cases;

    // The blank after the TR start tag is part of the output, and so is the mix of line ends: bare
    // line feeds inside, CR LF at the very end.
    cases.push_back({ "one empty cell gives five lines, only the last with CR LF", table(1, 1), kUpperLower,
        "<TABLE>\n<TR> \n\t<TD></TD>\n</TR>\n</TABLE>\r\n" });

    {
        TableOptions o = table(1, 1);
        o.border = "2";
        cases.push_back({ "lower-case elements, upper-case attribute literal, value untouched", o,
            kLowerUpper, "<table BORDER=\"2\">\n<tr> \n\t<td></td>\n</tr>\n</table>\r\n" });
    }
    {
        TableOptions o = table(1, 1);
        o.border = "0";
        cases.push_back({ "a border of 0 is still written", o, kUpperLower,
            "<TABLE border=\"0\">\n<TR> \n\t<TD></TD>\n</TR>\n</TABLE>\r\n" });
    }
    {
        // The three attributes are set in another order than they are expected in, so the order in
        // the output has to come from tableMarkup itself.
        TableOptions o = table(2, 2, { { "a", "b" }, { "c", "d" } });
        o.cellSpacing = "3";
        o.border = "1";
        o.cellPadding = "5";
        o.caption = "Prices";
        o.indent = "  ";
        cases.push_back(
            { "all attributes in the order border, cellpadding, cellspacing, with a caption", o, kUpperLower,
                "<TABLE border=\"1\" cellpadding=\"5\" cellspacing=\"3\">\n"
                "<CAPTION>Prices</CAPTION>\n"
                "<TR> \n  <TD>a</TD>\n  <TD>b</TD>\n</TR>\n"
                "<TR> \n  <TD>c</TD>\n  <TD>d</TD>\n</TR>\n"
                "</TABLE>\r\n" });
    }
    {
        // The attribute name turns into CELLPADDING while its value stays "Ab", and caption and
        // cell text keep their case between lower-case tags.
        TableOptions o = table(2, 1, { { "Ä x", "" } });
        o.caption = "Mixed Case";
        o.cellPadding = "Ab";
        cases.push_back({ "user texts never change case", o, kLowerUpper,
            "<table CELLPADDING=\"Ab\">\n<caption>Mixed Case</caption>\n"
            "<tr> \n\t<td>Ä x</td>\n\t<td></td>\n</tr>\n</table>\r\n" });
    }
    {
        TableOptions o = table(1, 1, { { "  " } });
        o.caption = "   ";
        cases.push_back({ "blanks are text: a blank caption gives a caption line, a blank cell is kept", o,
            kUpperLower, "<TABLE>\n<CAPTION>   </CAPTION>\n<TR> \n\t<TD>  </TD>\n</TR>\n</TABLE>\r\n" });
    }
    {
        TableOptions o = table(1, 2, { { "<b>x & y</b>" }, { "\"q\"" } });
        o.border = "a\"b";
        o.caption = "<i>&amp;</i>";
        cases.push_back({ "nothing is escaped or checked", o, kUpperLower,
            "<TABLE border=\"a\"b\">\n<CAPTION><i>&amp;</i></CAPTION>\n"
            "<TR> \n\t<TD><b>x & y</b></TD>\n</TR>\n<TR> \n\t<TD>\"q\"</TD>\n</TR>\n"
            "</TABLE>\r\n" });
    }
    {
        // Three columns are asked for but one text is given, so the second and third cells must be
        // written empty and not be left out.
        TableOptions o = table(3, 1, { { "1" } });
        cases.push_back({ "cells beyond those given are empty", o, kUpperLower,
            "<TABLE>\n<TR> \n\t<TD>1</TD>\n\t<TD></TD>\n\t<TD></TD>\n</TR>\n</TABLE>\r\n" });
    }

    for (const MarkupCase& c : cases)
        EXPECT_EQ(tableMarkup(c.options, c.cases).text, c.expected) << c.name;
}

TEST(TableMarkup, FullGridWritesTenBlocksOfFiveLinesRowByRow)
{
    TableOptions o = table(3, 10);
    for (int r = 0; r < 10; ++r)
        o.cells.append(
            { QString("r%1c1").arg(r + 1), QString("r%1c2").arg(r + 1), QString("r%1c3").arg(r + 1) });
    const QString text = tableMarkup(o, kUpperLower).text;

    ASSERT_TRUE(text.endsWith("</TABLE>\r\n"));
    EXPECT_EQ(text.count('\r'), 1) << "only the last line ends with CR LF";
    // Removing the final CR LF first keeps split from adding an empty last entry, which would
    // upset both the count and lines.last().
    const QStringList lines = text.chopped(2).split('\n');
    // Two table tags plus ten blocks of start tag, three cells and end tag give 52 lines.
    ASSERT_EQ(lines.size(), 2 + 10 * (3 + 2));
    EXPECT_EQ(lines.first(), "<TABLE>");
    EXPECT_EQ(lines.last(), "</TABLE>");
    for (int r = 0; r < 10; ++r) {
        const int at = 1 + r * 5;
        EXPECT_EQ(lines[at], "<TR> ");
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(lines[at + 1 + c], QString("\t<TD>r%1c%2</TD>").arg(r + 1).arg(c + 1));
        EXPECT_EQ(lines[at + 4], "</TR>");
    }
}

TEST(TableMarkup, LineCountFollowsRowsColumnsAndCaption)
{
    for (int columns = 1; columns <= 3; ++columns)
        for (int rows = 1; rows <= 10; ++rows)
            for (bool caption : { false, true }) {
                TableOptions o = table(columns, rows);
                o.caption = caption ? "c" : "";
                const QString text = tableMarkup(o, kUpperLower).text;
                // Two lines belong to the table tags, and each row adds its cells and two tags.
                // With 2 columns, 3 rows and a caption that is 2 + 3 * 4 + 1 = 15.
                EXPECT_EQ(text.count('\n'), 2 + rows * (columns + 2) + (caption ? 1 : 0))
                    << columns << "x" << rows << (caption ? " with caption" : "");
            }
}

TEST(TableMarkup, CaretRestsRightAfterTheFirstCellStartTag)
{
    struct Case {
        TableOptions options;
        CaseSettings cases;
    };
    TableOptions captioned = table(3, 4, { { "first cell", "x" } });
    captioned.caption = "cap";
    captioned.border = "1";
    const Case cases[]
        = { { table(1, 1), kUpperLower }, { captioned, kLowerUpper }, { table(2, 10), kUpperLower } };
    for (const Case& c : cases) {
        const GeneratedText m = tableMarkup(c.options, c.cases);
        // The tag is searched for in the same letter case as the output was written in; otherwise
        // indexOf would return -1 for the lower-case run.
        const QString firstCell = ElementCase("<TD>", c.cases);
        const qsizetype cellStart = m.text.indexOf(firstCell) + firstCell.size();
        // In the editing box every line break counts two positions.
        EXPECT_EQ(boxLength(m.text) - m.caretBackOffset, boxLength(m.text.left(cellStart)));
        EXPECT_GT(m.caretBackOffset, 0) << "the caret moves back into the table, never past it";
    }
    // Behind the first cell's start tag stand three end tags of 5, 5 and 8 characters, each
    // followed by a break counted as two: 7 + 7 + 10 = 24.
    EXPECT_EQ(tableMarkup(table(1, 1), kUpperLower).caretBackOffset, 24);
}

TEST(BoxLength, CountsEveryKindOfLineBreakAsTwo)
{
    EXPECT_EQ(boxLength(""), 0);
    EXPECT_EQ(boxLength("ab"), 2);
    EXPECT_EQ(boxLength("a\nb"), 4);
    // CR LF is one break and counts two, the same as a lone line feed or a lone carriage return.
    EXPECT_EQ(boxLength("a\r\nb"), 4);
    EXPECT_EQ(boxLength("a\rb"), 4);
    // The lone line feed and the CR LF pair after it are two breaks, so 4 positions, although the
    // string has 3 characters.
    EXPECT_EQ(boxLength("\n\r\n"), 4);
}

} // namespace
