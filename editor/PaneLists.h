#pragma once
// The three lists of the file pane: drives (mount points), the folder shown
// with its ancestors and sub-folders, and the files of that folder that match
// the pattern. They only show and report; what a click does belongs to the
// main window's handlers.
#include <QComboBox>
#include <QDateTime>
#include <QHash>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <functional>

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

    // Where the drive list learns the mount points (root paths); the machine's
    // own volumes unless a test gives its own. Applies to lists built later
    // and to refreshDrives().
    using MountLister = std::function<QStringList()>;
    static void setMountLister(MountLister lister);
    static QStringList machineMounts();

    // The folder last shown on each drive while the program runs.
    QString rememberedFolder(const QString& drive) const { return m_folders.value(drive); }
    void rememberFolder(const QString& drive, const QString& folder) { m_folders.insert(drive, folder); }

private:
    QHash<QString, QString> m_folders;
};

// Entries are addressed as a classic folder list does: -n .. -1 are the
// folder shown and its ancestors (-1 the folder shown, -n the root), 0 ..
// ListCount() - 1 its sub-folders.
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

    // Sub-folders of the folder shown.
    int ListCount() const { return count() - m_ancestors; }
    // The full path of entry `index` (see above); empty outside the list.
    QString List(int index) const { return entryPath(index + m_ancestors); }
    // The entry highlighted, as an index of the same kind.
    int ListIndex() const { return currentRow() - m_ancestors; }

signals:
    // One click on an entry (a right click counts as one); `folder` is its full path.
    void Click(const QString& folder);
    // A double click, or a path set by code, changed the folder shown.
    void Change();
    void rightButtonDown(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_path;
    int m_ancestors = 0;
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
    // Lists the folder again, keeping the selected name and the scroll place.
    void Refresh();
    // What the timer calls: lists again only when the folder's listing
    // changed, so an idle pane costs next to nothing.
    void refreshIfChanged();
    // The names listed: files matching the pattern, dot files left out.
    static QStringList listing(const QString& folder, const QString& pattern);

signals:
    // One click on an entry (a right click counts as one).
    void Click(const QString& name);
    void rightButtonDown(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void show(const QStringList& names);

    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
    QStringList m_names;
    QDateTime m_stamp;
};

namespace FilePane {
// The pane's own handlers: the folder shown is listed, remembered and made
// the process's current folder, so the file list, the Open dialog and the
// folder stored at exit all agree with what the user sees.
void connectLists(EditorWindow& w);
// Folder list change: lists the folder and makes it the pane's and the
// process's folder.
void folderChanged(EditorWindow& w);
// Drive list change: shows the folder last seen on that drive (its root at
// first); a drive that cannot be read asks to retry or goes back to the
// drive of the home folder.
void driveChanged(EditorWindow& w);
// File list double-click: opens a text file in a tab; pictures of the kinds
// a page shows go to the quick image dialog, other pictures open nothing.
void openChosenFile(EditorWindow& w);

enum class FileKind { Text, Picture, OtherPicture };
// By the last three characters of the path, as the pane has always told them.
FileKind fileKind(const QString& path);
} // namespace FilePane
