/*
 * Shows the firewall settings and gives them back as the user left them. The constructor builds
 * the controls and fills them once, from Host Setup when that is loaded, otherwise from the client
 * of the FTP window, otherwise blank. Every way out runs cmdOK_Click(), which hides the dialog
 * without storing anything; callers read the boxes through values(), chosenType() and
 * chosenPort().
 */
#include "ftp/frmFtpFirewall.h"

#include "core/WindowRegistry.h"
#include "ftp/frmFtpMain.h"
#include "ftp/frmFtpSetup.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The position in this list is the type's number: "None" is 0, "Pipe" is 7. load() selects by it
// and chosenType() returns it, so the order must not change.
const QStringList& firewallTypeNames()
{
    static const QStringList names = { QStringLiteral("None"), QStringLiteral("Socks 4"),
        QStringLiteral("Socks 5"), QStringLiteral("Proxy USER"), QStringLiteral("Proxy SITE"),
        QStringLiteral("Proxy PROXY"), QStringLiteral("Proxy OPEN"), QStringLiteral("Pipe") };
    return names;
}

frmFtpFirewall::frmFtpFirewall(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmFtpFirewall);
    setWindowTitle(QStringLiteral("Firewall properties"));
    // No close button: the only way out is Ok.
    setWindowFlags(
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildControls();
    load();
}

void frmFtpFirewall::buildControls()
{
    setFixedSize(tw::px(5000), tw::px(2700));
    const QString captions[] = { QStringLiteral("Firewall Type:"), QStringLiteral("Firewall Host:"),
        QStringLiteral("Firewall Port:"), QStringLiteral("Firewall LogonName:"),
        QStringLiteral("Firewall Password:") };
    QLabel** labels[] = { &Label1, &Label2, &Label3, &Label4, &Label5 };
    for (int i = 0; i < 5; ++i) {
        *labels[i] = newLabel(this, QStringLiteral("Label%1").arg(i + 1), captions[i]);
        placeTwips(*labels[i], 120, 150 + i * 420, 2200, 300);
        (*labels[i])->adjustSize();
    }
    Combo1 = newComboBox(this, QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    placeTwips(Combo1, 2400, 120, 2440, 315);
    QLineEdit** boxes[] = { &Text1, &Text2, &Text3, &Text4 };
    // Rows are 420 twips apart. The combo box takes the first at 120, so the text boxes begin at
    // 540, beside the second label.
    for (int i = 0; i < 4; ++i) {
        *boxes[i] = newTextBox(this, QStringLiteral("Text%1").arg(i + 1));
        placeTwips(*boxes[i], 2400, 540 + i * 420, 2440, 315);
    }
    Text4->setEchoMode(QLineEdit::Password);
    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("Ok"));
    placeTwips(cmdOK, 3760, 2220, 1080, 360);
    fitCaption(cmdOK);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmFtpFirewall::cmdOK_Click);
}

void frmFtpFirewall::load()
{
    Combo1->clear();
    Combo1->addItems(firewallTypeNames());
    auto* ftpWindow = qobject_cast<frmFtpMain*>(WindowRegistry::find(Forms::frmFtpMain));
    frmFtpSetup* setup = ftpWindow ? ftpWindow->loadedSetup() : nullptr;
    FirewallValues shown;
    if (setup) {
        // The client's values overlaid by those stored for the selected profile.
        shown = setup->firewallValues();
    } else if (ftpWindow) {
        const ftp::FtpClient* c = ftpWindow->Ftp1;
        // A number outside the eight types becomes -1, which leaves the list without a choice.
        shown.type = c->FirewallType() >= 0 && c->FirewallType() <= 7 ? c->FirewallType() : -1;
        shown.host = c->FirewallHost();
        // The cast brings the number into 0 to 65535, so a port held as -1 would show as 65535.
        shown.port = QString::number(quint16(c->FirewallPort()));
        shown.logName = c->FirewallUser();
        shown.password = c->FirewallPassword();
    }
    Combo1->setCurrentIndex(shown.type >= 0 && shown.type < Combo1->count() ? shown.type : -1);
    Text1->setText(shown.host);
    Text2->setText(shown.port);
    Text3->setText(shown.logName);
    Text4->setText(shown.password);
}

void frmFtpFirewall::cmdOK_Click()
{
    done(QDialog::Accepted);
    hide();
}

void frmFtpFirewall::reject()
{
    // Esc arrives here; it too ends as Accepted, so a caller cannot tell it from Ok.
    cmdOK_Click();
}

void frmFtpFirewall::closeEvent(QCloseEvent* event)
{
    // Closing only hides it: it keeps its values for the next opening.
    event->ignore();
    cmdOK_Click();
}

std::optional<int> frmFtpFirewall::chosenType() const
{
    // "Socks 5" gives 2; with nothing chosen the text is empty, matches no name and gives no
    // number.
    const qsizetype index = firewallTypeNames().indexOf(Combo1->currentText());
    if (index < 0)
        return std::nullopt;
    return int(index);
}

std::optional<quint16> frmFtpFirewall::chosenPort() const
{
    const QString text = Text2->text().trimmed();
    // Five characters are enough for 65535 and keep toInt() far from overflow.
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    // Compared with plain 0 to 9 because QChar's own digit test also accepts digits of other
    // scripts. Signs fail here too.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int port = text.toInt();
    // "00080" passes as 80; "0" and "65536" are refused.
    if (port < 1 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

FirewallValues frmFtpFirewall::values() const
{
    FirewallValues v;
    v.type = chosenType().value_or(-1);
    v.host = Text1->text();
    // The text as typed, unchecked; whoever needs a usable port asks chosenPort().
    v.port = Text2->text();
    v.logName = Text3->text();
    v.password = Text4->text();
    return v;
}
