#include "platform/VbColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace VbColor {

namespace {
// The system colour indexes that stored settings of the old program can hold,
// mapped onto the nearest palette role.
QColor systemColour(int index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5: // window background
        return palette.color(QPalette::Base);
    case 8: // window text
        return palette.color(QPalette::Text);
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 14: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    default:
        return palette.color(QPalette::Window);
    }
}
} // namespace

QColor toQColor(int colourNumber)
{
    const auto bits = static_cast<unsigned>(colourNumber);
    if (bits & 0x80000000u)
        return systemColour(static_cast<int>(bits & 0xFFu));
    return QColor(red(colourNumber), green(colourNumber), blue(colourNumber));
}

int fromQColor(const QColor& colour)
{
    const QColor c = colour.toRgb();
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace VbColor
