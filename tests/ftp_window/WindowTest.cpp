// The FTP window's place, size, splitter and settings, without a server.
#include "FtpWindowFixture.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "kit/WindowHelpers.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>

namespace {

// Checks the window's geometry and stored settings by opening it, acting on it and comparing
// positions in twips. This fixture stores two host profiles before each test, and the helper here
// drags the splitter with synthetic mouse events. The tests call openFtp before touching ftp, and
// the one on persistence closes the window and opens it again to compare both states. Since
// widgets sit on whole pixels, many comparisons allow a pixel or two of difference. The last test
// uses the base fixture directly, because it needs profiles with local folders.
class FtpWindowPlace : public FtpWindowTest {
protected:
    void SetUp() override
    {
        FtpWindowTest::SetUp();
        // A host, so that the window opens without Host Setup over it.
        storeProfile({ QStringLiteral("One"), QStringLiteral("ftp.one.test"), QStringLiteral("u"),
            QStringLiteral("p") });
        // Stored second, so it has index 1 in the host list; the reopening test selects it by that
        // index.
        storeProfile({ QStringLiteral("Two"), QStringLiteral("ftp.two.test"), QStringLiteral("u"),
            QStringLiteral("p") });
    }
    void drag(int fromPx, int toPx)
    {
        QWidget* grip = ftp->imgSplitter;
        const QPoint start(fromPx, grip->height() / 2);
        // The events are sent synchronously, so the layout can be checked as soon as drag returns.
        // Each global point is mapped when its event is built, which matters if the grip has moved
        // meanwhile.
        QMouseEvent press(QEvent::MouseButtonPress, start, grip->mapToGlobal(start), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grip, &press);
        const QPoint end(toPx, grip->height() / 2);
        QMouseEvent move(
            QEvent::MouseMove, end, grip->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grip, &move);
        // On release the left button is the cause of the event but no longer among those held;
        // during the move it is the reverse.
        QMouseEvent release(QEvent::MouseButtonRelease, end, grip->mapToGlobal(end), Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grip, &release);
    }
};

TEST_F(FtpWindowPlace, TheFirstOpeningIsCentredOnTheMainWindowAtItsDesignedSize)
{
    ASSERT_NE(openFtp(), nullptr);
    // Holds both when the setup form was not loaded and when it is loaded but hidden.
    EXPECT_EQ(ftp->loadedSetup() && ftp->loadedSetup()->isVisible(), false);
    const WindowPlace place = windowPlace(ftp);
    // Twips to whole pixels and back.
    const int width = tw::fromPx(tw::px(7300));
    // At 15 twips a pixel, for example, 6550 is about 436.67 pixels, so the raw number could not
    // be matched exactly.
    const int height = tw::fromPx(tw::px(6550));
    EXPECT_EQ(place.width, width);
    EXPECT_EQ(place.height, height);
    WindowPlace main = windowPlace(EditorForm);
    // Centring is measured against the outer frame, title bar and borders included, so the frame's
    // size replaces the one in the place.
    main.width = tw::fromPx(EditorForm->frameGeometry().width());
    main.height = tw::fromPx(EditorForm->frameGeometry().height());
    const QSize screen = ftp->screen()->geometry().size() * tw::kPerPixel;
    const WindowPlace expected
        = pullOntoScreen(centredPlace(main, width, height), screen.width(), screen.height());
    // Within the rounding of the two windows' halves to whole pixels.
    EXPECT_NEAR(place.left, expected.left, 2 * tw::kPerPixel);
    EXPECT_NEAR(place.top, expected.top, 2 * tw::kPerPixel);
}

TEST_F(FtpWindowPlace, AStoredPlaceIsPulledOntoTheScreenAndTheSizeKeepsItsMinimum)
{
    // Stored before opening, as the window takes its place from these values. Top and left are off
    // the screen on opposite sides, while the size is above the minimum and must survive.
    saveConfig(QStringLiteral("frmFtpMainTop"), QStringLiteral("-200"));
    saveConfig(QStringLiteral("frmFtpMainLeft"), QStringLiteral("900000"));
    saveConfig(QStringLiteral("frmFtpMainWidth"), QStringLiteral("8000"));
    saveConfig(QStringLiteral("frmFtpMainHeight"), QStringLiteral("7000"));
    ASSERT_NE(openFtp(), nullptr);
    const WindowPlace place = windowPlace(ftp);
    EXPECT_EQ(place.top, 0);
    const QSize screen = ftp->screen()->geometry().size() * tw::kPerPixel;
    // The far-right position is pulled back until the window's right edge meets the screen's.
    EXPECT_NEAR(place.left, screen.width() - place.width, tw::kPerPixel);
    EXPECT_EQ(place.width, tw::fromPx(tw::px(8000)));
    EXPECT_EQ(place.height, tw::fromPx(tw::px(7000)));

    // Both sizes are below the minimum, so the window must stop at 6405 by 6450 twips.
    ftp->resize(tw::px(3000), tw::px(2000));
    EXPECT_EQ(tw::fromPx(ftp->width()), 6405);
    EXPECT_EQ(tw::fromPx(ftp->height()), 6450);
}

TEST_F(FtpWindowPlace, TheSplitterStopsAtBothLimits)
{
    ASSERT_NE(openFtp(), nullptr);
    const int W = ftp->layoutWidth();
    struct Case {
        int toPx;
        // The right-hand limit depends on the window: a layout width of 7300 would give 3280.
        int localWidth;
    } cases[] = { { -2000, 1900 }, { 2000, W - 4020 } };
    for (const Case& c : cases) {
        // Both drags go far past the limit. The second starts from where the first left the
        // splitter, in the same window.
        drag(2, c.toPx);
        EXPECT_NEAR(tw::width(ftp->fraLocal), c.localWidth, tw::kPerPixel) << c.toPx;
        EXPECT_TRUE(ftp->picSplitter->isHidden());
        // The panes follow: the middle column beside the local frame, the remote frame after it.
        EXPECT_NEAR(tw::left(ftp->fraMidTop), tw::width(ftp->fraLocal) + 100, tw::kPerPixel);
        EXPECT_NEAR(tw::left(ftp->fraRemote) + tw::width(ftp->fraRemote), W - 150, tw::kPerPixel);
    }
}

TEST_F(FtpWindowPlace, ClosingStoresEveryKeyAndTheNextOpeningRestoresThem)
{
    ASSERT_NE(openFtp(), nullptr);
    ftp->cboRemoteHost->setCurrentIndex(1);
    ftp->cboSound->setCurrentIndex(0);
    ftp->Toolbar1_ButtonClick(QStringLiteral("List"));
    ftp->optType[0]->setChecked(true);
    ftp->resize(tw::px(8100), tw::px(7200));
    ftp->move(tw::px(600), tw::px(450));
    int x = 2400;
    ftp->SizeControls(x);
    // The layout and the splitter bar get the same 2400, so one number serves for the stored key
    // and for the local frame's width after reopening.
    tw::setLeft(ftp->picSplitter, 2400);
    // Taken after the resize and move but before closing, as the reopened window must match it
    // exactly.
    const WindowPlace before = windowPlace(ftp);
    closeFtp();

    auto ftpSetting
        = [](const char* key) { return GetSetting(kSettingsApp, QStringLiteral("Ftp"), QLatin1String(key)); };
    EXPECT_TEXT(ftpSetting("Host startup"), "1");
    EXPECT_TEXT(ftpSetting("splitter"), "2400");
    EXPECT_TEXT(ftpSetting("Sound"), "0");
    EXPECT_TEXT(ftpSetting("viewStat"), "2");
    // Read under "FTP", while the lambda reads under "Ftp"; both spellings have to find their
    // values after a close.
    EXPECT_TEXT(GetSetting(kSettingsApp, QStringLiteral("FTP"), QStringLiteral("optType(0)")), "True");
    EXPECT_TEXT(ftpSetting("optType(1)"), "False");
    EXPECT_TEXT(configValue(QStringLiteral("frmFtpMainWidth")), QString::number(before.width));

    ASSERT_NE(openFtp(), nullptr);
    EXPECT_EQ(ftp->cboRemoteHost->currentIndex(), 1);
    // The address shows that restoring the index also loads that host's profile, not just the text
    // in the list.
    EXPECT_TEXT(ftp->setup()->remotehostadress->text(), "ftp.two.test");
    EXPECT_EQ(ftp->cboSound->currentIndex(), 0);
    EXPECT_EQ(ftp->ListView1->View(), int(RemoteListView::ListView));
    EXPECT_TRUE(ftp->optType[0]->isChecked());
    EXPECT_EQ(windowPlace(ftp), before);
    EXPECT_NEAR(tw::width(ftp->fraLocal), 2400, tw::kPerPixel);
}

} // namespace

namespace {

TEST_F(FtpWindowTest, ChoosingAHostMovesTheLocalSideToItsFolderOrHomeWhenItIsGone)
{
    QTemporaryDir site;
    QFile page(site.filePath(QStringLiteral("index.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    storeProfile({ QStringLiteral("Here"), QStringLiteral("ftp.here.test"), QStringLiteral("u"),
        QStringLiteral("p"), QString(), site.path() });
    // This subfolder is never created, so the profile points at a missing path.
    storeProfile({ QStringLiteral("Gone"), QStringLiteral("ftp.gone.test"), QStringLiteral("u"),
        QStringLiteral("p"), QString(), site.filePath(QStringLiteral("no-longer-there")) });
    ASSERT_NE(openFtp(), nullptr);
    EXPECT_TEXT(ftp->dirLocal->Path(), site.path());
    // The one file is index.htm, so the file list has followed the folder too.
    EXPECT_EQ(ftp->filLocal->count(), 1);
    EXPECT_TEXT(LocalStartFolder, site.path());

    // The missing folder makes the pane, the start folder and the process's current directory all
    // fall back to home.
    ftp->cboRemoteHost->setCurrentIndex(1);
    EXPECT_TEXT(ftp->dirLocal->Path(), QDir::homePath());
    EXPECT_TEXT(LocalStartFolder, QDir::homePath());
    EXPECT_TEXT(QDir::currentPath(), QDir::homePath());
}

} // namespace
