/*
 * Runs the Edit menu's commands on whichever box is active when they are called. registerHandlers
 * ties them to item numbers of the menu, and EditEvents::KeyDown reaches them by the same numbers
 * for the keyboard shortcuts. Cut and Paste share the undo tables and RecolorPending with the
 * typing handlers: Cut leaves the colouring to the next occasion, while Paste colours the document
 * at once.
 */
#include "editor/EditMenu.h"

#include "core/Globals.h"
#include "core/Render.h"
#include "core/StatusLine.h"
#include "core/Undo.h"
#include "editor/EditEvents.h"
#include "editor/EditorWindow.h"
#include "platform/LineBreak.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <exception>

namespace EditMenu {

namespace {

// The box counts a line break as CR LF; other programs expect plain line
// feeds on the clipboard, and the box takes a line feed as one break.
QString withLineFeeds(QString text)
{
    // Pairs must go first: replacing lone CRs before them would turn one CR LF into two line
    // feeds.
    text.replace(kCrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void putOnClipboard(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(withLineFeeds(text));
    }
}

bool wordWrapOn()
{
    const QAction* mark = EditorForm ? EditorForm->mnuOptionsItem[4] : nullptr;
    return mark && mark->isChecked();
}

// An edit like a typed Backspace: the next re-colour occasion is due,
// unless the document is shown uncoloured.
void markRecolorDue()
{
    // ColorLevel may hold no value; then, as at None, RecolorPending stays as it was.
    const auto level = ColorLevel();
    if (level && *level != ColorCodingLevel::None)
        RecolorPending = true;
}

bool startsWithBlank(RichTextBox& box, int line)
{
    const int at = box.LineIndex(line);
    if (at < 0)
        return false;
    // The tested character is left selected, and removeLeadingBlank depends on that to delete it.
    // Callers that need the old selection must restore it themselves.
    box.setSelStart(at);
    box.setSelLength(1);
    const QString first = box.SelText();
    return first == QLatin1String(" ") || first == QLatin1String("\t");
}

// Removes the line's leading blank or tab; whether there was one.
bool removeLeadingBlank(RichTextBox& box, int line)
{
    if (!startsWithBlank(box, line))
        return false;
    box.setSelText(QString());
    markRecolorDue();
    return true;
}

// Lines of the selection's first and last characters.
void selectedLines(RichTextBox& box, int& first, int& last)
{
    const int start = box.SelStart();
    const int length = box.SelLength();
    first = box.LineFromChar(start);
    // The last character counts, not the position after it: start 10 and length 5 look at
    // character 14, so a selection ending just before a line's first character leaves that line
    // out. With no selection the start itself is used.
    last = box.LineFromChar(std::max(start, start + length - 1));
}

// A std::exception ends the command without a message, and the steps already done stay done.
template <typename F> void quietly(F&& command)
{
    try {
        command();
    } catch (const std::exception&) {
    }
}

} // namespace

void Undo()
{
    UndoLastEdit();
}

void Cut()
{
    quietly([] {
        RichTextBox* box = activeDocumentBox();
        // Ctrl+X reaches here with nothing selected: the clipboard stays.
        if (!box || box->SelLength() == 0)
            return;
        putOnClipboard(box->SelText());
        // Undo brings the cut text back, with what was typed before it.
        PushUndoSnapshotBeforeChange();
        box->setSelText(QString());
        markRecolorDue();
        UpdateLineStatus();
        // The text after the cut is stored as well, so the undo tables hold both sides of the
        // change.
        PushUndoSnapshot();
        UndoTables.setCaret(UndoDocument, UndoLevel, QString::number(SavedCaret));
        EditorForm->setUndoEnabled(true);
        EditorForm->setCutCopyEnabled(false);
        EditorForm->setPasteEnabled(true);
    });
}

void Copy()
{
    quietly([] {
        RichTextBox* box = activeDocumentBox();
        if (!box || box->SelLength() == 0)
            return;
        putOnClipboard(box->SelText());
        EditorForm->setCutCopyEnabled(true);
        EditorForm->setPasteEnabled(true);
    });
}

void Paste()
{
    quietly([] {
        RichTextBox* box = activeDocumentBox();
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (!box || !clipboard)
            return;
        const QString pasted = withLineFeeds(clipboard->text());
        // Ctrl+V with an empty clipboard must not delete the selection.
        if (pasted.isEmpty())
            return;
        int caret = 0;
        // Undo returns to the text before the paste; RecolorDocument then
        // takes the pasted one.
        PushUndoSnapshotBeforeChange();
        {
            // While redraw is off, EditEvents::Change returns early, so the caret and view records
            // survive the rewrite.
            RedrawGuard frozen(box);
            box->setSelText(pasted);
            // Read after the insertion, so any scrolling the paste caused is kept. The line is
            // held counted from 1, hence the - 1 when it is put back.
            const int view = box->GetFirstVisibleLine() + 1;
            caret = box->SelStart();
            WorkText = box->Text();
            // This render does not pass through the rerender helper in EditEvents, so it is
            // counted here.
            EditEvents::countRender();
            RecolorDocument();
            RecolorPending = false;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // The events just processed may have changed the active document; the caret and undo
            // records below belong only to the box that was pasted into.
            if (activeDocumentBox() != box)
                return;
            box->setSelStart(caret);
            scrollToFirstVisibleLine(*box, view - 1);
            UpdateLineStatus();
        }
        box->Refresh();
        UndoTables.setCaret(UndoDocument, UndoLevel, QString::number(caret));
        RefreshUndoEnabled();
    });
}

void SelectAll()
{
    if (RichTextBox* box = activeDocumentBox()) {
        box->setSelStart(0);
        box->setSelLength(box->TextLength());
        // From the menu no key-up follows to enable Cut and Copy.
        EditorForm->setCutCopyEnabled(box->SelLength() > 0);
    }
}

void Indent()
{
    quietly([] {
        RichTextBox* box = activeDocumentBox();
        if (!box)
            return;
        const int end = box->SelStart() + box->SelLength();
        int first = 0, last = 0;
        selectedLines(*box, first, last);
        const int firstStart = box->LineIndex(first);
        const int unit = int(IndentString.size());
        int inserted = 0;
        // With word wrap on, only the first line of the selection is indented.
        const int upTo = wordWrapOn() ? first : last;
        for (int line = first; line <= upTo; ++line) {
            // The line start is looked up anew on each pass, because every insertion shifts the
            // lines after it.
            box->setSelStart(box->LineIndex(line));
            box->setSelText(IndentString);
            inserted += unit;
        }
        // The block stays selected with every inserted indent unit counted.
        box->setSelStart(firstStart);
        // For example, a selection from 5 to 25 over three lines, the first starting at 0, with a
        // unit of 4: 12 characters are inserted and the new length is 25 + 12 - 0 = 37.
        box->setSelLength(end + inserted - firstStart);
    });
}

// Takes one blank or tab off each selected line, not a whole IndentString.
void Unindent()
{
    quietly([] {
        RichTextBox* box = activeDocumentBox();
        if (!box)
            return;
        RedrawGuard frozen(box);
        const int end = box->SelStart() + box->SelLength();
        int first = 0, last = 0;
        selectedLines(*box, first, last);
        if (wordWrapOn()) {
            removeLeadingBlank(*box, first);
            box->setSelLength(0);
            return;
        }
        int removed = 0;
        for (int line = first; line <= last; ++line)
            removed += removeLeadingBlank(*box, line) ? 1 : 0;
        bool stillIndented = last < first;
        int tested = first;
        // Looks for a line that still starts with a blank. If there is one, the block is selected
        // again so the command can be repeated; otherwise the caret goes to the start of the last
        // line tested.
        for (int line = first; line <= last && !stillIndented; ++line) {
            tested = line;
            stillIndented = startsWithBlank(*box, line);
        }
        if (stillIndented) {
            const int firstStart = box->LineIndex(first);
            box->setSelStart(firstStart);
            // An old end of 20 with 3 characters removed and a first line starting at 5 gives a
            // length of 12; the floor of 0 keeps it from going negative.
            box->setSelLength(std::max(0, end - removed - firstStart));
        } else {
            box->setSelStart(box->LineIndex(tested));
        }
    });
}

void SelectCurrentTag()
{
    RichTextBox* box = activeDocumentBox();
    if (!box)
        return;
    const int caret = SavedCaret;
    if (caret <= 0)
        return;
    const QString text = box->Text();
    if (caret > text.size())
        return;
    int start = caret;
    for (int i = caret - 1; i >= 0; --i) {
        // Meeting a closing bracket before an opening one means the caret is outside a tag, and
        // the selection stays as it was.
        if (text[i] == QLatin1Char('>'))
            return;
        if (text[i] == QLatin1Char('<')) {
            start = i;
            break;
        }
    }
    box->setSelStart(start);
    // In "a<b>c" with the caret at 2, start is 1 and close is 3, so three characters, "<b>", are
    // selected. Without a closing bracket only the caret moves.
    const qsizetype close = text.indexOf(QLatin1Char('>'), caret - 1);
    if (close >= 0)
        box->setSelLength(int(close) - start + 1);
    EditorForm->setCutCopyEnabled(box->SelLength() > 0);
}

void registerHandlers()
{
    const QString items = QStringLiteral("mnuEditItem");
    // These numbers must agree with the ones KeyDown passes to mnuEditItem_Click: 0, 2, 3, 4 and
    // 9.
    EditorWindow::setMenuHandler(items, 0, &EditMenu::Undo);
    EditorWindow::setMenuHandler(items, 2, &EditMenu::Cut);
    EditorWindow::setMenuHandler(items, 3, &EditMenu::Copy);
    EditorWindow::setMenuHandler(items, 4, &EditMenu::Paste);
    EditorWindow::setMenuHandler(items, 9, &EditMenu::SelectAll);
    EditorWindow::setMenuHandler(items, 11, &EditMenu::Indent);
    EditorWindow::setMenuHandler(items, 12, &EditMenu::Unindent);
    EditorWindow::setMenuHandler(items, 14, &EditMenu::SelectCurrentTag);
}

} // namespace EditMenu
