/*
 * Drives the toolbar buttons through an editor window and checks what they reach: the edit
 * commands, the menu handlers or another window. Menu handlers and window openers are swapped for
 * ones that only record the call, so the order and the show mode can be compared as plain strings.
 * The edit tests use the real document text and clipboard instead. Clicks go through the fixture,
 * which falls back to triggering the action when the button is not visible.
 */
#include "ToolbarTest.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "editor/Toolbars.h"
#include "platform/editbox/RichTextBox.h"
#include "scripts/Register.h"
#include "support/ScriptedDialogs.h"
#include "wizards/Register.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QToolBar>

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class StandardToolbar : public ToolbarTest { };

TEST_F(StandardToolbar, EditButtonsStandAtThePositionsTheEditMenuPairsThemWith)
{
    const std::pair<int, const char*> pairs[]
        = { { 18, "Undo" }, { 14, "Cut" }, { 15, "Copy" }, { 16, "Paste" } };
    // A button moved to another position in the toolbar would break the pairing with the edit
    // menu, so position and key are checked against each other.
    for (const auto& [position, key] : pairs) {
        QAction* b = EditorWindow::toolbarButton(EditorForm->Toolbar1, position);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Toolbars::buttonKey(b), key);
    }
    // One call on the form has to switch the button and its menu entry together; entry 0 of the
    // edit menu is the partner of Undo.
    EditorForm->setUndoEnabled(true);
    EXPECT_TRUE(button(1, "Undo")->isEnabled());
    EditorForm->setUndoEnabled(false);
    EXPECT_FALSE(button(1, "Undo")->isEnabled());
    EXPECT_FALSE(EditorForm->mnuEditItem[0]->isEnabled());
    EditorForm->setCutCopyEnabled(true);
    EXPECT_TRUE(button(1, "Cut")->isEnabled());
    EXPECT_TRUE(button(1, "Copy")->isEnabled());
    EditorForm->setPasteEnabled(false);
    EXPECT_FALSE(button(1, "Paste")->isEnabled());
}

TEST_F(StandardToolbar, CutCopyPasteAndUndoButtonsRunTheEditMenu)
{
    load("one two", 4, 3);
    // Enabled by hand so that the clicks take effect. Copy comes before Cut because Cut leaves
    // both buttons disabled.
    EditorForm->setCutCopyEnabled(true);
    click(1, "Copy");
    EXPECT_EQ(QApplication::clipboard()->text(), "two");
    click(1, "Cut");
    EXPECT_EQ(activeBox()->Text(), "one ");
    // Cut enables Undo and Paste and disables Cut and Copy, menu and buttons alike.
    EXPECT_TRUE(button(1, "Undo")->isEnabled());
    EXPECT_EQ(button(1, "Undo")->isEnabled(), EditorForm->mnuEditItem[0]->isEnabled());
    EXPECT_FALSE(button(1, "Cut")->isEnabled());
    EXPECT_EQ(button(1, "Copy")->isEnabled(), EditorForm->mnuEditItem[3]->isEnabled());
    ASSERT_TRUE(button(1, "Paste")->isEnabled());
    // Moving the caret to the front shows that the paste goes to the caret: "two" lands before
    // "one ". The undo after it takes back the paste alone, not the cut.
    activeBox()->setSelStart(0);
    click(1, "Paste");
    EXPECT_EQ(activeBox()->Text(), "twoone ");
    click(1, "Undo");
    EXPECT_EQ(activeBox()->Text(), "one ");
}

TEST_F(StandardToolbar, ADisabledUndoButtonDoesNothing)
{
    load("abc", 3);
    // Makes a real change at the end of the text, so there is something an undo could take away.
    // If the click got through, the "d" would be gone.
    WorkText = "d";
    CaretBackOffset = 0;
    InsertGeneratedText();
    ASSERT_EQ(activeBox()->Text(), "abcd");
    EditorForm->setUndoEnabled(false);
    click(1, "Undo");
    EXPECT_EQ(activeBox()->Text(), "abcd");
}

TEST_F(StandardToolbar, AClickRecordsTheCaretAndRunsTheFileMenuItemOfItsKey)
{
    QStringList calls;
    // Pairs each button key with the index of the file menu entry it must run. The indexes have
    // gaps, so the pairs cannot be derived from the order.
    const std::pair<const char*, int> items[] = { { "New", 0 }, { "Open", 1 }, { "Save", 5 }, { "Close", 9 },
        { "Close All", 10 }, { "Print", 14 } };
    for (const auto& [key, index] : items)
        EditorWindow::setMenuHandler(
            "mnuFileItem", index, [&calls, index] { calls << QString::number(index); });
    EditorWindow::setMenuHandler("mnuHelpItem", 1, [&calls] { calls << "help 1"; });
    EditorWindow::setMenuHandler("mnuViewItem", 4, [&calls] { calls << "view 4"; });
    load("abcdef", 4);
    // Set to a value other than the caret position, so the 4 found at the end can only have been
    // stored by the clicks.
    LastFindCaret = 0;
    for (const auto& [key, index] : items)
        click(1, key);
    click(1, "DocList");
    click(1, "About");
    EXPECT_EQ(calls, QStringList({ "0", "1", "5", "9", "10", "14", "view 4", "help 1" }));
    EXPECT_EQ(LastFindCaret, 4);
    for (const auto& [key, index] : items)
        EditorWindow::setMenuHandler("mnuFileItem", index, {});
}

TEST_F(StandardToolbar, BrowseWithoutABrowserPathOnlyTellsSo)
{
    recordOpener("frmBrowse");
    // All three paths must be empty for the message to appear; further down, filling the third one
    // alone is enough to open the window.
    BrowserPath1.clear();
    BrowserPath2.clear();
    BrowserPath3.clear();
    {
        // The scripted answer lives only in this block, so the second click below runs without it
        // and is expected to show no message.
        ScriptedDialogs dialogs;
        dialogs.answerMessage(
            Dialogs::Answer::OK, "You must provide a path to the browser in Options Settings.");
        click(1, "Browse");
        ASSERT_NE(dialogs.lastShown(), nullptr);
        EXPECT_EQ(dialogs.lastShown()->message.icon, Dialogs::Icon::Information);
    }
    EXPECT_TRUE(opened.isEmpty());
    BrowserPath3 = "/usr/bin/true";
    click(1, "Browse");
    EXPECT_EQ(opened, QStringList({ "frmBrowse modeless" }));
    BrowserPath3.clear();
}

TEST_F(StandardToolbar, TableEditorButtonOpensTheTableEditorModally)
{
    registerWizardsWindows();
    // Recorded after the registration, so that the recorder replaces the opener of the real window
    // and the click creates no dialog.
    recordOpener("frmTable");
    EditorForm->TabStrip1->setSelectedItem(3);
    click(4, "TabWizard");
    EXPECT_EQ(opened, QStringList({ "frmTable modal" }));
}

TEST_F(StandardToolbar, ScriptEditorButtonOpensTheScriptGeneratorModeless)
{
    registerScriptsWindows();
    EditorForm->TabStrip1->setSelectedItem(8);
    click(9, "ScriptEditor");
    // No recorder here: the real window is opened and then found by its name in the registry,
    // which allows its modality and parent to be checked.
    auto* w = qobject_cast<QDialog*>(WindowRegistry::find("frmScript"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->parentWidget(), EditorForm);
    // The editor stays usable behind it.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(StandardToolbar, WindowButtonsOpenTheirWindowsInTheirModes)
{
    const char* forms[]
        = { "frmBody", "frmHR", "frmQTable", "frmStyles", "frmStyLink", "frmStyClass", "frmMeta" };
    for (const char* f : forms)
        recordOpener(f);
    ClassKind.clear();
    Toolbars::LoadToolbarImages("0");
    click(3, "Body");
    click(3, "HRedit");
    click(4, "Quick Table");
    click(8, "editor");
    click(8, "link");
    click(8, "class");
    // Class and id open the same window, so ClassKind is what tells it which of the two was asked
    // for. It is checked after each click because the second one overwrites it.
    EXPECT_EQ(ClassKind, "class");
    click(8, "id");
    EXPECT_EQ(ClassKind, "id");
    click(10, "Meta");
    EXPECT_EQ(opened,
        QStringList({ "frmBody modal", "frmHR modal", "frmQTable modal", "frmStyles modeless",
            "frmStyLink modal", "frmStyClass modal", "frmStyClass modal", "frmMeta modal" }));
}

TEST_F(StandardToolbar, AButtonWhoseWindowIsNotThereDoesNothing)
{
    // The text must survive both clicks. A recorder left in the registry by a finished test counts
    // as no window too, as its list is gone.
    load("abc", 1);
    click(10, "Meta");
    click(8, "editor");
    EXPECT_EQ(activeBox()->Text(), "abc");
}

} // namespace
