// The program starts through its splash window, as it always has: there is
// no work here beyond the application object, the one-instance check, the
// subsystems' registrations and the splash.
#include "app/Registration.h"
#include "editor/MainLoad.h"
#include "editor/Startup.h"
#include "editor/frmSplash.h"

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

    registerAll();

    MainLoad::setCommandLineFile(Startup::commandLineFile(QApplication::arguments()));
    auto* splash = new frmSplash(Startup::pluginPaneFactory());
    if (!splash->activate()) {
        std::fprintf(stderr, "quorvel: the main window could not be created\n");
        return 1;
    }
    return app.exec();
}
