#include "styles/StyleAdd.h"

#include "core/Globals.h"
#include "core/Render.h"
#include "core/StatusLine.h"
#include "core/Undo.h"
#include "platform/editbox/RichTextBox.h"

#include <QPointer>

void addDeclarationsToActiveDocument(const QString& declarations)
{
    QPointer<RichTextBox> box = activeDocumentBox();
    if (!box)
        return;
    {
        RedrawGuard frozen(box);
        // Undo returns to the text as it was just before the Add, with what
        // was typed since the last snapshot.
        PushUndoSnapshotBeforeChange();
        if (!declarations.isEmpty())
            box->setSelText(declarations);
        UpdateLineStatus();
        const int topLine = FirstVisibleLine;
        const int caret = SavedCaret;
        WorkText = box->Text();
        RecolorDocument();
        if (!box)
            return;
        // The caret before the view: placing it may scroll, and the line on
        // top is what the user was looking at.
        box->setSelStart(caret);
        scrollToFirstVisibleLine(*box, topLine - 1);
        UndoTables.setCaret(UndoDocument, UndoLevel, QString::number(caret));
        UpdateLineStatus();
    }
    if (box)
        box->Refresh();
}
