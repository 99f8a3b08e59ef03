/*
 * Loads a small text with a caret or selection, clicks a toolbar button, and compares the text and
 * caret position that result. Most cases pin down where the caret lands, since the user goes on
 * typing there, and when a button indents, moves to the line start or replaces the selection. Case
 * and indent come from global settings that a test sets before the click. The last case covers
 * buttons that write nothing themselves and pass the click to a menu item's handler.
 */
#include "ToolbarTest.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "editor/Toolbars.h"
#include "platform/editbox/RichTextBox.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QToolBar>
#include <cstring>
#include <string>

namespace {

class MarkupButtons : public ToolbarTest {
protected:
    // Shows the page of the toolbar, as the user would before clicking.
    void showPageOf(int toolbar)
    {
        // Pages are counted from 0 but the tab strip's items from 1, hence the page + 1. A toolbar
        // that is on no page leaves the selected tab as it is.
        for (int page = 0; page <= 9; ++page)
            if (Toolbars::pageToolbar(page) == toolbar)
                EditorForm->TabStrip1->setSelectedItem(page + 1);
    }
    void press(int toolbar, const QString& key)
    {
        showPageOf(toolbar);
        click(toolbar, key);
    }
};

// With nothing selected the caret ends between the tags: 1 for "x" plus 8 for "<STRONG>" is 9.
// With "abc" selected it ends behind the wrapped text: 4 + 8 + 3 = 15.
TEST_F(MarkupButtons, StrongWrapsTheSelectionAndLeavesTheCaretBeforeTheEndTag)
{
    load("x", 1);
    press(2, "Strong");
    EXPECT_EQ(activeBox()->Text(), "x<STRONG></STRONG>");
    EXPECT_EQ(activeBox()->SelStart(), 9);
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
    EXPECT_TRUE(button(1, "Undo")->isEnabled());

    load("say abc now", 4, 3);
    press(2, "Strong");
    EXPECT_EQ(activeBox()->Text(), "say <STRONG>abc</STRONG> now");
    EXPECT_EQ(activeBox()->SelStart(), 15);
}

// The two settings act separately: the element is written in lower case while SIZE stays in upper
// case. Position 16 lies between the quotes. The Object button writes capitals even with
// ElementsUpper off.
TEST_F(MarkupButtons, TheCaseSettingsReachTheWrittenText)
{
    ElementsUpper = false;
    AttributesLower = false;
    load("", 0);
    press(2, "Basefont");
    EXPECT_EQ(activeBox()->Text(), "<basefont SIZE=\"\">");
    EXPECT_EQ(activeBox()->SelStart(), 16);
    load("", 0);
    press(10, "Object");
    EXPECT_EQ(activeBox()->Text(), "<OBJECT></OBJECT>");
}

// All three conditions are tried: an empty line start gets the tab, a caret in mid-line does not,
// and a selection at the line start does not either. After the indent the caret is 5 further on,
// one for the tab and four for "<TH>".
TEST_F(MarkupButtons, HeaderIndentsOnlyAtTheStartOfALineWithNothingSelected)
{
    load("a\r\n\r\nb", 3); // start of the empty middle line
    press(4, "Header2");
    EXPECT_EQ(activeBox()->Text(), "a\r\n\t<TH></TH>\r\nb");
    EXPECT_EQ(activeBox()->SelStart(), 3 + 5);

    load("ab", 1);
    press(4, "Header2");
    EXPECT_EQ(activeBox()->Text(), "a<TH></TH>b");

    load("ab", 0, 2);
    press(4, "Data2");
    EXPECT_EQ(activeBox()->Text(), "<TD>ab</TD>");
}

// The second line starts at 7 and the selection covers "one" at 12. The word survives, because the
// button writes at 7 instead of over the selection. The caret follows the tab and "<LI>", 5
// characters later.
TEST_F(MarkupButtons, ItemDropsTheSelectionAndWritesAtTheStartOfTheLine)
{
    load("first\r\nline one", 12, 3);
    press(6, "Item");
    EXPECT_EQ(activeBox()->Text(), "first\r\n\t<LI>line one");
    EXPECT_EQ(activeBox()->SelStart(), 7 + 5);
}

// The caret starts between "x" and "y" at 13, yet the tag goes in at 12, the start of that line.
// The inserted text is 36 long with its tab, and stepping back 22 from its end puts the caret at
// 26, between the quotes of name.
TEST_F(MarkupButtons, FrameGoesToTheLineStartFirst)
{
    load("<FRAMESET>\r\nxy", 13);
    press(5, "Frame");
    EXPECT_EQ(activeBox()->Text(), "<FRAMESET>\r\n\t<FRAME name=\"\" src=\"\" scrolling=\"\">xy");
    EXPECT_EQ(activeBox()->SelStart(), 12 + 36 - 22);
}

TEST_F(MarkupButtons, DefinitionListLinesEachEndOnceAndTheCaretLandsInTheTerm)
{
    load("", 0);
    press(6, "Deflist");
    EXPECT_EQ(activeBox()->Text(), "<DL>\r\n\t<DT></DT>\r\n\t<DD></DD>\r\n</DL>");
    // Four lines mean that no line end was written twice.
    EXPECT_EQ(activeBox()->LineCount(), 4);
    EXPECT_EQ(activeBox()->SelStart(), 11); // after "<DT>"
}

// Typing an "x" checks the caret by its effect, so the expected text needs no position per indent.
// In the list the caret moves with the indent, to 11 for a tab and 14 for four spaces. In the map
// it comes before the first indent and stays at 11.
TEST_F(MarkupButtons, DefinitionListAndMapPutTheCaretInTheFirstEmptySpotWhateverTheIndent)
{
    struct Case {
        int toolbar;
        const char* key;
        const char* indent;
        const char* typed; // the text after a typed "x"
    };
    const Case cases[] = {
        { 6, "Deflist", "\t", "<DL>\r\n\t<DT>x</DT>\r\n\t<DD></DD>\r\n</DL>" },
        { 6, "Deflist", "  ", "<DL>\r\n  <DT>x</DT>\r\n  <DD></DD>\r\n</DL>" },
        { 6, "Deflist", "    ", "<DL>\r\n    <DT>x</DT>\r\n    <DD></DD>\r\n</DL>" },
        { 10, "Map", "\t", "<MAP name=\"x\">\r\n\t<AREA shape=\"\" coords=\"\" href=\"\">\r\n</MAP>" },
        { 10, "Map", "  ", "<MAP name=\"x\">\r\n  <AREA shape=\"\" coords=\"\" href=\"\">\r\n</MAP>" },
        { 10, "Map", "    ", "<MAP name=\"x\">\r\n    <AREA shape=\"\" coords=\"\" href=\"\">\r\n</MAP>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " indented by " + std::to_string(std::strlen(c.indent)));
        IndentString = QString::fromLatin1(c.indent);
        load("", 0);
        press(c.toolbar, QString::fromLatin1(c.key));
        drive->type(QStringLiteral("x"));
        EXPECT_EQ(activeBox()->Text(), QString::fromLatin1(c.typed));
    }
}

// The selection is the semicolon at 10, which the new text replaces: 10 + 11 characters give 21.
// Undo stays disabled here, unlike after the Strong button.
TEST_F(MarkupButtons, ImportantGoesStraightOverTheSelectionWithoutAnUndoSnapshot)
{
    load("color: red;", 10, 1);
    press(8, "imp_attr");
    EXPECT_EQ(activeBox()->Text(), "color: red !important");
    EXPECT_EQ(activeBox()->SelStart(), 21);
    EXPECT_FALSE(button(1, "Undo")->isEnabled());
}

// Position 2 is the middle of the four characters, so typing goes into the comment.
TEST_F(MarkupButtons, StyleCommentKeepsTheCaretInsideWhenNothingIsSelected)
{
    load("", 0);
    press(8, "comment");
    EXPECT_EQ(activeBox()->Text(), "/**/");
    EXPECT_EQ(activeBox()->SelStart(), 2);
}

TEST_F(MarkupButtons, ColourButtonWritesTheChosenColourAndCancelWritesNothing)
{
    load("bg=", 3);
    {
        // Each click gets its own scripted dialogs in its own block, so the cancelled answer
        // cannot carry over to the second click.
        ScriptedDialogs dialogs;
        dialogs.cancelColor();
        press(3, "Color Editor");
    }
    EXPECT_EQ(activeBox()->Text(), "bg=");
    {
        ScriptedDialogs dialogs;
        dialogs.answerColor(QColor(0x12, 0x34, 0x56));
        press(3, "Color Editor");
        ASSERT_NE(dialogs.lastShown(), nullptr);
        // The dialog is expected to open with red already chosen.
        EXPECT_EQ(dialogs.lastShown()->initialColor, QColor(255, 0, 0));
    }
    // The three components are written as two hex digits each. The caret goes behind them, at 3 +
    // 7 = 10.
    EXPECT_EQ(activeBox()->Text(), "bg=#123456");
    EXPECT_EQ(activeBox()->SelStart(), 10);
    // Redraw must be on again after the insertion.
    EXPECT_TRUE(activeBox()->isRedrawOn());
}

TEST_F(MarkupButtons, MenuButtonsRunTheirMenuItems)
{
    QStringList calls;
    EditorWindow::setMenuHandler("mnuTagsItem", 0, [&] { calls << "tags 0"; });
    EditorWindow::setMenuHandler("mnuTagsItem", 21, [&] { calls << "tags 21"; });
    EditorWindow::setMenuHandler("mnuToolsItem", 2, [&] { calls << "tools 2"; });
    EditorWindow::setMenuHandler("mnuViewItem", 10, [&] { calls << "view 10"; });
    EditorWindow::setMenuHandler("mnuToolsItem", 12, [&] { calls << "tools 12"; });
    EditorWindow::setMenuHandler("mnuTagsItem", 8, [&] { calls << "tags 8"; });
    // The clicks come in another order than the handlers were registered, so the log ties each
    // button to its own menu item.
    press(3, "Bold");
    press(3, "Start");
    press(3, "SpecChar");
    press(2, "H6");
    press(2, "Font-1");
    press(6, "List");
    EXPECT_EQ(calls, QStringList({ "tags 0", "tools 2", "view 10", "tags 21", "tags 8", "tools 12" }));
}

} // namespace
