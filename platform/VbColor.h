#pragma once
// Colour numbers as the settings and the editor's shared colours hold them:
// 0x00BBGGRR, red in the low byte. Numbers with the top bit set name a system
// colour by index (0x80000000 | index); they map to the application palette.
#include <QColor>

namespace VbColor {

QColor toQColor(int colourNumber);
int fromQColor(const QColor& colour);

inline int red(int colourNumber)
{
    return colourNumber & 0xFF;
}
inline int green(int colourNumber)
{
    return (colourNumber >> 8) & 0xFF;
}
inline int blue(int colourNumber)
{
    return (colourNumber >> 16) & 0xFF;
}
inline int rgb(int r, int g, int b)
{
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

} // namespace VbColor
