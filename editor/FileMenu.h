#pragma once
// The File menu's document commands (New, Open, Save, Save As, Save All,
// Close, Close All, Print) and what the menu does around each: the status
// line's path, the reset of the undo history and the Undo controls.
#include "core/SaveDocument.h"

class QPrinter;

namespace FileMenu {

// A fresh document, shown, coloured and made the base of its history; at the
// document limit only the limit's message.
void New();
void Open();
void Save();
void SaveAs();
void SaveAll();
void Close();
void CloseAll();

// The printer of File > Print: made on first use and kept, with what the
// print dialog chose, until the program ends. The system's default printer
// is never changed.
QPrinter& printer();
// The print dialog for the printer, then the active document once per copy
// chosen, each copy its own job of one copy.
void Print(QPrinter& printer);
inline void Print()
{
    Print(printer());
}

} // namespace FileMenu

// Sets the File menu's handlers and the core hooks of opening, saving and
// closing (the command-line file, Close and Close All at shut-down).
// The file named on the command line: the file pane shows its folder, then
// it opens under its own name.
void OpenCommandLineFile(const QString& path);

// Closes every document, asking through frmMsgBox for each modified one.
void CloseAllDocuments();

void registerFileMenu();
