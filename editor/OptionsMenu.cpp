/*
 * Carries out the Options menu commands that act on the main window: showing or hiding the file
 * pane, word wrap, colour level and editor font. These start from EditorForm and do nothing while
 * it is null. Colour and font changes walk the document slots, make each one active in turn,
 * render it through the shared WorkText and finally return to the slot that was active at the
 * start. Choices are stored with saveConfig, and registerHandlers ties the functions to their menu
 * indices.
 */
#include "editor/OptionsMenu.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "core/StatusLine.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/Layout.h"
#include "editor/PaneLists.h"
#include "editor/frmEditor.h"
#include "kit/FormNames.h"
#include "platform/CommonDialog.h"
#include "platform/SettingsStore.h"
#include "platform/Twips.h"
#include "platform/editbox/RichTextBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace OptionsMenu {

namespace {

const QString kSystemFont = QStringLiteral("MS Sans Serif");

// Index 0, the template, is visited along with the open documents, so a width, margin or font set
// this way reaches it too.
void forEachBox(EditorWindow& w, const std::function<void(RichTextBox*)>& f)
{
    for (int i : w.txtEdit.indices())
        if (RichTextBox* box = w.txtEdit[i])
            f(box);
}

// The document slots in the order of their tab labels, the template left out.
std::vector<int> documentSlots(EditorWindow& w)
{
    // The indices are copied out because rerender runs the event loop between slots, when the set
    // of tabs may change.
    std::vector<int> found;
    for (int i : w.tabCaption.indices())
        if (i > 0)
            found.push_back(i);
    return found;
}

void check(ControlArray<QAction>& items, int index, bool on)
{
    if (QAction* item = items[index])
        item->setChecked(on);
}

QList<QWidget*> filePaneControls(EditorWindow& w)
{
    return { w.drvList, w.dirList, w.cboPat, w.filList, w.lstGroup, w.cmdOpen, w.cmdEdit, w.cmdDelete,
        w.cmdNew };
}

// Moves the tab area to the left edge once the pane's controls are hidden. Widths are in twips,
// taken from the window's inner width: with 12000, the document container gets 11840 and each edit
// box 11705. ActivateDocument and resizeWindow come last so that they work on the new geometry.
void hideFilePane(EditorWindow& w)
{
    for (QWidget* c : filePaneControls(w))
        c->hide();
    const int inner = w.scaleWidth();
    tw::setLeft(w.picTabContainer[0], 60);
    tw::setTop(w.picTabContainer[0], 1785);
    tw::setWidth(w.picTabContainer[0], inner - 160);
    forEachBox(w, [inner](RichTextBox* box) { tw::setWidth(box, inner - 295); });
    if (auto* b = qobject_cast<frmEditor*>(&w)) {
        tw::move(b->TabStrip, 30, 1455);
        tw::setWidth(b->TabStrip, inner - 90);
        b->TabStrip->raise();
        tw::move(w.picTabContainer[1], 60, 1785);
        tw::setWidth(w.picTabContainer[1], inner - 160);
        tw::setWidth(b->WebBrowser, inner - 160);
        tw::setWidth(w.HScroll1, inner - 220);
    } else {
        w.TabStrip2->hide();
        tw::setWidth(w.HScroll1, inner - 330);
    }
    ActivateDocument();
    Layout::resizeWindow(w);
}

void showFilePane(EditorWindow& w)
{
    int splitter = tw::left(w.imgSplitter);
    w.SizeControls(splitter);
    if (!w.hasBrowserPane())
        w.TabStrip2->show();
    Layout::showLeftPanePage(w);
    ActivateDocument();
    Layout::resizeWindow(w);
}

// The document in the slot active, its text in WorkText; runs `render` and
// puts the document's own modified mark back.
void rerender(EditorWindow& w, int slot, const std::function<void(RichTextBox&)>& render)
{
    // The render functions take no document argument, so the slot has to be active and WorkText
    // filled before they run.
    w.picTabBox_Click(slot);
    RichTextBox* box = w.txtEdit[slot];
    if (!box)
        return;
    const bool modified = isDocumentModified(slot);
    WorkText = box->Text();
    render(*box);
    // Pending events run before the mark is restored; a text change reported late would otherwise
    // leave an unedited document marked as modified.
    QCoreApplication::processEvents();
    setDocumentModified(slot, modified);
}

void renderAtLevel(int level)
{
    switch (level) {
    case 1:
        RenderMinimal();
        break;
    case 2:
        RenderFull();
        break;
    default:
        RenderNone();
    }
}

// Falls back to 0, no colouring, when none of the three items exists and is ticked.
int currentLevel(EditorWindow& w)
{
    for (int i : { 0, 1, 2 })
        if (w.mnuOptionsColorItem[i] && w.mnuOptionsColorItem[i]->isChecked())
            return i;
    return 0;
}

// The remembered slot may have been closed while events ran during rendering; ActiveDocument is
// then left as it is.
void activateAgain(EditorWindow& w, int slot)
{
    if (w.picTabBox.exists(slot))
        ActiveDocument = slot;
    ActivateDocument();
}

// Gives at most six significant digits and no trailing zeros: 10.0 becomes "10" and 8.25 becomes
// "8.25".
QString pointsText(double points)
{
    // Always with ".", whatever the locale: the value is read back as a number.
    return QString::number(points, 'g', 6);
}

} // namespace

void ToggleFileList()
{
    if (!EditorForm)
        return;
    EditorWindow& w = *EditorForm;
    if (Layout::leftPaneShown(w))
        hideFilePane(w);
    else
        showFilePane(w);
}

void WordWrap()
{
    if (!EditorForm)
        return;
    EditorWindow& w = *EditorForm;
    QAction* item = w.mnuOptionsItem[4];
    if (!item)
        return;
    const bool wrap = !item->isChecked();
    item->setChecked(wrap);
    // A right margin of 0 wraps at the edge of the box; 1000000 puts the margin so far out that
    // ordinary lines run on.
    forEachBox(w, [wrap](RichTextBox* box) { box->setRightMargin(wrap ? 0 : 1000000); });
    saveConfig(QStringLiteral("wordwrap"), wrap ? QStringLiteral("True") : QStringLiteral("False"));
    UpdateLineStatus();
}

void SetColorLevel(int level)
{
    if (!EditorForm || level < 0 || level > 2)
        return;
    EditorWindow& w = *EditorForm;
    const int remembered = ActiveDocument;
    for (int i : { 0, 1, 2 })
        check(w.mnuOptionsColorItem, i, i == level);
    w.ColorInfo->setText(QString::number(level));
    for (int slot : documentSlots(w)) {
        rerender(w, slot, [level](RichTextBox& box) {
            UpdateLineStatus();
            const int caret = box.SelStart();
            const int firstVisible = box.GetFirstVisibleLine();
            renderAtLevel(level);
            // The caret goes back before the scroll place, since moving the caret can itself
            // scroll the box.
            box.setSelStart(caret);
            scrollToFirstVisibleLine(box, firstVisible);
            UpdateLineStatus();
        });
    }
    activateAgain(w, remembered);
    saveConfig(QStringLiteral("ColorInfo"), QString::number(level));
}

void SetEditorFont(int item)
{
    if (!EditorForm || (item != 1 && item != 2))
        return;
    EditorWindow& w = *EditorForm;
    const int remembered = ActiveDocument;
    if (item == 1) {
        CMDialog1.Owner = &w;
        CMDialog1.CancelError = true;
        CMDialog1.FontName = EditorFontName;
        CMDialog1.FontSize = EditorFontSize.isEmpty() ? 0 : EditorFontSize.toDouble();
        // Leaving the dialog without OK returns here, before any box, global or setting has
        // changed.
        if (CMDialog1.ShowFont() != CommonDialog::Result::OK)
            return;
        const QString name = CMDialog1.FontName;
        const double size = CMDialog1.FontSize;
        forEachBox(w, [&](RichTextBox* box) {
            box->setFontName(name);
            box->setFontSize(size);
        });
        EditorFontName = name;
        EditorFontSize = pointsText(size);
        check(w.mnuOptionsFontItem, 1, true);
        check(w.mnuOptionsFontItem, 2, false);
        // Lives until the end of this block, so it spans the three writes that belong together.
        SettingsStore::Batch batch;
        saveConfig(QStringLiteral("fntName"), EditorFontName);
        saveConfig(QStringLiteral("fntSize"), EditorFontSize);
        saveConfig(QStringLiteral("fntCheck"), QStringLiteral("True"));
    } else {
        forEachBox(w, [](RichTextBox* box) {
            box->setFontName(kSystemFont);
            box->setFontSize(8);
        });
        check(w.mnuOptionsFontItem, 1, false);
        check(w.mnuOptionsFontItem, 2, true);
        EditorFontName = kSystemFont;
        EditorFontSize = QStringLiteral("8");
        // Only the check is stored. fntName and fntSize keep the user's last chosen font in the
        // settings, while the globals now hold the system font, which the font dialog will offer
        // first if opened next.
        saveConfig(QStringLiteral("fntCheck"), QStringLiteral("False"));
    }
    const int level = currentLevel(w);
    for (int slot : documentSlots(w)) {
        rerender(w, slot, [&w, level](RichTextBox&) {
            w.ColorInfo->setText(QString::number(level));
            renderAtLevel(level);
        });
    }
    activateAgain(w, remembered);
}

void UserDefinedToolbar()
{
    WindowRegistry::open(Forms::frmUserDef, WindowRegistry::ShowMode::Modal);
}

// The numbers are item indices within each array of the menu table and must change along with it.
// Handlers are shared by every main window, so none of them captures a window.
void registerHandlers()
{
    EditorWindow::setMenuHandler(QStringLiteral("mnuViewItem"), 4, &ToggleFileList);
    EditorWindow::setMenuHandler(QStringLiteral("mnuOptionsItem"), 4, &WordWrap);
    EditorWindow::setMenuHandler(QStringLiteral("mnuOptionsItem"), 9,
        [] { WindowRegistry::open(Forms::frmSettings, WindowRegistry::ShowMode::Modal); });
    EditorWindow::setMenuHandler(QStringLiteral("mnuOptionsItem"), 14, &UserDefinedToolbar);
    // The level is captured by value because the handler runs long after this loop has ended.
    for (int level : { 0, 1, 2 })
        EditorWindow::setMenuHandler(
            QStringLiteral("mnuOptionsColorItem"), level, [level] { SetColorLevel(level); });
    for (int item : { 1, 2 })
        EditorWindow::setMenuHandler(
            QStringLiteral("mnuOptionsFontItem"), item, [item] { SetEditorFont(item); });
}

} // namespace OptionsMenu
