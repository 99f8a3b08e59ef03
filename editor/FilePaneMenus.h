#pragma once
// What the file pane's pop-up menus do to files and folders (rename, move to
// the trash, create, rename and remove folders), and two helpers used beside
// it. Every change goes through calls that refuse to replace what exists.
#include <QString>
#include <QStringList>

class EditorWindow;
class QListWidget;

namespace FilePane {

// The folder entry and the file name last clicked in the pane.
extern QString HighlightedFolder;
extern QString SelectedFileName;

// The clicks of both lists, their right-button menus and the menu items.
void connectMenus(EditorWindow& w);
void registerMenuHandlers();

// File list menu: 1 "Open / Insert", 2 "Rename", 3 "Delete".
void renameFile(EditorWindow& w);
void deleteFiles(EditorWindow& w);
// Folder list menu: 1 "Create Directory", 2 "Rename Directory", 3 "Delete Directory".
void createFolder(EditorWindow& w);
void renameFolder(EditorWindow& w);
void deleteFolder(EditorWindow& w);

// Whether a typed name can become an entry of the folder shown: not empty,
// not "." or "..", and no "/" (which would move the entry elsewhere).
bool isPlainEntryName(const QString& name);

} // namespace FilePane

// What RecycleFiles gives back.
enum RecycleResult { RecycleDone = 0, RecycleFailed = 1, RecycleDeclined = 2 };
// Moves the files to the desktop trash after asking (Yes/No, No the default).
// A file that cannot go to the trash is never deleted: it stays, the user is
// told which, and the files after it are left alone.
int RecycleFiles(const QStringList& paths);

// Gives the list a horizontal range as wide as its widest entry plus 3
// pixels, so a long path can be scrolled into view; returns that width.
int FitListScrollWidth(QListWidget* list);
