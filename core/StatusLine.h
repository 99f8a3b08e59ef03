#pragma once
// The status line's caret panel, the clock's text and time source, and the
// clipboard watch that the main window's timer follows.
#include <QDateTime>
#include <QString>
#include <functional>

// Records LastFindCaret and SavedCaret (the active box's caret),
// FirstVisibleLine (its first visible line + 1) and shows "Line N" (the
// caret's line, from 1) in panel 3. Nothing happens without an active box.
void UpdateLineStatus();

namespace StatusLine {

// The number after "Line " in panel 3; 0 when the panel shows no number.
int shownLine();

// "m/d/yy h:mm AMPM " (12-hour clock without leading zero, then a blank).
QString clockText(const QDateTime& when);
// Where the clock reads the time; an empty function restores the system clock.
void setTimeSource(std::function<QDateTime()> source);
QDateTime now();

// Whether the clipboard holds text, as last seen on its change signal (the
// clipboard is not read on every tick). True when it cannot be read.
bool clipboardHasText();

// Starts following the clipboard's changes (once; later calls do nothing).
void watchClipboard();

} // namespace StatusLine
