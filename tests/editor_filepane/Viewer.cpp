// The file pane's windows over the main window, for looking at them by eye:
// editor_filepane_viewer pane|groups|rename|input|group FOLDER
#include "app/Registration.h"
#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/FileGroups.h"
#include "editor/PaneLists.h"
#include "kit/FormNames.h"
#include "platform/TabControls.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("pane");
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::homePath();
    registerAll();
    auto window = createEditorWindowForTest();
    window->resize(1000, 700);
    window->show();
    window->dirList->setPath(folder);
    QStringList files;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        files << QDir(folder).filePath(name);
    // The first group is given all files of the folder and the second at most the first one, so an
    // empty folder gives both an empty list.
    FileGroups::saveGroup(QStringLiteral("Site pages"), files, true);
    FileGroups::saveGroup(QStringLiteral("another group"), files.mid(0, 1), true);
    FileGroups::reloadGroupList(*window);
    // The delay lets app.exec() start and the main window appear before a modal window opens over
    // it. The reference to window stays valid because main() keeps it until exec() returns. For
    // "pane", or a word not listed here, no branch runs and the main window stays as it is.
    QTimer::singleShot(300, [what, &window] {
        if (what == QLatin1String("groups")) {
            window->TabStrip2->setSelectedItem(2);
        } else if (what == QLatin1String("rename")) {
            // Assigned before the form opens, so that the name is already there while it loads.
            RenameOldName = QStringLiteral("index.htm");
            WindowRegistry::open(Forms::frmRename, WindowRegistry::ShowMode::Modal);
        } else if (what == QLatin1String("input")) {
            WindowRegistry::open(Forms::frmFtpInput, WindowRegistry::ShowMode::Modal);
        } else if (what == QLatin1String("group")) {
            NewGroupMode = 0;
            WindowRegistry::open(Forms::frmGroup, WindowRegistry::ShowMode::Modal);
        }
    });
    return app.exec();
}
