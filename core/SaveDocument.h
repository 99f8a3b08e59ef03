#pragma once
// Writing documents back to disk and taking them out of their slots: Save,
// Save As with its test that no other tab holds the chosen file, the
// write-failure questions with their offer of another place, Close with its
// Yes/No/Cancel question and Close All through frmMsgBox. ProceedFlag
// carries a Cancel out of each to the caller, so that a close, a Close All or
// the program's exit stops.
//
// A write never destroys the old file: the text goes to a complete temporary
// file that is renamed over the old one (platform/TextFile.h). A failure
// leaves the tab's path, caption and modified flag as they were.
#include "platform/TextFile.h"

#include <QString>
#include <optional>

// ---- texts ----
inline const QString kSaveErrorTitle = QStringLiteral("Quorvel Save Error");
inline const QString kSaveAsErrorTitle = QStringLiteral("Save As Error");
inline const QString kOverwriteTitle = QStringLiteral("Quorvel Overwrite Confirmation");

// The Save As dialog's filter.
QString saveAsDialogFilter();
// The part of a path after its last separator (the whole text without one).
QString fileNameOfPath(const QString& path);
// The question after a failed write, for the failure's kind; nothing for a
// failure that has no question of its own.
std::optional<QString> saveErrorMessage(FileErrorKind kind, const QString& name);
// The message for a failure without a question of its own.
QString otherSaveErrorMessage(const QString& name, const QString& systemText);
QString fileOpenElsewhereMessage();
QString replaceFileQuestion(const QString& path);
// Close's question (the path in square brackets) and frmMsgBox's label (without).
QString closeQuestion(const QString& tag);
QString saveChangesLabel(const QString& tag);

// The Save As dialog with an initial name; the chosen path, or "" after
// Cancel (ProceedFlag is then cleared).
QString ShowSaveAsDialog(const QString& initialName);

enum class SaveOutcome {
    Saved, // the document is on disk (under its own or a new name)
    Cancelled, // a dialog or question was cancelled; ProceedFlag is cleared
    Refused, // Save As chose a file open in another tab; nothing written
    NotSaved, // a write failed and the user declined another place
};

// Saves the active document; the Save As dialog first when it is "Untitled".
SaveOutcome SaveDocument();
// File > Save As.
SaveOutcome SaveDocumentAs();
// Writes the active document to path and gives the tab that path.
SaveOutcome WriteDocumentAs(const QString& path);

// Closes the active document, asking first when it is modified.
void CloseDocument();

// The system calls documents are written with (a seam: a test makes one step
// fail, as a full disk fails only at the flush); nullptr restores the real ones.
void setDocumentFileOps(FileOps* ops);
