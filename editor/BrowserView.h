#pragma once
// The browser pane as the editor sees it. The web engine lives in a plugin
// loaded at start, so the core never links it and a machine where the engine
// cannot run still gets the editor (in the variant without the pane).
#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

class QWidget;

class BrowserView {
public:
    virtual ~BrowserView() = default;

    // The view's widget, owned by its parent.
    virtual QWidget* widget() = 0;

    virtual void Navigate(const QString& address, bool bypassCache = false) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void GoHome() = 0;
    virtual void Stop() = 0;
    virtual void Refresh() = 0;
    virtual QString LocationURL() const = 0;

    // Raised with the address when a navigation has completed.
    std::function<void(const QString& address)> NavigateComplete2;
    std::function<void()> GotFocus;
};

// What the plugin offers: a view for a parent, or nullptr when the engine
// cannot make one.
class BrowserViewFactory {
public:
    virtual ~BrowserViewFactory() = default;
    virtual std::unique_ptr<BrowserView> createView(QWidget* parent) = 0;
};

#define QuorvelBrowserViewFactory_iid "org.quorvel.BrowserViewFactory/1"
Q_DECLARE_INTERFACE(BrowserViewFactory, QuorvelBrowserViewFactory_iid)

// The way start-up gets a view; tests pass a fake one or one that fails.
using PaneFactory = std::function<std::unique_ptr<BrowserView>(QWidget* parent)>;
