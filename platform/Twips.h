#pragma once
// Window layouts are designed in twips, and places are stored in twips; the
// screen has 15 twips to the pixel. Every conversion goes through here.
#include <QRect>

class QWidget;

namespace tw {
constexpr int kPerPixel = 15;
// Rounded to the nearest pixel, halves away from zero: the one rounding rule
// for every place and size in the program.
int px(double twips);
int fromPx(int pixels);
// A rectangle given as left, top, width, height in twips, in pixels.
QRect rect(int left, int top, int width, int height);
int left(const QWidget* w);
int top(const QWidget* w);
int width(const QWidget* w);
int height(const QWidget* w);
void setLeft(QWidget* w, int twips);
void setTop(QWidget* w, int twips);
void setWidth(QWidget* w, int twips);
void setHeight(QWidget* w, int twips);
void move(QWidget* w, int left, int top);
void place(QWidget* w, int left, int top, int width, int height);
} // namespace tw
