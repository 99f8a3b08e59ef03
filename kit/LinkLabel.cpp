/*
 * Draws an address as a link whose colour follows the mouse button and turns a left click into a
 * signal.
 */
#include "kit/LinkLabel.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(const QString& address, QWidget* parent)
    : QLabel(address, parent)
{
    QFont font = linkFont();
    font.setUnderline(true);
    setFont(font);
    if (!address.isEmpty())
        setCursor(Qt::PointingHandCursor);
    setColour("red");
    // Comes after the font is set, so that the size fits the text as drawn.
    adjustSize();
}

// Comes back without the underline, which the constructor adds for itself.
QFont LinkLabel::linkFont(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(bold);
    return font;
}

void LinkLabel::setColour(const char* colour)
{
    setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    setColour("yellow");
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    setColour("red");
    QLabel::mouseReleaseEvent(event);
    if (text().isEmpty())
        return;
    // Qt sends the release to the label that took the press, even outside it, so dragging off
    // before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}
