// The menus: items with their captions, shortcuts and initial states, the
// variant-only View items, one dispatcher per menu, and the shortcuts of
// disabled items staying off.
#include "editor/MenuTable.h"

#include "editor/EditorWindow.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The two visibility groups are what the test reads: Shown and Disabled items are visible,
// HiddenDisabled and Hidden ones are not. Only Shown items are enabled. Hidden differs from
// HiddenDisabled in that its enabled state is not checked.
enum State { Shown = 0, Disabled = 1, HiddenDisabled = 2, Hidden = 3 };

// One expected menu item, addressed by the name of its control array and its index there.
struct Row {
    const char* array;
    int index;
    // An empty caption marks a separator, as for mnuFileItem 11. The test then asks isSeparator()
    // and compares no text.
    const char* caption;
    // An empty string becomes an empty key sequence, so the row also proves that the action has no
    // shortcut. Undo is such a row: its Ctrl+Z is only caption text after a tab, not a shortcut of
    // the action.
    const char* shortcut;
    State state;
};

// A selection across every menu, from the menus as the user knows them.
const Row kRows[] = {
    { "mnuFileItem", 0, "&New", "Ctrl+N", Shown },
    { "mnuFileItem", 2, "&Insert...", "", HiddenDisabled },
    { "mnuFileItem", 9, "&Close", "Ctrl+W", Shown },
    { "mnuFileItem", 11, "", "", Hidden },
    { "mnuFileItem", 12, "Save As RTF", "", HiddenDisabled },
    { "mnuFileItem", 16, "E&xit", "", Shown },
    { "mnuEditItem", 0, "&Undo\tCtrl+Z", "", Disabled },
    { "mnuEditItem", 3, "&Copy", "Ctrl+C", Disabled },
    { "mnuEditItem", 6, "&Find / Replace", "Ctrl+F", Shown },
    { "mnuEditItem", 14, "Select Current Tag", "Ctrl+D", Shown },
    { "mnuEditItem", 17, "&Go to Line", "Ctrl+G", HiddenDisabled },
    { "mnuViewItem", 0, "Main &Toolbar", "", HiddenDisabled },
    { "mnuViewItem", 7, "&Next Open Document", "Shift+F1", Shown },
    { "mnuViewItem", 13, "&View in External Browser ", "Shift+F5", Shown },
    { "mnuTagsItem", 4, "Start Tag <>", "Ctrl+F3", Shown },
    { "mnuTagsItem", 13, "Non-breaking Space", "Ctrl+Shift+F11", Shown },
    { "mnuTagsItem", 18, "H3", "Ctrl+Shift+F3", Shown },
    { "mnuTagsItem", 23, "Insert Date and Time", "", Shown },
    { "mnuToolsItem", 0, "Tag Editor", "Ctrl+F1", Shown },
    { "mnuToolsItem", 11, "S&cript Editor", "F11", Shown },
    { "mnuToolsItem", 18, "FTP", "Ctrl+F11", Shown },
    { "mnuToolsItem", 20, "HTML Tidy", "", Shown },
    { "mnuOptionsItem", 0, "Toolbar &Orientation", "", HiddenDisabled },
    { "mnuOptionsItem", 7, "Re-apply Color Coding", "", HiddenDisabled },
    { "mnuOptionsItem", 14, "&User Defined Toolbar", "", Shown },
    { "mnuOptionsColorItem", 1, "&Minimal", "", Shown },
    { "mnuOptionsFontItem", 2, "&System Default Font", "", Shown },
    { "mnuOptionsTagItem", 5, "Attributes L&owerCase", "", Shown },
    { "mnuOptionsTagItem", 10, "Convert &Both", "", Shown },
    { "mnuHelpItem", 5, "&Tutorial", "", Shown },
    { "mnuHelpItem", 8, "&About", "", Shown },
    { "mnufilListItem", 1, "Open / Insert", "", Shown },
    { "mnudirListItem", 3, "Delete Directory", "", Shown },
};

TEST(Menus, ItemsHaveTheirCaptionsShortcutsAndStates)
{
    // Built with the browser pane. The View rows in the table stop at index 13, so they do not
    // depend on this choice.
    auto window = createEditorWindowForTest(true);
    for (const Row& r : kRows) {
        const std::string where = std::string(r.array) + "(" + std::to_string(r.index) + ")";
        ControlArray<QAction>* items = window->menuArray(QString::fromLatin1(r.array));
        // An unknown array name gives null, so the test must stop here before the pointer is
        // indexed on the next line.
        ASSERT_NE(items, nullptr) << where;
        QAction* a = (*items)[r.index];
        // A gap in the array also reads as null, so a wrong index in the table ends the test with
        // the row's name instead of a crash.
        ASSERT_NE(a, nullptr) << where;
        if (*r.caption)
            EXPECT_EQ(a->text(), QString::fromLatin1(r.caption)) << where;
        else
            EXPECT_TRUE(a->isSeparator()) << where;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(r.shortcut))) << where;
        // A hidden action always reads as disabled.
        if (r.state != Hidden) {
            EXPECT_EQ(a->isEnabled(), r.state == Shown) << where;
        }
        EXPECT_EQ(a->isVisible(), r.state == Shown || r.state == Disabled) << where;
    }
    // Indexes the menus never had stay gaps.
    EXPECT_EQ(window->mnuViewItem[5], nullptr);
    EXPECT_EQ(window->mnuHelpItem[0], nullptr);
    EXPECT_EQ(window->mnuHelpItem[6], nullptr);
}

// The clipboard is filled before each window is built, because the state of Paste is taken during
// the load. Text on the clipboard enables the item, and a clipboard without any format leaves it
// disabled.
TEST(Menus, PasteFollowsTheClipboardAtLoad)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("copied"));
    auto window = createEditorWindowForTest(false);
    EXPECT_TRUE(window->mnuEditItem[4]->isEnabled());
    EXPECT_EQ(window->mnuEditItem[4]->text(), QStringLiteral("&Paste\tCtrl+V"));
    // Destroys the first window before the next is made. Assignment alone would build the second
    // window while the first still existed.
    window.reset();
    // The clipboard takes ownership of the object, so it is not deleted here. Fresh mime data
    // holds no formats, hence no text to paste.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    window = createEditorWindowForTest(false);
    EXPECT_FALSE(window->mnuEditItem[4]->isEnabled());
}

TEST(Menus, MenuBarHoldsTheSevenMenus)
{
    auto window = createEditorWindowForTest(false);
    QStringList titles;
    for (QAction* a : window->menuBar()->actions())
        titles << a->text();
    // The list comparison covers order and number as well as the captions, so an added or moved
    // menu fails too.
    EXPECT_EQ(titles, QStringList({ "&File", "&Edit", "&View", "T&ags", "&Tools", "&Options", "&Help" }));
    // The three submenus hang on items 6, 12 and 10 of the Options menu. Comparing the pointers
    // shows that each item opens the very menu object that the window's member holds.
    EXPECT_EQ(window->mnuOptionsItem[6]->menu(), window->mnuOptionsColor);
    EXPECT_EQ(window->mnuOptionsItem[12]->menu(), window->mnuOptionsTag);
    EXPECT_EQ(window->mnuOptionsItem[10]->menu(), window->mnuOptionsFont);
    EXPECT_FALSE(window->mnuOptionsToolbarItem[0]->isEnabled());
}

// Items 14 to 16 of the View menu exist only in the window with the pane: a separator and the two
// items after it. Without the pane the array ends at 13, and reading past that end yields null.
TEST(Menus, EditAndBrowseViewItemsOnlyWithThePane)
{
    auto withPane = createEditorWindowForTest(true);
    ASSERT_NE(withPane->mnuViewItem[15], nullptr);
    EXPECT_EQ(withPane->mnuViewItem[15]->text(), QStringLiteral("View &Edit Window"));
    EXPECT_EQ(withPane->mnuViewItem[16]->shortcut(), QKeySequence(QStringLiteral("Shift+F7")));
    EXPECT_TRUE(withPane->mnuViewItem[14]->isSeparator());
    withPane.reset();
    auto without = createEditorWindowForTest(false);
    EXPECT_EQ(without->mnuViewItem[14], nullptr);
    EXPECT_EQ(without->mnuViewItem[15], nullptr);
    EXPECT_EQ(without->mnuViewItem[16], nullptr);
    EXPECT_EQ(without->mnuViewItem.ubound(), 13);
}

// Handlers are registered on the class by array name and index, not on one window. Both ways in
// are used: triggering the action, and calling the menu's dispatcher directly with an index.
TEST(Menus, ClickRunsTheHandlerOfThatIndex)
{
    auto window = createEditorWindowForTest(false);
    QStringList calls;
    // Two neighbouring indexes get different texts, so a dispatcher that is off by one would show
    // in the log.
    EditorWindow::setMenuHandler("mnuToolsItem", 7, [&] { calls << "tools 7"; });
    EditorWindow::setMenuHandler("mnuToolsItem", 8, [&] { calls << "tools 8"; });
    EditorWindow::setMenuHandler("mnuHelpItem", 8, [] { throw std::runtime_error("absorbed"); });
    window->mnuToolsItem[8]->trigger();
    window->mnuToolsItem_Click(7);
    window->mnuHelpItem[8]->trigger(); // a failing handler ends quietly
    window->mnuToolsItem_Click(13); // no handler: nothing
    // The order is that of the calls, 8 before 7, not that of the registration. The throwing
    // handler and the index without a handler add nothing.
    EXPECT_EQ(calls, QStringList({ "tools 8", "tools 7" }));
    // An empty function takes the handler away again, so the next click on 7 leaves the count at
    // 2.
    EditorWindow::setMenuHandler("mnuToolsItem", 7, {});
    window->mnuToolsItem_Click(7);
    EXPECT_EQ(calls.size(), 2);
}

TEST(Menus, ShortcutsOfDisabledItemsStayOff)
{
    auto window = createEditorWindowForTest(false);
    window->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so the key clicks below
    // would be lost without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    int tableEditor = 0;
    int goToLine = 0;
    EditorWindow::setMenuHandler("mnuToolsItem", 7, [&] { ++tableEditor; });
    EditorWindow::setMenuHandler("mnuEditItem", 17, [&] { ++goToLine; });
    // F6 belongs to item 7 of the Tools menu, which is enabled. Its count of 1 proves that keys
    // arrive, so the 0 for Ctrl+G comes from the disabled Go to Line item and not from lost input.
    QTest::keyClick(window.get(), Qt::Key_F6);
    QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(tableEditor, 1);
    EXPECT_EQ(goToLine, 0);
    // Disabling the item, not its menu, is what turns its shortcut off.
    window->mnuToolsItem[7]->setEnabled(false);
    QTest::keyClick(window.get(), Qt::Key_F6);
    // Still 1 from the first F6: the second press no longer reached the handler.
    EXPECT_EQ(tableEditor, 1);
}

} // namespace
