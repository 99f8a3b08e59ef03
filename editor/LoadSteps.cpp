/*
 * Takes the main window from constructed to ready for use, one small function per stage. Stored
 * settings are read through config() as text, turned into values with fallbacks, and put into core
 * globals, menu check marks and the controls. Index 0 of the control arrays is set up first, and
 * CreateFirstDocument then makes document 1. Steps rely on earlier ones through this shared state:
 * colours are read before the box is painted, the splitter is placed before the panes are sized,
 * and ActiveDocument is set before anything indexes by it.
 */
#include "editor/LoadSteps.h"

#include "core/CoreHooks.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Rtf.h"
#include "core/Selectors.h"
#include "core/Settings.h"
#include "core/Undo.h"
#include "editor/DocumentTabs.h"
#include "editor/EditorWindow.h"
#include "editor/Layout.h"
#include "editor/MainLoad.h"
#include "editor/PaneLists.h"
#include "editor/Toolbars.h"
#include "editor/frmSettings.h"
#include "platform/StatusBar.h"
#include "platform/TabControls.h"
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <optional>

namespace MainLoad {
namespace {

QString config(const char* key)
{
    return configValue(QString::fromLatin1(key));
}

// How a stored check state reads as a boolean: "True"/"False" in any case,
// or a number (non-zero is true). Anything else cannot be read.
std::optional<bool> storedBool(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (ok)
        return n != 0;
    return std::nullopt;
}

// An index without an action is skipped. setChecked emits toggled but not triggered, so handlers
// tied to a user's click do not run during the load.
void check(ControlArray<QAction>& items, int index, bool checked)
{
    if (QAction* a = items[index])
        a->setChecked(checked);
}

// A missing action counts as unchecked.
bool checked(ControlArray<QAction>& items, int index)
{
    QAction* a = items[index];
    return a && a->isChecked();
}

// ---- the steps ----

} // namespace

namespace Steps {

void SetCaption(EditorWindow& w)
{
    w.setWindowTitle(w.caption());
}

void SetTabMetrics(EditorWindow& w)
{
    // TabWidth and TabCaptionMaxWidth change together, so that a caption stays narrower than its
    // tab: 1950 of 2255 twips, or 1560 of 1804.
    if (IsSmallFonts()) {
        TabWidth = 2255;
        TabCaptionMaxWidth = 1950;
        tw::setWidth(w.picTabBox[0], TabWidth);
    } else {
        TabWidth = 1804;
        TabBox* box = w.picTabBox[0];
        tw::setWidth(box, TabWidth);
        w.tabCaption[0]->recentre();
        // Scales the current top, so a top of 100 becomes 120. A second run would move the box
        // down again.
        tw::setTop(box, int(std::lround(tw::top(box) * 1.2)));
        TabCaptionMaxWidth = 1560;
    }
}

void SetTabColors(EditorWindow& w)
{
    // Colours are kept as decimal text with red in the lowest byte. 65535 is 0x00FFFF, which is
    // red 255, green 255, blue 0: yellow.
    if (ScreenColorCount() <= 256) {
        InactiveTabColor = QStringLiteral("32896");
        ActiveTabColor = QStringLiteral("65535");
    } else {
        InactiveTabColor = QStringLiteral("7195111");
        ActiveTabColor = QStringLiteral("10612985");
    }
    const int active = VbColor::numberFromText(ActiveTabColor);
    w.picTabBox[0]->setBackColor(active);
    QFrame* area = w.picTabContainer[0];
    QPalette pal = area->palette();
    // QColor wants red, green and blue apart, so the number is split from the low byte up:
    // 10612985 gives 249, 240, 161.
    pal.setColor(QPalette::Window, QColor(active & 0xFF, (active >> 8) & 0xFF, (active >> 16) & 0xFF));
    area->setPalette(pal);
}

// Carries the stored font choice from ReadFontSettings to ApplyEditorFont, which must run later.
QString& fontChoice()
{
    static QString choice;
    return choice;
}

void ReadFontSettings(EditorWindow&)
{
    EditorFontName = config("fntName");
    EditorFontSize = config("fntSize");
    fontChoice() = config("fntCheck");
}

void ReadColorSettings(EditorWindow&)
{
    const struct {
        const char* key;
        QString* global;
        const char* fallback;
    } colours[] = {
        { "color0", &CommentColor, "8421504" },
        { "color1", &AttributeColor, "2231735" },
        { "color2", &TagColor, "16711680" },
        { "color3", &ValueColor, "32768" },
        { "color4", &TextColor, "0" },
        { "color5", &EditorBackColor, "16777215" },
    };
    // Only an empty setting takes the fallback. Other text is kept as stored and becomes a number
    // where it is used, as in PrepareTemplateBox. The fallbacks have red in the low byte too, so
    // 16711680 (0xFF0000) is blue.
    for (const auto& c : colours) {
        const QString v = config(c.key);
        *c.global = v.isEmpty() ? QString::fromLatin1(c.fallback) : v;
    }
}

void PlaceIndentSettings(EditorWindow&)
{
    callHook(coreHooks().PlaceIndentSettings);
}

// Must follow ReadColorSettings, which fills EditorBackColor.
void PrepareTemplateBox(EditorWindow& w)
{
    w.txtEdit[0]->setBackColor(VbColor::numberFromText(EditorBackColor));
    BuildColorTable();
}

void SetDialogCancelError(EditorWindow&)
{
    DialogCancelError = true;
}

void ReadElementCase(EditorWindow& w)
{
    // Items 1 and 2 are a pair of opposites, upper case being the default. The flag is read back
    // from item 1 rather than from the setting, so the menu and ElementsUpper agree.
    const std::optional<bool> upper = storedBool(config("TagInfo1"));
    check(w.mnuOptionsTagItem, 1, upper.value_or(true));
    ElementsUpper = checked(w.mnuOptionsTagItem, 1);
    check(w.mnuOptionsTagItem, 2, !ElementsUpper);
}

void ReadAttributeCase(EditorWindow& w)
{
    const std::optional<bool> upper = storedBool(config("TagInfo2"));
    check(w.mnuOptionsTagItem, 4, upper.value_or(false));
    // The flag has the opposite sense to the setting: "True" checks item 4 and makes
    // AttributesLower false. A missing or unreadable value leaves attributes in lower case.
    AttributesLower = !checked(w.mnuOptionsTagItem, 4);
    check(w.mnuOptionsTagItem, 5, AttributesLower);
}

void ReadWordWrap(EditorWindow& w)
{
    const bool wrap = storedBool(config("wordwrap")).value_or(true);
    check(w.mnuOptionsItem, 4, wrap);
    // A margin of 0 goes with wrapping; 1000000 is far wider than a window, so lines run on.
    w.txtEdit[0]->setRightMargin(wrap ? 0 : 1000000);
}

void ApplyEditorFont(EditorWindow& w)
{
    const std::optional<bool> userFont = storedBool(fontChoice());
    RichTextBox* templ = w.txtEdit[0];
    if (userFont.value_or(false)) {
        check(w.mnuOptionsFontItem, 1, true);
        check(w.mnuOptionsFontItem, 2, false);
        const QString name = config("fntName");
        const QString size = config("fntSize");
        if (!name.isEmpty())
            templ->setFontName(name);
        // A size that is not a number, or not between 0 and 1000, leaves the box's own size: "12"
        // is applied, "0" and "abc" are not.
        bool ok = false;
        const double points = size.toDouble(&ok);
        if (ok && points > 0 && points < 1000)
            templ->setFontSize(points);
    } else {
        // A missing or unreadable choice ends here as well and becomes an explicit "False". The
        // font globals are overwritten so that they match what the box now shows.
        fontChoice() = QStringLiteral("False");
        templ->setFontName(QStringLiteral("MS Sans Serif"));
        templ->setFontSize(8);
        EditorFontName = QStringLiteral("MS Sans Serif");
        EditorFontSize = QStringLiteral("8");
        check(w.mnuOptionsFontItem, 1, false);
        check(w.mnuOptionsFontItem, 2, true);
    }
}

void ReadBrowserPaths(EditorWindow&)
{
    BrowserPath1 = config("txtBrowser0");
    BrowserPath2 = config("txtBrowser1");
    BrowserPath3 = config("txtBrowser2");
}

void RestoreWindowPlace(EditorWindow& w)
{
    Layout::applyPlace(w, Layout::readStoredPlace(Layout::screenTwips(&w)));
}

void MakeToolbarsFlat(EditorWindow& w)
{
    // Qt's tool bars draw flat already; the buttons only rise under the mouse.
    for (int n = 1; n <= 11; ++n)
        if (QToolBar* bar = w.toolbar(n))
            bar->setStyleSheet(QStringLiteral("QToolBar { border: none; }"));
}

void CreateUndoTables(EditorWindow&)
{
    UndoTables.recreate();
}

// SizeControls reads the splitter's left edge as the pane position, so this has to run before it.
void PlaceSplitter(EditorWindow& w)
{
    tw::setLeft(w.picSplitter, Layout::kSplitterStart);
    tw::setLeft(w.imgSplitter, Layout::kSplitterStart);
}

void BringContainersToFront(EditorWindow& w)
{
    w.picTabContainer[0]->raise();
    w.btnTabContainer[0]->raise();
}

void PlaceTemplateBox(EditorWindow& w)
{
    tw::move(w.txtEdit[0], 45, 515);
}

// All ten containers lie on the same spot; which one is on top is settled by raise() in
// ShowToolbarContainers.
void PlaceToolbarContainers(EditorWindow& w)
{
    for (int i = 0; i <= 9; ++i)
        tw::move(w.btnTabContainer[i], 125, 990);
}

void SizeControls(EditorWindow& w)
{
    w.SizeControls(tw::left(w.picSplitter));
}

void ShowToolbarContainers(EditorWindow& w)
{
    for (int i = 0; i <= 9; ++i) {
        w.btnTabContainer[i]->show();
        tw::setHeight(w.btnTabContainer[i], 360);
    }
    // SelectedItem counts from 1 and the containers from 0, so tab 1 raises container 0.
    w.btnTabContainer[w.TabStrip1->SelectedItem() - 1]->raise();
}

void AppendEditShortcutCaptions(EditorWindow& w)
{
    // Only the caption changes: a menu shows the text after the tab character in its shortcut
    // column, but no key is bound here. Running this twice would append the key names twice.
    const std::pair<int, const char*> keys[]
        = { { 0, "Ctrl+Z" }, { 9, "Ctrl+A" }, { 4, "Ctrl+V" }, { 2, "Ctrl+X" } };
    for (const auto& [index, key] : keys)
        if (QAction* a = w.mnuEditItem[index])
            a->setText(a->text() + QLatin1Char('\t') + QString::fromLatin1(key));
}

// The window must be shown first, because settleShownPlace works with the frame's share of the
// size.
void ShowWindow(EditorWindow& w)
{
    w.show();
    Layout::settleShownPlace(w);
}

void LoadToolbarImages(EditorWindow&)
{
    Toolbars::LoadToolbarImages(QStringLiteral("InitialLoad"));
}

void SetTemplateCaptionColor(EditorWindow& w)
{
    w.tabCaption[0]->setForeColor(0);
}

void CreateFirstDocument(EditorWindow& w)
{
    // Index 0 stays the template, so documents start at 1. The tag set below is what
    // ShowActivePath puts in the status bar.
    ActiveDocument = 1;
    CreateDocumentTab();
    if (TabCaption* label = w.tabCaption[1]) {
        label->setTag(kUntitled);
        label->setCaption(kUntitled);
    }
}

void PlaceTabScrollBar(EditorWindow& w)
{
    // An arrow click moves a tenth of a tab and a page click a tenth of the container. A tab of
    // 1804 twips gives 180; qMax keeps the step from reaching 0.
    w.HScroll1->setSingleStep(qMax(1, int(std::lround(tw::width(w.picTabBox[0]) / 10.0))));
    w.HScroll1->setPageStep(qMax(1, int(std::lround(tw::width(w.picTabContainer[0]) / 10.0))));
    tw::move(w.HScroll1, 0, 0);
    if (w.hasBrowserPane())
        tw::setWidth(w.HScroll1, tw::width(w.picTabContainer[0]) - Layout::kMargin);
    else
        tw::setWidth(w.HScroll1, w.scaleWidth() - tw::left(w.imgSplitter) - 240);
}

void PlaceGroupPane(EditorWindow& w)
{
    tw::move(w.lstGroup, 75, 1800);
    // The buttons stand 500 twips apart, counted up from the bottom: a height of 5460 puts them at
    // 2960, 3460, 3960 and 4460.
    int top = w.scaleHeight() - 2500;
    for (QPushButton* b : { w.cmdOpen, w.cmdEdit, w.cmdDelete, w.cmdNew }) {
        tw::move(b, 420, top);
        top += 500;
    }
}

void FillSelectorList(EditorWindow& w)
{
    // The global fill function finds its target through SelectorCombo, so the pointer is set just
    // for that call and then cleared.
    SelectorCombo = w.cboStySelect;
    ::FillSelectorList();
    SelectorCombo = nullptr;
    // Filled once per window, so its Click is connected once.
    QObject::connect(
        w.cboStySelect, &QComboBox::activated, w.cboStySelect, [](int) { cboStySelect_Click(); });
}

// The comparison is exact, unlike storedBool: "true" or "-1" does not count as chosen.
void SetIndentString(EditorWindow&)
{
    // The count box of the settings dialog holds "Space" or "1".
    IndentString = indentUnitFor(config("Option2(0)") == QLatin1String("True"), config("Space"));
}

void SetCategoryTabWidth(EditorWindow& w)
{
    // A width of 7600 twips gives 760 - 23 = 737 per tab.
    w.TabStrip1->setFixedTabWidthTwips(int(std::lround(w.scaleWidth() / 10.0 - 23)));
}

void StartTimer(EditorWindow& w)
{
    w.Timer1->setInterval(1000);
    w.Timer1->start();
}

void ShowActivePath(EditorWindow& w)
{
    if (TabCaption* label = w.tabCaption[ActiveDocument])
        w.StatusBar1->Panels(2).setText(label->Tag());
}

void LoadGroupNames(EditorWindow& w)
{
    // The hook runs first because the list's count afterwards decides the buttons. With an empty
    // list cmdNew is left as it was, while the three others are disabled.
    callHook(coreHooks().LoadGroupNames);
    if (w.lstGroup->count() >= 1) {
        w.lstGroup->setCurrentRow(0);
        for (QPushButton* b : { w.cmdNew, w.cmdEdit, w.cmdOpen, w.cmdDelete })
            b->setEnabled(true);
    } else {
        for (QPushButton* b : { w.cmdEdit, w.cmdOpen, w.cmdDelete })
            b->setEnabled(false);
    }
}

void ReadColorLevel(EditorWindow& w)
{
    QString level = config("ColorInfo");
    if (level.isEmpty())
        level = QStringLiteral("2");
    w.ColorInfo->setText(level);
    bool ok = false;
    const int n = level.trimmed().toInt(&ok);
    // Exactly one of the three items ends up checked. Text outside 0 to 2 stays in ColorInfo but
    // leaves the check marks alone.
    if (ok && n >= 0 && n <= 2)
        for (int i = 0; i <= 2; ++i)
            check(w.mnuOptionsColorItem, i, i == n);
}

void FocusActiveBox(EditorWindow& w)
{
    w.update();
    if (RichTextBox* box = w.txtEdit[ActiveDocument])
        box->setFocus();
}

void ResetUndoTables(EditorWindow&)
{
    ::ResetUndoTables();
}

// Can only switch Paste on; a readable clipboard without text, such as one holding just an image,
// leaves its state unchanged.
void EnablePaste(EditorWindow& w)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    // A clipboard that cannot be read leaves Paste on.
    if (!data || !clipboard->text().isEmpty())
        w.setPasteEnabled(true);
}

void RestoreFilePane(EditorWindow& w)
{
    w.PaneDrive = config("txtDrive");
    w.PaneFolder = config("txtDir");
    bool ok = true;
    if (!w.PaneDrive.isEmpty() && !w.PaneFolder.isEmpty()) {
        // The chain stops at the first refusal, so the process's current folder changes only after
        // all three lists have accepted the stored place.
        ok = w.drvList->setDrive(w.PaneDrive) && w.dirList->setPath(w.PaneFolder)
            && w.filList->setPath(w.PaneFolder) && QDir::setCurrent(w.PaneFolder);
    } else if (!w.PaneDrive.isEmpty()) {
        ok = w.drvList->setDrive(w.PaneDrive);
        w.dirList->setPath(fallbackPaneFolder());
        w.filList->setPath(fallbackPaneFolder());
    } else {
        w.drvList->setDrive(fallbackPaneFolder());
        w.dirList->setPath(fallbackPaneFolder());
        w.filList->setPath(fallbackPaneFolder());
    }
    // All three lists go home together so that they show one place. PaneDrive is read back from
    // the list because setDrive was given a whole folder path.
    if (!ok) {
        const QString home = fallbackPaneFolder();
        w.drvList->setDrive(home);
        w.dirList->setPath(home);
        w.filList->setPath(home);
        w.PaneDrive = w.drvList->Drive();
        w.PaneFolder = home;
        QDir::setCurrent(home);
        if (RichTextBox* box = w.txtEdit[ActiveDocument])
            box->setFocus();
        // The command-line file is still opened: dropping it would lose what
        // the user asked for only because last run's folder went away.
    }
}

// Runs last, when the first document and the file pane are in place. An empty path means no file
// was named, and the hook is not called.
void OpenCommandLineFile(EditorWindow&)
{
    const QString path = commandLineFile();
    if (!path.isEmpty())
        callHook(coreHooks().OpenCommandLineFile, path);
}

} // namespace Steps
} // namespace MainLoad
