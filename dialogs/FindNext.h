#pragma once
// The search step of the find dialogs, on the active document's box.
#include <QString>

// Looks for FindText from the caret forward (one past it when the search
// goes on from where it stopped), selects the hit, or reports with the
// count of single replacements (and resets it). Records LastFindCaret and
// clears NewSearch either way.
void FindNext();

// The history gets `text` as a snapshot unless it is the slot's newest one
// already: what a change takes before it alters a document, so that one
// Undo brings that text back.
void snapshotBeforeChange(int slot, const QString& text, int caret);
