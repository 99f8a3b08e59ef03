/*
 * Reads stored twips, measures screens, owner windows and captions, and keeps a tool window's
 * place from drifting through rounding. ToolPlace::apply places the window and remembers the twips
 * it was given; ToolPlace::current later weighs the window's pixels against them.
 */
#include "elements/ToolPlace.h"

#include "core/EditorShell.h"
#include "core/Settings.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

std::optional<int> storedConfigTwips(const QString& key)
{
    const QString text = configValue(key);
    if (text.trimmed().isEmpty() || !vbIsNumeric(text))
        return std::nullopt;
    return vbValInt(text);
}

QSize screenTwipsOf(const QWidget* window)
{
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // Without any screen, 1024 by 768 pixels stands in, so callers still get a usable size.
    const QRect rect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    return { tw::fromPx(rect.width()), tw::fromPx(rect.height()) };
}

WindowPlace ownerOuterPlace(const QWidget* window, QSize screenTwips)
{
    const QWidget* owner
        = window && window->parentWidget() ? window->parentWidget()->window() : ownerWindow();
    if (!owner)
        return { 0, 0, screenTwips.width(), screenTwips.height() };
    WindowPlace place = windowPlace(owner);
    // Left and top stay as windowPlace gave them; only the size is replaced by the one with the
    // frame.
    place.width = tw::fromPx(owner->frameGeometry().width());
    place.height = tw::fromPx(owner->frameGeometry().height());
    return place;
}

int captionFitTwips(const QString& caption)
{
    // The window manager's icon, buttons and padding, as a desktop draws them.
    constexpr int kDecorationPx = 110;
    QFont font = QApplication::font();
    font.setBold(true);
    return tw::fromPx(QFontMetrics(font).horizontalAdvance(caption) + kDecorationPx);
}

void ToolPlace::apply(QWidget* window, const WindowPlace& place, bool withSize)
{
    setWindowPlace(window, place, withSize);
    // The twips are kept as passed in, not read back from the window, because reading back would
    // return the rounded values.
    m_loaded = place;
    m_applied = true;
}

WindowPlace ToolPlace::current(const QWidget* window) const
{
    WindowPlace now = windowPlace(window);
    if (!m_applied || !window)
        return now;
    const QPoint corner = window->isWindow() ? window->frameGeometry().topLeft() : window->pos();
    // Each value is judged alone. A left of 2000 twips sits at pixel 133, which reads back as
    // 1995; while the corner is still at 133, 2000 is returned. Dragging the window sideways
    // changes left and keeps the remembered top.
    if (corner.x() == tw::px(m_loaded.left))
        now.left = m_loaded.left;
    if (corner.y() == tw::px(m_loaded.top))
        now.top = m_loaded.top;
    if (window->width() == tw::px(m_loaded.width))
        now.width = m_loaded.width;
    if (window->height() == tw::px(m_loaded.height))
        now.height = m_loaded.height;
    return now;
}
