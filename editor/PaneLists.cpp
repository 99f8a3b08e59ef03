/*
 * Fills the drive, folder and file lists of the pane and keeps them in step. A drive picked by the
 * user goes through driveChanged to DirListBox::setPath, whose Change signal runs folderChanged; a
 * double-clicked folder joins the same path at setPath. folderChanged then lists the files,
 * selects the drive that holds the folder, remembers the folder for that drive and makes it the
 * process's current folder. The chain does not loop, because selecting a drive from code does not
 * emit the activated signal that driveChanged listens to.
 */
#include "editor/PaneLists.h"

#include "core/CoreHooks.h"
#include "core/Globals.h"
#include "core/OpenDocument.h"
#include "editor/EditorWindow.h"
#include "editor/FilePaneMenus.h"
#include "editor/MainLoad.h"
#include "platform/Dialogs.h"
#include "platform/Wildcard.h"
#include "platform/editbox/RichTextBox.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

namespace {
// The slash in the prefix test keeps the match to whole path parts: "/dev/shm" is dropped,
// "/devices" is not. An overlay mount counts as real only at "/", where it is the root that a
// container sees.
bool isPseudoFileSystem(const QStorageInfo& volume)
{
    static const QStringList pseudoRoots
        = { QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"), QStringLiteral("/run") };
    const QString root = volume.rootPath();
    for (const QString& p : pseudoRoots)
        if (root == p || root.startsWith(p + QLatin1Char('/')))
            return true;
    const QByteArray type = volume.fileSystemType();
    if (type == "overlay")
        return root != QLatin1String("/");
    return type == "tmpfs" || type == "devtmpfs" || type == "squashfs";
}
// Empty until setMountLister is called, and an empty lister makes refreshDrives use machineMounts.
// Being a function-local static, it exists as soon as the first list needs it.
DriveListBox::MountLister& mountLister()
{
    static DriveListBox::MountLister lister;
    return lister;
}
} // namespace

void DriveListBox::setMountLister(MountLister lister)
{
    mountLister() = std::move(lister);
}

QStringList DriveListBox::machineMounts()
{
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && !isPseudoFileSystem(v) && !roots.contains(v.rootPath()))
            roots << v.rootPath();
    return roots;
}

DriveListBox::DriveListBox(QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(QStringLiteral("drvList"));
    refreshDrives();
}

// The chosen drive is read before clear() wipes it and is looked up again by path afterwards. If
// "/mnt/usb" is no longer mounted but its folder remains, setDrive settles on the nearest mount
// above it. "/" is added when the lister leaves it out, so the list is never empty.
void DriveListBox::refreshDrives()
{
    const QString current = Drive();
    clear();
    QStringList roots = mountLister() ? mountLister()() : machineMounts();
    roots.removeDuplicates();
    if (!roots.contains(QStringLiteral("/")))
        roots.prepend(QStringLiteral("/"));
    roots.sort();
    const QIcon icon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (const QString& r : roots)
        addItem(icon, r, r);
    if (!current.isEmpty())
        setDrive(current);
}

QString DriveListBox::Drive() const
{
    return currentData().toString();
}

// The longest root that contains the path wins. With "/" and "/home" listed, "/home/docs" matches
// both, and "/home" is taken with length 5 against 1; "/home2" matches only "/". On failure the
// selection stays as it was.
bool DriveListBox::setDrive(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    const QString abs = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    int best = -1;
    int bestLength = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        const bool holds
            = root == QLatin1String("/") || abs == root || abs.startsWith(root + QLatin1Char('/'));
        if (holds && root.length() > bestLength) {
            best = i;
            bestLength = root.length();
        }
    }
    if (best < 0)
        return false;
    setCurrentIndex(best);
    return true;
}

DirListBox::DirListBox(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("dirList"));
    // The path is copied out of the item before setPath runs, because Refresh deletes every item
    // in the list.
    connect(this, &QListWidget::itemDoubleClicked, this,
        [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
    connect(this, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { emit Click(item->data(Qt::UserRole).toString()); });
}

void DirListBox::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    if (event->button() != Qt::RightButton)
        return;
    // Qt has just highlighted the entry under the pointer: it is the entry the
    // menu's items act on, so it counts as clicked.
    if (QListWidgetItem* it = itemAt(event->position().toPoint())) {
        setCurrentItem(it);
        emit Click(it->data(Qt::UserRole).toString());
    }
    // Sent for a click on empty space too, in which case no Click precedes it.
    emit rightButtonDown(event->globalPosition().toPoint());
}

// Setting the folder already shown lists it again but emits no Change. Change comes after Refresh,
// so a listener finds the new path and the new rows together.
bool DirListBox::setPath(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        return false;
    const QString previous = m_path;
    m_path = QDir::cleanPath(info.absoluteFilePath());
    Refresh();
    // Whoever moves the list, a click or the program, the pane follows.
    if (m_path != previous)
        emit Change();
    return true;
}

QString DirListBox::entryPath(int row) const
{
    const QListWidgetItem* it = item(row);
    return it ? it->data(Qt::UserRole).toString() : QString();
}

// For "/home/docs" the chain is "/", "/home", "/home/docs", so m_ancestors is 3 and the
// sub-folders start at row 3, indented six spaces. List(-1) is then row 2, the folder shown, and
// List(0) the first sub-folder. Each row keeps its full path in UserRole, since its text is
// indented and holds only the last name.
void DirListBox::Refresh()
{
    clear();
    // Reset together with the rows, so that ListCount() gives 0 when there is no path.
    m_ancestors = 0;
    if (m_path.isEmpty())
        return;
    // Ancestors from the root down, each indented one step more, then the
    // folder's own sub-folders: the shape of a classic folder list.
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QStringList chain;
    // cdUp() returns false at the root, which ends the climb; prepending puts the root first.
    for (QDir d(m_path);;) {
        chain.prepend(d.absolutePath());
        if (!d.cdUp())
            break;
    }
    m_ancestors = int(chain.size());
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = p == QLatin1String("/") ? p : QFileInfo(p).fileName();
        auto* it = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, this);
        it->setData(Qt::UserRole, p);
        ++depth;
    }
    // Must come before the sub-folders are added: at this point the last row is the folder shown.
    setCurrentRow(count() - 1);
    // Hidden folders are left out, as QDir lists them only when QDir::Hidden is given.
    const QStringList subs
        = QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& s : subs) {
        auto* it = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + s, this);
        it->setData(Qt::UserRole, QDir(m_path).filePath(s));
    }
}

// The text of each item is the bare file name, which FileName() and Click hand on unchanged.
FileListBox::FileListBox(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("filList"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(
        this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit Click(item->text()); });
}

void FileListBox::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    if (event->button() != Qt::RightButton)
        return;
    // Qt selects the entry under a right click; Rename takes the last clicked
    // name and Delete the selection, so both must name the same file.
    if (QListWidgetItem* it = itemAt(event->position().toPoint())) {
        setCurrentItem(it);
        emit Click(it->text());
    }
    // A right click on empty space still counts if a file is current, and the menu then acts on
    // that file.
    if (currentItem())
        emit rightButtonDown(event->globalPosition().toPoint());
}

bool FileListBox::setPath(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        return false;
    m_path = QDir::cleanPath(info.absoluteFilePath());
    Refresh();
    return true;
}

void FileListBox::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    Refresh();
}

QString FileListBox::FileName() const
{
    const QListWidgetItem* it = currentItem();
    return it ? it->text() : QString();
}

QStringList FileListBox::listing(const QString& folder, const QString& pattern)
{
    QStringList names = filesMatching(folder, pattern);
    names.erase(std::remove_if(names.begin(), names.end(),
                    [](const QString& n) { return n.startsWith(QLatin1Char('.')); }),
        names.end());
    return names;
}

void FileListBox::Refresh()
{
    if (m_path.isEmpty()) {
        clear();
        m_names.clear();
        return;
    }
    // The time is taken before the listing: a file added in between gives the folder a newer time,
    // which refreshIfChanged will notice.
    m_stamp = QFileInfo(m_path).lastModified();
    show(listing(m_path, m_pattern));
}

// With an unchanged time, a folder altered 500 ms ago is listed again, while one altered 5 seconds
// ago returns at once. A missing time, or one in the future, also leads to a new listing. The rows
// are rebuilt only if the names differ, so the selection and scroll place are otherwise untouched.
void FileListBox::refreshIfChanged()
{
    if (m_path.isEmpty())
        return;
    const QDateTime stamp = QFileInfo(m_path).lastModified();
    // A folder's time changes whenever a name in it is added, removed or
    // renamed. Within a moment of a change the time may not yet tell two
    // changes apart, so the folder is listed again until it has settled.
    if (stamp.isValid() && stamp == m_stamp && stamp.msecsTo(QDateTime::currentDateTime()) > 2000)
        return;
    m_stamp = stamp;
    const QStringList names = listing(m_path, m_pattern);
    if (names != m_names)
        show(names);
}

// The selection is kept by name, not by row, because added or removed files shift the rows; a name
// that is gone leaves nothing selected. The scroll place is restored last, since setting the
// current row may scroll the list.
void FileListBox::show(const QStringList& names)
{
    const QString keep = FileName();
    const int scroll = verticalScrollBar()->value();
    setUpdatesEnabled(false);
    clear();
    addItems(names);
    m_names = names;
    if (!keep.isEmpty()) {
        const int row = int(names.indexOf(keep));
        if (row >= 0)
            setCurrentRow(row);
    }
    if (scroll > 0) {
        // The new rows are laid out later unless asked now, and until then the
        // bar has no range to keep the place in.
        doItemsLayout();
        verticalScrollBar()->setValue(scroll);
    }
    setUpdatesEnabled(true);
}

namespace FilePane {

namespace {
void focusEditor(EditorWindow& w)
{
    if (RichTextBox* box = w.txtEdit[ActiveDocument])
        box->setFocus();
}
} // namespace

void folderChanged(EditorWindow& w)
{
    const QString folder = w.dirList->Path();
    w.filList->setPath(folder);
    w.PaneFolder = folder;
    // A folder reached through its ancestors may lie on another mount.
    w.drvList->setDrive(folder);
    w.PaneDrive = w.drvList->Drive();
    // The folder is filed under the drive that really holds it. Going up from the mount
    // "/mnt/data" to "/mnt" stores "/mnt" for "/", while "/mnt/data" keeps the folder last seen
    // there.
    w.drvList->rememberFolder(w.PaneDrive, folder);
    QDir::setCurrent(folder);
    focusEditor(w);
}

// Three characters also cover longer endings: "photo.jpeg" ends in "peg" and is a Picture,
// "scan.tiff" ends in "iff" and is an OtherPicture. Whatever is in neither list, such as
// "page.html" with "tml", is Text.
FileKind fileKind(const QString& path)
{
    static const QStringList shown = { "gif", "jpg", "peg", "png" };
    static const QStringList other
        = { "tif", "iff", "psd", "dcs", "eps", "pcx", "sct", "ras", "tga", "bmp", "dib" };
    const QString end = path.right(3).toLower();
    if (shown.contains(end))
        return FileKind::Picture;
    if (other.contains(end))
        return FileKind::OtherPicture;
    return FileKind::Text;
}

void openChosenFile(EditorWindow& w)
{
    const QString name = w.filList->FileName();
    if (name.isEmpty())
        return;
    const QString path = QDir(w.filList->Path()).filePath(name);
    switch (fileKind(path)) {
    case FileKind::OtherPicture:
        focusEditor(w);
        return;
    case FileKind::Picture:
        focusEditor(w);
        callHook(coreHooks().ShowPictureInQuickImage, path);
        return;
    case FileKind::Text:
        OpenDocumentDirect(path, path, name);
        return;
    }
}

// Each pass reads the drive afresh, so Retry tests the same drive again and Cancel goes on to test
// the home folder's drive.
void driveChanged(EditorWindow& w)
{
    for (;;) {
        const QString drive = w.drvList->Drive();
        if (drive.isEmpty())
            return;
        const QFileInfo root(drive);
        if (!root.isDir() || !root.isReadable() || !QDir(drive).exists()) {
            const Dialogs::Answer answer
                = Dialogs::MsgBox(QStringLiteral("There is no disk in the specified drive."),
                    Dialogs::Buttons::RetryCancel, Dialogs::Icon::Exclamation);
            if (answer == Dialogs::Answer::Retry)
                continue;
            // Back to the drive of the home folder, and on from there.
            const QString home = MainLoad::fallbackPaneFolder();
            // Ends the loop when the home folder's drive cannot be selected or is the very one
            // that just failed; otherwise Cancel would ask the same question forever.
            if (!w.drvList->setDrive(home) || w.drvList->Drive() == drive) {
                focusEditor(w);
                return;
            }
            continue;
        }
        QString folder = w.drvList->rememberedFolder(drive);
        // A remembered folder that went away: the drive's root.
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = drive;
        // When the folder differs from the one shown, folderChanged has already run by the time
        // setPath returns.
        if (!w.dirList->setPath(folder))
            w.dirList->setPath(MainLoad::fallbackPaneFolder());
        // Needed even after setPath: if the list already showed this folder, no Change was emitted
        // and folderChanged did not run.
        w.PaneDrive = drive;
        if (!w.PaneFolder.isEmpty())
            QDir::setCurrent(w.PaneFolder);
        focusEditor(w);
        return;
    }
}

// To be called once per window, as a second call would run each handler twice. The window is the
// context object, so its connections end with it.
void connectLists(EditorWindow& w)
{
    EditorWindow* window = &w;
    QObject::connect(w.dirList, &DirListBox::Change, &w, [window] { folderChanged(*window); });
    // activated is emitted only for a choice by the user, unlike currentIndexChanged, which
    // setDrive would also set off.
    QObject::connect(w.drvList, &QComboBox::activated, &w, [window] { driveChanged(*window); });
    QObject::connect(w.filList, &QListWidget::itemDoubleClicked, &w, [window] { openChosenFile(*window); });
    connectMenus(w);
}

} // namespace FilePane
