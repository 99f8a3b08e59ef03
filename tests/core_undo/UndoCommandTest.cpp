// Edit > Undo on a real window: stepping back through the snapshots the
// editing took, to the text as opened and no further, with caret and view;
// the depth growing past ten; the history's end at closing and activation.
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/StatusLine.h"
#include "core/Undo.h"
#include "editor/EditEvents.h"
#include "editor/FileMenu.h"
#include "editor/Register.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class UndoCommand : public EditorFixture {
protected:
    // Calls the menu handler directly, so it runs even while Undo is disabled; the tests rely on
    // this to press Undo once too often.
    static void undo() { EditorForm->mnuEditItem_Click(0); }
};

TEST_F(UndoCommand, StepsBackToTheTextAsOpenedAndStopsThere)
{
    load(QStringLiteral("<html>"), 6);
    drive->type(QStringLiteral("\none"));
    // The Enter that opens this string leaves the line "one" and takes the first snapshot; the
    // closing Enter takes the second. Two steps back are therefore possible.
    drive->type(QStringLiteral("\ntwo\n"));
    const QString typed = QStringLiteral("<html>\r\none\r\ntwo\r\n");
    ASSERT_EQ(box->Text(), typed);
    ASSERT_TRUE(undoEnabled());

    undo();
    EXPECT_EQ(box->Text(), QStringLiteral("<html>\r\none\r\n"));
    EXPECT_TRUE(undoEnabled());
    // The first Enter came before any typing: it took no snapshot.
    undo();
    EXPECT_EQ(box->Text(), QStringLiteral("<html>"));
    EXPECT_FALSE(undoEnabled());
    EXPECT_EQ(snapshots(), 0);
    // WorkText is a global shared with other commands, so it must be empty again once Undo is
    // done.
    EXPECT_EQ(WorkText, QString());
    // Nothing is left to step back to: the opened text stays.
    undo();
    EXPECT_EQ(box->Text(), QStringLiteral("<html>"));
    EXPECT_FALSE(undoEnabled());
}

TEST_F(UndoCommand, WithoutSnapshotsRestoresTheOpenedTextAndDisables)
{
    load(QStringLiteral("<p>as opened</p>"), 3);
    drive->type(QStringLiteral("typed "));
    // No line was left, so there is no snapshot. Enabling Undo by hand sets up the case where only
    // the opened text can come back.
    EditorForm->setUndoEnabled(true);
    undo();
    EXPECT_EQ(box->Text(), QStringLiteral("<p>as opened</p>"));
    EXPECT_FALSE(undoEnabled());
}

TEST_F(UndoCommand, ANewDocumentWithNothingToUndoIsLeftAlone)
{
    load(QString(), 0);
    undo();
    EXPECT_EQ(box->Text(), QString());
    EXPECT_EQ(UndoLevel, 0);
}

TEST_F(UndoCommand, PutsBackTheCaretOfTheSnapshotAndTheView)
{
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("<p>%1</p>\r\n").arg(i);
    load(text, 0);
    box->resize(400, 200);
    const int at = int(text.indexOf(QStringLiteral("<p>100<")));
    box->setSelStart(at);
    box->LineScroll(95 - box->GetFirstVisibleLine());
    drive->type(QStringLiteral("a\n"));
    const int firstCaret = box->SelStart();
    drive->type(QStringLiteral("b\n"));
    // Taken after the second edit: the caret must come from the snapshot, but the view must stay
    // where it was just before Undo.
    const int view = box->GetFirstVisibleLine();
    undo();
    EXPECT_EQ(box->SelStart(), firstCaret);
    EXPECT_EQ(box->GetFirstVisibleLine(), view);
    EXPECT_EQ(box->Text(), text.left(at) + QStringLiteral("a\r\n") + text.mid(at));
}

TEST_F(UndoCommand, DepthGrowsPastTenWithoutLosingOlderLevels)
{
    load(QString(), 0);
    QStringList seen;
    // Every round leaves its line with Enter, so round i takes the snapshot at level i + 1.
    for (int i = 0; i < 14; ++i) {
        drive->type(QStringLiteral("line%1\n").arg(i));
        seen << box->Text();
    }
    EXPECT_GT(UndoDepth(), 14);
    EXPECT_EQ(snapshots(), 14);
    // Levels count from 1, since level 0 holds the base text, while the list counts from 0.
    for (int level = 1; level <= 14; ++level)
        EXPECT_EQ(UndoTables.text(ActiveDocument, level), seen[level - 1]) << "level " << level;
    // The box already shows seen[13], so the first Undo must give seen[12].
    for (int i = 12; i >= 0; --i) {
        undo();
        ASSERT_EQ(box->Text(), seen[i]) << "undo to " << i;
    }
}

TEST_F(UndoCommand, ClosingEndsTheHistoryAndANewSlotStartsEmpty)
{
    load(QStringLiteral("first"), 5);
    drive->type(QStringLiteral("x\ny\n"));
    const int closed = ActiveDocument;
    ASSERT_EQ(snapshots(), 2);
    ASSERT_TRUE(NewDocument());
    const int fresh = ActiveDocument;
    EXPECT_FALSE(undoEnabled());
    // ActivateDocument works on the slot in ActiveDocument, so the slot is set first. The Undo
    // state must follow the document, not the last edit.
    ActiveDocument = closed;
    ActivateDocument();
    EXPECT_TRUE(undoEnabled());
    // Closes the active document, which is why the old slot was activated again before this call.
    RemoveDocumentTab();
    EXPECT_EQ(UndoTables.snapshotCount(closed), 0);
    ActiveDocument = fresh;
    ActivateDocument();
    EXPECT_FALSE(undoEnabled());
    EXPECT_EQ(UndoTables.snapshotCount(fresh), 0);
}

TEST_F(UndoCommand, SavingMakesTheSavedTextTheBaseAndSaveAllStartsAfresh)
{
    registerEditor();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    load(QStringLiteral("<p>"), 3);
    // Saving writes to the path held in the caption, as the check for the file below shows.
    setDocumentCaption(ActiveDocument, path);
    drive->type(QStringLiteral("a\nb\n"));
    ASSERT_TRUE(undoEnabled());
    const QString saved = box->Text();
    EditorForm->mnuFileItem_Click(5);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(undoEnabled());
    EXPECT_EQ(snapshots(), 0);
    // Were the base still the loaded "<p>", this step would bring it back and lose the saved
    // lines.
    undo();
    EXPECT_EQ(box->Text(), saved);

    // Twelve snapshots make the table grow, so that the return to the initial depth after Save All
    // can be seen.
    for (int i = 0; i < 12; ++i)
        drive->type(QStringLiteral("c\n"));
    ASSERT_GT(UndoDepth(), 10);
    EditorForm->mnuFileItem_Click(7);
    EXPECT_EQ(UndoDepth(), UndoHistory::kInitialDepth);
    EXPECT_EQ(snapshots(), 0);
    EXPECT_FALSE(undoEnabled());
}

} // namespace
