// The FTP window's transfer runs: uploads and downloads queued from the
// selections and worked off one file per completed step, and the deletion
// loop over the selected remote files.
#include "editor/PaneLists.h"
#include "ftp/ListingParser.h"
#include "ftp/frmFtpMain.h"
#include "kit/ProgressLabel.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSoundEffect>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

const QString kSending = QStringLiteral("Sending File. Bytes Transmitted = ");
const QString kReceiving = QStringLiteral("Retrieving File. Bytes Received = ");

QString joinPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

void frmFtpMain::disableForTransfer()
{
    for (QWidget* w : std::initializer_list<QWidget*> { ListView1, filLocal, dirLocal, drvLocal, cboSound,
             cmdMakeDir, cmdRemoveDir, cmdRename, cmdDelete, cmdDnload, cmdUpload })
        w->setEnabled(false);
    cmdAbort->setProperty("tag", QStringLiteral("1"));
    cmdAbort->show();
}

void frmFtpMain::startUpload()
{
    disableForTransfer();
    DownloadRunning = false;
    UploadRunning = true;
    QueueIndex = 1;
    QueueLocalFiles();
}

void frmFtpMain::startDownload()
{
    disableForTransfer();
    QueueRemoteFiles();
}

void frmFtpMain::QueueLocalFiles()
{
    UploadQueue.clear();
    const QString folder = dirLocal->Path();
    for (int row = 0; row < filLocal->count(); ++row) {
        QListWidgetItem* item = filLocal->item(row);
        if (!item->isSelected())
            continue;
        // Names are taken as they are: a blank at either end is part of the name.
        const QString path = joinPath(folder, item->text());
        UploadQueue.append({ path, QFileInfo(path).size() });
    }
    // Every selected file is queued: they are let go at once, not one by
    // one (each of which tells every watcher of the selection again).
    if (!UploadQueue.isEmpty())
        filLocal->clearSelection();
    PutFiles();
}

void frmFtpMain::PutFiles()
{
    cmdAbort->setProperty("tag", QStringLiteral("1"));
    ProgressBar1[0]->clear();
    setProgressRed(false);
    while (QueueIndex >= 1 && QueueIndex <= UploadQueue.size()) {
        const QueuedFile& file = UploadQueue[QueueIndex - 1];
        Ftp1->setSourceFile(file.name);
        Ftp1->setTargetFile(QFileInfo(file.name).fileName());
        ExpectedSize = file.size;
        ++QueueIndex;
        ProgressPrefix = kSending;
        ProgressBar1[1]->setText(kSending + QLatin1Char('0'));
        Ftp1->setTransferType(optType[0]->isChecked() ? 0 : 1);
        const ftp::FtpCall call = Ftp1->PutFile();
        if (call)
            return;
        if (call.code == 20603) {
            --QueueIndex;
            Timer1->setInterval(2000);
            Timer1->start();
            return;
        }
        ProgressBar1[0]->clear();
    }
    UploadRunning = false;
    ProgressBar1[1]->setText(QStringLiteral("File sent successfully!"));
    giveSound();
    cmdAbort->hide();
    RefreshRemoteList();
}

void frmFtpMain::QueueRemoteFiles()
{
    RemoteQueue.clear();
    QueueIndex = 0;
    const QList<int> selected = ListView1->selectedRows();
    for (int row = 0; row < ListView1->count(); ++row) {
        if (!selected.contains(row))
            continue;
        const ftp::RemoteEntry& entry = ListView1->entry(row);
        if (entry.kind == ftp::RemoteKind::ParentEntry || entry.kind == ftp::RemoteKind::Folder)
            continue;
        RemoteQueue.append({ entry.name.trimmed(), std::max<qint64>(entry.size, 0) });
    }
    if (DeleteMode)
        DelRemoteFiles();
    else
        GetFiles();
}

void frmFtpMain::GetFiles()
{
    cmdAbort->setProperty("tag", QStringLiteral("1"));
    DownloadRunning = true;
    while (QueueIndex < RemoteQueue.size()) {
        cmdAbort->show();
        ++QueueIndex;
        const QueuedFile& file = RemoteQueue[QueueIndex - 1];
        const QString name = file.name.trimmed();
        // The server chooses the names: one that would land outside the
        // chosen folder is refused, and the run goes on with the next file.
        const ftp::LocalPathResult where = ftp::localPathForRemoteName(dirLocal->Path(), name);
        if (!where.ok) {
            warn(QStringLiteral("\"%1\" was not downloaded:\n%2").arg(name, where.error));
            continue;
        }
        if (QFileInfo::exists(where.path)) {
            flushLog();
            const Dialogs::Answer answer = Dialogs::MsgBox(
                QStringLiteral("\"%1\" already exists in this folder.\nReplace it?").arg(name),
                Dialogs::Buttons::YesNo, Dialogs::Icon::Question, QStringLiteral("Replace File"), 1, this);
            if (answer != Dialogs::Answer::Yes)
                continue;
        }
        Ftp1->setSourceFile(name);
        Ftp1->setTargetFile(where.path);
        ExpectedSize = file.size;
        ProgressPrefix = kReceiving;
        ProgressBar1[1]->setText(kReceiving + QLatin1Char('0'));
        m_holdLog = true;
        const ftp::FtpCall call = Ftp1->GetFile();
        refreshLocalSoon();
        if (call)
            return;
        m_holdLog = false;
        warn(QStringLiteral("Error (%1) %2").arg(call.code).arg(call.text));
    }
    m_holdLog = false;
    flushLog();
    ProgressPrefix.clear();
    ProgressBar1[1]->setText(QStringLiteral("File received successfully!"));
    giveSound();
    cmdAbort->hide();
    if (m_localRefresh)
        m_localRefresh->stop();
    filLocal->Refresh();
    enablePanes();
}

void frmFtpMain::DelRemoteFiles()
{
    QueueIndex = 1;
    for (const QueuedFile& file : std::as_const(RemoteQueue)) {
        const Dialogs::Answer answer = Dialogs::MsgBox(
            QStringLiteral(" Deleting  \"%1\"\r\n Do you want to continue ?").arg(file.name),
            Dialogs::Buttons::YesNo, Dialogs::Icon::Exclamation, QStringLiteral("Delete Selected File"), 1,
            this);
        if (answer != Dialogs::Answer::Yes) {
            DeleteMode = false;
            enablePanes();
            return;
        }
        Ftp1->setTargetFile(file.name.trimmed());
        Ftp1->DeleteFile();
        if (!wait(1))
            return;
        ++QueueIndex;
    }
    DeleteMode = false;
    RefreshRemoteList();
}

void frmFtpMain::Ftp1_TransferProgress(qint64 bytes)
{
    ProgressBar1[1]->setText(ProgressPrefix + QString::number(bytes));
    if (ExpectedSize <= 0 || !(UploadRunning || DownloadRunning)) {
        setProgressRed(false);
        return;
    }
    const QString text = QStringLiteral("%1% Completed")
                             .arg(bytes / ExpectedSize * 100 + bytes % ExpectedSize * 100 / ExpectedSize);
    const bool done = text.startsWith(QLatin1String("100"));
    // A finished file's red percentage is drawn at once, before the next
    // file's start clears it; one already showing needs no drawing again.
    const bool shown = ProgressBar1[0]->text() == text && m_progressRed == done;
    ProgressBar1[0]->setText(text);
    setProgressRed(done);
    if (done && !shown)
        ProgressBar1[0]->repaint();
}

void frmFtpMain::refreshLocalSoon()
{
    if (!m_localRefresh) {
        m_localRefresh = new QTimer(this);
        m_localRefresh->setSingleShot(true);
        m_localRefresh->setInterval(250);
        connect(m_localRefresh, &QTimer::timeout, this, [this] { filLocal->Refresh(); });
    }
    if (!m_localRefresh->isActive())
        m_localRefresh->start();
}

QString frmFtpMain::notifySoundPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/notify.wav");
}

void frmFtpMain::giveSound()
{
    switch (cboSound->currentIndex()) {
    case 1:
        QApplication::beep();
        break;
    case 2: {
        // Played without waiting; a missing file or no sound device stays
        // silent rather than falling back to another sound.
        const QString path = notifySoundPath();
        if (!QFileInfo(path).isFile())
            break;
        auto* sound = findChild<QSoundEffect*>(QStringLiteral("notifySound"));
        if (!sound) {
            sound = new QSoundEffect(this);
            sound->setObjectName(QStringLiteral("notifySound"));
            sound->setSource(QUrl::fromLocalFile(path));
        }
        sound->play();
        break;
    }
    default:
        break;
    }
}
