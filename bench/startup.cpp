// quorvel-bench startup [RUNS]: time from starting a process to its main
// window shown, for the editor (splash, main window with the browser pane,
// its load) and, as the peer figure, for a bare main window holding a web
// view. Each run is a fresh process, as the web engine starts once per
// process; the figures are medians. Headline: the ratio of the two.
#include "editor/Startup.h"

#include "Bench.h"
#include "app/Registration.h"
#include "core/Globals.h"
#include "editor/EditorWindow.h"
#include "editor/MainLoad.h"
#include "editor/frmSplash.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// The browser pane's engine shares GL contexts with the widgets; this must
// hold before the application object exists, as the program's main does.
const bool kSharedContexts = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

bool waitShown(QWidget* window)
{
    QElapsedTimer timeout;
    timeout.start();
    while (timeout.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed())
            return true;
    }
    return false;
}

// Runs in the child process: builds one window, says "shown", ends.
int child(const QString& what)
{
    QWidget* shown = nullptr;
    QMainWindow bare;
    std::unique_ptr<BrowserView> bareView;
    Startup::SingleInstance instance;
    if (what == QLatin1String("bare")) {
        bare.setWindowTitle(QStringLiteral("bare"));
        bareView = builtPluginPaneFactory()(&bare);
        if (!bareView)
            return 3;
        bare.setCentralWidget(bareView->widget());
        bare.resize(1200, 800);
        bare.show();
        shown = &bare;
    } else {
        if (!instance.acquire())
            return 4;
        // As the program starts: every library registered, then the splash.
        registerAll();
        auto* splash = new frmSplash(builtPluginPaneFactory());
        if (!splash->activate() || !EditorForm)
            return 3;
        if (!EditorForm->hasBrowserPane())
            return 5;
        shown = EditorForm;
    }
    if (!waitShown(shown))
        return 6;
    std::printf("shown\n");
    std::fflush(stdout);
    // The parent has its figure; skip the engine's slow orderly shut-down.
    _exit(0);
}

double runOnce(const QString& what, const QProcessEnvironment& env, QString* error)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("startup"), QStringLiteral("--child"), what });
    QByteArray out;
    while (!out.contains("shown")) {
        if (!p.waitForReadyRead(60000)) {
            *error = QStringLiteral("%1 run did not show a window (exit %2): %3")
                         .arg(what)
                         .arg(p.exitCode())
                         .arg(QString::fromLocal8Bit(p.readAllStandardError().right(400)));
            p.kill();
            p.waitForFinished();
            return -1;
        }
        out += p.readAllStandardOutput();
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    p.kill();
    p.waitForFinished();
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int startup(const QStringList& args)
{
    if (args.size() == 2 && args.at(0) == QLatin1String("--child"))
        return child(args.at(1));
    const int runs = args.isEmpty() ? 7 : qMax(1, args.first().toInt());

    // Fresh settings and runtime folders: each run is a first start.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* sub : { "config", "runtime", "data", "cache" }) {
        QDir(home.path()).mkpath(QString::fromLatin1(sub));
    }
    QFile::setPermissions(home.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + "/config");
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + "/runtime");
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + "/data");
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + "/cache");
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (geteuid() == 0)
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));

    std::vector<double> bare;
    std::vector<double> editor;
    QString error;
    // Alternate, so that a slow moment of the machine hits both alike.
    for (int i = 0; i < runs; ++i) {
        const double b = runOnce(QStringLiteral("bare"), env, &error);
        const double e = runOnce(QStringLiteral("editor"), env, &error);
        if (b < 0 || e < 0) {
            std::fprintf(stderr, "startup: %s\n", qPrintable(error));
            return 1;
        }
        bare.push_back(b);
        editor.push_back(e);
    }
    const double bareMs = median(bare);
    const double startupMs = median(editor);
    bench::figure("bare_ms", bareMs, "ms");
    bench::figure("startup_ms", startupMs, "ms");
    bench::figure("ratio", bareMs > 0 ? startupMs / bareMs : 0, "x");
    return 0;
}

} // namespace

QUORVEL_BENCH("startup",
    "[RUNS]  start to main window shown (with the browser pane) against a bare window with a web view",
    startup);
