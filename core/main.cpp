// The program starts through its splash window, as it always has: there is
// no work here beyond the application object, the one-instance check, the
// subsystems' registrations and the splash.
#include "core/Startup.h"
#include "core/Toolbars.h"
#include "core/EditEvents.h"
#include "core/CaseConversion.h"
#include "core/FileMenu.h"
#include "core/MainLoad.h"
#include "core/Render.h"
#include "core/Selectors.h"
#include "core/TagsMenu.h"
#include "core/Undo.h"
#include "core/frmSplash.h"
#include "elements/Register.h"
#include "scripts/Register.h"
#include "validation/Register.h"
#include "wizards/Register.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // The browser pane's engine shares GL contexts with the widgets; this
    // must be set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));

    // A second start ends at once and leaves the running instance alone.
    Startup::SingleInstance instance;
    if (!instance.acquire())
        return 0;

    // ---- Registrations of the subsystems --------------------------------
    // Each subsystem plugs in its windows (WindowRegistry openers), its menu
    // handlers (EditorWindow::setMenuHandler) and its core hooks (coreHooks())
    // from one function. Add a call here when a subsystem provides one.
    // ----------------------------------------------------------------------
    registerColourHooks();
    registerUndoHooks();
    EditEvents::registerHooks();
    registerFileMenu();
    registerToolbars();
    registerScriptWindows();
    registerValidationWindows();
    registerWizardWindows();
    registerTagSettings();
    registerTagsMenu();
    registerSelectorList();
    registerElementWindows();

    MainLoad::setCommandLineFile(Startup::commandLineFile(QApplication::arguments()));
    auto* splash = new frmSplash(Startup::pluginPaneFactory());
    if (!splash->activate()) {
        std::fprintf(stderr, "quorvel: the main window could not be created\n");
        return 1;
    }
    return app.exec();
}
