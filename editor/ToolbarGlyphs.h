#pragma once
// The drawing pieces the toolbar pictures are made of: one colour family per
// toolbar page, a tag-like badge with a short name for buttons that write
// markup, a small window for buttons that open a dialog, and the sheets,
// arrows, grids and letters the other pictures share.
#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>
#include <functional>

namespace ToolbarGlyphs {

struct Tint {
    QColor fill;
    QColor edge;
    QColor ink;
};
inline const Tint kBlue { QColor(0xDC, 0xE8, 0xFA), QColor(0x2F, 0x5F, 0xB0), QColor(0x1A, 0x3C, 0x7A) };
inline const Tint kPurple { QColor(0xEC, 0xE0, 0xF6), QColor(0x74, 0x44, 0xA8), QColor(0x4E, 0x26, 0x7E) };
inline const Tint kGreen { QColor(0xDD, 0xF2, 0xDA), QColor(0x36, 0x86, 0x3A), QColor(0x1E, 0x5A, 0x22) };
inline const Tint kTeal { QColor(0xD6, 0xF0, 0xF0), QColor(0x1F, 0x80, 0x84), QColor(0x0E, 0x56, 0x5A) };
inline const Tint kOrange { QColor(0xFC, 0xE6, 0xCF), QColor(0xC0, 0x64, 0x10), QColor(0x84, 0x3E, 0x04) };
inline const Tint kBrown { QColor(0xF1, 0xE4, 0xD6), QColor(0x8A, 0x5A, 0x2E), QColor(0x5C, 0x36, 0x14) };
inline const Tint kMagenta { QColor(0xF8, 0xDC, 0xEE), QColor(0xB0, 0x2C, 0x80), QColor(0x7A, 0x12, 0x56) };
inline const Tint kOlive { QColor(0xF6, 0xF0, 0xC8), QColor(0x9A, 0x84, 0x10), QColor(0x62, 0x52, 0x00) };
inline const Tint kGrey { QColor(0xE6, 0xE6, 0xE6), QColor(0x60, 0x60, 0x60), QColor(0x30, 0x30, 0x30) };
inline const Tint kSteel { QColor(0xDE, 0xE6, 0xEC), QColor(0x4A, 0x64, 0x7C), QColor(0x24, 0x3A, 0x50) };

inline const QColor kPaper(0xFF, 0xFF, 0xFF);
inline const QColor kOutline(0x50, 0x50, 0x58);
inline const QColor kRed(0xC8, 0x20, 0x20);
inline const QColor kYellow(0xF0, 0xC8, 0x40);

using Draw = std::function<void(QPainter&)>;

// Text in a scalable font, centred in box; pixelSize 0 picks one by length.
void text(QPainter& p, const QRect& box, const QString& label, const QColor& ink, int pixelSize = 0,
    bool bold = true, bool italic = false, bool underline = false);
// Text in the 5-pixel bitmap alphabet, centred in box.
void pixelText(QPainter& p, const QRect& box, const QString& label, const QColor& ink);
Draw badge(const QString& label, const Tint& tint);
Draw window(const QString& label, const Tint& tint, const Draw& inside = {});
void page(QPainter& p, int x, int y, int w, int h);
void lines(QPainter& p, int x, int y, int w, int count, const QColor& c, int step = 2);
void cross(QPainter& p, int x, int y, int size);
void arrow(QPainter& p, bool right, const QColor& c, int y = 8);
void grid(QPainter& p, const QRect& r, int cols, int rows, const QColor& edge, int highlightRow = -1,
    const QColor& highlight = QColor());
void globe(QPainter& p, const QColor& c);

} // namespace ToolbarGlyphs
