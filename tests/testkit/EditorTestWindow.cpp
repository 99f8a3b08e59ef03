/*
 * Builds either variant of the main window without a web engine. For the variant with the pane,
 * the window gets a factory that makes a plain white widget with an address history, and after
 * that both variants go through the same load run. The window is returned to the caller, while
 * EditorForm keeps only a plain pointer to it.
 */
#include "testkit/EditorTestWindow.h"

#include "core/Globals.h"
#include "editor/EditorWindow.h"
#include "editor/MainLoad.h"
#include "editor/Startup.h"
#include "editor/frmEditor.h"
#include "editor/frmEditor_nb.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

#ifndef QUORVEL_WEBPANE_BUILD_PATH
#define QUORVEL_WEBPANE_BUILD_PATH ""
#endif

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
    void Navigate(const QString& address, bool) override
    {
        // Recorded before the callback runs, so a handler that asks LocationURL already gets the
        // new address.
        m_history.append(address);
        if (NavigateComplete2)
            NavigateComplete2(address);
    }
    // The moves do nothing, so LocationURL stays at the last address navigated to.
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
        // The pane has to exist before the load run below.
        w->createPane(&createFakeBrowserView);
        window = std::move(w);
    } else {
        window = std::make_unique<frmEditor_nb>();
    }
    // Set before the load run, which can then reach the window through the global.
    EditorForm = window.get();
    MainLoad::run(*window);
    return window;
}

QString webPaneBuildPath()
{
    return QString::fromUtf8(QUORVEL_WEBPANE_BUILD_PATH);
}

PaneFactory builtPluginPaneFactory()
{
    if (!webPaneBuildPath().isEmpty())
        Startup::addPluginCandidate(webPaneBuildPath());
    return Startup::pluginPaneFactory();
}
