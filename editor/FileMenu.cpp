#include "editor/FileMenu.h"

#include "core/CoreHooks.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/OpenDocument.h"
#include "core/Print.h"
#include "core/Render.h"
#include "core/SaveDocument.h"
#include "core/Undo.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/frmMsgBox.h"
#include "platform/BusyCursor.h"
#include "platform/CommonDialog.h"
#include "platform/StatusBar.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <algorithm>
#include <memory>

namespace {

void showActivePath()
{
    if (!EditorForm)
        return;
    if (TabCaption* label = EditorForm->tabCaption[ActiveDocument])
        EditorForm->StatusBar1->Panels(2).setText(label->Tag());
}

// Levels 1 up of the document the history follows are emptied.
void resetUndo()
{
    for (int level = 1; level <= UndoDepth(); ++level)
        UndoTables.clearLevel(UndoDocument, level);
}

void disableUndo()
{
    if (EditorForm)
        EditorForm->setUndoEnabled(false);
}

// The tables start again, each document's history from its text as it
// stands: a base left empty would make the next Undo empty the page.
void rebuildUndoTables()
{
    RestartUndoHistories();
}

} // namespace

namespace FileMenu {

void New()
{
    // At the limit nothing was created: the active document keeps its text
    // and its history.
    if (!NewDocument())
        return;
    ShowActiveFileStatus();
    RichTextBox* box = EditorForm ? EditorForm->txtEdit[ActiveDocument] : nullptr;
    if (!box)
        return;
    WorkText = box->Text();
    RecolorDocument();
    // The new document's own base, whichever document the history followed.
    UndoTables.setText(ActiveDocument, 0, box->Text());
    UndoTables.setCaret(ActiveDocument, 0, QStringLiteral("0"));
}

void Open()
{
    OpenFilesDialog();
    showActivePath();
}

void Save()
{
    SaveDocument();
    // Whatever the save's outcome, the text as it stands is the new base.
    resetUndo();
    if (EditorForm)
        if (RichTextBox* box = EditorForm->txtEdit[ActiveDocument]) {
            UndoTables.setText(UndoDocument, 0, box->Text());
            UndoTables.setCaret(UndoDocument, 0, QStringLiteral("0"));
        }
    disableUndo();
}

void SaveAs()
{
    const SaveOutcome outcome = SaveDocumentAs();
    if (outcome == SaveOutcome::Cancelled || outcome == SaveOutcome::Refused)
        return;
    resetUndo();
    disableUndo();
    // The write has shown the new path (with its note on characters spelt
    // as references, which showing the tag again would drop).
}

void SaveAll()
{
    EditorWindow* w = EditorForm;
    if (!w)
        return;
    // A cancelled Save As for one document does not stop the others.
    for (int slot : w->tabCaption.indices()) {
        if (slot == 0 || !isDocumentModified(slot))
            continue;
        const int active = ActiveDocument;
        ActiveDocument = slot;
        SaveDocument();
        ActiveDocument = active;
        ActivateDocument();
        if (!EditorForm)
            return;
    }
    rebuildUndoTables();
    RefreshUndoEnabled();
}

void Close()
{
    CloseDocument();
    RefreshUndoEnabled();
}

void CloseAll()
{
    if (documentCount() > 1)
        CloseAllDocuments();
    else
        CloseDocument();
    rebuildUndoTables();
    RefreshUndoEnabled();
}

QPrinter& printer()
{
    static std::unique_ptr<QPrinter> kept;
    if (!kept)
        kept = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *kept;
}

void Print(QPrinter& printer)
{
    EditorWindow* w = EditorForm;
    RichTextBox* box = w ? w->txtEdit[ActiveDocument] : nullptr;
    if (!box)
        return;
    CMDialog1.Owner = w;
    CMDialog1.Flags = CommonDialog::PrintNoSelection | CommonDialog::PrintNoPageNums
        | CommonDialog::PrintCollate | CommonDialog::PrintHidePrintToFile;
    CMDialog1.CancelError = true;
    printer.setCopyCount(1);
    printer.setCollateCopies(true);
    if (CMDialog1.ShowPrinter(printer) != CommonDialog::Result::OK)
        return;
    // The printer would repeat every job by the count chosen: each copy is
    // one job of one copy.
    const int copies = std::max(1, printer.copyCount());
    printer.setCopyCount(1);
    BusyCursor busy;
    for (int copy = 0; copy < copies; ++copy)
        if (!PrintRichText(*box, 1444, 1144, 1444, 1444, printer))
            break;
}

} // namespace FileMenu

void CloseAllDocuments()
{
    EditorWindow* w = EditorForm;
    if (!w)
        return;
    for (int slot = 1; slot <= w->picTabBox.ubound(); ++slot)
        if (w->picTabBox.exists(slot)) {
            w->picTabBox_Click(slot);
            break;
        }
    ProceedFlag = true;
    const int passes = w->picTabBox.count();
    for (int pass = 0; pass < passes && EditorForm; ++pass) {
        if (isDocumentModified(ActiveDocument)) {
            frmMsgBox prompt(EditorForm);
            prompt.exec();
        } else {
            DocumentSlot::active().remove();
        }
        // The closed document's history went with it (DocumentSlot::remove);
        // the one now active is still open and keeps its own.
        if (!ProceedFlag)
            break;
    }
    w->refreshFileList();
}

void OpenCommandLineFile(const QString& path)
{
    EditorWindow* w = EditorForm;
    if (!w || path.isEmpty())
        return;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString folder = QFileInfo(absolute).absolutePath();
    if (w->drvList)
        w->drvList->setDrive(folder);
    if (w->dirList)
        w->dirList->setPath(folder);
    // A folder the pane cannot show still lets the file be tried, so the
    // user hears why it did not open rather than nothing.
    OpenDocumentDirect(absolute, absolute, QFileInfo(absolute).fileName());
}

void registerFileMenu()
{
    coreHooks().OpenCommandLineFile = [](const QString& path) { OpenCommandLineFile(path); };
    const QString items = QStringLiteral("mnuFileItem");
    EditorWindow::setMenuHandler(items, 1, &FileMenu::Open);
    EditorWindow::setMenuHandler(items, 5, &FileMenu::Save);
    EditorWindow::setMenuHandler(items, 6, &FileMenu::SaveAs);
    EditorWindow::setMenuHandler(items, 7, &FileMenu::SaveAll);
    EditorWindow::setMenuHandler(items, 9, &FileMenu::Close);
    EditorWindow::setMenuHandler(items, 10, &FileMenu::CloseAll);
    EditorWindow::setMenuHandler(items, 0, &FileMenu::New);
    EditorWindow::setMenuHandler(items, 14, [] { FileMenu::Print(); });
    EditorWindow::setMenuHandler(items, 16, [] {
        if (EditorForm)
            EditorForm->close();
    });
}
