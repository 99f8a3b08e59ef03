#pragma once
// An offscreen main window with the editing-box handlers plugged in, one
// document loaded as if just opened, and a driver for its box.
#include "editor/EditorWindow.h"
#include "core/Rtf.h"
#include "support/BoxDriver.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class RichTextBox;

class EventsFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows `text` in the active box at the chosen level, as opened: history
    // with level 0 = text, not modified, nothing pending, caret at `caret`.
    void load(const QString& text, int caret = 0);
    static void setLevel(std::optional<ColorCodingLevel> level);

    static bool undoEnabled();
    static bool cutCopyEnabled();
    static bool pasteEnabled();
    static bool modified();
    static int snapshots();
    static QString lineShown();

    std::unique_ptr<EditorWindow> window;
    RichTextBox* box = nullptr;
    std::unique_ptr<BoxDriver> drive;
};
