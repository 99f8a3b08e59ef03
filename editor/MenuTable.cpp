/*
 * Builds the editor's menus from two constant tables and keeps a separate, changeable table of
 * item handlers. build() makes the menus first, then walks the item rows, finds each row's menu
 * from its array name, creates the action and stores it in the window's control array. A chosen
 * action calls the window's click method for its array with the row's index. dispatch() runs the
 * handler registered for an array name and index; build() does not consult that table, so handlers
 * can be set before or after the menus exist.
 */
#include "editor/MenuTable.h"

#include "editor/EditorWindow.h"

#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <exception>
#include <map>

namespace MenuTable {
namespace {

// Rows with these flags still get an action in the control array, so code can find and show them
// later. A BrowserOnly row in a window without a browser pane gets none at all.
constexpr unsigned HD = Hidden | Disabled;
constexpr unsigned CK = Checkable;
// Checkable with Checked, not a disabled state: "&Word Wrap" starts enabled and ticked.
constexpr unsigned CKD = Checkable | Checked;

// The third field decides where a menu goes. Null puts it on the menu bar, in the order of these
// rows. "mnuOptionsItem:6" hangs it under that item as a submenu, and the item's caption then
// replaces the one given here. "popup" matches no item, so the menu is created but attached
// nowhere. Each name must also be known to menuMember(), or the menu cannot be found again when
// its items are added.
const std::vector<Menu> kMenus = {
    { "mnuFile", "&File", nullptr },
    { "mnuEdit", "&Edit", nullptr },
    { "mnuView", "&View", nullptr },
    { "mnuTags", "T&ags", nullptr },
    { "mnuTools", "&Tools", nullptr },
    { "mnuOptions", "&Options", nullptr },
    { "mnuHelp", "&Help", nullptr },
    { "mnuOptionsToolbar", "Toolbar &Orientation", "mnuOptionsItem:0" },
    { "mnuOptionsColor", "&Color Coding", "mnuOptionsItem:6" },
    { "mnuOptionsFont", "&Editor Appearance...", "mnuOptionsItem:10" },
    { "mnuOptionsTag", "&Tag Settings", "mnuOptionsItem:12" },
    { "mnufilList", "filList", "popup" },
    { "mnudirList", "dirList", "popup" },
};

// Rows appear in their menu in the order given here, but the number is the item's identity: it
// goes to the click method, the control array and the handler table. It need not be continuous;
// mnuViewItem has no 5 and mnuHelpItem starts at 1. Insert a new item with an unused number
// instead of renumbering, since the markup toolbars also run items by number. A "-" caption makes
// a separator, which takes a number like other rows.
const std::vector<Item> kItems = {
    { "mnuFileItem", 0, "&New", "Ctrl+N", None },
    { "mnuFileItem", 1, "&Open...", "Ctrl+O", None },
    { "mnuFileItem", 2, "&Insert...", "", HD },
    { "mnuFileItem", 3, "Current &Documents...", "", HD },
    { "mnuFileItem", 4, "-", "", None },
    { "mnuFileItem", 5, "&Save", "Ctrl+S", None },
    { "mnuFileItem", 6, "Save &As...", "", None },
    { "mnuFileItem", 7, "Sa&ve All", "", None },
    { "mnuFileItem", 8, "-", "", None },
    { "mnuFileItem", 9, "&Close", "Ctrl+W", None },
    { "mnuFileItem", 10, "C&lose All", "", None },
    { "mnuFileItem", 11, "-", "", Hidden },
    { "mnuFileItem", 12, "Save As RTF", "", HD },
    { "mnuFileItem", 13, "-", "", None },
    { "mnuFileItem", 14, "&Print...", "Ctrl+P", None },
    { "mnuFileItem", 15, "-", "", None },
    { "mnuFileItem", 16, "E&xit", "", None },

    { "mnuEditItem", 0, "&Undo", "", Disabled },
    { "mnuEditItem", 1, "-", "", None },
    { "mnuEditItem", 2, "Cu&t", "", Disabled },
    { "mnuEditItem", 3, "&Copy", "Ctrl+C", Disabled },
    { "mnuEditItem", 4, "&Paste", "", Disabled },
    { "mnuEditItem", 5, "-", "", None },
    { "mnuEditItem", 6, "&Find / Replace", "Ctrl+F", None },
    { "mnuEditItem", 7, "&Advanced Find / Replace", "", None },
    { "mnuEditItem", 8, "-", "", None },
    { "mnuEditItem", 9, "Se&lect All", "", None },
    { "mnuEditItem", 10, "-", "", None },
    { "mnuEditItem", 11, "&Indent", "", None },
    { "mnuEditItem", 12, "U&nindent", "", None },
    { "mnuEditItem", 13, "-", "", None },
    { "mnuEditItem", 14, "Select Current Tag", "Ctrl+D", None },
    { "mnuEditItem", 15, "&Strip All Tags", "", HD },
    { "mnuEditItem", 16, "-", "", Hidden },
    { "mnuEditItem", 17, "&Go to Line", "Ctrl+G", HD },

    { "mnuViewItem", 0, "Main &Toolbar", "", HD },
    { "mnuViewItem", 1, "&HTML Toolbar", "", HD },
    { "mnuViewItem", 2, "C&olor Bar", "", HD },
    { "mnuViewItem", 3, "St&atus Bar", "", HD },
    { "mnuViewItem", 4, "&Toggle File List", "", None },
    { "mnuViewItem", 6, "-", "", None },
    { "mnuViewItem", 7, "&Next Open Document", "Shift+F1", None },
    { "mnuViewItem", 8, "&Previous Open Document", "Shift+F2", None },
    { "mnuViewItem", 9, "-", "", None },
    { "mnuViewItem", 10, "&Special Characters", "Shift+F3", None },
    { "mnuViewItem", 11, "E&lement / Attribute List", "Shift+F4", None },
    { "mnuViewItem", 12, "-", "", None },
    { "mnuViewItem", 13, "&View in External Browser ", "Shift+F5", None },
    { "mnuViewItem", 14, "-", "", BrowserOnly },
    { "mnuViewItem", 15, "View &Edit Window", "Shift+F6", BrowserOnly },
    { "mnuViewItem", 16, "View &Browse Window", "Shift+F7", BrowserOnly },

    { "mnuTagsItem", 0, "Bold", "Ctrl+B", None },
    { "mnuTagsItem", 1, "Italic", "Ctrl+I", None },
    { "mnuTagsItem", 2, "Underline", "Ctrl+U", None },
    { "mnuTagsItem", 3, "-", "", None },
    { "mnuTagsItem", 4, "Start Tag <>", "Ctrl+F3", None },
    { "mnuTagsItem", 5, "End Tag </>", "Ctrl+F4", None },
    { "mnuTagsItem", 6, "-", "", None },
    { "mnuTagsItem", 7, "Font Size +1", "Ctrl+F5", None },
    { "mnuTagsItem", 8, "Font Size -1", "Ctrl+F6", None },
    { "mnuTagsItem", 9, "-", "", None },
    { "mnuTagsItem", 10, "Center", "Ctrl+F7", None },
    { "mnuTagsItem", 11, "Paragraph", "Ctrl+F8", None },
    { "mnuTagsItem", 12, "Break", "Ctrl+F9", None },
    { "mnuTagsItem", 13, "Non-breaking Space", "Ctrl+Shift+F11", None },
    { "mnuTagsItem", 14, "Blockquote", "Ctrl+Shift+F12", None },
    { "mnuTagsItem", 15, "-", "", None },
    { "mnuTagsItem", 16, "H1", "Ctrl+Shift+F1", None },
    { "mnuTagsItem", 17, "H2", "Ctrl+Shift+F2", None },
    { "mnuTagsItem", 18, "H3", "Ctrl+Shift+F3", None },
    { "mnuTagsItem", 19, "H4", "Ctrl+Shift+F4", None },
    { "mnuTagsItem", 20, "H5", "Ctrl+Shift+F5", None },
    { "mnuTagsItem", 21, "H6", "Ctrl+Shift+F6", None },
    { "mnuTagsItem", 22, "-", "", None },
    { "mnuTagsItem", 23, "Insert Date and Time", "", None },

    { "mnuToolsItem", 0, "Tag Editor", "Ctrl+F1", None },
    { "mnuToolsItem", 1, "-", "", None },
    { "mnuToolsItem", 2, "Quick &Start", "F2", None },
    { "mnuToolsItem", 3, "Quick &Link", "F3", None },
    { "mnuToolsItem", 4, "Quick &Image", "F4", None },
    { "mnuToolsItem", 5, "Quick &Font", "F5", None },
    { "mnuToolsItem", 6, "-", "", None },
    { "mnuToolsItem", 7, "&Table Editor", "F6", None },
    { "mnuToolsItem", 8, "F&rame Editor", "F7", None },
    { "mnuToolsItem", 9, "&Form Editor", "F8", None },
    { "mnuToolsItem", 10, "&Style Editor", "F9", None },
    { "mnuToolsItem", 11, "S&cript Editor", "F11", None },
    { "mnuToolsItem", 12, "&List Editor", "F12", None },
    { "mnuToolsItem", 13, "Co&mment Editor", "", None },
    { "mnuToolsItem", 14, "&Email Editor", "", None },
    { "mnuToolsItem", 15, "&Color Editor", "", None },
    { "mnuToolsItem", 16, "&Meta Editor", "", None },
    { "mnuToolsItem", 17, "-", "", None },
    { "mnuToolsItem", 18, "FTP", "Ctrl+F11", None },
    { "mnuToolsItem", 19, "&Spell Checker", "Ctrl+F12", None },
    { "mnuToolsItem", 20, "HTML Tidy", "", None },

    { "mnuOptionsItem", 0, "Toolbar &Orientation", "", HD },
    { "mnuOptionsItem", 1, "-", "", Hidden },
    { "mnuOptionsItem", 2, "&Full Screen", "", HD },
    { "mnuOptionsItem", 3, "-", "", Hidden },
    { "mnuOptionsItem", 4, "&Word Wrap", "", CKD },
    { "mnuOptionsItem", 5, "-", "", None },
    { "mnuOptionsItem", 6, "&Color Coding", "", None },
    { "mnuOptionsItem", 7, "Re-apply Color Coding", "", HD },
    { "mnuOptionsItem", 8, "-", "", None },
    { "mnuOptionsItem", 9, "&Settings...", "", None },
    { "mnuOptionsItem", 10, "&Editor Appearance...", "", None },
    { "mnuOptionsItem", 11, "-", "", None },
    { "mnuOptionsItem", 12, "&Tag Settings", "", None },
    { "mnuOptionsItem", 13, "-", "", None },
    { "mnuOptionsItem", 14, "&User Defined Toolbar", "", None },

    { "mnuOptionsToolbarItem", 0, "Vertical", "", Disabled },
    { "mnuOptionsToolbarItem", 1, "Horizontal", "", Disabled },

    { "mnuOptionsColorItem", 0, "&None", "", CKD },
    { "mnuOptionsColorItem", 1, "&Minimal", "", CK },
    { "mnuOptionsColorItem", 2, "&Full", "", CK },

    { "mnuOptionsFontItem", 1, "&User Defined Font", "", CK },
    { "mnuOptionsFontItem", 2, "&System Default Font", "", CKD },

    { "mnuOptionsTagItem", 1, "Elements &UpperCase", "", CK },
    { "mnuOptionsTagItem", 2, "Elements &LowerCase", "", CK },
    { "mnuOptionsTagItem", 3, "-", "", None },
    { "mnuOptionsTagItem", 4, "Attributes U&pperCase", "", CK },
    { "mnuOptionsTagItem", 5, "Attributes L&owerCase", "", CK },
    { "mnuOptionsTagItem", 6, "-", "", None },
    { "mnuOptionsTagItem", 7, "Convert &Elements", "", None },
    { "mnuOptionsTagItem", 8, "Convert &Attributes", "", None },
    { "mnuOptionsTagItem", 9, "-", "", None },
    { "mnuOptionsTagItem", 10, "Convert &Both", "", None },

    { "mnuHelpItem", 1, "Help &Center", "", None },
    { "mnuHelpItem", 2, "&Program Help", "", None },
    { "mnuHelpItem", 3, "&HTML Help", "", None },
    { "mnuHelpItem", 4, "&Style Sheet Help", "", None },
    { "mnuHelpItem", 5, "&Tutorial", "", None },
    { "mnuHelpItem", 7, "-", "", None },
    { "mnuHelpItem", 8, "&About", "", None },

    { "mnufilListItem", 1, "Open / Insert", "", None },
    { "mnufilListItem", 2, "Rename", "", None },
    { "mnufilListItem", 3, "Delete", "", None },

    { "mnudirListItem", 1, "Create Directory", "", None },
    { "mnudirListItem", 2, "Rename Directory", "", None },
    { "mnudirListItem", 3, "Delete Directory", "", None },
};

using HandlerKey = std::pair<QString, int>;

// The table is created on first use, so handlers can be registered even from static initialisers
// in other source files. The map is ordered by array name and then by number, an order that
// handledItems() passes on.
std::map<HandlerKey, Handler>& handlers()
{
    static std::map<HandlerKey, Handler> table;
    return table;
}

// Gives a reference to the window's own pointer, so build() can both store a new menu through it
// and read it back later by name. The pointers to members let one table serve whichever window is
// passed in.
QMenu*& menuMember(EditorWindow& w, const QString& name)
{
    static const QHash<QString, QMenu* EditorWindow::*> members = {
        { QStringLiteral("mnuFile"), &EditorWindow::mnuFile },
        { QStringLiteral("mnuEdit"), &EditorWindow::mnuEdit },
        { QStringLiteral("mnuView"), &EditorWindow::mnuView },
        { QStringLiteral("mnuTags"), &EditorWindow::mnuTags },
        { QStringLiteral("mnuTools"), &EditorWindow::mnuTools },
        { QStringLiteral("mnuOptions"), &EditorWindow::mnuOptions },
        { QStringLiteral("mnuHelp"), &EditorWindow::mnuHelp },
        { QStringLiteral("mnuOptionsToolbar"), &EditorWindow::mnuOptionsToolbar },
        { QStringLiteral("mnuOptionsColor"), &EditorWindow::mnuOptionsColor },
        { QStringLiteral("mnuOptionsFont"), &EditorWindow::mnuOptionsFont },
        { QStringLiteral("mnuOptionsTag"), &EditorWindow::mnuOptionsTag },
        { QStringLiteral("mnufilList"), &EditorWindow::mnufilList },
        { QStringLiteral("mnudirList"), &EditorWindow::mnudirList },
    };
    static QMenu* nowhere = nullptr;
    auto it = members.constFind(name);
    if (it == members.constEnd()) {
        // Cleared at each miss, because a caller may have stored a menu through the reference from
        // an earlier miss. An unknown name thus reads as null, and build() skips the items that
        // belong to it.
        nowhere = nullptr;
        return nowhere;
    }
    return w.*(*it);
}

using Dispatcher = void (EditorWindow::*)(int);

// Maps an item array to the one click method that serves all its items. An array that is not
// listed gives null, and build() then leaves its actions unconnected, as with the two disabled
// rows of mnuOptionsToolbarItem.
Dispatcher dispatcherOf(const QString& arrayName)
{
    static const QHash<QString, Dispatcher> table = {
        { QStringLiteral("mnuFileItem"), &EditorWindow::mnuFileItem_Click },
        { QStringLiteral("mnuEditItem"), &EditorWindow::mnuEditItem_Click },
        { QStringLiteral("mnuViewItem"), &EditorWindow::mnuViewItem_Click },
        { QStringLiteral("mnuTagsItem"), &EditorWindow::mnuTagsItem_Click },
        { QStringLiteral("mnuToolsItem"), &EditorWindow::mnuToolsItem_Click },
        { QStringLiteral("mnuOptionsItem"), &EditorWindow::mnuOptionsItem_Click },
        { QStringLiteral("mnuOptionsColorItem"), &EditorWindow::mnuOptionsColorItem_Click },
        { QStringLiteral("mnuOptionsFontItem"), &EditorWindow::mnuOptionsFontItem_Click },
        { QStringLiteral("mnuOptionsTagItem"), &EditorWindow::mnuOptionsTagItem_Click },
        { QStringLiteral("mnuHelpItem"), &EditorWindow::mnuHelpItem_Click },
        { QStringLiteral("mnufilListItem"), &EditorWindow::mnufilListItem_Click },
        { QStringLiteral("mnudirListItem"), &EditorWindow::mnudirListItem_Click },
    };
    return table.value(arrayName, nullptr);
}

// Finds the submenu that hangs at an item by joining array and number in the form used in kMenus:
// "mnuOptionsItem" and 6 give "mnuOptionsItem:6", the parent of mnuOptionsColor. Null means an
// ordinary item or a separator. The result points into kMenus, which does not change, so it stays
// valid.
const Menu* submenuAt(const char* array, int index)
{
    const QString where = QString::fromLatin1(array) + QLatin1Char(':') + QString::number(index);
    for (const Menu& m : kMenus)
        if (m.parent && where == QLatin1String(m.parent))
            return &m;
    return nullptr;
}

} // namespace

const std::vector<Menu>& menus()
{
    return kMenus;
}

const std::vector<Item>& items()
{
    return kItems;
}

// The link between the two tables is the name alone: "mnuOptionsColorItem" loses its last four
// characters and gives "mnuOptionsColor". A name without that ending gives an empty string, which
// matches no menu.
QString menuOfArray(const QString& arrayName)
{
    return arrayName.endsWith(QLatin1String("Item")) ? arrayName.chopped(4) : QString();
}

void build(EditorWindow& w)
{
    // All menus are made before the first item, because the row for mnuOptionsItem 6 needs
    // mnuOptionsColor to exist already, although that submenu's own items come later.
    for (const Menu& m : kMenus) {
        // The window is the parent and so deletes the menu. addMenu() does not take ownership of a
        // menu passed to it, and the popup menus are never added anywhere.
        auto* menu = new QMenu(QString::fromLatin1(m.caption), &w);
        menu->setObjectName(QString::fromLatin1(m.name));
        menuMember(w, menu->objectName()) = menu;
        if (!m.parent)
            w.menuBar()->addMenu(menu);
    }
    for (const Item& item : kItems) {
        // Left out before an action is made, so a window without a browser pane has neither these
        // items nor the separator above them, and no entries for them in the control array.
        if ((item.flags & BrowserOnly) && !w.hasBrowserPane())
            continue;
        const QString array = QString::fromLatin1(item.array);
        QMenu* menu = menuMember(w, menuOfArray(array));
        ControlArray<QAction>* actions = w.menuArray(array);
        // Tested before the action is created, so a row that lacks its menu or its control array
        // adds nothing to the window.
        if (!menu || !actions)
            continue;
        const QString caption = QString::fromLatin1(item.caption);
        QAction* action = nullptr;
        if (const Menu* sub = submenuAt(item.array, item.index)) {
            // Used without a test, so a menu with a parent item needs its entry in menuMember().
            QMenu* submenu = menuMember(w, QString::fromLatin1(sub->name));
            submenu->setTitle(caption);
            // For a submenu this is the submenu's own menu action, so the name, flags and control
            // array entry set below apply to the entry that opens it.
            action = menu->addMenu(submenu);
        } else if (caption == QLatin1String("-")) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(caption);
            if (Dispatcher d = dispatcherOf(array)) {
                const int index = item.index;
                // The window is the context object, so the connection ends with it. triggered()
                // reports user choices and not setChecked(), so setting the start marks further
                // down does not run a handler.
                QObject::connect(action, &QAction::triggered, &w, [&w, d, index, action](bool checked) {
                    // Qt has already flipped a checkable item's mark; its handler
                    // decides from the mark as it was and sets the marks itself,
                    // as it does when code runs the item.
                    if (action->isCheckable()) {
                        // Silences the action only while the mark is put back: an unticked item
                        // arrives with `checked` true and is set to false again. The blocker is
                        // gone before the click method runs, so marks set there send their signals
                        // as usual.
                        const QSignalBlocker quiet(action);
                        action->setChecked(!checked);
                    }
                    (w.*d)(index);
                });
            }
        }
        // Gives names such as "mnuFileItem(0)", under which the action can be found as a child
        // object.
        action->setObjectName(array + QLatin1Char('(') + QString::number(item.index) + QLatin1Char(')'));
        // Reads the first character directly, so a row must never hold a null shortcut; a row with
        // empty text gets no key.
        if (*item.shortcut) {
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        // Comes before setChecked(), which has no visible effect on an action that is not
        // checkable.
        action->setCheckable(item.flags & Checkable);
        action->setChecked(item.flags & Checked);
        action->setEnabled(!(item.flags & Disabled));
        action->setVisible(!(item.flags & Hidden));
        // Stored under the row's number and not its position, so gaps in the numbering do not
        // shift later items.
        actions->insert(item.index, action);
    }
}

// Replaces a handler already set for the item. An empty handler removes the entry instead of being
// stored, so the table holds only callable ones; hasHandler() and dispatch() depend on that.
void setHandler(const QString& arrayName, int index, Handler handler)
{
    if (handler)
        handlers()[HandlerKey(arrayName, index)] = std::move(handler);
    else
        handlers().erase(HandlerKey(arrayName, index));
}

bool hasHandler(const QString& arrayName, int index)
{
    return handlers().count(HandlerKey(arrayName, index)) > 0;
}

// Returns a copy, so the caller can set or remove handlers while going through it. The pairs come
// sorted by array name, then by number as a number, so 9 stands before 10.
std::vector<std::pair<QString, int>> handledItems()
{
    std::vector<std::pair<QString, int>> items;
    for (const auto& [key, handler] : handlers())
        items.push_back(key);
    return items;
}

// Runs the handler of one item; a pair without a handler is ignored. Whatever the handler throws
// ends here, since Qt does not support exceptions passing through its signal delivery. The caller
// is not told of a failure, and steps the handler had already finished stay done.
void dispatch(const QString& arrayName, int index)
{
    const auto it = handlers().find(HandlerKey(arrayName, index));
    if (it == handlers().end())
        return;
    // The copy keeps the callable alive if the handler removes or replaces its own entry, which
    // would otherwise destroy it in mid-call. `it` is not used after this line, as such a change
    // may invalidate it.
    const Handler handler = it->second; // a handler may replace itself while it runs
    try {
        handler();
    } catch (const std::exception&) {
    } catch (...) {
    }
}

} // namespace MenuTable
