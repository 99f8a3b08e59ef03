#pragma once
// What the main window does with the events of its editing boxes: the Tab
// key and the keyboard shortcuts, the re-render after typing once the caret
// is on another line or the mouse placed it (never per keystroke), the undo
// snapshots taken instead at colour level None, the Cut/Copy enabling and
// the line status. Every handler works on the active document, whichever
// box raised the event.
class RichTextBox;

namespace EditEvents {

// The line shown in panel 3 right after the last key went down.
extern int KeyDownLine;

// Connects a document box's events to the handlers below.
void connectBox(RichTextBox* box, int slot);

// The handlers, by the events' names; `slot` is the raising box's index.
void KeyDown(int& keyCode, int shift);
void KeyUp(int& keyCode, int shift);
void KeyPress(int& keyAscii);
void MouseDown(int button, int shift, int x, int y);
void MouseUp(int button, int shift, int x, int y);
void Change(int slot);

// Whole-document re-renders the handlers and the Edit menu have run since the last reset
// (the costly step that must stay off the keystroke path).
int renderCount();
void resetRenderCount();
void countRender();

} // namespace EditEvents
