/*
 * Keeps three control arrays in step: tab box, caption and edit box share one slot number, and
 * slot 0 is a template, not a document. The global ActiveDocument picks the slot, so callers set
 * it first and then run CreateDocumentTab or ActivateDocument, which bring the row width, scroll
 * bar, status line and undo state into line with it. Removing a tab leaves a gap in the slot
 * numbers, so a tab's place in the row comes from counting existing slots, not from the number
 * itself.
 */
#include "editor/DocumentTabs.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/StatusLine.h"
#include "core/Undo.h"
#include "editor/EditorWindow.h"
#include "editor/Layout.h"
#include "platform/Dialogs.h"
#include "platform/StatusBar.h"
#include "platform/TabControls.h"
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBox.h"

#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

namespace {

// Holds the replacement for the real screen; an empty function, the starting state, makes
// ScreenColorCount ask Qt.
std::function<int()>& colorCountSource()
{
    static std::function<int()> source;
    return source;
}
std::function<bool()>& smallFontsSource()
{
    static std::function<bool()> source;
    return source;
}

int roundTo(double v)
{
    return int(std::lround(v));
}

// Slots from 0 up to and including `slot` that exist (the template counted).
int existingUpTo(const EditorWindow& w, int slot)
{
    // With slots 0, 1 and 3 present, slot 3 gives 3: the template and two documents.
    int n = 0;
    for (int i = 0; i <= slot; ++i)
        if (w.picTabBox.exists(i))
            ++n;
    return n;
}

int containerWidth(const EditorWindow& w)
{
    return tw::width(w.picTabContainer[0]);
}

void setScrollMaximum(QScrollBar* bar, double twips)
{
    // The scroll bar works in steps of ten twips, so 1500 twips become 150; a row that fits gives
    // a negative distance, which is held at 0.
    bar->setMaximum(qMax(0, roundTo(twips / 10.0)));
}

bool hasSelection(const RichTextBox* box)
{
    return box && box->SelLength() > 0;
}

} // namespace

void setScreenColorCountSource(std::function<int()> source)
{
    colorCountSource() = std::move(source);
}

void setSmallFontsSource(std::function<bool()> source)
{
    smallFontsSource() = std::move(source);
}

int ScreenColorCount()
{
    if (colorCountSource())
        return colorCountSource()();
    const QScreen* s = QGuiApplication::primaryScreen();
    const int depth = s ? s->depth() : 24;
    // Shifting 1 by 31 or more does not fit an int, so such depths report the largest int instead;
    // a depth of 24 gives 16777216.
    return depth >= 31 ? std::numeric_limits<int>::max() : 1 << depth;
}

bool IsSmallFonts()
{
    if (smallFontsSource())
        return smallFontsSource()();
    const QScreen* s = QGuiApplication::primaryScreen();
    return !s || std::lround(s->logicalDotsPerInchX()) == 96;
}

// Loads the controls for slot ActiveDocument and shows them as the active tab. The caller must
// have set ActiveDocument to a free slot, and sets the caption and tag afterwards.
void EditorWindow::CreateDocumentTab()
{
    EditorWindow* w = this;
    if (!w)
        return;
    const int slot = ActiveDocument;
    TabBox* box = w->picTabBox.load(slot);
    TabCaption* label = w->tabCaption.load(slot);
    RichTextBox* edit = w->txtEdit.load(slot);
    if (!box || !label || !edit)
        return;

    TabBox* templ = w->picTabBox[0];
    tw::setTop(box, tw::top(templ));
    // The count already holds the template and the new box, so the first document has a count of 2
    // and lands at 0, the third lands at two tab widths.
    tw::setLeft(box, (w->picTabBox.count() - 2) * TabWidth);

    label->setFontBold(true);
    box->show();
    label->show();
    w->txtEdit.forEach([&](int i, RichTextBox* other) { other->setVisible(i == slot); });
    edit->raise();
    box->setBackColor(VbColor::numberFromText(ActiveTabColor));
    label->recentre();

    const int t = (w->picTabBox.count() - 1) * TabWidth;
    const int width = containerWidth(*w);
    if (t > width) {
        w->HScroll1->show();
        tw::setWidth(w->fraTab, t);
    } else if (t < width) {
        tw::setWidth(w->fraTab, width);
    }
    setScrollMaximum(w->HScroll1, t - (width - Layout::kMargin));
    // A new tab sits at the right end, so the row is scrolled fully over. The maximum had to be
    // set first, because a scroll bar clamps its value to its range.
    if (!w->HScroll1->isHidden())
        w->HScroll1->setValue(w->HScroll1->maximum());

    UpdateLineStatus();
    UndoDocument = slot;
    RefreshUndoEnabled();
    w->setCutCopyEnabled(hasSelection(edit));
}

void EditorWindow::PaintTabs()
{
    EditorWindow* w = this;
    if (!w)
        return;
    // All tabs get the inactive look before the active one is picked out, so nothing needs to
    // remember which tab was active before.
    const int inactive = VbColor::numberFromText(InactiveTabColor);
    w->picTabBox.forEach([&](int, TabBox* box) { box->setBackColor(inactive); });
    w->tabCaption.forEach([&](int, TabCaption* label) { label->setFontBold(false); });
    if (TabBox* box = w->picTabBox[ActiveDocument])
        box->setBackColor(VbColor::numberFromText(ActiveTabColor));
    if (TabCaption* label = w->tabCaption[ActiveDocument])
        label->setFontBold(true);
}

// Brings the tab and edit box of ActiveDocument to the front, scrolling the row just far enough to
// show the tab. A slot that does not exist leaves everything as it was.
void EditorWindow::ActivateDocument()
{
    EditorWindow* w = this;
    if (!w || !w->picTabBox.exists(ActiveDocument))
        return;
    PaintTabs();
    const int p = existingUpTo(*w, ActiveDocument);
    const int t = (w->picTabBox.count() - 1) * TabWidth;
    const int width = containerWidth(*w);
    const int m = Layout::kMargin;
    const int rowLeft = tw::left(w->fraTab);
    bool scrolled = false;
    // The count p includes the template, so the tab spans (p - 2) to (p - 1) tab widths. This
    // branch handles a tab cut off on the left, the next one a tab cut off on the right. With tabs
    // of 1000, a container of 2500, a margin of 100 and the third of three tabs active, a row at 0
    // moves to -600 and the scroll value becomes 60.
    if (t > width + m && rowLeft < -(p - 2) * TabWidth) {
        tw::setLeft(w->fraTab, -(p - 2) * TabWidth);
        scrolled = true;
    } else if (t > width + m && rowLeft > -((p - 1) * TabWidth - width + m)) {
        tw::setLeft(w->fraTab, -((p - 1) * TabWidth - width + m));
        scrolled = true;
    }
    if (scrolled) {
        setScrollMaximum(w->HScroll1, t - (width - m));
        w->HScroll1->setValue(roundTo(-tw::left(w->fraTab) / 10.0));
    }
    if (t > width - m) {
        w->HScroll1->show();
        tw::setWidth(w->fraTab, t);
    } else if (t < width - m) {
        tw::setWidth(w->fraTab, width - m);
    }

    TabCaption* label = w->tabCaption[ActiveDocument];
    w->StatusBar1->Panels(2).setText(label ? label->Tag() : QString());

    RichTextBox* edit = w->txtEdit[ActiveDocument];
    if (edit) {
        w->txtEdit.forEach(
            [&](int i, RichTextBox* other) { other->setVisible(i == ActiveDocument && i != 0); });
        edit->raise();
        edit->setFocus();
    }
    UpdateLineStatus();
    UndoDocument = ActiveDocument;
    RefreshUndoEnabled();
    w->setCutCopyEnabled(hasSelection(edit));
}

void EditorWindow::ShortenTabCaption()
{
    shortenDocumentCaption(ActiveDocument);
}

bool EditorWindow::NewDocument()
{
    EditorWindow* w = this;
    if (!w)
        return false;
    // The template counts as a box, so at most kMaxTabBoxes - 1 documents can be open.
    if (w->picTabBox.count() >= kMaxTabBoxes) {
        Dialogs::MsgBox(
            QStringLiteral("You have opened the maximum allowed\nnumber of files. You must first close "
                           "a file\nbefore proceeding!"),
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, w);
        return false;
    }
    for (int i : w->tabCaption.indices()) {
        if (i == 0)
            continue;
        TabCaption* label = w->tabCaption[i];
        RichTextBox* edit = w->txtEdit[i];
        // A tab that is empty, still untitled and unmodified is reused, so repeated calls do not
        // pile up blank documents.
        if (edit && edit->TextLength() == 0 && label->Caption() == kUntitled
            && !DocumentSlot(i).isModified()) {
            ActiveDocument = i;
            ActivateDocument();
            return true;
        }
    }
    // New slots go past the highest one and gaps are not refilled: with slots 1 and 4 in use the
    // next is 5. That keeps slot order equal to tab order.
    ActiveDocument = w->picTabBox.ubound() + 1;
    CreateDocumentTab();
    if (TabCaption* label = w->tabCaption[ActiveDocument]) {
        label->setCaption(kUntitled);
        label->setTag(kUntitled);
    }
    PaintTabs();
    if (RichTextBox* edit = w->txtEdit[ActiveDocument])
        edit->setFocus();
    return true;
}

void NextDocument()
{
    EditorWindow* w = EditorForm;
    if (!w || ActiveDocument >= w->picTabBox.ubound())
        return;
    int target = ActiveDocument;
    // Gaps are skipped: from slot 3 with 1, 3 and 6 open, the target is 6. There is no wrap from
    // the last tab to the first.
    for (int i = ActiveDocument + 1; i <= w->picTabBox.ubound(); ++i)
        if (w->picTabBox.exists(i)) {
            target = i;
            break;
        }
    ActiveDocument = target;
    w->picTabBox_Click(target);
}

void PreviousDocument()
{
    EditorWindow* w = EditorForm;
    if (!w || ActiveDocument - 1 <= 0)
        return;
    int target = 0;
    for (int i = ActiveDocument - 1; i >= 0; --i)
        if (w->picTabBox.exists(i)) {
            target = i;
            break;
        }
    // The search runs down to the template, so 0 means no document lies to the left.
    if (target == 0)
        return;
    ActiveDocument = target;
    w->picTabBox_Click(target);
}

// Unloads the active tab, moves to a neighbour, closes up the row and makes a fresh untitled
// document if none is left. The template slot is refused.
void EditorWindow::RemoveDocumentTab()
{
    EditorWindow* w = this;
    const int removed = ActiveDocument;
    if (!w || removed <= 0 || !w->picTabBox.exists(removed))
        return;

    // The nearest document to the left is preferred; 0 means there is none, and the lowest
    // remaining slot is taken instead.
    int below = 0;
    for (int i = removed - 1; i >= 0; --i)
        if (w->picTabBox.exists(i)) {
            below = i;
            break;
        }
    w->tabCaption.unload(removed);
    w->picTabBox.unload(removed);
    w->txtEdit.unload(removed);

    if (below >= 1) {
        w->picTabBox_Click(below);
    } else if (w->picTabBox.count() > 1) {
        for (int i = 1; i <= w->picTabBox.ubound(); ++i)
            if (w->picTabBox.exists(i)) {
                ActiveDocument = i;
                break;
            }
        tw::setLeft(w->fraTab, 0);
        ActivateDocument();
    }

    const int width = containerWidth(*w);
    int n = 0;
    // This relies on slots being visited in ascending order: the template goes to -TabWidth, left
    // of the row, the first document to 0, the second to TabWidth.
    w->picTabBox.forEach([&](int, TabBox* box) { tw::setLeft(box, (n++ - 1) * TabWidth); });
    tw::setWidth(w->fraTab, (w->picTabBox.count() - 1) * TabWidth);
    setScrollMaximum(w->HScroll1, tw::width(w->fraTab) - (width - Layout::kMargin));
    if (tw::width(w->fraTab) < width - Layout::kMargin) {
        w->HScroll1->hide();
        tw::setLeft(w->fraTab, 0);
        tw::setWidth(w->fraTab, width - Layout::kMargin);
    }

    // Only the template is left, so slot 1 is free to be loaded again.
    if (w->picTabBox.count() == 1) {
        ActiveDocument = 1;
        CreateDocumentTab();
        if (TabCaption* label = w->tabCaption[1]) {
            label->setTag(kUntitled);
            label->setCaption(kUntitled);
        }
    }
    ActivateDocument();
}

void ShowTabHoverStatus(int slot)
{
    EditorWindow* w = EditorForm;
    TabCaption* label = w ? w->tabCaption[slot] : nullptr;
    if (!label)
        return;
    w->StatusBar1->Panels(1).setText(
        slot == ActiveDocument ? QStringLiteral("Active File:") : QStringLiteral("Identify File:"));
    w->StatusBar1->Panels(2).setText(label->Tag());
}

// Names the active document in panels 1 and 2 again after ShowTabHoverStatus has shown another
// tab.
void EditorWindow::ShowActiveFileStatus()
{
    EditorWindow* w = this;
    if (!w)
        return;
    w->StatusBar1->Panels(1).setText(QStringLiteral("Active File:"));
    if (TabCaption* label = w->tabCaption[ActiveDocument])
        w->StatusBar1->Panels(2).setText(label->Tag());
}
