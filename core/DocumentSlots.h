#pragma once
// Document slots: one open document is one number into the control arrays
// picTabBox, tabCaption and txtEdit of the main window. Slot 0 is the hidden
// template; documents use 1 and up; a closed document leaves a gap and a new
// one always takes the number above the highest.
//
// A document's state lives in several places keyed by that number: its box,
// its caption (the path in the tag, the modified flag in the text colour),
// the format of the file it came from, its undo history and a pending open.
// DocumentSlot is the one way to reach and to clear all of it.
#include "platform/TextFile.h"

#include <QString>
#include <functional>

class RichTextBox;
class TabCaption;

// At most this many tab boxes, the template included (so 109 documents).
inline constexpr int kMaxTabBoxes = 110;

// Tab geometry in twips and tab colours as decimal colour numbers, set at load.
extern int TabWidth;
extern int TabCaptionMaxWidth;
extern QString ActiveTabColor;
extern QString InactiveTabColor;

inline const QString kUntitled = QStringLiteral("Untitled");

class DocumentSlot {
public:
    explicit DocumentSlot(int slot)
        : m_slot(slot)
    {
    }
    static DocumentSlot active();

    int slot() const { return m_slot; }
    // Whether the slot holds a document (the template and gaps do not).
    bool exists() const;

    RichTextBox* box() const;
    TabCaption* caption() const;
    // The full path, or "Untitled".
    QString path() const;
    // Sets the caption from a full path (or "Untitled"), tag included, and shortens it.
    void setPath(const QString& pathOrUntitled) const;

    // The modified flag is the caption's text colour: anything but 0 (saved)
    // reads as modified; it is set as 255.
    bool isModified() const;
    void setModified(bool modified) const;

    // The format to write the document with (see core/DocumentFileInfo.h).
    TextFormat fileFormat() const;
    void setFileFormat(const TextFormat& format) const;

    // Makes it the active document (as a click on its tab does).
    void activate() const;
    // Selects the whole text, so that an insertion replaces it.
    void selectAll() const;
    // Puts the caret at a position, without a selection.
    void setCaret(int position) const;

    // Empties the undo history of the slot.
    void clearHistory() const;

    // Closes the document without asking: its history, file format and any
    // pending open go, then its tab; a neighbour becomes active (a fresh
    // "Untitled" document when it was the last). Every way of closing or
    // replacing a document ends here.
    void remove() const;

private:
    int m_slot;
};

// The tab row's operations, run by the main window (nothing without one).
void CreateDocumentTab();
// Closes the active document: DocumentSlot::active().remove().
void RemoveDocumentTab();
void ActivateDocument();
void PaintTabs();
void ShortenTabCaption();
bool NewDocument();
void ShowActiveFileStatus();

// The caption cut one character at a time with "..." appended until
// widthTwips(result) is no more than maxTwips. A name that cannot fit ends as
// "..." alone rather than looping.
QString shortenedCaption(
    const QString& caption, const std::function<int(const QString&)>& widthTwips, int maxTwips);
// Shortens a slot's caption until it fits TabCaptionMaxWidth.
void shortenDocumentCaption(int slot);

// The document slots in use (the template left out).
int documentCount();
// Shorthands for DocumentSlot(slot).setModified / isModified / setPath.
void setDocumentModified(int slot, bool modified);
bool isDocumentModified(int slot);
void setDocumentCaption(int slot, const QString& pathOrUntitled);
