// The one test of the real web engine: the plugin loads, makes a view, and
// the start-up puts it in the window with the pane.
#include "core/Globals.h"
#include "core/Render.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/Preview.h"
#include "editor/Startup.h"
#include "editor/frmEditor.h"
#include "editor/frmSettings.h"
#include "platform/TabControls.h"
#include "testkit/EditorTestWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer, for this program only: the engine's own library (not
// our code) frees some of its objects with a sized delete that differs from the
// allocation's size, and ends with allocations of its own and of fontconfig
// still held. Every other check stays on, and a leak whose allocation does not
// pass through those two libraries is still reported.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libfontconfig.so\n";
}
#endif

namespace {
// The engine needs the widgets' shared GL context, which must be asked for
// before the test's application object is made.
const bool kSharedContexts = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();
} // namespace

TEST(WebPane, PluginMakesARealViewForTheWindowWithThePane)
{
    // The tests run as root, where the engine's sandbox cannot start.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    auto window = std::unique_ptr<EditorWindow>(Startup::loadMainWindow(builtPluginPaneFactory()));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->objectName(), QStringLiteral("frmEditor")) << Startup::pluginLoadError().toStdString();
    auto* editor = static_cast<frmEditor*>(window.get());
    ASSERT_NE(editor->WebBrowser, nullptr);
    EXPECT_TRUE(editor->WebBrowser->inherits("QWebEngineView"));
    EXPECT_EQ(editor->WebBrowser->parentWidget(), static_cast<QWidget*>(window->picTabContainer[1]));
    QString completed;
    editor->Browser()->NavigateComplete2 = [&](const QString& address) { completed = address; };
    editor->Browser()->Navigate(QStringLiteral("about:blank"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !completed.isEmpty(); }, 20000));
    EXPECT_EQ(completed, QStringLiteral("about:blank"));
}

TEST(WebPane, TheBrowseTabShowsTheCopyInTheRealView)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    auto window = std::unique_ptr<EditorWindow>(Startup::loadMainWindow(builtPluginPaneFactory()));
    ASSERT_NE(window, nullptr);
    auto* editor = qobject_cast<frmEditor*>(window.get());
    ASSERT_NE(editor, nullptr) << Startup::pluginLoadError().toStdString();
    // A folder whose name a file address must encode.
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("a b#1"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(window->filList->setPath(folder));
    frmSettings::holder()->Check1[7]->setChecked(true);
    WorkText = QStringLiteral("<HTML><HEAD><TITLE>shown from the copy</TITLE></HEAD><BODY>x</BODY></HTML>");
    RecolorDocument();

    editor->TabStrip->setSelectedItem(2);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return editor->WebBrowser->property("title").toString() == QLatin1String("shown from the copy");
        },
        20000));
    EXPECT_TRUE(editor->Browser()->LocationURL().endsWith(QLatin1String("QUORVEL_TEMP.HTM")));
    EXPECT_EQ(editor->cboAddress->currentText(), QStringLiteral("Temporary File"));

    editor->TabStrip->setSelectedItem(1);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/QUORVEL_TEMP.HTM")));
    Preview::deleteAllCopies();
}
