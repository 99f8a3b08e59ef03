// The web engine behind the browser pane, built as a plugin.
#include "editor/BrowserView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QObject>
#include <QOpenGLContext>
#include <QPointer>
#include <QUrl>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace {

class PaneView : public QWebEngineView {
public:
    explicit PaneView(QWidget* parent)
        : QWebEngineView(parent)
    {
        // The focus goes to the view's focus proxy (the widget the engine
        // renders into), never to the view itself: watch where it lands.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (onFocus && holds(now) && !holds(old))
                onFocus();
        });
    }
    std::function<void()> onFocus;

private:
    bool holds(QWidget* w) const { return w && (w == this || isAncestorOf(w)); }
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
        // Addresses come whole and encoded (files as file: URLs); what the
        // user typed without a scheme is read as the user meant it.
        QUrl url(address, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty())
            url = address.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(address)
                                                       : QUrl::fromUserInput(address);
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
