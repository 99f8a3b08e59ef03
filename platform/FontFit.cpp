#include "platform/FontFit.h"

QFont fittedFont(QFont font, const std::function<bool(const QFont&)>& fits, qreal smallest)
{
    if (font.pointSizeF() <= 0)
        return font;
    while (!fits(font) && font.pointSizeF() - 0.5 >= smallest)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}
