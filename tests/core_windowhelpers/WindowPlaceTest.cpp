/*
 * Checks how a window's position and size are stored in the settings, read back and fitted to the
 * screen. Places are counted in twips, 15 to the pixel, and stored under the window's object name
 * followed by Top, Left, Width or Height. The first tests pass owner and screen in as plain
 * numbers; the later ones use real dialogs, where closing stores the place and the next opening
 * loads it. A coordinate with no stored value falls back to the centre of the owner.
 */
#include "core/Globals.h"
#include "core/Settings.h"
#include "editor/EditorWindow.h"
#include "kit/WindowHelpers.h"
#include "testkit/EditorTestWindow.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

// A screen of 1024 x 768 pixels and a main window of 600 x 400 pixels at (100, 50).
const QSize kScreen(15360, 11520);
// The order is left, top, width, height: 100 pixels * 15 gives 1500, and 50 * 15 gives 750.
const WindowPlace kOwner { 1500, 750, 9000, 6000 };

TEST(WindowPlace, PullOntoScreenClampsEachEdge)
{
    struct Case {
        WindowPlace in;
        WindowPlace out;
        const char* why;
    };
    // The furthest allowed left is 15360 - 3000 = 12360 and the furthest top 11520 - 2000 = 9520.
    // The limit at 0 must be applied last: for a width of 20000 the first step gives -4640, which
    // is then raised to 0. The size itself is not changed.
    const Case cases[] = {
        { { 100, 200, 3000, 2000 }, { 100, 200, 3000, 2000 }, "inside stays" },
        { { 100, 11000, 3000, 2000 }, { 100, 9520, 3000, 2000 },
            "below the bottom goes up to screen height less height" },
        { { 100, -300, 3000, 2000 }, { 100, 0, 3000, 2000 }, "negative top becomes 0" },
        { { 15000, 200, 3000, 2000 }, { 12360, 200, 3000, 2000 }, "beyond the right edge" },
        { { -1, -1, 3000, 2000 }, { 0, 0, 3000, 2000 }, "negative left becomes 0" },
        { { 500, 500, 20000, 12000 }, { 0, 0, 20000, 12000 }, "larger than the screen ends at 0" },
        { { 12360, 9520, 3000, 2000 }, { 12360, 9520, 3000, 2000 }, "exactly at the edge stays" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(pullOntoScreen(c.in, kScreen.width(), kScreen.height()), c.out) << c.why;
}

TEST(WindowPlace, MissingKeysCentreOnTheOwner)
{
    const WindowPlace designed { 0, 0, 3000, 2000 };
    const WindowPlace place = loadedPlace("frmNothingStored", designed, kOwner, kScreen, false);
    // Half of the spare room is added to the owner's corner: (9000 - 3000) / 2 = 3000 across and
    // (6000 - 2000) / 2 = 2000 down.
    EXPECT_EQ(place, (WindowPlace { 1500 + 3000, 750 + 2000, 3000, 2000 }));
}

TEST(WindowPlace, StoredPlaceIsReadAndPulledOntoTheScreen)
{
    // SaveSettingValue takes the section before the application, GetSetting the application before
    // the section.
    ASSERT_TRUE(SaveSettingValue(kConfigSection, kSettingsApp, "frmStoredTop", "20000").ok);
    ASSERT_TRUE(SaveSettingValue(kConfigSection, kSettingsApp, "frmStoredLeft", "-45").ok);
    const WindowPlace place = loadedPlace("frmStored", { 0, 0, 3000, 2000 }, kOwner, kScreen, false);
    // The stored left of -45 is raised to 0, and the stored top of 20000 comes down to 9520.
    EXPECT_EQ(place, (WindowPlace { 0, 11520 - 2000, 3000, 2000 }));
}

TEST(WindowPlace, EmptyStoredValueCountsAsMissing)
{
    ASSERT_TRUE(SaveSettingValue(kConfigSection, kSettingsApp, "frmHalfTop", "").ok);
    ASSERT_TRUE(SaveSettingValue(kConfigSection, kSettingsApp, "frmHalfLeft", "300").ok);
    const WindowPlace place = loadedPlace("frmHalf", { 0, 0, 3000, 2000 }, kOwner, kScreen, false);
    // Each coordinate falls back on its own, so the stored left is kept although the top is empty.
    EXPECT_EQ(place.left, 300);
    EXPECT_EQ(place.top, 750 + 2000) << "the top alone falls back to the centred place";
}

TEST(WindowPlace, SizeIsReadOnlyForSizableWindows)
{
    ASSERT_TRUE(SaveSettingValue(kConfigSection, kSettingsApp, "frmSizedTop", "600").ok);
    ASSERT_TRUE(SaveSettingValue(kConfigSection, kSettingsApp, "frmSizedLeft", "900").ok);
    ASSERT_TRUE(SaveSettingValue(kConfigSection, kSettingsApp, "frmSizedWidth", "6000").ok);
    ASSERT_TRUE(SaveSettingValue(kConfigSection, kSettingsApp, "frmSizedHeight", "4500").ok);
    // The last argument says whether the window is sizable. The same stored values are read twice,
    // and only that flag decides between the stored size and the designed one.
    EXPECT_EQ(loadedPlace("frmSized", { 0, 0, 3000, 2000 }, kOwner, kScreen, true),
        (WindowPlace { 900, 600, 6000, 4500 }));
    EXPECT_EQ(loadedPlace("frmSized", { 0, 0, 3000, 2000 }, kOwner, kScreen, false),
        (WindowPlace { 900, 600, 3000, 2000 }));
}

TEST(WindowPlace, StoreWritesDecimalTwipsUnderTheFormName)
{
    QDialog window;
    window.setObjectName("frmKept");
    window.resize(200, 100);
    window.move(40, 60);
    ASSERT_TRUE(storeWindowPlace(&window, true).ok);
    // The position is read back rather than assumed to be 40, 60, as the window system may place
    // the window differently. The size is certain: 200 * 15 = 3000 and 100 * 15 = 1500.
    const WindowPlace place = windowPlace(&window);
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "frmKeptTop"), QString::number(place.top));
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "frmKeptLeft"), QString::number(place.left));
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "frmKeptWidth"), QStringLiteral("3000"));
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "frmKeptHeight"), QStringLiteral("1500"));
}

TEST(WindowPlace, RememberedWindowStoresItsPlaceWhenItCloses)
{
    auto* window = new QDialog;
    window->setObjectName("frmRemembered");
    window->resize(100, 80);
    // Has to be set up before the window closes, since the place is stored at that moment.
    rememberWindowPlace(window);
    window->show();
    window->move(30, 45);
    window->accept(); // accept ends without a close event; the place is still stored
    const WindowPlace place = windowPlace(window);
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "frmRememberedLeft"), QString::number(place.left));
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "frmRememberedTop"), QString::number(place.top));
    // Only the position is kept by default; an empty string means that no width was stored.
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "frmRememberedWidth"), QString());
    delete window;

    // The next opening comes back at the same place.
    QDialog again;
    // The object name is the key to the stored place, so a new dialog with the same name finds it.
    again.setObjectName("frmRemembered");
    again.resize(100, 80);
    loadWindowPlace(&again);
    EXPECT_EQ(windowPlace(&again).left, place.left);
    EXPECT_EQ(windowPlace(&again).top, place.top);
}

TEST(WindowPlace, WindowWithoutStoredPlaceCentresOnTheMainWindow)
{
    auto main = createEditorWindowForTest();
    // Creating the window must also set the global EditorForm.
    ASSERT_NE(EditorForm, nullptr);
    main->setGeometry(200, 150, 600, 450);
    QDialog window(main.get());
    window.setObjectName("frmCentred");
    window.resize(200, 100);
    loadWindowPlace(&window);
    // The outer frame with its title bar is what the dialog is centred on, not the client area set
    // above.
    const QRect outer = main->frameGeometry();
    EXPECT_EQ(window.pos(),
        QPoint(outer.left() + (outer.width() - 200) / 2, outer.top() + (outer.height() - 100) / 2));
    // The window is destroyed at the end of this test, so the global must not go on pointing at
    // it.
    EditorForm = nullptr;
}

} // namespace
