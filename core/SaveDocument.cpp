/*
 * Saves the active document to disk and closes it, keeping its tab, undo baseline, path panel and
 * file list in step. Saving settles a path, asking through the dialog where needed, then writes
 * the box's text and touches the tab only after the write has succeeded. A failed write leads to a
 * question whose Yes chooses another path and writes again, so the failure and retry functions
 * call each other until a write succeeds or the user gives up. All of it works on ActiveDocument
 * and shares ProceedFlag, which is raised at the start of an operation and cleared when a caller
 * must stop.
 */
#include "core/SaveDocument.h"

#include "core/DocumentFileInfo.h"
#include "core/DocumentSlots.h"
#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/OpenDocument.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "platform/BusyCursor.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"
#include "platform/StatusBar.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace {

// Returns a reference to the pointer, so one function serves both reading and setting it. Null
// means writeActive uses FileOps::system(). The object is never deleted here, so whoever sets it
// keeps ownership and must keep it alive while it is set.
FileOps*& fileOpsOverride()
{
    static FileOps* ops = nullptr;
    return ops;
}

TabCaption* activeLabel()
{
    return Shell ? Shell->tabCaption[ActiveDocument] : nullptr;
}

RichTextBox* activeBox()
{
    return Shell ? Shell->txtEdit[ActiveDocument] : nullptr;
}

void refreshFileList()
{
    if (Shell)
        Shell->refreshFileList();
}

// Carries the count from writeActive to showActivePath, which run at different points of a save.
// It belongs to the last write, not to a slot.
int& replacedInLastWrite()
{
    static int count = 0;
    return count;
}

// The path panel, with a note when the last write had to spell characters
// as references because the file's encoding cannot hold them.
void showActivePath()
{
    // A non-null label also proves that Shell exists, which the last line of this function relies
    // on.
    TabCaption* label = activeLabel();
    if (!label)
        return;
    // The note goes on a copy, because the tag itself is the path later saves write to. With 3
    // replaced characters the panel shows the path followed by "(3 characters that ...", with 1 it
    // says "character".
    QString text = label->Tag();
    if (const int replaced = replacedInLastWrite(); replaced > 0)
        text += QStringLiteral("  (%1 %2 that the file's encoding cannot hold written as &#N; references)")
                    .arg(replaced)
                    .arg(replaced == 1 ? QStringLiteral("character") : QStringLiteral("characters"));
    // Resetting the count shows the note once; a later refresh without a new write shows the bare
    // path.
    replacedInLastWrite() = 0;
    Shell->StatusBar1->Panels(2).setText(text);
}

// The slot other than the active one whose tab holds path, or 0.
int otherSlotHolding(const QString& path)
{
    // 0 can stand for "none" because only slots above 0 are considered. Shell is used unchecked:
    // the callers arrive with a path from ShowSaveAsDialog, which returns an empty one when there
    // is no Shell.
    int found = 0;
    Shell->tabCaption.forEach([&](int slot, TabCaption* label) {
        if (!found && slot > 0 && slot != ActiveDocument && samePath(label->Tag(), path))
            found = slot;
    });
    return found;
}

// Whether the document may be written to path: never over a file another tab
// holds, and only after asking over an existing file that is not its own.
SaveOutcome checkTarget(const QString& path, const QString& ownTag)
{
    // Tested before the replace question, so the user is not asked about a file that would be
    // refused anyway. ProceedFlag is left alone here, unlike after a declined replacement.
    if (otherSlotHolding(path) > 0) {
        Dialogs::MsgBox(fileOpenElsewhereMessage(), Dialogs::Buttons::OK, Dialogs::Icon::Exclamation,
            kSaveAsErrorTitle, 0, ownerWindow());
        return SaveOutcome::Refused;
    }
    // A document whose tag is /docs/a.html may be written to that path again without a question,
    // while choosing an existing /docs/b.html asks first.
    if (QFileInfo::exists(path) && !samePath(path, ownTag)) {
        const Dialogs::Answer answer = Dialogs::MsgBox(replaceFileQuestion(path), Dialogs::Buttons::YesNo,
            Dialogs::Icon::Exclamation, kOverwriteTitle, 1, ownerWindow());
        if (answer != Dialogs::Answer::Yes) {
            ProceedFlag = false;
            return SaveOutcome::Cancelled;
        }
    }
    // Here Saved only means that the write may go ahead; nothing has been written yet.
    return SaveOutcome::Saved;
}

SaveTextResult writeActive(const QString& path)
{
    RichTextBox* box = activeBox();
    // A missing box is reported as an ordinary failure of kind Other, so callers need a single
    // error path. That kind has no question of its own and ends in the plain OK message.
    if (!box) {
        SaveTextResult none;
        none.ok = false;
        none.kind = FileErrorKind::Other;
        none.error = QStringLiteral("no document to save");
        return none;
    }
    BusyCursor busy;
    SaveTextResult result = saveTextFile(path, box->Text(), documentFileFormat(ActiveDocument),
        fileOpsOverride() ? *fileOpsOverride() : FileOps::system());
    // A failed write sets the count to 0, so a note from an earlier write cannot appear beside
    // this one.
    replacedInLastWrite() = result.ok ? result.replacedCharacters : 0;
    return result;
}

SaveOutcome saveElsewhere(const QString& name);

// The question after a failed write, and what its answer does.
SaveOutcome handleWriteFailure(const FileResult& failure, const QString& path)
{
    const QString name = fileNameOfPath(path);
    const std::optional<QString> question = saveErrorMessage(failure.kind, name);
    if (!question) {
        Dialogs::MsgBox(otherSaveErrorMessage(name, failure.error), Dialogs::Buttons::OK,
            Dialogs::Icon::Exclamation, kSaveErrorTitle, 0, ownerWindow());
        ProceedFlag = false;
        return SaveOutcome::NotSaved;
    }
    // Yes starts a fresh round: dialog, target check and write, which may fail and come back here.
    // The outcome of the last round is returned through all of them.
    switch (Dialogs::MsgBox(*question, Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Exclamation,
        kSaveErrorTitle, 0, ownerWindow())) {
    case Dialogs::Answer::Yes:
        return saveElsewhere(name);
    case Dialogs::Answer::No:
        // The document is not on disk: a close in progress must not drop it.
        ProceedFlag = false;
        return SaveOutcome::NotSaved;
    // Takes Cancel and any answer other than Yes or No. It differs from No only in the outcome
    // reported.
    default:
        ProceedFlag = false;
        return SaveOutcome::Cancelled;
    }
}

SaveOutcome saveElsewhere(const QString& name)
{
    const QString path = ShowSaveAsDialog(name);
    if (path.isEmpty()) {
        ProceedFlag = false;
        return SaveOutcome::Cancelled;
    }
    const TabCaption* label = activeLabel();
    // The tag still names the old path, since a failed write does not change it. Choosing that
    // same path again therefore retries without a replace question.
    const SaveOutcome allowed = checkTarget(path, label ? label->Tag() : QString());
    if (allowed != SaveOutcome::Saved) {
        // Nothing was written: a close in progress must not drop the document.
        ProceedFlag = false;
        return allowed;
    }
    return WriteDocumentAs(path);
}

} // namespace

QString saveAsDialogFilter()
{
    return openDialogFilter() + QStringLiteral("|All Files(*.*)|*.*");
}

QString fileNameOfPath(const QString& path)
{
    // For /docs/a.html the last slash is at index 5, so the text from index 6, "a.html", is
    // returned. Only the forward slash separates, and a path ending in one gives an empty name.
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? path : path.mid(cut + 1);
}

// Every text returned here ends in a question that handleWriteFailure offers with Yes, No and
// Cancel, Yes meaning another location. A new kind with a text must fit those answers; the rest
// return nothing and get a message with OK only.
std::optional<QString> saveErrorMessage(FileErrorKind kind, const QString& name)
{
    const QString head = QLatin1Char('[') + name + QLatin1Char(']');
    switch (kind) {
    case FileErrorKind::PermissionDenied:
        return head
            + QStringLiteral(
                " cannot be saved, permission denied. Check that\ndisk is not read-only, or store to "
                "another drive.\n\nWould you like to save the file to a different location?");
    case FileErrorKind::DiskNotReady:
        return head
            + QStringLiteral(
                " cannot be saved! Disk is not ready,\nor is missing from the specified drive!\n\n"
                "Would you like to save the file to a different location?");
    case FileErrorKind::ReadOnly:
        return head
            + QStringLiteral(
                " cannot be saved! Check file properties for\nread only status or save the file with a "
                "different name.\n\nWould you like to save the file under a different name?");
    case FileErrorKind::PathNotFound:
        return head
            + QStringLiteral(
                " cannot be saved! File path has been renamed,\nmoved or deleted.\n\nWould you like to "
                "save the file under a different path?\n");
    default:
        return std::nullopt;
    }
}

QString otherSaveErrorMessage(const QString& name, const QString& systemText)
{
    return QLatin1Char('[') + name + QStringLiteral("] cannot be saved!\n") + systemText
        + QStringLiteral("\n\nThe document stays open with its changes.");
}

QString fileOpenElsewhereMessage()
{
    return QStringLiteral(
        "The file name and path you have chosen is\ncurrently open in Quorvel. The file must "
        "be\nclosed before it can be overwritten.");
}

QString replaceFileQuestion(const QString& path)
{
    return QLatin1Char('[') + path + QStringLiteral("] already exists.\nDo you want to replace it?");
}

QString closeQuestion(const QString& tag)
{
    return QStringLiteral("The text in [") + tag
        + QStringLiteral("] has changed.\nDo you want to save the changes?");
}

QString saveChangesLabel(const QString& tag)
{
    return QStringLiteral("The text in ") + tag
        + QStringLiteral(" has changed.\nDo you want to save the changes?");
}

QString ShowSaveAsDialog(const QString& initialName)
{
    // Raised again on each call, so a flag cleared by an earlier step does not survive a retry
    // that succeeds.
    ProceedFlag = true;
    if (!Shell || !Shell->CMDialog1) {
        ProceedFlag = false;
        return QString();
    }
    CommonDialog& dialog = *Shell->CMDialog1;
    dialog.CancelError = DialogCancelError;
    dialog.Filter = saveAsDialogFilter();
    dialog.FileName = initialName;
    // The replace question is asked by the caller, which knows whether the
    // file is the document's own; the dialog would ask a second time.
    const int flags = dialog.Flags;
    // The dialog object belongs to the Shell and outlives this call, so the prompt bit is removed
    // for this showing only and the saved flags are put back before the result is examined.
    dialog.Flags &= ~CommonDialog::OverwritePrompt;
    const CommonDialog::Result result = dialog.ShowSave();
    dialog.Flags = flags;
    if (result != CommonDialog::Result::OK || dialog.FileName.isEmpty()) {
        ProceedFlag = false;
        return QString();
    }
    return dialog.FileName;
}

SaveOutcome SaveDocument()
{
    ProceedFlag = true;
    TabCaption* label = activeLabel();
    if (!label || !activeBox())
        return SaveOutcome::NotSaved;

    // Remembered now because the tag is overwritten after the write, and the caption must change
    // only for a document that had no path.
    const bool untitled = label->Tag() == kUntitled;
    QString path = label->Tag();
    if (untitled) {
        path = ShowSaveAsDialog(QStringLiteral("untitled.html"));
        if (path.isEmpty()) {
            label->setTag(kUntitled);
            label->setCaption(kUntitled);
            return SaveOutcome::Cancelled;
        }
        const SaveOutcome allowed = checkTarget(path, kUntitled);
        if (allowed != SaveOutcome::Saved) {
            ProceedFlag = false;
            return allowed;
        }
    }

    const SaveTextResult written = writeActive(path);
    // A retry that succeeds has already updated the tab through WriteDocumentAs, so its outcome is
    // returned directly and the steps below are skipped.
    if (!written.ok)
        return handleWriteFailure(written, path);

    // Looked up again after the write. If the tab is gone, the outcome is still Saved because the
    // file is on disk.
    label = activeLabel();
    if (!label)
        return SaveOutcome::Saved;
    if (untitled)
        label->setCaption(fileNameOfPath(path));
    // Must come before showActivePath, which reads the path from the tag.
    label->setTag(path);
    setDocumentModified(ActiveDocument, false);
    showActivePath();
    // An empty caption puts the tab back to untitled, and it counts as modified again if the box
    // holds text.
    if (label->Caption().isEmpty()) {
        label->setCaption(kUntitled);
        label->setTag(kUntitled);
        RichTextBox* box = activeBox();
        setDocumentModified(ActiveDocument, box && !box->Text().isEmpty());
    }
    refreshFileList();
    return SaveOutcome::Saved;
}

SaveOutcome WriteDocumentAs(const QString& path)
{
    RichTextBox* box = activeBox();
    if (!box)
        return SaveOutcome::NotSaved;
    const SaveTextResult written = writeActive(path);
    if (!written.ok)
        return handleWriteFailure(written, path);

    {
        BusyCursor busy;
        // The re-render must not lose the break each line had.
        const QVector<int> states = box->lineStates();
        // RecolorDocument works from WorkText, so the box's text is placed there first. The line
        // states are read before it and put back after it.
        WorkText = box->Text();
        RecolorDocument();
        box->setLineStates(states);
        // Entry 0 of the undo tables is set to the text as the box returns it after the re-render,
        // with the caret at 0.
        UndoTables.setText(UndoDocument, 0, box->Text());
        UndoTables.setCaret(UndoDocument, 0, QStringLiteral("0"));
    }
    if (TabCaption* label = activeLabel()) {
        label->setTag(path);
        label->setCaption(fileNameOfPath(path));
        ShortenTabCaption();
    }
    showActivePath();
    setDocumentModified(ActiveDocument, false);
    refreshFileList();
    return SaveOutcome::Saved;
}

SaveOutcome SaveDocumentAs()
{
    ProceedFlag = true;
    TabCaption* label = activeLabel();
    if (!label)
        return SaveOutcome::NotSaved;
    const QString current = label->Tag();
    QString path;
    if (current != kUntitled) {
        path = ShowSaveAsDialog(current);
        if (!ProceedFlag || path.isEmpty())
            return SaveOutcome::Cancelled;
        // The document's own path needs neither the open-elsewhere test nor the replace question.
        if (samePath(path, current))
            return WriteDocumentAs(path);
    } else {
        path = ShowSaveAsDialog(QStringLiteral("untitled.html"));
        if (path.isEmpty())
            return SaveOutcome::Cancelled;
    }
    const SaveOutcome allowed = checkTarget(path, current);
    if (allowed != SaveOutcome::Saved)
        return allowed;
    return WriteDocumentAs(path);
}

void CloseDocument()
{
    ProceedFlag = true;
    TabCaption* label = activeLabel();
    if (!label)
        return;
    if (isDocumentModified(ActiveDocument)) {
        switch (Dialogs::MsgBox(closeQuestion(label->Tag()), Dialogs::Buttons::YesNoCancel,
            Dialogs::Icon::Exclamation, QString(), 0, ownerWindow())) {
        case Dialogs::Answer::Yes:
            // Whatever kept the text off the disk keeps the document open.
            if (SaveDocument() != SaveOutcome::Saved)
                ProceedFlag = false;
            if (!ProceedFlag)
                return;
            break;
        // No skips the write and goes on to remove the slot, dropping the changes.
        case Dialogs::Answer::No:
            break;
        default:
            ProceedFlag = false;
            return;
        }
    }
    // Reached only for an unmodified document, after a successful save, or after No. The file list
    // is refreshed once the slot is empty.
    DocumentSlot::active().remove();
    refreshFileList();
}

void setDocumentFileOps(FileOps* ops)
{
    fileOpsOverride() = ops;
}
