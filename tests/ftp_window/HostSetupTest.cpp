// Host profiles and the Host Setup dialog, through the FTP window that owns it.
#include "FtpWindowFixture.h"
#include "core/Settings.h"
#include "ftp/HostProfiles.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace HostProfiles;

namespace {

// The default text tells a key that is absent from one stored empty, as FWpass is below.
// GetSetting takes the application before the section, while SaveSettingValue takes the section
// first.
QString stored(const QString& section, const QString& key)
{
    return GetSetting(kApplication, section, key, QStringLiteral("<missing>"));
}

TEST(HostProfileText, PutTextAtKeepsTheBufferLength)
{
    // Columns count from 1. In a buffer of ten, "abc" at column 9 fills 9 and 10 and loses its c,
    // and column 11 lies past the end, so nothing changes.
    struct Case {
        const char* buffer;
        const char* text;
        int column;
        const char* expected;
    } cases[] = {
        { "..........", "abc", 1, "abc......." },
        { "..........", "abc", 9, "........ab" },
        { "..........", "", 3, ".........." },
        { "..........", "abc", 11, ".........." },
    };
    for (const Case& c : cases) {
        QString buffer = QLatin1String(c.buffer);
        PutTextAt(buffer, QLatin1String(c.text), c.column);
        EXPECT_TEXT(buffer, QLatin1String(c.expected)) << c.text << " at " << c.column;
    }
    // The key starts at column 60 and keeps 31 characters; a long name loses its tail to it.
    const QString key = QStringLiteral("k").repeated(40);
    // 59 columns of name and 31 of key make the 90: of seventy n the first 59 stay, and of forty k
    // the first 31.
    const QString item = itemText(QStringLiteral("n").repeated(70), key);
    EXPECT_EQ(item.size(), 90);
    EXPECT_TEXT(itemName(item), QStringLiteral("n").repeated(59));
    EXPECT_TEXT(itemKey(item), QStringLiteral("k").repeated(31));
}

// A name is refused when it is blank, holds a backslash, or equals the name of the host list
// section whatever its case and outer blanks. A flag that can't be read gives nullopt rather than
// false, so a caller can tell it from a stored "False" and keep its own default.
TEST(HostProfileText, RefusedNamesAndFlags)
{
    for (const char* name : { "   ", "a\\b", "Hosts", " hosts " })
        EXPECT_FALSE(refusedNameReason(QString::fromLatin1(name)).isEmpty()) << name;
    for (const char* name : { "My site", " leading", "a@b" })
        EXPECT_TRUE(refusedNameReason(QString::fromLatin1(name)).isEmpty()) << name;
    EXPECT_EQ(readFlag(QStringLiteral("True")), true);
    EXPECT_EQ(readFlag(QStringLiteral("false")), false);
    EXPECT_EQ(readFlag(QStringLiteral("-1")), true);
    EXPECT_EQ(readFlag(QStringLiteral("0")), false);
    EXPECT_EQ(readFlag(QStringLiteral("maybe")), std::nullopt);
    EXPECT_EQ(readFlag(QString()), std::nullopt);
}

// With no host stored, opening the window brings up Host Setup by itself, which is why the test
// takes loadedSetup() straight away and never presses the Setup button. The boxes then hold their
// starting values, and none of them comes from a profile.
TEST_F(FtpWindowTest, AFreshStoreOpensHostSetupWithItsDesignedBoxes)
{
    ASSERT_NE(openFtp(), nullptr);
    frmFtpSetup* s = ftp->loadedSetup();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->List1->count(), 0);
    EXPECT_TEXT(s->remotehostname->text(), "Any Name");
    EXPECT_FALSE(s->remotehostadress->text().isEmpty());
    EXPECT_TEXT(s->UserName->text(), "");
    // The starting password when no setting names another; the next test replaces it through the
    // settings.
    EXPECT_TEXT(s->Password->text(), "plonk");
    EXPECT_EQ(s->Password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(s->optDisablePASV[1]->isChecked());
    EXPECT_TRUE(s->optFirewall[0]->isChecked());
    EXPECT_FALSE(s->cmdAdvanced->isEnabled());
    EXPECT_TRUE(s->optSync[1]->isChecked());
    // Setup stays disabled while the dialog is open and comes back once Cancel has closed it.
    EXPECT_FALSE(ftp->cmdSetup->isEnabled());
    click(s->cmdCancel);
    EXPECT_TRUE(ftp->cmdSetup->isEnabled());
    EXPECT_EQ(ftp->loadedSetup(), nullptr);
}

TEST_F(FtpWindowTest, TheInitialPasswordIsASetting)
{
    // Written before the window opens, because the dialog fills its boxes while opening.
    SaveSettingValue(
        kWindowSection, QStringLiteral("Quorvel 2.x"), kInitialPasswordKey, QStringLiteral("guest"));
    ASSERT_NE(openFtp(), nullptr);
    EXPECT_TEXT(ftp->setup()->Password->text(), "guest");
}

// Follows one save through both stores: the settings get the profile with a marker in place of the
// password, and the secret store gets the password itself. Blanks at the end of the name, address
// and password are dropped on the way.
TEST_F(FtpWindowTest, SaveStoresTheNameWithoutTrailingBlanksAndThePasswordOnlyInTheSecretStore)
{
    ASSERT_NE(openFtp(), nullptr);
    frmFtpSetup* s = ftp->setup();
    s->remotehostname->setText(QStringLiteral("Site A "));
    s->remotehostadress->setText(QStringLiteral("ftp.a.test  "));
    s->UserName->setText(QStringLiteral("ann"));
    s->Password->setText(QStringLiteral("pw-one  "));
    s->txtRemote->setText(QStringLiteral("/www"));
    click(s->cmdSave);

    EXPECT_TEXT(stored(kHostsSection, QStringLiteral("Site A")), "-1");
    EXPECT_TEXT(stored(QStringLiteral("Site A"), QStringLiteral("Hostname")), "Site A");
    EXPECT_TEXT(stored(QStringLiteral("Site A"), QStringLiteral("Hostadd")), "ftp.a.test");
    EXPECT_TEXT(stored(QStringLiteral("Site A"), QStringLiteral("pwd")), kSecretMarker);
    EXPECT_TEXT(stored(QStringLiteral("Site A"), QStringLiteral("FWpass")), "");
    EXPECT_TEXT(stored(QStringLiteral("Site A"), QStringLiteral("optDisablePASV(1)")), "True");
    // The account is the lower-case profile name followed by the key, so "Site A" and "pwd" give
    // "site apwd".
    EXPECT_EQ(secrets->secrets().value(QStringLiteral("site apwd")), QStringLiteral("pw-one"));
    // Searches the whole file as bytes, so the password would be found under whatever key it had
    // been written.
    EXPECT_FALSE(settingsFile().contains("pw-one"));
    // The keys in the order readers and the firewall settings expect.
    QStringList keys;
    for (const auto& [key, value] : GetAllSettings(kApplication, QStringLiteral("Site A")))
        keys << key;
    // The comparison covers order as well as content, so a key added to the save, or moved in it,
    // has to be added or moved here too.
    EXPECT_EQ(keys,
        (QStringList { "Hostname", "Hostadd", "Username", "pwd", "MailAddr", "RemoteDir", "LocalDir",
            "optDisablePASV(0)", "optDisablePASV(1)", "optFirewall(0)", "optFirewall(1)", "FWtype", "FWhost",
            "FWport", "FWlogname", "FWpass", "optSync(0)", "optSync(1)" }));
    ASSERT_EQ(s->List1->count(), 1);
    // The box shows the password as it was stored, without the two blanks typed after it.
    EXPECT_TEXT(s->Password->text(), "pw-one");
}

// A profile's name is also the name of its settings section. A profile called "Hosts" would
// therefore write its keys into the list of hosts, and a backslash could lead into a section below
// another one.
TEST_F(FtpWindowTest, NamesThatWouldWriteAnotherSectionAreRefused)
{
    ASSERT_NE(openFtp(), nullptr);
    frmFtpSetup* s = ftp->setup();
    s->remotehostadress->setText(QStringLiteral("ftp.a.test"));
    for (const char* name : { "   ", "x\\Hosts", "Hosts" }) {
        s->remotehostname->setText(QString::fromLatin1(name));
        // The answer is queued before the click, because the message box opens and waits while the
        // click is still being handled.
        dialogs.answerMessage(Dialogs::Answer::OK, QString(), QStringLiteral("Host Name Error"));
        click(s->cmdSave);
    }
    EXPECT_TRUE(GetAllSettings(kApplication, kHostsSection).isEmpty());
    // Looks at "x" too, since "x\Hosts" could have left something under its first part.
    EXPECT_TRUE(GetAllSettings(kApplication, QStringLiteral("x")).isEmpty());
    // Empty name or address: nothing written either.
    s->remotehostname->clear();
    dialogs.answerMessage(Dialogs::Answer::OK, QStringLiteral("Please make all entries"));
    click(s->cmdSave);
    EXPECT_TRUE(GetAllSettings(kApplication, kHostsSection).isEmpty());
}

// Checks the two places where a name is tested. Key presses go through the box's own filter, which
// refuses "@" as well, although its message does not list it. Text set by the program passes that
// filter by and meets the check behind OK, which lets "@" through.
TEST_F(FtpWindowTest, NameCharactersAreRefusedWhenTypedAndByOK)
{
    const QString message
        = QStringLiteral("The following characters are not allowed in a Host Name:\n\\ / : * ? \" > < |");
    ASSERT_NE(openFtp(), nullptr);
    frmFtpSetup* s = ftp->setup();
    s->remotehostname->clear();
    QTest::keyClicks(s->remotehostname, QStringLiteral("ab"));
    for (char refused : { ':', '@', '|' }) {
        dialogs.answerMessage(Dialogs::Answer::OK, message, QStringLiteral("Host Name Error"));
        QTest::keyClicks(s->remotehostname, QString(QLatin1Char(refused)));
    }
    // Each refused key left the text as it was.
    EXPECT_TEXT(s->remotehostname->text(), "ab");

    // Pasted: OK refuses ":" with a third line and stays open, but lets "@" pass.
    s->remotehostname->setText(QStringLiteral("a:b"));
    dialogs.answerMessage(
        Dialogs::Answer::OK, message + QStringLiteral("\nPlease correct it before continuing!"));
    // With the flag cleared, OK does not ask about unsaved changes, and the name check is what
    // decides here.
    s->EntriesChanged = false;
    click(s->cmdOK);
    EXPECT_EQ(ftp->loadedSetup(), s);
    s->remotehostname->setText(QStringLiteral("a@b"));
    s->EntriesChanged = false;
    click(s->cmdOK);
    EXPECT_EQ(ftp->loadedSetup(), nullptr);
}

// Yes to the question saves the entries but does not close the dialog. The save leaves nothing
// unsaved, so the second OK closes it without asking again.
TEST_F(FtpWindowTest, OKWithUnsavedChangesSavesOnYesAndStaysOpenUntilTheNextOK)
{
    ASSERT_NE(openFtp(), nullptr);
    frmFtpSetup* s = ftp->setup();
    s->remotehostname->clear();
    // Typed as key presses, and the check that follows makes sure that this marked the entries as
    // changed. Without the mark OK would have no question to ask.
    QTest::keyClicks(s->remotehostname, QStringLiteral("Typed"));
    EXPECT_TRUE(s->EntriesChanged);
    dialogs.answerMessage(Dialogs::Answer::Yes,
        QStringLiteral("Entries have changed. Would you like to Save them before closing?"),
        QStringLiteral("Quorvel FTP Warning!"));
    click(s->cmdOK);
    EXPECT_EQ(ftp->loadedSetup(), s);
    EXPECT_TEXT(stored(QStringLiteral("Typed"), QStringLiteral("Hostname")), "Typed");
    click(s->cmdOK);
    EXPECT_EQ(ftp->loadedSetup(), nullptr);
    // The host saved in the dialog has reached the window's own list and is the one chosen there.
    ASSERT_EQ(ftp->cboRemoteHost->count(), 1);
    EXPECT_EQ(ftp->cboRemoteHost->currentIndex(), 0);
}

// Runs Remove three times: refused by the user, with empty boxes, and confirmed. The boxes are
// emptied even after No, and that is what sets up the second run; the host itself goes with the
// confirmed one.
TEST_F(FtpWindowTest, RemoveActsOnlyOnAListedHostAndAlwaysEmptiesTheBoxes)
{
    storeProfile({ QStringLiteral("Keep"), QStringLiteral("ftp.keep.test"), QStringLiteral("k"),
        QStringLiteral("kp") });
    ASSERT_NE(openFtp(), nullptr);
    frmFtpSetup* s = ftp->setup();
    ASSERT_EQ(s->List1->count(), 1);
    EXPECT_TEXT(s->remotehostname->text(), "Keep");

    // No keeps the host in the list and in the settings, yet the boxes are cleared all the same.
    dialogs.answerMessage(Dialogs::Answer::No, QStringLiteral("Do you really want to remove Keep"));
    click(s->cmdRemove);
    for (QLineEdit* box : { s->remotehostname, s->remotehostadress, s->UserName, s->Password })
        EXPECT_TEXT(box->text(), "") << box->objectName().toStdString();
    EXPECT_EQ(s->List1->count(), 1);

    // An empty Name box names no host: nothing is deleted, the FTP node least of all.
    dialogs.answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("is no stored host"));
    click(s->cmdRemove);
    EXPECT_TEXT(stored(QStringLiteral("Keep"), QStringLiteral("Hostname")), "Keep");

    // The list signals a change of row when the row really differs. Going through -1 makes
    // choosing row 0 a change, which fills the boxes again after they were emptied.
    s->List1->setCurrentRow(-1);
    s->List1->setCurrentRow(0);
    dialogs.answerMessage(Dialogs::Answer::Yes, QStringLiteral("Do you really want to remove Keep"));
    click(s->cmdRemove);
    EXPECT_EQ(s->List1->count(), 0);
    EXPECT_TRUE(GetAllSettings(kApplication, QStringLiteral("Keep")).isEmpty());
    // The password leaves the secret store along with the section; Keep's was the one secret this
    // test had put there.
    EXPECT_TRUE(secrets->secrets().isEmpty());
}

// The password follows the mail address at the moment the box is ticked. Without an address it is
// empty and stays hidden; with one it is shown in the clear, as a mail address is no secret.
TEST_F(FtpWindowTest, AnonymousFillsThePasswordFromTheMailAddress)
{
    ASSERT_NE(openFtp(), nullptr);
    frmFtpSetup* s = ftp->setup();
    s->MailAddr->clear();
    s->Anom->setChecked(true);
    EXPECT_TEXT(s->UserName->text(), "anonymous");
    EXPECT_TEXT(s->Password->text(), "");
    EXPECT_EQ(s->Password->echoMode(), QLineEdit::Password);
    // The box has to be cleared first, since ticking one that is already ticked signals nothing
    // and the new address would not be picked up.
    s->Anom->setChecked(false);
    s->MailAddr->setText(QStringLiteral("me@example.org"));
    s->Anom->setChecked(true);
    EXPECT_TEXT(s->Password->text(), "me@example.org");
    EXPECT_EQ(s->Password->echoMode(), QLineEdit::Normal);
}

TEST_F(FtpWindowTest, NewThenSaveSelectsTheNewHost)
{
    storeProfile({ QStringLiteral("First"), QStringLiteral("ftp.one.test"), QStringLiteral("u1"),
        QStringLiteral("p1") });
    ASSERT_NE(openFtp(), nullptr);
    frmFtpSetup* s = ftp->setup();
    click(s->cmdNew);
    EXPECT_TEXT(s->remotehostname->text(), "");
    // New drops the selection, so the Save that follows adds a host and leaves First alone.
    EXPECT_EQ(s->List1->currentRow(), -1);
    s->remotehostname->setText(QStringLiteral("Second"));
    s->remotehostadress->setText(QStringLiteral("ftp.two.test"));
    click(s->cmdSave);
    ASSERT_EQ(s->List1->count(), 2);
    // Second is added after First, at row 1, and becomes the selected host.
    EXPECT_EQ(s->List1->currentRow(), 1);
    EXPECT_TEXT(s->remotehostname->text(), "Second");
}

// The boxes of one host never carry over into another.
TEST_F(FtpWindowTest, ChoosingAHostStartsFromEmptyBoxes)
{
    // Full has a user, a password and a remote folder, which Bare lacks, so anything left over
    // from Full would show in the boxes checked below.
    StoredProfile full { QStringLiteral("Full"), QStringLiteral("ftp.full.test"), QStringLiteral("fuller"),
        QStringLiteral("full-pass"), QStringLiteral("/www"), QString() };
    storeProfile(full);
    // A section edited by hand down to its name and address.
    SaveSettingValue(kHostsSection, kApplication, QStringLiteral("Bare"), QStringLiteral("-1"));
    SaveSettingValue(
        QStringLiteral("Bare"), kApplication, QStringLiteral("Hostname"), QStringLiteral("Bare"));
    SaveSettingValue(
        QStringLiteral("Bare"), kApplication, QStringLiteral("Hostadd"), QStringLiteral("ftp.bare.test"));
    ASSERT_NE(openFtp(), nullptr);
    ASSERT_EQ(ftp->cboRemoteHost->count(), 2);
    // The window chose the first host on opening, so the boxes hold Full's values before the
    // switch.
    EXPECT_TEXT(ftp->setup()->Password->text(), "full-pass");

    ftp->cboRemoteHost->setCurrentIndex(1);
    frmFtpSetup* s = ftp->setup();
    EXPECT_TEXT(s->remotehostadress->text(), "ftp.bare.test");
    EXPECT_TEXT(s->UserName->text(), "");
    EXPECT_TEXT(s->Password->text(), "");
    EXPECT_TEXT(s->txtRemote->text(), "");
    // Bare has no remote folder to open at the start, so the flag must be off after the switch
    // from Full and its "/www".
    EXPECT_FALSE(ftp->OpenStartupRemoteDir);

    // A host whose section went away meanwhile says so and connects nowhere.
    DeleteSetting(kApplication, QStringLiteral("Full"));
    dialogs.answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("is no longer stored"));
    ftp->cboRemoteHost->setCurrentIndex(0);
    // The old choice was index 1, so going to 0 is a change and loads the host. Its entry is still
    // listed but its section is gone, and Bare's values must not stay in the boxes either.
    EXPECT_TEXT(s->remotehostadress->text(), "");
    EXPECT_TEXT(s->Password->text(), "");
}

// Puts one kind of damage in each entry and checks how far reading gets. Values that can't be read
// fall back or are taken as they stand, while an entry without a section ends the listing, so the
// order in which the entries are written matters.
TEST_F(FtpWindowTest, AHandEditedStoreIsReadAsFarAsItGoes)
{
    // At 65 characters it loses its last six in the list item, yet its address and password have
    // to be found all the same.
    const QString longName
        = QStringLiteral("A name far longer than the fifty-nine columns of a host list item");
    storeProfile({ longName, QStringLiteral("ftp.long.test"), QStringLiteral("lu"), QStringLiteral("lp") });
    storeProfile(
        { QStringLiteral("Plain"), QStringLiteral("ftp.plain.test"), QStringLiteral("pu"), QString() });
    // A password written by hand in the clear, and flags that are none.
    SaveSettingValue(
        QStringLiteral("Plain"), kApplication, QStringLiteral("pwd"), QStringLiteral("typed-by-hand"));
    SaveSettingValue(
        QStringLiteral("Plain"), kApplication, QStringLiteral("optSync(0)"), QStringLiteral("yes"));
    SaveSettingValue(
        QStringLiteral("Plain"), kApplication, QStringLiteral("optSync(1)"), QStringLiteral("??"));
    // Three entries with different ends: NotAProfile is passed over because its value is not "-1",
    // Ghost has no section and stops the listing, and After is a proper host that is not reached.
    // That leaves the long name and Plain, the count of 2 below.
    SaveSettingValue(kHostsSection, kApplication, QStringLiteral("NotAProfile"), QStringLiteral("1"));
    SaveSettingValue(kHostsSection, kApplication, QStringLiteral("Ghost"), QStringLiteral("-1"));
    SaveSettingValue(kHostsSection, kApplication, QStringLiteral("After"), QStringLiteral("-1"));
    SaveSettingValue(
        QStringLiteral("After"), kApplication, QStringLiteral("Hostname"), QStringLiteral("After"));

    // The entry without a section stops the listing there, and says so: for
    // the window's host list and for the dialog's.
    for (int i = 0; i < 2; ++i)
        dialogs.answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("GetAllSettingsErr:"));
    ASSERT_NE(openFtp(), nullptr);
    ASSERT_EQ(ftp->cboRemoteHost->count(), 2);
    // Both queued answers were used, so the message came once for each list.
    EXPECT_EQ(dialogs.pendingAnswers(), 0);

    frmFtpSetup* s = ftp->setup();
    ASSERT_EQ(ftp->cboRemoteHost->currentIndex(), 0);
    EXPECT_TEXT(s->remotehostadress->text(), "ftp.long.test");
    EXPECT_TEXT(s->Password->text(), "lp");
    ftp->cboRemoteHost->setCurrentIndex(1);
    // A stored value that is not the marker is taken as the password itself.
    EXPECT_TEXT(s->Password->text(), "typed-by-hand");
    EXPECT_TRUE(s->optSync[1]->isChecked());
}

// When the secret store refuses, the profile is still saved and the user is told that the password
// is missing from it. The password must not end up in the settings instead.
TEST_F(FtpWindowTest, AKeyringThatRefusesSavesTheHostWithoutThePassword)
{
    ASSERT_NE(openFtp(), nullptr);
    frmFtpSetup* s = ftp->setup();
    s->remotehostname->setText(QStringLiteral("Locked"));
    s->remotehostadress->setText(QStringLiteral("ftp.locked.test"));
    s->Password->setText(QStringLiteral("never-in-clear"));
    secrets->setRefusing(true);
    dialogs.answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("saved without it"));
    click(s->cmdSave);
    // Empty and not the marker, since the marker would point to a secret that was never stored.
    EXPECT_TEXT(stored(QStringLiteral("Locked"), QStringLiteral("pwd")), "");
    EXPECT_FALSE(settingsFile().contains("never-in-clear"));
    secrets->setRefusing(false);
}

} // namespace

namespace {

// Swaps the memory store for the real choice of store and makes the session bus unreachable, so
// that passwords go to a file. The user is told the path of that file at the first save.
TEST_F(FtpWindowTest, WithoutAKeyringPasswordsGoToAPrivateFileNamedOnce)
{
    // Kept so that the environment can be put back at the end, as it is shared by the whole
    // process.
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorvel-bus");
    // This drops the memory store, so the fixture's pointer to it is cleared right after. The next
    // use of the secret store then has to choose one with the changed address in place.
    SecretStore::setInstance(nullptr);
    secrets = nullptr;
    const QString file = FileSecretStore::defaultPath();
    // Removed beforehand, so that finding the file later shows that this save made it.
    QFile::remove(file);

    ASSERT_NE(openFtp(), nullptr);
    frmFtpSetup* s = ftp->setup();
    s->remotehostname->setText(QStringLiteral("Filed"));
    s->remotehostadress->setText(QStringLiteral("ftp.filed.test"));
    s->Password->setText(QStringLiteral("in-a-file"));
    dialogs.answerMessageContaining(Dialogs::Answer::OK, file);
    click(s->cmdSave);
    EXPECT_EQ(SecretStore::instance().kind(), SecretStore::Kind::File);
    EXPECT_TRUE(QFileInfo::exists(file));
    // The mask picks out three rights, reading by the group and reading or writing by others, and
    // none of them may be set.
    EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
        QFile::Permissions());
    EXPECT_FALSE(settingsFile().contains("in-a-file"));
    // Said once: the next save is quiet.
    click(s->cmdSave);
    // Counts the messages over both saves; a second notice would make it 2.
    EXPECT_EQ(dialogs.shown().size(), 1);
    EXPECT_TEXT(ftp->setup()->Password->text(), "in-a-file");

    // A null value means the variable was not set at all, which differs from set but empty, so it
    // is removed again rather than written back as an empty text.
    if (saved.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
}

} // namespace

namespace {

// Leaving an anonymous host for another: the Anonymous box clears, and its
// reaction must not load the dialog's previous host over the new address.
TEST_F(FtpWindowTest, ChoosingAHostAfterAnAnonymousOneKeepsTheNewHostsAddress)
{
    // The user is stored with a capital A and the Anonymous box is still expected to be ticked, so
    // the comparison ignores case.
    storeProfile({ QStringLiteral("Open"), QStringLiteral("ftp.open.test"), QStringLiteral("Anonymous"),
        QStringLiteral("me@example.org") });
    storeProfile({ QStringLiteral("Closed"), QStringLiteral("ftp.closed.test"), QStringLiteral("bob"),
        QStringLiteral("bobs-pass") });
    ASSERT_NE(openFtp(), nullptr);
    frmFtpSetup* s = ftp->setup();
    EXPECT_TRUE(s->Anom->isChecked());
    EXPECT_EQ(s->Password->echoMode(), QLineEdit::Normal);
    // Loading Closed clears the Anonymous box, and the reaction to that runs in the middle of the
    // load. The checks below would find Open's address if it loaded the old host again.
    ftp->cboRemoteHost->setCurrentIndex(1);
    EXPECT_TEXT(s->remotehostadress->text(), "ftp.closed.test");
    EXPECT_TEXT(s->UserName->text(), "bob");
    EXPECT_TEXT(s->Password->text(), "bobs-pass");
    EXPECT_FALSE(s->Anom->isChecked());
    // Bob's password is a real one, so the box hides it again after showing Open's mail address.
    EXPECT_EQ(s->Password->echoMode(), QLineEdit::Password);
}

} // namespace
