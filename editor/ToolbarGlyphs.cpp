/*
 * Supplies the shared shapes from which small toolbar pictures are painted. Some functions paint
 * at once on the given painter, while badge and window return a closure that paints later. Both
 * closures choose between two kinds of lettering: a bitmap alphabet for longer labels it fully
 * covers, and a scalable font for the rest. The painting functions leave their pen and brush set
 * on the painter, so a caller must set its own before drawing further shapes.
 */
#include "editor/ToolbarGlyphs.h"

#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

namespace ToolbarGlyphs {

// Longer labels get smaller letters: 11 pixels for one character, 8 for two, 6 from three on,
// where the face is narrowed as well.
static QFont labelFont(int length)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(length <= 1 ? 11 : length == 2 ? 8 : 6);
    if (length >= 3)
        f.setStretch(QFont::SemiCondensed);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void text(QPainter& p, const QRect& box, const QString& label, const QColor& ink, int pixelSize, bool bold,
    bool italic, bool underline)
{
    // A pixel size of 0 keeps the size chosen by length. The bold flag is applied either way and
    // overrides the font's default.
    QFont f = labelFont(int(label.size()));
    if (pixelSize > 0)
        f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, label);
}

// A 5-pixel-high bitmap alphabet for labels of three letters: at that size a
// scalable font smears into grey, these stay sharp.
static const QHash<QChar, QStringList>& pixelGlyphs()
{
    static const QHash<QChar, QStringList> g = {
        { 'A', { ".#.", "#.#", "###", "#.#", "#.#" } },
        { 'B', { "##.", "#.#", "##.", "#.#", "##." } },
        { 'C', { ".##", "#..", "#..", "#..", ".##" } },
        { 'E', { "###", "#..", "##.", "#..", "###" } },
        { 'F', { "###", "#..", "##.", "#..", "#.." } },
        { 'J', { "..#", "..#", "..#", "#.#", ".#." } },
        { 'M', { "#...#", "##.##", "#.#.#", "#...#", "#...#" } },
        { 'N', { "#..#", "##.#", "#.##", "#..#", "#..#" } },
        { 'O', { ".#.", "#.#", "#.#", "#.#", ".#." } },
        { 'P', { "##.", "#.#", "##.", "#..", "#.." } },
        { 'R', { "##.", "#.#", "##.", "#.#", "#.#" } },
        { 'S', { ".##", "#..", ".#.", "..#", "##." } },
        { 'T', { "###", ".#.", ".#.", ".#.", ".#." } },
        { 'Y', { "#.#", "#.#", ".#.", ".#.", ".#." } },
    };
    return g;
}

// Each letter takes its own width plus a one-pixel gap, and the gap after the last letter is taken
// off. "CAP" gives 4 + 4 + 4 - 1 = 11, "MAP" gives 13 because M is five wide. An empty label stays
// at 0.
static int pixelTextWidth(const QString& label)
{
    int w = 0;
    for (QChar c : label)
        w += int(pixelGlyphs().value(c).value(0).size()) + 1;
    return qMax(0, w - 1);
}

// Draws the label centred in box, one filled square per lit pixel.
void pixelText(QPainter& p, const QRect& box, const QString& label, const QColor& ink)
{
    // In a box 16 wide, "CAP" starts (16 - 11) / 2 = 2 pixels from the left; the odd pixel goes to
    // the right side.
    int x = box.left() + (box.width() - pixelTextWidth(label)) / 2;
    const int y = box.top() + (box.height() - 5) / 2;
    for (QChar c : label) {
        const QStringList rows = pixelGlyphs().value(c);
        for (int r = 0; r < rows.size(); ++r)
            for (int col = 0; col < rows[r].size(); ++col)
                if (rows[r][col] == QLatin1Char('#'))
                    p.fillRect(QRect(x + col, y + r, 1, 1), ink);
        // Must advance by the same amount as pixelTextWidth counts, or the label would sit off
        // centre.
        x += int(rows.value(0).size()) + 1;
    }
}

static bool isPixelLabel(const QString& label)
{
    // One missing letter sends the whole label to the scalable font, so the two styles never mix.
    // The alphabet has capitals only: "FOR" qualifies, "for" does not.
    if (label.size() < 3)
        return false;
    for (QChar c : label)
        if (!pixelGlyphs().contains(c))
            return false;
    return true;
}

// A tag: a tinted box with the element's short name, for buttons that write markup.
Draw badge(const QString& label, const Tint& t)
{
    // Label and tint are copied into the closure, since it may run long after the arguments are
    // gone.
    return [label, t](QPainter& p) {
        // Taken from the device, so the box also fills a picture that is 17 pixels wide.
        const int w = p.device()->width();
        p.setPen(t.edge);
        p.setBrush(t.fill);
        // With antialiasing on, a one-pixel line centred on a half coordinate covers exactly one
        // row or column; on whole coordinates it would blur over two.
        p.drawRoundedRect(QRectF(0.5, 2.5, w - 1, 11), 2, 2);
        if (isPixelLabel(label))
            pixelText(p, QRect(0, 3, w, 10), label, t.ink);
        else
            text(p, QRect(0, 2, w, 12), label, t.ink);
    };
}

// A small window with a title bar, for buttons that open a dialog.
Draw window(const QString& label, const Tint& t, const Draw& inside)
{
    // Unlike badge, the frame is laid out for a picture 16 pixels wide.
    return [label, t, inside](QPainter& p) {
        p.setPen(kOutline);
        p.setBrush(kPaper);
        p.drawRect(QRectF(0.5, 1.5, 15, 13));
        p.fillRect(QRect(1, 2, 15, 3), t.edge);
        p.fillRect(QRect(12, 3, 2, 1), kPaper);
        // A drawing passed as inside takes precedence, and the label is then ignored. It paints in
        // the coordinates of the whole picture, so it has to keep below the title strip, which
        // ends at row 4.
        if (inside)
            inside(p);
        else if (isPixelLabel(label))
            pixelText(p, QRect(1, 5, 15, 10), label, t.ink);
        else
            text(p, QRect(1, 5, 15, 10), label, t.ink, label.size() <= 1 ? 9 : label.size() == 2 ? 7 : 6);
    };
}

// A sheet of paper with a folded corner.
void page(QPainter& p, int x, int y, int w, int h)
{
    QPainterPath path;
    path.moveTo(x + 0.5, y + 0.5);
    // The outline cuts four pixels off the top right corner; the two lines drawn last add the fold
    // there.
    path.lineTo(x + w - 4.5, y + 0.5);
    path.lineTo(x + w - 0.5, y + 4.5);
    path.lineTo(x + w - 0.5, y + h - 0.5);
    path.lineTo(x + 0.5, y + h - 0.5);
    path.closeSubpath();
    p.setPen(kOutline);
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(x + w - 4.5, y + 0.5), QPointF(x + w - 4.5, y + 4.5));
    p.drawLine(QPointF(x + w - 4.5, y + 4.5), QPointF(x + w - 0.5, y + 4.5));
}

void lines(QPainter& p, int x, int y, int w, int count, const QColor& c, int step)
{
    for (int i = 0; i < count; ++i)
        p.fillRect(QRect(x, y + i * step, w, 1), c);
}

void cross(QPainter& p, int x, int y, int size)
{
    p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(x, y, x + size, y + size);
    p.drawLine(x + size, y, x, y + size);
}

void arrow(QPainter& p, bool right, const QColor& c, int y)
{
    // The horizontal positions are fixed for a 16-pixel picture; only the height of the centre
    // line can be chosen.
    QPolygonF head;
    if (right)
        head << QPointF(15, y) << QPointF(9, y - 6) << QPointF(9, y + 6);
    else
        head << QPointF(1, y) << QPointF(7, y - 6) << QPointF(7, y + 6);
    p.setPen(c.darker(140));
    p.setBrush(c);
    p.drawPolygon(head);
    // Painted after the head and overlapping its base by a pixel, so the shaft hides the head's
    // outline where they join.
    p.fillRect(right ? QRect(3, y - 2, 7, 5) : QRect(6, y - 2, 7, 5), c);
}

void grid(QPainter& p, const QRect& r, int cols, int rows, const QColor& edge, int highlightRow,
    const QColor& highlight)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawRect(r);
    // Whole-number cell sizes keep the lines sharp but may leave a strip at the right or bottom:
    // 14 pixels over 3 columns gives cells of 4 and lines at offsets 0, 4, 8 and 12. Both counts
    // must be above zero.
    const int cw = r.width() / cols;
    const int rh = r.height() / rows;
    // Filled before the lines so that they stay visible on top. A negative row means no highlight.
    if (highlightRow >= 0)
        p.fillRect(QRect(r.left(), r.top() + highlightRow * rh, r.width(), rh), highlight);
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    // One line more than there are columns, to close the last cell.
    for (int c = 0; c <= cols; ++c)
        p.drawLine(r.left() + c * cw, r.top(), r.left() + c * cw, r.top() + rows * rh);
    for (int row = 0; row <= rows; ++row)
        p.drawLine(r.left(), r.top() + row * rh, r.left() + cols * cw, r.top() + row * rh);
}

void globe(QPainter& p, const QColor& c)
{
    p.setPen(c.darker(150));
    p.setBrush(c);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QColor(0xFF, 0xFF, 0xFF, 180));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5.5, 1.5, 5, 13));
    p.drawLine(QPointF(2, 8), QPointF(14, 8));
    p.drawLine(QPointF(3, 5), QPointF(13, 5));
    p.drawLine(QPointF(3, 11), QPointF(13, 11));
}

} // namespace ToolbarGlyphs
