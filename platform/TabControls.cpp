#include "platform/TabControls.h"

#include "platform/FontFit.h"
#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
QColor fromNumber(int n)
{
    return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF);
}
} // namespace

TabBox::TabBox(int index, QWidget* parent)
    : QFrame(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("picTabBox"));
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
}

void TabBox::setBackColor(int colourNumber)
{
    if (m_backColor == colourNumber)
        return;
    m_backColor = colourNumber;
    update();
}

void TabBox::paintEvent(QPaintEvent*)
{
    // The tab artwork: a rounded tab in the box's colour with a darker edge,
    // open at the bottom where it meets the editing area.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, 0);
    QPainterPath path;
    const qreal slant = 6;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left() + slant, r.top() + 3);
    path.quadTo(r.left() + slant + 2, r.top(), r.left() + slant + 6, r.top());
    path.lineTo(r.right() - slant - 6, r.top());
    path.quadTo(r.right() - slant - 2, r.top(), r.right() - slant, r.top() + 3);
    path.lineTo(r.right(), r.bottom());
    const QColor fill = fromNumber(m_backColor);
    p.fillPath(path, fill);
    p.setPen(QPen(fill.darker(170), 1));
    p.drawPath(path);
}

void TabBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Click(m_index);
    QFrame::mousePressEvent(event);
}

void TabBox::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(m_index);
    // Handled here: passed on, the tab row under it would show the active
    // file again at once.
    event->accept();
}

void TabBox::enterEvent(QEnterEvent* event)
{
    emit MouseMove(m_index);
    QFrame::enterEvent(event);
}

TabCaption::TabCaption(int index, QWidget* parent)
    : QLabel(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("tabCaption"));
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setForeColor(0);
}

void TabCaption::setCaption(const QString& caption)
{
    setText(caption);
    recentre();
}

void TabCaption::recentre()
{
    adjustSize();
    if (QWidget* box = parentWidget())
        move((box->width() - width()) / 2, (box->height() - height()) / 2);
}

void TabCaption::setTag(const QString& tag)
{
    m_tag = tag;
    setToolTip(tag);
}

void TabCaption::setForeColor(int colourNumber)
{
    m_foreColor = colourNumber;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, fromNumber(colourNumber));
    setPalette(pal);
}

void TabCaption::setFontBold(bool bold)
{
    QFont f = font();
    if (f.bold() == bold)
        return;
    f.setBold(bold);
    setFont(f);
    recentre();
}

int TabCaption::captionWidthTwips() const
{
    return tw::fromPx(sizeHint().width());
}

void TabCaption::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Click(m_index);
    QLabel::mousePressEvent(event);
}

void TabCaption::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(m_index);
    event->accept();
}

void TabCaption::enterEvent(QEnterEvent* event)
{
    emit MouseMove(m_index);
    QLabel::enterEvent(event);
}

void FixedWidthTabBar::setFixedTabWidth(int pixels)
{
    if (m_fixedWidth == pixels)
        return;
    m_fixedWidth = pixels;
    updateGeometry();
    // Qt only re-measures tabs when their text changes; nudge it.
    for (int i = 0; i < count(); ++i)
        setTabText(i, tabText(i));
}

QSize FixedWidthTabBar::tabSizeHint(int index) const
{
    QSize s = QTabBar::tabSizeHint(index);
    if (m_fixedWidth > 0)
        s.setWidth(m_fixedWidth);
    return s;
}

QSize FixedWidthTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

TabStripControl::TabStripControl(const QStringList& captions, QWidget* parent)
    : QFrame(parent)
    , m_bar(new FixedWidthTabBar(this))
    , m_panel(new QFrame(this))
{
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(false);
    m_bar->setElideMode(Qt::ElideRight);
    for (const QString& c : captions)
        m_bar->addTab(c);
    m_panel->setFrameShape(QFrame::StyledPanel);
    m_panel->setFrameShadow(QFrame::Raised);
    m_panel->lower();
    connect(m_bar, &QTabBar::currentChanged, this, [this](int) { emit Click(); });
    connect(m_bar, &QTabBar::tabBarClicked, this, [this](int i) {
        // A click on the tab already selected raises no currentChanged.
        if (i == m_bar->currentIndex())
            emit Click();
    });
}

void TabStripControl::setSelectedItem(int tab)
{
    if (tab < 1 || tab > m_bar->count())
        return;
    if (m_bar->currentIndex() == tab - 1)
        emit Click();
    else
        m_bar->setCurrentIndex(tab - 1);
}

void TabStripControl::setFixedTabWidthTwips(int twips)
{
    m_fixedTwips = twips;
    m_bar->setFixedTabWidth(tw::px(twips));
    resizeEvent(nullptr);
}

void TabStripControl::resizeEvent(QResizeEvent*)
{
    // A strip too narrow for its tabs shares its width among them, as the
    // left pane's two tabs must at the smallest split.
    // Before that, the captions get a slightly smaller font, so that they
    // stay whole at the usual split.
    if (m_fixedTwips <= 0 && m_bar->count() > 0) {
        if (m_basePointSize <= 0)
            m_basePointSize = m_bar->font().pointSizeF();
        const auto natural = [this] {
            int sum = 0;
            for (int i = 0; i < m_bar->count(); ++i)
                sum += m_bar->naturalTabWidth(i);
            return sum;
        };
        if (m_basePointSize > 0) {
            QFont font = m_bar->font();
            font.setPointSizeF(m_basePointSize);
            // The tab widths are the bar's own measure, so each step is tried on the bar.
            m_bar->setFont(fittedFont(
                font,
                [&](const QFont& step) {
                    m_bar->setFont(step);
                    return natural() <= width();
                },
                qMax<qreal>(6, m_basePointSize - 2)));
        }
        m_bar->setFixedTabWidth(natural() > width() ? qMax(20, width() / m_bar->count() - 1) : 0);
    } else if (m_fixedTwips > 0 && m_bar->count() > 0) {
        // Tabs of a given width: a caption that would be cut there is drawn
        // in a smaller font, down to 6 points.
        if (m_basePointSize <= 0)
            m_basePointSize = m_bar->font().pointSizeF();
        const int room = m_bar->fixedTabWidth();
        const auto widest = [this] {
            int most = 0;
            for (int i = 0; i < m_bar->count(); ++i)
                most = qMax(most, m_bar->naturalTabWidth(i));
            return most;
        };
        if (m_basePointSize > 0) {
            QFont font = m_bar->font();
            qreal size = m_basePointSize;
            font.setPointSizeF(size);
            m_bar->setFont(font);
            while (widest() > room && size > 6) {
                size -= 0.5;
                font.setPointSizeF(size);
                m_bar->setFont(font);
            }
        }
    }
    const int barHeight = m_bar->sizeHint().height();
    m_bar->setGeometry(0, 0, width(), barHeight);
    m_panel->setGeometry(0, barHeight - 1, width(), qMax(0, height() - barHeight + 1));
}
