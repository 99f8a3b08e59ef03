#pragma once
// The File menu's document commands (Open, Save, Save As, Save All, Close,
// Close All) and what the menu does around each: the status line's path, the
// reset of the undo history and the Undo controls.
#include "core/SaveDocument.h"

namespace FileMenu {

void Open();
void Save();
void SaveAs();
void SaveAll();
void Close();
void CloseAll();

} // namespace FileMenu

// Sets the File menu's handlers and the core hooks of opening, saving and
// closing (the command-line file, Close and Close All at shut-down).
// The file named on the command line: the file pane shows its folder, then
// it opens under its own name.
void OpenCommandLineFile(const QString& path);

// Closes every document, asking through frmMsgBox for each modified one.
void CloseAllDocuments();

void registerFileMenu();
