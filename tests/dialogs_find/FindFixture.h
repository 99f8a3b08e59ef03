#pragma once
// An offscreen main window with the Edit menu's find items, scripted dialogs
// and a temporary folder.
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class EditorWindow;
class RichTextBox;
class frmFind;
class frmExtFind;

class FindTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString writeFile(const QString& name, const QByteArray& bytes) const;
    static QByteArray readBytes(const QString& path);
    // Opens a file into a new document, as the file pane does; returns its slot.
    int openFile(const QString& path);
    RichTextBox* box(int slot) const;
    RichTextBox* activeBox() const;

    frmFind* openFind();
    frmExtFind* openExtFind();

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<EditorWindow> window;
    QTemporaryDir dir;
};
