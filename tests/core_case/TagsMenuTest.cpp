// Every Tags item, as text and through the menu on an offscreen main window.
#include "editor/TagsMenu.h"

#include "core/Globals.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/Startup.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

// Checks the Tags items twice: as the text and caret offset that tagsItemText returns, and as the
// edit that the menu makes in the active document's box. The first part passes the case settings
// in; the second goes through the globals ElementsUpper and AttributesLower. The caret offset ties
// the two together: the menu puts the caret that many characters before the end of the inserted
// text.
const CaseSettings kUpper { true, true };
const CaseSettings kLower { false, false }; // elements lower, attributes upper

// The caret is counted back from the end of the generated text. One number therefore serves both
// columns, since neither the selection nor the letter case changes the length of what follows the
// caret.
struct Row {
    int index;
    const char* upperWord; // around "word", elements upper, attributes lower
    const char* lowerEmpty; // no selection, elements lower, attributes upper
    int caretBack;
};

// An offset equals the length of the end tag: 4 for "</B>", 13 for "</BLOCKQUOTE>". Bare tags use
// 1, to stand before ">". Items 12 and 13 drop the selected word, and item 11 writes no end tag,
// so these three leave the caret at the end.
const Row kRows[] = {
    { 0, "<B>word</B>", "<b></b>", 4 },
    { 1, "<I>word</I>", "<i></i>", 4 },
    { 2, "<U>word</U>", "<u></u>", 4 },
    { 4, "<word>", "<>", 1 },
    { 5, "</word>", "</>", 1 },
    { 7, "<FONT size=\"+1\">word</FONT>", "<font SIZE=\"+1\"></font>", 7 },
    { 8, "<FONT size=\"-1\">word</FONT>", "<font SIZE=\"-1\"></font>", 7 },
    { 10, "<CENTER>word</CENTER>", "<center></center>", 9 },
    { 11, "<P>\nword", "<p>\n", 0 },
    { 12, "<BR>\r\n", "<br>\r\n", 0 },
    { 13, "&nbsp;", "&nbsp;", 0 },
    { 14, "<BLOCKQUOTE>word</BLOCKQUOTE>", "<blockquote></blockquote>", 13 },
    { 16, "<H1>word</H1>", "<h1></h1>", 5 },
    { 17, "<H2>word</H2>", "<h2></h2>", 5 },
    { 18, "<H3>word</H3>", "<h3></h3>", 5 },
    { 19, "<H4>word</H4>", "<h4></h4>", 5 },
    { 20, "<H5>word</H5>", "<h5></h5>", 5 },
    { 21, "<H6>word</H6>", "<h6></h6>", 5 },
};

TEST(TagsMenuText, EveryItemWithAndWithoutASelectionInBothCases)
{
    for (const Row& row : kRows) {
        EXPECT_EQ(tagsItemText(row.index, QStringLiteral("word"), kUpper),
            (GeneratedText { QLatin1String(row.upperWord), row.caretBack }))
            << row.index;
        EXPECT_EQ(tagsItemText(row.index, QString(), kLower),
            (GeneratedText { QLatin1String(row.lowerEmpty), row.caretBack }))
            << row.index;
    }
}

// For items 4 and 5 the selection is itself the tag name, and it is taken as typed whatever the
// element setting. For the others only the tags around the selection follow the setting.
TEST(TagsMenuText, BareTagsKeepTheSelectionsOwnCase)
{
    EXPECT_EQ(tagsItemText(4, QStringLiteral("Table"), kLower)->text, QStringLiteral("<Table>"));
    EXPECT_EQ(tagsItemText(5, QStringLiteral("Table"), kUpper)->text, QStringLiteral("</Table>"));
    EXPECT_EQ(tagsItemText(0, QStringLiteral("ÄB"), kLower)->text, QStringLiteral("<b>ÄB</b>"));
}

// Item 23 opens a dialog and so has no text; 24 and -1 show that an index outside the menu also
// gives no value instead of failing.
TEST(TagsMenuText, SeparatorsAndTheDialogItemWriteNothing)
{
    for (int index : { 3, 6, 9, 15, 22, 23, 24, -1 })
        EXPECT_FALSE(tagsItemText(index, QStringLiteral("x"), kUpper).has_value()) << index;
}

// Builds an offscreen window for each test and owns it; the box pointer is borrowed from the
// window and is valid only while that lives. The marks are set after the window is created,
// because creating it can bring in stored ones.
class TagsMenu : public testing::Test {
protected:
    void SetUp() override
    {
        registerUndoHooks();
        registerColourHooks();
        registerTagsMenu();
        window = createEditorWindowForTest();
        ASSERT_NE(window, nullptr);
        // Whatever marks earlier tests left in the settings store.
        ElementsUpper = true;
        AttributesLower = true;
        box = EditorForm->txtEdit[ActiveDocument];
    }
    void TearDown() override
    {
        window.reset();
        // The global still points at the window just destroyed, so it has to be cleared by hand.
        EditorForm = nullptr;
        ElementsUpper = true;
        AttributesLower = true;
    }
    void select(const QString& text, int start, int length)
    {
        // The text goes in first, because the start and length refer to positions in it.
        box->setText(text);
        box->setSelStart(start);
        box->setSelLength(length);
    }

    std::unique_ptr<EditorWindow> window;
    RichTextBox* box = nullptr;
};

TEST_F(TagsMenu, BoldWithoutSelectionLeavesTheCaretBetweenTheTags)
{
    select(QStringLiteral("ab"), 1, 0);
    EditorForm->mnuTagsItem[0]->trigger();
    EXPECT_EQ(box->Text(), QStringLiteral("a<B></B>b"));
    // The insert starts at 1 and "<B></B>" is 7 long, so the caret is at 1 + 7 - 4 = 4.
    EXPECT_EQ(box->SelStart(), 4);
    EXPECT_TRUE(EditorForm->mnuEditItem[0]->isEnabled()) << "Undo is enabled";
}

TEST_F(TagsMenu, FontSizeWrapsTheSelectedWordInLowerCase)
{
    ElementsUpper = false;
    select(QStringLiteral("a word b"), 2, 4);
    EditorForm->mnuTagsItem_Click(7);
    EXPECT_EQ(box->Text(), QStringLiteral("a <font size=\"+1\">word</font> b"));
    // The start tag is 16 long and the word 4, so 2 + 16 + 4 = 22. Only the element mark was
    // changed, hence "size" in lower case.
    EXPECT_EQ(box->SelStart(), 22) << "after the word, before the end tag";
}

// The first selection includes the blank before "two", so nothing of it is left after the break.
// The paragraph item generates a lone LF, yet the box gives back CR LF, so the caret is counted in
// the box's text: 4 + 5 + 3 = 12.
TEST_F(TagsMenu, BreakReplacesTheSelectionAndParagraphKeepsIt)
{
    select(QStringLiteral("one two"), 3, 4);
    EditorForm->mnuTagsItem_Click(12);
    EXPECT_EQ(box->Text(), QStringLiteral("one<BR>\r\n"));
    EXPECT_EQ(box->SelStart(), 9);

    select(QStringLiteral("one two"), 4, 3);
    EditorForm->mnuTagsItem_Click(11);
    EXPECT_EQ(box->Text(), QStringLiteral("one <P>\r\ntwo"));
    EXPECT_EQ(box->SelStart(), 12);
}

TEST_F(TagsMenu, HeadingAndStartTagThroughTheMenu)
{
    select(QStringLiteral("Title"), 0, 5);
    EditorForm->mnuTagsItem_Click(18);
    EXPECT_EQ(box->Text(), QStringLiteral("<H3>Title</H3>"));
    EXPECT_EQ(box->SelStart(), 9);

    select(QStringLiteral("Word"), 0, 4);
    EditorForm->mnuTagsItem_Click(4);
    EXPECT_EQ(box->Text(), QStringLiteral("<Word>"));
    // The caret stops before ">", where attributes can be typed.
    EXPECT_EQ(box->SelStart(), 5);
}

TEST_F(TagsMenu, DateAndTimeOpensItsDialogModally)
{
    QStringList opened;
    WindowRegistry::registerOpener(QStringLiteral("frmDateTime"), [&](WindowRegistry::ShowMode mode) {
        opened << (mode == WindowRegistry::ShowMode::Modal ? QStringLiteral("modal")
                                                           : QStringLiteral("modeless"));
    });
    select(QStringLiteral("x"), 0, 1);
    EditorForm->mnuTagsItem_Click(23);
    EXPECT_EQ(opened, QStringList { QStringLiteral("modal") });
    EXPECT_EQ(box->Text(), QStringLiteral("x"));
    // The opener above holds a reference to the local list, so it is replaced by an empty one
    // before that list goes out of scope.
    WindowRegistry::registerOpener(QStringLiteral("frmDateTime"), [](WindowRegistry::ShowMode) {});
}

} // namespace
