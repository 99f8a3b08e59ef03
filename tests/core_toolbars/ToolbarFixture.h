#pragma once
// An offscreen main window with its toolbars, the editing-box handlers and
// the Edit menu plugged in, and an empty document active.
#include "editor/EditorWindow.h"
#include "core/WindowRegistry.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class QAction;
class QFrame;
class RichTextBox;

class ToolbarFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    RichTextBox* box() const;
    // The button of toolbar n with that key (fails the test when missing).
    static QAction* button(int toolbar, const QString& key);
    // Clicks the button as a user does, on its tool button widget.
    static void click(int toolbar, const QString& key);
    // The category page container lying over the others.
    static QFrame* frontPage();
    // Puts text in the active document, not modified, history reset, caret and selection set.
    void load(const QString& text, int selStart = 0, int selLength = 0);

    // Replaces a window's opener by one that records "name mode" into `opened`.
    // The registry keeps openers for the whole process, so once this fixture
    // is gone the opener records nothing (it would write into a dead fixture).
    void recordOpener(const QString& formName);

    std::unique_ptr<EditorWindow> window;
    QStringList opened;
    std::shared_ptr<QStringList*> recording = std::make_shared<QStringList*>(&opened);
    bool savedElementsUpper = true;
    bool savedAttributesLower = true;
    QString savedIndent;
};
