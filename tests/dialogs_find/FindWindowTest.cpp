// The Find & Replace dialog against a real document of an offscreen main window.
#include "FindFixture.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "core/StatusLine.h"
#include "core/Undo.h"
#include "dialogs/FindReplace.h"
#include "dialogs/frmFind.h"
#include "editor/EditorWindow.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

const QString kInfo = QStringLiteral("Quorvel");

// The hits in the text are at 2 and 5. The first click selects the one at 2, the second goes on
// from 3 to the one at 5, and the third finds nothing more and reports it.
TEST_F(FindTest, FindGoesForwardWithoutWrapAndReportsAtTheEnd)
{
    activeBox()->setText(QStringLiteral("xxabcabc"));
    FindText = QStringLiteral("abc");
    frmFind* find = openFind();
    ASSERT_NE(find, nullptr);
    EXPECT_FALSE(find->isModal());
    EXPECT_EQ(find->txtFind->text(), QStringLiteral("abc")) << "the last searched text without a selection";
    EXPECT_TRUE(find->cmdFind->isEnabled());

    QTest::mouseClick(find->cmdFind, Qt::LeftButton);
    EXPECT_EQ(activeBox()->SelStart(), 2);
    EXPECT_EQ(activeBox()->SelLength(), 3);
    QTest::mouseClick(find->cmdFind, Qt::LeftButton);
    EXPECT_EQ(activeBox()->SelStart(), 5);
    dialogs->answerMessage(Dialogs::Answer::OK, QStringLiteral("Search for \"abc\" not found !"));
    QTest::mouseClick(find->cmdFind, Qt::LeftButton);
    EXPECT_EQ(activeBox()->SelStart(), 5) << "the selection stays";
    EXPECT_EQ(activeBox()->SelLength(), 3);
    EXPECT_EQ(dialogs->lastShown()->message.icon, Dialogs::Icon::Information);

    // Match Case: ABC no longer finds abc (the click starts a new search at 0).
    find->txtFind->setText(QStringLiteral("ABC"));
    // A real click, because it is the click that sets MatchCase and starts a new search. That new
    // search begins at the top, so "abc" is passed over for its case and not for its position.
    QTest::mouseClick(find->chkCase, Qt::LeftButton);
    EXPECT_EQ(MatchCase, 1);
    dialogs->answerMessage(Dialogs::Answer::OK, QStringLiteral("Search for \"ABC\" not found !"));
    QTest::mouseClick(find->cmdFind, Qt::LeftButton);
}

// Opening with "word" selected puts it into the search box, in place of the last searched text.
// Filling the box counts as a new search, which moves the caret from 4 back to 0.
TEST_F(FindTest, OpeningTakesTheSelectionAndEmptyingDisablesFindOnly)
{
    activeBox()->setText(QStringLiteral("say word now"));
    activeBox()->setSelStart(4);
    activeBox()->setSelLength(4);
    frmFind* find = openFind();
    EXPECT_EQ(find->txtFind->text(), QStringLiteral("word"));
    EXPECT_EQ(activeBox()->SelStart(), 0) << "filling the box starts the search at the top";
    EXPECT_TRUE(NewSearch);
    find->txtFind->clear();
    EXPECT_FALSE(find->cmdFind->isEnabled());
    EXPECT_TRUE(find->cmdReplace->isEnabled());
    // With Find disabled, the default button is Cancel.
    EXPECT_TRUE(find->cmdCancel->isDefault());
}

// Find selects the first hit, and each Replace changes the selected hit and goes on to the next.
// After three of them the fourth "abc" is selected, so the next Find starts behind it and comes to
// the end.
TEST_F(FindTest, ReplacesCountIntoTheNextReport)
{
    activeBox()->setText(QStringLiteral("abc abc abc abc"));
    frmFind* find = openFind();
    find->txtFind->setText(QStringLiteral("abc"));
    find->txtReplace->setText(QStringLiteral("X"));
    QTest::mouseClick(find->cmdFind, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(find->cmdReplace, Qt::LeftButton);
    EXPECT_EQ(activeBox()->Text(), QStringLiteral("X X X abc"));
    // The report carries the three replacements and uses up the count, so the Find after it says
    // not found.
    dialogs->answerMessage(
        Dialogs::Answer::OK, QStringLiteral("Search for \"abc\" completed :\r\r       3 items replaced."));
    QTest::mouseClick(find->cmdFind, Qt::LeftButton);
    dialogs->answerMessage(Dialogs::Answer::OK, QStringLiteral("Search for \"abc\" not found !"));
    QTest::mouseClick(find->cmdFind, Qt::LeftButton);
    EXPECT_TRUE(EditorForm->mnuEditItem[0]->isEnabled()) << "Undo";
}

TEST_F(FindTest, ReplaceAllKeepsViewAndCaretAndOneUndoBringsTheTextBack)
{
    QString text;
    // Three hits on each of 200 lines make the 600 items of the report. "dog" is as long as "cat",
    // so the caret's offset means the same place before and after.
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("line %1 Cat CAT cat ß x\r\n").arg(i);
    activeBox()->setText(text);
    setDocumentModified(ActiveDocument, false);
    // Undo goes back to a snapshot, and this one holds the text as set above. The modified flag is
    // cleared just before so that the check at the end can only be met by the replacement.
    PushUndoSnapshot();
    activeBox()->resize(400, 200);
    activeBox()->setSelStart(int(text.indexOf(QStringLiteral("line 120"))));
    scrollToFirstVisibleLine(*activeBox(), 100);
    UpdateLineStatus();
    const int caret = activeBox()->SelStart();
    const int firstLine = activeBox()->GetFirstVisibleLine();

    frmFind* find = openFind();
    find->txtFind->setText(QStringLiteral("cat"));
    find->txtReplace->setText(QStringLiteral("dog"));
    // Filling the search box has moved the caret to the top, so caret and view are put back before
    // the run. The hits above the caret are replaced as well, since the report counts all 600.
    activeBox()->setSelStart(caret);
    scrollToFirstVisibleLine(*activeBox(), firstLine);
    UpdateLineStatus();
    dialogs->answerMessage(
        Dialogs::Answer::OK, QStringLiteral("Search for \"cat\" completed :\r\r       600 items replaced."));
    QTest::mouseClick(find->cmdReplaceAll, Qt::LeftButton);

    QString expected = text;
    expected.replace(QStringLiteral("Cat CAT cat"), QStringLiteral("dog dog dog"));
    EXPECT_EQ(activeBox()->Text(), expected);
    EXPECT_EQ(activeBox()->SelStart(), caret);
    EXPECT_EQ(activeBox()->GetFirstVisibleLine(), firstLine);
    EXPECT_TRUE(isDocumentModified(ActiveDocument));

    EditorForm->mnuEditItem_Click(0);
    EXPECT_EQ(activeBox()->Text(), text) << "one Undo";
}

// The only hit is at 0 and the caret at 5. The run first searches from the caret and stops when
// that finds nothing, so the hit before the caret stays.
TEST_F(FindTest, ReplaceAllThatFindsNothingAfterTheCaretStopsAfterTheReport)
{
    activeBox()->setText(QStringLiteral("cat and more"));
    frmFind* find = openFind();
    find->txtFind->setText(QStringLiteral("cat"));
    find->txtReplace->setText(QStringLiteral("dog"));
    activeBox()->setSelStart(5);
    dialogs->answerMessage(Dialogs::Answer::OK, QStringLiteral("Search for \"cat\" not found !"));
    QTest::mouseClick(find->cmdReplaceAll, Qt::LeftButton);
    EXPECT_EQ(activeBox()->Text(), QStringLiteral("cat and more"));
    // The early end must leave the box drawing too; with redraw off it would no longer show
    // changes.
    EXPECT_TRUE(activeBox()->isRedrawOn());
}

TEST_F(FindTest, EscClosesHandingTheTextOverAndThePlaceIsKept)
{
    frmFind* find = openFind();
    const QRect main = EditorForm->frameGeometry();
    // defaultPlace works in units of which 15 make a pixel, so pixels are multiplied on the way in
    // and the result is divided again. A place above the screen's edge counts as 0, and 2 pixels
    // of difference are allowed.
    const QPoint expected
        = frmFind::defaultPlace(QRect(main.x() * 15, main.y() * 15, main.width() * 15, main.height() * 15),
            QSize(find->width() * 15, find->height() * 15));
    EXPECT_NEAR(find->frameGeometry().y(), std::max(0, expected.y() / 15), 2)
        << "a third down the main window";
    find->txtFind->setText(QStringLiteral("kept"));
    find->chkCase->setChecked(true);
    QPointer<frmFind> guard(find);
    QTest::keyClick(find, Qt::Key_Escape);
    // Delivers the deferred delete that closing asked for, so the guard turns null here and not at
    // some later time.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(FindText, QStringLiteral("kept"));
    EXPECT_EQ(MatchCase, 1);
    // SetUp removed this setting, so a value found now must have been stored by closing the
    // dialog.
    EXPECT_FALSE(GetSetting(kSettingsApp, kConfigSection, QStringLiteral("frmFindTop")).isEmpty());
}

} // namespace
