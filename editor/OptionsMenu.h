#pragma once
// The Options menu's own items (View 4, the file-pane toggle, is here too:
// it lays out the same window): word wrap, the colour-coding level and the
// editor font over every open document, the settings dialog and the
// user-defined toolbar's dialog.
class EditorWindow;

namespace OptionsMenu {

void ToggleFileList();
void WordWrap();
// 0 None, 1 Minimal, 2 Full.
void SetColorLevel(int level);
// 1 User Defined Font, 2 System Default Font.
void SetEditorFont(int item);
// The dialog of the user buttons' texts and tips, modal over the main window.
void UserDefinedToolbar();

void registerHandlers();

} // namespace OptionsMenu
