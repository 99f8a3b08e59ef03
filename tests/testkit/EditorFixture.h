#pragma once
// One offscreen main window for a test, built as the program builds it: the
// document services' and the main window's registrations, its load run, and
// the fresh Untitled document active. load() puts text in that document as
// if just opened (history level 0 = the text, not modified, caret and
// selection where asked). Dialogs are scripted (a dialog nobody answered
// fails the test), and every shared global is put back when the test ends.
#include "core/Rtf.h"
#include "editor/EditorWindow.h"
#include "support/BoxDriver.h"
#include "support/ScriptedDialogs.h"
#include "testkit/ScopedGlobals.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class RichTextBox;

class EditorFixture : public testing::Test {
protected:
    // withPane: the window with the browser pane (a stand-in view), else the one without.
    explicit EditorFixture(bool withPane = false);
    ~EditorFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Drops the window and builds a new one of the given variant; `box` and
    // `drive` follow its fresh document.
    void reopen(bool withPane);

    // Shows `text` in the active document at the chosen colour level, as
    // opened: history with level 0 = text, not modified, no re-render pending,
    // the selection from selStart over selLength characters, the line shown.
    void load(const QString& text, int selStart = 0, int selLength = 0);
    // Ticks the Options > Color Coding item of the level (none ticked for no level).
    static void setLevel(std::optional<ColorCodingLevel> level);

    // The active document's box (the fresh one, unless a test changed documents).
    static RichTextBox* activeBox();
    // Menu item and toolbar button pairs; fails the test when the two disagree.
    static bool undoEnabled();
    static bool cutCopyEnabled();
    static bool pasteEnabled();
    static bool modified();
    // Snapshots in the active document's history, levels 1 up.
    static int snapshots();
    // The caret panel's text ("Line N").
    static QString lineShown();

    // Declared first, so the globals come back after everything else is gone.
    ScopedGlobals globals;
    ScriptedDialogs dialogs;
    std::unique_ptr<EditorWindow> window;
    // The box of the fresh document, and a driver for it.
    RichTextBox* box = nullptr;
    std::unique_ptr<BoxDriver> drive;

private:
    void closeWindows();
    bool m_withPane;
};
