#pragma once
// Random edits as a user makes them, for the checks that re-colouring only
// what changed equals colouring the whole text: the caret or a selection,
// then typing in the text colour, a paste of a piece that opens or closes
// what a colour pass carries from line to line, or a deletion.
class QRandomGenerator;
class RichTextBox;

void randomRecolourEdit(RichTextBox& box, QRandomGenerator& random, int longestDeletion);
