/*
 * Creates the main window in one of two variants and prepares what it needs. A stored setting asks
 * for the variant with the browser pane or the plain one; the pane comes from a plugin found at
 * run time, and without it the plain window is used. A lock file lets a second instance notice the
 * first. For tests there is a simple view that only remembers addresses, and a function that
 * builds either variant around it.
 */
#include "editor/Startup.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "editor/EditorWindow.h"
#include "editor/MainLoad.h"
#include "editor/frmEditor.h"
#include "editor/frmEditor_nb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QPluginLoader>
#include <QStandardPaths>
#include <QWidget>

#ifndef QUORVEL_WEBPANE_BUILD_PATH
#define QUORVEL_WEBPANE_BUILD_PATH ""
#endif

namespace Startup {
namespace {

QString& lastPluginError()
{
    static QString error;
    return error;
}

// A failed search is remembered just like a plugin that was found: later calls return the same
// null without looking at the files again.
BrowserViewFactory* loadPlugin()
{
    // Loaded once per process; the loader keeps the library for the run.
    static BrowserViewFactory* factory = []() -> BrowserViewFactory* {
        for (const QString& path : pluginCandidates()) {
            if (!QFileInfo::exists(path))
                continue;
            auto* loader = new QPluginLoader(path);
            QObject* instance = loader->instance();
            // The cast gives null both when the library did not load and when its object is no
            // BrowserViewFactory; either way the next candidate is tried.
            if (auto* f = qobject_cast<BrowserViewFactory*>(instance))
                return f;
            lastPluginError() = loader->errorString();
            delete loader;
        }
        // An error from a file that was found says more than this general text, so it is used only
        // when none was recorded.
        if (lastPluginError().isEmpty())
            lastPluginError() = QStringLiteral("browser pane plugin not found");
        return nullptr;
    }();
    return factory;
}

} // namespace

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

// With a runtime folder of /run/user/1000 the lock is /run/user/1000/quorvel.lock. The temporary
// folder is used when the system names no runtime folder.
QString SingleInstance::lockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/quorvel.lock");
}

bool SingleInstance::acquire()
{
    // A repeated call by the holder must not reach the assignment below: replacing the QLockFile
    // would release the lock it holds.
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(lockPath());
    // Never stale by age: a lock is given up only when its holder is gone.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
}

Variant chosenVariant()
{
    const QString value = configValue(QStringLiteral("Option3(0)")).trimmed();
    if (value.isEmpty())
        return Variant::WithPane;
    if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return Variant::WithPane;
    // Any number other than zero selects the pane, so "-1" and "1" do, while "0", "False" and
    // "abc" give the plain window.
    bool numeric = false;
    const double n = value.toDouble(&numeric);
    if (numeric && n != 0)
        return Variant::WithPane;
    // "False", 0, and a value that is no boolean at all.
    return Variant::WithoutPane;
}

// In order of preference, since loadPlugin takes the first that works. For a program in /usr/bin
// the second entry amounts to /usr/lib/quorvel.
QStringList pluginCandidates()
{
    const QString name = QStringLiteral("libquorvel_webpane.so");
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList list
        = { appDir + QLatin1Char('/') + name, appDir + QStringLiteral("/../lib/quorvel/") + name };
    const QString built = QString::fromUtf8(QUORVEL_WEBPANE_BUILD_PATH);
    if (!built.isEmpty())
        list << built;
    return list;
}

QString pluginLoadError()
{
    return lastPluginError();
}

// Nothing is loaded until the returned function is called, so a start without the pane does not
// search for the plugin.
PaneFactory pluginPaneFactory()
{
    return [](QWidget* parent) -> std::unique_ptr<BrowserView> {
        BrowserViewFactory* factory = loadPlugin();
        return factory ? factory->createView(parent) : nullptr;
    };
}

EditorWindow* loadMainWindow(const PaneFactory& paneFactory)
{
    EditorForm = nullptr;
    EditorWindow* window = nullptr;
    if (chosenVariant() == Variant::WithPane) {
        auto* withPane = new frmEditor;
        // When no pane can be made, the new window is deleted and the plain variant below takes
        // its place.
        if (withPane->createPane(paneFactory))
            window = withPane;
        else
            delete withPane;
    }
    if (!window)
        window = new frmEditor_nb;
    EditorForm = window;
    MainLoad::run(*window);
    // Returned from the global, not the local pointer: a window closed during MainLoad::run has
    // cleared EditorForm, and the caller then gets null.
    return EditorForm;
}

QString commandLineFile(const QStringList& arguments)
{
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return QString();
    // Resolved against the current folder: in /home/a, "../b/x.htm" gives /home/b/x.htm. The file
    // need not exist.
    return QDir::cleanPath(QFileInfo(arguments.at(1)).absoluteFilePath());
}

} // namespace Startup

namespace {

class FakeBrowserView : public BrowserView {
public:
    explicit FakeBrowserView(QWidget* parent)
        : m_widget(new QWidget(parent))
    {
        m_widget->setAutoFillBackground(true);
        QPalette pal = m_widget->palette();
        pal.setColor(QPalette::Window, Qt::white);
        m_widget->setPalette(pal);
    }
    QWidget* widget() override { return m_widget; }
    // Completes at once, so the NavigateComplete2 callback runs before this returns.
    void Navigate(const QString& address, bool) override
    {
        m_history.append(address);
        if (NavigateComplete2)
            NavigateComplete2(address);
    }
    // History moves do nothing here, so LocationURL keeps giving the last address navigated to.
    void GoBack() override { }
    void GoForward() override { }
    void GoHome() override { }
    void Stop() override { }
    void Refresh() override { }
    QString LocationURL() const override { return m_history.isEmpty() ? QString() : m_history.last(); }

private:
    QWidget* m_widget;
    QStringList m_history;
};

} // namespace

std::unique_ptr<BrowserView> createFakeBrowserView(QWidget* parent)
{
    return std::make_unique<FakeBrowserView>(parent);
}

std::unique_ptr<EditorWindow> createEditorWindowForTest(bool withPane)
{
    EditorForm = nullptr;
    std::unique_ptr<EditorWindow> window;
    if (withPane) {
        auto w = std::make_unique<frmEditor>();
        w->createPane(&createFakeBrowserView);
        window = std::move(w);
    } else {
        window = std::make_unique<frmEditor_nb>();
    }
    // The caller owns the window; EditorForm only refers to it and has to be set before
    // MainLoad::run, as in loadMainWindow.
    EditorForm = window.get();
    MainLoad::run(*window);
    return window;
}
