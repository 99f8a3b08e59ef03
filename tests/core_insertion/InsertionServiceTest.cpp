// The insertion and rendering routines over WorkText, CaretBackOffset and
// the active document of a real (offscreen) main window.
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "editor/EditorWindow.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QAction>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

class InsertionService : public EditorFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because the next line already uses EditorForm. WorkText and
        // CaretBackOffset are globals that outlive a test, so they are cleared to keep one test's
        // values out of the next.
        EditorFixture::SetUp();
        EditorForm->setUndoEnabled(false);
        WorkText.clear();
        CaretBackOffset = 0;
    }
    // Menu item and toolbar button must agree for undo to count as on; where the toolbar has no
    // such button, the menu item alone decides.
    static bool undoEnabled()
    {
        QAction* button = EditorWindow::toolbarButton(EditorForm->Toolbar1, 18);
        return EditorForm->mnuEditItem[0]->isEnabled() && (!button || button->isEnabled());
    }
    // This goes through RecolorDocument, so it does more than fill the box: it overwrites
    // WorkText, puts the caret at 0 and snapshots the text it replaces. Tests therefore set their
    // own WorkText, caret and undo state after it.
    void load(const QString& text)
    {
        WorkText = text;
        RecolorDocument();
    }
};

TEST_F(InsertionService, ColorLevelReadsTheMenuMarks)
{
    setLevel(ColorCodingLevel::None);
    EXPECT_EQ(ColorLevel(), ColorCodingLevel::None);
    setLevel(ColorCodingLevel::Minimal);
    EXPECT_EQ(ColorLevel(), ColorCodingLevel::Minimal);
    setLevel(ColorCodingLevel::Full);
    EXPECT_EQ(ColorLevel(), ColorCodingLevel::Full);
    // With no menu entry marked there is no level to report, which is a different answer from
    // None.
    setLevel(std::nullopt);
    EXPECT_EQ(ColorLevel(), std::nullopt);
}

TEST_F(InsertionService, CaretFollowsCaretBackOffsetAndGlobalsStayAsSet)
{
    struct Case {
        int caretBackOffset;
        int expectedCaret;
    };
    // "<FONT>x</FONT>" inserted at 3 of "abcdef": its end is 17 of 20.
    const Case cases[] = { { 0, 17 }, { 7, 10 }, { -2, 19 }, { -50, 20 }, { 50, 0 } };
    const QString piece = QStringLiteral("<FONT>x</FONT>");
    for (const auto level : { ColorCodingLevel::None, ColorCodingLevel::Minimal, ColorCodingLevel::Full }) {
        setLevel(level);
        for (const Case& c : cases) {
            load(QStringLiteral("abcdef"));
            box->setSelStart(3);
            WorkText = piece;
            CaretBackOffset = c.caretBackOffset;
            InsertGeneratedText();
            EXPECT_EQ(box->Text(), QStringLiteral("abc<FONT>x</FONT>def"));
            EXPECT_EQ(box->SelStart(), c.expectedCaret) << "offset " << c.caretBackOffset;
            // The insertion only reads the two globals. A caller that sets an offset must set it
            // again for the next piece, or the old one applies there too.
            EXPECT_EQ(WorkText, piece);
            EXPECT_EQ(CaretBackOffset, c.caretBackOffset);
        }
    }
}

TEST_F(InsertionService, InsertionOverASelectionAndAtTheEnd)
{
    load(QStringLiteral("<P>old</P>"));
    box->setSelStart(3);
    box->setSelLength(3);
    WorkText = QStringLiteral("<B>new</B>");
    CaretBackOffset = 4;
    InsertGeneratedText();
    EXPECT_EQ(box->Text(), QStringLiteral("<P><B>new</B></P>"));
    // The piece starts at 3 and has 10 characters, so it ends at 13; four back is 9, just before
    // "</B>".
    EXPECT_EQ(box->SelStart(), 9);

    box->setSelStart(box->TextLength());
    // The piece mixes both kinds of break: the CR LF must stay one break and the lone LF must
    // become CR LF, adding 8 characters to the 17 in the box.
    WorkText = QStringLiteral("\r\n<HR>\n");
    CaretBackOffset = 0;
    InsertGeneratedText();
    EXPECT_EQ(box->Text(), QStringLiteral("<P><B>new</B></P>\r\n<HR>\r\n"));
    EXPECT_EQ(box->SelStart(), box->TextLength());
}

TEST_F(InsertionService, InsertionEnablesUndoAndSnapshotsTheTextWithItsCaret)
{
    load(QStringLiteral("<BODY></BODY>"));
    // Switched off again after the load, so that the insertion alone accounts for undo being on
    // below.
    EditorForm->setUndoEnabled(false);
    box->setSelStart(6);
    WorkText = QStringLiteral("<I></I>");
    CaretBackOffset = 4;
    InsertGeneratedText();
    EXPECT_TRUE(undoEnabled());
    EXPECT_EQ(UndoDocument, ActiveDocument);
    // An insertion stores the text as it stands afterwards, whereas RecolorDocument stores the
    // text it replaces. The caret is kept as a string: 6 + 7 - 4 = 9, between the two tags.
    EXPECT_EQ(UndoTables.text(UndoDocument, UndoLevel), QStringLiteral("<BODY><I></I></BODY>"));
    EXPECT_EQ(UndoTables.caret(UndoDocument, UndoLevel), QStringLiteral("9"));
}

TEST_F(InsertionService, WithoutAMarkTheTextIsInsertedPlainWithItsBreaks)
{
    setLevel(std::nullopt);
    load(QStringLiteral("x"));
    box->setSelStart(1);
    WorkText = QStringLiteral("\n<UL>\n</UL>");
    InsertGeneratedText();
    EXPECT_EQ(box->Text(), QStringLiteral("x\r\n<UL>\r\n</UL>"));
}

TEST_F(InsertionService, RecolorDocumentKeepsTheModifiedMark)
{
    // What the box's change handler does to the mark: the replacement must
    // put the mark back as it was, also after a changed text.
    QObject::connect(box, &RichTextBox::Change, [] { setDocumentModified(ActiveDocument, true); });
    for (const bool modified : { false, true }) {
        for (const auto level :
            { ColorCodingLevel::None, ColorCodingLevel::Minimal, ColorCodingLevel::Full }) {
            setLevel(level);
            setDocumentModified(ActiveDocument, modified);
            // The text grows on each pass, so the box really changes and the handler above sets
            // the mark; an unmodified document shows whether it is then put back.
            WorkText = box->Text() + QStringLiteral("<P>more</P>");
            RecolorDocument();
            EXPECT_EQ(isDocumentModified(ActiveDocument), modified) << "level " << int(level);
            // The caption colour is the mark the user sees, so it has to agree with the flag.
            EXPECT_EQ(EditorForm->tabCaption[ActiveDocument]->ForeColor(), modified ? 255 : 0);
            // The busy flag must be down again after the call, or the document would still count
            // as being coloured.
            EXPECT_FALSE(ColoringBusy);
        }
    }
}

TEST_F(InsertionService, RecolorDocumentPutsCaretAtZeroAndViewAtTop)
{
    QString page;
    for (int i = 0; i < 300; ++i)
        page += QStringLiteral("<TR><TD CLASS=\"c\">%1</TD></TR>\r\n").arg(i);
    for (const auto level : { ColorCodingLevel::None, ColorCodingLevel::Minimal, ColorCodingLevel::Full }) {
        setLevel(level);
        load(page);
        box->setSelStart(box->LineIndex(200));
        box->LineScroll(150);
        ASSERT_GT(box->GetFirstVisibleLine(), 0);
        // The text put back is the one already shown; even so, a full replacement returns caret
        // and view to the start.
        WorkText = box->Text();
        RecolorDocument();
        EXPECT_EQ(box->Text(), page);
        EXPECT_EQ(box->SelStart(), 0) << "level " << int(level);
        EXPECT_EQ(box->GetFirstVisibleLine(), 0) << "level " << int(level);
        EXPECT_TRUE(box->isRedrawOn());
    }
}

TEST_F(InsertionService, RecolorDocumentSnapshotsTheTextItReplaces)
{
    load(QStringLiteral("before"));
    WorkText = QStringLiteral("after");
    RecolorDocument();
    EXPECT_EQ(box->Text(), QStringLiteral("after"));
    // The newest level holds the old text, which is what a step back needs; the new text is in the
    // box.
    EXPECT_EQ(UndoTables.text(ActiveDocument, UndoLevel), QStringLiteral("before"));
}

TEST_F(InsertionService, RecolorAtNoneShowsOneColour)
{
    setLevel(ColorCodingLevel::Full);
    load(QStringLiteral("<A HREF=x>t</A>"));
    // Position 0 is the "<" and 10 the "t" between the tags. They must differ at Full first, or
    // their being equal at None would say nothing about the recolouring.
    EXPECT_NE(box->ColorAt(0), box->ColorAt(10));
    setLevel(ColorCodingLevel::None);
    WorkText = box->Text();
    RecolorDocument();
    EXPECT_EQ(box->ColorAt(0), box->ColorAt(10));
    EXPECT_EQ(box->ColorAt(3), box->ColorAt(10));
}

TEST_F(InsertionService, RendersKeepTheViewCaretAndMark)
{
    QString page;
    for (int i = 0; i < 300; ++i)
        page += QStringLiteral("<LI>item %1\r\n").arg(i);
    load(page);
    setDocumentModified(ActiveDocument, true);
    const int caret = box->LineIndex(220) + 2;
    box->setSelStart(caret);
    // The distance is relative to the current top line, which setting the caret may have moved.
    // The result is read back and checked, so the view is known to be well down the page.
    box->LineScroll(200 - box->GetFirstVisibleLine());
    const int firstVisible = box->GetFirstVisibleLine();
    ASSERT_GT(firstVisible, 100);
    // Read after the load, because the load takes a snapshot itself and may move the level.
    const int level = UndoLevel;
    WorkText = page;
    for (void (*render)() : { &RenderNone, &RenderMinimal, &RenderFull }) {
        render();
        EXPECT_EQ(box->Text(), page);
        EXPECT_EQ(box->SelStart(), caret);
        EXPECT_EQ(box->GetFirstVisibleLine(), firstVisible);
        EXPECT_TRUE(isDocumentModified(ActiveDocument));
    }
    EXPECT_EQ(UndoLevel, level) << "renders take no snapshot";
}

TEST_F(InsertionService, RecolorKeepingViewIsTheReRenderOnALineChange)
{
    QString page;
    for (int i = 0; i < 300; ++i)
        page += QStringLiteral("<P>para %1</P>\r\n").arg(i);
    load(page);
    const int caret = box->LineIndex(120);
    box->setSelStart(caret);
    box->LineScroll(100 - box->GetFirstVisibleLine());
    const int firstVisible = box->GetFirstVisibleLine();
    // The same set-up as for RecolorDocument, with WorkText equal to the box's text, but here
    // caret and view must stay where they are instead of going back to 0.
    WorkText = box->Text();
    RecolorDocumentKeepingView();
    EXPECT_EQ(box->SelStart(), caret);
    EXPECT_EQ(box->GetFirstVisibleLine(), firstVisible);
    EXPECT_TRUE(box->isRedrawOn());
}

} // namespace
