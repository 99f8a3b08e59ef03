// Transfer runs through the window's buttons against a real server: uploads
// and downloads of several files, deletions with a refusal in the middle,
// progress of a large file, Abort while a throttled transfer runs, and names
// from the server that must not leave the chosen local folder.
#include "FtpWindowFixture.h"
#include "editor/PaneLists.h"
#include "kit/ProgressLabel.h"
#include "platform/editbox/RichTextBox.h"
#include "support/FtpServerFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace {

// Runs uploads, downloads and deletions through the window's buttons against a loopback server,
// then compares the files at both ends with the commands in `sent`. connectIn logs in and points
// the local lists at a folder, pickRemote and pickLocal make the selection, and a click starts a
// run that goes on while waitFor polls. The final text of bytesLabel marks a run's end. Answers to
// message boxes are queued before the click that raises them. A file that cannot be opened reads
// as "<missing>", so it is not mistaken for an empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces whatever the file held. It returns false when the file cannot be opened or takes fewer
// bytes than given; the file is closed on return, so the bytes are there for the server to read.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Gives the names in row order, which the tests use both to check the order and to turn a name
// into a row.
QStringList names(const RemoteListView* list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->entry(row).name;
    return result;
}

class Transfers : public FtpWindowTest {
protected:
    // The server is a member and is built before SetUp runs, so its options have to come in
    // through the constructor. Derived fixtures change the server this way and inherit all the
    // helpers.
    explicit Transfers(FtpServerOptions options = {})
        : server(options)
    {
    }

    void SetUp() override
    {
        FtpWindowTest::SetUp();
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        // Without a valid temporary folder the paths built from `local` would be meaningless, so
        // the test stops here.
        ASSERT_TRUE(local.isValid());
    }

    // Connected, the remote root listed, the local lists in `folder`.
    void connectIn(const QString& folder, int listedAtLeast = 1)
    {
        storeProfile({ QStringLiteral("Loopback"), server.address(),
            QString::fromLatin1(FtpServerFixture::user), QString::fromLatin1(FtpServerFixture::password) });
        ASSERT_NE(openFtp(), nullptr);
        // Hooked up before Connect is clicked, so `sent` holds the session from its first line.
        QObject::connect(ftp->Ftp1, &ftp::FtpClient::ProtocolLine, ftp,
            [this](const QString& line) { sent << line.trimmed(); });
        click(ftp->cmdConnect);
        // The number includes the ". ." row: one file on the server means 2.
        ASSERT_TRUE(listed(listedAtLeast));
        showLocal(folder);
    }

    void showLocal(const QString& folder)
    {
        // Both lists move together; the tests pick uploads from this folder and look for downloads
        // in it.
        ftp->dirLocal->setPath(folder);
        ftp->filLocal->setPath(folder);
    }

    // The count is a minimum, so a list that already has enough rows passes as soon as the
    // animation is hidden. To wait for a new listing, ask for more rows than the old one had, as
    // the upload test does with 5 after 2.
    bool listed(int atLeast)
    {
        const bool done
            = waitFor([&] { return ftp->ListView1->count() >= atLeast && ftp->Ani1->isHidden(); });
        if (!done)
            ADD_FAILURE() << "listed " << ftp->ListView1->count() << ", log:\n"
                          << ftp->txtDebug->toPlainText().toStdString();
        return done;
    }

    // Ctrl-clicks each named remote entry, as the user picks several.
    void pickRemote(const QStringList& picked)
    {
        QTreeView* view = ftp->ListView1->reportView();
        // Ctrl-click toggles a row, so one still selected from before would be dropped instead of
        // picked.
        ftp->ListView1->clearSelection();
        for (const QString& name : picked) {
            const int row = int(names(ftp->ListView1).indexOf(name));
            // Leaves only this helper; the test is marked failed but goes on with what was picked
            // so far.
            ASSERT_GE(row, 0) << name.toStdString();
            const QRect place = view->visualRect(ftp->ListView1->model()->index(row, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, place.center());
        }
    }

    // The same in the local file list; nothing picked is a click on its empty end.
    void pickLocal(const QStringList& picked)
    {
        QListWidget* list = ftp->filLocal;
        list->clearSelection();
        if (picked.isEmpty())
            QTest::mouseClick(
                list->viewport(), Qt::LeftButton, {}, list->viewport()->rect().bottomLeft() + QPoint(4, -4));
        for (const QString& name : picked) {
            const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
            // Exactly one match is required, so a file missing from the local list is reported
            // here and front() is not called on an empty result.
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                list->visualItemRect(found.front()).center());
        }
    }

    // Label 1 carries the byte count and the closing message, label 0 the percentage.
    QString bytesLabel() const { return ftp->ProgressBar1[1]->text(); }

    // `sent` holds the server's replies as well as the commands, so a command is picked out by the
    // word it starts with, in the order it went out.
    QStringList sentStarting(const QString& prefix) const
    {
        QStringList result;
        for (const QString& line : sent)
            if (line.startsWith(prefix))
                result << line;
        return result;
    }

    FtpServerFixture server;
    QTemporaryDir local;
    // Trimmed protocol lines of both directions, oldest first, from the connection on.
    QStringList sent;
};

TEST_F(Transfers, UploadsGoInListOrderAndComeBackByteForByteWithoutFolders)
{
    // Names with a space and with accents, and contents with CR LF, a lone LF, a zero byte and
    // 0xff, which any text conversion would alter. The last one gives its length, 10, because a
    // plain literal would end at the zero byte after "GIF89a".
    const QList<std::pair<QString, QByteArray>> files = {
        { QStringLiteral("a page.htm"), QByteArray("<p>one</p>\r\n") },
        { QStringLiteral("b\u00e9t\u00e9.css"), QByteArray("p { color: red }\n") },
        { QStringLiteral("c.gif"), QByteArray("GIF89a\0\r\n\xff", 10) },
    };
    for (const auto& [name, bytes] : files)
        ASSERT_TRUE(writeFile(local.filePath(name), bytes));
    QDir(server.root()).mkpath(QStringLiteral("images"));
    connectIn(local.path(), 2);

    // Picked as c, a, b on purpose: the STOR lines below must still come as a, b, c.
    pickLocal({ files[2].first, files[0].first, files[1].first });
    click(ftp->cmdUpload);
    ASSERT_TRUE(waitFor([&] { return bytesLabel() == QLatin1String("File sent successfully!"); }))
        << bytesLabel().toStdString();
    // ". .", "images" and the three new files make 5, a count the listing before the upload could
    // not reach.
    ASSERT_TRUE(listed(5));
    EXPECT_EQ(names(ftp->ListView1),
        (QStringList { ". .", "images", files[0].first, files[1].first, files[2].first }));
    // Sent in the list's order, each once, under its own name, in binary.
    EXPECT_EQ(sentStarting(QStringLiteral("STOR")),
        (QStringList { "STOR " + files[0].first, "STOR " + files[1].first, "STOR " + files[2].first }));
    EXPECT_TRUE(sentStarting(QStringLiteral("TYPE A")).isEmpty());
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(readAll(server.rootPath(name)), bytes) << name.toStdString();
    // The files sent are no longer selected.
    EXPECT_TRUE(ftp->filLocal->selectedItems().isEmpty());
    // Checks that the controls are back in their idle state after the run.
    EXPECT_TRUE(ftp->ListView1->isEnabled());
    EXPECT_TRUE(ftp->cmdAbort->isHidden());

    // Down again into another folder: ". ." and the folder are not queued, an
    // existing file is replaced only when the user agrees.
    QTemporaryDir elsewhere;
    // The different content shows later whether the refused file was left alone.
    ASSERT_TRUE(writeFile(elsewhere.filePath(files[1].first), "mine"));
    showLocal(elsewhere.path());
    pickRemote(
        { QStringLiteral(". ."), QStringLiteral("images"), files[0].first, files[1].first, files[2].first });
    // Only one answer is queued, since only this file already exists in the target folder.
    dialogs.answerMessageContaining(Dialogs::Answer::No, files[1].first);
    click(ftp->cmdDnload);
    ASSERT_TRUE(waitFor([&] { return bytesLabel() == QLatin1String("File received successfully!"); }))
        << bytesLabel().toStdString();
    EXPECT_EQ(readAll(elsewhere.filePath(files[0].first)), files[0].second);
    EXPECT_EQ(readAll(elsewhere.filePath(files[1].first)), QByteArray("mine"));
    EXPECT_EQ(readAll(elsewhere.filePath(files[2].first)), files[2].second);
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath(QStringLiteral("images"))));
    // Five entries were selected: the parent row and the folder are skipped and one file is
    // refused, which leaves two.
    EXPECT_EQ(sentStarting(QStringLiteral("RETR")).size(), 2);
    EXPECT_TRUE(ftp->filLocal->isEnabled());
    // The new file is in the local list without another showLocal, so the run has refreshed it.
    EXPECT_FALSE(ftp->filLocal->findItems(files[2].first, Qt::MatchExactly).isEmpty());

    // ASCII chosen: the upload goes as text, the next download keeps it.
    ftp->optType[0]->setChecked(true);
    showLocal(local.path());
    pickLocal({ files[0].first });
    click(ftp->cmdUpload);
    // The label still reads "received" from the run before, so this wait cannot pass early.
    ASSERT_TRUE(waitFor([&] { return bytesLabel() == QLatin1String("File sent successfully!"); }));
    // No TYPE A had gone out up to here, so the single one belongs to this upload.
    EXPECT_EQ(sentStarting(QStringLiteral("TYPE A")).size(), 1);
    EXPECT_EQ(ftp->Ftp1->TransferType(), 0);
}

TEST_F(Transfers, TheLogHoldsEveryLineOfADownloadRunInOrderWhenTheRunEnds)
{
    QStringList picked;
    for (int i = 1; i <= 6; ++i) {
        picked << QStringLiteral("f%1.htm").arg(i);
        ASSERT_TRUE(writeFile(server.rootPath(picked.back()), QByteArray(i * 100, 'x')));
    }
    // Six files and the ". ." row.
    connectIn(local.path(), 7);
    pickRemote(picked);
    click(ftp->cmdDnload);
    ASSERT_TRUE(waitFor([&] { return bytesLabel() == QLatin1String("File received successfully!"); }));
    // Read at once: nothing of the run may still be waiting to be written.
    const QString log = ftp->txtDebug->toPlainText();
    // The log's RETR lines must match those on the wire in number and order, so a line lost,
    // doubled or moved shows up.
    QStringList fetched;
    for (const QString& line : log.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("RETR ")))
            fetched << line.trimmed();
    EXPECT_EQ(fetched, sentStarting(QStringLiteral("RETR")));
    EXPECT_EQ(fetched.size(), picked.size());
    ASSERT_FALSE(sent.isEmpty());
    // 226 is the reply that closes a data transfer. It is the last line received, and the log has
    // to end with the same line, which proves that its tail was written too.
    EXPECT_TRUE(sent.back().startsWith(QLatin1String("226"))) << sent.back().toStdString();
    EXPECT_TRUE(log.trimmed().endsWith(sent.back())) << log.right(200).toStdString();
}

TEST_F(Transfers, NoToTheSecondDeletionKeepsTheRestAndALaterDownloadDownloads)
{
    // Each file contains its own name, so a download that mixed up the files would show.
    for (const char* name : { "a.htm", "b.htm", "c.htm" })
        ASSERT_TRUE(writeFile(server.rootPath(QLatin1String(name)), name));
    connectIn(local.path(), 4);

    pickRemote({ QStringLiteral("a.htm"), QStringLiteral("b.htm"), QStringLiteral("c.htm") });
    // Answers are used in the order of the files: Yes removes a.htm, No to b.htm ends the run.
    // There is no third answer because c.htm must not be asked about.
    dialogs.answerMessage(Dialogs::Answer::Yes,
        QStringLiteral(" Deleting  \"a.htm\"\r\n Do you want to continue ?"),
        QStringLiteral("Delete Selected File"));
    dialogs.answerMessage(
        Dialogs::Answer::No, QStringLiteral(" Deleting  \"b.htm\"\r\n Do you want to continue ?"));
    click(ftp->cmdDelete);
    ASSERT_TRUE(waitFor([&] { return !QFileInfo::exists(server.rootPath(QStringLiteral("a.htm"))); }));
    // If this stayed set after a No, the next run over the selection could still be taken for a
    // deletion.
    EXPECT_FALSE(ftp->DeleteMode);
    // The file vanishes from the disk before the client has finished with the command, so the test
    // waits for it to be idle before starting the download.
    ASSERT_TRUE(waitFor([&] { return !ftp->Ftp1->isBusy(); }));
    EXPECT_TRUE(QFileInfo::exists(server.rootPath(QStringLiteral("b.htm"))));
    EXPECT_TRUE(QFileInfo::exists(server.rootPath(QStringLiteral("c.htm"))));

    pickRemote({ QStringLiteral("b.htm"), QStringLiteral("c.htm") });
    click(ftp->cmdDnload);
    ASSERT_TRUE(waitFor([&] { return bytesLabel() == QLatin1String("File received successfully!"); }));
    EXPECT_EQ(readAll(local.filePath(QStringLiteral("c.htm"))), QByteArray("c.htm"));
    // Still on the server after the second run, so that run fetched the file and did not delete
    // it.
    EXPECT_TRUE(QFileInfo::exists(server.rootPath(QStringLiteral("b.htm"))));
}

TEST_F(Transfers, ALargeDownloadEndsAtAHundredPercentInRed)
{
    QFile big(server.rootPath(QStringLiteral("big.bin")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Sets the length without writing the data, which gives 104857600 bytes at little cost.
    ASSERT_TRUE(big.resize(100 * 1024 * 1024));
    big.close();
    connectIn(local.path(), 2);
    pickRemote({ QStringLiteral("big.bin") });
    click(ftp->cmdDnload);
    // A file of this size may need longer than the usual wait, hence a limit of two minutes.
    ASSERT_TRUE(
        waitFor([&] { return bytesLabel() == QLatin1String("File received successfully!"); }, 120000));
    EXPECT_TEXT(ftp->ProgressBar1[0]->text(), "100% Completed");
    EXPECT_EQ(ftp->ProgressBar1[0]->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(QFileInfo(local.filePath(QStringLiteral("big.bin"))).size(), 100 * 1024 * 1024);
}

TEST_F(Transfers, NamesFromTheListingNeverLeaveTheChosenFolder)
{
    ASSERT_TRUE(writeFile(server.rootPath(QStringLiteral("fine.htm")), "fine"));
    QDir(local.path()).mkpath(QStringLiteral("chosen"));
    const QString chosen = local.filePath(QStringLiteral("chosen"));
    connectIn(chosen, 2);
    // The rows are put straight into the window in place of the server's listing, so a name with a
    // path in it can be selected.
    ftp->ParentEntryPending = true;
    ftp->populateFromLines({
        QStringLiteral("-rw-r--r--   1 web  web  5 Jan  5 10:12 ../escape.txt"),
        QStringLiteral("-rw-r--r--   1 web  web  4 Jan  5 10:12 fine.htm"),
    });
    pickRemote({ QStringLiteral("../escape.txt"), QStringLiteral("fine.htm") });
    // The refused name gets a message of its own, and the run then carries on with fine.htm.
    dialogs.answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("\"../escape.txt\""));
    click(ftp->cmdDnload);
    ASSERT_TRUE(waitFor([&] { return bytesLabel() == QLatin1String("File received successfully!"); }));
    // Seen from "chosen", "../escape.txt" is this path, one level up and still inside the
    // temporary folder.
    EXPECT_FALSE(QFileInfo::exists(local.filePath(QStringLiteral("escape.txt"))));
    EXPECT_EQ(readAll(chosen + QStringLiteral("/fine.htm")), QByteArray("fine"));
    // The name is turned down before anything is sent: no RETR goes out for it.
    EXPECT_EQ(sentStarting(QStringLiteral("RETR")), (QStringList { "RETR fine.htm" }));
}

// The same names from a real server that lists them and would send bytes
// for any of them.
class HostileListing : public Transfers {
protected:
    // The fourth option is the listing text the server gives out, so these names come over the
    // connection and through the normal listing code.
    HostileListing()
        : Transfers(FtpServerOptions { 0, false, 0,
            QStringLiteral("-rw-r--r--   1 web  web  5 Jan  5 10:12 ../escape.txt\n"
                           "-rw-r--r--   1 web  web  5 Jan  5 10:12 ../../escape2.txt\n"
                           "-rw-r--r--   1 web  web  4 Jan  5 10:12 fine.htm") })
    {
    }
};

TEST_F(HostileListing, NamesFromTheServerNeverLeaveTheChosenFolder)
{
    ASSERT_TRUE(writeFile(server.rootPath(QStringLiteral("fine.htm")), "fine"));
    // Two levels deep, so that "../" leads to "a" and "../../" to the temporary folder itself; a
    // stray file would land where the checks below look for it.
    QDir(local.path()).mkpath(QStringLiteral("a/chosen"));
    const QString chosen = local.filePath(QStringLiteral("a/chosen"));
    connectIn(chosen, 3);
    pickRemote(
        { QStringLiteral("../escape.txt"), QStringLiteral("../../escape2.txt"), QStringLiteral("fine.htm") });
    // One message for each refused name, in the order of the list.
    dialogs.answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("\"../escape.txt\""));
    dialogs.answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("\"../../escape2.txt\""));
    click(ftp->cmdDnload);
    ASSERT_TRUE(waitFor([&] { return bytesLabel() == QLatin1String("File received successfully!"); }));
    EXPECT_FALSE(QFileInfo::exists(local.filePath(QStringLiteral("a/escape.txt"))));
    EXPECT_FALSE(QFileInfo::exists(local.filePath(QStringLiteral("escape2.txt"))));
    // Compares the whole folder, so a file saved under a shortened form of a refused name would be
    // found as well.
    EXPECT_EQ(QDir(chosen).entryList(QDir::Files), QStringList { QStringLiteral("fine.htm") });
    EXPECT_EQ(readAll(chosen + QStringLiteral("/fine.htm")), QByteArray("fine"));
    EXPECT_EQ(sentStarting(QStringLiteral("RETR")), (QStringList { "RETR fine.htm" }));
}

TEST_F(Transfers, AFileGoneFromTheServerEndsTheRunWithThePanesEnabled)
{
    for (const char* name : { "gone.htm", "kept.htm" })
        ASSERT_TRUE(writeFile(server.rootPath(QLatin1String(name)), name));
    connectIn(local.path(), 3);
    // Removed only after the listing was read, so the window still offers the file and the server
    // has to refuse it.
    QFile::remove(server.rootPath(QStringLiteral("gone.htm")));
    pickRemote({ QStringLiteral("gone.htm"), QStringLiteral("kept.htm") });
    dialogs.answerMessage(
        Dialogs::Answer::OK, QStringLiteral("Requested action not taken. File or directory unavailable."));
    click(ftp->cmdDnload);
    // The run ends with an error, so there is no success text to wait for; the local list being
    // enabled again is the sign used instead.
    ASSERT_TRUE(waitFor([&] { return ftp->filLocal->isEnabled(); }));
    EXPECT_TRUE(ftp->ListView1->isEnabled());
    EXPECT_TRUE(ftp->cmdAbort->isHidden());
    EXPECT_FALSE(QFileInfo::exists(local.filePath(QStringLiteral("gone.htm"))));
    // The failure ends the whole run: the second file is still on the server but is not fetched.
    EXPECT_FALSE(QFileInfo::exists(local.filePath(QStringLiteral("kept.htm"))));
}

TEST_F(Transfers, AnEmptyUploadSelectionEndsAtOnceWithAFreshListing)
{
    connectIn(local.path());
    // Created after connecting, so the completions of the login and the first listing are not
    // counted.
    CompletionRecorder recorder(ftp);
    pickLocal({});
    click(ftp->cmdUpload);
    // Read without waiting: with nothing to send, the run is over before the click returns.
    EXPECT_TEXT(bytesLabel(), "File sent successfully!");
    ASSERT_TRUE(listed(1));
    ASSERT_TRUE(waitFor([&] { return !recorder.codes().empty(); }));
    // Exactly one operation completes after the click, and with no STOR sent it is the new
    // listing.
    EXPECT_EQ(recorder.codes(), (std::vector<int> { 11 }));
    EXPECT_TRUE(sentStarting(QStringLiteral("STOR")).isEmpty());
}

// Sets only the first server option, which slows transfers so much that a file of 400000 bytes is
// still under way when the test acts on it.
class ThrottledTransfers : public Transfers {
protected:
    ThrottledTransfers()
        : Transfers(FtpServerOptions { 20000 })
    {
    }
};

TEST_F(ThrottledTransfers, AbortStopsTheRunWithoutSuccessOrTheNextFile)
{
    for (const char* name : { "slow1.bin", "slow2.bin" })
        ASSERT_TRUE(writeFile(server.rootPath(QLatin1String(name)), QByteArray(400000, 'x')));
    connectIn(local.path(), 3);
    pickRemote({ QStringLiteral("slow1.bin"), QStringLiteral("slow2.bin") });
    click(ftp->cmdDnload);
    // The first percentage proves that data is flowing, so Abort meets a transfer in progress and
    // not one about to start.
    ASSERT_TRUE(
        waitFor([&] { return ftp->ProgressBar1[0]->text().endsWith(QStringLiteral("% Completed")); }));
    EXPECT_FALSE(ftp->cmdAbort->isHidden());
    // The log shows the file being fetched while it still is.
    EXPECT_TRUE(waitFor(
        [&] { return ftp->txtDebug->toPlainText().contains(QStringLiteral("RETR slow1.bin")); }, 2000));
    // Guards the test itself: had the file already finished, the abort would prove nothing.
    EXPECT_FALSE(ftp->ProgressBar1[0]->text().startsWith(QLatin1String("100")));
    dialogs.answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("ABORTED"));
    click(ftp->cmdAbort);
    ASSERT_TRUE(waitFor([&] { return ftp->cmdConnect->isEnabled(); }));
    // Gives a second file that was wrongly started time to show up; its absence cannot be waited
    // for.
    QTest::qWait(300);
    EXPECT_NE(bytesLabel(), QStringLiteral("File received successfully!"));
    EXPECT_EQ(sentStarting(QStringLiteral("RETR")), (QStringList { "RETR slow1.bin" }));
    // The closing line must be the last in the log, so nothing of the stopped transfer is written
    // after it.
    EXPECT_TRUE(
        ftp->txtDebug->toPlainText().trimmed().endsWith(QStringLiteral("Connection closed, please reset.")))
        << ftp->txtDebug->toPlainText().toStdString();
    // Part of this file had arrived, so its absence shows that the incomplete file is not left
    // behind.
    EXPECT_FALSE(QFileInfo::exists(local.filePath(QStringLiteral("slow1.bin"))));
    EXPECT_FALSE(QFileInfo::exists(local.filePath(QStringLiteral("slow2.bin"))));
}

// One call of the progress handler: the size expected, the bytes so far and whether a download is
// running, then the percentage text and whether it is red.
struct ProgressCase {
    qint64 expected;
    qint64 bytes;
    bool running;
    const char* percent;
    bool red;
};

TEST_F(Transfers, ProgressShowsWholePercentsOfSizesPastFourGigabytes)
{
    connectIn(local.path());
    // 5368709120 bytes, more than 32 bits can hold, so a size cut to 32 bits would give wrong
    // percentages.
    const qint64 big = 5LL * 1024 * 1024 * 1024;
    // Percentages are cut, not rounded: one byte short of the whole is 99. Red belongs to exactly
    // 100, so 101 bytes of 100 give "101% Completed" in the normal colour. With an expected size
    // of 0 there is nothing to divide by, and with no download running the percentage is left
    // alone; both leave the label empty.
    const ProgressCase cases[] = {
        { big, big / 2, true, "50% Completed", false },
        { big, big - 1, true, "99% Completed", false },
        { big, big, true, "100% Completed", true },
        { 100, 101, true, "101% Completed", false },
        { 0, 42, true, "", false },
        { 100, 42, false, "", false },
    };
    for (const ProgressCase& c : cases) {
        // Emptied in each round, since the last two cases expect no text and would otherwise find
        // that of the case before.
        ftp->ProgressBar1[0]->clear();
        ftp->ExpectedSize = c.expected;
        ftp->DownloadRunning = c.running;
        ftp->ProgressPrefix = QStringLiteral("Retrieving File. Bytes Received = ");
        ftp->Ftp1_TransferProgress(c.bytes);
        // The byte count is shown in every case, including those that give no percentage.
        EXPECT_TEXT(
            ftp->ProgressBar1[1]->text(), "Retrieving File. Bytes Received = " + QString::number(c.bytes));
        EXPECT_TEXT(ftp->ProgressBar1[0]->text(), QString::fromLatin1(c.percent)) << c.bytes;
        EXPECT_EQ(ftp->ProgressBar1[0]->palette().color(QPalette::WindowText) == QColor(Qt::red), c.red)
            << c.percent;
    }
    // Set by hand above with no real transfer behind it, so it is taken back before the window is
    // torn down.
    ftp->DownloadRunning = false;
}

} // namespace
