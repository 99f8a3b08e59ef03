// The Help menu's files and the about box.
#include "dialogs/Help.h"

#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "dialogs/Register.h"
#include "dialogs/frmAbout.h"
#include "editor/EditorWindow.h"
#include "kit/FormNames.h"
#include "support/FakeLauncher.h"
#include "testkit/EditorFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Drives the Help menu of a real editor window against two temporary help folders, the program
// folder first and the data folder second. The launcher records the URLs that would be opened, so
// the tests compare that record instead of starting a viewer. The folder list and the current help
// file belong to Help and not to the fixture, so they are reset after use.
class HelpMenu : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        registerDialogs();
        Help::setHelpFolders({ programDir.path(), dataDir.path() });
    }
    void TearDown() override
    {
        // The list would otherwise still name this test's temporary folders after they are removed
        // with the fixture.
        Help::setHelpFolders({});
        EditorFixture::TearDown();
    }
    static void place(const QString& folder, const char* name)
    {
        QFile f(QDir(folder).filePath(QString::fromLatin1(name)));
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FakeLauncher launcher;
    QTemporaryDir programDir;
    QTemporaryDir dataDir;
};

TEST_F(HelpMenu, EachItemOpensItsFileFromTheFirstFolderThatHasIt)
{
    // The tutorial lies only in the second folder, which proves the fallback; HelpCenter lies in
    // both, which proves that the first folder wins.
    place(dataDir.path(), "QuorvelTutorial.hlp");
    place(programDir.path(), "HelpCenter.hlp");
    place(dataDir.path(), "HelpCenter.hlp");
    window->mnuHelpItem_Click(5);
    window->mnuHelpItem_Click(1);
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(
        launcher.opened[0], QUrl::fromLocalFile(dataDir.filePath(QStringLiteral("QuorvelTutorial.hlp"))));
    EXPECT_EQ(launcher.opened[1], QUrl::fromLocalFile(programDir.filePath(QStringLiteral("HelpCenter.hlp"))));
    EXPECT_TRUE(Help::CurrentHelpFile.isEmpty());
}

TEST_F(HelpMenu, AMissingFileIsReportedWithItsFoldersAndNothingOpens)
{
    // A different help file is present, so the folder is not empty and the search has to go by
    // name.
    place(programDir.path(), "Css.hlp");
    QString text;
    dialogs.answerMessageWith([&](const Dialogs::MessageBoxRequest& r) {
        text = r.text;
        return Dialogs::Answer::OK;
    });
    window->mnuHelpItem_Click(3);
    EXPECT_TRUE(launcher.opened.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("wdghtml40.hlp")));
    EXPECT_TRUE(text.contains(programDir.path()));
    EXPECT_TRUE(text.contains(dataDir.path()));
    EXPECT_TRUE(Help::CurrentHelpFile.isEmpty());
}

TEST_F(HelpMenu, ShowHelpRefusesAnEmptyNameAndAnUnknownCommand)
{
    struct Case {
        QString file;
        int command;
        const char* message; // nullptr: the file is opened
    };
    place(programDir.path(), "Quorvel.hlp");
    const QString file = programDir.filePath(QStringLiteral("Quorvel.hlp"));
    // The blank name is paired with command 1, which is itself refused further down; getting the
    // no-file message shows that the name is checked before the command.
    const Case cases[] = {
        { QString(), 3, "No Help File Available" },
        { QStringLiteral("   "), 1, "No Help File Available" },
        { file, 1, "Invalid Help Command Value" },
        { file, 260, "Invalid Help Command Value" },
        { file, 3, nullptr },
        { file, 261, nullptr },
    };
    // The launcher's record grows across the cases, so the expected size is a running count: 0
    // through the four refusals, then 1 and 2.
    qsizetype opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        if (c.message)
            dialogs.answerMessage(Dialogs::Answer::OK, QString::fromLatin1(c.message));
        Help::CurrentHelpFile = c.file;
        Help::ShowHelp(window.get(), c.command, QString());
        if (!c.message)
            ++opened;
        EXPECT_EQ(launcher.opened.size(), opened);
    }
    Help::CurrentHelpFile.clear();
}

TEST_F(HelpMenu, TheAboutBoxShowsTheVersionAndLeavesWithEscOrEnter)
{
    for (Qt::Key key : { Qt::Key_Escape, Qt::Key_Return }) {
        QString version;
        bool closed = false;
        // The timer is set before the click because the about box is modal: the click does not
        // return until the box closes, and the timer fires inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            if (!about)
                return;
            version = about->lblVersion->text();
            EXPECT_TRUE(about->cmdAbout->isDefault());
            EXPECT_EQ(about->cmdAbout->text(), QStringLiteral("Back to Quorvel"));
            QTest::keyClick(about, key);
            closed = !about->isVisible();
        });
        window->mnuHelpItem_Click(8);
        EXPECT_EQ(version, QStringLiteral("Version Number: 2.30.223"));
        EXPECT_TRUE(closed);
        EXPECT_EQ(WindowRegistry::find(Forms::frmAbout), nullptr);
    }
}

} // namespace
