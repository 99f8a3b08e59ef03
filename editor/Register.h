#pragma once
// The main window's own commands: editing events, the File and Edit menus,
// the toolbars, the Tags menu and moving between documents.
void registerEditor();
