// The web engine behind the browser pane, built as a plugin.
#include "editor/BrowserView.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QObject>
#include <QOpenGLContext>
#include <QPointer>
#include <QUrl>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace {

class PaneView : public QWebEngineView {
public:
    using QWebEngineView::QWebEngineView;
    std::function<void()> onFocus;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QWebEngineView::focusInEvent(event);
        if (onFocus)
            onFocus();
    }
};

class WebEngineBrowserView : public BrowserView {
public:
    explicit WebEngineBrowserView(QWidget* parent)
        : m_view(new PaneView(parent))
    {
        m_view->setObjectName(QStringLiteral("WebBrowser"));
        QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, [this](bool) {
            if (NavigateComplete2)
                NavigateComplete2(m_view->url().toString());
        });
        m_view->onFocus = [this] {
            if (GotFocus)
                GotFocus();
        };
        // The engine's profile is released as the application object goes;
        // the page must be gone by then, and the main window is never
        // deleted before it. So the view (and its page) go as the event loop
        // ends.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, m_view,
            [view = m_view.data()] { delete view; });
    }

    QWidget* widget() override { return m_view; }

    void Navigate(const QString& address, bool bypassCache) override
    {
        if (!m_view)
            return;
        const QUrl url = QUrl::fromUserInput(address);
        m_view->setUrl(url);
        if (bypassCache)
            m_view->triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
    }
    void GoBack() override
    {
        if (m_view)
            m_view->back();
    }
    void GoForward() override
    {
        if (m_view)
            m_view->forward();
    }
    void GoHome() override
    {
        if (m_view && m_view->history()->count() > 0)
            m_view->history()->goToItem(m_view->history()->itemAt(0));
    }
    void Stop() override
    {
        if (m_view)
            m_view->stop();
    }
    void Refresh() override
    {
        if (m_view)
            m_view->reload();
    }
    QString LocationURL() const override { return m_view ? m_view->url().toString() : QString(); }

private:
    // Gone after the event loop ended; every use below is then a no-op.
    QPointer<PaneView> m_view;
};

class WebPanePlugin : public QObject, public BrowserViewFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuorvelBrowserViewFactory_iid)
    Q_INTERFACES(BrowserViewFactory)
public:
    std::unique_ptr<BrowserView> createView(QWidget* parent) override
    {
        // Without the shared GL context (set up before the application object)
        // the engine crashes on its first use instead of failing: refuse, so
        // that the window without the pane is used.
        if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)
            || !QOpenGLContext::globalShareContext())
            return nullptr;
        return std::make_unique<WebEngineBrowserView>(parent);
    }
};

} // namespace

#include "WebPanePlugin.moc"
