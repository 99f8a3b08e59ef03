#pragma once
// The tab row of the main window: creating, painting, scrolling to and
// removing the tab of a document slot (the EditorWindow members of the same
// names), moving between documents, and the status line over a tab.
#include <functional>

void NextDocument();
void PreviousDocument();

// Status line while the mouse is over slot i's tab.
void ShowTabHoverStatus(int slot);

// 2 raised to the display's bits per pixel; whether the screen uses small
// fonts (96 logical pixels per inch across).
int ScreenColorCount();
bool IsSmallFonts();
// Seams for the screen's metrics; an empty function restores the real screen.
void setScreenColorCountSource(std::function<int()> source);
void setSmallFontsSource(std::function<bool()> source);
