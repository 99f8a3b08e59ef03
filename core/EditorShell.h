#pragma once
// What the document services need of the window that shows the documents.
//
// The services (open, save, undo, render, case, selectors) work on the slot
// controls and a few pieces of window state; they never see the main window
// itself. The main window implements this interface and sets `Shell` while it
// exists, so the services run against either variant, and a document service
// that reached for the window's layout or menus would not compile.
#include "core/Rtf.h"
#include "platform/ControlArray.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"

#include <optional>

class CommonDialog;
class QComboBox;
class QListWidget;
class QWidget;
class StatusBar;

class EditorShell {
public:
    virtual ~EditorShell();

    // ---- document slots (index 0 is the hidden template) ----
    ControlArray<TabBox> picTabBox;
    ControlArray<TabCaption> tabCaption;
    ControlArray<RichTextBox> txtEdit;

    StatusBar* StatusBar1 = nullptr;
    CommonDialog* CMDialog1 = nullptr;
    // Hidden: the queue of paths to open, kept in case-blind alphabetical order.
    QListWidget* lstGroup1 = nullptr;
    // The CSS selector list of the style toolbar page.
    QComboBox* cboStySelect = nullptr;

    // The window that owns prompts and tool windows.
    virtual QWidget* shellWindow() = 0;

    // The paired Undo and Cut/Copy controls of the Edit menu and the main toolbar.
    virtual void setUndoEnabled(bool enabled) = 0;
    virtual bool isUndoEnabled() const = 0;
    virtual void setCutCopyEnabled(bool enabled) = 0;
    // File > Close.
    virtual void setCloseEnabled(bool enabled) = 0;
    // The level that the Options > Color Coding marks choose; nothing when none is ticked.
    virtual std::optional<ColorCodingLevel> colorCodingLevel() const = 0;
    virtual void refreshFileList() = 0;

    // ---- the tab row ----
    // Activates the document in that slot (the tab's click).
    virtual void picTabBox_Click(int index) = 0;
    // Creates slot ActiveDocument (the caller set it to the upper bound + 1
    // and sets caption, tag and text afterwards).
    virtual void CreateDocumentTab() = 0;
    // Removes the active slot's controls and activates a neighbour; a fresh
    // "Untitled" document takes slot 1 when none is left. The document's own
    // state goes with DocumentSlot::remove(), which calls this.
    virtual void RemoveDocumentTab() = 0;
    // Makes slot ActiveDocument the visible, focused, highlighted document.
    virtual void ActivateDocument() = 0;
    virtual void PaintTabs() = 0;
    virtual void ShortenTabCaption() = 0;
    // Opens an empty "Untitled" document, reusing an empty, never modified
    // one; false at the limit (after saying so).
    virtual bool NewDocument() = 0;
    virtual void ShowActiveFileStatus() = 0;
};

// The running main window as the services see it; nullptr without one.
extern EditorShell* Shell;

// The owner for a prompt: the main window, or none.
inline QWidget* ownerWindow()
{
    return Shell ? Shell->shellWindow() : nullptr;
}
