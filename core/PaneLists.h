#pragma once
// The three lists of the file pane: drives (mount points), the folder shown
// with its ancestors and sub-folders, and the files of that folder that match
// the pattern. They only show and report; what a click does belongs to the
// main window's handlers.
#include <QComboBox>
#include <QListWidget>
#include <QString>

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
