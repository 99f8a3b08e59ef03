#pragma once
// Every menu of the main window comes from one table: the menus with their
// captions and where they hang, and for each item array the items by index
// with caption (& marks the access key), shortcut and initial state. The
// window builds its QActions from it; a test checks it row by row.
//
// A click reaches one dispatcher per item array with the item's index; the
// handler of that index runs (handlers are set by the parts that own the
// commands). Disabled items disable their own actions, so their shortcuts are
// off too.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class EditorWindow;

namespace MenuTable {

enum Flag : unsigned {
    None = 0,
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Checkable = 1u << 2,
    Checked = 1u << 3,
    BrowserOnly = 1u << 4, // only in the window with the browser pane
};

struct Menu {
    const char* name; // "mnuFile"
    const char* caption; // "&File"
    const char* parent; // nullptr: the menu bar; "popup": a pop-up menu; else "arrayName:index"
};

struct Item {
    const char* array; // "mnuFileItem"
    int index;
    const char* caption; // "-" is a separator
    const char* shortcut; // QKeySequence text, "" for none
    unsigned flags;
};

// The menus in menu-bar order, then the submenus and pop-ups.
const std::vector<Menu>& menus();
// Every item of every array, in index order within each array.
const std::vector<Item>& items();
// The menu that holds an item array ("mnuFileItem" -> "mnuFile").
QString menuOfArray(const QString& arrayName);

// Builds every menu and action on the window (the menu bar, the submenus, the pop-ups).
void build(EditorWindow& window);

using Handler = std::function<void()>;
// The handler of one item, shared by every main window; an empty one removes it.
void setHandler(const QString& arrayName, int index, Handler handler);
bool hasHandler(const QString& arrayName, int index);
// Every item with a handler, as (array, index), in array then index order.
std::vector<std::pair<QString, int>> handledItems();
// Runs the item's handler. Errors thrown by a handler are absorbed, as every
// menu command ends quietly on a failure.
void dispatch(const QString& arrayName, int index);

} // namespace MenuTable
