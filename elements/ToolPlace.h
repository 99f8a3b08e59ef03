#pragma once
// The remembered size and place of the element tool windows, read from and
// written to section "Config" in twips.
//
// A window keeps the twips it loaded with and writes them back unchanged
// while its pixels still match them, so a window the user did not move or
// size stores exactly what it read (15 twips a pixel would otherwise round
// 2000 to 1995).
#include "kit/WindowHelpers.h"

#include <QString>
#include <optional>

class QWidget;

// A stored twips value; nothing when the key is missing, empty or not a number.
std::optional<int> storedConfigTwips(const QString& key);

// The main window's place with its outer size (the frame included where it
// is known); the whole screen when there is none.
WindowPlace ownerOuterPlace(const QWidget* window, QSize screenTwips);
// The size of the screen that shows the window (or the main one), in twips.
QSize screenTwipsOf(const QWidget* window);

// The outer width, in twips, at which a caption shows whole in a title bar
// beside the window manager's icon and buttons: a narrow tool window designed
// for a narrower font would show only its first and last letters. Title bars
// draw captions bold in about the application's font.
int captionFitTwips(const QString& caption);

class ToolPlace {
public:
    // Moves (and with withSize sizes) the window to `place` and remembers it.
    void apply(QWidget* window, const WindowPlace& place, bool withSize);
    // The window's place now: the remembered twips where the pixels still match.
    WindowPlace current(const QWidget* window) const;

private:
    WindowPlace m_loaded;
    bool m_applied = false;
};
