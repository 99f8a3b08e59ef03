/*
 * Checks the text and caret offset that markupText gives for a toolbar button, plus the colour
 * text of hexColorText, by calling these functions directly with no window involved. A table of
 * rows drives the main test: each row goes through markupText twice, once per case setting, and
 * both results must carry the same caret offset. The tests after it cover the indent unit, the
 * style block and the keys that yield no text. A result is an optional, where an empty one means
 * that the button writes nothing.
 */
#include "editor/MarkupToolbars.h"

#include <gtest/gtest.h>

namespace {

// One button press and its expected outcome. Toolbar and key together pick the button, and the
// same pair may appear in several rows with another selection or line position.
struct Row {
    int toolbar;
    const char* key;
    // The text selected when the button is pressed. A row using "dropped" expects the word to be
    // missing from the result, so the button replaces the selection instead of wrapping it.
    const char* selection;
    const char* upperLower; // elements upper, attributes lower (the defaults)
    const char* lowerUpper; // elements lower, attributes upper
    // Characters from the end of the written text back to the caret. For Strong it is 9, the
    // length of the closing tag, which puts the caret right after the wrapped selection.
    int back;
    // Rows that leave this out get false. It matters for Header2, Data2 and Def, whose expected
    // text gains a leading indent when it is true, while Item and Frame are indented without it.
    bool atLineStart = false;
};

// Offsets can be checked by counting from the end. Deflist: 5 for the DT end tag, 2 for the line
// break, 1 tab, 9 for the DD pair, 2 for the next break and 5 for the DL end tag make 24, so the
// caret stands inside the empty DT. Some words ignore the case settings: Object stays upper case
// in both columns and "selected" stays lower case, whereas Multiple follows the attribute setting.
const Row kRows[] = {
    { 3, "Right", "abc", "<P align=\"right\">abc", "<p ALIGN=\"right\">abc", 0 },
    { 2, "Basefont", "x", "<BASEFONT size=\"\">", "<basefont SIZE=\"\">", 2 },
    { 2, "Pre", "a", "<PRE>\na\n</PRE>", "<pre>\na\n</pre>", 6 },
    { 2, "Sub", "", "<SUB></SUB>", "<sub></sub>", 6 },
    { 2, "Sup", "2", "<SUP>2</SUP>", "<sup>2</sup>", 6 },
    { 2, "Strong", "", "<STRONG></STRONG>", "<strong></strong>", 9 },
    { 2, "Strong", "abc", "<STRONG>abc</STRONG>", "<strong>abc</strong>", 9 },
    { 2, "Emphasis", "Ab", "<EM>Ab</EM>", "<em>Ab</em>", 5 },
    { 4, "Table2", "", "<TABLE>\n\n</TABLE>", "<table>\n\n</table>", 8 },
    { 4, "Row2", "r", "<TR>\nr\n</TR>", "<tr>\nr\n</tr>", 5 },
    { 4, "Header2", "", "\t<TH></TH>", "\t<th></th>", 5, true },
    { 4, "Header2", "h", "<TH>h</TH>", "<th>h</th>", 5 },
    { 4, "Data2", "", "<TD></TD>", "<td></td>", 5 },
    { 4, "Data2", "", "\t<TD></TD>", "\t<td></td>", 5, true },
    { 4, "Caption", "c", "<CAPTION>c</CAPTION>", "<caption>c</caption>", 10 },
    { 5, "Frameset2", "", "<FRAMESET>\n\n</FRAMESET>", "<frameset>\n\n</frameset>", 12 },
    { 5, "Frame", "", "\t<FRAME name=\"\" src=\"\" scrolling=\"\">",
        "\t<frame NAME=\"\" SRC=\"\" SCROLLING=\"\">", 22 },
    { 5, "Iframe2", "i", "<IFRAME>\ni\n</IFRAME>", "<iframe>\ni\n</iframe>", 10 },
    { 5, "Noframe", "", "<NOFRAMES>\n\n</NOFRAMES>", "<noframes>\n\n</noframes>", 12 },
    { 5, "Base", "dropped", "<BASE target=\"\">", "<base TARGET=\"\">", 2 },
    { 6, "Unlist", "", "<UL>\n\n</UL>", "<ul>\n\n</ul>", 5 },
    { 6, "Orlist", "", "<OL>\n\n</OL>", "<ol>\n\n</ol>", 5 },
    { 6, "Item", "", "\t<LI>", "\t<li>", 0 },
    { 6, "Deflist", "dropped", "<DL>\r\n\t<DT></DT>\r\n\t<DD></DD>\r\n</DL>",
        "<dl>\r\n\t<dt></dt>\r\n\t<dd></dd>\r\n</dl>", 24 },
    { 6, "Defterm", "t", "<DT>t</DT>", "<dt>t</dt>", 5 },
    { 6, "Def", "", "\t<DD></DD>", "\t<dd></dd>", 5, true },
    { 6, "Menu", "", "<MENU>\n\n</MENU>", "<menu>\n\n</menu>", 7 },
    { 7, "Form Element", "f", "<FORM method=\"post\" action=\"\">f\r\n\r\n</FORM>",
        "<form METHOD=\"post\" ACTION=\"\">f\r\n\r\n</form>", 9 },
    { 7, "Input", "", "<INPUT type=\"\" name=\"\" value=\"\">\n", "<input TYPE=\"\" NAME=\"\" VALUE=\"\">\n",
        0 },
    { 7, "Textarea", "t", "<TEXTAREA title=\"\" rows=\"\" cols=\"\">t</TEXTAREA>",
        "<textarea TITLE=\"\" ROWS=\"\" COLS=\"\">t</textarea>", 11 },
    { 7, "Select", "", "<SELECT name=\"\">\n\n</SELECT>", "<select NAME=\"\">\n\n</select>", 10 },
    { 7, "Option", "o", "<OPTION>o", "<option>o", 0 },
    { 7, "Option Selected", "o", "<OPTION selected>o", "<option selected>o", 0 },
    { 7, "Multiple", "dropped", "multiple", "MULTIPLE", 0 },
    { 8, "imp_attr", "x", " !important", " !important", 0 },
    { 8, "style_attr", "x", " style=\"\"", " STYLE=\"\"", 1 },
    { 8, "class_attr", "", " class=\"\"", " CLASS=\"\"", 1 },
    { 8, "id_attr", "", " id=\"\"", " ID=\"\"", 1 },
    { 8, "comment", "", "/**/", "/**/", 2 },
    { 8, "comment", "note", "/*note*/", "/*note*/", 0 },
    { 9, "Script", "s",
        "<SCRIPT type=\"text/javascript\">\r\n<!-- hide javascripts\r\n\r\n// done hiding -->\r\n</SCRIPT>",
        "<script TYPE=\"text/javascript\">\r\n<!-- hide javascripts\r\n\r\n// done hiding -->\r\n</script>",
        30 },
    { 9, "ScriptComment", "c", "//c", "//c", 0 },
    { 9, "write", "Hi", "document.write(\"Hi\");", "document.write(\"Hi\");", 3 },
    { 9, "alert", "", "alert(\"\");", "alert(\"\");", 3 },
    { 9, "if", "dropped", "if ()\r\n\t{\r\n\t\r\n\t}", "if ()\r\n\t{\r\n\t\r\n\t}", 3 },
    { 9, "else", "", "else ()\r\n\t{\r\n\t\r\n\t}", "else ()\r\n\t{\r\n\t\r\n\t}", 3 },
    { 9, "for", "", "for ()\r\n\t{\r\n\t\r\n\t}", "for ()\r\n\t{\r\n\t\r\n\t}", 3 },
    { 9, "function", "", "function ()\r\n\t{\r\n\t\r\n\t}", "function ()\r\n\t{\r\n\t\r\n\t}", 3 },
    { 10, "Map", "dropped", "<MAP name=\"\">\r\n\t<AREA shape=\"\" coords=\"\" href=\"\">\r\n</MAP>",
        "<map NAME=\"\">\r\n\t<area SHAPE=\"\" COORDS=\"\" HREF=\"\">\r\n</map>", 46 },
    { 10, "Embed", "", "<EMBED src=\"\" border=\"0\">", "<embed SRC=\"\" BORDER=\"0\">", 13 },
    { 10, "Applet", "a", "<APPLET>a</APPLET>", "<applet>a</applet>", 9 },
    { 10, "Object", "o", "<OBJECT>o</OBJECT>", "<OBJECT>o</OBJECT>", 9 },
    { 10, "Marquee", "m", "<MARQUEE loop=\"infinite\">m</MARQUEE>", "<marquee LOOP=\"infinite\">m</marquee>",
        10 },
    { 10, "Bgsound", "", "<BGSOUND src=\"\">", "<bgsound SRC=\"\">", 2 },
};

TEST(MarkupText, EveryWritingButtonBuildsItsTextInBothCaseSettings)
{
    for (const Row& r : kRows) {
        // Names the row in a failure message. The selection is part of it because the key alone is
        // not unique: Strong and Header2 each have two rows.
        SCOPED_TRACE(std::string(r.key) + " with \"" + r.selection + "\"");
        const auto defaults
            = markupText(r.toolbar, r.key, r.selection, CaseSettings { true, true }, "\t", r.atLineStart);
        // Must hold before the optional is read below. A failure here ends the whole test, so
        // later rows are not tried, while a failed EXPECT lets the loop go on.
        ASSERT_TRUE(defaults.has_value());
        EXPECT_EQ(defaults->text, QString::fromLatin1(r.upperLower));
        EXPECT_EQ(defaults->caretBackOffset, r.back);
        // Both flags flip together, giving lower case elements with upper case attributes. The
        // caret offset must not change, since case does not alter the length.
        const auto other
            = markupText(r.toolbar, r.key, r.selection, CaseSettings { false, false }, "\t", r.atLineStart);
        ASSERT_TRUE(other.has_value());
        EXPECT_EQ(other->text, QString::fromLatin1(r.lowerUpper));
        EXPECT_EQ(other->caretBackOffset, r.back);
    }
}

TEST(MarkupText, TheIndentUnitIsTheConfiguredOne)
{
    EXPECT_EQ(markupText(6, "Item", "", {}, "   ")->text, "   <LI>");
    // The indent is also used inside a text of several lines: two blanks here stand where the
    // table's Map row has a tab.
    EXPECT_EQ(markupText(10, "Map", "", {}, "  ")->text,
        "<MAP name=\"\">\r\n  <AREA shape=\"\" coords=\"\" href=\"\">\r\n</MAP>");
}

TEST(MarkupText, TheDefaultStyleBlockNamesTheProgramAndItsAddress)
{
    const auto t = markupText(8, "default", "dropped", CaseSettings { false, false }, "\t");
    ASSERT_TRUE(t.has_value());
    // With both flags false the element is lower case and the attribute upper case. The address
    // line is taken from styleBlockAddress, so the test follows whatever that function returns.
    EXPECT_EQ(t->text,
        "<style TYPE=\"text/css\">\r\n<!-- Style Sheet created with Quorvel -->\r\n<!-- "
            + styleBlockAddress() + " -->\r\n<!--\r\n\r\n-->\r\n</style>");
    // Counted from the end: 8 for the closing tag, 2 for the line break, 3 for the comment end and
    // 2 for the break before it. The caret thus lands on the blank line inside the last comment,
    // ready for the first rule.
    EXPECT_EQ(t->caretBackOffset, 15);
}

TEST(MarkupText, ButtonsThatOpenCommandsOrWindowsWriteNothing)
{
    // Strong on toolbar 4 is here on purpose of the lookup: the same key writes text on toolbar 2,
    // so the toolbar number has to count as well as the key.
    const std::pair<int, const char*> keys[] = { { 3, "Bold" }, { 3, "Color Editor" }, { 2, "H1" },
        { 4, "TabWizard" }, { 4, "Quick Table" }, { 8, "editor" }, { 8, "class" }, { 9, "ScriptEditor" },
        { 10, "Meta" }, { 4, "Strong" }, { 1, "Undo" }, { 11, "USER1" } };
    for (const auto& [toolbar, key] : keys) {
        EXPECT_FALSE(markupText(toolbar, key, "", {}, "\t").has_value()) << key;
        // markupButton has to agree with markupText that these keys are not writing buttons.
        EXPECT_FALSE(markupButton(toolbar, key).has_value()) << key;
    }
}

TEST(MarkupText, HexColourTextIsRedGreenBlueInUpperCaseHex)
{
    EXPECT_EQ(hexColorText(255), "#FF0000");
    // The lowest byte is red and the highest blue, so the digits come out in reverse byte order:
    // 0x12 is red, 0x34 green and 0x56 blue. Each part keeps two digits, as the zero case shows.
    EXPECT_EQ(hexColorText(0x563412), "#123456");
    EXPECT_EQ(hexColorText(0), "#000000");
    EXPECT_EQ(hexColorText(0xABCDEF), "#EFCDAB");
}

} // namespace
