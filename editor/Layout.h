#pragma once
// The main window's layout in twips (15 to the pixel): the resize rules, the
// two panes at a splitter position, the splitter drag, the left pane's tabs,
// and the window place kept between runs.
#include "platform/Twips.h"

#include <QRect>
#include <QSize>
#include <QString>

class EditorWindow;
class QWidget;

namespace Layout {

constexpr int kMinWidth = 7600;
constexpr int kMinHeight = 5460;
constexpr int kSplitterStart = 2000;
constexpr int kMargin = 54;

// The design places of every control (called once from the constructor).
void placeDesignControls(EditorWindow& w);
// The panes at splitter position x (clamped to 2000 .. half the window's width; written back).
void sizeControls(EditorWindow& w, int& x);
// The window's resize handler.
void resizeWindow(EditorWindow& w);
// The tab row brought to the active tab after a resize.
void fitTabRow(EditorWindow& w);
// "Individual" or "Group" chosen in TabStrip2.
void showLeftPanePage(EditorWindow& w);
bool leftPaneShown(const EditorWindow& w);

// Splitter drag, x in twips within the splitter image.
void splitterMouseDown(EditorWindow& w);
void splitterMouseMove(EditorWindow& w, int xInImageTwips);
void splitterMouseUp(EditorWindow& w);

// ---- window place ----
struct StoredPlace {
    int state = 2; // 0 normal, 2 maximised
    int width = 0;
    int height = 0;
    int top = 0;
    int left = 0;
};
// The place the load gives the window: stored values read with their
// defaults (an empty or unreadable value takes the default; a state of 1 or
// anything but 0 and 2 becomes maximised), pulled onto a screen of
// screenTwips. Writes "2" for a missing state, as a first start does.
StoredPlace readStoredPlace(QSize screenTwips);
StoredPlace clampToScreen(StoredPlace place, QSize screenTwips);
void applyPlace(EditorWindow& w, const StoredPlace& place);
// After the window is shown: maximised again when it should be (a window
// manager drops the state of a window holding a web view), otherwise the
// stored frame size and place once the frame's share is known.
void settleShownPlace(EditorWindow& w);
// Stores state (unless minimised) and the frame's width, height, top and left.
void storePlace(const EditorWindow& w);

// The screen the window uses, in twips.
QSize screenTwips(const QWidget* w);

} // namespace Layout
