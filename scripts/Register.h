#pragma once
// Registers the script generator's window with the window registry, so the
// main window's Tools menu (modal) and Scripts toolbar (modeless) open it.
void registerScriptsWindows();
