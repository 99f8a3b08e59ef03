// The Edit menu's commands through the menu's own click, on the active box.
#include "core/Globals.h"
#include "core/StatusLine.h"
#include "core/Undo.h"
#include "editor/EditEvents.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

namespace {

// Items are clicked by calling the handler directly, so a disabled action would not hold a command
// back here as it would with QAction::trigger().
class EditMenuCommands : public EditorFixture {
protected:
    static void click(int item) { EditorForm->mnuEditItem_Click(item); }
    // Positions and lengths count "\r" and "\n" as one character each, so a line break takes up
    // two.
    void select(int start, int length)
    {
        box->setSelStart(start);
        box->setSelLength(length);
    }
    static void setWordWrap(bool on) { EditorForm->mnuOptionsItem[4]->setChecked(on); }
};

TEST_F(EditMenuCommands, CopyPutsPlainLineFeedsOnTheClipboardAndEnablesThePairs)
{
    load(QStringLiteral("ab\r\ncd"), 0);
    // Paste is switched off first so that the check below proves Copy switched it on.
    EditorForm->setPasteEnabled(false);
    // The four characters are b, "\r", "\n" and c. The clipboard gets the break as a single "\n",
    // while the box keeps both characters.
    select(1, 4);
    click(3);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b\nc"));
    EXPECT_TRUE(cutCopyEnabled());
    EXPECT_TRUE(pasteEnabled());
    EXPECT_EQ(box->Text(), QStringLiteral("ab\r\ncd"));
}

TEST_F(EditMenuCommands, CutThenUndoBringsTheTextBack)
{
    load(QStringLiteral("<p>keep this</p>"), 0);
    // Five characters from 3 are "keep" and the blank after it.
    select(3, 5);
    click(2);
    EXPECT_EQ(box->Text(), QStringLiteral("<p>this</p>"));
    EXPECT_TRUE(undoEnabled());
    // The cut was the one step to take back, so Undo must also switch itself off afterwards.
    click(0);
    EXPECT_EQ(box->Text(), QStringLiteral("<p>keep this</p>"));
    EXPECT_FALSE(undoEnabled());
}

TEST_F(EditMenuCommands, PasteKeepsTheViewAndEndsAfterThePastedText)
{
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("<p>row %1</p>\r\n").arg(i);
    load(text, 0);
    box->resize(400, 200);
    const int at = int(text.indexOf(QStringLiteral("row 90")));
    box->setSelStart(at);
    box->LineScroll(85 - box->GetFirstVisibleLine());
    const int first = box->GetFirstVisibleLine();
    QApplication::clipboard()->setText(QStringLiteral("A\nB"));
    click(4);
    // The three clipboard characters become four in the box, as "\n" goes in as "\r\n", so the
    // caret ends at `at + 4`.
    EXPECT_EQ(box->SelStart(), at + 4);
    EXPECT_EQ(box->GetFirstVisibleLine(), first);
    EXPECT_EQ(box->Text().mid(at, 4), QStringLiteral("A\r\nB"));
    EXPECT_TRUE(undoEnabled());
    // The undo entry must hold the caret after the paste, kept as text.
    EXPECT_EQ(UndoTables.caret(UndoDocument, UndoLevel), QString::number(at + 4));
}

TEST_F(EditMenuCommands, IndentAndUnindentAThreeLineBlock)
{
    setWordWrap(false);
    IndentString = QStringLiteral("  ");
    load(QStringLiteral("a\r\nb\r\nc\r\nd"), 0);
    // Two lines of three characters, breaks included, and the c make 7; d stays outside and must
    // not move.
    select(0, 7); // a, b and c
    // Two blanks on each of three lines lengthen the selection from 7 to 13 characters.
    click(11);
    EXPECT_EQ(box->Text(), QStringLiteral("  a\r\n  b\r\n  c\r\nd"));
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelText(), QStringLiteral("  a\r\n  b\r\n  c"));
    // Unindent takes one blank from each line, not a whole IndentString, so the selection shrinks
    // from 13 to 10.
    click(12);
    EXPECT_EQ(box->Text(), QStringLiteral(" a\r\n b\r\n c\r\nd"));
    EXPECT_EQ(box->SelText(), QStringLiteral(" a\r\n b\r\n c"));
    // The last blanks go, and this time the selection is expected to collapse. The third click
    // then finds no indent and must leave the letters alone.
    click(12);
    EXPECT_EQ(box->Text(), QStringLiteral("a\r\nb\r\nc\r\nd"));
    EXPECT_EQ(box->SelLength(), 0);
    click(12);
    EXPECT_EQ(box->Text(), QStringLiteral("a\r\nb\r\nc\r\nd"));
}

TEST_F(EditMenuCommands, IndentWithWordWrapOnlyIndentsTheFirstLine)
{
    setWordWrap(true);
    load(QStringLiteral("a\r\nb"), 0);
    // The selection reaches into the second line, yet with word wrap on b must stay where it is.
    select(0, 4);
    click(11);
    EXPECT_EQ(box->Text(), QStringLiteral("\ta\r\nb"));
}

TEST_F(EditMenuCommands, ShortcutsWithNothingToMoveLoseNothing)
{
    load(QStringLiteral("<p>keep</p>"), 3);
    QApplication::clipboard()->setText(QStringLiteral("held"));
    // Cut without a selection leaves the clipboard as it was.
    drive->key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("held"));
    EXPECT_EQ(snapshots(), 0);
    // Paste of an empty clipboard keeps the selection.
    QApplication::clipboard()->clear();
    // This selects "keep". A paste that removed the selection before looking at the clipboard
    // would lose the word.
    select(3, 4);
    drive->key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), QStringLiteral("<p>keep</p>"));
    EXPECT_FALSE(modified());
}

// One caret position and the selection expected from the command. Where no tag encloses the caret,
// the start equals the caret and the length is 0.
struct TagCase {
    int caret;
    int selStart;
    int selLength;
};

TEST_F(EditMenuCommands, SelectCurrentTag)
{
    // The opening tag covers 0 to 12, the text 13 to 16 and the closing tag 17 to 20, which gives
    // the starts and lengths below.
    const QString text = QStringLiteral("<p class=\"x\">text</p>");
    const TagCase cases[] = {
        { 5, 0, 13 }, // inside the opening tag
        { 13, 13, 0 }, // just after ">": nothing
        { 15, 15, 0 }, // in the text between the tags
        { 19, 17, 4 }, // inside the closing tag
        { 0, 0, 0 }, // at the very start
    };
    load(text, 0);
    for (const TagCase& c : cases) {
        box->setSelStart(c.caret);
        // The caret was moved by code, not by a key or click, so the line status is brought up to
        // date by hand before the command runs.
        UpdateLineStatus();
        click(14);
        EXPECT_EQ(box->SelStart(), c.selStart) << "caret " << c.caret;
        EXPECT_EQ(box->SelLength(), c.selLength) << "caret " << c.caret;
    }
}

} // namespace
