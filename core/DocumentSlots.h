#pragma once
// Document slots: one open document is one number into the three control
// arrays picTabBox, tabCaption and txtEdit of EditorForm. Slot 0 is the
// hidden template; documents use 1 and up; a closed document leaves a gap
// and a new one always takes the number above the highest. Every operation
// here works on EditorForm and ActiveDocument and takes no arguments, so any
// window can call it.
#include <QString>
#include <functional>

// At most this many tab boxes, the template included (so 109 documents).
inline constexpr int kMaxTabBoxes = 110;

// Tab geometry in twips and tab colours as decimal colour numbers, set at load.
extern int TabWidth;
extern int TabCaptionMaxWidth;
extern QString ActiveTabColor;
extern QString InactiveTabColor;

inline const QString kUntitled = QStringLiteral("Untitled");

// Creates slot ActiveDocument (the caller set it to the upper bound + 1 and
// sets caption, tag and text afterwards).
void CreateDocumentTab();
// Removes the active slot, clears its undo history and activates a neighbour;
// a fresh "Untitled" document takes slot 1 when none is left.
void RemoveDocumentTab();
// Makes slot ActiveDocument the visible, focused, highlighted document and
// scrolls the tab row so that its tab shows. Nothing happens for a gap.
void ActivateDocument();
void PaintTabs();
// Shortens the active tab's caption with "..." until it fits TabCaptionMaxWidth.
void ShortenTabCaption();
// Opens an empty "Untitled" document, reusing an empty, never modified one.
// With kMaxTabBoxes boxes in use it shows the limit message, changes nothing
// and returns false.
bool NewDocument();
void NextDocument();
void PreviousDocument();

// 2 raised to the display's bits per pixel; whether the screen uses small
// fonts (96 logical pixels per inch across).
int ScreenColorCount();
bool IsSmallFonts();
// Seams for the screen's metrics; an empty function restores the real screen.
void setScreenColorCountSource(std::function<int()> source);
void setSmallFontsSource(std::function<bool()> source);

// The caption cut one character at a time with "..." appended until
// widthTwips(result) is no more than maxTwips. A name that cannot fit ends as
// "..." alone rather than looping.
QString shortenedCaption(
    const QString& caption, const std::function<int(const QString&)>& widthTwips, int maxTwips);

// The document slots in ascending order (the template left out).
int documentCount();
// The modified flag is the caption's colour: 255 modified, 0 saved.
void setDocumentModified(int slot, bool modified);
bool isDocumentModified(int slot);
// Sets a slot's caption from a full path (or "Untitled"), tag included, and shortens it.
void setDocumentCaption(int slot, const QString& pathOrUntitled);

// Status line while the mouse is over slot i's tab, or over the rest of the window.
void ShowTabHoverStatus(int slot);
void ShowActiveFileStatus();
