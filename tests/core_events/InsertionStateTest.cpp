// What the window shows right after a command changed the text without a
// key or click of the user's: the line status and caret records after an
// insertion, Cut and Copy after a selection made from the Edit menu.
#include "core/Globals.h"
#include "core/Render.h"
#include "core/StatusLine.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QAction>

namespace {

class StateAfterCommand : public EditorFixture { };

TEST_F(StateAfterCommand, TheLineStatusAndCaretRecordsFollowAnInsertion)
{
    QString page;
    for (int i = 0; i < 80; ++i)
        page += QStringLiteral("<p>%1</p>\r\n").arg(i);
    load(page, 0);
    box->resize(400, 150);
    const int at = int(page.indexOf(QStringLiteral("<p>40<")));
    box->setSelStart(at);
    UpdateLineStatus();
    ASSERT_EQ(lineShown(), QStringLiteral("Line 41"));
    // Twenty lines at the caret, which ends inside the last one.
    QString rows;
    for (int i = 0; i < 20; ++i)
        rows += QStringLiteral("<li></li>\r\n");
    WorkText = rows;
    CaretBackOffset = 7;
    InsertGeneratedText();
    CaretBackOffset = 0;
    const int caret = box->SelStart();
    EXPECT_EQ(lineShown(), QStringLiteral("Line %1").arg(box->LineFromChar(caret) + 1));
    EXPECT_EQ(lineShown(), QStringLiteral("Line 60"));
    EXPECT_EQ(SavedCaret, caret);
    EXPECT_EQ(LastFindCaret, caret);
    EXPECT_EQ(FirstVisibleLine, box->GetFirstVisibleLine() + 1);
}

TEST_F(StateAfterCommand, SelectingFromTheEditMenuEnablesCutAndCopy)
{
    load(QStringLiteral("<p class=x>text</p>"), 5);
    ASSERT_FALSE(cutCopyEnabled());
    EditorForm->mnuEditItem[14]->trigger(); // Select Current Tag
    EXPECT_EQ(box->SelText(), QStringLiteral("<p class=x>"));
    EXPECT_TRUE(cutCopyEnabled());

    load(QStringLiteral("<p>text</p>"), 0);
    ASSERT_FALSE(cutCopyEnabled());
    EditorForm->mnuEditItem[9]->trigger(); // Select All
    EXPECT_EQ(box->SelLength(), box->TextLength());
    EXPECT_TRUE(cutCopyEnabled());
}

} // namespace
