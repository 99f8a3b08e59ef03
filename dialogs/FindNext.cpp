/*
 * One search step over the shared find values, and the helper that saves a document's text before
 * a change. A hit becomes the box's selection, and its start is recorded as LastFindCaret, from
 * which the next step tells whether the caret has moved.
 */
#include "dialogs/FindNext.h"

#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "dialogs/FindReplace.h"
#include "platform/Dialogs.h"
#include "platform/editbox/RichTextBox.h"

void FindNext()
{
    RichTextBox* box = activeDocumentBox();
    if (!box)
        return;
    const QString text = box->Text();
    const int caret = box->SelStart();
    // After a hit at 0 for "aa" in "aaa" the next step starts at 1 and hits there, so successive
    // finds may overlap.
    const qsizetype from = searchStart(caret, LastFindCaret, NewSearch);
    const qsizetype hit = findOccurrence(text, FindText, from, MatchCase != 0);
    if (hit >= 0) {
        box->setSelStart(int(hit));
        box->setSelLength(int(FindText.size()));
    } else {
        PromptText = findReportText(FindText, ReplaceCount);
        PromptAnswer = int(Dialogs::MsgBox(
            PromptText, Dialogs::Buttons::OK, Dialogs::Icon::Information, QString(), 0, ownerWindow()));
        ReplaceCount = 0;
    }
    // The report may have outlived the document.
    if (RichTextBox* now = activeDocumentBox())
        LastFindCaret = now->SelStart();
    NewSearch = false;
}

void snapshotBeforeChange(int slot, const QString& text, int caret)
{
    // Walks down to the highest filled level and compares that one alone; an equal text further
    // down does not prevent a new snapshot.
    for (int level = UndoTables.depth(); level >= 0; --level) {
        if (!UndoTables.isEmpty(slot, level)) {
            if (UndoTables.text(slot, level) == text)
                return;
            break;
        }
    }
    PushUndoSnapshot(slot, text);
    UndoTables.setCaret(slot, UndoLevel, QString::number(caret));
}
