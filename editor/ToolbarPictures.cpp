/*
 * Paints toolbar pictures in code and serves them by name as pixmaps. A table maps each name to a
 * drawing function, and a lookup runs that function once on a transparent pixmap and keeps the
 * result for later calls. The table is built on first use and does not change afterwards. Each
 * drawing starts with a fresh painter, sets the pens and brushes it needs, and paints back to
 * front, so the order of its calls decides what covers what.
 */
#include "editor/ToolbarPictures.h"

#include "editor/ToolbarGlyphs.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

using namespace ToolbarGlyphs;

// The returned reference stays valid for later calls because the table is a local static. Callers
// rely on this when they compare iterators from separate calls.
const QHash<QString, Draw>& drawings()
{
    // Filled by a lambda that is called on the spot, which lets the finished table be const.
    // Assigning a name twice would silently keep the later drawing.
    static const QHash<QString, Draw> table = [] {
        QHash<QString, Draw> d;
        // ---- standard toolbar ----
        d["NEW"] = [](QPainter& p) {
            page(p, 2, 0, 12, 16);
            // Reaches one column past the sheet, whose right edge is at x 13.
            p.fillRect(QRect(10, 9, 5, 5), kYellow);
        };
        d["OPEN"] = [](QPainter& p) {
            p.setPen(QColor(0x9A, 0x70, 0x10));
            p.setBrush(QColor(0xE8, 0xC0, 0x50));
            p.drawRect(QRectF(0.5, 3.5, 6, 3));
            // The body is painted after the tab and before the lighter front flap, which slants
            // over its lower part.
            p.drawRect(QRectF(0.5, 5.5, 13, 9));
            p.setBrush(QColor(0xF8, 0xDC, 0x78));
            QPolygonF flap;
            flap << QPointF(3.5, 8.5) << QPointF(15.5, 8.5) << QPointF(13.5, 14.5) << QPointF(0.5, 14.5);
            p.drawPolygon(flap);
        };
        d["SAVE"] = [](QPainter& p) {
            p.setPen(QColor(0x20, 0x30, 0x60));
            p.setBrush(QColor(0x3A, 0x5C, 0xA8));
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            p.fillRect(QRect(4, 2, 8, 5), kPaper);
            p.fillRect(QRect(9, 3, 2, 3), QColor(0x3A, 0x5C, 0xA8));
            p.fillRect(QRect(4, 10, 8, 5), QColor(0xD0, 0xD0, 0xD0));
        };
        d["CLOSE"] = [](QPainter& p) {
            page(p, 1, 0, 11, 14);
            // Runs from (8, 8) to (14, 14), so it straddles the sheet's lower right corner.
            cross(p, 8, 8, 6);
        };
        d["CLOSEALL"] = [](QPainter& p) {
            page(p, 4, 0, 10, 12);
            // The nearer sheet comes second and hides most of the first, leaving its top and right
            // edge in view.
            page(p, 1, 3, 10, 12);
            cross(p, 8, 8, 6);
        };
        d["PRINT"] = [](QPainter& p) {
            page(p, 4, 0, 8, 7);
            p.setPen(kOutline);
            p.setBrush(QColor(0xB8, 0xB8, 0xC0));
            p.drawRect(QRectF(0.5, 6.5, 15, 6));
            p.setBrush(kPaper);
            // Painted over the body, so this lower sheet appears to come out of the front.
            p.drawRect(QRectF(3.5, 10.5, 9, 5));
            p.fillRect(QRect(12, 8, 2, 1), QColor(0x20, 0xB0, 0x20));
        };
        d["FTP"] = [](QPainter& p) {
            // The globe must come first; the upward and the downward triangle lie on top of it.
            globe(p, QColor(0x6E, 0xA0, 0xD8));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x20, 0x90, 0x30));
            p.drawPolygon(QPolygonF({ QPointF(4, 7), QPointF(7.5, 2), QPointF(11, 7) }));
            p.setBrush(QColor(0xD0, 0x50, 0x10));
            p.drawPolygon(QPolygonF({ QPointF(5, 9), QPointF(8.5, 14), QPointF(12, 9) }));
        };
        d["TIDY"] = [](QPainter& p) {
            page(p, 1, 0, 12, 15);
            p.setPen(QPen(QColor(0x18, 0x98, 0x28), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // A polyline is not filled, so the white brush left behind by page has no effect here.
            p.drawPolyline(QPolygonF({ QPointF(4, 9), QPointF(7, 12.5), QPointF(14.5, 3.5) }));
        };
        d["BROWSE"] = [](QPainter& p) { globe(p, QColor(0x3C, 0x8C, 0xDC)); };
        d["SPELL"] = [](QPainter& p) {
            // Calls the bitmap lettering directly. The label is 11 wide and starts at x 2; the box
            // is exactly 5 high, so the letters take rows 1 to 5 and leave room for the tick.
            pixelText(p, QRect(0, 1, 16, 5), QStringLiteral("ABC"), kBlue.ink);
            p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({ QPointF(4, 11.5), QPointF(7, 14.5), QPointF(13, 9) }));
        };
        d["CUT"] = [](QPainter& p) {
            p.setPen(QPen(kOutline, 1.3));
            p.drawLine(QPointF(4, 1), QPointF(10.5, 10));
            p.drawLine(QPointF(12, 1), QPointF(5.5, 10));
            p.setPen(QPen(kRed, 1.6));
            p.setBrush(Qt::NoBrush);
            // The rings are drawn with an empty brush so that the ends of the blades are not
            // painted over.
            p.drawEllipse(QRectF(1.5, 10, 4.5, 4.5));
            p.drawEllipse(QRectF(10, 10, 4.5, 4.5));
        };
        d["COPY"] = [](QPainter& p) {
            page(p, 1, 0, 9, 11);
            // Overlaps the lower right of the first sheet, which is why it has to be the second
            // call.
            page(p, 6, 5, 9, 11);
            lines(p, 8, 10, 5, 3, kBlue.edge);
        };
        d["PASTE"] = [](QPainter& p) {
            p.setPen(QColor(0x70, 0x50, 0x20));
            p.setBrush(QColor(0xC8, 0x98, 0x50));
            p.drawRoundedRect(QRectF(1.5, 2.5, 10, 13), 1, 1);
            p.setBrush(QColor(0x90, 0x90, 0x98));
            p.drawRect(QRectF(4.5, 0.5, 4, 3));
            page(p, 6, 6, 9, 10);
        };
        d["UNDO"] = [](QPainter& p) {
            p.setPen(QPen(kBlue.edge, 2.2, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, with positive spans running
            // counterclockwise. This one starts at the left (180 degrees) and goes 250 degrees
            // clockwise over the top, ending at the lower right.
            p.drawArc(QRectF(3, 4, 10.5, 9.5), 180 * 16, -250 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue.edge);
            // Points down from the arc's starting point at the left, so the curve reads as turning
            // back.
            p.drawPolygon(QPolygonF({ QPointF(0, 8), QPointF(7, 8), QPointF(3.5, 13) }));
        };
        d["INDENT"] = [](QPainter& p) {
            lines(p, 1, 2, 14, 1, kOutline);
            // Four short lines at rows 5, 7, 9 and 11, leaving the left side free for the
            // triangle.
            lines(p, 7, 5, 8, 4, kOutline, 2);
            lines(p, 1, 14, 14, 1, kOutline);
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue.edge);
            p.drawPolygon(QPolygonF({ QPointF(1, 5), QPointF(5, 8), QPointF(1, 11) }));
        };
        d["UNINDENT"] = [](QPainter& p) {
            lines(p, 1, 2, 14, 1, kOutline);
            lines(p, 7, 5, 8, 4, kOutline, 2);
            lines(p, 1, 14, 14, 1, kOutline);
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue.edge);
            // The lines match those of INDENT; only the triangle is mirrored, with its tip at x 1
            // instead of x 5.
            p.drawPolygon(QPolygonF({ QPointF(5, 5), QPointF(1, 8), QPointF(5, 11) }));
        };
        // window runs here, while the table is being built, and returns the closure that is
        // stored. "<>" has two characters, so it is lettered in the scalable font.
        d["TAG"] = window(QStringLiteral("<>"), kBlue);
        d["TOGGLE"] = [](QPainter& p) {
            p.setPen(kOutline);
            p.setBrush(kPaper);
            p.drawRect(QRectF(0.5, 1.5, 15, 13));
            // The narrow left part takes columns 1 to 5, with the divider in column 6 and the
            // wider part to its right.
            p.fillRect(QRect(1, 2, 5, 12), QColor(0xF0, 0xE0, 0xA0));
            p.fillRect(QRect(6, 2, 1, 12), kOutline);
            lines(p, 2, 4, 3, 5, QColor(0x90, 0x70, 0x20));
            lines(p, 8, 4, 6, 5, kBlue.edge);
        };
        d["ABOUT"] = [](QPainter& p) {
            p.setPen(kBlue.ink);
            p.setBrush(kBlue.edge);
            p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
            // The explicit 12 replaces the 11 pixels that a single character gets by default.
            text(p, QRect(0, 0, 16, 16), QStringLiteral("?"), kPaper, 12);
        };

        // ---- General ----
        d["START"] = [](QPainter& p) {
            page(p, 2, 0, 12, 16);
            // The box starts at row 4 to keep the letter clear of the folded corner.
            text(p, QRect(2, 4, 12, 11), QStringLiteral("S"), kBlue.ink, 9);
        };
        d["BODY"] = [](QPainter& p) {
            page(p, 2, 0, 12, 16);
            p.fillRect(QRect(4, 6, 8, 8), QColor(0xB0, 0xD0, 0xF0));
            // Drawn over the tinted area, at rows 8, 10 and 12.
            lines(p, 5, 8, 6, 3, kBlue.ink);
        };
        d["TAGEDITOR"] = window(QStringLiteral("<>"), kBlue);
        d["BOLD"] = [](QPainter& p) { text(p, QRect(0, 0, 16, 16), QStringLiteral("B"), kBlue.ink, 14); };
        d["ITALICS"] = [](QPainter& p) {
            text(p, QRect(0, 0, 16, 16), QStringLiteral("I"), kBlue.ink, 14, true, true);
        };
        d["UNDERLINE"] = [](QPainter& p) {
            text(p, QRect(0, -1, 16, 15), QStringLiteral("U"), kBlue.ink, 13);
            // A filled bar instead of the font's own underline keeps its place and thickness
            // independent of the font.
            p.fillRect(QRect(3, 14, 10, 1), kBlue.ink);
        };
        d["PARAGRAPH"]
            = [](QPainter& p) { text(p, QRect(0, 0, 16, 16), QString(QChar(0x00B6)), kBlue.ink, 14); };
        d["BREAK"] = badge(QStringLiteral("BR"), kBlue);
        // Three letters that are all in the bitmap alphabet, so this badge gets the sharp
        // lettering, while BREAK with two letters uses the font.
        d["NBSP"] = badge(QStringLiteral("NBS"), kBlue);
        d["LINK"] = [](QPainter& p) {
            p.setPen(QPen(kBlue.edge, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(1, 5, 8, 5), 2.5, 2.5);
            // Shifted by 6 pixels across and 1 down, so the two links overlap between x 7 and 9.
            p.drawRoundedRect(QRectF(7, 6, 8, 5), 2.5, 2.5);
        };
        d["IMAGE"] = [](QPainter& p) {
            p.setPen(kOutline);
            p.setBrush(QColor(0xC8, 0xE4, 0xFA));
            p.drawRect(QRectF(0.5, 2.5, 15, 11));
            // The outline pen is switched off here so that the hills and the sun get no border.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x40, 0x98, 0x40));
            p.drawPolygon(QPolygonF(
                { QPointF(1, 13), QPointF(6, 7), QPointF(10, 11), QPointF(12, 9), QPointF(15, 13) }));
            p.setBrush(kYellow);
            p.drawEllipse(QRectF(10, 4, 3, 3));
        };
        // The empty label is never drawn, since a drawing for the inside is given.
        d["HREDIT"] = window(QString(), kBlue, [](QPainter& p) { p.fillRect(QRect(3, 9, 10, 2), kOutline); });
        d["SPECIAL"]
            = [](QPainter& p) { text(p, QRect(0, 0, 16, 16), QString(QChar(0x00A9)), kBlue.ink, 14, false); };
        d["CENTER"] = [](QPainter& p) {
            for (int i = 0; i < 5; ++i) {
                const int w = i % 2 ? 8 : 14;
                // Long and short lines alternate. A width of 14 starts at x 1 and a width of 8 at
                // x 4, so both are centred in 16 pixels.
                p.fillRect(QRect((16 - w) / 2, 2 + i * 3, w, 2), kOutline);
            }
        };
        d["RIGHT"] = [](QPainter& p) {
            for (int i = 0; i < 5; ++i) {
                const int w = i % 2 ? 8 : 14;
                // Subtracting the width lines up the right ends: 14 starts at x 1, 8 starts at x
                // 7, and both end in column 14.
                p.fillRect(QRect(15 - w, 2 + i * 3, w, 2), kOutline);
            }
        };
        d["COMMENT"] = badge(QStringLiteral("<!"), kGrey);
        d["MAILTO"] = [](QPainter& p) {
            p.setPen(kOutline);
            p.setBrush(kPaper);
            p.drawRect(QRectF(0.5, 3.5, 15, 10));
            // The flap runs from one top corner down to the middle and up to the other.
            p.drawPolyline(QPolygonF({ QPointF(0.5, 3.5), QPointF(8, 9.5), QPointF(15.5, 3.5) }));
        };
        d["COLOR"] = [](QPainter& p) {
            const QColor c[4] = { QColor(0xE0, 0x30, 0x30), QColor(0x30, 0xB0, 0x30),
                QColor(0x30, 0x60, 0xE0), QColor(0xF0, 0xC8, 0x20) };
            // The remainder picks the column and the quotient the row, so index 3 lands at (8, 8),
            // the lower right square.
            for (int i = 0; i < 4; ++i)
                p.fillRect(QRect(1 + (i % 2) * 7, 1 + (i / 2) * 7, 7, 7), c[i]);
            p.setPen(kOutline);
            p.setBrush(Qt::NoBrush);
            // Comes after the squares, which would otherwise cover its top and left edges.
            p.drawRect(QRectF(0.5, 0.5, 14, 14));
        };

        // ---- Fonts ----
        d["FONTEDITOR"] = window(QStringLiteral("A"), kPurple);
        d["BASEFONT"] = badge(QStringLiteral("BF"), kPurple);
        d["FONTUP"] = [](QPainter& p) {
            text(p, QRect(0, 2, 11, 14), QStringLiteral("A"), kPurple.ink, 12);
            // The sign sits in the upper right and overlaps the letter's box by two columns. Green
            // with a plus here and red with a minus in FONTDOWN set the two apart.
            text(p, QRect(9, 0, 7, 9), QStringLiteral("+"), kGreen.edge, 10);
        };
        d["FONTDOWN"] = [](QPainter& p) {
            text(p, QRect(0, 4, 11, 12), QStringLiteral("A"), kPurple.ink, 9);
            text(p, QRect(9, 0, 7, 9), QStringLiteral("-"), kRed, 11);
        };
        // The level makes both the name and the label, from H1 to H6.
        for (int h = 1; h <= 6; ++h)
            d[QStringLiteral("H%1").arg(h)] = badge(QStringLiteral("H%1").arg(h), kPurple);
        d["PRE"] = badge(QStringLiteral("PRE"), kPurple);
        d["SUB"] = [](QPainter& p) {
            text(p, QRect(0, 0, 11, 14), QStringLiteral("x"), kPurple.ink, 12);
            // The small figure sits low here and at the top in SUP, where the letter is moved down
            // by two pixels to make room.
            text(p, QRect(9, 8, 7, 8), QStringLiteral("2"), kPurple.edge, 7);
        };
        d["SUP"] = [](QPainter& p) {
            text(p, QRect(0, 2, 11, 14), QStringLiteral("x"), kPurple.ink, 12);
            text(p, QRect(9, 0, 7, 8), QStringLiteral("2"), kPurple.edge, 7);
        };
        d["STRONG"] = badge(QStringLiteral("S"), kPurple);
        d["EMPHASIS"] = badge(QStringLiteral("EM"), kPurple);

        // ---- Tables ----
        d["TABLEEDITOR"]
            = window(QString(), kGreen, [](QPainter& p) { grid(p, QRect(3, 6, 10, 7), 2, 2, kGreen.edge); });
        // Cells come out at 14 / 3 = 4 by 12 / 3 = 4, which puts the lines at x 1, 5, 9, 13 and y
        // 2, 6, 10, 14.
        d["TABLE"] = [](QPainter& p) { grid(p, QRect(1, 2, 14, 12), 3, 3, kGreen.edge); };
        d["TABLEROW"] = [](QPainter& p) {
            // Rows count from 0, so this tints the middle one, from y 6 to y 9.
            grid(p, QRect(1, 2, 14, 12), 3, 3, kGreen.edge, 1, QColor(0xA8, 0xDC, 0xA0));
        };
        d["TABLEHEAD"] = badge(QStringLiteral("TH"), kGreen);
        d["TABLEDATA"] = badge(QStringLiteral("TD"), kGreen);
        d["CAPTION"] = badge(QStringLiteral("CAP"), kGreen);
        d["QUICKTABLE"] = [](QPainter& p) {
            grid(p, QRect(1, 2, 14, 12), 3, 3, kGreen.edge, 0, QColor(0xA8, 0xDC, 0xA0));
            p.fillRect(QRect(2, 7, 8, 3), QColor(0xA8, 0xDC, 0xA0));
            grid(p, QRect(1, 2, 14, 12), 3, 3, kGreen.edge, -1);
            // The alpha of 110 lets the grid lines show through the tinted cells, which are the
            // first two columns of the first two rows.
            p.fillRect(QRect(2, 3, 8, 7), QColor(0x58, 0xB0, 0x58, 110));
        };

        // ---- Frames ----
        d["FRAMEWIZARD"] = window(QString(), kTeal, [](QPainter& p) {
            // The divider begins at row 6, under the title strip, and the next bar branches off it
            // to the right.
            p.fillRect(QRect(6, 6, 1, 8), kTeal.edge);
            p.fillRect(QRect(7, 9, 8, 1), kTeal.edge);
        });
        d["FRAMESET"] = [](QPainter& p) {
            p.setPen(kTeal.edge);
            p.setBrush(kPaper);
            p.drawRect(QRectF(0.5, 1.5, 15, 13));
            // Filled before the two dividing lines, so the one at x 5.5 keeps its full strength
            // along the tinted area.
            p.fillRect(QRect(1, 2, 4, 12), kTeal.fill);
            p.drawLine(QPointF(5.5, 2), QPointF(5.5, 14));
            p.drawLine(QPointF(6, 7.5), QPointF(15, 7.5));
        };
        d["FRAME"] = badge(QStringLiteral("FR"), kTeal);
        d["IFRAME"] = badge(QStringLiteral("IF"), kTeal);
        d["NOFRAME"] = badge(QStringLiteral("NF"), kTeal);
        d["BASE"] = badge(QStringLiteral("BT"), kTeal);

        // ---- Lists ----
        d["LIST"] = window(QString(), kOrange, [](QPainter& p) {
            // Rows 7, 9 and 11, each with a short mark and a longer line beside it.
            for (int i = 0; i < 3; ++i) {
                p.fillRect(QRect(3, 7 + i * 2, 2, 1), kOrange.edge);
                p.fillRect(QRect(6, 7 + i * 2, 7, 1), kOutline);
            }
        });
        d["UNORDERED"] = [](QPainter& p) {
            for (int i = 0; i < 3; ++i) {
                p.fillRect(QRect(1, 2 + i * 5, 3, 3), kOrange.edge);
                // One row below the top of the 3-pixel bullet, which centres the line on it.
                p.fillRect(QRect(6, 3 + i * 5, 9, 1), kOutline);
            }
        };
        d["ORDERED"] = [](QPainter& p) {
            for (int i = 0; i < 3; ++i) {
                // The boxes are 6 high but only 5 apart, so neighbours share a row; the figures
                // are 6 pixels in size to suit.
                text(p, QRect(0, i * 5, 6, 6), QString::number(i + 1), kOrange.ink, 6);
                p.fillRect(QRect(7, 3 + i * 5, 8, 1), kOutline);
            }
        };
        d["LISTITEM"] = badge(QStringLiteral("LI"), kOrange);
        d["DEFLIST"] = badge(QStringLiteral("DL"), kOrange);
        d["DEFTERM"] = badge(QStringLiteral("DT"), kOrange);
        d["DEF"] = badge(QStringLiteral("DD"), kOrange);
        d["MENU"] = badge(QStringLiteral("MN"), kOrange);

        // ---- Forms ----
        d["FORMEDITOR"] = window(QString(), kBrown, [](QPainter& p) {
            p.setPen(kOutline);
            p.setBrush(kPaper);
            // Takes the place of a label inside the window, below the title strip.
            p.drawRect(QRectF(3.5, 7.5, 9, 4));
        });
        d["FORMELEMENT"] = badge(QStringLiteral("FM"), kBrown);
        d["INPUT"] = [](QPainter& p) {
            p.setPen(kOutline);
            p.setBrush(kPaper);
            p.drawRect(QRectF(0.5, 4.5, 15, 7));
            // A thin upright bar near the left edge, like a text caret.
            p.fillRect(QRect(3, 6, 1, 4), kBrown.ink);
        };
        d["TEXTAREA"] = [](QPainter& p) {
            p.setPen(kOutline);
            p.setBrush(kPaper);
            p.drawRect(QRectF(0.5, 1.5, 15, 13));
            // The grey strip at the right stands for a scroll bar; the lines stop at x 9, short of
            // it.
            p.fillRect(QRect(12, 2, 3, 12), QColor(0xD8, 0xD8, 0xD8));
            lines(p, 2, 4, 8, 4, kBrown.edge, 2);
        };
        d["SELECT"] = [](QPainter& p) {
            p.setPen(kOutline);
            p.setBrush(kPaper);
            p.drawRect(QRectF(0.5, 4.5, 15, 7));
            p.fillRect(QRect(10, 5, 5, 6), QColor(0xD8, 0xD8, 0xD8));
            // Without this the triangle would be drawn with an outline and grow thicker.
            p.setPen(Qt::NoPen);
            p.setBrush(kOutline);
            p.drawPolygon(QPolygonF({ QPointF(10.5, 7), QPointF(14.5, 7), QPointF(12.5, 9.5) }));
        };
        d["OPTION"] = badge(QStringLiteral("OP"), kBrown);
        d["OPTIONSEL"] = badge(QStringLiteral("OS"), kBrown);
        d["MULTIPLE"] = badge(QStringLiteral("MU"), kBrown);

        // ---- Style ----
        d["STYEDITOR"] = window(QStringLiteral("CSS"), kMagenta);
        d["STYLINK"] = badge(QStringLiteral("LK"), kMagenta);
        // S, T and Y are all in the bitmap alphabet, so this label is drawn sharp, unlike its
        // two-character neighbours.
        d["STYLETAG"] = badge(QStringLiteral("STY"), kMagenta);
        d["CLASS"] = badge(QStringLiteral(".C"), kMagenta);
        d["ID"] = badge(QStringLiteral("#"), kMagenta);
        d["IMPORT"] = badge(QStringLiteral("!"), kMagenta);
        d["CLASS_ATTR"] = badge(QStringLiteral("CL"), kMagenta);
        d["ID_ATTR"] = badge(QStringLiteral("ID"), kMagenta);
        d["STYCOMMENT"] = badge(QStringLiteral("/*"), kGrey);

        // ---- Scripts ----
        d["SCRIPTEDITOR"] = window(QStringLiteral("JS"), kOlive);
        // Same letters as the editor's picture, told apart by the badge shape against the window
        // frame.
        d["SCRIPT"] = badge(QStringLiteral("JS"), kOlive);
        d["SCRIPTCOMMENT"] = badge(QStringLiteral("//"), kGrey);
        d["WRITE"] = badge(QStringLiteral("WR"), kOlive);
        d["ALERT"] = [](QPainter& p) {
            p.setPen(QColor(0x90, 0x70, 0x00));
            p.setBrush(kYellow);
            p.drawPolygon(QPolygonF({ QPointF(8, 1), QPointF(15.5, 14.5), QPointF(0.5, 14.5) }));
            // The box starts at row 4 because the triangle is too narrow for the mark near its
            // tip.
            text(p, QRect(0, 4, 16, 11), QStringLiteral("!"), QColor(0x20, 0x20, 0x20), 10);
        };
        // Lower case and the olive tint keep this apart from the IFRAME badge, which reads "IF" in
        // teal.
        d["IF"] = badge(QStringLiteral("if"), kOlive);
        d["ELSE"] = badge(QStringLiteral("el"), kOlive);
        d["FOR"] = badge(QStringLiteral("FOR"), kOlive);
        d["FUNCTION"] = badge(QStringLiteral("fn"), kOlive);

        // ---- Misc ----
        d["MAP"] = badge(QStringLiteral("MAP"), kGrey);
        // This name gets a pixmap 17 pixels wide, and the badge takes its width from there.
        d["META"] = badge(QStringLiteral("MET"), kGrey);
        d["EMBED"] = badge(QStringLiteral("EMB"), kGrey);
        d["APPLET"] = badge(QStringLiteral("APP"), kGrey);
        d["OBJECT"] = badge(QStringLiteral("OBJ"), kGrey);
        d["MARQUEE"] = badge(QStringLiteral("MQ"), kGrey);
        d["BGSOUND"] = [](QPainter& p) {
            p.setPen(kOutline);
            p.setBrush(QColor(0x70, 0x70, 0x78));
            p.drawPolygon(QPolygonF({ QPointF(1.5, 5.5), QPointF(4.5, 5.5), QPointF(8.5, 1.5),
                QPointF(8.5, 14.5), QPointF(4.5, 10.5), QPointF(1.5, 10.5) }));
            p.setPen(QPen(kBlue.edge, 1.3));
            p.setBrush(Qt::NoBrush);
            // Spans 120 degrees centred on the right-hand side, from 60 below to 60 above. The
            // second arc uses a larger ellipse with the same angles, giving two nested waves.
            p.drawArc(QRectF(6, 4, 6, 8), -60 * 16, 120 * 16);
            p.drawArc(QRectF(6, 1, 9, 14), -60 * 16, 120 * 16);
        };

        // ---- User ----
        for (int n = 1; n <= 14; ++n)
            d[QStringLiteral("USER%1").arg(n)] = badge(QString::number(n), kSteel);

        // ---- browser pane ----
        d["BACK"] = [](QPainter& p) { arrow(p, false, QColor(0x30, 0x90, 0x40)); };
        // Shares its colour and default height with BACK; only the direction differs.
        d["FORWARD"] = [](QPainter& p) { arrow(p, true, QColor(0x30, 0x90, 0x40)); };
        d["STOP"] = [](QPainter& p) {
            QPolygonF oct;
            // A 15-pixel square with 4.5 pixels cut from each corner.
            oct << QPointF(5, 0.5) << QPointF(11, 0.5) << QPointF(15.5, 5) << QPointF(15.5, 11)
                << QPointF(11, 15.5) << QPointF(5, 15.5) << QPointF(0.5, 11) << QPointF(0.5, 5);
            p.setPen(kRed.darker(140));
            p.setBrush(kRed);
            p.drawPolygon(oct);
            p.fillRect(QRect(4, 7, 8, 2), kPaper);
        };
        d["REFRESH"] = [](QPainter& p) {
            p.setPen(QPen(QColor(0x30, 0x90, 0x40), 2.2, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            // Starts at the top and runs 280 degrees counterclockwise, stopping at 10 degrees,
            // just above the right-hand side. The 80 degrees left open are the upper right part.
            p.drawArc(QRectF(2.5, 2.5, 11, 11), 90 * 16, 280 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x30, 0x90, 0x40));
            // Sits at the arc's starting point at the top and points right, into the gap.
            p.drawPolygon(QPolygonF({ QPointF(7, 0), QPointF(12, 3), QPointF(7, 6.5) }));
        };
        d["HOME"] = [](QPainter& p) {
            p.setPen(kRed.darker(140));
            p.setBrush(kRed);
            p.drawPolygon(QPolygonF({ QPointF(8, 1), QPointF(15.5, 8), QPointF(0.5, 8) }));
            p.setPen(kOutline);
            p.setBrush(QColor(0xF4, 0xE8, 0xC8));
            p.drawRect(QRectF(2.5, 8.5, 11, 6));
            // Painted over the front wall and reaching its lower edge.
            p.fillRect(QRect(7, 10, 3, 5), QColor(0x8A, 0x5A, 0x2E));
        };
        d["QUORVEL"] = [](QPainter& p) {
            p.setPen(kBlue.ink);
            p.setBrush(kBlue.fill);
            p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
            text(p, QRect(0, 0, 16, 16), QStringLiteral("Q"), kBlue.ink, 11);
        };
        return d;
    }();
    return table;
}

} // namespace

namespace ToolbarPictures {

const QStringList& names()
{
    static const QStringList list = [] {
        // A hash gives its keys in no dependable order, so they are sorted to make the list
        // stable. The static holds the result, and the sort runs once.
        QStringList l = drawings().keys();
        l.sort();
        return l;
    }();
    return list;
}

bool exists(const QString& resourceName)
{
    // The match is exact and case-sensitive: "New" is not found, "NEW" is.
    return drawings().contains(resourceName);
}

QPixmap picture(const QString& resourceName)
{
    // Grows by one pixmap per name drawn. QPixmap needs a running QGuiApplication, so the first
    // call must come after that has been created.
    static QHash<QString, QPixmap> cache;
    if (const auto it = cache.constFind(resourceName); it != cache.constEnd())
        return *it;
    const auto draw = drawings().constFind(resourceName);
    // An unknown name gives a null pixmap and is not cached.
    if (draw == drawings().constEnd())
        return {};
    // Drawn at one device pixel per picture pixel: scaling would blur the edges.
    QPixmap pixmap(resourceName == QLatin1String("META") ? 17 : 16, 16);
    // A new pixmap has undefined contents, so it must be cleared before drawing; transparency also
    // lets the button's background show around the shapes.
    pixmap.fill(Qt::transparent);
    {
        // The scope ends the painter before the pixmap is copied into the cache, because a pixmap
        // should not be copied while it is being painted on.
        QPainter p(&pixmap);
        // Smooths slanted edges and curves. Straight one-pixel outlines stay crisp because the
        // drawings place them on half coordinates.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        (*draw)(p);
    }
    cache.insert(resourceName, pixmap);
    // The cache and the caller share the pixel data until one of them changes it, so returning by
    // value is cheap and a caller's edits do not reach the cache.
    return pixmap;
}

} // namespace ToolbarPictures
