/*
 * Builds nine labelled boxes once, in the constructor, and afterwards only moves, shows, hides,
 * renames and recolours them. boxPlaces is a pure table lookup in twips that serves both the
 * constructor's starting picture and layOut, and its list order is the box index used by every
 * other method. Names live in the labels alone, so hiding a box keeps its name. layOut does not
 * touch the labels, so centreLabels has to follow it once box sizes have changed. Clicks leave as
 * boxClicked; colouring the box is left to whoever calls select.
 */
#include "wizards/FramePreview.h"

#include "kit/WindowHelpers.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

const QColor kGround(0xC0, 0xC0, 0xC0);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kYellow(0xFF, 0xFF, 0x00);

constexpr int kWidth = 3915;
constexpr int kRowsHeight = 2655;
constexpr int kColumnsHeight = 2685;

// Offsets along one axis and the size shared by all parts. Unused starts are zero. Three rows, for
// example, start at 0, 870 and 1740 and are 855 high, which leaves gaps of 15.
struct Span {
    int starts[3];
    int extent;
};

// Rows preview: the tops of 2 or 3 rows and their height; the lefts of 1 to 3
// frames in a row and their width.
constexpr Span kRowTops[] = { { { 0, 1320 }, 1290 }, { { 0, 870, 1740 }, 855 } };
// Indexed by frame count minus one; a single frame spans the full 3915 of kWidth.
constexpr Span kRowFrames[] = { { { 0 }, 3915 }, { { 0, 1975 }, 1945 }, { { 0, 1290, 2580 }, 1275 } };
// Columns preview: the lefts of 2 or 3 columns and their width; the tops of 1
// to 3 frames in a column and their height (three frames stand a little
// differently under two columns than under three).
constexpr Span kColumnLefts[] = { { { 0, 2010 }, 1980 }, { { 0, 1290, 2580 }, 1275 } };
constexpr Span kColumnFrames[] = { { { 0 }, 2685 }, { { 0, 1330 }, 1300 }, { { 0, 890, 1770 }, 865 } };
constexpr Span kThreeUnderThreeColumns = { { 0, 880, 1770 }, 865 };

QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

FramePreview::FramePreview(bool columns, QWidget* parent)
    : QFrame(parent)
    , m_columns(columns)
{
    setObjectName(indexed("Picture1", columns ? 3 : 2));
    setFrameShape(QFrame::NoFrame);
    // Without this the palette's Window colour would not be painted.
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, kGround);
    setPalette(ground);
    tw::place(this, 0, 0, sizeTwips().width(), sizeTwips().height());

    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < kBoxes; ++i) {
        auto* box = new QFrame(this);
        box->setObjectName(indexed(columns ? "Frame4" : "Frame3", i));
        box->setFrameShape(QFrame::NoFrame);
        box->setAutoFillBackground(true);
        // Box and label are both watched, so a click on the text counts like one beside it.
        box->installEventFilter(this);
        auto* label = new QLabel(QStringLiteral("Frame %1").arg(i + 1), box);
        label->setObjectName(indexed(columns ? "Label8" : "Label7", i));
        label->setFont(bold);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText); // a name like "<b>" is a name, not markup
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->installEventFilter(this);
        m_boxes[i] = box;
        m_labels[i] = label;
        paintBox(i, false);
        box->setVisible(i < 2);
    }
    // Until the first layout, the two boxes shown stand as for two groups of one.
    const QList<QRect> start = boxPlaces(columns, 2, { 1, 1, 1 });
    // Two places exist at this point; boxes 2 to 8 get an empty rectangle until layOut uses them.
    for (int i = 0; i < kBoxes; ++i) {
        m_places[i] = i < start.size() ? start[i] : QRect();
        if (i < start.size())
            tw::place(m_boxes[i], start[i].left(), start[i].top(), start[i].width(), start[i].height());
    }
    centreLabels();
}

QSize FramePreview::sizeTwips() const
{
    return QSize(kWidth, m_columns ? kColumnsHeight : kRowsHeight);
}

// Group g supplies one axis and frame f the other. Rows with two groups holding 2 and 1 frames
// give (0, 0) and (1975, 0), each 1945 by 1290, then (0, 1320) at 3915 by 1290, as boxes 0, 1 and
// 2.
QList<QRect> FramePreview::boxPlaces(bool columns, int groups, const std::array<int, 3>& frames)
{
    // Keeps groups - 2 at 0 or 1, the only indexes the tables have.
    groups = qBound(2, groups, 3);
    QList<QRect> places;
    if (!columns) {
        const Span& rows = kRowTops[groups - 2];
        for (int g = 0; g < groups; ++g) {
            // A count of 0 is drawn as one frame and 5 as three, so the table index stays within 0
            // to 2.
            const Span& within = kRowFrames[qBound(1, frames[g], 3) - 1];
            for (int f = 0; f < qBound(1, frames[g], 3); ++f)
                places << QRect(within.starts[f], rows.starts[g], within.extent, rows.extent);
        }
        return places;
    }
    const Span& cols = kColumnLefts[groups - 2];
    for (int g = 0; g < groups; ++g) {
        const int k = qBound(1, frames[g], 3);
        // Only three frames under three columns use the separate entry, whose middle box starts at
        // 880 instead of 890.
        const Span& within = (k == 3 && groups == 3) ? kThreeUnderThreeColumns : kColumnFrames[k - 1];
        for (int f = 0; f < k; ++f)
            places << QRect(cols.starts[g], within.starts[f], cols.extent, within.extent);
    }
    return places;
}

void FramePreview::layOut(int groups, const std::array<int, 3>& frames)
{
    const QList<QRect> places = boxPlaces(m_columns, groups, frames);
    // At most 3 * 3 = 9 places come back, which is kBoxes, so each place has its box.
    m_shown = int(places.size());
    for (int i = 0; i < kBoxes; ++i) {
        QFrame* box = m_boxes[i];
        // A hidden box keeps its last place, name and colour.
        if (i >= m_shown) {
            box->hide();
            continue;
        }
        m_places[i] = places[i];
        tw::place(box, places[i].left(), places[i].top(), places[i].width(), places[i].height());
        box->show();
        box->raise();
    }
}

void FramePreview::centreLabels()
{
    for (int i = 0; i < kBoxes; ++i)
        centreLabel(i);
}

// Uses the label's size hint, so it must run after a text or box size change. Text wider than its
// box gets a negative left and is cut equally at both ends: 120 in a box of 100 starts at -10.
void FramePreview::centreLabel(int index)
{
    QLabel* label = m_labels[index];
    const QSize size = label->sizeHint();
    const QSize area = m_boxes[index]->size();
    label->setGeometry(
        (area.width() - size.width()) / 2, (area.height() - size.height()) / 2, size.width(), size.height());
}

void FramePreview::paintBox(int index, bool yellow)
{
    // Starting from the box's own palette changes the Window colour alone.
    QPalette p = m_boxes[index]->palette();
    p.setColor(QPalette::Window, yellow ? kYellow : kWhite);
    m_boxes[index]->setPalette(p);
}

// An index out of range leaves the selection as it is; only clearSelection removes it. No signal
// is sent, so a boxClicked handler can call this without looping.
void FramePreview::select(int index)
{
    if (index < 0 || index >= kBoxes)
        return;
    for (int i = 0; i < kBoxes; ++i)
        paintBox(i, i == index);
    m_selected = index;
}

void FramePreview::clearSelection()
{
    for (int i = 0; i < kBoxes; ++i)
        paintBox(i, false);
    m_selected = -1;
}

QString FramePreview::name(int index) const
{
    return index >= 0 && index < kBoxes ? m_labels[index]->text() : QString();
}

// Hidden boxes are included, so a list index equals a box index.
QStringList FramePreview::names() const
{
    QStringList all;
    for (QLabel* label : m_labels)
        all << label->text();
    return all;
}

void FramePreview::setName(int index, const QString& name)
{
    // An unchanged text returns early, as its label is already sized for it.
    if (index < 0 || index >= kBoxes || m_labels[index]->text() == name)
        return;
    m_labels[index]->setText(name);
    centreLabel(index);
}

bool FramePreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Position and rectangle are both relative to the watched widget, so releasing the button
        // after dragging off it is no click.
        if (mouse->button() == Qt::LeftButton && widget
            && widget->rect().contains(mouse->position().toPoint())) {
            for (int i = 0; i < kBoxes; ++i)
                if (watched == m_boxes[i] || watched == m_labels[i]) {
                    emit boxClicked(i);
                    // Consuming the event keeps a release on the label from travelling on to its
                    // box and being reported twice.
                    return true;
                }
        }
    }
    return QFrame::eventFilter(watched, event);
}
