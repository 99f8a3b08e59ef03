/*
 * Carries out the file pane's pop-up menu commands on the folder shown and remembers what was last
 * clicked in its lists. A click stores the entry in RenameOldName and in HighlightedFolder or
 * SelectedFileName; a menu command reads those globals later, so the click has to come first. The
 * modal forms answer through globals as well, which the commands reset around their use so that an
 * old answer is not taken for a new one. The lists are read again once the disk work is over.
 */
#include "editor/FilePaneMenus.h"

#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "kit/FormNames.h"
#include "platform/Dialogs.h"
#include "platform/editbox/RichTextBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace FilePane {

QString HighlightedFolder;
QString SelectedFileName;

namespace {

void focusEditor(EditorWindow& w)
{
    if (RichTextBox* box = w.txtEdit[ActiveDocument])
        box->setFocus();
}

QString shownFolder(const EditorWindow& w)
{
    return w.filList->Path();
}

// Whether something, a dangling link included, already has that name.
bool taken(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows a link and is false when its target is gone, so the link itself is asked
    // about too.
    return info.exists() || info.isSymLink();
}

void refreshLists(EditorWindow& w)
{
    w.dirList->Refresh();
    w.filList->Refresh();
}

bool showModal(const QString& formName)
{
    return WindowRegistry::open(formName, WindowRegistry::ShowMode::Modal);
}

} // namespace

bool isPlainEntryName(const QString& name)
{
    // A zero character is refused as well, because system calls would end the name there. Names
    // such as ".hidden" pass.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// Renames the entry last clicked. The form answers in RenameNewName and RenameCancelled. Typing
// the present name again counts as taken and changes nothing.
void renameFile(EditorWindow& w)
{
    const QString folder = shownFolder(w);
    if (folder.isEmpty())
        return;
    RenameOldPath = QDir(folder).filePath(RenameOldName);
    if (RenameOldName.isEmpty())
        return;
    // A Cancel must not find the answer of an earlier rename.
    RenameNewName.clear();
    RenameCancelled = 0;
    if (!showModal(Forms::frmRename) || RenameCancelled == 1 || !isPlainEntryName(RenameNewName))
        return;
    RenameNewPath = QDir(folder).filePath(RenameNewName);
    // QFile::rename refuses an existing target; rename(2) would replace it.
    if (!taken(RenameNewPath))
        QFile::rename(RenameOldPath, RenameNewPath);
    w.filList->Refresh();
}

void deleteFiles(EditorWindow& w)
{
    const QString folder = shownFolder(w);
    // Each file goes to RecycleFiles alone, so the user is asked once per file, and a No or a
    // failure ends the loop. With three files selected and No on the second, the first is in the
    // trash and the other two stay.
    for (QListWidgetItem* item : w.filList->selectedItems()) {
        SelectedFileName = item->text();
        if (SelectedFileName.isEmpty())
            break;
        if (RecycleFiles({ QDir(folder).filePath(SelectedFileName) }) != RecycleDone)
            break;
    }
    SelectedFileName.clear();
    w.filList->Refresh();
}

void createFolder(EditorWindow& w)
{
    const QString folder = shownFolder(w);
    if (!showModal(Forms::frmFtpInput) || folder.isEmpty())
        return;
    // The answer is copied and the global emptied before the name is checked, so a refused name
    // does not linger for the next call.
    const QString name = NewDirectoryName;
    if (name.isEmpty())
        return;
    NewDirectoryName.clear();
    if (!isPlainEntryName(name))
        return;
    // mkdir makes one level and returns false when the name exists, in which case the lists stay
    // as they are.
    if (QDir(folder).mkdir(name))
        refreshLists(w);
}

void renameFolder(EditorWindow& w)
{
    RenameCancelled = 0;
    if (RenameOldName.isEmpty())
        return;
    // Keeps only the last part of a path: "/a/docs" becomes "docs". Without a slash lastIndexOf
    // gives -1, so mid(0) keeps the whole name; a trailing slash leaves nothing, which
    // isPlainEntryName refuses below.
    RenameOldName = RenameOldName.mid(RenameOldName.lastIndexOf(QLatin1Char('/')) + 1);
    RenameNewName.clear();
    if (!showModal(Forms::frmRename) || RenameCancelled == 1)
        return;
    if (!isPlainEntryName(RenameOldName) || !isPlainEntryName(RenameNewName))
        return;
    // Both names are entries of the folder shown, the process's folder.
    QDir here(shownFolder(w));
    if (!taken(here.filePath(RenameNewName)) && here.rename(RenameOldName, RenameNewName))
        refreshLists(w);
}

void deleteFolder(EditorWindow& w)
{
    // Counts only the folder list's entries. Files do not show up here; rmdir refuses a folder
    // that still holds them.
    if (w.dirList->ListCount() > 0) {
        Dialogs::MsgBox(QStringLiteral("Directory is not empty!\nPlease delete files first."),
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QStringLiteral("Quorvel FTP info"));
        return;
    }
    if (HighlightedFolder.isEmpty())
        return;
    const QString question = QStringLiteral(" Removing  \" ") + HighlightedFolder
        + QStringLiteral(" \"\r\n Do you want to continue ?");
    if (Dialogs::MsgBox(question, Dialogs::Buttons::YesNo, Dialogs::Icon::Exclamation,
            QStringLiteral("Delete Selected File"), 1)
        != Dialogs::Answer::Yes)
        return;
    // Only an empty folder goes; one that still holds anything stays, and so
    // do the lists.
    const QString doomed = QDir::cleanPath(HighlightedFolder);
    // cleanPath has dropped any trailing slash, so "/a/b/" splits into the parent "/a" and the
    // name "b" instead of an empty name.
    QDir parent = QFileInfo(doomed).dir();
    const QString above = parent.absolutePath();
    if (doomed == QLatin1String("/") || !parent.rmdir(QFileInfo(doomed).fileName()))
        return;
    // The list moves to the entry above the removed one, then one level up once more.
    QDir up(above);
    // Removing "/a/b/c" leaves the list at "/a". At the root cdUp fails and the list stays there.
    w.dirList->setPath(up.cdUp() ? up.absolutePath() : above);
    refreshLists(w);
    SelectedFileName.clear();
}

void connectMenus(EditorWindow& w)
{
    EditorWindow* window = &w;
    // The window is the connection's context object, so the handlers end with it and the captured
    // pointer does not outlive it.
    QObject::connect(w.dirList, &DirListBox::Click, &w, [window](const QString& folder) {
        window->PaneFolder = window->dirList->Path();
        RenameOldName = folder;
        HighlightedFolder = folder;
        focusEditor(*window);
    });
    QObject::connect(w.filList, &FileListBox::Click, &w, [window](const QString& name) {
        focusEditor(*window);
        RenameOldName = name;
        SelectedFileName = name;
    });
    QObject::connect(w.dirList, &DirListBox::rightButtonDown, &w, [window](const QPoint& at) {
        if (window->mnudirList)
            window->mnudirList->popup(at);
    });
    QObject::connect(w.filList, &FileListBox::rightButtonDown, &w, [window](const QPoint& at) {
        if (window->mnufilList)
            window->mnufilList->popup(at);
    });
}

void registerMenuHandlers()
{
    // The window is looked up when the item is chosen, not when the handler is set, so an item
    // does nothing while no editor window exists.
    const auto on = [](const char* array, int index, void (*action)(EditorWindow&)) {
        EditorWindow::setMenuHandler(QString::fromLatin1(array), index, [action] {
            if (EditorWindow* w = EditorForm)
                action(*w);
        });
    };
    on("mnufilListItem", 1, &openChosenFile);
    on("mnufilListItem", 2, &renameFile);
    on("mnufilListItem", 3, &deleteFiles);
    on("mnudirListItem", 1, &createFolder);
    on("mnudirListItem", 2, &renameFolder);
    on("mnudirListItem", 3, &deleteFolder);
}

} // namespace FilePane

int RecycleFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return RecycleDone;
    const QString question = paths.size() == 1
        ? QStringLiteral("Are you sure you want to move \"%1\" to the trash?")
              .arg(QFileInfo(paths.first()).fileName())
        : QStringLiteral("Are you sure you want to move these %1 items to the trash?").arg(paths.size());
    if (Dialogs::MsgBox(
            question, Dialogs::Buttons::YesNo, Dialogs::Icon::Question, QStringLiteral("Confirm Delete"), 1)
        != Dialogs::Answer::Yes)
        return RecycleDeclined;
    for (const QString& path : paths) {
        QFile file(path);
        // A trash that cannot take the file must never turn into a deletion.
        if (!file.moveToTrash()) {
            // The two-argument arg() fills both places in one pass, so a "%2" inside the path is
            // not replaced by the error text. Files moved before this one remain in the trash.
            Dialogs::MsgBox(QStringLiteral("\"%1\" could not be moved to the trash (%2). It was not deleted.")
                                .arg(path, file.errorString()),
                Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QStringLiteral("Delete Error"));
            return RecycleFailed;
        }
    }
    return RecycleDone;
}

int FitListScrollWidth(QListWidget* list)
{
    if (!list)
        return 0;
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list->item(i)->text()));
    // An empty list gives 3; a widest entry of 120 pixels gives 123.
    const int extent = widest + 3;
    // The view's horizontal range follows its items' width.
    const int rowHeight
        = list->count() > 0 ? std::max(list->sizeHintForRow(0), metrics.height()) : metrics.height();
    // A size hint sets the height along with the width, so the row height is worked out beforehand
    // and passed on unchanged.
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSizeHint(QSize(extent, rowHeight));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setProperty("horizontalExtent", extent);
    return extent;
}
