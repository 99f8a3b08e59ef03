#pragma once
// What a document keeps of the file it came from, beside its text: the
// encoding, the byte-order mark and the document's most common line break.
// The break of each line lives in the editing box's line states (so it moves
// with the line through edits elsewhere); new lines have no state and take
// the common break when the document is written.
//
// Records are keyed by slot and tied to the box they were made for: slot
// numbers are reused after a document is closed, and a box created since
// then is a new document (UTF-8, LF) whatever the old record said.
#include "platform/TextFile.h"

#include <QList>
#include <QVector>

class RichTextBox;

// Line states per box line from the breaks of a file (state = the break's
// kind; -1 for the last line, which has none).
QVector<int> lineStatesFromBreaks(const QList<LineBreak>& breaks, int lineCount);
// The break after each line but the last, from the box's line states; a line
// without a state (typed since) takes `common`.
QList<LineBreak> breaksFromLineStates(const QVector<int>& states, LineBreak common);

// Records the file's format for the slot's box and puts each line's break in
// the box's line states. Call after the text is in the box.
void setDocumentFileFormat(int slot, const TextFormat& format);
// The format to write the slot's document with: encoding, mark and common
// break of its record (a new document's when there is none), each line's
// break from the box.
TextFormat documentFileFormat(int slot);
// Drops the record (the slot was given a new document).
void forgetDocumentFileFormat(int slot);
