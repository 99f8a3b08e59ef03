#pragma once
// Host Setup: creating, editing, saving and removing host profiles.
//
// The dialog has a second role: its boxes hold the FTP window's current
// profile. The FTP window keeps it loaded (hidden) and fills it itself when
// another host is chosen; Connect reads the address, user and password from
// here. OK and Cancel end it; the FTP window creates a fresh one when it
// needs the profile again, and that one loads the profile its combo shows.
#include "platform/ControlArray.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class frmFtpMain;

// What Save stores of the firewall: the values the firewall settings hold.
struct FirewallValues {
    int type = -1; // 0 to 7, -1 for none chosen
    QString host;
    QString port;
    QString logName;
    QString password;
};

class frmFtpSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmFtpSetup(frmFtpMain* ftpWindow);
    ~frmFtpSetup() override;

    QLabel* lblHosts = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* remotehostname = nullptr;
    QLineEdit* remotehostadress = nullptr;
    QLineEdit* UserName = nullptr;
    QLineEdit* Password = nullptr;
    QLineEdit* MailAddr = nullptr;
    QCheckBox* Anom = nullptr;
    QGroupBox* fraConnectType = nullptr;
    ControlArray<QRadioButton> optDisablePASV; // 0 "Passive", 1 "Active"
    QGroupBox* fraFirewall = nullptr;
    ControlArray<QRadioButton> optFirewall; // 0 "Don't use ", 1 "Use it"
    QPushButton* cmdAdvanced = nullptr;
    ControlArray<QRadioButton> optSync; // 0 "synchronous", 1 "asynchronous"
    QLineEdit* txtLocal = nullptr;
    QPushButton* cmdSelect = nullptr;
    QLineEdit* txtRemote = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    bool EntriesChanged = false;
    bool SelectionSynced = false;
    int CurrentProfileIndex = 0;
    bool NewProfilePending = false;

    // The dialog's load: the list filled and the FTP window's host selected.
    void load();

    void List1_Click();
    void Anom_Click();
    void cmdSave_Click();
    void cmdNew_Click();
    void cmdRemove_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdSelect_Click();
    void cmdAdvanced_Click();

    // The characters that typing into the Name box refuses, and those OK checks.
    static bool refusedWhileTyping(QChar c);
    static bool refusedByOK(QChar c);

    // The firewall values Save stores. Until something sets them they are
    // the client's, overlaid by the stored values of the profile selected
    // when they were first asked for; they then stay as they are.
    FirewallValues firewallValues();
    void setFirewallValues(const FirewallValues& values) { m_firewall = values; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void selectAndLoad(int row);
    void deselectAll();
    void firstFocus();
    void selectComboHost();
    void setMasked(bool masked);
    void hostNameMessage(bool withThirdLine);
    int listedRowOf(const QString& name) const;
    void end();

    QPointer<frmFtpMain> m_ftp;
    std::optional<FirewallValues> m_firewall;
};
