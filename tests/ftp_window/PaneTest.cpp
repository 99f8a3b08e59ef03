// The side the action buttons act on, the buttons each click enables, the
// pop-up menus built for what was pressed, and the local file actions.
#include "FtpWindowFixture.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/PaneLists.h"
#include "ftp/FtpDialogs.h"
#include "ftp/HostProfiles.h"
#include "kit/FormNames.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace {

// Makes a file of one byte. False means that it could not be opened or written, so callers assert
// the result before they rely on the file.
bool touch(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

// Opens the window on one stored host, so that Host Setup does not come up by itself, and gives
// each test a temporary folder of its own. The tests hand listings and folders straight to the
// window instead of connecting.
class Panes : public FtpWindowTest {
protected:
    void SetUp() override
    {
        FtpWindowTest::SetUp();
        storeProfile({ QStringLiteral("One"), QStringLiteral("127.0.0.1:9"), QStringLiteral("u"),
            QStringLiteral("p") });
        ASSERT_NE(openFtp(), nullptr);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // window and the folder without checking them again.
        ASSERT_TRUE(local.isValid());
    }

    void unixListing()
    {
        // Asks for the parent entry at the top of the next listing. It takes row 0, which puts
        // images at row 1 and index.htm at row 2, the rows the tests use.
        ftp->ParentEntryPending = true;
        ftp->populateFromLines({
            QStringLiteral("drwxr-xr-x   2 web  web      4096 Jan  5 10:12 images"),
            QStringLiteral("-rw-r--r--   1 web  web      1534 Feb 11  2001 index.htm"),
        });
    }

    QRect rowPlace(int row) const
    {
        // The place is in the viewport's coordinates, and so the mouse events have to go to the
        // viewport and not to the list around it.
        return ftp->ListView1->reportView()->visualRect(ftp->ListView1->model()->index(row, 0));
    }

    void pressRemote(Qt::MouseButton button, QPoint at)
    {
        QWidget* viewport = ftp->ListView1->reportView()->viewport();
        // The left button makes a full click, while the right one is just pressed, as the press
        // alone builds the menu.
        if (button == Qt::LeftButton)
            QTest::mouseClick(viewport, button, {}, at);
        else
            QTest::mousePress(viewport, button, {}, at);
        QApplication::processEvents();
    }

    // The numbers of the pop-up items shown, separators included.
    QList<int> shownItems() const
    {
        QList<int> shown;
        // The items are numbered from 1 to 11, and these numbers are also what mnuPopUpItem_Click
        // takes.
        for (int index = 1; index <= 11; ++index)
            if (ftp->mnuPopUpItem[size_t(index)]->isVisible())
                shown << index;
        return shown;
    }

    // The order has to match the five flags of the table in the test that follows.
    QList<QWidget*> actionButtons() const
    {
        return { ftp->cmdMakeDir, ftp->cmdRemoveDir, ftp->cmdRename, ftp->cmdDelete, ftp->cmdDnload };
    }

    void openIn(const QString& folder)
    {
        // Sets both lists, so that the files shown belong to the folder shown.
        ftp->dirLocal->setPath(folder);
        ftp->filLocal->setPath(folder);
    }

    QTemporaryDir local;
};

// Presses each kind of row with the left button and then with the right. The selection is cleared
// before either press, so what is enabled or offered comes from that press and not from the one
// before.
TEST_F(Panes, RemoteClicksEnableTheButtonsAndRightPressesBuildTheMenuByKind)
{
    unixListing();
    struct Case {
        int row; // -1: the empty part of the list, nothing selected
        const char* what;
        std::array<bool, 5> enabled; // MkDir, RmDir, Rename, Delete, Download
        QList<int> items;
    } cases[] = {
        { 0, "parent", { true, false, false, false, false }, { 1, 8, 9 } },
        { 1, "folder", { true, true, false, false, false }, { 1, 2, 3, 8, 9, 10, 11 } },
        { 2, "file", { true, false, true, true, true }, { 1, 3, 4, 5, 7, 10, 11 } },
        { -1, "nothing", { true, false, false, false, false }, { 1, 8, 9 } },
    };
    for (const Case& c : cases) {
        ftp->ListView1->clearSelection();
        // Four pixels above the bottom edge lies below the three rows, on the empty part of the
        // list.
        const QPoint at = c.row >= 0 ? rowPlace(c.row).center()
                                     : QPoint(4, ftp->ListView1->reportView()->viewport()->height() - 4);
        pressRemote(Qt::LeftButton, at);
        if (c.row >= 0) {
            EXPECT_EQ(ftp->ActivePane, 4) << c.what;
            EXPECT_TRUE(ftp->imgArrow[2]->isVisibleTo(ftp)) << c.what;
            EXPECT_FALSE(ftp->cmdUpload->isEnabled()) << c.what;
            const QList<QWidget*> buttons = actionButtons();
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(buttons[i]->isEnabled(), c.enabled[size_t(i)])
                    << c.what << " " << buttons[i]->objectName().toStdString();
        }
        ftp->ListView1->clearSelection();
        pressRemote(Qt::RightButton, at);
        EXPECT_EQ(shownItems(), c.items) << c.what;
        // A right press on the empty part selects the parent row, which explains why its menu has
        // the same items as that row's.
        if (c.row < 0) {
            EXPECT_EQ(ftp->ListView1->selectedRows(), (QList<int> { 0 }));
        }
        // An open menu would catch the next mouse press, so it is closed before the next case.
        ftp->mnuPopUp->hide();
    }

    // After a DOS listing there are no permissions to change.
    ftp->ParentEntryPending = true;
    ftp->populateFromLines({ QStringLiteral("03-15-01  10:30AM                 2048 page.htm") });
    pressRemote(Qt::RightButton, rowPlace(1).center());
    // These are the items of a file in the Unix listing without 10 and 11.
    EXPECT_EQ(shownItems(), (QList<int> { 1, 3, 4, 5, 7 }));
    ftp->mnuPopUp->hide();
}

TEST_F(Panes, TheLocalFileMenuOffersUploadOnlyWhileConnected)
{
    ASSERT_TRUE(touch(local.filePath(QStringLiteral("a.htm"))));
    openIn(local.path());
    QWidget* viewport = ftp->filLocal->viewport();
    const QPoint at = ftp->filLocal->visualItemRect(ftp->filLocal->item(0)).center();
    for (bool connected : { false, true }) {
        // The state of the Connect button stands for the connection here: disabled means
        // connected. Changing it is enough to add items 5 and 6 and to enable Upload.
        ftp->cmdConnect->setEnabled(!connected);
        QTest::mousePress(viewport, Qt::RightButton, {}, at);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
        EXPECT_EQ(shownItems(), connected ? (QList<int> { 3, 4, 5, 6 }) : (QList<int> { 3, 4 }));
        EXPECT_EQ(ftp->cmdUpload->isEnabled(), connected);
        ftp->mnuPopUp->hide();
    }
    // The same menu is built again for the folder list, so the file items of the last round must
    // have gone.
    QTest::mousePress(ftp->dirLocal->viewport(), Qt::RightButton, {}, QPoint(4, 4));
    EXPECT_EQ(shownItems(), (QList<int> { 1, 2, 3 }));
    ftp->mnuPopUp->hide();
}

// A folder can fail to be empty in two ways. Files in the list stop the removal before any
// question; a subfolder or a hidden file does not show there, so the question comes, and the
// folder has to survive even a Yes.
TEST_F(Panes, LocalRmDirRemovesOnlyAnEmptyFolder)
{
    QDir root(local.path());
    for (const char* name : { "withfile", "withsub/inner", "withdot", "empty" })
        ASSERT_TRUE(root.mkpath(QLatin1String(name)));
    ASSERT_TRUE(touch(local.filePath(QStringLiteral("withfile/page.htm"))));
    ASSERT_TRUE(touch(local.filePath(QStringLiteral("withdot/.hidden"))));
    // Pane 1 is the local folder list, so item 2 acts on the local folder and not on the remote
    // one.
    ftp->ActivePane = 1;

    // The open folder still shows files: refused before anything is asked.
    openIn(local.filePath(QStringLiteral("withfile")));
    ftp->LocalFolderPath = ftp->dirLocal->Path();
    dialogs.answerMessage(Dialogs::Answer::OK,
        QStringLiteral("Directory is not empty!\nPlease delete files first."),
        QStringLiteral("Quorvel FTP info"));
    ftp->mnuPopUpItem_Click(2);
    EXPECT_TRUE(root.exists(QStringLiteral("withfile")));

    // Nothing the file list shows, yet not empty: the folder stays.
    for (const char* name : { "withsub", "withdot" }) {
        openIn(local.filePath(QLatin1String(name)));
        // Makes sure that the file list shows nothing, as otherwise the earlier refusal would
        // answer and the removal itself would not be tried.
        ASSERT_EQ(ftp->filLocal->count(), 0) << name;
        ftp->LocalFolderPath = ftp->dirLocal->Path();
        dialogs.answerMessageContaining(Dialogs::Answer::Yes, QStringLiteral(" Removing  "));
        ftp->mnuPopUpItem_Click(2);
        EXPECT_TRUE(root.exists(QLatin1String(name))) << name;
    }

    // An empty open folder goes, and the list shows its parent.
    openIn(local.filePath(QStringLiteral("empty")));
    ftp->LocalFolderPath = ftp->dirLocal->Path();
    // No comes first and must leave the folder in place, so that the same folder can then be
    // removed with Yes.
    dialogs.answerMessage(Dialogs::Answer::No,
        QStringLiteral(" Removing  \"%1\"\r\n Do you want to continue ?").arg(ftp->LocalFolderPath));
    ftp->mnuPopUpItem_Click(2);
    EXPECT_TRUE(root.exists(QStringLiteral("empty")));
    dialogs.answerMessageContaining(Dialogs::Answer::Yes, QStringLiteral(" Removing  "));
    ftp->mnuPopUpItem_Click(2);
    EXPECT_FALSE(root.exists(QStringLiteral("empty")));
    // Compared as folders and not as text, so a different spelling of the same path does not
    // matter.
    EXPECT_EQ(QDir(ftp->dirLocal->Path()), QDir(local.path()));
}

TEST_F(Panes, LocalDeleteAsksForEachSelectedFile)
{
    for (const char* name : { "a.htm", "b.htm", "c.htm", "d.htm" })
        ASSERT_TRUE(touch(local.filePath(QLatin1String(name))));
    openIn(local.path());
    // Ctrl adds each file to the selection, so a.htm, b.htm and c.htm are selected and d.htm is
    // not.
    for (int row = 0; row < 3; ++row)
        QTest::mouseClick(ftp->filLocal->viewport(), Qt::LeftButton, Qt::ControlModifier,
            ftp->filLocal->visualItemRect(ftp->filLocal->item(row)).center());
    EXPECT_EQ(ftp->ActivePane, 3);
    EXPECT_TRUE(ftp->cmdDelete->isEnabled());
    dialogs.answerMessage(Dialogs::Answer::Yes,
        QStringLiteral(" Deleting  \"a.htm\"\r\n Do you want to continue ?"),
        QStringLiteral("Delete Selected File"));
    // No spares this one file and does not end the run: the question for c.htm still follows.
    dialogs.answerMessage(
        Dialogs::Answer::No, QStringLiteral(" Deleting  \"b.htm\"\r\n Do you want to continue ?"));
    dialogs.answerMessage(
        Dialogs::Answer::Yes, QStringLiteral(" Deleting  \"c.htm\"\r\n Do you want to continue ?"));
    click(ftp->cmdDelete);
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files), (QStringList { "b.htm", "d.htm" }));
    // The refreshed list has nothing selected, so the buttons that need a file are off again.
    EXPECT_FALSE(ftp->cmdDelete->isEnabled());
    EXPECT_FALSE(ftp->cmdRename->isEnabled());
    EXPECT_EQ(ftp->filLocal->count(), 2);
}

TEST_F(Panes, LocalRenameOfAFileAndAFolderAndCancelRenamesNothing)
{
    QDir root(local.path());
    ASSERT_TRUE(touch(local.filePath(QStringLiteral("old.htm"))));
    ASSERT_TRUE(root.mkpath(QStringLiteral("sub")));
    openIn(local.path());
    // The rename box answers with `typed`; an empty `typed` is Cancel.
    auto renameTo = [&](const QString& typed) {
        // Set before the menu item is called, because that call does not return until the rename
        // box closes. The timer fires in the box's own event loop, where the box can be found and
        // answered.
        QTimer::singleShot(0, [typed] {
            auto* d = qobject_cast<frmFtpRename*>(WindowRegistry::find(Forms::frmFtpRename));
            ASSERT_NE(d, nullptr);
            if (typed.isEmpty()) {
                click(d->cmdCancel);
                return;
            }
            d->txtNewFileName->setText(typed);
            click(d->cmdOK);
        });
        ftp->mnuPopUpItem_Click(3);
    };
    // Picks the file anew before each rename, as the name to change is taken from the click.
    auto pickFile = [&] {
        QTest::mouseClick(ftp->filLocal->viewport(), Qt::LeftButton, {},
            ftp->filLocal->visualItemRect(ftp->filLocal->item(0)).center());
    };
    pickFile();
    renameTo(QString());
    EXPECT_TRUE(root.exists(QStringLiteral("old.htm")));
    pickFile();
    // A name that leads out of the folder must not move the file there.
    renameTo(QStringLiteral("../outside.htm"));
    EXPECT_TRUE(root.exists(QStringLiteral("old.htm")));
    pickFile();
    renameTo(QStringLiteral("new name.htm"));
    EXPECT_EQ(root.entryList(QDir::Files), (QStringList { "new name.htm" }));
    // The old and the new name are shared variables, and they have to be empty after a rename so
    // that the next one does not start from them.
    EXPECT_TRUE(RenameOldName.isEmpty());
    EXPECT_TRUE(RenameNewName.isEmpty());

    // A folder clicked in the folder list: its own name is offered.
    ftp->ActivePane = 1;
    // Fills in by hand the name that a click in the folder list would leave behind.
    RenameOldName = local.filePath(QStringLiteral("sub"));
    renameTo(QStringLiteral("renamed"));
    EXPECT_TRUE(root.exists(QStringLiteral("renamed")));
    EXPECT_FALSE(root.exists(QStringLiteral("sub")));
}

// The stored value is the current path, a slash and the selected folder's name. From "/www" this
// gives "/www/images", and from "/" it gives "//images" with both slashes. The parent row stands
// for the current path itself.
TEST_F(Panes, SetAsStartupFolderStoresTheFolderUnderTheCurrentPath)
{
    unixListing();
    ftp->ActivePane = 4;
    struct Case {
        const char* current;
        int row;
        const char* stored;
    } cases[] = {
        { "/www", 1, "/www/images" }, { "/", 1, "//images" }, { "/www", 0, "/www" },
        { "/www", 2, "/www" }, // a file stores nothing: the last value stays
    };
    for (const Case& c : cases) {
        ftp->showRemotePath(QLatin1String(c.current));
        ftp->ListView1->selectRow(c.row);
        ftp->mnuPopUpItem_Click(9);
        EXPECT_TEXT(
            GetSetting(HostProfiles::kApplication, QStringLiteral("One"), QStringLiteral("RemoteDir")),
            QLatin1String(c.stored))
            << c.current << " row " << c.row;
    }
    // Host Setup shows the stored folder as well, so a later Save there keeps it.
    EXPECT_TEXT(ftp->setup()->txtRemote->text(), "/www");
}

} // namespace
