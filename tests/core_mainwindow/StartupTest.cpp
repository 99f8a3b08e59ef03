// Start-up: which main window a start gets, the fall-back when the browser
// pane cannot be made, one instance per user, and the command line.
#include "editor/Startup.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "editor/EditorWindow.h"
#include "editor/frmEditor.h"
#include "support/ScriptedDialogs.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The value outlasts the test case that stores it, so later starts in the same process see it as
// well.
void storeOption3(const QString& value)
{
    SaveSettingValue(kConfigSection, kSettingsApp, QStringLiteral("Option3(0)"), value);
}

// loadMainWindow hands out a raw pointer. Owning it here destroys the window at the end of the
// caller's scope, so a loop over several starts has one main window at a time.
std::unique_ptr<EditorWindow> start(const PaneFactory& factory)
{
    return std::unique_ptr<EditorWindow>(Startup::loadMainWindow(factory));
}

struct VariantCase {
    const char* stored; // nullptr: nothing stored
    const char* form;
    const char* caption;
};

TEST(Startup, StoredOption3ChoosesTheVariant)
{
    // Nothing stored, an empty value and "True" give the window with the pane. "False" and text
    // that is no truth value, such as "abc", give the one without. The null row must stay first,
    // because each later row stores a value and nothing removes it.
    const VariantCase cases[] = {
        { nullptr, "frmEditor", "Brantlow Quorvel 2.30" },
        { "", "frmEditor", "Brantlow Quorvel 2.30" },
        { "True", "frmEditor", "Brantlow Quorvel 2.30" },
        { "False", "frmEditor_nb", "Brantlow Quorvel 2.30nb" },
        { "abc", "frmEditor_nb", "Brantlow Quorvel 2.30nb" },
    };
    ScriptedDialogs dialogs;
    for (const VariantCase& c : cases) {
        if (c.stored)
            storeOption3(QString::fromLatin1(c.stored));
        auto window = start(&createFakeBrowserView);
        ASSERT_NE(window, nullptr) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(window->objectName(), QString::fromLatin1(c.form)) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(EditorForm, window.get());
        // The pane must be there exactly when the form is frmEditor, so the name and the real
        // content cannot drift apart.
        EXPECT_EQ(window->hasBrowserPane(), QString::fromLatin1(c.form) == QLatin1String("frmEditor"));
    }
}

TEST(Startup, PaneThatCannotBeMadeFallsBackWithoutAMessage)
{
    ScriptedDialogs dialogs; // any message box fails the test
    // Three ways to fail: the factory returns null, it throws, or there is no factory at all. Each
    // must end in the window without the pane, with no exception reaching the caller.
    const PaneFactory failing[] = {
        [](QWidget*) -> std::unique_ptr<BrowserView> { return nullptr; },
        [](QWidget*) -> std::unique_ptr<BrowserView> { throw std::runtime_error("no engine"); },
        PaneFactory(),
    };
    for (const PaneFactory& factory : failing) {
        auto window = start(factory);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QStringLiteral("frmEditor_nb"));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Brantlow Quorvel 2.30nb"));
        EXPECT_EQ(EditorForm, window.get());
        // Exactly one main window exists: the half-built one is gone.
        int mainWindows = 0;
        // Qt lists hidden top-level widgets too, so a discarded window that was never shown would
        // still be counted if it were left alive.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<EditorWindow*>(top))
                ++mainWindows;
        EXPECT_EQ(mainWindows, 1);
        EXPECT_EQ(window->txtEdit.count(), 2);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST(Startup, WindowWithPaneHoldsTheViewInThePaneContainer)
{
    storeOption3(QStringLiteral("True")); // an earlier case in the process may have stored another choice
    auto window = start(&createFakeBrowserView);
    // The cast gives null for the other variant, which the next check turns into a clear failure
    // before any pane member is used.
    auto* editor = qobject_cast<frmEditor*>(window.get());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->WebBrowser, nullptr);
    EXPECT_EQ(editor->WebBrowser->parentWidget(), static_cast<QWidget*>(window->picTabContainer[1]));
    EXPECT_EQ(editor->WebBrowser->objectName(), QStringLiteral("WebBrowser"));
    EXPECT_EQ(editor->TabStrip->tabCount(), 2);
    EXPECT_EQ(editor->lblAddressBrowse->text(), QStringLiteral("Location:"));
}

TEST(Startup, SecondInstanceIsRefusedWhileTheFirstRuns)
{
    Startup::SingleInstance first;
    ASSERT_TRUE(first.acquire());
    {
        // Refusal must also hold between two objects in one process, not only between processes.
        Startup::SingleInstance second;
        EXPECT_FALSE(second.acquire());
        // A lock attempt of its own, as another process would make it.
        QLockFile other(Startup::SingleInstance::lockPath());
        // A timeout of 0 makes the attempt return at once instead of waiting for the lock's
        // holder.
        EXPECT_FALSE(other.tryLock(0));
    }
    EXPECT_TRUE(Startup::SingleInstance::lockPath().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
}

TEST(Startup, InstanceLockIsFreeAgainAfterTheFirstEnds)
{
    {
        // There is no explicit release. Leaving the block destroys the object, and that alone must
        // free the lock for the next one.
        Startup::SingleInstance first;
        ASSERT_TRUE(first.acquire());
    }
    Startup::SingleInstance next;
    EXPECT_TRUE(next.acquire());
}

// A missing argument and an empty one both mean no file. The result is also cleaned: "sub/../a
// b.html" loses its "sub/.." part, keeps its space and gets the current folder in front, while the
// third argument is ignored. A path that is already absolute comes back unchanged.
TEST(Startup, CommandLineFileIsTheFirstArgumentMadeAbsolute)
{
    const QString cwd = QDir::currentPath();
    EXPECT_EQ(Startup::commandLineFile({ "quorvel" }), QString());
    EXPECT_EQ(Startup::commandLineFile({ "quorvel", "" }), QString());
    EXPECT_EQ(Startup::commandLineFile({ "quorvel", "page.htm" }), cwd + "/page.htm");
    EXPECT_EQ(Startup::commandLineFile({ "quorvel", "sub/../a b.html", "ignored.htm" }), cwd + "/a b.html");
    EXPECT_EQ(Startup::commandLineFile({ "quorvel", "/tmp/x.htm" }), QStringLiteral("/tmp/x.htm"));
}

} // namespace
