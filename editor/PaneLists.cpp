#include "editor/PaneLists.h"

#include "core/CoreHooks.h"
#include "core/Globals.h"
#include "core/OpenDocument.h"
#include "editor/EditorWindow.h"
#include "platform/Wildcard.h"
#include "platform/editbox/RichTextBox.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyle>

namespace {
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
} // namespace

DriveListBox::DriveListBox(QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(QStringLiteral("drvList"));
    refreshDrives();
}

void DriveListBox::refreshDrives()
{
    const QString current = Drive();
    clear();
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && !isPseudoFileSystem(v) && !roots.contains(v.rootPath()))
            roots << v.rootPath();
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
    connect(this, &QListWidget::itemDoubleClicked, this,
        [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
}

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

void DirListBox::Refresh()
{
    clear();
    if (m_path.isEmpty())
        return;
    // Ancestors from the root down, each indented one step more, then the
    // folder's own sub-folders: the shape of a classic folder list.
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QStringList chain;
    for (QDir d(m_path);;) {
        chain.prepend(d.absolutePath());
        if (!d.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = p == QLatin1String("/") ? p : QFileInfo(p).fileName();
        auto* it = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, this);
        it->setData(Qt::UserRole, p);
        ++depth;
    }
    setCurrentRow(count() - 1);
    const QStringList subs
        = QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& s : subs) {
        auto* it = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + s, this);
        it->setData(Qt::UserRole, QDir(m_path).filePath(s));
    }
}

FileListBox::FileListBox(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("filList"));
    setSelectionMode(QAbstractItemView::SingleSelection);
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

void FileListBox::Refresh()
{
    const QString keep = FileName();
    clear();
    if (m_path.isEmpty())
        return;
    addItems(filesMatching(m_path, m_pattern));
    if (!keep.isEmpty()) {
        const auto found = findItems(keep, Qt::MatchExactly);
        if (!found.isEmpty())
            setCurrentItem(found.first());
    }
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
    w.PaneDrive = w.drvList->Drive();
    QDir::setCurrent(folder);
    focusEditor(w);
}

void openChosenFile(EditorWindow& w)
{
    const QString name = w.filList->FileName();
    if (name.isEmpty())
        return;
    const QString path = QDir(w.filList->Path()).filePath(name);
    static const QStringList pictures = { "tif", "iff", "psd", "dcs", "eps", "pcx", "sct", "ras", "tga",
        "bmp", "dib", "gif", "jpg", "peg", "png" };
    const QString ending = path.right(3).toLower();
    if (pictures.contains(ending)) {
        static const QStringList forQuickImage = { "gif", "jpg", "peg", "png" };
        if (forQuickImage.contains(ending) && coreHooks().ShowPictureInQuickImage)
            coreHooks().ShowPictureInQuickImage(QFileInfo(path).absoluteFilePath());
        else
            focusEditor(w);
        return;
    }
    OpenDocumentDirect(path, path, name);
}

void connectLists(EditorWindow& w)
{
    EditorWindow* window = &w;
    QObject::connect(w.dirList, &DirListBox::Change, &w, [window] { folderChanged(*window); });
    QObject::connect(w.drvList, &QComboBox::activated, &w, [window] {
        const QString drive = window->drvList->Drive();
        window->dirList->setPath(drive);
        window->PaneDrive = drive;
        focusEditor(*window);
    });
    QObject::connect(w.filList, &QListWidget::itemDoubleClicked, &w, [window] { openChosenFile(*window); });
}

} // namespace FilePane
