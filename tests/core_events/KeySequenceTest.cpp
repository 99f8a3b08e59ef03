// Key sequences on a loaded document against what the user must see and
// what the editor must (and must not) do behind it: the text, the caret,
// the modified mark, the whole-document re-renders and the undo snapshots.
#include "core/Globals.h"
#include "core/Undo.h"
#include "editor/EditEvents.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QApplication>
#include <QClipboard>
#include <functional>

namespace {

// One row of the table: the starting state, the keys to send and what must be left afterwards.
// Renders and snapshots are exact counts, so one too many fails as well as one too few.
struct KeyCase {
    const char* name;
    QString text;
    int caret;
    QString indent;
    std::optional<ColorCodingLevel> level;
    std::function<void(BoxDriver&, RichTextBox&)> keys;
    QString expectedText;
    int expectedCaret;
    bool expectedModified;
    int expectedRenders;
    int expectedSnapshots;
};

// The lines start at 0, 12 and 24, as each break counts two characters. Caret 3 is just before
// "one", 10 is the end of the first line and 12 the start of the second.
const QString kPage = QStringLiteral("<p>one</p>\r\n<p>two</p>\r\n<p>three</p>");

// The expected carets follow from the inserted lengths. Typing "x" and Enter at 10 gives 10 + 1 +
// 2 = 13. Backspace at 12 removes both characters of the break and lands on 10. With no colour
// level, "x\ny\n" ends at 16, and each of its two line changes leaves a snapshot where a render
// would otherwise be due. Enter alone leaves neither, because no text was typed before it.
std::vector<KeyCase> keyCases()
{
    using K = BoxDriver;
    using B = RichTextBox;
    const auto full = std::optional(ColorCodingLevel::Full);
    const auto none = std::optional(ColorCodingLevel::None);
    const QString tab = QStringLiteral("\t");
    return {
        { "TypingOnOneLineNeverRenders", kPage, 3, tab, full, [](K& k, B&) { k.type(QStringLiteral("abc")); },
            QStringLiteral("<p>abcone</p>\r\n<p>two</p>\r\n<p>three</p>"), 6, true, 0, 0 },
        { "TypingThenEnterRendersOnceWithASnapshot", kPage, 10, tab, full,
            [](K& k, B&) { k.type(QStringLiteral("x\n")); },
            QStringLiteral("<p>one</p>x\r\n\r\n<p>two</p>\r\n<p>three</p>"), 13, true, 1, 1 },
        { "EnterAloneDoesNotRender", kPage, 10, tab, full, [](K& k, B&) { k.type(QStringLiteral("\n\n")); },
            QStringLiteral("<p>one</p>\r\n\r\n\r\n<p>two</p>\r\n<p>three</p>"), 14, true, 0, 0 },
        { "HeldEnterAfterTypingRendersOnce", kPage, 10, tab, full,
            [](K& k, B&) {
                k.type(QStringLiteral("x"));
                // The hold gives four breaks, the first press and three repeats, so the caret goes
                // from 11 to 11 + 4 * 2 = 19. Only the first break follows typed text, hence a
                // single render.
                k.holdKey(Qt::Key_Return, 3);
            },
            QStringLiteral("<p>one</p>x\r\n\r\n\r\n\r\n\r\n<p>two</p>\r\n<p>three</p>"), 19, true, 1, 1 },
        { "ArrowKeysOnlyChangeNothing", kPage, 0, tab, full,
            [](K& k, B&) {
                // The caret goes 0, 12, 24, 25 and then up to 13, the same column one line higher.
                // Line changes without an edit must leave no trace.
                k.key(Qt::Key_Down);
                k.key(Qt::Key_Down);
                k.key(Qt::Key_Right);
                k.key(Qt::Key_Up);
            },
            kPage, 13, false, 0, 0 },
        { "TypingThenArrowToAnotherLineDoesNotRender", kPage, 3, tab, full,
            [](K& k, B&) {
                k.type(QStringLiteral("ab"));
                // Two typed characters shift the second line's start from 12 to 14, where Home
                // lands. Leaving an edited line with an arrow key does not render it.
                k.key(Qt::Key_Down);
                k.key(Qt::Key_Home);
            },
            QStringLiteral("<p>abone</p>\r\n<p>two</p>\r\n<p>three</p>"), 14, true, 0, 0 },
        { "BackspaceJoiningLinesRendersAfterTyping", kPage, 12, tab, full,
            [](K& k, B&) { k.key(Qt::Key_Backspace); },
            QStringLiteral("<p>one</p><p>two</p>\r\n<p>three</p>"), 10, true, 1, 1 },
        { "DeleteSnapshotsTheChangedTextOnce", kPage, 3, tab, full, [](K& k, B&) { k.key(Qt::Key_Delete); },
            QStringLiteral("<p>ne</p>\r\n<p>two</p>\r\n<p>three</p>"), 3, true, 0, 1 },
        { "TabInsertsATab", kPage, 3, tab, full, [](K& k, B&) { k.key(Qt::Key_Tab); },
            QStringLiteral("<p>\tone</p>\r\n<p>two</p>\r\n<p>three</p>"), 4, true, 0, 0 },
        { "TabInsertsBlanks", kPage, 3, QStringLiteral("   "), full, [](K& k, B&) { k.key(Qt::Key_Tab); },
            QStringLiteral("<p>   one</p>\r\n<p>two</p>\r\n<p>three</p>"), 6, true, 0, 0 },
        { "TabReplacesTheSelection", kPage, 3, QStringLiteral("  "), full,
            [](K& k, B&) {
                // Selects "on", which Tab then replaces with two blanks, so the caret ends at 3 +
                // 2 = 5.
                k.key(Qt::Key_Right, Qt::ShiftModifier);
                k.key(Qt::Key_Right, Qt::ShiftModifier);
                k.key(Qt::Key_Tab);
            },
            QStringLiteral("<p>  e</p>\r\n<p>two</p>\r\n<p>three</p>"), 5, true, 0, 0 },
        { "ShiftTabTakesBackTheIndentJustTyped", kPage, 3, QStringLiteral("  "), full,
            [](K& k, B&) {
                k.key(Qt::Key_Tab);
                // The caret goes from 3 to 5 and back. The text equals the loaded page again, but
                // the document still counts as modified.
                k.key(Qt::Key_Backtab, Qt::ShiftModifier);
            },
            kPage, 3, true, 0, 0 },
        { "ShiftTabRemovesTheIndentStartingTheLine", QStringLiteral("a\r\n\tb<i>\r\nc"), 7, tab, full,
            [](K& k, B&) { k.key(Qt::Key_Backtab, Qt::ShiftModifier); }, QStringLiteral("a\r\nb<i>\r\nc"), 6,
            true, 0, 0 },
        { "ShiftTabWithoutIndentChangesNothing", kPage, 5, tab, full,
            [](K& k, B&) { k.key(Qt::Key_Backtab, Qt::ShiftModifier); }, kPage, 5, false, 0, 0 },
        { "LineChangeAtNoneSnapshotsInsteadOfRendering", kPage, 10, tab, none,
            [](K& k, B&) { k.type(QStringLiteral("x\ny\n")); },
            QStringLiteral("<p>one</p>x\r\ny\r\n\r\n<p>two</p>\r\n<p>three</p>"), 16, true, 0, 2 },
        { "PasteReplacesTheSelectionAndRendersOnce", kPage, 3, tab, full,
            [](K& k, B& b) {
                // Selects "one". The pasted break becomes two characters, so four go in and the
                // caret ends at 7. The whole paste costs one render, although it adds a line.
                b.setSelLength(3);
                k.paste(QStringLiteral("X\nY"));
            },
            QStringLiteral("<p>X\r\nY</p>\r\n<p>two</p>\r\n<p>three</p>"), 7, true, 1, 1 },
        { "CutRemovesTheSelectionWithASnapshot", kPage, 3, tab, full,
            [](K& k, B&) {
                k.key(Qt::Key_Right, Qt::ShiftModifier);
                k.key(Qt::Key_Right, Qt::ShiftModifier);
                // Cutting "on" stays within one line, so it takes a snapshot but no render.
                k.key(Qt::Key_X, Qt::ControlModifier);
            },
            QStringLiteral("<p>e</p>\r\n<p>two</p>\r\n<p>three</p>"), 3, true, 0, 1 },
    };
}

class KeySequences : public EditorFixture, public testing::WithParamInterface<KeyCase> { };

// Runs one row against a freshly loaded document.
TEST_P(KeySequences, LeaveTheExpectedTextAndWork)
{
    const KeyCase& c = GetParam();
    // Set before load, which shows the text at the chosen level.
    setLevel(c.level);
    load(c.text, c.caret);
    // Must be in place before the keys run, as the Tab and Shift+Tab rows depend on it.
    IndentString = c.indent;
    c.keys(*drive, *box);
    EXPECT_EQ(box->Text(), c.expectedText);
    EXPECT_EQ(box->SelStart(), c.expectedCaret);
    EXPECT_EQ(modified(), c.expectedModified);
    EXPECT_EQ(EditEvents::renderCount(), c.expectedRenders);
    EXPECT_EQ(snapshots(), c.expectedSnapshots);
}

// The row's name becomes part of the test's name, so it must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, KeySequences, testing::ValuesIn(keyCases()),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

class Keys : public EditorFixture { };

TEST_F(Keys, CutPutsTheSelectionOnTheClipboardAndSwitchesThePairs)
{
    load(QStringLiteral("ab\r\ncd"), 1);
    // The clipboard is shared by the whole application. Emptying it ensures that the text found
    // below came from this cut.
    QApplication::clipboard()->clear();
    // Extends from the caret at 1 over b, the two break characters and c, leaving "ad" after the
    // cut.
    box->setSelLength(4);
    drive->key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b\nc"));
    EXPECT_EQ(box->Text(), QStringLiteral("ad"));
    EXPECT_TRUE(undoEnabled());
    // Nothing is selected after a cut, so Cut and Copy go off while Paste comes on.
    EXPECT_FALSE(cutCopyEnabled());
    EXPECT_TRUE(pasteEnabled());
}

TEST_F(Keys, OldClipboardKeysRunTheEditCommands)
{
    load(QStringLiteral("ab\r\ncd"), 1);
    QApplication::clipboard()->clear();
    box->setSelLength(4);
    // Copying must keep the selection, because the Shift+Delete below cuts that same selection.
    drive->key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b\nc"));
    EXPECT_EQ(box->Text(), QStringLiteral("ab\r\ncd"));

    // Shift+Delete cuts through the command, so Undo can bring the text back.
    drive->key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(box->Text(), QStringLiteral("ad"));
    EXPECT_TRUE(undoEnabled());

    // The clipboard holds "b\nc"; pasted at the caret left by the cut, its break turns back into
    // "\r\n" and the loaded text is restored.
    drive->key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->Text(), QStringLiteral("ab\r\ncd"));
}

TEST_F(Keys, CtrlZRunsUndoOnceAndCtrlShiftZNotAtAll)
{
    load(QString(), 0);
    drive->type(QStringLiteral("a\nb\nc\n"));
    const QString typed = box->Text();
    ASSERT_EQ(typed, QStringLiteral("a\r\nb\r\nc\r\n"));
    // Tried first, while there is still something to undo, so that an unwanted undo would show in
    // the text.
    drive->key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->Text(), typed);
    // A single step drops "c" together with its break. Had the key run Undo twice, "b" would be
    // missing as well.
    drive->key(Qt::Key_Z, Qt::ControlModifier);
    // One step back: the text as it was at the previous line change.
    EXPECT_EQ(box->Text(), QStringLiteral("a\r\nb\r\n"));
}

TEST_F(Keys, CtrlAltLettersAreNotShortcuts)
{
    load(kPage, 3);
    // Some keyboard layouts deliver AltGr as Ctrl+Alt, so typing a character that way must not
    // select everything or undo.
    drive->key(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    drive->key(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(EditEvents::renderCount(), 0);
    EXPECT_FALSE(undoEnabled());
}

TEST_F(Keys, ShiftSelectionEnablesCutAndCopyOnKeyUp)
{
    load(kPage, 0);
    EXPECT_FALSE(cutCopyEnabled());
    // The selection grows by key alone, with no command run, so the pair has to follow the key
    // event itself.
    drive->key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(cutCopyEnabled());
    // Right without Shift collapses the selection, which must switch the pair off again.
    drive->key(Qt::Key_Right);
    EXPECT_FALSE(cutCopyEnabled());
}

TEST_F(Keys, CtrlASelectsEverything)
{
    load(kPage, 4);
    drive->key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), kPage.size());
    EXPECT_EQ(box->Text(), kPage);
}

TEST_F(Keys, TypedTextTakesTheTextColourUntilTheNextRender)
{
    // The colour is kept as decimal text, while the box reports it as a number.
    TextColor = QStringLiteral("32768");
    load(QStringLiteral("<b>x</b>"), 3);
    // The "q" goes in at position 3. No line change follows, so no render has recoloured it when
    // it is checked.
    drive->type(QStringLiteral("q"));
    EXPECT_EQ(box->ColorAt(3), 32768);
}

TEST_F(Keys, RenderAtALineChangeKeepsTheView)
{
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("<p>line %1</p>\r\n").arg(i);
    load(text, 0);
    box->resize(400, 200);
    box->setSelStart(text.indexOf(QStringLiteral("line 120")));
    // Scrolls by the difference, as LineScroll is relative, to put the caret's line at or near the
    // top.
    box->LineScroll(120 - box->GetFirstVisibleLine());
    const int first = box->GetFirstVisibleLine();
    // If the view had stayed at the top, finding it unmoved after the render would prove nothing.
    ASSERT_GT(first, 50);
    // Typed text followed by a line change is what makes the render due; the "z" is needed because
    // Enter alone would not cause one.
    drive->type(QStringLiteral("z\n"));
    ASSERT_EQ(EditEvents::renderCount(), 1);
    EXPECT_EQ(box->GetFirstVisibleLine(), first);
    // FirstVisibleLine and the status line count from 1, while the box counts from 0.
    EXPECT_EQ(FirstVisibleLine, first + 1);
    EXPECT_EQ(lineShown(), QStringLiteral("Line %1").arg(box->LineFromChar(-1) + 1));
}

} // namespace
