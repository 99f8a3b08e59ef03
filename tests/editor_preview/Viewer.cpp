// The windows of the preview and the settings, for looking at them by eye:
// editor_preview_viewer settings [TAB] | browse | chooser | about
// "browse" uses the real web engine when the program's plugin is built.
#include "app/Registration.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/Startup.h"
#include "editor/frmEditor.h"
#include "editor/frmSettings.h"
#include "kit/FormNames.h"
#include "platform/TabControls.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTimer>

// Opens the main window maximised on a short page and, half a second later, the dialog or view
// that the first argument names; with no argument it is the settings. The window is chosen first,
// because browse loads its window through the start-up code with the pane factory of the built
// plugin, while the other words take the test window. An unknown word leaves just the main window.
// The action waits in a timer that fires inside the event loop.
int main(int argc, char** argv)
{
    // Qt reads this attribute while the application object is being built, so it has to be set
    // before the next line.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    registerAll();
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("settings");
    std::unique_ptr<EditorWindow> window;
    if (what == QLatin1String("browse")) {
        EditorForm = nullptr;
        window.reset(Startup::loadMainWindow(builtPluginPaneFactory()));
    } else {
        window = createEditorWindowForTest(true);
    }
    window->showMaximized();
    window->filList->setPath(QDir::tempPath());
    WorkText = QStringLiteral("<HTML>\r\n<BODY>\r\n<H1>Preview</H1>\r\n<P>A page shown from its copy.</P>\r\n"
                              "</BODY>\r\n</HTML>");
    RecolorDocument();
    BrowserPath2 = QStringLiteral("/usr/bin/true");
    QTimer::singleShot(500, [&] {
        if (what == QLatin1String("settings")) {
            frmSettings* dialog = frmSettings::holder();
            // toInt() gives 0 for an argument that is not a number.
            if (argc > 2)
                dialog->tabSettings->setSelectedItem(QString::fromLocal8Bit(argv[2]).toInt());
            frmSettings::showModal();
        } else if (what == QLatin1String("browse")) {
            frmSettings::holder()->Check1[7]->setChecked(true);
            if (auto* pane = qobject_cast<frmEditor*>(window.get()))
                pane->TabStrip->setSelectedItem(2);
        } else if (what == QLatin1String("chooser")) {
            window->mnuViewItem_Click(13);
        } else if (what == QLatin1String("about")) {
            window->mnuHelpItem_Click(8);
        }
    });
    return app.exec();
}
