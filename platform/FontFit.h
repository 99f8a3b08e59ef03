#pragma once
// The caption-fitting font step. Layouts were designed for a narrower font
// than the desktop's; where a caption must keep its designed room, its font
// steps down by half points until the text fits, never below a floor.
#include <QFont>
#include <functional>

// `font` stepped down by half points from its own size until fits() holds or
// the next step would go below `smallest` points. A font that fits is given
// back as it is; a font without a point size (sized in pixels) too.
QFont fittedFont(QFont font, const std::function<bool(const QFont&)>& fits, qreal smallest = 6);
