#pragma once
// Options > Tag Settings: the two case marks, and the three commands that
// rewrite the names already in the active document in the chosen case.
#include <QString>

// The commands over the active document. Each shows the wait window, rewrites
// the text through RecolorDocument with the caret and view put back, and
// marks the document modified when the text changed (and only then).
void ConvertElementCase();
void ConvertAttributeCase();
void ConvertTagCase();

// The Click of mnuOptionsTagItem on the main window.
void mnuOptionsTagItem_Click(int index);

// Plugs the Tag Settings items into the main window's menu handlers.
void registerTagSettings();
