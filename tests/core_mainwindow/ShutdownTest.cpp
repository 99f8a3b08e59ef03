// The main window's close: the order of its steps, the loaded windows
// unloaded in their fixed order (the validator's left alone), a Cancel that
// keeps the program running, and the preview copy.
#include "editor/Shutdown.h"

#include "core/CoreHooks.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/Preview.h"
#include "editor/frmMsgBox.h"
#include "platform/Dialogs.h"
#include "support/ScriptedDialogs.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A loaded tool window that notes its own close.
class ToolWindow : public QWidget {
public:
    ToolWindow(const QString& name, QStringList* log)
        : m_log(log)
    {
        setObjectName(name);
        WindowRegistry::loaded(this);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        *m_log << "close " + objectName();
        event->accept();
    }

private:
    QStringList* m_log;
};

class Close : public testing::Test {
protected:
    void SetUp() override
    {
        Shutdown::setProgramEnd([this] { log << "end"; });
        Shutdown::setRecorder([this](const QString& step) { log << step; });
        window = createEditorWindowForTest(false).release();
    }
    void TearDown() override
    {
        Shutdown::setRecorder({});
        delete window.data();
        // The hooks point into this fixture; later cases in the process must not call them.
        Shutdown::setProgramEnd({});
        coreHooks() = savedHooks;
    }
    const CoreHooks savedHooks = coreHooks();
    QStringList log;
    QPointer<EditorWindow> window;
};

TEST_F(Close, StepsRunInOrderAndLoadedWindowsUnloadInTheirOrder)
{
    // Registered in another order than they unload in.
    QPointer<QWidget> table = new ToolWindow("frmTable", &log);
    QPointer<QWidget> ftp = new ToolWindow("frmFtpMain", &log);
    QPointer<QWidget> about = new ToolWindow("frmAbout", &log);
    auto* validator = new ToolWindow("frmTidyValidate", &log);
    window->PaneDrive = "/";
    window->PaneFolder = "/tmp";

    EXPECT_TRUE(window->close());
    EXPECT_EQ(log,
        QStringList({ "StoreFilePane", "StoreWindowPlace", "CloseDocuments", "ReleaseSlots",
            "DeletePreviewCopy", "Unload frmAbout", "close frmAbout", "Unload frmFtpMain", "close frmFtpMain",
            "Unload frmTable", "close frmTable", "ClearEditorForm", "ReleaseValidator", "End", "end" }));
    EXPECT_EQ(EditorForm, nullptr);
    EXPECT_EQ(TidyValidator, nullptr);
    EXPECT_TRUE(table.isNull());
    EXPECT_TRUE(ftp.isNull());
    EXPECT_TRUE(about.isNull());
    EXPECT_TRUE(WindowRegistry::isLoaded("frmTidyValidate")); // ends with the program
    EXPECT_FALSE(DialogCancelError);
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "txtDrive"), QStringLiteral("/"));
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "txtDir"), QStringLiteral("/tmp"));
    EXPECT_FALSE(GetSetting(kSettingsApp, kConfigSection, "frmEditorWidth").isEmpty());
    EXPECT_EQ(window->txtEdit[1], nullptr);
    delete validator;
}

TEST_F(Close, CancelInAPromptKeepsTheProgramRunning)
{
    window->txtEdit[1]->setText("unsaved");
    setDocumentModified(1, true);
    ScriptedDialogs dialogs;
    dialogs.answerMessageContaining(Dialogs::Answer::Cancel, QStringLiteral("has changed"));
    window->PaneFolder = "/srv";

    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(EditorForm, window.data());
    EXPECT_EQ(window->txtEdit[1]->Text(), QStringLiteral("unsaved"));
    EXPECT_FALSE(log.contains("end"));
    EXPECT_TRUE(log.contains("Refused"));
    // Stored all the same.
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "txtDir"), QStringLiteral("/srv"));
    EXPECT_FALSE(GetSetting(kSettingsApp, kConfigSection, "frmEditorTop").isEmpty());
}

TEST_F(Close, SeveralDocumentsCloseThroughCloseAll)
{
    // Only Close All asks through its own prompt; a Cancel there keeps the
    // program and both documents.
    window->txtEdit[1]->setText("a");
    setDocumentModified(1, true);
    NewDocument();
    ASSERT_GT(window->picTabBox.count(), 2);
    bool prompted = false;
    QTimer::singleShot(0, [&] {
        if (auto* prompt = qobject_cast<frmMsgBox*>(QApplication::activeModalWidget())) {
            prompted = true;
            prompt->cmdCancel->click();
        }
    });
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(prompted);
    EXPECT_EQ(documentCount(), 2);
}

TEST_F(Close, OnlyThePreviewCopyThisProcessWroteIsDeleted)
{
    QTemporaryDir own;
    QTemporaryDir pane;
    // The user's own file of the copy's name, beside a page of theirs.
    for (const char* name : { "/QUORVEL_TEMP.HTM", "/a.htm" }) {
        QFile f(own.path() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<HTML>mine</HTML>");
    }
    // A browse of the Untitled document writes its copy into the pane's folder...
    ASSERT_TRUE(window->filList->setPath(pane.path()));
    ASSERT_TRUE(Preview::writeTemporaryCopy());
    ASSERT_TRUE(QFile::exists(pane.path() + "/QUORVEL_TEMP.HTM"));
    // ...and the pane shows the user's folder when the program ends.
    ASSERT_TRUE(window->filList->setPath(own.path()));

    window->close();
    EXPECT_FALSE(QFile::exists(pane.path() + "/QUORVEL_TEMP.HTM"));
    EXPECT_TRUE(QFile::exists(own.path() + "/QUORVEL_TEMP.HTM"));
    EXPECT_TRUE(QFile::exists(own.path() + "/a.htm"));
}

TEST_F(Close, MissingPreviewCopyIsNoProblem)
{
    QTemporaryDir shown;
    ASSERT_TRUE(window->filList->setPath(shown.path()));
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(log.contains("end"));
}

} // namespace
