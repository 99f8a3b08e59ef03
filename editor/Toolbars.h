#pragma once
// The main window's toolbars: the standard toolbar Toolbar1 and the ten
// category pages (Toolbar2 to Toolbar11 in btnTabContainer) under TabStrip1,
// their buttons, keys and tool tips, the page switching, and the pictures
// loaded by key into the three image lists.
//
// A button's key is its QAction's data (and objectName); separators and the
// user page's placeholders have none. Buttons are counted from 1 along the
// toolbar, separators included (EditorWindow::toolbarButton).
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

class EditorWindow;
class QAction;
class QToolBar;

namespace Toolbars {

struct Button {
    QString key; // empty: a separator or placeholder
    QString toolTip;
};

// The buttons of toolbar n (1 to 11) in order; empty for other numbers.
const QVector<Button>& buttons(int toolbar);

struct Picture {
    QString resource; // picture name (core/ToolbarPictures.h)
    QString key; // the key it is added under
};

// The pictures a page name loads, in the order they are added: "InitialLoad"
// gives the standard toolbar's; "0" to "9" a category page's; "toolBrowse"
// the browser pane's. Empty for any other name.
const QVector<Picture>& pictures(const QString& pageName);

// The toolbar a category page (0 to 9) holds: 3, 2, 4, 5, ..., 11.
int pageToolbar(int page);

// The key of a button; empty for separators and placeholders.
QString buttonKey(const QAction* button);
// The first button of a toolbar with that key, or nullptr.
QAction* buttonByKey(QToolBar* toolbar, const QString& key);

// Fills the window's toolbars with their buttons and connects their clicks
// and the page tab strip. Runs once per window; later calls do nothing.
void buildButtons(EditorWindow& window);

// Pictures by key, with the toolbar they are bound to.
class ImageList : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void clear();
    void add(const QString& key, const QPixmap& picture);
    QPixmap picture(const QString& key) const { return m_pictures.value(key); }
    QStringList keys() const { return m_keys; }
    int count() const { return int(m_keys.size()); }
    // Gives every keyed button of the toolbar the picture of its key.
    void bind(QToolBar* toolbar);
    QToolBar* boundTo() const { return m_bound; }
    void unbind();

private:
    QHash<QString, QPixmap> m_pictures;
    QStringList m_keys;
    QToolBar* m_bound = nullptr;
};

// ImageList1 (standard toolbar), ImageList2 (the shown page), ImageList3
// (browser pane) of the window; created on first use.
ImageList* imageList(EditorWindow& window, int n);

// Fills one image list for a page name and binds it (see pictures()).
void LoadToolbarImages(const QString& pageName);
// Takes the pictures off Toolbar2 to Toolbar11 and empties ImageList2.
void ReleaseToolbarImages();

// The Click of TabStrip1: the chosen page's pictures, the page in front,
// the focus back in the active document, the user page's tips refreshed.
void TabStrip1_Click();
// The ButtonClick of Toolbar1 by key.
void Toolbar1_ButtonClick(const QString& key);
// The ButtonClick of Toolbar11 (the user page) by key.
void Toolbar11_ButtonClick(const QString& key);
// The user buttons' tips from "UDBtip1" to "UDBtip14", "Undefined" when empty.
void refreshUserButtonTips();

} // namespace Toolbars
