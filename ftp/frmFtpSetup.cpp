#include "ftp/frmFtpSetup.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "ftp/HostProfiles.h"
#include "ftp/frmFtpFirewall.h"
#include "ftp/frmFtpMain.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/VbNumbers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace HostProfiles;

namespace {

const QString kWarningTitle = QStringLiteral("Quorvel FTP Warning!");

QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    text.truncate(end);
    return text;
}

bool isTrue(const QRadioButton* b)
{
    return b && b->isChecked();
}

QString flagText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// Only one secret-file notice a run.
bool s_fileNoticeShown = false;

} // namespace

frmFtpSetup::frmFtpSetup(frmFtpMain* ftpWindow)
    : QDialog(ftpWindow)
    , m_ftp(ftpWindow)
{
    setObjectName(Forms::frmFtpSetup);
    setWindowTitle(QStringLiteral("Quorvel FTP - Host Setup"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
}

frmFtpSetup::~frmFtpSetup() = default;

void frmFtpSetup::buildControls()
{
    setFixedSize(tw::px(7350), tw::px(6000));

    lblHosts = newLabel(this, QStringLiteral("lblHosts"), QStringLiteral("Hosts"));
    placeTwips(lblHosts, 120, 90, 2400, 255);
    List1 = newControl<QListWidget>(this, QStringLiteral("List1"));
    placeTwips(List1, 120, 330, 2400, 3480);
    // The items are wider than the list: only the names show.
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    struct Row {
        QLineEdit** box;
        const char* name;
        const char* label;
        const char* text;
    };
    const Row rows[] = {
        { &remotehostname, "remotehostname", "Name", "Any Name" },
        { &remotehostadress, "remotehostadress", "Address", "ftp.example.com" },
        { &UserName, "UserName", "Username:", "anonymous" },
        { &Password, "Password", "Password:", "" },
        { &MailAddr, "MailAddr", "Email Address:", "webmaster@example.com" },
    };
    int top = 330;
    for (const Row& row : rows) {
        auto* label
            = newLabel(this, QStringLiteral("lbl") + QLatin1String(row.name), QLatin1String(row.label));
        placeTwips(label, 2700, top + 30, 1320, 255);
        fitCaption(label, 2);
        *row.box = newTextBox(this, QLatin1String(row.name), QLatin1String(row.text));
        placeTwips(*row.box, 4050, top, 3150, 315);
        top += 390;
    }
    Password->setEchoMode(QLineEdit::Password);
    Password->setMaxLength(30);
    // The built-in initial password is a setting now, with the same value.
    Password->setText(GetSetting(kSettingsApp, kWindowSection, kInitialPasswordKey, kInitialPassword));
    MailAddr->setMaxLength(40);

    Anom = newControl<QCheckBox>(this, QStringLiteral("Anom"));
    Anom->setText(QStringLiteral("Anonymous"));
    placeTwips(Anom, 4050, 2280, 2000, 255);

    fraConnectType = newFrame(this, QStringLiteral("fraConnectType"), QStringLiteral("Connect Type"));
    placeTwips(fraConnectType, 2700, 2600, 2150, 960);
    optDisablePASV.insert(0,
        named(new QRadioButton(QStringLiteral("Passive"), fraConnectType), QStringLiteral("optDisablePASV"),
            0));
    optDisablePASV.insert(1,
        named(
            new QRadioButton(QStringLiteral("Active"), fraConnectType), QStringLiteral("optDisablePASV"), 1));
    placeTwips(optDisablePASV[0], 150, 270, 1900, 270);
    placeTwips(optDisablePASV[1], 150, 570, 1900, 270);
    optDisablePASV[1]->setChecked(true);

    fraFirewall = newFrame(this, QStringLiteral("fraFirewall"), QStringLiteral("Firewall"));
    placeTwips(fraFirewall, 4980, 2600, 2220, 960);
    optFirewall.insert(0,
        named(new QRadioButton(QStringLiteral("Don't use "), fraFirewall), QStringLiteral("optFirewall"), 0));
    optFirewall.insert(
        1, named(new QRadioButton(QStringLiteral("Use it"), fraFirewall), QStringLiteral("optFirewall"), 1));
    placeTwips(optFirewall[0], 150, 270, 1100, 270);
    placeTwips(optFirewall[1], 150, 570, 1100, 270);
    fitCaption(optFirewall[0], 22);
    optFirewall[0]->setChecked(true);
    cmdAdvanced = newButton(fraFirewall, QStringLiteral("cmdAdvanced"), QStringLiteral("Advanced"));
    placeTwips(cmdAdvanced, 1260, 420, 870, 360);
    fitCaption(cmdAdvanced);
    cmdAdvanced->setEnabled(false);

    auto* fraSync = newControl<QFrame>(this, QStringLiteral("fraSync"));
    placeTwips(fraSync, 2700, 3630, 4500, 300);
    optSync.insert(
        0, named(new QRadioButton(QStringLiteral("synchronous"), fraSync), QStringLiteral("optSync"), 0));
    optSync.insert(
        1, named(new QRadioButton(QStringLiteral("asynchronous"), fraSync), QStringLiteral("optSync"), 1));
    placeTwips(optSync[0], 150, 0, 2000, 270);
    placeTwips(optSync[1], 2280, 0, 2100, 270);
    optSync[1]->setChecked(true);

    cmdSave = newButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdNew = newButton(this, QStringLiteral("cmdNew"), QStringLiteral("New"));
    cmdRemove = newButton(this, QStringLiteral("cmdRemove"), QStringLiteral("Remove"));
    placeTwips(cmdSave, 120, 3900, 780, 360);
    placeTwips(cmdNew, 930, 3900, 780, 360);
    placeTwips(cmdRemove, 1740, 3900, 780, 360);
    for (QPushButton* b : { cmdSave, cmdNew, cmdRemove })
        fitCaption(b);

    auto* heading = newLabel(this, QStringLiteral("lblStartup"), QStringLiteral("Startup Directory"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    placeTwips(heading, 120, 4440, 3000, 255);
    auto* lblLocalDir = newLabel(this, QStringLiteral("lblLocalDir"), QStringLiteral("Local:"));
    placeTwips(lblLocalDir, 120, 4800, 800, 255);
    txtLocal = newTextBox(this, QStringLiteral("txtLocal"));
    placeTwips(txtLocal, 960, 4770, 5040, 315);
    cmdSelect = newButton(this, QStringLiteral("cmdSelect"), QStringLiteral("Select"));
    placeTwips(cmdSelect, 6120, 4755, 1080, 345);
    fitCaption(cmdSelect);
    auto* lblRemoteDir = newLabel(this, QStringLiteral("lblRemoteDir"), QStringLiteral("Remote:"));
    placeTwips(lblRemoteDir, 120, 5190, 800, 255);
    txtRemote = newTextBox(this, QStringLiteral("txtRemote"));
    txtRemote->setToolTip(QStringLiteral("Set in Remote window after Logon"));
    placeTwips(txtRemote, 960, 5160, 5040, 315);

    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    placeTwips(cmdOK, 4800, 5580, 1140, 345);
    placeTwips(cmdCancel, 6060, 5580, 1140, 345);
    // The dialog is 6000 twips high: the buttons sit on its lower edge.
    setFixedSize(tw::px(7350), tw::px(6060));

    remotehostname->installEventFilter(this);
    for (QLineEdit* box : { remotehostadress, UserName, Password, MailAddr, txtLocal, txtRemote })
        box->installEventFilter(this);
    List1->viewport()->installEventFilter(this);

    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            List1_Click();
    });
    connect(Anom, &QCheckBox::toggled, this, [this] { Anom_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(optDisablePASV[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            if (m_ftp && m_ftp->Ftp1)
                m_ftp->Ftp1->setPassiveDisabled(i == 1);
            EntriesChanged = true;
        });
        connect(optFirewall[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            cmdAdvanced->setEnabled(i == 1);
            if (i == 0 && m_ftp && m_ftp->Ftp1)
                m_ftp->Ftp1->setFirewallType(0);
        });
    }
    connect(cmdSelect, &QPushButton::clicked, this, &frmFtpSetup::cmdSelect_Click);
    connect(cmdAdvanced, &QPushButton::clicked, this, &frmFtpSetup::cmdAdvanced_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmFtpSetup::cmdSave_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmFtpSetup::cmdNew_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmFtpSetup::cmdRemove_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmFtpSetup::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFtpSetup::cmdCancel_Click);
}

// ---------------------------------------------------------------------------
// Load and the first focus of the Name box.

void frmFtpSetup::load()
{
    List1->clear();
    FillHostList(List1, kApplication, kHostsSection);
    if (List1->count() == 0) {
        UserName->clear();
    } else {
        selectComboHost();
    }
    SelectionSynced = false;
    EntriesChanged = false;
    NewProfilePending = false;
}

// Gives the FTP window's combo a selection (its first host when it had none)
// and selects and loads that host here.
void frmFtpSetup::selectComboHost()
{
    if (!m_ftp)
        return;
    QComboBox* combo = m_ftp->cboRemoteHost;
    if (combo->count() == 0)
        return;
    if (combo->currentIndex() < 0)
        combo->setCurrentIndex(0);
    const int index = combo->currentIndex();
    if (index >= 0 && index < List1->count())
        selectAndLoad(index);
}

void frmFtpSetup::firstFocus()
{
    if (SelectionSynced)
        return;
    selectComboHost();
    SelectionSynced = true;
}

void frmFtpSetup::selectAndLoad(int row)
{
    if (List1->currentRow() == row)
        List1_Click();
    else
        List1->setCurrentRow(row);
}

void frmFtpSetup::deselectAll()
{
    const QSignalBlocker quiet(List1);
    List1->clearSelection();
    List1->setCurrentRow(-1);
}

// ---------------------------------------------------------------------------
// Events.

bool frmFtpSetup::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        EntriesChanged = false;
    return QDialog::event(event);
}

bool frmFtpSetup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == remotehostname) {
        if (event->type() == QEvent::FocusIn)
            firstFocus();
        if (event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            if (typed.size() == 1 && refusedWhileTyping(typed[0])) {
                hostNameMessage(false);
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyRelease && qobject_cast<QLineEdit*>(watched))
        EntriesChanged = true;
    if (watched == List1->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            if (EntriesChanged) {
                const Dialogs::Answer answer = Dialogs::MsgBox(
                    QStringLiteral("Entries have changed. Would you like to Save them before changing Host?"),
                    Dialogs::Buttons::YesNo, Dialogs::Icon::Exclamation, kWarningTitle, 0, this);
                if (answer == Dialogs::Answer::Yes)
                    cmdSave_Click();
            }
            EntriesChanged = false;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            EntriesChanged = false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Any way of closing enables the FTP window's Setup Host again.
void frmFtpSetup::closeEvent(QCloseEvent* event)
{
    if (m_ftp) {
        m_ftp->cmdSetup->setEnabled(true);
        m_ftp->setupEnded(this);
    }
    event->accept();
}

void frmFtpSetup::reject()
{
    cmdCancel_Click();
}

// OK and Cancel unload the dialog, shown or hidden.
void frmFtpSetup::end()
{
    if (WindowRegistry::isLoaded(Forms::frmFtpFirewall))
        WindowRegistry::unload(Forms::frmFtpFirewall);
    if (m_ftp) {
        m_ftp->cmdSetup->setEnabled(true);
        m_ftp->setupEnded(this);
    }
    hide();
    deleteLater();
}

// ---------------------------------------------------------------------------
// Loading a profile.

void frmFtpSetup::setMasked(bool masked)
{
    Password->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

void frmFtpSetup::List1_Click()
{
    const int index = List1->currentRow() >= 0 ? List1->currentRow() : 0;
    CurrentProfileIndex = index;
    setMasked(!Anom->isChecked());
    const QListWidgetItem* item = List1->item(index);
    if (!item)
        return;
    const QString hostname = item->data(Qt::UserRole + 1).toString();
    remotehostname->setText(hostname.isEmpty() ? itemName(item->text()) : hostname.trimmed());
    const QString key = keyOf(List1, index);
    const SettingPairs pairs = GetAllSettings(kApplication, key);
    for (const auto& [name, value] : pairs) {
        const QString upper = name.toUpper();
        if (upper == QLatin1String("PWD")) {
            SecretResult outcome;
            Password->setText(restoreSecret(passwordAccount(key), value, &outcome));
        } else if (upper == QLatin1String("USERNAME")) {
            UserName->setText(value);
            const bool anonymous = value.toUpper() == QLatin1String("ANONYMOUS");
            setMasked(!anonymous);
            Anom->setChecked(anonymous);
        } else if (upper == QLatin1String("HOSTADD")) {
            remotehostadress->setText(value);
        } else if (upper == QLatin1String("MAILADDR")) {
            MailAddr->setText(value);
        } else if (upper == QLatin1String("REMOTEDIR")) {
            txtRemote->setText(value);
        } else if (upper == QLatin1String("LOCALDIR")) {
            txtLocal->setText(value);
        } else {
            for (auto [array, controls] : { std::pair { "OPTDISABLEPASV", &optDisablePASV },
                     std::pair { "OPTFIREWALL", &optFirewall }, std::pair { "OPTSYNC", &optSync } }) {
                for (int i = 0; i < 2; ++i) {
                    if (upper != QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i))
                        continue;
                    // A value that is no flag leaves the option as it was.
                    if (const std::optional<bool> flag = readFlag(value))
                        (*controls)[i]->setChecked(*flag);
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The Anonymous box.

void frmFtpSetup::Anom_Click()
{
    if (Anom->isChecked()) {
        UserName->setText(QStringLiteral("anonymous"));
        if (!MailAddr->text().isEmpty()) {
            setMasked(false);
            Password->setText(MailAddr->text());
        } else {
            setMasked(true);
            Password->clear();
        }
        return;
    }
    setMasked(true);
    const QListWidgetItem* item = List1->item(CurrentProfileIndex);
    if (item) {
        const QString hostname = item->data(Qt::UserRole + 1).toString();
        remotehostname->setText(hostname.isEmpty() ? itemName(item->text()) : hostname.trimmed());
    }
    const QString key = keyOf(List1, CurrentProfileIndex);
    const QString storedUser
        = key.isEmpty() ? QString() : GetSetting(kApplication, key, QStringLiteral("Username"));
    if (storedUser == QLatin1String("anonymous")) {
        UserName->clear();
        Password->clear();
        return;
    }
    List1->clear();
    FillHostList(List1, kApplication, kHostsSection);
    if (List1->count() > 0 && CurrentProfileIndex < List1->count())
        selectAndLoad(CurrentProfileIndex);
}

// ---------------------------------------------------------------------------
// Saving, New and Remove.

FirewallValues frmFtpSetup::firewallValues()
{
    if (m_firewall)
        return *m_firewall;
    FirewallValues values;
    if (m_ftp && m_ftp->Ftp1) {
        const ftp::FtpClient* c = m_ftp->Ftp1;
        values.type = c->FirewallType() >= 0 && c->FirewallType() <= 7 ? c->FirewallType() : -1;
        values.host = c->FirewallHost();
        values.port = QString::number(c->FirewallPort());
        values.logName = c->FirewallUser();
        values.password = c->FirewallPassword();
    }
    const int row = List1->currentRow();
    if (row >= 0 && List1->item(row)->isSelected()) {
        const QString key = keyOf(List1, row);
        for (const auto& [name, value] : GetAllSettings(kApplication, key)) {
            const QString upper = name.toUpper();
            if (upper == QLatin1String("FWTYPE")) {
                const int type = vbValInt(value);
                values.type = type >= 0 && type <= 7 ? type : -1;
            } else if (upper == QLatin1String("FWHOST")) {
                values.host = value;
            } else if (upper == QLatin1String("FWPORT")) {
                values.port = value;
            } else if (upper == QLatin1String("FWLOGNAME")) {
                values.logName = value;
            } else if (upper == QLatin1String("FWPASS")) {
                values.password = restoreSecret(firewallPasswordAccount(key), value, nullptr);
            }
        }
    }
    m_firewall = values;
    return values;
}

void frmFtpSetup::cmdSave_Click()
{
    if (remotehostname->text().isEmpty() || remotehostadress->text().isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Please make all entries"), Dialogs::Buttons::OK, Dialogs::Icon::None,
            QString(), 0, this);
        return;
    }
    const QString name = withoutTrailingBlanks(remotehostname->text());
    // A name of blanks, one holding "\" or the index's own name would write
    // into another section than its own.
    if (const QString why = refusedNameReason(name); !why.isEmpty()) {
        Dialogs::MsgBox(why, Dialogs::Buttons::OK, Dialogs::Icon::Exclamation,
            QStringLiteral("Host Name Error"), 0, this);
        return;
    }
    EntriesChanged = false;

    Password->setText(withoutTrailingBlanks(Password->text()));
    const FirewallValues firewall = firewallValues();
    SecretResult passwordOutcome;
    SecretResult firewallOutcome;
    const QString pwd = protectSecret(passwordAccount(name), Password->text(), &passwordOutcome);
    const QString fwPass = protectSecret(firewallPasswordAccount(name), firewall.password, &firewallOutcome);
    {
        SettingsStore::Batch batch;
        auto put = [&](const QString& key, const QString& value) {
            SaveSettingValue(name, kApplication, key, value);
        };
        SaveSettingValue(kHostsSection, kApplication, name, QStringLiteral("-1"));
        put(QStringLiteral("Hostname"), name);
        if (const QString address = withoutTrailingBlanks(remotehostadress->text()); !address.isEmpty())
            put(QStringLiteral("Hostadd"), address);
        put(QStringLiteral("Username"), withoutTrailingBlanks(UserName->text()));
        put(QStringLiteral("pwd"), pwd);
        put(QStringLiteral("MailAddr"), withoutTrailingBlanks(MailAddr->text()));
        put(QStringLiteral("RemoteDir"), withoutTrailingBlanks(txtRemote->text()));
        put(QStringLiteral("LocalDir"), withoutTrailingBlanks(txtLocal->text()));
        put(QStringLiteral("optDisablePASV(0)"), flagText(isTrue(optDisablePASV[0])));
        put(QStringLiteral("optDisablePASV(1)"), flagText(isTrue(optDisablePASV[1])));
        put(QStringLiteral("optFirewall(0)"), flagText(isTrue(optFirewall[0])));
        put(QStringLiteral("optFirewall(1)"), flagText(isTrue(optFirewall[1])));
        put(QStringLiteral("FWtype"), QString::number(firewall.type));
        put(QStringLiteral("FWhost"), firewall.host);
        put(QStringLiteral("FWport"), firewall.port);
        put(QStringLiteral("FWlogname"), firewall.logName);
        put(QStringLiteral("FWpass"), fwPass);
        put(QStringLiteral("optSync(0)"), flagText(isTrue(optSync[0])));
        put(QStringLiteral("optSync(1)"), flagText(isTrue(optSync[1])));
    }

    QStringList refused;
    if (!Password->text().isEmpty() && !passwordOutcome.ok())
        refused << passwordOutcome.error;
    if (!firewall.password.isEmpty() && !firewallOutcome.ok())
        refused << firewallOutcome.error;
    if (!refused.isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("The password could not be kept in %1 (%2).\nThe host was saved "
                                       "without it: type it again before connecting.")
                            .arg(SecretStore::instance().place(), refused.join(QStringLiteral("; "))),
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, kWarningTitle, 0, this);
    } else if (!s_fileNoticeShown && SecretStore::instance().kind() == SecretStore::Kind::File
        && !(Password->text().isEmpty() && firewall.password.isEmpty())) {
        s_fileNoticeShown = true;
        Dialogs::MsgBox(QStringLiteral("No desktop keyring could be reached, so passwords are kept in the "
                                       "file\n%1\nwhich only you can read.")
                            .arg(SecretStore::instance().place()),
            Dialogs::Buttons::OK, Dialogs::Icon::Information, QStringLiteral("Quorvel FTP info"), 0, this);
    }

    {
        const QSignalBlocker quiet(List1);
        List1->clear();
    }
    FillHostList(List1, kApplication, kHostsSection);
    if (List1->count() > 0 && NewProfilePending) {
        NewProfilePending = false;
        selectAndLoad(List1->count() - 1);
    } else if (CurrentProfileIndex < List1->count()) {
        selectAndLoad(CurrentProfileIndex);
    }
    List1->setFocus();
}

void frmFtpSetup::cmdNew_Click()
{
    deselectAll();
    remotehostadress->clear();
    remotehostname->clear();
    txtLocal->clear();
    UserName->clear();
    Password->clear();
    Anom->setChecked(false);
    List1->update();
    SelectionSynced = true;
    EntriesChanged = true;
    NewProfilePending = true;
}

int frmFtpSetup::listedRowOf(const QString& name) const
{
    for (int row = 0; row < List1->count(); ++row) {
        const QListWidgetItem* item = List1->item(row);
        const QString hostname = item->data(Qt::UserRole + 1).toString();
        if ((hostname.isEmpty() ? itemName(item->text()) : hostname.trimmed()) == name.trimmed())
            return row;
    }
    return -1;
}

void frmFtpSetup::cmdRemove_Click()
{
    // Only a listed profile can go: an empty or edited name would delete
    // some other section, or the whole FTP node.
    const int row = listedRowOf(remotehostname->text());
    if (row < 0) {
        Dialogs::MsgBox(QStringLiteral("\"%1\" is no stored host. Choose one in the list to remove it.")
                            .arg(remotehostname->text()),
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, kWarningTitle, 0, this);
    } else if (Dialogs::MsgBox(QStringLiteral("Do you really want to remove ") + remotehostname->text(),
                   Dialogs::Buttons::YesNo, Dialogs::Icon::None, QString(), 0, this)
        == Dialogs::Answer::Yes) {
        removeProfile(keyOf(List1, row));
        const QSignalBlocker quiet(List1);
        List1->clear();
        FillHostList(List1, kApplication, kHostsSection);
        List1->setCurrentRow(-1);
    }
    remotehostname->clear();
    remotehostadress->clear();
    UserName->clear();
    Password->clear();
}

// ---------------------------------------------------------------------------
// Name characters.

bool frmFtpSetup::refusedByOK(QChar c)
{
    return QStringLiteral("\"*/:<>?\\|").contains(c);
}

bool frmFtpSetup::refusedWhileTyping(QChar c)
{
    return refusedByOK(c) || c == QLatin1Char('@');
}

void frmFtpSetup::hostNameMessage(bool withThirdLine)
{
    QString text = QStringLiteral("The following characters are not allowed in a Host Name:\n"
                                  "\\ / : * ? \" > < |");
    if (withThirdLine)
        text += QStringLiteral("\nPlease correct it before continuing!");
    Dialogs::MsgBox(
        text, Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QStringLiteral("Host Name Error"), 0, this);
}

// ---------------------------------------------------------------------------
// OK and Cancel.

void frmFtpSetup::cmdOK_Click()
{
    const QString name = remotehostname->text();
    if (std::any_of(name.begin(), name.end(), refusedByOK)) {
        hostNameMessage(true);
        return;
    }
    if (EntriesChanged) {
        if (Dialogs::MsgBox(
                QStringLiteral("Entries have changed. Would you like to Save them before closing?"),
                Dialogs::Buttons::YesNo, Dialogs::Icon::Exclamation, kWarningTitle, 0, this)
            == Dialogs::Answer::Yes) {
            cmdSave_Click();
            return;
        }
    }
    EntriesChanged = false;
    QPointer<frmFtpSetup> self = this;
    if (m_ftp) {
        QComboBox* combo = m_ftp->cboRemoteHost;
        combo->clear();
        FillHostList(combo, kApplication, kHostsSection);
        const QListWidgetItem* chosen = List1->currentItem();
        const int row = chosen && chosen->isSelected() ? List1->row(chosen) : -1;
        if (row >= 0 && row < combo->count())
            combo->setCurrentIndex(row);
        m_ftp->setEnabled(true);
        m_ftp->cmdSetup->setEnabled(true);
    }
    if (self)
        end();
}

void frmFtpSetup::cmdCancel_Click()
{
    if (EntriesChanged) {
        if (Dialogs::MsgBox(
                QStringLiteral("Entries have changed. Would you like to Save them before closing?"),
                Dialogs::Buttons::YesNo, Dialogs::Icon::Exclamation, kWarningTitle, 0, this)
            == Dialogs::Answer::Yes) {
            cmdSave_Click();
            return;
        }
    }
    EntriesChanged = false;
    QPointer<frmFtpMain> ftpWindow = m_ftp;
    end();
    if (!ftpWindow)
        return;
    ftpWindow->cmdSetup->setEnabled(true);
    QComboBox* combo = ftpWindow->cboRemoteHost;
    combo->clear();
    FillHostList(combo, kApplication, kHostsSection);
    if (combo->count() > 0) {
        const QString stored = GetSetting(kSettingsApp, kWindowSection, kHostStartupKey);
        const int index = stored.isEmpty() ? 0 : vbValInt(stored);
        if (index >= 0 && index < combo->count())
            combo->setCurrentIndex(index);
    }
}

// ---------------------------------------------------------------------------
// The local folder and the firewall.

void frmFtpSetup::cmdSelect_Click()
{
    QWidget* active = focusWidget() ? focusWidget() : this;
    BrowseOwnerWindow = QString::number(quintptr(active->window()->winId()));
    BrowseForFolder();
    if (BrowseResultOK != 0) {
        const int nul = int(BrowseResultPath.indexOf(QChar(0)));
        txtLocal->setText(nul >= 0 ? BrowseResultPath.left(nul) : BrowseResultPath.trimmed());
    } else {
        txtLocal->clear();
    }
    SelectionSynced = true;
    EntriesChanged = true;
    remotehostname->setFocus();
}

void frmFtpSetup::cmdAdvanced_Click()
{
    QPointer<frmFtpSetup> self = this;
    // Kept loaded between openings: a second opening shows the same one modally again.
    if (auto* kept = qobject_cast<frmFtpFirewall*>(WindowRegistry::find(Forms::frmFtpFirewall)))
        kept->exec();
    else
        WindowRegistry::open(Forms::frmFtpFirewall, WindowRegistry::ShowMode::Modal);
    auto* dialog = qobject_cast<frmFtpFirewall*>(WindowRegistry::find(Forms::frmFtpFirewall));
    if (!self || !dialog || !m_ftp)
        return;
    ftp::FtpClient* client = m_ftp->Ftp1;
    client->setFirewallHost(dialog->Text1->text());
    // A port that is no port at all leaves the client's as it was.
    if (const std::optional<quint16> port = dialog->chosenPort())
        client->setFirewallPort(qint16(*port));
    client->setFirewallUser(dialog->Text3->text());
    client->setFirewallPassword(dialog->Text4->text());
    if (const std::optional<int> type = dialog->chosenType())
        client->setFirewallType(*type);
    setFirewallValues(dialog->values());
    if (client->FirewallType() == 0)
        optFirewall[0]->setChecked(true);
}
