#pragma once
// The FTP window's small modal dialogs: permissions of a remote entry,
// commands typed for the server, and a new name. Each starts afresh at every
// opening and hands its result back through the FTP window or the shared
// rename values.
#include "platform/ControlArray.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWindow;
class frmFtpMain;

class frmFtpAttr : public QDialog {
    Q_OBJECT
public:
    explicit frmFtpAttr(QWidget* owner = nullptr);

    ControlArray<QCheckBox> chkOwner;
    ControlArray<QCheckBox> chkGroup;
    ControlArray<QCheckBox> chkWorld;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOK = nullptr;

    void CmdOK_Click();
    // The digits the boxes give, owner first.
    QString digits() const;

private:
    QPointer<frmFtpMain> m_ftp;
};

class frmFtpCommands : public QDialog {
    Q_OBJECT
public:
    explicit frmFtpCommands(QWidget* owner = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* txtCommand = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtSend = nullptr;
    QPushButton* cmdSend = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdSend_Click();
    // The dialog became the program's active window, coming from `previous`.
    void activated(QWindow* previous);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<frmFtpMain> m_ftp;
    QPointer<QWindow> m_lastFocus;
};

class frmFtpRename : public QDialog {
    Q_OBJECT
public:
    explicit frmFtpRename(QWidget* owner = nullptr);

    QLineEdit* txtNewFileName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    // Esc and the title bar's close are a Cancel: a stale or empty name must
    // not go on as if it had been confirmed.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_done = false;
};
