#pragma once
// Key codes as the editor's key handlers know them (the virtual-key numbers of
// the old platform: letters 65-90, digits 48-57, F1 112, Left 37, ...) and the
// shift mask (1 Shift, 2 Ctrl, 4 Alt).
#include <Qt>

namespace VbKeys {

enum Code {
    Back = 8,
    Tab = 9,
    Return = 13,
    Shift = 16,
    Control = 17,
    Menu = 18,
    Pause = 19,
    Capital = 20,
    Escape = 27,
    Space = 32,
    Prior = 33,
    Next = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Snapshot = 44,
    Insert = 45,
    Delete = 46,
    // What the keys of an input method (dead keys, compose) report.
    ProcessKey = 229,
    F1 = 112,
    F12 = 123,
    F24 = 135,
    NumLock = 144,
    Scroll = 145
};
enum ShiftMask { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// The key code of a Qt key; keys without a code of their own get 255, never 0
// (0 is what a handler writes to swallow the key).
int fromQtKey(int qtKey, Qt::KeyboardModifiers modifiers);
int shiftState(Qt::KeyboardModifiers modifiers);
// The character code a key press hands to KeyPress (0: none): the typed
// character, 13 for Return, 9 for Tab, 8 for Backspace, 27 for Escape and the
// control codes 1-26 for Ctrl with a letter.
int keyAscii(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

} // namespace VbKeys
