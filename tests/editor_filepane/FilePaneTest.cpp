// The file pane as a user drives it: double clicks, patterns, the two
// pop-up menus with the rename, folder-name and trash confirmations, the
// drive list and the timer's refresh.
#include "PaneFixture.h"
#include "core/CoreHooks.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/OpenDocument.h"
#include "dialogs/frmFtpInput.h"
#include "dialogs/frmRename.h"
#include "editor/FilePaneMenus.h"
#include "editor/PaneLists.h"
#include "kit/FormNames.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <sys/stat.h>

using Dialogs::Answer;

namespace {

// Works the file pane of a real window on a temporary folder and checks three things against each
// other: what the lists show, what lies on disk and which documents are open. Modal boxes are
// driven through whileModal, whose first function opens the box and whose second one answers it,
// while message boxes take answers queued beforehand. Menu items are called directly by index
// after a click has chosen the file or folder. The picture hook and the mount lister are shared
// beyond a single window, so the fixture resets them after each test.
QStringList openPaths()
{
    QStringList paths;
    for (int slot = 1; slot < kMaxTabBoxes; ++slot)
        if (DocumentSlot(slot).exists())
            paths << DocumentSlot(slot).path();
    return paths;
}

// An unreadable or absent file gives a marker text, so it cannot be mistaken for an empty file.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Types `name` into the rename box that is up and leaves it by `how`.
enum class Leave { OK, Enter, Cancel, Escape };
void answerRename(QWidget* modal, const QString& name, Leave how)
{
    auto* box = qobject_cast<frmRename*>(modal);
    // Ends only this helper when another window is up; the test itself goes on.
    ASSERT_NE(box, nullptr);
    box->txtNewFileName->setText(name);
    switch (how) {
    case Leave::OK:
        QTest::mouseClick(box->cmdOK, Qt::LeftButton);
        break;
    case Leave::Enter:
        // Return and Escape are sent to the text field, where a user's keys would go, so the box
        // itself has to turn them into OK and Cancel.
        QTest::keyClick(box->txtNewFileName, Qt::Key_Return);
        break;
    case Leave::Cancel:
        QTest::mouseClick(box->cmdCancel, Qt::LeftButton);
        break;
    case Leave::Escape:
        QTest::keyClick(box->txtNewFileName, Qt::Key_Escape);
        break;
    }
}

} // namespace

class FilePaneTest : public PaneFixture {
protected:
    void TearDown() override
    {
        // The tests install lambdas that capture their local variables by reference, so neither
        // may be called once the test is over.
        coreHooks().ShowPictureInQuickImage = nullptr;
        DriveListBox::setMountLister(nullptr);
        PaneFixture::TearDown();
    }
};

TEST_F(FilePaneTest, DoubleClickOpensTextPicturesGoToTheQuickImageDialogOthersNothing)
{
    QStringList handed;
    coreHooks().ShowPictureInQuickImage = [&](const QString& path) { handed << path; };
    // All four files hold the same HTML, so only the extension can decide what a double click
    // does.
    for (const char* name : { "logo.jpeg", "scan.tif", "photo.bmp", "index.htm" })
        makeFile(QLatin1String(name), "<p>hi</p>");
    window->cboPat->setCurrentIndex(5); // All Files
    // QComboBox emits activated only when a user chooses, not on setCurrentIndex, so the signal is
    // sent by hand.
    emit window->cboPat->activated(5);

    const struct {
        const char* name;
        bool picture;
        bool tab;
    } cases[] = {
        { "logo.jpeg", true, false },
        { "scan.tif", false, false },
        { "photo.bmp", false, false },
        { "index.htm", false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handed.clear();
        // Pages stay open from case to case, so each case is compared with the state just before
        // it.
        const QStringList before = openPaths();
        doubleClick(window->filList, QLatin1String(c.name));
        EXPECT_EQ(handed, c.picture ? QStringList { at(c.name) } : QStringList());
        const QStringList after = openPaths();
        if (c.tab)
            EXPECT_TRUE(after.contains(at(c.name)));
        else
            EXPECT_EQ(after, before);
    }
    EXPECT_EQ(DocumentSlot::active().box()->Text(), QStringLiteral("<p>hi</p>"));

    // The same page again: the already-open question.
    dialogs.answerMessage(Answer::No, alreadyOpenMessage(at("index.htm")));
    doubleClick(window->filList, QStringLiteral("index.htm"));
}

TEST_F(FilePaneTest, AFileGoneOrReplacedByAFifoSinceListingGivesTheReadFailure)
{
    makeFile("gone.htm");
    makeFile("pipe.htm");
    // Both names have to be listed while the files exist; without a further refresh the rows then
    // outlive them.
    window->filList->Refresh();
    QFile::remove(at("gone.htm"));
    QFile::remove(at("pipe.htm"));
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so the
    // pane has to report a failure without hanging.
    ASSERT_EQ(mkfifo(at("pipe.htm").toLocal8Bit().constData(), 0600), 0);
    for (const char* name : { "gone.htm", "pipe.htm" }) {
        SCOPED_TRACE(name);
        dialogs.answerMessage(Answer::OK, openFailureMessage(at(name)));
        doubleClick(window->filList, QLatin1String(name));
    }
    EXPECT_EQ(openPaths(), QStringList { kUntitled });
}

TEST_F(FilePaneTest, PatternsChooseTheFilesAndDotFilesStayOut)
{
    // The pattern in force at the start takes c.jpg but not b.jpeg, which only Images brings in.
    // The folder sub.htm matches by name and still must not appear among the files.
    for (const char* name : { "a.htm", "b.jpeg", "c.jpg", ".hidden.htm", "notes.txt", "d.css" })
        makeFile(QLatin1String(name));
    makeFolder("sub.htm");
    window->filList->Refresh();
    EXPECT_EQ(listed(), (QStringList { "a.htm", "c.jpg", "d.css", "notes.txt" }));
    const int images = window->cboPat->findText(QStringLiteral("Images"));
    ASSERT_GE(images, 0);
    window->cboPat->setCurrentIndex(images);
    emit window->cboPat->activated(images);
    EXPECT_EQ(listed(), (QStringList { "b.jpeg", "c.jpg" }));
}

TEST_F(FilePaneTest, RenameActsOnTheRightClickedFileAndNeverReplacesAnother)
{
    makeFile("a.htm", "A");
    makeFile("b.htm", "B");
    window->filList->Refresh();
    click(window->filList, QStringLiteral("a.htm"));
    // The left click made a.htm current first, so the rename box showing b.htm proves that the
    // right click moved the choice.
    click(window->filList, QStringLiteral("b.htm"), Qt::RightButton);
    EXPECT_TRUE(window->mnufilList->isVisible());
    // The pop-up is closed here because the item's handler is called directly below.
    window->mnufilList->hide();

    QString shown;
    EXPECT_TRUE(whileModal(
        Forms::frmRename, [&] { window->mnufilListItem_Click(2); },
        [&](QWidget* modal) {
            EXPECT_EQ(modal->windowTitle(), QStringLiteral("Rename"));
            shown = qobject_cast<frmRename*>(modal)->txtNewFileName->text();
            answerRename(modal, QStringLiteral("c.htm"), Leave::OK);
        }));
    EXPECT_EQ(shown, QStringLiteral("b.htm"));
    EXPECT_EQ(listed(), (QStringList { "a.htm", "c.htm" }));
    EXPECT_EQ(contents(at("c.htm")), "B");

    // Onto an existing name: both files stay as they were.
    click(window->filList, QStringLiteral("a.htm"));
    EXPECT_TRUE(whileModal(
        Forms::frmRename, [&] { window->mnufilListItem_Click(2); },
        [&](QWidget* modal) { answerRename(modal, QStringLiteral("c.htm"), Leave::Enter); }));
    // The contents tell the two files apart, which the names alone could not do after a swap or an
    // overwrite.
    EXPECT_EQ(contents(at("a.htm")), "A");
    EXPECT_EQ(contents(at("c.htm")), "B");
}

TEST_F(FilePaneTest, EveryWayOutOfTheRenameBoxButOKRenamesNothingAlsoAfterAnEarlierRename)
{
    makeFile("a.htm");
    makeFile("b.htm");
    window->filList->Refresh();
    // The steps run on one folder, and each starts from the list the one before it left: the first
    // turns a.htm into x.htm, so x.htm appears in the steps that follow. The name with ../ is
    // refused even though it is confirmed with OK.
    const struct {
        const char* file;
        const char* typed;
        Leave how;
        QStringList after;
    } steps[] = {
        { "a.htm", "x.htm", Leave::OK, { "b.htm", "x.htm" } },
        { "b.htm", "y.htm", Leave::Cancel, { "b.htm", "x.htm" } },
        { "b.htm", "y.htm", Leave::Escape, { "b.htm", "x.htm" } },
        { "b.htm", "../b.htm", Leave::OK, { "b.htm", "x.htm" } },
        // An earlier Cancel does not stop the next OK.
        { "b.htm", "z.htm", Leave::Enter, { "x.htm", "z.htm" } },
        { "z.htm", "\u00e9 b=1;[c].htm", Leave::OK, { "x.htm", "\u00e9 b=1;[c].htm" } },
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.typed);
        click(window->filList, QLatin1String(s.file));
        EXPECT_TRUE(whileModal(
            Forms::frmRename, [&] { window->mnufilListItem_Click(2); },
            [&](QWidget* modal) { answerRename(modal, QString::fromUtf8(s.typed), s.how); }));
        EXPECT_EQ(listed(), s.after);
    }
    // Read from the disk and not from the list box, to show that no attempt left a stray file
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList { "x.htm", "\u00e9 b=1;[c].htm" }));
}

TEST_F(FilePaneTest, FolderMenuCreatesAndRenamesSubFolders)
{
    const struct {
        const char* typed;
        bool enter;
        bool cancel;
        bool created;
    } cases[] = {
        { "fresh", false, false, true },
        { "by enter", true, false, true },
        { "cancelled", false, true, false },
        { "../escaped", false, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_TRUE(whileModal(
            Forms::frmFtpInput, [&] { window->mnudirListItem_Click(1); },
            [&](QWidget* modal) {
                auto* input = qobject_cast<frmFtpInput*>(modal);
                ASSERT_NE(input, nullptr);
                EXPECT_EQ(input->windowTitle(), QStringLiteral("Directory Input"));
                EXPECT_EQ(input->lblDirectory->text(), QStringLiteral("Enter a new Directory name:"));
                input->txtDirectory->setText(QLatin1String(c.typed));
                if (c.cancel)
                    QTest::mouseClick(input->cmdCancel, Qt::LeftButton);
                else if (c.enter)
                    QTest::keyClick(input->txtDirectory, Qt::Key_Return);
                else
                    QTest::mouseClick(input->cmdOK, Qt::LeftButton);
            }));
        // Checked on disk and in the list, which has to pick up a new folder without an explicit
        // refresh.
        EXPECT_EQ(QFileInfo(at(c.typed)).isDir(), c.created);
        EXPECT_EQ(folderEntries().contains(QLatin1String(c.typed)), c.created);
        // The name is a shared global. It has to be empty again after OK or Enter, also when the
        // name was refused; the cancelled case is not held to that.
        EXPECT_TRUE(NewDirectoryName.isEmpty() || c.cancel);
    }
    // A folder made there would lie outside the temporary folder and survive its removal.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(dir.path()).dir().filePath("escaped")));

    makeFolder("taken");
    // The second row starts from the result of the first and aims at a folder that exists, so it
    // must change nothing.
    const struct {
        const char* from;
        const char* to;
        bool renamed;
    } renames[] = { { "fresh", "renamed", true }, { "renamed", "taken", false } };
    for (const auto& r : renames) {
        SCOPED_TRACE(r.to);
        // Needed for the first row, because "taken" was made on disk behind the list's back.
        window->dirList->Refresh();
        click(window->dirList, QLatin1String(r.from), Qt::RightButton);
        EXPECT_TRUE(window->mnudirList->isVisible());
        window->mnudirList->hide();
        QString shown;
        EXPECT_TRUE(whileModal(
            Forms::frmRename, [&] { window->mnudirListItem_Click(2); },
            [&](QWidget* modal) {
                shown = qobject_cast<frmRename*>(modal)->txtNewFileName->text();
                answerRename(modal, QLatin1String(r.to), Leave::OK);
            }));
        EXPECT_EQ(shown, QLatin1String(r.from));
        // The old name is still a folder exactly when the rename was refused.
        EXPECT_EQ(QFileInfo(at(r.from)).isDir(), !r.renamed);
        EXPECT_TRUE(QFileInfo(at(r.to)).isDir());
    }
}

TEST_F(FilePaneTest, DeleteDirectoryRemovesOnlyAnEmptyFolderAndEndsTwoLevelsUp)
{
    const QString leaf = makeFolder("a/b/c");
    makeFile("a/b/full/page.htm");
    const QString question
        = QStringLiteral(" Removing  \" ") + leaf + QStringLiteral(" \"\r\n Do you want to continue ?");

    // A No leaves it.
    showFolder(leaf);
    click(window->dirList, QStringLiteral("c"));
    dialogs.answerMessage(Answer::No, question, QStringLiteral("Delete Selected File"));
    window->mnudirListItem_Click(3);
    // Stops here if no question was shown, since the next line reads through the pointer.
    ASSERT_NE(dialogs.lastShown(), nullptr);
    EXPECT_EQ(dialogs.lastShown()->message.defaultButton, 1); // No
    EXPECT_TRUE(QFileInfo(leaf).isDir());

    dialogs.answerMessage(Answer::Yes, question);
    // No new click is needed: after the No, the folder c is still the chosen one.
    window->mnudirListItem_Click(3);
    EXPECT_FALSE(QFileInfo::exists(leaf));
    // From a/b/c the pane goes to a, not to a/b, and the working directory of the process moves
    // with it, so neither is left inside the removed folder.
    EXPECT_EQ(window->dirList->Path(), at("a"));
    EXPECT_EQ(QDir::currentPath(), at("a"));

    // A folder that holds a file stays, and so do the lists.
    showFolder(at("a/b/full"));
    click(window->dirList, QStringLiteral("full"));
    // Yes is given this time, so it is the file inside that keeps the folder, not the answer.
    dialogs.answerMessageContaining(Answer::Yes, at("a/b/full"));
    window->mnudirListItem_Click(3);
    EXPECT_TRUE(QFileInfo::exists(at("a/b/full/page.htm")));
    EXPECT_EQ(window->dirList->Path(), at("a/b/full"));

    // One with sub-folders is refused before any question.
    showFolder(at("a"));
    click(window->dirList, QStringLiteral("a"));
    dialogs.answerMessage(Answer::OK, QStringLiteral("Directory is not empty!\nPlease delete files first."),
        QStringLiteral("Quorvel FTP info"));
    window->mnudirListItem_Click(3);
    EXPECT_TRUE(QFileInfo(at("a/b")).isDir());
}

TEST_F(FilePaneTest, DeleteMovesToTheTrashAfterAskingAndAFailureDeletesNothing)
{
    // The trash is found through these variables. Pointing them into the temporary folder keeps
    // the user's own trash out of the test; the old values are put back at the end.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", makeFolder("home").toLocal8Bit());
    qputenv("XDG_DATA_HOME", makeFolder("data").toLocal8Bit());
    const QString pages = makeFolder("pages");
    makeFile("pages/keep.htm", "K");
    makeFile("pages/bin.htm", "B");
    showFolder(pages);

    click(window->filList, QStringLiteral("keep.htm"));
    dialogs.answerMessageContaining(Answer::No, QStringLiteral("keep.htm"));
    window->mnufilListItem_Click(3);
    EXPECT_EQ(dialogs.lastShown()->message.defaultButton, 1); // No
    click(window->filList, QStringLiteral("bin.htm"), Qt::RightButton);
    window->mnufilList->hide();
    dialogs.answerMessageContaining(Answer::Yes, QStringLiteral("bin.htm"));
    window->mnufilListItem_Click(3);
    EXPECT_EQ(listed(), QStringList { "keep.htm" });
    // The desktop trash layout keeps the files under Trash/files in the data folder. The content
    // shows that the file was moved and not replaced by an empty one.
    EXPECT_EQ(contents(at("data/Trash/files/bin.htm")), "B");

    // A file the trash cannot take is reported, never reported as gone.
    dialogs.answerMessage(Answer::Yes);
    dialogs.answerMessageContaining(Answer::OK, QStringLiteral("It was not deleted."));
    // Called directly with a path that was never made, as the list could not offer it. The two
    // answers are used in order: Yes to the question, then OK to the failure report.
    EXPECT_EQ(RecycleFiles({ at("pages/none.htm") }), RecycleFailed);

    qputenv("HOME", oldHome);
    qputenv("XDG_DATA_HOME", oldData);
}

TEST_F(FilePaneTest, TheTimerRefreshKeepsSelectionAndScrollAndRebuildsOnlyOnChange)
{
    // The names run from f000.htm to f299.htm. The zero padding makes the name order equal the
    // number order, so row 150 is f150.htm.
    for (int i = 0; i < 300; ++i)
        makeFile(QStringLiteral("f%1.htm").arg(i, 3, 10, QLatin1Char('0')));
    // A small box leaves enough rows out of view for the scroll bar to reach 120.
    window->filList->resize(200, 120);
    window->filList->Refresh();
    window->filList->setCurrentRow(150);
    window->filList->verticalScrollBar()->setValue(120);
    // Kept only to compare addresses: a rebuild would put new items into the list.
    const QListWidgetItem* first = window->filList->item(0);

    window->filList->refreshIfChanged();
    EXPECT_EQ(window->filList->item(0), first); // not rebuilt

    // One file comes and one goes, so the count stays at 300 and cannot give the change away. The
    // new name sorts first and pushes f150.htm from row 150 to 151, so the selection has to be
    // kept by name and not by row.
    makeFile("a-new.htm");
    QFile::remove(at("f299.htm"));
    window->filList->refreshIfChanged();
    EXPECT_EQ(window->filList->count(), 300);
    EXPECT_EQ(window->filList->item(0)->text(), QStringLiteral("a-new.htm"));
    EXPECT_EQ(window->filList->FileName(), QStringLiteral("f150.htm"));
    EXPECT_EQ(window->filList->verticalScrollBar()->value(), 120);
}

TEST_F(FilePaneTest, DrivesComeFromTheInjectedListAndRememberTheirFolders)
{
    const QString m1 = makeFolder("m1");
    makeFolder("m1/sub");
    // Only the path is formed and no folder is made, so this entry stands for a drive that cannot
    // be read.
    const QString m2 = at("m2-not-ready");
    DriveListBox::setMountLister([&] { return QStringList { m1, m2 }; });
    window->drvList->refreshDrives();
    ASSERT_EQ(window->drvList->count(), 3); // "/" is always there
    // Chooses a drive as a user would; the signal is sent by hand because setCurrentIndex does not
    // emit activated.
    const auto choose = [&](const QString& root) {
        const int index = window->drvList->findData(root);
        ASSERT_GE(index, 0);
        window->drvList->setCurrentIndex(index);
        emit window->drvList->activated(index);
    };

    choose(m1);
    EXPECT_EQ(window->dirList->Path(), m1);
    // Moves below the root of m1 and then away to another drive, so that coming back has a folder
    // to remember.
    showFolder(m1 + "/sub");
    choose(QStringLiteral("/"));
    choose(m1);
    EXPECT_EQ(window->dirList->Path(), m1 + "/sub");

    // A drive that cannot be read: Retry asks again, Cancel goes to the home folder's drive.
    const QString noDisk = QStringLiteral("There is no disk in the specified drive.");
    // Two answers for one choice: Retry finds the folder still absent and brings the same question
    // up again, and Cancel then ends it.
    dialogs.answerMessage(Answer::Retry, noDisk);
    dialogs.answerMessage(Answer::Cancel, noDisk);
    choose(m2);
    EXPECT_EQ(window->drvList->Drive(), QStringLiteral("/"));
    EXPECT_TRUE(QFileInfo(window->dirList->Path()).isDir());
}
