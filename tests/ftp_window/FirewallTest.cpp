// The firewall settings dialog over Host Setup: what it shows first, how it
// is left (it has no close button: Enter, Esc and closing all mean Ok), and
// what reaches the client afterwards.
#include "FtpWindowFixture.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "ftp/HostProfiles.h"
#include "ftp/frmFtpFirewall.h"
#include "kit/FormNames.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace HostProfiles;

namespace {

// Stores one profile with firewall values and leaves Host Setup open with that profile selected
// and a firewall switched on, the state in which Advanced can be clicked.
class Firewall : public FtpWindowTest {
protected:
    void SetUp() override
    {
        FtpWindowTest::SetUp();
        storeProfile({ QStringLiteral("Office"), QStringLiteral("ftp.office.test"), QStringLiteral("u"),
            QStringLiteral("p") });
        const QString section = QStringLiteral("Office");
        SaveSettingValue(section, kApplication, QStringLiteral("FWtype"), QStringLiteral("3"));
        SaveSettingValue(
            section, kApplication, QStringLiteral("FWhost"), QStringLiteral("proxy.office.test"));
        SaveSettingValue(section, kApplication, QStringLiteral("FWport"), QStringLiteral("8021"));
        SaveSettingValue(section, kApplication, QStringLiteral("FWlogname"), QStringLiteral("gate"));
        // The setting receives what protectSecret returns for the firewall account of this
        // profile, not the literal given here.
        SaveSettingValue(section, kApplication, QStringLiteral("FWpass"),
            protectSecret(firewallPasswordAccount(section), QStringLiteral("gate-secret"), nullptr));
        ASSERT_NE(openFtp(), nullptr);
        setup = ftp->setup();
        // Selecting a row that is already current emits no change signal. Going through -1 makes
        // sure that the profile is really loaded.
        setup->List1->setCurrentRow(-1);
        setup->List1->setCurrentRow(0);
        setup->optFirewall[1]->setChecked(true);
        // A click on a disabled button does nothing, so without this each test would fail later
        // and less clearly.
        ASSERT_TRUE(setup->cmdAdvanced->isEnabled());
    }

    // Advanced runs the dialog modally: `inside` drives it while it is up.
    void advanced(const std::function<void(frmFtpFirewall*)>& inside)
    {
        bool ran = false;
        // Queued before the click, because the click does not return while the dialog is up. The
        // event loop of the dialog then runs the lambda, and the locals it refers to are still
        // alive.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmFtpFirewall*>(WindowRegistry::find(Forms::frmFtpFirewall));
            ran = true;
            if (!dialog || !dialog->isVisible()) {
                ADD_FAILURE() << "the firewall dialog is not up";
                // A dialog left open would keep its modal loop running and hang the test, so it is
                // hidden here and again after `inside`.
                if (dialog)
                    dialog->hide();
                return;
            }
            inside(dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the firewall dialog is still up";
                dialog->hide();
            }
        });
        click(setup->cmdAdvanced);
        // Without this, a click that opened no dialog would pass, since none of the checks in
        // `inside` would have run.
        EXPECT_TRUE(ran);
    }

    frmFtpSetup* setup = nullptr;
};

TEST_F(Firewall, TheFirstOpeningShowsTheSelectedProfilesValuesAndEscHandsThemOver)
{
    // The client is given other values than the profile, so the dialog can show
    // "proxy.office.test" only by reading the profile.
    ftp->Ftp1->setFirewallType(1);
    ftp->Ftp1->setFirewallHost(QStringLiteral("client.test"));
    advanced([](frmFtpFirewall* d) {
        EXPECT_TEXT(d->windowTitle(), "Firewall properties");
        EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TEXT(d->Combo1->currentText(), "Proxy USER");
        EXPECT_TEXT(d->Text1->text(), "proxy.office.test");
        EXPECT_TEXT(d->Text2->text(), "8021");
        EXPECT_TEXT(d->Text3->text(), "gate");
        EXPECT_TEXT(d->Text4->text(), "gate-secret");
        EXPECT_EQ(d->Text4->echoMode(), QLineEdit::Password);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    ftp::FtpClient* c = ftp->Ftp1;
    EXPECT_EQ(c->FirewallType(), 3);
    EXPECT_TEXT(c->FirewallHost(), "proxy.office.test");
    // The cast makes the comparison unsigned whatever type the client uses: 40000 would read as
    // -25536 in a signed 16-bit number.
    EXPECT_EQ(quint16(c->FirewallPort()), 8021);
    EXPECT_TEXT(c->FirewallUser(), "gate");
    EXPECT_TEXT(c->FirewallPassword(), "gate-secret");

    // Kept: another profile chosen, the next opening shows what it held; the
    // window's own close also hands over.
    ASSERT_TRUE(WindowRegistry::isLoaded(Forms::frmFtpFirewall));
    // With no profile selected, the host expected below can only come from an earlier hand-over,
    // not from a fresh read of the profile.
    setup->List1->setCurrentRow(-1);
    advanced([](frmFtpFirewall* d) {
        EXPECT_TEXT(d->Text1->text(), "proxy.office.test");
        d->Text1->setText(QStringLiteral("other.test"));
        d->close();
    });
    EXPECT_TEXT(ftp->Ftp1->FirewallHost(), "other.test");
    EXPECT_TRUE(WindowRegistry::isLoaded(Forms::frmFtpFirewall));
}

TEST_F(Firewall, NoneAndOkSwitchHostSetupToDontUse)
{
    advanced([](frmFtpFirewall* d) {
        d->Combo1->setCurrentIndex(0);
        // Return is pressed in a text field, not on the button, as a user would do after typing.
        QTest::keyClick(d->Text1, Qt::Key_Return);
    });
    // Type 0 reaches the client, and Host Setup follows by moving its own option, which in turn
    // disables Advanced.
    EXPECT_EQ(ftp->Ftp1->FirewallType(), 0);
    EXPECT_TRUE(setup->optFirewall[0]->isChecked());
    EXPECT_FALSE(setup->cmdAdvanced->isEnabled());
}

TEST_F(Firewall, OnlyARealPortAndAKnownTypeChangeTheClient)
{
    // The order matters, as all cases share one client. The first three ports are accepted; each
    // later text has to be refused and leaves the 65535 of the third. "65536" would become 0 if it
    // were cut to 16 bits, and "12a" would become 12 if only its leading digits were read.
    struct Case {
        const char* port;
        quint16 expected;
    } cases[] = {
        { "2121", 2121 },
        { "40000", 40000 },
        { "65535", 65535 },
        { "abc", 65535 },
        { "0", 65535 },
        { "65536", 65535 },
        { "-21", 65535 },
        { "", 65535 },
        { "12a", 65535 },
    };
    for (const Case& c : cases) {
        // Opened anew for each case, as the port is handed over when the dialog is left.
        advanced([&](frmFtpFirewall* d) {
            d->Text2->setText(QLatin1String(c.port));
            click(d->cmdOK);
        });
        EXPECT_EQ(quint16(ftp->Ftp1->FirewallPort()), c.expected) << c.port;
    }
    // A type the list does not name leaves the client's.
    ftp->Ftp1->setFirewallType(5);
    advanced([](frmFtpFirewall* d) {
        // Index -1 means that no entry is chosen, so there is no type to hand over.
        d->Combo1->setCurrentIndex(-1);
        click(d->cmdOK);
    });
    EXPECT_EQ(ftp->Ftp1->FirewallType(), 5);
}

TEST_F(Firewall, AClientTypeOutsideTheListSelectsNothingWithoutAProfile)
{
    ftp->Ftp1->setFirewallType(9);
    ftp->Ftp1->setFirewallHost(QStringLiteral("client.test"));
    // Without a selected profile the first opening takes its values from the client, which is why
    // "client.test" is expected below.
    setup->List1->setCurrentRow(-1);
    advanced([](frmFtpFirewall* d) {
        // Type 9 has no entry in the list. The dialog must not fall back to another one, since Ok
        // would then overwrite the client's type.
        EXPECT_EQ(d->Combo1->currentIndex(), -1);
        EXPECT_TEXT(d->Text1->text(), "client.test");
        click(d->cmdOK);
    });
    EXPECT_EQ(ftp->Ftp1->FirewallType(), 9);
    // Host Setup ending takes it along.
    click(setup->cmdCancel);
    EXPECT_FALSE(WindowRegistry::isLoaded(Forms::frmFtpFirewall));
}

} // namespace
