/*
 * Places the editor window's controls and restores and stores the window's own place, counting in
 * twips and turning them into pixels for Qt. placeDesignControls gives the starting positions;
 * after that resizeWindow follows the window's size and sizeControls follows the splitter. Both
 * read back sizes they have just set on other controls, so the order of their steps matters. For
 * the window itself, readStoredPlace feeds applyPlace, settleShownPlace corrects the result once
 * the window is shown, and storePlace writes back the same settings.
 */
#include "editor/Layout.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/frmEditor.h"
#include "platform/StatusBar.h"
#include "platform/TabControls.h"
#include "platform/Twips.h"
#include "platform/editbox/RichTextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace Layout {
namespace {

// The cast relies on hasBrowserPane() being true only for windows that really are frmEditor. Other
// windows give null, which callers use to skip the browser controls.
frmEditor* browserVariant(EditorWindow& w)
{
    return w.hasBrowserPane() ? static_cast<frmEditor*>(&w) : nullptr;
}

// The window's own (outer) width and height; the inner ones are scaleWidth/Height.
int windowWidth(const EditorWindow& w)
{
    return tw::fromPx(w.frameGeometry().width());
}
int windowHeight(const EditorWindow& w)
{
    return tw::fromPx(w.frameGeometry().height());
}

void forEachBox(EditorWindow& w, const std::function<void(RichTextBox*)>& f)
{
    w.txtEdit.forEach([&](int, RichTextBox* box) { f(box); });
}

void placeGroupButtons(EditorWindow& w, int innerHeight)
{
    // Counted from the bottom edge, so the buttons move with it: an inner height of 6000 puts them
    // at 3500, 4000, 4500 and 5000.
    int top = innerHeight - 2500;
    for (QPushButton* b : { w.cmdOpen, w.cmdEdit, w.cmdDelete, w.cmdNew }) {
        tw::move(b, 420, top);
        top += 500;
    }
}

// The room a control leaves for its caption, in pixels.
int captionRoom(const QPushButton& b)
{
    const QStyle* st = b.style();
    return b.width() - 2 * st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &b)
        - 2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b);
}
int captionRoom(const QComboBox& c)
{
    QStyleOptionComboBox option;
    option.initFrom(&c);
    option.rect = c.rect();
    // The style is asked for the edit field alone, which leaves out the arrow and the frame.
    return c.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &c).width();
}

// The designed sizes assume a narrower font than the desktop's: a caption
// that would be cut is drawn in a smaller font, half a point at a time.
void fitFont(QWidget& control, const QStringList& captions, int room)
{
    // Starts from the parent's font, not the control's own. Otherwise each call would shrink the
    // result of the last one, and a control made wider could not get its larger font back.
    QFont font = control.parentWidget() ? control.parentWidget()->font() : QApplication::font();
    const auto widest = [&] {
        const QFontMetrics metrics(font);
        int most = 0;
        for (const QString& caption : captions)
            most = std::max(most, metrics.horizontalAdvance(caption));
        return most;
    };
    // Stops once the size is 6 points or less, even if the caption is still too wide. A font set
    // in pixels reports -1 points and therefore keeps its size.
    while (widest() > room && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    control.setFont(font);
}

void fitCaptions(EditorWindow& w)
{
    for (QPushButton* b : { w.cmdOpen, w.cmdEdit, w.cmdDelete, w.cmdNew })
        if (b)
            fitFont(*b, { b->text() }, captionRoom(*b));
    if (QComboBox* c = w.cboPat) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        fitFont(*c, items, captionRoom(*c));
    }
}

} // namespace

// Gives the controls their design positions. The two pages of the left pane share the same area
// (drvList and lstGroup both start at 75, 1800); showLeftPanePage decides which one is seen.
void placeDesignControls(EditorWindow& w)
{
    tw::place(w.Frame1, 30, -65, 9185, 610);
    tw::place(w.Toolbar1, 45, 95, 9185 - 90, 480);
    tw::place(w.TabStrip1, 30, 585, 9165, 825);
    for (int i = 0; i <= 9; ++i)
        tw::place(w.btnTabContainer[i], 125, 990, 8900, 360);
    tw::place(w.TabStrip2, 30, 1455, 1965, 3525);
    tw::place(w.drvList, 75, 1800, 1880, 315);
    tw::place(w.dirList, 75, 2145, 1880, 1440);
    tw::place(w.cboPat, 75, 3645, 1880, 315);
    tw::place(w.filList, 60, 4005, 1890, 285);
    tw::place(w.lstGroup, 75, 1800, 1880, 2000);
    for (QPushButton* b : { w.cmdOpen, w.cmdEdit, w.cmdDelete, w.cmdNew })
        tw::place(b, 420, 4000, 1155, 315);
    tw::place(w.imgSplitter, kSplitterStart, 1800, 150, w.hasBrowserPane() ? 4685 : 4785);
    tw::place(w.picSplitter, kSplitterStart, 1800, 75, 4795);
    tw::place(w.picTabContainer[0], 2070, 1785, 7000, 3500);
    tw::place(w.HScroll1, 0, 0, 6900, 240);
    tw::place(w.fraTab, 0, 0, 6900, 510);
    tw::place(w.picTabBox[0], 0, 230, 2255, 270);
    tw::place(w.txtEdit[0], 45, 515, 6850, 2900);
    if (frmEditor* b = browserVariant(w)) {
        tw::place(b->TabStrip, 2040, 1455, 7200, 3525);
        tw::place(w.picTabContainer[1], 2070, 1785, 7000, 3500);
        tw::place(b->picBrowseTools, 0, 0, 7000, 345);
        // Six buttons and two separators at the desktop's button size.
        tw::place(b->toolBrowse, 0, 0, 2850, 345);
        tw::place(b->lblAddressBrowse, 2910, 60, 870, 255);
        tw::place(b->cboAddress, 3810, 15, 3130, 315);
        tw::place(b->WebBrowser, 0, 345, 7000, 3100);
    }
}

// Lays out both sides of the splitter for the position x. The caller's x is changed to the
// position actually used, between kSplitterStart and half the window's width.
void sizeControls(EditorWindow& w, int& x)
{
    const int width = windowWidth(w);
    if (x < kSplitterStart)
        x = kSplitterStart;
    if (x > width / 2)
        x = width / 2;
    // A window narrower than twice the minimum split still keeps the minimum.
    if (x < kSplitterStart)
        x = kSplitterStart;
    tw::setLeft(w.imgSplitter, x);

    if (frmEditor* b = browserVariant(w)) {
        tw::setHeight(w.imgSplitter, tw::height(b->TabStrip) - 400);
        tw::setLeft(b->TabStrip, x + 50);
        tw::setWidth(b->TabStrip, width - x - 200);
        tw::setWidth(w.HScroll1, tw::width(b->TabStrip) - 150);
        for (int i : { 0, 1 }) {
            tw::setLeft(w.picTabContainer[i], x + 100);
            tw::setWidth(w.picTabContainer[i], width - x - 300);
        }
        tw::setWidth(b->WebBrowser, width - x - 300);
        tw::setWidth(b->picBrowseTools, width - x - 300);
        // Needs the new width of picBrowseTools from the line before. With the design numbers,
        // 7000 - 3810 - 60 gives 3130.
        tw::setWidth(b->cboAddress, tw::width(b->picBrowseTools) - tw::left(b->cboAddress) - 60);
    } else {
        tw::setHeight(w.imgSplitter, tw::height(w.TabStrip2) - 400);
        tw::setWidth(w.HScroll1, w.scaleWidth() - tw::left(w.imgSplitter) - 240);
        tw::setLeft(w.picTabContainer[0], x + 100);
        tw::setWidth(w.picTabContainer[0], width - x - 300);
    }

    tw::setWidth(w.lstGroup, x - 150);
    // Read after the container has its new width, so that the text boxes follow this move and not
    // the previous one.
    const int boxWidth = tw::width(w.picTabContainer[0]) - 150;
    forEachBox(w, [&](RichTextBox* box) { tw::setWidth(box, boxWidth); });

    tw::setWidth(w.TabStrip2, x - 50);
    for (QWidget* c : { static_cast<QWidget*>(w.drvList), static_cast<QWidget*>(w.dirList),
             static_cast<QWidget*>(w.cboPat) })
        tw::setWidth(c, x - 150);
    tw::setWidth(w.filList, x - 130);

    // Centres the buttons under the group list; 577.5 is half their width of 1155. A list at 75
    // that is 1880 wide gives 437.5, rounded to 438.
    const int buttonsLeft = int(std::lround(tw::left(w.lstGroup) + tw::width(w.lstGroup) / 2.0 - 577.5));
    for (QPushButton* b : { w.cmdOpen, w.cmdNew, w.cmdEdit, w.cmdDelete })
        tw::setLeft(b, buttonsLeft);
    // Comes last because the font chosen for cboPat depends on the width it was given above.
    fitCaptions(w);
}

bool leftPaneShown(const EditorWindow& w)
{
    // Either page counts as the pane. isHidden() is true only for a control hidden itself, so the
    // answer is right even before the window is on screen.
    return (w.drvList && !w.drvList->isHidden()) || (w.lstGroup && !w.lstGroup->isHidden());
}

void resizeWindow(EditorWindow& w)
{
    // 1. The minimum size.
    if (!w.isMinimized()) {
        QSize grow = w.size();
        // resize() takes the size without the frame while the minimum includes it, so the frame's
        // share is taken off first.
        const int minW = tw::px(kMinWidth) - (w.frameGeometry().width() - w.width());
        const int minH = tw::px(kMinHeight) - (w.frameGeometry().height() - w.height());
        if (grow.width() < minW)
            grow.setWidth(minW);
        if (grow.height() < minH)
            grow.setHeight(minH);
        if (grow != w.size() && !w.isMaximized())
            w.resize(grow);
        if (RichTextBox* box = w.txtEdit[ActiveDocument])
            box->viewport()->update();
    }
    // 2. A maximised window too low to work in becomes a normal one.
    if (w.isMaximized() && windowHeight(w) < 5430) {
        const QSize screen = screenTwips(&w);
        w.showNormal();
        w.setGeometry(0, 0, tw::px(screen.width()), tw::px(screen.height() - 400));
    }

    // Read only now, because both steps above may have changed the window's size.
    const int innerW = w.scaleWidth();
    const int innerH = w.scaleHeight();

    // 3. Left pane heights.
    tw::setHeight(w.filList, innerH - 4450);
    // The list starts at 1800 and so ends at innerH - 2700, which leaves 200 above the first group
    // button.
    tw::setHeight(w.lstGroup, innerH - 4500);
    placeGroupButtons(w, innerH);

    // 4. Widths of the right side, from the splitter or from the left edge.
    const bool shown = leftPaneShown(w);
    const int r = innerW - tw::left(w.imgSplitter);
    // Picks the width left for a control: from the splitter when the left pane is shown, otherwise
    // from the window's left edge. With innerW 9000 and the splitter at 2000, span(200, 160) is
    // 6800 or 8840.
    auto span = [&](int paneShown, int paneHidden) { return shown ? r - paneShown : innerW - paneHidden; };
    frmEditor* b = browserVariant(w);
    if (b) {
        tw::setWidth(b->WebBrowser, span(200, 160));
        tw::setWidth(b->picBrowseTools, span(200, 160));
        tw::setWidth(b->cboAddress, tw::width(b->picBrowseTools) - tw::left(b->cboAddress) - 60);
        tw::setWidth(b->TabStrip, span(130, 90));
        tw::setWidth(w.picTabContainer[1], span(200, 160));
        tw::setWidth(w.HScroll1, span(260, 220));
    } else {
        tw::setWidth(w.HScroll1, span(240, 330));
    }
    tw::setWidth(w.picTabContainer[0], span(200, 160));
    const int boxWidth = span(335, 295);
    forEachBox(w, [&](RichTextBox* box) { tw::setWidth(box, boxWidth); });

    // 5. Heights of the right side and of the left pane's tabs.
    if (b) {
        tw::setHeight(b->WebBrowser, innerH - 2615);
        tw::setHeight(b->TabStrip, innerH - 1865);
        tw::setHeight(w.picTabContainer[1], innerH - 2240);
    }
    tw::setHeight(w.TabStrip2, innerH - 1865);
    tw::setHeight(w.picTabContainer[0], innerH - 2240);
    // A box starts 515 below its container's top and is 600 lower than the container, which leaves
    // 85 beneath it.
    forEachBox(w, [&](RichTextBox* box) { tw::setHeight(box, innerH - 2840); });
    tw::setHeight(w.imgSplitter, tw::height(b ? static_cast<QWidget*>(b->TabStrip) : w.TabStrip2) - 400);

    // 6. The top band.
    w.TabStrip1->setFixedTabWidthTwips(int(std::lround(innerW / 10.0 - 23)));
    tw::setWidth(w.TabStrip1, innerW - 110);
    for (int i = 0; i <= 9; ++i)
        tw::setWidth(w.btnTabContainer[i], innerW - 310);
    tw::setWidth(w.Frame1, innerW - 85);
    tw::setWidth(w.Toolbar1, innerW - 85 - 90);

    // 7. The tab row.
    fitTabRow(w);
}

// Scrolls and sizes the tab row so that the active document's tab can be seen. It reads the width
// of picTabContainer[0], so that has to be set before the call.
void fitTabRow(EditorWindow& w)
{
    if (!w.picTabContainer[0] || !w.fraTab)
        return;
    // Counts the existing slots up to the active one, slot 0 included. The active tab therefore
    // spans (n - 2) * TabWidth to (n - 1) * TabWidth within the row.
    int n = 0;
    for (int i = 0; i <= ActiveDocument; ++i)
        if (w.picTabBox.exists(i))
            ++n;
    // Width of all tabs; slot 0 is not counted as one.
    const int t = (w.picTabBox.count() - 1) * TabWidth;
    const int c = tw::width(w.picTabContainer[0]);
    const int v = c - kMargin;
    int rowLeft = tw::left(w.fraTab);
    auto scrollTo = [&](int left) {
        rowLeft = left;
        tw::setLeft(w.fraTab, rowLeft);
        // The bar counts in tens of twips. Its maximum is set before its value, because a scroll
        // bar cuts a value down to its present range.
        w.HScroll1->setMaximum(qMax(0, int(std::lround((t - v) / 10.0))));
        w.HScroll1->setValue(int(std::lround(-rowLeft / 10.0)));
    };
    // The active tab starts left of the view: the row moves so that this tab begins at 0. With n =
    // 5 the row goes to -3 * TabWidth.
    if (t > v && rowLeft < -(n - 2) * TabWidth)
        scrollTo(-(n - 2) * TabWidth);
    else if (t > v && rowLeft > c + kMargin - (n - 1) * TabWidth)
        scrollTo(c + kMargin - (n - 1) * TabWidth);
    tw::setWidth(w.fraTab, qMax(t, 0));
    w.HScroll1->setMaximum(qMax(0, int(std::lround((t - v) / 10.0))));
    // The row is scrolled so far that its end falls short of the view, as after a tab is closed or
    // the window widened. With t 9000, v 7000 and the row at -2500, it is pulled back to -2000.
    if (t > v && t < v + std::abs(rowLeft))
        scrollTo(-(t - v));
    // All tabs fit, so the row returns to 0, fills the view and needs no bar.
    if (t < v) {
        w.HScroll1->hide();
        tw::setLeft(w.fraTab, 0);
        tw::setWidth(w.fraTab, v);
    }
}

void showLeftPanePage(EditorWindow& w)
{
    // Item 2 is the group page and any other item the file page. The controls shown are also
    // raised, since both pages occupy the same place.
    const bool group = w.TabStrip2->SelectedItem() == 2;
    for (QWidget* c : { static_cast<QWidget*>(w.lstGroup), static_cast<QWidget*>(w.cmdOpen),
             static_cast<QWidget*>(w.cmdEdit), static_cast<QWidget*>(w.cmdDelete),
             static_cast<QWidget*>(w.cmdNew) }) {
        c->setVisible(group);
        if (group)
            c->raise();
    }
    for (QWidget* c : { static_cast<QWidget*>(w.drvList), static_cast<QWidget*>(w.dirList),
             static_cast<QWidget*>(w.cboPat), static_cast<QWidget*>(w.filList) }) {
        c->setVisible(!group);
        if (!group)
            c->raise();
    }
}

void splitterMouseDown(EditorWindow& w)
{
    // Only this bar, laid over the splitter at half its width, moves during the drag. The panes
    // keep their layout until the button is released.
    tw::place(w.picSplitter, tw::left(w.imgSplitter), tw::top(w.imgSplitter), tw::width(w.imgSplitter) / 2,
        tw::height(w.imgSplitter) + 10);
    w.picSplitter->show();
    w.picSplitter->raise();
    w.SplitterDragging = true;
}

void splitterMouseMove(EditorWindow& w, int xInImageTwips)
{
    if (!w.SplitterDragging)
        return;
    // The mouse position is relative to imgSplitter, which stays put during the drag, so adding
    // its left edge gives the position in the window. The bar is kept 500 from either side.
    const int p = tw::left(w.imgSplitter) + xInImageTwips;
    const int width = windowWidth(w);
    int bar = p;
    if (p < 500)
        bar = 500;
    else if (p > width - 500)
        bar = width - 500;
    tw::setLeft(w.picSplitter, bar);
}

void splitterMouseUp(EditorWindow& w)
{
    if (!w.SplitterDragging)
        return;
    // The bar may stand where the splitter is not allowed; the limits for x are applied when the
    // controls are sized.
    int x = tw::left(w.picSplitter);
    w.SizeControls(x);
    w.picSplitter->hide();
    w.SplitterDragging = false;
    ActivateDocument();
}

// ---- window place ----

namespace {
// The place the load gave the window (pixels, the frame's) and its state,
// kept for settleShownPlace.
constexpr const char* kPlaceProperty = "quorvelStoredPlace";
constexpr const char* kStateProperty = "quorvelStoredState";

// Gives no value for a missing or unreadable setting, so callers can tell that from a stored 0.
std::optional<double> storedNumber(const QString& key)
{
    const QString text = configValue(key).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
} // namespace

StoredPlace clampToScreen(StoredPlace place, QSize screen)
{
    // The far edge is checked before 0, so a window larger than the screen ends at 0 with its
    // title bar in reach. On a screen 1000 high, a height of 900 moves top 300 to 100; a height of
    // 1200 gives -200, then 0.
    if (place.top > screen.height() - place.height)
        place.top = screen.height() - place.height;
    if (place.top < 0)
        place.top = 0;
    if (place.left > screen.width() - place.width)
        place.left = screen.width() - place.width;
    if (place.left <= 0)
        place.left = 0;
    return place;
}

StoredPlace readStoredPlace(QSize screen)
{
    StoredPlace place;
    const QString stateText = configValue(QStringLiteral("frmEditorWinState"));
    if (stateText.isEmpty())
        saveConfig(QStringLiteral("frmEditorWinState"), QStringLiteral("2"));
    const std::optional<double> state = storedNumber(QStringLiteral("frmEditorWinState"));
    // Only "0" means normal; minimised (1), unreadable or unknown states open maximised.
    place.state = state && *state == 0 ? 0 : 2;

    // The fallback size, and the size used with the maximised state: a screen 15000 wide gives
    // 14500.
    place.width = screen.width() - 500;
    place.height = screen.height() - 500;
    place.top = 0;
    place.left = 0;
    if (place.state == 0) {
        // A size must be above 0 and below 1e7, or the fallback stands. Positions may be negative
        // here, and clampToScreen brings them back: a stored left of -300 ends as 0.
        auto sized = [](std::optional<double> v, int fallback) {
            return v && *v > 0 && *v < 1e7 ? int(std::lround(*v)) : fallback;
        };
        auto placed
            = [](std::optional<double> v) { return v && std::abs(*v) < 1e7 ? int(std::lround(*v)) : 0; };
        // The minimum is applied before the clamping at the end, which moves the window but does
        // not shrink it.
        place.width = qMax(kMinWidth, sized(storedNumber(QStringLiteral("frmEditorWidth")), place.width));
        place.height = qMax(kMinHeight, sized(storedNumber(QStringLiteral("frmEditorHeight")), place.height));
        place.top = placed(storedNumber(QStringLiteral("frmEditorTop")));
        place.left = placed(storedNumber(QStringLiteral("frmEditorLeft")));
    }
    return clampToScreen(place, screen);
}

void applyPlace(EditorWindow& w, const StoredPlace& place)
{
    // The stored size is the frame's, as are top and left; the frame's share
    // is known once a window manager has framed the window (settleShownPlace).
    // move() places the frame's corner.
    w.setProperty(kPlaceProperty,
        QRect(tw::px(place.left), tw::px(place.top), tw::px(place.width), tw::px(place.height)));
    // settleShownPlace reads both properties back, so this function has to run before it.
    w.setProperty(kStateProperty, place.state);
    w.resize(tw::px(place.width), tw::px(place.height));
    w.move(tw::px(place.left), tw::px(place.top));
    if (place.state == 2) {
        // Without a window manager nothing maximises, so fill the screen too.
        if (QScreen* s = w.screen())
            w.setGeometry(s->availableGeometry());
        w.setWindowState(Qt::WindowMaximized);
    } else {
        w.setWindowState(Qt::WindowNoState);
    }
}

void settleShownPlace(EditorWindow& w)
{
    // The same check runs up to three times and changes only what differs, so a window already in
    // place is not touched. The guarded pointer covers a window that has gone by then.
    const auto settle = [window = QPointer<EditorWindow>(&w)] {
        if (!window || !window->isVisible() || window->isMinimized())
            return;
        if (window->property(kStateProperty).toInt() == 2) {
            // A window holding a web view loses the state it was mapped with.
            if (!window->isMaximized())
                window->setWindowState(window->windowState() | Qt::WindowMaximized);
            return;
        }
        const QRect outer = window->property(kPlaceProperty).toRect();
        // The size is zero as long as no frame has been put around the window; nothing is
        // corrected then, and a later run tries again.
        const QSize frame = window->frameGeometry().size() - window->geometry().size();
        if (outer.isEmpty() || frame.isEmpty())
            return;
        // An outer size of 800 by 600 with a frame taking 10 by 30 leaves 790 by 570 for resize().
        const QSize inner = outer.size() - frame;
        if (window->size() != inner)
            window->resize(inner);
        if (window->frameGeometry().topLeft() != outer.topLeft())
            window->move(outer.topLeft());
    };
    settle();
    // A window manager frames, places and may un-maximise the window once
    // the first events have run: look again then, and once it has had time.
    const QString platform = QGuiApplication::platformName();
    // These platforms have no window manager that could still change the window, so the first run
    // is enough.
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    QTimer::singleShot(0, &w, settle);
    QTimer::singleShot(500, &w, settle);
}

void storePlace(const EditorWindow& w)
{
    // Lives until the function returns, so every value saved below falls within the one batch.
    SettingsStore::Batch batch;
    // A minimised window leaves the stored state alone, so the next start uses the state saved
    // before.
    if (!w.isMinimized())
        saveConfig(
            QStringLiteral("frmEditorWinState"), w.isMaximized() ? QStringLiteral("2") : QStringLiteral("0"));
    // One rectangle, the frame's: the size read back is the size stored.
    const QRect f = w.frameGeometry();
    auto put
        = [](const char* key, int twips) { saveConfig(QString::fromLatin1(key), QString::number(twips)); };
    put("frmEditorWidth", tw::fromPx(f.width()));
    put("frmEditorHeight", tw::fromPx(f.height()));
    put("frmEditorTop", tw::fromPx(f.top()));
    put("frmEditorLeft", tw::fromPx(f.left()));
}

// The whole screen, panels included, in twips: the widget's own screen, else the primary one, else
// 1024 by 768 pixels.
QSize screenTwips(const QWidget* w)
{
    QScreen* s = w ? w->screen() : nullptr;
    if (!s)
        s = QGuiApplication::primaryScreen();
    const QSize size = s ? s->size() : QSize(1024, 768);
    return QSize(tw::fromPx(size.width()), tw::fromPx(size.height()));
}

} // namespace Layout
