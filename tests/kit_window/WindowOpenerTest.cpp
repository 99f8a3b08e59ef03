// The shapes of the one window opener.
#include "kit/WindowOpener.h"

#include "core/WindowRegistry.h"

#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Counts the windows constructed in the current test. It is shared by the whole file, so SetUp
// puts it back to 0 before each test.
int built = 0;

class TestWindow : public QDialog {
public:
    explicit TestWindow(QWidget* owner)
        : QDialog(owner)
    {
        ++built;
        setObjectName(QStringLiteral("frmTestWindow"));
        // Closing therefore destroys the window, and the tests take this as the sign that it was
        // unloaded.
        setAttribute(Qt::WA_DeleteOnClose);
    }
};

// While a modal opening runs: what it looked like, then leave it by `leave`.
struct ModalProbe {
    bool modal = false;
    bool loaded = false;
    // Call this before the opening: a modal one does not return until the dialog is left, and the
    // zero timer fires inside its event loop. The timer writes into this probe, so the probe must
    // live until then. If no window is found, `loaded` stays false and `leave` is not called.
    void arm(std::function<void(QDialog*)> leave)
    {
        QTimer::singleShot(0, [this, leave] {
            auto* window = qobject_cast<QDialog*>(WindowRegistry::find(QStringLiteral("frmTestWindow")));
            loaded = window != nullptr;
            if (!window)
                return;
            modal = window->isModal() && window->isVisible();
            leave(window);
        });
    }
};

class WindowOpener : public testing::Test {
protected:
    void SetUp() override { built = 0; }
    // The registry outlives a test, so a window left open would be found, and only raised, by the
    // next one.
    void TearDown() override { WindowRegistry::unload(QStringLiteral("frmTestWindow")); }
    static bool open(WindowRegistry::ShowMode mode)
    {
        return WindowRegistry::open(QStringLiteral("frmTestWindow"), mode);
    }
};

} // namespace

TEST_F(WindowOpener, SingleModelessIsOpenedOnceAndRaised)
{
    registerWindow<TestWindow>(QStringLiteral("frmTestWindow"), WindowShape::SingleModeless);
    ASSERT_TRUE(open(WindowRegistry::ShowMode::Modal)); // modeless whatever the command asks
    // A QPointer turns null when its object is destroyed, so it can be asked about the window
    // after closing without touching freed memory.
    QPointer<QWidget> first = WindowRegistry::find(QStringLiteral("frmTestWindow"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    ASSERT_TRUE(open(WindowRegistry::ShowMode::Modeless));
    EXPECT_EQ(WindowRegistry::find(QStringLiteral("frmTestWindow")), first.data());
    EXPECT_EQ(built, 1);
    first->close();
    // Deletion on close is put off to the event loop, so events have to run before the pointer
    // clears.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
    EXPECT_FALSE(WindowRegistry::isLoaded(QStringLiteral("frmTestWindow")));
}

TEST_F(WindowOpener, SingleTakesTheModeTheCommandAsks)
{
    registerWindow<TestWindow>(QStringLiteral("frmTestWindow"), WindowShape::Single);
    ModalProbe probe;
    probe.arm([](QDialog* w) { w->close(); });
    // Returns only once the probe has closed the dialog, so what the probe saw can be checked
    // straight after.
    ASSERT_TRUE(open(WindowRegistry::ShowMode::Modal));
    EXPECT_TRUE(probe.loaded);
    EXPECT_TRUE(probe.modal);
    EXPECT_TRUE(QTest::qWaitFor([] { return !WindowRegistry::isLoaded(QStringLiteral("frmTestWindow")); }));

    ASSERT_TRUE(open(WindowRegistry::ShowMode::Modeless));
    QWidget* window = WindowRegistry::find(QStringLiteral("frmTestWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isModal());
    ASSERT_TRUE(open(WindowRegistry::ShowMode::Modal)); // an open one is only raised
    // One window came from the modal opening and one from the modeless. The third call built
    // nothing, and the open window stayed modeless although Modal was asked.
    EXPECT_EQ(built, 2);
    EXPECT_FALSE(window->isModal());
}

TEST_F(WindowOpener, ModalFreshIsBuiltAtEachOpeningAndUnloadedOnLeaving)
{
    registerWindow<TestWindow>(QStringLiteral("frmTestWindow"), WindowShape::ModalFresh);
    // Left by closing, then by accept (which only hides a dialog).
    const std::function<void(QDialog*)> ways[]
        = { [](QDialog* w) { w->close(); }, [](QDialog* w) { w->accept(); } };
    int opening = 0;
    for (const auto& leave : ways) {
        ModalProbe probe;
        probe.arm(leave);
        // Modeless is asked for on purpose: this shape must run modally all the same, which the
        // probe confirms from inside.
        ASSERT_TRUE(open(WindowRegistry::ShowMode::Modeless));
        ++opening;
        EXPECT_TRUE(probe.loaded) << opening;
        EXPECT_TRUE(probe.modal) << opening;
        // No wait here, unlike the tests above: the window must be gone by the time the opening
        // returns, also after accept. The next round then has to build a new one, so the count
        // goes 1, 2.
        EXPECT_FALSE(WindowRegistry::isLoaded(QStringLiteral("frmTestWindow"))) << opening;
        EXPECT_EQ(built, opening);
    }
}

TEST_F(WindowOpener, SingleUnownedHasNoOwner)
{
    QWidget main;
    // This form takes a function that builds the window. The check inside it runs at the opening,
    // when the owner is handed over.
    registerWindow(
        QStringLiteral("frmTestWindow"), WindowShape::SingleUnowned, [&](QWidget* owner) -> QWidget* {
            EXPECT_EQ(owner, nullptr);
            return new TestWindow(owner);
        });
    ASSERT_TRUE(open(WindowRegistry::ShowMode::Modal));
    QWidget* window = WindowRegistry::find(QStringLiteral("frmTestWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_FALSE(window->isModal());
    ASSERT_TRUE(open(WindowRegistry::ShowMode::Modeless));
    EXPECT_EQ(built, 1);
}

TEST_F(WindowOpener, AWindowWithoutANameGetsTheFormName)
{
    registerWindow(QStringLiteral("frmTestWindow"), WindowShape::SingleModeless,
        [](QWidget* owner) -> QWidget* { return new QWidget(owner); });
    ASSERT_TRUE(open(WindowRegistry::ShowMode::Modeless));
    // The builder sets no object name, whereas TestWindow does so in its constructor, so this
    // lookup depends on the name given at registration.
    EXPECT_NE(WindowRegistry::find(QStringLiteral("frmTestWindow")), nullptr);
}
