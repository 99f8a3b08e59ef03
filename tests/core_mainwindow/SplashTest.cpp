// The splash and a command-line file that cannot be read: the open error's
// message runs its own event loop, in which the splash's timer ends the
// splash. The start must finish with the main window and nothing used after
// it was deleted.
#include "app/Registration.h"
#include "editor/EditorWindow.h"
#include "editor/MainLoad.h"
#include "editor/Startup.h"
#include "editor/frmSplash.h"
#include "support/ScriptedDialogs.h"
#include "testkit/EditorTestWindow.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(Splash, OutlivedByTheOpenErrorOfAnUnreadableCommandLineFile)
{
    registerAll();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A missing file and a folder both fail to open.
    for (const QString& unreadable : { dir.filePath(QStringLiteral("missing.htm")), dir.path() }) {
        SCOPED_TRACE(unreadable.toStdString());
        MainLoad::setCommandLineFile(unreadable);
        QPointer<frmSplash> splash = new frmSplash(&createFakeBrowserView);
        bool splashGoneDuringMessage = false;
        ScriptedDialogs dialogs;
        dialogs.answerMessageWith([&](const Dialogs::MessageBoxRequest& request) {
            EXPECT_TRUE(request.text.startsWith(QStringLiteral("Can't open file: ") + unreadable))
                << request.text.toStdString();
            // The user reads the message for longer than the splash lasts.
            splashGoneDuringMessage = QTest::qWaitFor([&] { return splash.isNull(); }, 6000);
            return Dialogs::Answer::OK;
        });
        EXPECT_TRUE(splash->activate());
        EXPECT_TRUE(splashGoneDuringMessage);
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        ASSERT_NE(EditorForm, nullptr);
        std::unique_ptr<EditorWindow> window(EditorForm);
        EXPECT_TRUE(window->isVisible());
        // The splash's delayed raises find nothing to touch.
        QTest::qWait(300);
        window.reset();
        EditorForm = nullptr;
    }
    MainLoad::setCommandLineFile(QString());
}

} // namespace
