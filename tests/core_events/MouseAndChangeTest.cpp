// Clicks in the box, its pop-up menu, and the change event's bookkeeping
// while whole-document rewrites run.
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/StatusLine.h"
#include "core/Undo.h"
#include "editor/EditEvents.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QMenu>
#include <QTest>

namespace {

class Mouse : public EditorFixture { };

// Offsets count CR and LF separately: line one covers 0 to 10, line two starts at 12, line three
// at 24, and the text is 36 long.
const QString kPage = QStringLiteral("<p>one</p>\r\n<p>two</p>\r\n<p>three</p>");

// After "new " line two starts at 16, so the click at 20 lands in it, off the edited line. That
// click renders and takes a snapshot; the click at 5 finds nothing typed since and leaves the
// count at 1.
TEST_F(Mouse, ClickAfterTypingRendersOnceAndAgainWithoutTypingNot)
{
    load(kPage, 3);
    drive->type(QStringLiteral("new "));
    drive->clickAt(20);
    EXPECT_EQ(EditEvents::renderCount(), 1);
    EXPECT_EQ(box->SelStart(), 20);
    EXPECT_EQ(snapshots(), 1);
    EXPECT_TRUE(undoEnabled());
    drive->clickAt(5);
    EXPECT_EQ(EditEvents::renderCount(), 1);
    EXPECT_EQ(box->SelStart(), 5);
    EXPECT_TRUE(modified());
}

TEST_F(Mouse, ClickAfterArrowKeysOnlyDoesNotRender)
{
    load(kPage, 0);
    drive->key(Qt::Key_Down);
    drive->key(Qt::Key_Right);
    drive->clickAt(2);
    EXPECT_EQ(EditEvents::renderCount(), 0);
    EXPECT_EQ(snapshots(), 0);
}

TEST_F(Mouse, AClickAtNoneSnapshotsEachNewTextOnce)
{
    setLevel(ColorCodingLevel::None);
    load(kPage, 0);
    drive->clickAt(4);
    EXPECT_EQ(snapshots(), 0);
    EXPECT_FALSE(undoEnabled());
    // The first click after the x records the text; the click at 26 meets the same text and adds
    // no second snapshot. Level 1 then holds the recorded text.
    drive->type(QStringLiteral("x"));
    drive->clickAt(15);
    drive->clickAt(26);
    EXPECT_EQ(EditEvents::renderCount(), 0);
    EXPECT_EQ(snapshots(), 1);
    EXPECT_EQ(UndoTables.text(ActiveDocument, 1), box->Text());
    EXPECT_TRUE(undoEnabled());
}

TEST_F(Mouse, ClickWithUndoDisabledRecordsTheCaretAtLevelZero)
{
    load(kPage, 0);
    // With no edit to record, the click still updates the caret kept at level 0, stored as a
    // string.
    drive->clickAt(15);
    EXPECT_FALSE(undoEnabled());
    EXPECT_EQ(UndoTables.caret(ActiveDocument, 0), QStringLiteral("15"));
}

TEST_F(Mouse, SelectingWithTheMouseEnablesCutAndCopyWithoutRendering)
{
    load(kPage, 3);
    drive->type(QStringLiteral("x"));
    // Press, move and release are sent one by one, since a single click would select nothing. The
    // x is still unrendered at the release, yet a selection holds the render back.
    QTest::mousePress(box->viewport(), Qt::LeftButton, Qt::NoModifier, drive->pointOf(1));
    QTest::mouseMove(box->viewport(), drive->pointOf(8));
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, Qt::NoModifier, drive->pointOf(8));
    EXPECT_GT(box->SelLength(), 0);
    EXPECT_TRUE(cutCopyEnabled());
    EXPECT_EQ(EditEvents::renderCount(), 0);
}

TEST_F(Mouse, RightClickOpensTheEditMenuAtThePointer)
{
    load(kPage, 0);
    drive->clickAt(4, Qt::RightButton);
    ASSERT_NE(EditorForm->mnuEdit, nullptr);
    EXPECT_TRUE(EditorForm->mnuEdit->isVisible());
    EXPECT_TRUE(box->isEnabled());
    EditorForm->mnuEdit->hide();
}

class Change : public EditorFixture { };

TEST_F(Change, ScratchBoxRewritesDoNotMarkTheActiveDocument)
{
    load(kPage, 0);
    // Slot 0 is the scratch box; open documents use slots from 1 up, so rewriting it must not
    // touch their modified flags.
    RichTextBox* scratch = EditorForm->txtEdit[0];
    ASSERT_NE(scratch, nullptr);
    scratch->setText(QStringLiteral("whole other text"));
    scratch->setText(QString());
    EXPECT_FALSE(modified());
    EXPECT_FALSE(isDocumentModified(0));
}

TEST_F(Change, RewritesLeaveTheCaretAndViewRecordsForTheRenderToPutBack)
{
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("<li>item %1</li>\r\n").arg(i);
    load(text, 0);
    box->resize(400, 200);
    box->setSelStart(text.indexOf(QStringLiteral("item 150")));
    box->LineScroll(140 - box->GetFirstVisibleLine());
    UpdateLineStatus();
    const int view = FirstVisibleLine;
    const int caret = SavedCaret;
    ASSERT_GT(view, 100);
    WorkText = box->Text();
    RecolorDocument();
    EXPECT_EQ(FirstVisibleLine, view);
    EXPECT_EQ(SavedCaret, caret);
    EXPECT_EQ(LastFindCaret, caret);
    // The explicit renders keep the view themselves, records untouched.
    box->setSelStart(caret);
    box->LineScroll(view - 1 - box->GetFirstVisibleLine());
    RenderFull();
    EXPECT_EQ(FirstVisibleLine, view);
    EXPECT_EQ(box->GetFirstVisibleLine() + 1, view);
}

TEST_F(Change, TypingMarksModifiedAndFollowsTheCaret)
{
    load(kPage, 12);
    // The caret goes from 12, the start of line two, to 14.
    drive->type(QStringLiteral("ab"));
    EXPECT_TRUE(modified());
    EXPECT_EQ(LastFindCaret, 14);
    EXPECT_EQ(lineShown(), QStringLiteral("Line 2"));
}

} // namespace
