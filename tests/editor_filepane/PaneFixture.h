#pragma once
// The main window with its file pane on a small temporary folder, the
// dialogs registered, and ways to click the pane's lists as a user does and
// to act inside a modal window while it is up.
#include "testkit/EditorFixture.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

class PaneFixture : public EditorFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file under the folder (folders on the way created).
    QString makeFile(const QString& relative, const QByteArray& bytes = "x");
    QString makeFolder(const QString& relative);
    QString at(const QString& relative) const { return dir.filePath(relative); }
    // Shows `folder` in the pane as a double click in the folder list would.
    void showFolder(const QString& folder);
    QStringList listed() const;
    QStringList folderEntries() const;

    // A real click (or double click) on the entry with that text, by the
    // visible text trimmed.
    static void click(QListWidget* list, const QString& text, Qt::MouseButton button = Qt::LeftButton);
    static void doubleClick(QListWidget* list, const QString& text);

    // Runs `drive` on the modal window named formName as soon as it is up;
    // `open` is what opens it. Returns whether it came up.
    static bool whileModal(const QString& formName, const std::function<void()>& open,
        const std::function<void(QWidget*)>& drive);
    // As whileModal, for a window that must not come up at all.
    static bool modalCameUp(const QString& formName, const std::function<void()>& open);

    QTemporaryDir dir;
};
