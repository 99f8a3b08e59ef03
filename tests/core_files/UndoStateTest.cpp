// Undo is offered exactly when there is something to undo, right after the
// file commands that start or keep a history.
#include "FilesTest.h"
#include "core/Globals.h"
#include "editor/EditorWindow.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>

namespace {

class UndoState : public FilesTest {
protected:
    static bool undoOffered() { return EditorForm->mnuEditItem[0]->isEnabled(); }
};

TEST_F(UndoState, FollowsTheHistoryAfterOpenAndSaveAs)
{
    const QString page = writeFile(QStringLiteral("page.htm"), "<p>page</p>");
    openThroughMenu(page);
    EXPECT_FALSE(undoOffered()) << "just opened";
    dialogs.answerFile(path(QStringLiteral("copy.htm")));
    clickFile(6);
    EXPECT_EQ(readBytes(path(QStringLiteral("copy.htm"))), QByteArray("<p>page</p>"));
    EXPECT_FALSE(undoOffered()) << "saved under a new name";
    // Another file opened while the first has a history.
    typeAtEnd(QStringLiteral("x"));
    EditorForm->setUndoEnabled(true);
    openThroughMenu(writeFile(QStringLiteral("other.htm"), "other"));
    EXPECT_FALSE(undoOffered()) << "the new document has nothing to undo";
}

} // namespace
