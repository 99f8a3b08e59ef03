// The FTP window against a real server on 127.0.0.1, driven through its
// widgets: Host Setup from an empty store, connecting, folder moves, the
// startup folder, a refused login and a server that dies mid-listing.
#include "FtpWindowFixture.h"
#include "core/Settings.h"
#include "ftp/HostProfiles.h"
#include "platform/editbox/RichTextBox.h"
#include "support/FtpServerFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QTest>
#include <QTreeView>
#include <unistd.h>

namespace {

// Everything the process writes to stderr while it lives.
class StderrCapture {
public:
    // Redirects descriptor 2 itself, so output that does not go through the C stream is caught
    // too. The flush comes first, so that text buffered earlier still goes to the old target, and
    // dup keeps that target for restore().
    StderrCapture()
    {
        // The temporary file has no descriptor until it is opened, and handle() below needs one.
        m_file.open();
        fflush(stderr);
        m_saved = dup(2);
        dup2(m_file.handle(), 2);
    }
    ~StderrCapture() { restore(); }
    // Ends the capture: what is written to stderr after this call goes to the old target again.
    QByteArray text()
    {
        restore();
        // Both descriptors share one file position, which the captured output has left at the end.
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    // Called by text() and again by the destructor; m_saved at -1 turns the second call into a
    // no-op.
    void restore()
    {
        if (m_saved < 0)
            return;
        // Text still in the buffer belongs to the capture and must be written before the
        // descriptor changes back.
        fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

QStringList names(const RemoteListView* list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->entry(row).name;
    return result;
}

void doubleClickEntry(frmFtpMain* w, const QString& name)
{
    const int row = int(names(w->ListView1).indexOf(name));
    // indexOf gives -1 for a name that is not listed. The assertion leaves only this helper; the
    // calling test runs on.
    ASSERT_GE(row, 0) << name.toStdString();
    w->ListView1->selectRow(row);
    QTreeView* view = w->ListView1->reportView();
    // visualRect gives viewport coordinates, which is why the clicks go to the viewport and not to
    // the view.
    const QRect place = view->visualRect(w->ListView1->model()->index(row, 0));
    // As the mouse gives it: a click, then the double click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, place.center());
}

// Each test gets its own server with index.htm and images/logo.gif. Together with the ". ." row
// the root shows three entries and "images" two; these are the counts that the tests pass to
// listed().
class Connection : public FtpWindowTest {
protected:
    void SetUp() override
    {
        FtpWindowTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a server that did not
        // start is reported once, with its reason.
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        QDir(server.root()).mkpath(QStringLiteral("images"));
        QFile page(server.rootPath(QStringLiteral("index.htm")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
        // Closing writes the buffered text to disk before the server can be asked for the file.
        // The picture is closed by its destructor.
        page.close();
        QFile picture(server.rootPath(QStringLiteral("images/logo.gif")));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("GIF89a");
    }

    StoredProfile loopback(const QString& password = QString::fromLatin1(FtpServerFixture::password)) const
    {
        return { QStringLiteral("Loopback"), server.address(), QString::fromLatin1(FtpServerFixture::user),
            password };
    }

    // Waits until enough rows are there and the animation is hidden. The rows of the previous
    // folder can satisfy this at once, so after a folder move wait for the new path in
    // lblCurDirectory first.
    bool listed(int atLeast)
    {
        const bool done
            = waitFor([&] { return ftp->ListView1->count() >= atLeast && ftp->Ani1->isHidden(); });
        if (!done)
            ADD_FAILURE() << "listed " << ftp->ListView1->count() << ", log:\n"
                          << ftp->txtDebug->toPlainText().toStdString();
        return done;
    }

    FtpServerFixture server;
};

TEST_F(Connection, FromAnEmptyStoreSetupSavesAHostAndConnectListsMovesAndDisconnects)
{
    // Starts before the window opens, so that output from opening, connecting and closing is all
    // covered by the password check at the end.
    StderrCapture stderrText;
    ASSERT_NE(openFtp(), nullptr);
    // No host yet: Host Setup stands open by itself over the window.
    frmFtpSetup* setup = ftp->loadedSetup();
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->isVisible());
    EXPECT_FALSE(ftp->cmdSetup->isEnabled());

    // keyClicks types into whatever the field already holds, so it has to be emptied first.
    setup->remotehostname->clear();
    QTest::keyClicks(setup->remotehostname, QStringLiteral("Loopback"));
    setup->remotehostadress->setText(server.address());
    setup->UserName->setText(QString::fromLatin1(FtpServerFixture::user));
    setup->Password->setText(QString::fromLatin1(FtpServerFixture::password));
    setup->optDisablePASV[0]->setChecked(true);
    click(setup->cmdSave);
    click(setup->cmdOK);
    // Either outcome will do: Host Setup unloaded or only hidden.
    ASSERT_TRUE(waitFor([&] { return ftp->loadedSetup() == nullptr || !ftp->loadedSetup()->isVisible(); }));
    ASSERT_EQ(ftp->cboRemoteHost->count(), 1);
    EXPECT_EQ(ftp->cboRemoteHost->currentIndex(), 0);
    EXPECT_TRUE(ftp->cmdSetup->isEnabled());

    click(ftp->cmdConnect);
    // Tested without waiting: the click itself has to lock these controls, before any answer from
    // the server.
    EXPECT_FALSE(ftp->cmdConnect->isEnabled());
    EXPECT_FALSE(ftp->cboRemoteHost->isEnabled());
    EXPECT_FALSE(ftp->cmdSetup->isEnabled());
    ASSERT_TRUE(listed(3));
    EXPECT_EQ(names(ftp->ListView1), (QStringList { ". .", "images", "index.htm" }));
    EXPECT_TEXT(ftp->lblCurDirectory->text(), "/");
    const QString log = ftp->txtDebug->toPlainText();
    // The login must show up in the log with its password replaced. This line also proves that the
    // log reached the login, without which the next check would say little.
    EXPECT_TRUE(log.contains(QStringLiteral("PASS (hidden)"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QString::fromLatin1(FtpServerFixture::password))) << log.toStdString();

    doubleClickEntry(ftp, QStringLiteral("images"));
    ASSERT_TRUE(waitFor([&] { return ftp->lblCurDirectory->text() == QLatin1String("/images"); }))
        << ftp->txtDebug->toPlainText().toStdString();
    // Needed after the path has changed, as the label may be updated before the new rows have
    // arrived.
    ASSERT_TRUE(listed(2));
    EXPECT_EQ(names(ftp->ListView1), (QStringList { ". .", "logo.gif" }));

    doubleClickEntry(ftp, QStringLiteral(". ."));
    ASSERT_TRUE(waitFor([&] { return ftp->lblCurDirectory->text() == QLatin1String("/"); }));
    ASSERT_TRUE(listed(3));

    click(ftp->cmdDisconnect);
    ASSERT_TRUE(waitFor([&] { return ftp->cmdConnect->isEnabled(); }));
    EXPECT_FALSE(ftp->cmdDisconnect->isEnabled());
    EXPECT_TRUE(ftp->cmdSetup->isEnabled());
    EXPECT_TRUE(ftp->cboRemoteHost->isEnabled());
    EXPECT_TEXT(ftp->lblCurDirectory->text(), "");
    EXPECT_EQ(ftp->ListView1->count(), 0);

    // Closed before the checks, so that anything written on closing is looked at as well.
    closeFtp();
    // The password is in the secret store only: not in the settings, the log or stderr.
    const QByteArray password(FtpServerFixture::password);
    EXPECT_FALSE(settingsFile().contains(password));
    // text() also gives stderr back, so the capture is over from here on.
    EXPECT_FALSE(stderrText.text().contains(password));
    EXPECT_EQ(secrets->secrets().value(HostProfiles::passwordAccount(QStringLiteral("Loopback"))),
        QString::fromLatin1(password));
}

TEST_F(Connection, AStartupFolderIsEnteredBeforeTheListing)
{
    StoredProfile profile = loopback();
    profile.remoteDir = QStringLiteral("/images");
    storeProfile(profile);
    ASSERT_NE(openFtp(), nullptr);
    // Attached before the click, so that the first completion is not missed.
    CompletionRecorder recorder(ftp);
    click(ftp->cmdConnect);
    ASSERT_TRUE(listed(2));
    // The whole sequence is compared, so an additional, missing or reordered completion fails the
    // test, not just a wrong final folder.
    EXPECT_EQ(recorder.codes(), (std::vector<int> { 5, 10, 4, 10, 11 }));
    EXPECT_TEXT(ftp->lblCurDirectory->text(), "/images");
    EXPECT_EQ(names(ftp->ListView1), (QStringList { ". .", "logo.gif" }));
}

TEST_F(Connection, AWrongPasswordGivesConnectSetupAndTheHostListBack)
{
    storeProfile(loopback(QStringLiteral("not-the-password")));
    ASSERT_NE(openFtp(), nullptr);
    // Prepared before the click, because the message appears while the test is waiting further
    // down.
    dialogs.answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("Error (20530)"));
    click(ftp->cmdConnect);
    ASSERT_TRUE(waitFor([&] { return ftp->cmdConnect->isEnabled(); }));
    EXPECT_TRUE(ftp->cmdSetup->isEnabled());
    EXPECT_TRUE(ftp->cboRemoteHost->isEnabled());
    EXPECT_FALSE(ftp->cmdDisconnect->isEnabled());
    EXPECT_TRUE(ftp->Ani1->isHidden());
    // Fatal, because the next line dereferences the dialog.
    ASSERT_NE(dialogs.lastShown(), nullptr);
    EXPECT_TEXT(dialogs.lastShown()->title, "Quorvel FTP Warning!");
    // A refused password has to stay out of the log just like an accepted one.
    EXPECT_FALSE(ftp->txtDebug->toPlainText().contains(QStringLiteral("not-the-password")));
}

// A server slow enough to be killed in the middle of a listing.
class LostConnection : public FtpWindowTest {
protected:
    void SetUp() override
    {
        FtpWindowTest::SetUp();
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        // A listing of some 20 kB that the server sends at 2 kB a second.
        for (int i = 0; i < 250; ++i) {
            QFile f(server.rootPath(
                QStringLiteral("page-with-a-long-name-%1.htm").arg(i, 4, 10, QLatin1Char('0'))));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    FtpServerFixture server { FtpServerOptions { 2000 } };
};

TEST_F(LostConnection, AServerKilledInAListingLeavesTheLostConnectionState)
{
    storeProfile({ QStringLiteral("Slow"), server.address(), QString::fromLatin1(FtpServerFixture::user),
        QString::fromLatin1(FtpServerFixture::password) });
    ASSERT_NE(openFtp(), nullptr);
    click(ftp->cmdConnect);
    // The listing has begun on the data connection.
    ASSERT_TRUE(waitFor([&] {
        const QString log = ftp->txtDebug->toPlainText();
        return log.contains(QStringLiteral("\n150 ")) || log.contains(QStringLiteral("\n125 "));
    })) << ftp->txtDebug->toPlainText().toStdString();
    server.kill();
    ASSERT_TRUE(waitFor([&] { return ftp->cmdConnect->isEnabled() && ftp->cmdSetup->isEnabled(); }));
    // The message has to stand at the very top of the log, above the older lines.
    EXPECT_TRUE(ftp->txtDebug->toPlainText().startsWith(QStringLiteral("Lost connection, please reset.")))
        << ftp->txtDebug->toPlainText().toStdString();
    EXPECT_FALSE(ftp->cmdDisconnect->isEnabled());
    EXPECT_TRUE(ftp->cboRemoteHost->isEnabled());
    EXPECT_TRUE(ftp->cmdAbort->isHidden());
    // Rows that had arrived before the loss must not remain as if they were a full listing.
    EXPECT_EQ(ftp->ListView1->count(), 0);
    EXPECT_TEXT(ftp->lblCurDirectory->text(), "");
    // Not an upload: no message.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
