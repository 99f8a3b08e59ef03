// The FTP window's file actions on the active side, the enabling of the
// action buttons as the panes are clicked, and the pop-up menus.
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "ftp/HostProfiles.h"
#include "ftp/frmFtpMain.h"
#include "ftp/frmFtpSetup.h"
#include "kit/FormNames.h"
#include "kit/ProgressLabel.h"
#include "platform/Dialogs.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

enum Pane { LocalFolders = 1, LocalFiles = 3, Remote = 4 };

QString joinPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// A name typed for something inside the open folder; one holding a path
// separator would reach elsewhere.
bool plainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

Dialogs::Answer confirm(const QString& verb, const QString& name, QWidget* owner)
{
    return Dialogs::MsgBox(QStringLiteral(" %1  \"%2\"\r\n Do you want to continue ?").arg(verb, name),
        Dialogs::Buttons::YesNo, Dialogs::Icon::Exclamation, QStringLiteral("Delete Selected File"), 1,
        owner);
}

void openModal(const QString& form)
{
    WindowRegistry::open(form, WindowRegistry::ShowMode::Modal);
}

} // namespace

void frmFtpMain::buildPopUp()
{
    mnuPopUp = new QMenu(this);
    mnuPopUp->setObjectName(QStringLiteral("mnuPopUp"));
    const char* captions[] = { nullptr, "MkDir", "RmDir", "Rename", "Delete", "-", "Upload", "Download", "-",
        "Set as startup folder", "-", "CHMOD" };
    for (int index = 1; index <= 11; ++index) {
        QAction* item = mnuPopUp->addAction(QString::fromLatin1(captions[index]));
        item->setObjectName(QStringLiteral("mnuPopUpItem(%1)").arg(index));
        if (QLatin1String(captions[index]) == QLatin1String("-"))
            item->setSeparator(true);
        else
            connect(item, &QAction::triggered, this, [this, index] { mnuPopUpItem_Click(index); });
        mnuPopUpItem[size_t(index)] = item;
    }
}

void frmFtpMain::connectPanes()
{
    connect(dirLocal, &QListWidget::itemClicked, this, [this] { dirLocal_Click(); });
    connect(filLocal, &QListWidget::itemClicked, this, [this] { filLocal_Click(); });
    connect(dirLocal, &DirListBox::Change, this, [this] { LocalFolderPath = dirLocal->Path(); });
    connect(drvLocal, &QComboBox::activated, this, [this] {
        // A drive that went away: back to the one holding the program.
        if (!QFileInfo(drvLocal->Drive()).isDir()) {
            drvLocal->setDrive(QCoreApplication::applicationDirPath());
            dirLocal->setPath(drvLocal->Drive());
        }
        for (QWidget* w : std::initializer_list<QWidget*> { cmdMakeDir, cmdRemoveDir, cmdRename, cmdDelete })
            w->setEnabled(true);
    });
    // After the list has handled the press, so that the entry pressed is the selected one.
    connect(ListView1, &RemoteListView::pressed, this, [this](Qt::MouseButton button, int) {
        QTimer::singleShot(0, this, [this, button] { ListView1_MouseDown(button); });
    });
    dirLocal->installEventFilter(this);
    filLocal->installEventFilter(this);
    dirLocal->viewport()->installEventFilter(this);
    filLocal->viewport()->installEventFilter(this);
}

bool frmFtpMain::eventFilter(QObject* watched, QEvent* event)
{
    const bool onFolders = watched == dirLocal || watched == dirLocal->viewport();
    const bool onFiles = watched == filLocal || watched == filLocal->viewport();
    if (onFolders || onFiles) {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (onFolders)
                dirLocal_GotFocus();
            else
                filLocal_GotFocus();
            break;
        case QEvent::MouseButtonPress: {
            const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
            if (onFolders)
                dirLocal_MouseDown(button);
            else
                filLocal_MouseDown(button);
            break;
        }
        case QEvent::MouseButtonRelease:
            showLocalArrow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmFtpMain::showLocalArrow()
{
    imgArrow[1]->show();
    imgArrow[2]->hide();
}

void frmFtpMain::clearProgress()
{
    ProgressBar1[1]->clear();
    ProgressBar1[0]->clear();
    setProgressRed(false);
}

void frmFtpMain::refreshEditorFolders()
{
    if (EditorForm && EditorForm->dirList)
        EditorForm->dirList->Refresh();
}

void frmFtpMain::refreshEditorFiles()
{
    if (EditorForm && EditorForm->filList)
        EditorForm->filList->Refresh();
}

// ---------------------------------------------------------------------------
// Panes.

void frmFtpMain::dirLocal_Click()
{
    showLocalArrow();
    const int row = dirLocal->currentRow();
    if (row >= 0)
        RenameOldName = LocalFolderPath = dirLocal->entryPath(row);
    ActivePane = LocalFolders;
    clearProgress();
}

void frmFtpMain::dirLocal_GotFocus()
{
    filLocal->clearSelection();
    cmdDnload->setEnabled(false);
    cmdUpload->setEnabled(false);
    cmdMakeDir->setEnabled(true);
    cmdRemoveDir->setEnabled(true);
    cmdRename->setEnabled(true);
    cmdDelete->setEnabled(false);
}

void frmFtpMain::dirLocal_MouseDown(Qt::MouseButton button)
{
    showLocalArrow();
    if (button != Qt::RightButton)
        return;
    for (int index = 1; index <= 11; ++index)
        mnuPopUpItem[size_t(index)]->setVisible(index <= 3);
    mnuPopUp->popup(QCursor::pos());
}

void frmFtpMain::filLocal_Click()
{
    QListWidgetItem* item = filLocal->currentItem();
    SelectedEntryName = RenameOldName = item ? item->text() : QString();
    ActivePane = LocalFiles;
    clearProgress();
}

void frmFtpMain::filLocal_GotFocus()
{
    cmdDnload->setEnabled(false);
    flushLog();
    const QString log = txtDebug->toPlainText();
    if (log.isEmpty() || log == QLatin1String("Disconnected...")) {
        cmdUpload->setEnabled(false);
    } else if (filLocal->count() == 0) {
        cmdUpload->setEnabled(false);
        mnuPopUpItem[6]->setEnabled(false);
    }
    cmdMakeDir->setEnabled(false);
    cmdRemoveDir->setEnabled(false);
    cmdRename->setEnabled(true);
    cmdDelete->setEnabled(true);
}

void frmFtpMain::filLocal_MouseDown(Qt::MouseButton button)
{
    showLocalArrow();
    for (int index = 8; index <= 11; ++index)
        mnuPopUpItem[size_t(index)]->setVisible(false);
    const bool connected = !cmdConnect->isEnabled();
    if (button == Qt::RightButton && filLocal->count() > 0) {
        mnuPopUpItem[3]->setVisible(true);
        mnuPopUpItem[4]->setVisible(true);
        mnuPopUpItem[5]->setVisible(connected);
        mnuPopUpItem[6]->setVisible(connected);
        for (int index : { 1, 2, 7 })
            mnuPopUpItem[size_t(index)]->setVisible(false);
        mnuPopUp->popup(QCursor::pos());
    }
    cmdUpload->setEnabled(connected);
}

void frmFtpMain::ListView1_Click(int row)
{
    if (ListView1->count() == 0)
        return;
    const QList<int> selected = ListView1->selectedRows();
    if (row < 0 || row >= ListView1->count() || !selected.contains(row))
        row = selected.isEmpty() ? -1 : selected.last();
    const ftp::RemoteEntry* entry = row >= 0 ? &ListView1->entry(row) : nullptr;
    if (entry) {
        RemoteTargetName = SelectedEntryName = RenameOldName = entry->name.trimmed();
        if (!(UploadRunning && DownloadRunning))
            ExpectedSize = std::max<qint64>(entry->size, 0);
    }
    ActivePane = Remote;
    imgArrow[2]->show();
    imgArrow[1]->hide();
    cmdMakeDir->setEnabled(true);
    cmdUpload->setEnabled(false);
    const bool folderLike = entry && entry->isFolderLike();
    const bool file = entry && !folderLike && entry->kind != ftp::RemoteKind::ParentEntry;
    cmdRemoveDir->setEnabled(folderLike);
    cmdRename->setEnabled(file);
    cmdDelete->setEnabled(file);
    cmdDnload->setEnabled(file);
    clearProgress();
}

void frmFtpMain::ListView1_MouseDown(Qt::MouseButton button)
{
    if (ListView1->count() == 0)
        return;
    if (ListView1->selectedRows().isEmpty())
        ListView1->selectRow(0);
    if (button != Qt::RightButton)
        return;
    const int row = ListView1->currentRow() >= 0 ? ListView1->currentRow() : ListView1->selectedRows().last();
    const ftp::RemoteKind kind = ListView1->entry(row).kind;
    auto show = [this](std::initializer_list<int> items, bool visible) {
        for (int index : items)
            mnuPopUpItem[size_t(index)]->setVisible(visible);
    };
    show({ 1 }, true);
    show({ 6 }, false);
    if (kind == ftp::RemoteKind::ParentEntry) {
        show({ 8, 9 }, true);
        show({ 2, 3, 4, 5, 7, 10, 11 }, false);
    } else {
        if (kind == ftp::RemoteKind::Folder) {
            show({ 2, 3, 8, 9 }, true);
            show({ 4, 5, 6, 7 }, false);
        } else {
            show({ 3, 4, 5, 7 }, true);
            show({ 2, 8, 9 }, false);
        }
        const bool unix
            = LastAttributes.startsWith(QLatin1Char('d')) || LastAttributes.startsWith(QLatin1Char('-'));
        show({ 10, 11 }, unix);
    }
    mnuPopUp->popup(QCursor::pos());
}

// ---------------------------------------------------------------------------
// Actions.

void frmFtpMain::mnuPopUpItem_Click(int index)
{
    switch (index) {
    case 1:
        if (ActivePane == LocalFolders)
            localMakeDir();
        else if (ActivePane == Remote)
            remoteMakeDir();
        break;
    case 2:
        if (ActivePane == LocalFolders)
            localRemoveDir();
        else if (ActivePane == Remote)
            remoteRemoveDir();
        break;
    case 3:
        if (ActivePane == LocalFiles)
            localRename(false);
        else if (ActivePane == LocalFolders)
            localRename(true);
        else if (ActivePane == Remote)
            remoteRename();
        break;
    case 4:
        if (ActivePane == LocalFiles) {
            localDelete();
        } else if (ActivePane == Remote) {
            DeleteMode = true;
            QueueRemoteFiles();
            cmdRename->setEnabled(false);
            cmdDelete->setEnabled(false);
        }
        break;
    case 6:
        startUpload();
        break;
    case 7:
        startDownload();
        break;
    case 9:
        if (ActivePane == Remote)
            setStartupFolder();
        break;
    case 11:
        if (ActivePane == Remote)
            chmod();
        break;
    default:
        break;
    }
}

void frmFtpMain::localMakeDir()
{
    NewDirectoryName.clear();
    openModal(Forms::frmFtpInput);
    const QString name = NewDirectoryName;
    NewDirectoryName.clear();
    if (!plainName(name) || !QDir(dirLocal->Path()).mkdir(name))
        return;
    dirLocal->Refresh();
    refreshEditorFolders();
}

void frmFtpMain::remoteMakeDir()
{
    NewDirectoryName.clear();
    openModal(Forms::frmFtpInput);
    if (NewDirectoryName.isEmpty())
        return;
    Ftp1->setRemoteDirectory(NewDirectoryName);
    Ftp1->MakeDir();
    NewDirectoryName.clear();
}

void frmFtpMain::localRemoveDir()
{
    if (filLocal->count() > 0) {
        Dialogs::MsgBox(QStringLiteral("Directory is not empty!\nPlease delete files first."),
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QStringLiteral("Quorvel FTP info"), 0, this);
        return;
    }
    if (LocalFolderPath.isEmpty())
        return;
    if (confirm(QStringLiteral("Removing"), LocalFolderPath, this) != Dialogs::Answer::Yes)
        return;
    const QString removed = QDir::cleanPath(LocalFolderPath);
    // Only an empty folder goes: anything left in it (a sub-folder, a hidden
    // file) keeps it where it is.
    if (!QDir().rmdir(removed))
        return;
    if (removed == QDir::cleanPath(dirLocal->Path()))
        dirLocal->setPath(QFileInfo(removed).absolutePath());
    dirLocal->Refresh();
    LocalFolderPath = dirLocal->Path();
    refreshEditorFiles();
}

void frmFtpMain::remoteRemoveDir()
{
    RemoteRmDirPending = false;
    const QList<int> selected = ListView1->selectedRows();
    const int row = ListView1->currentRow() >= 0 ? ListView1->currentRow()
                                                 : (selected.isEmpty() ? -1 : selected.last());
    if (row < 0 || ListView1->entry(row).kind != ftp::RemoteKind::Folder)
        return;
    if (confirm(QStringLiteral("Removing"), SelectedEntryName, this) != Dialogs::Answer::Yes) {
        ListView1->setFocus();
        return;
    }
    RemoteRmDirPending = true;
    Ftp1->setRemoteDirectory(SelectedEntryName.trimmed());
    Ftp1->RemoveDir();
}

void frmFtpMain::localRename(bool folder)
{
    RenameCancelled = 0;
    const QString open = dirLocal->Path();
    if (RenameOldName.isEmpty())
        return;
    if (folder)
        RenameOldName = RenameOldName.section(QLatin1Char('/'), -1);
    else
        RenameOldPath = joinPath(open, RenameOldName);
    RenameNewName.clear();
    openModal(Forms::frmFtpRename);
    const QString oldName = RenameOldName;
    const QString newName = RenameNewName;
    RenameOldName.clear();
    RenameNewName.clear();
    if (RenameCancelled == 1 || !plainName(newName))
        return;
    if (folder) {
        if (QDir(open).rename(oldName, newName)) {
            dirLocal->Refresh();
            refreshEditorFolders();
        }
        return;
    }
    RenameNewPath = joinPath(open, newName);
    if (QFileInfo::exists(RenameNewPath) || !QFile::rename(RenameOldPath, RenameNewPath))
        return;
    cmdRename->setEnabled(false);
    cmdDelete->setEnabled(false);
    filLocal->Refresh();
    refreshEditorFiles();
}

void frmFtpMain::remoteRename()
{
    if (ListView1->selectedRows().isEmpty())
        return;
    RenameCancelled = 0;
    RenameOldName = SelectedEntryName;
    RenameNewName.clear();
    openModal(Forms::frmFtpRename);
    const QString newName = RenameNewName.trimmed();
    RenameOldName.clear();
    RenameNewName.clear();
    if (RenameCancelled == 1 || newName.isEmpty())
        return;
    Ftp1->Rename(SelectedEntryName.trimmed(), newName);
    cmdRename->setEnabled(false);
    cmdDelete->setEnabled(false);
}

void frmFtpMain::localDelete()
{
    const QString open = dirLocal->Path();
    QStringList chosen;
    for (int row = 0; row < filLocal->count(); ++row)
        if (filLocal->item(row)->isSelected())
            chosen << filLocal->item(row)->text();
    for (const QString& name : std::as_const(chosen)) {
        if (confirm(QStringLiteral("Deleting"), name, this) == Dialogs::Answer::Yes) {
            QFile::remove(joinPath(open, name));
        } else {
            cmdDelete->setEnabled(false);
            cmdRename->setEnabled(false);
        }
    }
    cmdRename->setEnabled(false);
    cmdDelete->setEnabled(false);
    filLocal->Refresh();
    refreshEditorFiles();
}

void frmFtpMain::setStartupFolder()
{
    const QList<int> selected = ListView1->selectedRows();
    const int row = ListView1->currentRow() >= 0 && selected.contains(ListView1->currentRow())
        ? ListView1->currentRow()
        : (selected.isEmpty() ? -1 : selected.last());
    const QString current = lblCurDirectory->property("tag").toString();
    QString folder;
    if (row < 0 || ListView1->entry(row).kind == ftp::RemoteKind::ParentEntry)
        folder = current;
    else if (ListView1->entry(row).kind == ftp::RemoteKind::Folder)
        folder = current + QLatin1Char('/') + ListView1->entry(row).name.trimmed();
    else
        return;
    frmFtpSetup* s = setup();
    SaveSettingValue(
        s->remotehostname->text(), HostProfiles::kApplication, QStringLiteral("RemoteDir"), folder);
    cboRemoteHost_Click();
    if (frmFtpSetup* again = loadedSetup())
        again->txtRemote->update();
}

void frmFtpMain::chmod()
{
    ChmodAttributes.clear();
    for (int row : ListView1->selectedRows())
        ChmodAttributes = ListView1->entry(row).attributes;
    openModal(Forms::frmFtpAttr);
}
