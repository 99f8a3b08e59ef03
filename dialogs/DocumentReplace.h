#pragma once
// Replace All in an open document: the result is built from the document's
// text and the hits by the one scan and reaches the box in one change with
// redraw off, coloured once at the menu's level; each line keeps its own
// break (carried along the hits as a file's would be). The history gets the
// text before the change (unless it is the newest snapshot already) and then
// the result, so one Undo brings back the text as it was.
#include <QString>

// Returns the number of replacements; 0 leaves the document untouched. The
// caret and view are the caller's to place afterwards; the tab is marked
// modified when anything was replaced.
int replaceAllInDocument(int slot, const QString& find, const QString& replacement, bool matchCase);
