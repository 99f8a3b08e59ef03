// File > Print and File > New through the main window's menu.
#include "editor/FileMenu.h"

#include "CountingPrinter.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Print.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "editor/EditorWindow.h"
#include "platform/CommonDialog.h"
#include "platform/StatusBar.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives printing and the new-document command as a user would, with the answers to dialogs queued
// beforehand and the results read from a counting printer, a PDF file and the undo tables. Answers
// must be queued before the call, because the call itself brings the dialog up. The printing tests
// pass their own printer in or use the one the menu keeps; the tests of new documents compare
// ActiveDocument and its history before and after.
class FilePrint : public EditorFixture { };

TEST_F(FilePrint, EachCopyIsOneJobOfOneCopyAfterTheDialogAsTheMenuSetsIt)
{
    load(QStringLiteral("one\r\ntwo"));
    CountingPrinter printer;
    dialogs.answerPrint(true, 3);
    FileMenu::Print(printer);
    EXPECT_EQ(printer.counts().jobs, 3);
    EXPECT_EQ(printer.counts().copiesPerJob, (std::vector<int> { 1, 1, 1 }));
    // The engine counts 1 at the start of a job, so 1 here means that no further page was asked
    // for.
    EXPECT_EQ(printer.counts().pagesOfLastJob, 1);
    ASSERT_NE(dialogs.lastShown(), nullptr);
    // No selection, no page range, collated copies, no printing to a file.
    EXPECT_EQ(dialogs.lastShown()->printFlags, 0x10001C);
    EXPECT_EQ(dialogs.lastShown()->printCopies, 1);

    // The next dialog starts again from one copy; Cancel prints nothing.
    dialogs.answerPrint(false);
    FileMenu::Print(printer);
    EXPECT_EQ(dialogs.lastShown()->printCopies, 1);
    EXPECT_EQ(printer.counts().jobs, 3);
}

TEST_F(FilePrint, TheMenuItemPrintsOnTheKeptPrinterAndAFailureIsToldOnce)
{
    QTemporaryDir folder;
    load(QStringLiteral("<P>page</P>"));
    QPrinter& kept = FileMenu::printer();
    // The same object comes back from both calls, so the format and file name set below reach the
    // printer that the menu item uses.
    EXPECT_EQ(&kept, &FileMenu::printer());
    kept.setOutputFormat(QPrinter::PdfFormat);
    kept.setOutputFileName(folder.filePath(QStringLiteral("menu.pdf")));
    dialogs.answerPrint(true);
    EditorForm->mnuFileItem_Click(14);
    // QFileInfo gives size 0 for a file that does not exist, so this shows both that it is there
    // and that it has content.
    EXPECT_GT(QFileInfo(folder.filePath(QStringLiteral("menu.pdf"))).size(), 0);

    // Three copies into a folder that does not exist: one message, not three.
    kept.setOutputFileName(folder.filePath(QStringLiteral("gone/menu.pdf")));
    dialogs.answerPrint(true, 3);
    dialogs.answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("Error in printing"));
    EditorForm->mnuFileItem_Click(14);
    EXPECT_EQ(dialogs.messageTexts().size(), 1);
    // The kept printer outlives this test; without the reset a later print in the same process
    // would still go to the PDF path.
    kept.setOutputFileName(QString());
    kept.setOutputFormat(QPrinter::NativeFormat);
}

class FileNew : public EditorFixture { };

TEST_F(FileNew, ANewDocumentIsActiveShownAndTheBaseOfItsOwnHistory)
{
    load(QStringLiteral("first"));
    const int first = ActiveDocument;
    EditorForm->mnuFileItem_Click(0);
    EXPECT_NE(ActiveDocument, first);
    EXPECT_EQ(activeBox()->Text(), QString());
    EXPECT_EQ(EditorForm->StatusBar1->Panels(2).Text(), QStringLiteral("Untitled"));
    EXPECT_EQ(UndoTables.caret(ActiveDocument, 0), QStringLiteral("0"));
    EXPECT_FALSE(undoEnabled());
    // The first document's history is its own still.
    EXPECT_EQ(UndoTables.text(first, 0), QStringLiteral("first"));
}

TEST_F(FileNew, AtTheLimitTheActiveDocumentKeepsItsTextAndHistory)
{
    // The loop ends only because each click adds a tab box until the limit is reached.
    while (EditorForm->picTabBox.count() < kMaxTabBoxes) {
        EditorForm->mnuFileItem_Click(0);
        activeBox()->setText(QStringLiteral("x"));
    }
    load(QStringLiteral("kept"), 0);
    // The insertion makes the text "!kept" differ from the base "kept", so a reset of either would
    // show.
    InsertGeneratedText(GeneratedText { QStringLiteral("!"), 0 });
    const int before = snapshots();
    const QString base = UndoTables.text(ActiveDocument, 0);
    const int active = ActiveDocument;
    dialogs.answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("maximum allowed"));
    EditorForm->mnuFileItem_Click(0);
    EXPECT_EQ(ActiveDocument, active);
    EXPECT_EQ(activeBox()->Text(), QStringLiteral("!kept"));
    EXPECT_EQ(snapshots(), before);
    EXPECT_EQ(UndoTables.text(ActiveDocument, 0), base);
}

} // namespace
