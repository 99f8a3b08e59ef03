#include "editor/EditEvents.h"

#include "core/Globals.h"
#include "core/Render.h"
#include "core/StatusLine.h"
#include "core/Undo.h"
#include "editor/EditMenu.h"
#include "editor/EditorWindow.h"
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBox.h"
#include "platform/editbox/VbKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QToolBar>

namespace EditEvents {

int KeyDownLine = 0;

namespace {

int s_renders = 0;

bool levelIsNone()
{
    return ColorLevel() == ColorCodingLevel::None;
}

// Keys that only move the caret or the view, or are modifiers: they type
// nothing, so they never make a re-render due.
bool isNavigationKey(int keyCode)
{
    switch (keyCode) {
    case VbKeys::Shift:
    case VbKeys::Control:
    case VbKeys::Menu:
    case VbKeys::Pause:
    case VbKeys::Capital:
    case VbKeys::Escape:
    case VbKeys::Prior:
    case VbKeys::Next:
    case VbKeys::End:
    case VbKeys::Home:
    case VbKeys::Left:
    case VbKeys::Up:
    case VbKeys::Right:
    case VbKeys::Down:
    case VbKeys::Insert:
    case VbKeys::NumLock:
    case VbKeys::Scroll:
        return true;
    default:
        return keyCode >= VbKeys::F1 && keyCode <= VbKeys::F24;
    }
}

// The document coloured again (the lines edited since the last colouring),
// with the caret and view put back.
void rerender(RichTextBox& box, int view, int caret)
{
    ++s_renders;
    {
        RedrawGuard frozen(&box);
        RecolorEditsKeepingView();
        // The caret first: placing it may scroll, the view is what the user saw.
        box.setSelStart(caret);
        scrollToFirstVisibleLine(box, view - 1);
    }
    box.Refresh();
    RecolorPending = false;
}

// Before the deletion (key-down) and after it (key-up); an unchanged text
// (Delete at the end) is not stored twice.
void deleteSnapshot()
{
    UpdateLineStatus();
    PushUndoSnapshot();
    UndoTables.setCaret(UndoDocument, UndoLevel, QString::number(SavedCaret));
    EditorForm->setUndoEnabled(true);
}

bool undoButtonEnabled()
{
    if (QAction* button = EditorWindow::toolbarButton(EditorForm->Toolbar1, 18))
        return button->isEnabled();
    const QAction* item = EditorForm->mnuEditItem[0];
    return item && item->isEnabled();
}

// Shift+Tab takes one indent unit back: the one just typed before the caret,
// else the one that starts the caret's line.
void removeIndent(RichTextBox& box)
{
    const int unit = int(IndentString.size());
    if (unit == 0)
        return;
    const int start = box.SelStart();
    const int length = box.SelLength();
    auto removeAt = [&](int at) {
        if (at < 0)
            return false;
        box.setSelStart(at);
        box.setSelLength(unit);
        if (box.SelText() != IndentString)
            return false;
        box.setSelText(QString());
        return true;
    };
    if (length == 0 && removeAt(start - unit)) {
        return;
    }
    const int lineStart = box.LineIndex(box.LineFromChar(start));
    if (removeAt(lineStart)) {
        box.setSelStart(std::max(lineStart, start - unit));
        if (length > 0)
            box.setSelLength(length);
        return;
    }
    box.setSelStart(start);
    if (length > 0)
        box.setSelLength(length);
}

} // namespace

void KeyDown(int& keyCode, int shift)
{
    RichTextBox* box = activeDocumentBox();
    if (!box)
        return;
    const bool pendingBefore = RecolorPending;
    const int shown = StatusLine::shownLine();
    const bool breakKey = keyCode == VbKeys::Return || (keyCode == VbKeys::Back && shown != KeyDownLine);
    if (levelIsNone())
        RecolorPending = false;
    else if (ColorLevel() && !breakKey && !isNavigationKey(keyCode))
        RecolorPending = true;
    const bool ctrl = shift & VbKeys::CtrlMask;
    const bool shiftDown = shift & VbKeys::ShiftMask;
    UpdateLineStatus();
    KeyDownLine = StatusLine::shownLine();

    if (keyCode == VbKeys::Tab) {
        keyCode = 0;
        if (shiftDown)
            removeIndent(*box);
        else
            box->setSelText(IndentString);
        return;
    }
    // AltGr arrives as Ctrl+Alt and types letters such as the Polish ą (AltGr+A).
    const bool altDown = shift & VbKeys::AltMask;
    // The old clipboard keys must reach the Edit commands too, or a cut
    // through Shift+Delete would leave no undo snapshot.
    int legacyItem = -1;
    if (shiftDown && !ctrl && !altDown && keyCode == VbKeys::Insert)
        legacyItem = 4;
    else if (shiftDown && !ctrl && !altDown && keyCode == VbKeys::Delete)
        legacyItem = 2;
    else if (ctrl && !shiftDown && !altDown && keyCode == VbKeys::Insert)
        legacyItem = 3;
    if (legacyItem >= 0 || (ctrl && !shiftDown && !altDown)) {
        int item = legacyItem;
        switch (legacyItem >= 0 ? 0 : keyCode) {
        case 'A':
            item = 9;
            break;
        case 'V':
            item = 4;
            break;
        case 'X':
            item = 2;
            break;
        case 'Z':
            item = 0;
            break;
        default:
            break;
        }
        if (item >= 0) {
            keyCode = 0;
            // The shortcut types nothing; the command decides what is due.
            RecolorPending = pendingBefore;
            EditorForm->mnuEditItem_Click(item);
            // The command renders or snapshots what it changed itself: its
            // key-up is no line change of the user's typing.
            UpdateLineStatus();
            KeyDownLine = StatusLine::shownLine();
            return;
        }
    }
    if (keyCode == VbKeys::F1) {
        keyCode = 0;
        EditorForm->mnuHelpItem_Click(1);
        return;
    }
    if (keyCode == VbKeys::Delete)
        deleteSnapshot();
}

void KeyUp(int& keyCode, int)
{
    RichTextBox* box = activeDocumentBox();
    if (!box || keyCode == VbKeys::Control)
        return;
    if (KeyDownLine != StatusLine::shownLine()) {
        UndoTables.growDepth();
        const int view = box->GetFirstVisibleLine() + 1;
        const int caret = box->SelStart();
        // The text is read only for the work that needs it: an Enter
        // without typing before it costs no copy of the whole page.
        bool snapshot = false;
        if (levelIsNone()) {
            PushUndoSnapshot();
            snapshot = true;
        } else if (RecolorPending) {
            rerender(*box, view, caret);
            snapshot = true;
        }
        UndoTables.setCaret(UndoDocument, UndoLevel, QString::number(caret));
        // Let the repaint through, but not the next keys: they would run
        // these handlers inside this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!EditorForm || activeDocumentBox() != box)
            return;
        if (snapshot)
            RefreshUndoEnabled();
    }
    EditorForm->setCutCopyEnabled(box->SelLength() > 0);
    if (keyCode == VbKeys::Delete)
        deleteSnapshot();
    UpdateLineStatus();
}

void KeyPress(int&)
{
    if (RichTextBox* box = activeDocumentBox())
        box->setSelColor(VbColor::numberFromText(TextColor));
}

void MouseDown(int button, int, int, int)
{
    RichTextBox* box = activeDocumentBox();
    if (!box || button != 2)
        return;
    box->setEnabled(false);
    box->setEnabled(true);
    box->SetFocus();
    if (EditorForm->mnuEdit)
        EditorForm->mnuEdit->popup(QCursor::pos());
}

void MouseUp(int, int, int, int)
{
    RichTextBox* box = activeDocumentBox();
    if (!box)
        return;
    const int selected = box->SelLength();
    EditorForm->setCutCopyEnabled(selected > 0);
    if (selected > 0)
        return;
    UpdateLineStatus();
    const int view = FirstVisibleLine;
    const int caret = SavedCaret;
    if (levelIsNone()) {
        PushUndoSnapshot();
        RefreshUndoEnabled();
    } else if (RecolorPending) {
        rerender(*box, view, caret);
    }
    if (!undoButtonEnabled()) {
        UpdateLineStatus();
        UndoTables.setCaret(UndoDocument, 0, QString::number(SavedCaret));
    }
    box->setSelLength(0);
}

void Change(int slot)
{
    // The hidden template box serves as scratch space for whole-document
    // rewrites; its changes are nobody's edit.
    if (slot == 0)
        return;
    // During a whole-document rewrite the caret and view pass through the
    // top; the rewrite puts them back from the records, which must survive.
    RichTextBox* box = activeDocumentBox();
    if (ColoringBusy || (box && !box->isRedrawOn()))
        return;
    UpdateLineStatus();
    if (box)
        LastFindCaret = box->SelStart();
}

int renderCount()
{
    return s_renders;
}

void resetRenderCount()
{
    s_renders = 0;
}

void countRender()
{
    ++s_renders;
}

void connectBox(RichTextBox* box, int slot)
{
    if (!box)
        return;
    QObject::connect(
        box, &RichTextBox::KeyDown, box, [](int& keyCode, int shift) { KeyDown(keyCode, shift); });
    QObject::connect(box, &RichTextBox::KeyUp, box, [](int& keyCode, int shift) { KeyUp(keyCode, shift); });
    QObject::connect(box, &RichTextBox::KeyPress, box, [](int& keyAscii) { KeyPress(keyAscii); });
    QObject::connect(box, &RichTextBox::MouseDown, box,
        [](int button, int shift, int x, int y) { MouseDown(button, shift, x, y); });
    QObject::connect(box, &RichTextBox::MouseUp, box,
        [](int button, int shift, int x, int y) { MouseUp(button, shift, x, y); });
    QObject::connect(box, &RichTextBox::Change, box, [slot] { Change(slot); });
}

} // namespace EditEvents
