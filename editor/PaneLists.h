#pragma once
// The three lists of the file pane: drives (mount points), the folder shown
// with its ancestors and sub-folders, and the files of that folder that match
// the pattern. They only show and report; what a click does belongs to the
// main window's handlers.
#include <QComboBox>
#include <QListWidget>
#include <QString>

class EditorWindow;

class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);
    // The root path of the chosen drive ("/" or a mount point).
    QString Drive() const;
    // Chooses the drive that holds `path`; false when no drive does.
    bool setDrive(const QString& path);
    void refreshDrives();
};

class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);
    QString Path() const { return m_path; }
    // Shows `path`; false (and nothing changed) when it is not a folder.
    bool setPath(const QString& path);
    void Refresh();
    // The full path of list entry `row`.
    QString entryPath(int row) const;

signals:
    void Change();

private:
    QString m_path;
};

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);
    QString Path() const { return m_path; }
    bool setPath(const QString& path);
    // Patterns separated by ";", as "*.htm;*.html".
    QString Pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    QString FileName() const;
    void Refresh();

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
};

namespace FilePane {
// The pane's own handlers: the folder shown is listed, remembered and made
// the process's current folder, so the file list, the Open dialog and the
// folder stored at exit all agree with what the user sees.
void connectLists(EditorWindow& w);
// Folder list change: lists the folder and makes it the pane's and the
// process's folder.
void folderChanged(EditorWindow& w);
// File list double-click: opens a text file in a tab; pictures open nothing.
void openChosenFile(EditorWindow& w);
} // namespace FilePane
