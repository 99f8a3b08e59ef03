#pragma once
// Work of the editor core that the start-up, the document slots and the
// shut-down call at fixed points but that other parts of the core own (undo,
// line status, toolbar pictures, selector list, file groups, saving and
// closing, opening, the timer's work). Each owner plugs its function in here
// when it registers; an empty hook does nothing, so the window runs before
// every part is present.
#include <QString>
#include <functional>

class EditorWindow;
class RichTextBox;

struct CoreHooks {
    // ---- the main window's load ----
    // The indent options into the settings dialog that holds them.
    std::function<void()> PlaceIndentSettings;
    std::function<void()> BuildColorTable;
    // Undo tables for slots 0 up and levels 0 to 10 (before any document).
    std::function<void()> CreateUndoTables;
    std::function<void(const QString& pageKey)> LoadToolbarImages;
    // Fills SelectorCombo (pointed at cboStySelect around the call).
    std::function<void()> FillSelectorList;
    std::function<void()> LoadGroupNames;
    // Tables once more; level 0 of the active document's history = its text, caret 0.
    std::function<void()> ResetUndoTables;
    // Opens the absolute path named on the command line.
    std::function<void(const QString& path)> OpenCommandLineFile;

    // ---- the document slots ----
    // A new editing box of a slot was created (connect its events here).
    std::function<void(RichTextBox* box, int slot)> EditBoxCreated;
    // The slot that the undo history follows (UndoDocument).
    std::function<void(int slot)> SetUndoDocument;
    // Whether the slot's undo text at a level is not empty; level -1 is the current level.
    std::function<bool(int slot, int level)> HasUndoText;
    // Empties every level of the slot's history.
    std::function<void(int slot)> ClearUndoHistory;
    std::function<void()> UpdateLineStatus;

    // ---- shut-down ----

    // ---- running ----
    std::function<void(const QString& target)> StartBrowser;
    // A picture file of the file pane (gif, jpg, jpeg, png) opens in the quick image dialog.
    std::function<void(const QString& path)> ShowPictureInQuickImage;
};

CoreHooks& coreHooks();

// Calls the hook when it is set.
template <typename F, typename... Args> void callHook(const F& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}
