/*
 * Builds the main window variant with an embedded browser. The constructor stacks a browse pane,
 * index 1 of picTabContainer, with the editing area at index 0 and gives it a toolbar and an
 * address box. The browser view comes later, when createPane() takes one from a factory; until
 * that succeeds WebBrowser and Browser() are null.
 */
#include "editor/frmEditor.h"

#include "editor/Layout.h"
#include "editor/Preview.h"
#include "kit/FormNames.h"
#include "platform/TabControls.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QToolBar>

frmEditor::frmEditor(QWidget* parent)
    : EditorWindow(Forms::frmEditor, parent)
{
    TabStrip = new TabStripControl({ QStringLiteral("Edit"), QStringLiteral("Browse") }, client());
    TabStrip->setObjectName(QStringLiteral("TabStrip"));

    auto* pane = new QFrame(client());
    pane->setObjectName(QStringLiteral("picTabContainer"));
    pane->setProperty("Index", 1);
    pane->setMouseTracking(true);
    // In front, it covers the editing area wholly.
    pane->setAutoFillBackground(true);
    // Lets this window see the pane's events before the pane handles them.
    pane->installEventFilter(this);
    picTabContainer.insert(1, pane);

    picBrowseTools = new QFrame(pane);
    picBrowseTools->setObjectName(QStringLiteral("picBrowseTools"));
    toolBrowse = new QToolBar(picBrowseTools);
    toolBrowse->setObjectName(QStringLiteral("toolBrowse"));
    toolBrowse->setIconSize(QSize(16, 16));
    toolBrowse->setMovable(false);
    toolBrowse->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBrowse->setProperty("Tag", QStringLiteral("empty"));
    struct BrowseButton {
        const char* key;
        const char* tip;
    };
    // An entry without a key becomes a separator. For the others the key serves as the action's
    // text, object name and data.
    static const BrowseButton buttons[] = { { "Back", "Back" }, { "Stop", "Stop" }, { "Forward", "Forward" },
        { nullptr, nullptr }, { "Refresh", "Refresh" }, { "Home", "Home" }, { nullptr, nullptr },
        { "Quorvel", "Quorvel Home Page" } };
    for (const BrowseButton& b : buttons) {
        if (!b.key) {
            toolBrowse->addSeparator();
            continue;
        }
        auto* action = new QAction(QString::fromLatin1(b.key), toolBrowse);
        action->setObjectName(QString::fromLatin1(b.key));
        action->setData(QString::fromLatin1(b.key));
        action->setToolTip(QString::fromLatin1(b.tip));
        toolBrowse->addAction(action);
    }
    lblAddressBrowse = new QLabel(QStringLiteral("Location:"), picBrowseTools);
    lblAddressBrowse->setObjectName(QStringLiteral("lblAddressBrowse"));
    cboAddress = new QComboBox(picBrowseTools);
    cboAddress->setObjectName(QStringLiteral("cboAddress"));
    cboAddress->setEditable(true);

    // Runs after the controls above have been made, so that they can be placed with the rest.
    Layout::placeDesignControls(*this);
    // The editing area is in front until the preview switches to the pane.
    picTabContainer[0]->raise();
    Preview::connectPane(*this);
}

frmEditor::~frmEditor()
{
    // The view's widget belongs to the pane; release it before the pane goes.
    if (m_view)
        delete m_view->widget();
    m_view.reset();
}

bool frmEditor::createPane(const PaneFactory& factory)
{
    if (!factory)
        return false;
    // The view stays in a local until it has passed the checks, so a failed attempt leaves m_view
    // and WebBrowser as they were. An exception from the factory counts as a failure too.
    std::unique_ptr<BrowserView> view;
    try {
        view = factory(picTabContainer[1]);
    } catch (...) {
        return false;
    }
    if (!view || !view->widget())
        return false;
    m_view = std::move(view);
    WebBrowser = m_view->widget();
    WebBrowser->setParent(picTabContainer[1]);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    // The top 345 twips of the pane stay free: a pane 6000 high gets a view 5655 high.
    tw::place(WebBrowser, 0, 345, tw::width(picTabContainer[1]), tw::height(picTabContainer[1]) - 345);
    // Qt hides a widget when its parent is set, so it has to be shown explicitly.
    WebBrowser->show();
    Preview::connectView(*this);
    return true;
}
