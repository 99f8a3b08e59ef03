#include "platform/VbColor.h"

#include "platform/VbNumbers.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace VbColor {

namespace {

constexpr quint32 kSystemFlag = 0x80000000u;

// The system colour indexes, mapped onto the nearest palette role.
QColor systemColour(int index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0: // scroll bars
    case 15: // button face
        return palette.color(QPalette::Button);
    case 2: // active title bar
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 3: // inactive title bar
        return palette.color(QPalette::Inactive, QPalette::Highlight);
    case 5: // window background
        return palette.color(QPalette::Base);
    case 6: // window frame
    case 21: // 3D dark shadow
        return palette.color(QPalette::Shadow);
    case 7: // menu text
        return palette.color(QPalette::WindowText);
    case 8: // window text
        return palette.color(QPalette::Text);
    case 9: // title bar text
    case 14: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 12: // application workspace
    case 16: // button shadow
        return palette.color(QPalette::Dark);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 19: // inactive title bar text
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case 20: // 3D highlight
        return palette.color(QPalette::Light);
    case 22: // 3D light
        return palette.color(QPalette::Midlight);
    case 23: // tip text
        return palette.color(QPalette::ToolTipText);
    case 24: // tip background
        return palette.color(QPalette::ToolTipBase);
    default: // desktop, menu bar, borders and unknown indexes
        return palette.color(QPalette::Window);
    }
}

} // namespace

int numberFromText(const QString& text)
{
    const double value = vbVal(text);
    // Junk beyond 32 bits has no colour to give.
    if (!std::isfinite(value) || value < -2147483648.0 || value > 4294967295.0)
        return 0;
    return int(quint32(qint64(vbRound(value))));
}

QColor toQColor(int colourNumber)
{
    const auto bits = quint32(colourNumber);
    if ((bits & 0xFF000000u) == kSystemFlag)
        return systemColour(int(bits & 0xFFu));
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

QColor fromText(const QString& text)
{
    return toQColor(numberFromText(text));
}

int fromQColor(const QColor& colour)
{
    const QColor c = colour.toRgb();
    return rgb(c.red(), c.green(), c.blue());
}

QString toText(const QColor& colour)
{
    return QString::number(fromQColor(colour));
}

int red(int colourNumber)
{
    return toQColor(colourNumber).red();
}

int green(int colourNumber)
{
    return toQColor(colourNumber).green();
}

int blue(int colourNumber)
{
    return toQColor(colourNumber).blue();
}

} // namespace VbColor
