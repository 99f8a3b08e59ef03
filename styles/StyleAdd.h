#pragma once
// How the style sheet editor's declarations reach the active document: put
// over its selection in one edit, then the whole document re-rendered once
// with the view, the caret and the undo caret put back, and no redraw in
// between.
#include <QString>

// Writes `declarations` over the active document's selection (an empty text
// leaves the document and its selection alone), then re-renders the document
// with an undo snapshot whose caret is the one behind the declarations; the
// same line stays on top. The text before the Add is snapshotted first, so
// Undo returns to it. Nothing happens without an active document.
void addDeclarationsToActiveDocument(const QString& declarations);
