#include "ftp/FtpDialogs.h"

#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "editor/PaneLists.h"
#include "ftp/RemoteList.h"
#include "ftp/frmFtpMain.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/Twips.h"
#include "platform/editbox/RichTextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

namespace {

frmFtpMain* ftpWindow()
{
    return qobject_cast<frmFtpMain*>(WindowRegistry::find(Forms::frmFtpMain));
}

constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

} // namespace

// ---------------------------------------------------------------------------

frmFtpAttr::frmFtpAttr(QWidget* owner)
    : QDialog(owner)
    , m_ftp(ftpWindow())
{
    setObjectName(Forms::frmFtpAttr);
    setWindowTitle(QStringLiteral("File Attribute Permissions"));
    setWindowFlags(kFixedDialog);
    setFixedSize(tw::px(4680), tw::px(4200));
    const QString groups[] = { QStringLiteral("Owner"), QStringLiteral("Group"), QStringLiteral("World") };
    const QString rights[] = { QStringLiteral("Read"), QStringLiteral("Write"), QStringLiteral("Execute") };
    const QString arrays[]
        = { QStringLiteral("chkOwner"), QStringLiteral("chkGroup"), QStringLiteral("chkWorld") };
    ControlArray<QCheckBox>* boxes[] = { &chkOwner, &chkGroup, &chkWorld };
    const QString attributes = m_ftp ? m_ftp->ChmodAttributes : QString();
    for (int g = 0; g < 3; ++g) {
        QGroupBox* frame = newFrame(this, QStringLiteral("Frame%1").arg(g + 1), groups[g]);
        placeTwips(frame, 120, 90 + g * 900, 4440, 780);
        for (int r = 0; r < 3; ++r) {
            auto* box = named(new QCheckBox(rights[r], frame), arrays[g], r);
            placeTwips(box, 120 + r * 1440, 330, 1300, 300);
            fitCaption(box);
            const int at = 1 + g * 3 + r;
            box->setChecked(at < attributes.size() && attributes.at(at) > QLatin1Char('-'));
            boxes[g]->insert(r, box);
        }
    }
    QLabel* note1
        = newLabel(this, QStringLiteral("Label1"), QStringLiteral("NOTE:  This command is server dependant"));
    placeTwips(note1, 120, 2850, 4440, 255);
    QLabel* note2
        = newLabel(this, QStringLiteral("Label2"), QStringLiteral("and may not work with some servers."));
    placeTwips(note2, 120, 3105, 4440, 255);
    for (QLabel* note : { note1, note2 })
        note->adjustSize();
    CmdCancel = newButton(this, QStringLiteral("CmdCancel"), QStringLiteral("Cancel"));
    placeTwips(CmdCancel, 120, 3600, 1100, 400);
    CmdOK = newButton(this, QStringLiteral("CmdOK"), QStringLiteral("OK"));
    placeTwips(CmdOK, 3460, 3600, 1100, 400);
    for (QPushButton* b : { CmdCancel, CmdOK })
        fitCaption(b);
    CmdOK->setDefault(true);
    connect(CmdOK, &QPushButton::clicked, this, &frmFtpAttr::CmdOK_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmFtpAttr::digits() const
{
    QString result;
    for (const ControlArray<QCheckBox>* boxes : { &chkOwner, &chkGroup, &chkWorld }) {
        int digit = 0;
        for (int r = 0; r < 3; ++r)
            if ((*boxes)[r]->isChecked())
                digit += 4 >> r;
        result += QChar(QLatin1Char('0').unicode() + digit);
    }
    return result;
}

void frmFtpAttr::CmdOK_Click()
{
    const QString command
        = QStringLiteral("SITE chmod %1 %2").arg(digits(), m_ftp ? m_ftp->SelectedEntryName : QString());
    accept();
    if (!m_ftp)
        return;
    m_ftp->Ftp1->setCommandText(command);
    m_ftp->Ftp1->SendCommand();
}

// ---------------------------------------------------------------------------

frmFtpCommands::frmFtpCommands(QWidget* owner)
    : QDialog(owner)
    , m_ftp(ftpWindow())
{
    setObjectName(Forms::frmFtpCommands);
    setWindowTitle(QStringLiteral("Advanced Server Commands"));
    setWindowFlags(kFixedDialog);
    setFixedSize(tw::px(5400), tw::px(5000));
    Frame1 = newFrame(this, QStringLiteral("Frame1"), QString());
    placeTwips(Frame1, 120, 60, 5160, 4200);
    Label1 = newLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("Available Commands"));
    placeTwips(Label1, 120, 180, 4900, 255);
    txtCommand = named(new QPlainTextEdit(Frame1), QStringLiteral("txtCommand"));
    txtCommand->setReadOnly(true);
    txtCommand->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCommand->setBackgroundRole(QPalette::Midlight);
    QPalette light = txtCommand->palette();
    light.setColor(QPalette::Base, light.color(QPalette::Midlight));
    txtCommand->setPalette(light);
    placeTwips(txtCommand, 120, 450, 4900, 2800);
    Label2 = newLabel(Frame1, QStringLiteral("Label2"), QStringLiteral("Command to send"));
    placeTwips(Label2, 120, 3350, 4900, 255);
    txtSend = newTextBox(Frame1, QStringLiteral("txtSend"));
    placeTwips(txtSend, 120, 3650, 4900, 315);
    cmdSend = newButton(this, QStringLiteral("cmdSend"), QStringLiteral("Send"));
    placeTwips(cmdSend, 120, 4400, 1100, 400);
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    placeTwips(cmdCancel, 4180, 4400, 1100, 400);
    for (QPushButton* b : { cmdSend, cmdCancel })
        fitCaption(b);
    connect(cmdSend, &QPushButton::clicked, this, &frmFtpCommands::cmdSend_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    txtSend->installEventFilter(this);

    // Where the focus came from tells a return from another of the program's
    // windows (HELP again) from one from another application or from this
    // dialog's own message boxes (nothing sent).
    m_lastFocus = QGuiApplication::focusWindow();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        QWindow* previous = m_lastFocus;
        m_lastFocus = now;
        if (now && now == windowHandle())
            activated(previous);
    });
}

void frmFtpCommands::activated(QWindow* previous)
{
    if (!previous || !m_ftp)
        return;
    // A window of its own (a message box it put up) hands the focus back.
    for (QWindow* w = previous; w; w = w->transientParent())
        if (w == windowHandle())
            return;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == previous && top != this && isAncestorOf(top))
            return;
    if (m_ftp->ListView1->count() >= 1)
        m_ftp->Ftp1->SendCommand(QStringLiteral("HELP"));
}

bool frmFtpCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSend && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdSend_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFtpCommands::cmdSend_Click()
{
    const QString text = txtSend->text();
    QPointer<frmFtpMain> ftp = m_ftp;
    accept();
    if (!ftp)
        return;
    if (text == QLatin1String("quit")) {
        ftp->Ftp1->Disconnect();
        ftp->ListView1->clear();
        return;
    }
    ftp->txtDebug->setFocus();
    ftp->Ftp1->SendCommand(text);
}

// ---------------------------------------------------------------------------

frmFtpRename::frmFtpRename(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmFtpRename);
    setWindowTitle(QStringLiteral("Rename"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(tw::px(4200), tw::px(1300));
    txtNewFileName = newTextBox(this, QStringLiteral("txtNewFileName"), RenameOldName);
    placeTwips(txtNewFileName, 120, 120, 3960, 315);
    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    placeTwips(cmdOK, 1740, 660, 1100, 400);
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    placeTwips(cmdCancel, 2980, 660, 1100, 400);
    for (QPushButton* b : { cmdOK, cmdCancel })
        fitCaption(b);
    cmdOK->setDefault(true);
    RenameCancelled = 0;
    connect(cmdOK, &QPushButton::clicked, this, &frmFtpRename::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFtpRename::cmdCancel_Click);
    connect(txtNewFileName, &QLineEdit::returnPressed, this, &frmFtpRename::cmdOK_Click);
}

void frmFtpRename::cmdOK_Click()
{
    if (m_done)
        return;
    m_done = true;
    RenameNewName = txtNewFileName->text();
    accept();
}

void frmFtpRename::cmdCancel_Click()
{
    if (m_done)
        return;
    m_done = true;
    RenameOldName.clear();
    RenameCancelled = 1;
    if (frmFtpMain* ftp = ftpWindow()) {
        ftp->cmdRename->setEnabled(false);
        ftp->cmdDelete->setEnabled(false);
        ftp->filLocal->clearSelection();
    }
    QDialog::reject();
}

void frmFtpRename::reject()
{
    cmdCancel_Click();
}

void frmFtpRename::closeEvent(QCloseEvent* event)
{
    if (!m_done)
        cmdCancel_Click();
    QDialog::closeEvent(event);
}
