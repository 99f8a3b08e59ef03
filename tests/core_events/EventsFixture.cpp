/*
 * Builds an editor window for each test, brings it to a known state and reads back what a user
 * would see. SetUp registers the hooks, creates the window and takes the active document's box;
 * load relies on all of that. Much of the state lives in globals such as WorkText, UndoTables and
 * EditorForm, so load resets what an earlier call left there.
 */
#include "EventsFixture.h"

#include "core/DocumentSlots.h"
#include "editor/EditEvents.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "editor/Startup.h"
#include "platform/StatusBar.h"
#include "core/StatusLine.h"
#include "core/Undo.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QToolBar>

namespace {

// Returns the menu item's state, counting a missing item as disabled. A toolbar button that
// disagrees fails the test, but the value is still returned, since a fatal assertion cannot be
// used in a function that returns one.
bool pairEnabled(int item, int button)
{
    const QAction* menu = EditorForm->mnuEditItem[item];
    const QAction* tool = EditorWindow::toolbarButton(EditorForm->Toolbar1, button);
    const bool menuOn = menu && menu->isEnabled();
    // The pair must agree wherever the button exists.
    if (tool) {
        EXPECT_EQ(tool->isEnabled(), menuOn) << "menu item " << item << " and button " << button;
    }
    return menuOn;
}

} // namespace

void EventsFixture::SetUp()
{
    registerUndoHooks();
    registerColourHooks();
    EditEvents::registerHooks();
    window = createEditorWindowForTest();
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a null
    // window or box.
    ASSERT_NE(window, nullptr);
    box = EditorForm->txtEdit[ActiveDocument];
    ASSERT_NE(box, nullptr);
    // Lines as the text has them, whatever the window's width.
    box->setRightMargin(1000000);
    drive = std::make_unique<BoxDriver>(box);
    IndentString = QStringLiteral("\t");
    setLevel(ColorCodingLevel::Full);
}

void EventsFixture::TearDown()
{
    // The driver was built on the box, so it goes while the window still exists.
    drive.reset();
    window.reset();
    EditorForm = nullptr;
    StatusLine::setTimeSource({});
}

// Without a level all three items end up unchecked; otherwise just the one whose index equals the
// level's value is checked.
void EventsFixture::setLevel(std::optional<ColorCodingLevel> level)
{
    for (int i = 0; i < 3; ++i)
        EditorForm->mnuOptionsColorItem[i]->setChecked(level && int(*level) == i);
}

void EventsFixture::load(const QString& text, int caret)
{
    // The text reaches the box through WorkText and RecolorDocument. The resets below come
    // afterwards so that they have the last word on undo, the modified mark and the pending
    // re-render.
    WorkText = text;
    RecolorDocument();
    UndoTables.recreate();
    UndoTables.setText(ActiveDocument, 0, text);
    UndoTables.setCaret(ActiveDocument, 0, QStringLiteral("0"));
    UndoDocument = ActiveDocument;
    UndoLevel = 0;
    EditorForm->setUndoEnabled(false);
    EditorForm->setCutCopyEnabled(false);
    setDocumentModified(ActiveDocument, false);
    box->setSelStart(caret);
    box->SetFocus();
    RecolorPending = false;
    UpdateLineStatus();
    // Copied from the line shown, so UpdateLineStatus must have run for the new caret first.
    EditEvents::KeyDownLine = StatusLine::shownLine();
    EditEvents::resetRenderCount();
}

bool EventsFixture::undoEnabled()
{
    return pairEnabled(0, 18);
}

bool EventsFixture::cutCopyEnabled()
{
    const bool cut = pairEnabled(2, 14);
    // Cut and Copy must agree with each other as well as with their buttons, so either value can
    // stand for both.
    EXPECT_EQ(pairEnabled(3, 15), cut);
    return cut;
}

bool EventsFixture::pasteEnabled()
{
    return pairEnabled(4, 16);
}

bool EventsFixture::modified()
{
    return isDocumentModified(ActiveDocument);
}

int EventsFixture::snapshots()
{
    return UndoTables.snapshotCount(ActiveDocument);
}

QString EventsFixture::lineShown()
{
    return EditorForm->StatusBar1->Panels(3).Text();
}
