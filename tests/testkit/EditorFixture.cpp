/*
 * Gives each test a freshly built main window, the text box of its active document and a driver
 * for that box, and deletes them afterwards. SetUp registers the services and goes through reopen,
 * which closes whatever is open before it builds, so a test may also call reopen midway to change
 * the variant. load leaves the shared globals and the undo history as an opened document would
 * have them. The query helpers read through EditorForm and ActiveDocument, so they answer for
 * whichever document is active at the time of the call.
 */
#include "testkit/EditorFixture.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/StatusLine.h"
#include "core/Undo.h"
#include "core/WindowRegistry.h"
#include "editor/EditEvents.h"
#include "editor/EditorWindow.h"
#include "editor/Register.h"
#include "platform/StatusBar.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QToolBar>

namespace {

// A missing menu item counts as disabled, so an enabled button beside it fails the test. A missing
// button skips the comparison, and the menu item alone decides.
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

EditorFixture::EditorFixture(bool withPane)
    : m_withPane(withPane)
{
}

EditorFixture::~EditorFixture() = default;

void EditorFixture::SetUp()
{
    registerCore();
    registerEditor();
    reopen(m_withPane);
}

void EditorFixture::reopen(bool withPane)
{
    closeWindows();
    window = createEditorWindowForTest(withPane);
    ASSERT_NE(window, nullptr);
    box = EditorForm->txtEdit[ActiveDocument];
    ASSERT_NE(box, nullptr);
    // Lines as the text has them, whatever the window's width.
    box->setRightMargin(1000000);
    drive = std::make_unique<BoxDriver>(box);
    IndentString = QStringLiteral("\t");
    setLevel(ColorCodingLevel::Full);
}

void EditorFixture::TearDown()
{
    closeWindows();
}

void EditorFixture::closeWindows()
{
    // The driver was built on the box and the box is reached through the window, so both are let
    // go before the window is deleted.
    drive.reset();
    box = nullptr;
    // The tool windows a test opened go before the main window they write into.
    for (const QString& name : WindowRegistry::loadedNames())
        if (QWidget* w = WindowRegistry::find(name))
            delete w;
    window.reset();
    EditorForm = nullptr;
}

void EditorFixture::setLevel(std::optional<ColorCodingLevel> level)
{
    // With no level the condition is false for all three items, so every tick is cleared.
    for (int i = 0; i < 3; ++i)
        EditorForm->mnuOptionsColorItem[i]->setChecked(level && int(*level) == i);
}

void EditorFixture::load(const QString& text, int selStart, int selLength)
{
    RichTextBox* target = activeBox();
    ASSERT_NE(target, nullptr);
    // RecolorDocument takes no argument: the text reaches it through WorkText, which must be set
    // first.
    WorkText = text;
    RecolorDocument();
    UndoTables.recreate();
    UndoTables.setText(ActiveDocument, 0, text);
    UndoTables.setCaret(ActiveDocument, 0, QStringLiteral("0"));
    UndoDocument = ActiveDocument;
    UndoLevel = 0;
    EditorForm->setUndoEnabled(false);
    setDocumentModified(ActiveDocument, false);
    target->SetFocus();
    target->setSelStart(selStart);
    target->setSelLength(selLength);
    // The box's own length decides, not the argument.
    EditorForm->setCutCopyEnabled(target->SelLength() > 0);
    RecolorPending = false;
    UpdateLineStatus();
    // Read after UpdateLineStatus, so that it matches the new caret.
    EditEvents::KeyDownLine = StatusLine::shownLine();
    EditEvents::resetRenderCount();
}

RichTextBox* EditorFixture::activeBox()
{
    return EditorForm ? EditorForm->txtEdit[ActiveDocument] : nullptr;
}

bool EditorFixture::undoEnabled()
{
    return pairEnabled(0, 18);
}

bool EditorFixture::cutCopyEnabled()
{
    const bool cut = pairEnabled(2, 14);
    EXPECT_EQ(pairEnabled(3, 15), cut);
    return cut;
}

bool EditorFixture::pasteEnabled()
{
    return pairEnabled(4, 16);
}

bool EditorFixture::modified()
{
    return isDocumentModified(ActiveDocument);
}

int EditorFixture::snapshots()
{
    return UndoTables.snapshotCount(ActiveDocument);
}

QString EditorFixture::lineShown()
{
    return EditorForm->StatusBar1->Panels(3).Text();
}
