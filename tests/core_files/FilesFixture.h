#pragma once
// A real offscreen main window with the File menu's handlers, scripted
// dialogs and a temporary folder for the files it opens and saves.
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class EditorWindow;
class RichTextBox;
class TabCaption;

class FilesTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString& name) const;
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    static QByteArray readBytes(const QString& path);

    // File > Open choosing these paths.
    void openThroughMenu(const QStringList& paths);
    void openThroughMenu(const QString& p) { openThroughMenu(QStringList { p }); }
    void clickFile(int index);

    RichTextBox* activeBox() const;
    TabCaption* activeLabel() const;
    QString activeTag() const;
    // Appends text at the end of the active document and marks it modified,
    // as typing does.
    void typeAtEnd(const QString& text);
    // The tags of the open documents in slot order.
    QStringList openTags() const;

    // Runs `click` on the frmMsgBox that the next modal prompt shows.
    static void whenPromptShows(std::function<void(QWidget* prompt)> click);

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<EditorWindow> window;
    QTemporaryDir dir;
};
