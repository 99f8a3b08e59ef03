// The window's reactions that a real server cannot be made to give on
// demand (host not found, a busy server), the protocol log, the path label
// and the remote list as listings fill it.
#include "FtpWindowFixture.h"
#include "platform/editbox/RichTextBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

namespace {

// Calls the window's handlers directly with made-up results, protocol lines and listings, so no
// server takes part. Each test first sets the state a handler reads, such as UploadRunning,
// QueueIndex or ParentEntryPending, then makes the call and checks widgets and fields straight
// after it. That state stays in the window between calls, so a test with several cases has to set
// it again for each.
class FtpSequence : public FtpWindowTest {
protected:
    void SetUp() override
    {
        FtpWindowTest::SetUp();
        // No test here clicks Connect, so nothing needs to listen at this address.
        storeProfile({ QStringLiteral("One"), QStringLiteral("127.0.0.1:9"), QStringLiteral("u"),
            QStringLiteral("p") });
        ASSERT_NE(openFtp(), nullptr);
    }
    // The connected state as Connect leaves it.
    void connecting()
    {
        // All four are set to the opposite of what the host-not-found test expects, so that test
        // passes only if the handler itself switches each of them.
        ftp->cmdConnect->setEnabled(false);
        ftp->cmdDisconnect->setEnabled(true);
        ftp->cmdSetup->setEnabled(false);
        ftp->cboRemoteHost->setEnabled(false);
    }
};

TEST_F(FtpSequence, HostNotFoundOnConnectGivesConnectSetupAndTheHostListBack)
{
    connecting();
    // Queued before the call, because the message comes up inside the handler.
    dialogs.answerMessage(Dialogs::Answer::OK,
        QStringLiteral(
            "Remote host is currently unavailable.\nPlease make sure dial-up connection is working."),
        QStringLiteral("Quorvel FTP Warning!"));
    ftp->Ftp1_OperationDone(5, 11001, QStringLiteral("Host not found"));
    EXPECT_TRUE(ftp->cmdConnect->isEnabled());
    EXPECT_FALSE(ftp->cmdDisconnect->isEnabled());
    EXPECT_TRUE(ftp->cmdSetup->isEnabled());
    EXPECT_TRUE(ftp->cboRemoteHost->isEnabled());
}

TEST_F(FtpSequence, ABusyServerRetriesOnlyTheUploadThatIsRunning)
{
    connecting();
    ftp->UploadRunning = true;
    ftp->QueueIndex = 3;
    // With an upload running, the busy error shows no message: the index steps back from 3 to 2,
    // so that the same entry is taken again, and a timer of two seconds is started.
    ftp->Ftp1_OperationDone(15, 20603, QString());
    EXPECT_TRUE(ftp->Timer1->isActive());
    EXPECT_EQ(ftp->Timer1->interval(), 2000);
    EXPECT_EQ(ftp->QueueIndex, 2);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // Left active, the timer could fire later and set off the retry in the middle of the next
    // checks.
    ftp->Timer1->stop();

    // After anything else the last upload is not sent again.
    ftp->UploadRunning = false;
    // The same error code without an upload is reported to the user, and both the timer and the
    // index stay untouched.
    dialogs.answerMessage(Dialogs::Answer::OK, QStringLiteral("Error (20603) queue full"));
    ftp->Ftp1_OperationDone(10, 20603, QStringLiteral("queue full"));
    EXPECT_FALSE(ftp->Timer1->isActive());
    EXPECT_EQ(ftp->QueueIndex, 2);
}

TEST_F(FtpSequence, TheLogHidesPasswordsAndRewritesSizes)
{
    // A 213 reply loses its code and gains a unit, so "213 1234" becomes "1234 bytes" with no line
    // end; a bare "Send" leaves no trace. Replies 213 and 214 raise InfoReplySeen, 250 does not.
    struct Case {
        const char* line;
        const char* logged;
        bool infoReply;
    } cases[] = {
        { "PASS s3cret\r\n", "PASS (hidden)\n", false },
        { "213 1234\r\n", "1234 bytes", true },
        { "Send\r\n", "", false },
        { "214 Help follows\r\n", "214 Help follows\n", true },
        { "250 CWD ok\r\n", "250 CWD ok\n", false },
    };
    for (const Case& c : cases) {
        ftp->txtDebug->clear();
        // Cleared for each case, or the true left by the 213 line would spoil the "Send" case
        // after it.
        ftp->InfoReplySeen = false;
        ftp->Ftp1_ProtocolLine(QString::fromLatin1(c.line));
        EXPECT_TEXT(ftp->txtDebug->toPlainText(), QString::fromLatin1(c.logged)) << c.line;
        EXPECT_EQ(ftp->InfoReplySeen, c.infoReply) << c.line;
    }
    // During an upload the log stays as it is.
    ftp->txtDebug->clear();
    ftp->UploadRunning = true;
    ftp->Ftp1_ProtocolLine(QStringLiteral("STOR a.htm\r\n"));
    EXPECT_TEXT(ftp->txtDebug->toPlainText(), "");
}

TEST_F(FtpSequence, ALongRemotePathIsShortenedFromTheLeftAndANarrowFrameEndsTheShortening)
{
    const QString path = QStringLiteral("/home/site/public_html/a/rather/deep/folder/of/the/site/images");
    ftp->showRemotePath(path);
    const QString shown = ftp->lblCurDirectory->text();
    // What is shown is "..." and then an unbroken tail of the path; mid(3) skips the dots to
    // compare that tail.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("..."))) << shown.toStdString();
    EXPECT_TRUE(path.endsWith(shown.mid(3))) << shown.toStdString();
    EXPECT_LE(ftp->lblCurDirectory->width(), ftp->fraRemote->width());
    // The full path is kept in the "tag" property, so shortening the text loses nothing.
    EXPECT_TEXT(ftp->lblCurDirectory->property("tag").toString(), path);
    // A frame narrower than "..." itself: the shortening stops instead of running on.
    ftp->fraRemote->resize(4, ftp->fraRemote->height());
    ftp->showRemotePath(path);
    EXPECT_TEXT(ftp->lblCurDirectory->text(), "...");
}

// One expected row: `kind` is the number of the entry's kind, the strings are the texts of columns
// 0 to 3. An empty string means a blank cell.
struct ListedRow {
    const char* name;
    int kind;
    const char* size;
    const char* date;
    const char* attributes;
};

TEST_F(FtpSequence, ListingsFillTheListWithTheParentFirstThenFoldersAndLinksThenFiles)
{
    // Asks for the ". ." row at the top. populateFromLines clears the flag, so it is set anew
    // before each call.
    ftp->ParentEntryPending = true;
    // Six lines give six rows: "total 24" makes none, and ". ." is added. The link loses its "->
    // public_html", folders and links move ahead of files, and the files keep the order they came
    // in.
    ftp->populateFromLines({
        QStringLiteral("total 24"),
        QStringLiteral("-rw-r--r--   1 web  web      1534 Feb 11  2001 index.htm"),
        QStringLiteral("drwxr-xr-x   2 web  web      4096 Jan  5 10:12 images"),
        QStringLiteral("lrwxrwxrwx   1 web  web        11 Jan  5 10:12 www -> public_html"),
        QStringLiteral("-rw-r--r--   1 web  web        10 Jan  5 10:12 NOTES.TXT"),
        QStringLiteral("-rw-r--r--   1 web  web        10 Jan  5 10:12 notes.Txt"),
    });
    // NOTES.TXT and notes.Txt differ only in case, yet expect kinds 10 and 11, so the kind depends
    // on the case of the name. Folders show no size or date, and the link no attributes either.
    const ListedRow unix[] = {
        { ". .", 7, "", "", "" },
        { "images", 9, "", "", "drwxr-xr-x" },
        { "www", 15, "", "", "" },
        { "index.htm", 6, "1534", "Feb 11  2001", "-rw-r--r--" },
        { "NOTES.TXT", 10, "10", "Jan  5 10:12", "-rw-r--r--" },
        { "notes.Txt", 11, "10", "Jan  5 10:12", "-rw-r--r--" },
    };
    // Has to hold before the loop, which indexes `unix` by the list's row.
    ASSERT_EQ(ftp->ListView1->count(), int(std::size(unix)));
    for (int row = 0; row < ftp->ListView1->count(); ++row) {
        const ListedRow& want = unix[row];
        EXPECT_TEXT(ftp->ListView1->cellText(row, 0), QString::fromLatin1(want.name));
        EXPECT_EQ(int(ftp->ListView1->entry(row).kind), want.kind) << want.name;
        EXPECT_TEXT(ftp->ListView1->cellText(row, 1), QString::fromLatin1(want.size)) << want.name;
        EXPECT_TEXT(ftp->ListView1->cellText(row, 2), QString::fromLatin1(want.date)) << want.name;
        EXPECT_TEXT(ftp->ListView1->cellText(row, 3), QString::fromLatin1(want.attributes)) << want.name;
    }
    EXPECT_FALSE(ftp->ParentEntryPending);
    EXPECT_FALSE(ftp->LastAttributes.isEmpty());

    // The DOS form: no attributes, and so no CHMOD afterwards.
    ftp->ParentEntryPending = true;
    // In this form the name is all that follows the size or <DIR>, so "my page.htm" keeps its
    // space. The folder gets kind 9, as in the Unix listing, and LastAttributes is emptied rather
    // than left from that listing.
    ftp->populateFromLines({
        QStringLiteral("03-15-01  10:30AM       <DIR>          images"),
        QStringLiteral("03-15-01  10:30AM                 2048 my page.htm"),
    });
    ASSERT_EQ(ftp->ListView1->count(), 3);
    EXPECT_EQ(int(ftp->ListView1->entry(1).kind), 9);
    EXPECT_TEXT(ftp->ListView1->cellText(1, 3), "");
    EXPECT_TEXT(ftp->ListView1->cellText(2, 0), "my page.htm");
    EXPECT_TEXT(ftp->ListView1->cellText(2, 1), "2048");
    EXPECT_TEXT(ftp->ListView1->cellText(2, 3), "");
    EXPECT_TRUE(ftp->LastAttributes.isEmpty());

    // An empty listing still has its way up.
    ftp->ParentEntryPending = true;
    ftp->populateFromLines({});
    ASSERT_EQ(ftp->ListView1->count(), 1);
    EXPECT_TEXT(ftp->ListView1->cellText(0, 0), ". .");
}

TEST_F(FtpSequence, FittedColumnsCountEveryRowAndTheHeaders)
{
    QStringList lines;
    // Sizes run from 0 to 9 and names from f0000.htm to f1999.htm, so before the change below no
    // row stands out in either column.
    for (int i = 0; i < 2000; ++i)
        lines << QStringLiteral("-rw-r--r--   1 web  web  %1 Jan  5 10:12 f%2.htm")
                     .arg(i % 10)
                     .arg(i, 4, 10, QLatin1Char('0'));
    const QString widest = QStringLiteral("a-name-much-wider-than-all-the-others-in-this-folder.htm");
    // The one wide name sits far down the list, where a fit that measured only the rows in view
    // would miss it.
    lines[1500] = QStringLiteral("-rw-r--r--   1 web  web  7 Jan  5 10:12 ") + widest;
    ftp->ParentEntryPending = true;
    ftp->populateFromLines(lines);
    ftp->Toolbar1_ButtonClick(QStringLiteral("Details"));
    QTreeView* report = ftp->ListView1->reportView();
    const QFontMetrics metrics(report->font());
    EXPECT_GE(report->columnWidth(0), metrics.horizontalAdvance(widest));
    // Sizes of one digit: the header is the wider.
    EXPECT_GE(report->columnWidth(1), report->header()->sectionSizeHint(1));
    // Shows that each column is measured on its own and does not take the width of the name
    // column.
    EXPECT_LT(report->columnWidth(1), metrics.horizontalAdvance(widest));
}

} // namespace
