/*
 * Converts between twips and pixels, and reads or changes widget geometry in twips. Setters go
 * through px() and getters through fromPx(), so 100 twips become 7 pixels and read back as 105. A
 * null widget reads as 0 and is skipped by setters.
 */
#include "platform/Twips.h"

#include <QWidget>
#include <cmath>

namespace tw {

QRect rect(int l, int t, int wd, int ht)
{
    // Each value is rounded by itself, and a negative size passes through, whereas place() raises
    // it to 0.
    return QRect(px(l), px(t), px(wd), px(ht));
}

int px(double twips)
{
    return int(std::lround(twips / kPerPixel));
}
int fromPx(int pixels)
{
    return pixels * kPerPixel;
}
int left(const QWidget* w)
{
    return w ? fromPx(w->x()) : 0;
}
int top(const QWidget* w)
{
    return w ? fromPx(w->y()) : 0;
}
int width(const QWidget* w)
{
    return w ? fromPx(w->width()) : 0;
}
int height(const QWidget* w)
{
    return w ? fromPx(w->height()) : 0;
}
void setLeft(QWidget* w, int twips)
{
    if (w)
        w->move(px(twips), w->y());
}
void setTop(QWidget* w, int twips)
{
    if (w)
        w->move(w->x(), px(twips));
}
void setWidth(QWidget* w, int twips)
{
    if (w)
        w->resize(qMax(0, px(twips)), w->height());
}
void setHeight(QWidget* w, int twips)
{
    if (w)
        w->resize(w->width(), qMax(0, px(twips)));
}
void move(QWidget* w, int l, int t)
{
    if (w)
        w->move(px(l), px(t));
}
void place(QWidget* w, int l, int t, int wd, int ht)
{
    if (w)
        w->setGeometry(px(l), px(t), qMax(0, px(wd)), qMax(0, px(ht)));
}
} // namespace tw
