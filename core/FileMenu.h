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
void registerFileMenu();
