// The FTP window's connection and the sequencing of remote operations: each
// completed operation starts the next step from Ftp1_OperationDone.
#include "core/WindowRegistry.h"
#include "editor/PaneLists.h"
#include "ftp/frmFtpMain.h"
#include "ftp/frmFtpSetup.h"
#include "kit/FormNames.h"
#include "kit/ProgressLabel.h"
#include "platform/Dialogs.h"
#include "platform/editbox/RichTextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <utility>

namespace {

int s_waitMsPerSecond = 1000;

const QString kLineEnd = QStringLiteral("\r\n");

// The server's text goes into the log as plain text, its line ends as the box's own.
QString asLogText(QString text)
{
    text.replace(kLineEnd, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void appendTo(QPlainTextEdit* box, const QString& text)
{
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    end.insertText(asLogText(text));
    box->moveCursor(QTextCursor::End);
    box->ensureCursorVisible();
}

} // namespace

void frmFtpMain::setWaitMsPerSecond(int ms)
{
    s_waitMsPerSecond = ms;
}

int frmFtpMain::waitMsPerSecond()
{
    return s_waitMsPerSecond;
}

bool frmFtpMain::wait(double seconds)
{
    QPointer<frmFtpMain> self = this;
    QEventLoop loop;
    QTimer::singleShot(int(seconds * s_waitMsPerSecond), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    return !self.isNull() && !self->m_closing;
}

void frmFtpMain::appendLog(const QString& text)
{
    flushLog();
    appendTo(txtDebug, text);
}

void frmFtpMain::holdLog(const QString& text)
{
    if (!m_holdLog) {
        appendLog(text);
        return;
    }
    // Converted piece by piece, as separate appends would be: a CR ending one
    // line and an LF starting the next are two breaks, not one.
    m_heldLog += asLogText(text);
    if (!m_logFlush) {
        m_logFlush = new QTimer(this);
        m_logFlush->setSingleShot(true);
        m_logFlush->setInterval(kLogHoldMs);
        connect(m_logFlush, &QTimer::timeout, this, &frmFtpMain::flushLog);
    }
    if (!m_logFlush->isActive())
        m_logFlush->start();
}

void frmFtpMain::flushLog()
{
    if (m_logFlush)
        m_logFlush->stop();
    if (m_heldLog.isEmpty())
        return;
    const QString text = std::exchange(m_heldLog, QString());
    appendTo(txtDebug, text);
}

void frmFtpMain::setProgressRed(bool red)
{
    if (red == m_progressRed)
        return;
    m_progressRed = red;
    QPalette palette;
    if (red) {
        palette = ProgressBar1[0]->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
    }
    // An empty palette hands the label back the window's colours.
    ProgressBar1[0]->setPalette(palette);
}

// ---------------------------------------------------------------------------
// Connect, Disconnect, Abort.

void frmFtpMain::cmdConnect_Click()
{
    UploadRunning = false;
    m_holdLog = false;
    m_heldLog.clear();
    txtDebug->clear();
    frmFtpSetup* s = setup();
    OpenStartupRemoteDir = !s->txtRemote->text().isEmpty();
    ShowBusyAnimation(true);
    Ftp1->setConnectOption(1);
    Ftp1->setSynchronous(s->optSync[0]->isChecked());
    Ftp1->setPassiveDisabled(!s->optDisablePASV[0]->isChecked());
    Ftp1->setHostAddress(s->remotehostadress->text());
    Ftp1->setLoginUser(s->UserName->text());
    Ftp1->setLoginPassword(s->Password->text());
    cmdConnect->setEnabled(false);
    cboRemoteHost->setEnabled(false);
    cmdDisconnect->setEnabled(true);
    cmdSetup->setEnabled(false);
    Ftp1->Connect();
}

void frmFtpMain::enablePanes()
{
    ListView1->setEnabled(true);
    filLocal->setEnabled(true);
    dirLocal->setEnabled(true);
    drvLocal->setEnabled(true);
    cboSound->setEnabled(true);
}

void frmFtpMain::cmdDisconnect_Click()
{
    Ftp1->Disconnect();
    ListView1->clear();
    enablePanes();
    imgArrow[2]->hide();
}

void frmFtpMain::cmdAbort_Click()
{
    m_holdLog = false;
    flushLog();
    Ftp1->Abort();
    UploadRunning = false;
    Ftp1->Disconnect();
    ProgressBar1[1]->clear();
    ProgressBar1[0]->clear();
    setProgressRed(false);
    cmdAbort->hide();
    if (cmdAbort->property("tag").toString() == QLatin1String("1")) {
        warn(QStringLiteral("Transfer of file was ABORTED!\nPlease check file size at destination "
                            "location,\nincomplete file may exist!"));
        cmdAbort->setProperty("tag", QStringLiteral("0"));
        DownloadRunning = false;
    }
    ShowBusyAnimation(false);
    if (!wait(1))
        return;
    ListView1->clear();
    enablePanes();
    imgArrow[2]->hide();
    appendLog(QStringLiteral("Connection closed, please reset.") + kLineEnd);
    txtDebug->setFocus();
}

// ---------------------------------------------------------------------------
// Completion.

void frmFtpMain::disconnectedState()
{
    cmdSetup->setEnabled(true);
    cmdDisconnect->setEnabled(false);
    cmdConnect->setEnabled(true);
    imgArrow[1]->show();
    imgArrow[2]->hide();
    cmdDnload->setEnabled(false);
    ShowBusyAnimation(false);
    ProgressBar1[1]->clear();
    ProgressBar1[0]->clear();
    setProgressRed(false);
    lblCurDirectory->setProperty("tag", QString());
    lblCurDirectory->clear();
    lblCurDirectory->adjustSize();
    ShownRemotePath.clear();
    cboRemoteHost->setEnabled(true);
}

void frmFtpMain::fullReset()
{
    ListView1->clear();
    enablePanes();
    disconnectedState();
}

void frmFtpMain::lostConnection()
{
    cmdDisconnect->setEnabled(false);
    cmdConnect->setEnabled(true);
    cmdAbort->hide();
    ProgressBar1[1]->clear();
    ProgressBar1[0]->clear();
    flushLog();
    txtDebug->setPlainText(QStringLiteral("Lost connection, please reset."));
    txtDebug->moveCursor(QTextCursor::End);
    cmdDisconnect_Click();
    if (UploadRunning) {
        warn(QStringLiteral("Your connection has been lost. The file you were\r\n"
                            "uploading may appear in your file list but may not be\r\n"
                            "available for deletion or re-upload for several minutes\r\n"
                            "as the Remote Server cleans-up the broken connection.\r\n"
                            "\r\n"
                            "Some systems delete the partial file automatically.\r\n"));
        UploadRunning = false;
    }
}

void frmFtpMain::Ftp1_OperationDone(int OperationCode, int ErrorCode, const QString& Text)
{
    QPointer<frmFtpMain> self = this;
    // A file of a download run done: the run goes on or ends in GetFiles.
    if (ErrorCode != 0 || OperationCode != 12) {
        m_holdLog = false;
        flushLog();
    }
    if (ErrorCode == 0) {
        if (OperationCode == 9) {
            disconnectedState();
        } else {
            cmdConnect->setEnabled(false);
            cmdDisconnect->setEnabled(true);
        }
        switch (OperationCode) {
        case 4:
            Ftp1->PrintDir();
            if (!wait(1))
                return;
            ListView1->clear();
            ShowBusyAnimation(true);
            RefreshRemoteList();
            break;
        case 5:
            Ftp1->PrintDir();
            if (!wait(1))
                return;
            Ftp1->setListArgument(QString());
            if (OpenStartupRemoteDir) {
                OpenStartupRemoteDir = false;
                Ftp1->ChangeDir(setup()->txtRemote->text());
            } else {
                Ftp1->List();
            }
            break;
        case 6:
        case 8:
        case 19:
            RefreshRemoteList();
            break;
        case 10:
            showRemotePath(Ftp1->RemoteDirectory());
            break;
        case 11:
        case 13:
            PopulateListview();
            if (ListView1->View() == RemoteListView::ReportView)
                AutoSizeRemoteColumns();
            break;
        case 12:
            GetFiles();
            break;
        case 14:
            Ftp1->PrintDir();
            break;
        case 15:
            PutFiles();
            break;
        case 22: {
            const QWidget* commands = WindowRegistry::find(Forms::frmFtpCommands);
            if ((commands && commands->isVisible()) || InfoReplySeen)
                InfoReplySeen = false;
            else
                RefreshRemoteList();
            break;
        }
        default:
            break;
        }
        if (!self)
            return;
        DosListing = false;
        ParentEntryPending = true;
        return;
    }

    if (OperationCode == 5) {
        cmdConnect->setEnabled(true);
        cmdDisconnect->setEnabled(false);
        cmdSetup->setEnabled(true);
        cboRemoteHost->setEnabled(true);
    } else {
        cmdConnect->setEnabled(false);
        cmdDisconnect->setEnabled(true);
    }
    ShowBusyAnimation(false);
    const QString errorMessage = QStringLiteral("Error (%1) %2").arg(ErrorCode).arg(Text);
    switch (ErrorCode) {
    case 10054:
        lostConnection();
        break;
    case 10038:
        warn(QStringLiteral("Invalid socket or not connected to remote"));
        break;
    case 10058:
        warn(errorMessage);
        fullReset();
        break;
    case 10065:
    case 11001:
        warn(QStringLiteral("Remote host is currently unavailable.\nPlease make sure dial-up connection is "
                            "working."));
        break;
    case 20550:
        if (RemoteRmDirPending) {
            warn(QStringLiteral("Directory is not empty!\nPlease delete files first."));
        } else {
            warn(QStringLiteral("Requested action not taken. File or directory unavailable."));
            enablePanes();
            cmdAbort->hide();
            ProgressBar1[1]->clear();
            ProgressBar1[0]->clear();
        }
        RemoteRmDirPending = false;
        break;
    case 20602:
        warn(QStringLiteral("Already connected to server."));
        break;
    case 20603:
        // A busy server: the same upload is sent again shortly. Anything
        // else must not re-send the last upload's file.
        if (OperationCode == 15 && UploadRunning) {
            Timer1->setInterval(2000);
            --QueueIndex;
            Timer1->start();
        } else {
            warn(errorMessage);
        }
        break;
    default:
        warn(errorMessage);
        break;
    }
}

void frmFtpMain::Timer1_Timer()
{
    Timer1->stop();
    Ftp1_OperationDone(15, 0, QString());
}

// ---------------------------------------------------------------------------
// The protocol log.

void frmFtpMain::Ftp1_ProtocolLine(const QString& received)
{
    if (UploadRunning)
        return;
    QString line = received;
    if (line.startsWith(QLatin1String("PASS")))
        line = QStringLiteral("PASS (hidden)") + kLineEnd;
    if (line == QLatin1String("Send") || line == QStringLiteral("Send") + kLineEnd)
        line.clear();
    if (line.startsWith(QLatin1String("500")) || line.startsWith(QLatin1String("211"))
        || line.startsWith(QLatin1String("214")))
        InfoReplySeen = true;

    QWidget* commands = WindowRegistry::find(Forms::frmFtpCommands);
    if (commands && commands->isVisible()) {
        flushLog();
        auto* transcript = commands->findChild<QPlainTextEdit*>(QStringLiteral("txtCommand"));
        auto* send = commands->findChild<QLineEdit*>(QStringLiteral("txtSend"));
        if (transcript) {
            transcript->setFocus();
            appendTo(transcript, line);
        }
        if (send)
            send->setFocus();
        return;
    }
    if (line.startsWith(QLatin1String("213"))) {
        InfoReplySeen = true;
        line = line.mid(4);
        line.chop(std::min<qsizetype>(2, line.size()));
        line += QStringLiteral(" bytes");
    }
    holdLog(line);
    txtDebug->setFocus();
}

void frmFtpMain::Ftp1_ListingReady()
{
    ListingLineCount = Ftp1->ListingCount();
}

// ---------------------------------------------------------------------------
// Remote folders.

void frmFtpMain::ChangeRemoteDir()
{
    Ftp1->setRemoteDirectory(RemoteTargetName.trimmed());
    const ftp::FtpCall call = Ftp1->ChangeDir();
    if (!call) {
        QApplication::beep();
        ProgressBar1[1]->setText(QStringLiteral("%1 - %2").arg(call.code).arg(call.text));
    }
    RemoteTargetName = Ftp1->RemoteDirectory();
}

void frmFtpMain::ListView1_DblClick()
{
    const int row = ListView1->currentRow();
    if (ListView1->count() == 0 || row < 0 || ListView1->selectedRows().isEmpty())
        return;
    const ftp::RemoteKind kind = ListView1->entry(row).kind;
    if (kind == ftp::RemoteKind::Folder || kind == ftp::RemoteKind::Link) {
        cmdRemoveDir->setEnabled(false);
        RemoteTargetName = ListView1->entry(row).name.trimmed();
        ChangeRemoteDir();
    } else if (kind == ftp::RemoteKind::ParentEntry) {
        Ftp1->ChangeDirUp();
        if (!wait(1))
            return;
        RefreshRemoteList();
        wait(2);
    }
}

void frmFtpMain::RefreshRemoteList()
{
    ListView1->clear();
    enablePanes();
    cmdAbort->hide();
    ShowBusyAnimation(true);
    Ftp1->setListArgument(QString());
    Ftp1->List();
}

void frmFtpMain::ShowBusyAnimation(bool on)
{
    if (on) {
        Ani1->raise();
        Ani1->play();
    } else {
        Ani1->stop();
        Ani1->hide();
    }
}

// ---------------------------------------------------------------------------
// The listing and the path label.

void frmFtpMain::PopulateListview()
{
    QStringList lines;
    lines.reserve(ListingLineCount);
    for (int i = 0; i < ListingLineCount; ++i)
        lines << Ftp1->ListingLine(i);
    populateFromLines(lines);
}

void frmFtpMain::populateFromLines(const QStringList& lines)
{
    const ftp::RemoteListing parsed = ftp::parseListing(lines, QDateTime::currentDateTime());
    QList<ftp::RemoteEntry> entries;
    entries.reserve(parsed.entries.size() + 1);
    if (ParentEntryPending) {
        entries << ftp::parentEntry();
        ParentEntryPending = false;
    }
    entries += parsed.entries;
    ListView1->setEntries(std::move(entries));
    LastAttributes = parsed.lastAttributes;
    ListingLineCount = 0;
    DosListing = false;
    ShowBusyAnimation(false);
}

void frmFtpMain::AutoSizeRemoteColumns()
{
    ListView1->autoSizeColumns();
}

void frmFtpMain::showRemotePath(const QString& path)
{
    ShownRemotePath = path;
    lblCurDirectory->setProperty("tag", path);
    lblCurDirectory->setText(path);
    fitRemotePath();
}

void frmFtpMain::fitRemotePath()
{
    lblCurDirectory->adjustSize();
    // Each pass drops one more leading character behind the "..."; a frame
    // too narrow even for "..." ends the shortening there.
    while (lblCurDirectory->width() > fraRemote->width()) {
        const QString shorter = QStringLiteral("...") + ShownRemotePath.mid(4);
        if (shorter.size() >= ShownRemotePath.size() && ShownRemotePath.startsWith(QLatin1String("...")))
            break;
        ShownRemotePath = shorter;
        lblCurDirectory->setText(ShownRemotePath);
        lblCurDirectory->adjustSize();
    }
}
