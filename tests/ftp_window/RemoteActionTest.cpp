// The remote file actions and the small dialogs against a real server:
// folders made and removed, a rename, permissions, and typed commands.
#include "FtpWindowFixture.h"
#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "editor/PaneLists.h"
#include "ftp/FtpDialogs.h"
#include "kit/FormNames.h"
#include "platform/editbox/RichTextBox.h"
#include "support/FtpServerFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

// Drives the window's own buttons against a loopback FTP server and checks each result three ways:
// the remote list, the files on the server's disk, and the protocol lines gathered in `sent`.
// SetUp leaves a connected session with a settled listing, and listed() is the gate between steps,
// since commands finish later than the click that starts them. Modal dialogs block the click that
// opens them, so whileOpen has to be called before that click.
QStringList names(const RemoteListView* list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->entry(row).name;
    return result;
}

// Runs `inside` on the dialog `form` while it stands modally; it must close it.
template <typename T> void whileOpen(const QString& form, const std::function<void(T*)>& inside, bool* ran)
{
    // The zero timer fires once an event loop runs, which is the dialog's own modal loop. Called
    // after the opening click, this would come too late, as that click returns only when the
    // dialog has closed.
    QTimer::singleShot(0, [form, inside, ran] {
        // Null when the form is not registered and also when it is of another type; `ran` then
        // tells the caller that the body did not execute.
        auto* dialog = qobject_cast<T*>(WindowRegistry::find(form));
        *ran = dialog != nullptr;
        if (!dialog) {
            ADD_FAILURE() << form.toStdString() << " is not up";
            return;
        }
        inside(dialog);
        // A dialog left up would keep the caller's click from returning and hang the test, so it
        // is rejected after the failure is noted.
        if (dialog->isVisible()) {
            ADD_FAILURE() << form.toStdString() << " is still up";
            static_cast<QDialog*>(dialog)->reject();
        }
    });
}

class RemoteActions : public FtpWindowTest {
protected:
    void SetUp() override
    {
        FtpWindowTest::SetUp();
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        QDir root(server.root());
        // "full" gets a file so that its removal is refused; "hollow" stays empty so that it can
        // be removed. The folder has to exist before full/keep.htm is opened, because QFile
        // creates no folders.
        ASSERT_TRUE(root.mkpath(QStringLiteral("full")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("hollow")));
        for (const char* name : { "full/keep.htm", "page.htm" }) {
            QFile f(server.rootPath(QLatin1String(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        storeProfile({ QStringLiteral("Loopback"), server.address(),
            QString::fromLatin1(FtpServerFixture::user), QString::fromLatin1(FtpServerFixture::password) });
        ASSERT_NE(openFtp(), nullptr);
        // Hooked up before Connect is clicked, so the login lines are collected too. Trimming
        // drops the line ends, which lets the tests compare whole commands exactly.
        QObject::connect(ftp->Ftp1, &ftp::FtpClient::ProtocolLine, ftp,
            [this](const QString& line) { sent << line.trimmed(); });
        click(ftp->cmdConnect);
        ASSERT_TRUE(listed({ ". .", "full", "hollow", "page.htm" }));
    }

    // Waits for exactly these names in this order, and also for the animation to hide and the
    // client to be idle, so the next click does not land on a running command. On a timeout it
    // records the log as a failure and returns false for the caller to assert on.
    bool listed(const QStringList& expected)
    {
        const bool done = waitFor([&] {
            return names(ftp->ListView1) == expected && ftp->Ani1->isHidden() && !ftp->Ftp1->isBusy();
        });
        if (!done)
            ADD_FAILURE() << "listed " << names(ftp->ListView1).join(QLatin1Char(',')).toStdString()
                          << ", log:\n"
                          << ftp->txtDebug->toPlainText().toStdString();
        return done;
    }

    // Sends a real mouse click, so the window reacts as it does to a user. The assertion leaves
    // only this helper: with an unknown name the test is marked failed but its body runs on.
    void clickRemote(const QString& name)
    {
        const int row = int(names(ftp->ListView1).indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        QTreeView* view = ftp->ListView1->reportView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
            view->visualRect(ftp->ListView1->model()->index(row, 0)).center());
    }

    int row(const QString& name) const { return int(names(ftp->ListView1).indexOf(name)); }

    FtpServerFixture server;
    QStringList sent;
};

TEST_F(RemoteActions, MkDirRmDirAndRename)
{
    // The folder name dialog belongs to the file pane: a stand-in answers for
    // it here, first as Cancel (the name left empty), then with a name.
    WindowRegistry::registerOpener(Forms::frmFtpInput, [](WindowRegistry::ShowMode) {});
    clickRemote(QStringLiteral("page.htm"));
    click(ftp->cmdMakeDir);
    // A command that must not come cannot be waited for, so a fixed pause gives a wrong MKD time
    // to appear.
    QTest::qWait(100);
    EXPECT_TRUE(sent.filter(QStringLiteral("MKD")).isEmpty());
    WindowRegistry::registerOpener(
        Forms::frmFtpInput, [](WindowRegistry::ShowMode) { NewDirectoryName = QStringLiteral("made"); });
    clickRemote(QStringLiteral("page.htm"));
    click(ftp->cmdMakeDir);
    ASSERT_TRUE(listed({ ". .", "full", "hollow", "made", "page.htm" }));
    EXPECT_TRUE(QDir(server.rootPath(QStringLiteral("made"))).exists());
    // The name is emptied once used; since an empty name means Cancel, a leftover one would turn a
    // later Cancel into a new folder.
    EXPECT_TRUE(NewDirectoryName.isEmpty());

    clickRemote(QStringLiteral("full"));
    // Answers are queued in the order the boxes appear: first the question, then the server's
    // refusal because keep.htm is still inside.
    dialogs.answerMessage(
        Dialogs::Answer::Yes, QStringLiteral(" Removing  \"full\"\r\n Do you want to continue ?"));
    dialogs.answerMessage(
        Dialogs::Answer::OK, QStringLiteral("Directory is not empty!\nPlease delete files first."));
    click(ftp->cmdRemoveDir);
    ASSERT_TRUE(waitFor([&] { return dialogs.shown().size() == 2; }));
    EXPECT_TRUE(QFileInfo::exists(server.rootPath(QStringLiteral("full/keep.htm"))));
    clickRemote(QStringLiteral("hollow"));
    dialogs.answerMessageContaining(Dialogs::Answer::Yes, QStringLiteral("\"hollow\""));
    click(ftp->cmdRemoveDir);
    ASSERT_TRUE(listed({ ". .", "full", "made", "page.htm" }));

    // Rename: Cancel, the title bar's close and Esc rename nothing; OK renames.
    bool ran = false;
    // The second way types a new name before closing, which shows that edited text alone renames
    // nothing.
    const std::function<void(frmFtpRename*)> leaveWays[] = {
        [](frmFtpRename* d) { click(d->cmdCancel); },
        [](frmFtpRename* d) {
            d->txtNewFileName->setText(QStringLiteral("closed.htm"));
            d->close();
        },
        [](frmFtpRename* d) { QTest::keyClick(d->txtNewFileName, Qt::Key_Escape); },
    };
    // The row is clicked again in each round because Rename is disabled after a cancelled one, as
    // the last check in the loop confirms.
    for (const auto& leave : leaveWays) {
        clickRemote(QStringLiteral("page.htm"));
        whileOpen<frmFtpRename>(
            Forms::frmFtpRename,
            [&](frmFtpRename* d) {
                EXPECT_TEXT(d->txtNewFileName->text(), "page.htm");
                leave(d);
            },
            &ran);
        click(ftp->cmdRename);
        EXPECT_TRUE(ran);
        EXPECT_EQ(RenameCancelled, 1);
        EXPECT_TRUE(RenameOldName.isEmpty());
        EXPECT_FALSE(ftp->cmdRename->isEnabled());
    }
    EXPECT_TRUE(QFileInfo::exists(server.rootPath(QStringLiteral("page.htm"))));
    clickRemote(QStringLiteral("page.htm"));
    whileOpen<frmFtpRename>(
        Forms::frmFtpRename,
        [](frmFtpRename* d) {
            // The space checks that the whole name reaches the server, and Return in the field has
            // to act as OK.
            d->txtNewFileName->setText(QStringLiteral("new name.htm"));
            QTest::keyClick(d->txtNewFileName, Qt::Key_Return);
        },
        &ran);
    click(ftp->cmdRename);
    ASSERT_TRUE(listed({ ". .", "full", "made", "new name.htm" }));
    EXPECT_TRUE(QFileInfo::exists(server.rootPath(QStringLiteral("new name.htm"))));
    EXPECT_EQ(RenameCancelled, 0);
}

TEST_F(RemoteActions, PermissionDigitsFromTheAttributesAndChmodSeenInTheNextListing)
{
    // Each group of three letters makes one digit from read 4, write 2 and execute 1: "drwxr-x---"
    // gives 7, 5 and 0. Groups that are absent count as 0, so "drwx" gives 700 and an empty string
    // 000.
    struct Case {
        const char* attributes;
        const char* digits;
    } cases[] = {
        { "drwxr-x---", "750" },
        { "", "000" },
        { "-rwSr--r--", "744" },
        { "drwx", "700" },
    };
    bool ran = false;
    for (const Case& c : cases) {
        ftp->ChmodAttributes = QLatin1String(c.attributes);
        whileOpen<frmFtpAttr>(
            Forms::frmFtpAttr,
            [&](frmFtpAttr* d) {
                EXPECT_TEXT(d->digits(), QLatin1String(c.digits)) << c.attributes;
                click(d->CmdCancel);
            },
            &ran);
        // Returns only when the dialog has closed, so `ran` is final on the next line. Each round
        // leaves by Cancel, which is why no SITE command may follow.
        WindowRegistry::open(Forms::frmFtpAttr, WindowRegistry::ShowMode::Modal);
        EXPECT_TRUE(ran);
    }
    EXPECT_TRUE(sent.filter(QStringLiteral("SITE")).isEmpty());

    // Through the pop-up item: owner all, group read and execute, world nothing.
    clickRemote(QStringLiteral("hollow"));
    whileOpen<frmFtpAttr>(
        Forms::frmFtpAttr,
        [](frmFtpAttr* d) {
            // Index 1 is write, 0 and 2 are read and execute. World write is not touched, so the
            // expected 750 relies on the new folder not having it.
            d->chkGroup[1]->setChecked(false);
            d->chkWorld[0]->setChecked(false);
            d->chkWorld[2]->setChecked(false);
            click(d->CmdOK);
        },
        &ran);
    ftp->mnuPopUpItem_Click(11);
    EXPECT_TRUE(ran);
    // The count is tested first so that entry() is not asked for row -1 while the list is being
    // refilled.
    ASSERT_TRUE(waitFor([&] {
        return ftp->ListView1->count() == 4
            && ftp->ListView1->entry(row(QStringLiteral("hollow"))).attributes == QLatin1String("drwxr-x---");
    })) << ftp->txtDebug->toPlainText().toStdString();
    EXPECT_TRUE(sent.contains(QStringLiteral("SITE chmod 750 hollow")));
}

TEST_F(RemoteActions, HelpFillsTheCommandsAndQuitDisconnects)
{
    bool ran = false;
    whileOpen<frmFtpCommands>(
        Forms::frmFtpCommands,
        [&](frmFtpCommands* d) {
            // A failed assertion leaves only this lambda; whileOpen then closes the dialog, so the
            // test still ends. 214 is the reply code of HELP.
            ASSERT_TRUE(
                waitFor([&] { return d->txtCommand->toPlainText().contains(QStringLiteral("214")); }));
            d->txtSend->setText(QStringLiteral("QUIT"));
            click(d->cmdSend);
        },
        &ran);
    ftp->Toolbar1_ButtonClick(QStringLiteral("Help"));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(sent.contains(QStringLiteral("HELP")));
    // Capitals go to the server as they are; it ends the session itself.
    ASSERT_TRUE(waitFor([&] { return sent.contains(QStringLiteral("QUIT")); }));
    ASSERT_TRUE(waitFor([&] { return ftp->cmdConnect->isEnabled(); }));

    click(ftp->cmdConnect);
    ASSERT_TRUE(listed({ ". .", "full", "hollow", "page.htm" }));
    // Drops the first session's lines, so the last check sees only the second one.
    sent.clear();
    whileOpen<frmFtpCommands>(
        Forms::frmFtpCommands,
        [&](frmFtpCommands* d) {
            QTest::keyClicks(d->txtSend, QStringLiteral("quit"));
            QTest::keyClick(d->txtSend, Qt::Key_Return);
        },
        &ran);
    ftp->Toolbar1_ButtonClick(QStringLiteral("Help"));
    // Checked without waiting: typed in small letters, the word makes the window disconnect by
    // itself, and the list is already empty when the call returns. The comparison below is
    // case-sensitive, so it rules out the word being sent as typed.
    EXPECT_EQ(ftp->ListView1->count(), 0);
    ASSERT_TRUE(waitFor([&] { return ftp->cmdConnect->isEnabled(); }));
    EXPECT_FALSE(sent.contains(QStringLiteral("quit")));
}

} // namespace
