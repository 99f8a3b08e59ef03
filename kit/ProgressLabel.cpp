#include "kit/ProgressLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

ProgressLabel::ProgressLabel(QWidget* parent)
    : QWidget(parent)
{
    m_pending.setSingleShot(true);
    connect(&m_pending, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_shaped.setTextFormat(Qt::PlainText);
}

void ProgressLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    // Only a layout reads the size a text asks for; placed by hand, the
    // label would post its parent a needless request for every text.
    if (parentWidget() && parentWidget()->layout())
        updateGeometry();
    scheduleUpdate();
}

void ProgressLabel::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

QSize ProgressLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = contentsMargins();
    return QSize(metrics.horizontalAdvance(m_text) + margins.left() + margins.right(),
        metrics.height() + margins.top() + margins.bottom());
}

QSize ProgressLabel::minimumSizeHint() const
{
    return sizeHint();
}

void ProgressLabel::scheduleUpdate()
{
    if (m_pending.isActive())
        return;
    const qint64 since = m_lastPaint.isValid() ? m_lastPaint.elapsed() : kFrameMs;
    if (since >= kFrameMs)
        update();
    else
        m_pending.start(int(kFrameMs - since));
}

void ProgressLabel::paintEvent(QPaintEvent*)
{
    m_lastPaint.start();
    // A repaint() in between makes the waiting update needless.
    m_pending.stop();
    if (m_text.isEmpty())
        return;
    if (m_shaped.text() != m_text) {
        m_shaped.setText(m_text);
        m_shaped.prepare(QTransform(), font());
    }
    const QRect area = contentsRect();
    const QSizeF size = m_shaped.size();
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), m_alignment);
    qreal x = area.left();
    if (horizontal & Qt::AlignRight)
        x = area.left() + area.width() - size.width();
    else if (horizontal & Qt::AlignHCenter)
        x = area.left() + (area.width() - size.width()) / 2;
    qreal y = area.top() + (area.height() - size.height()) / 2;
    if (m_alignment & Qt::AlignTop)
        y = area.top();
    else if (m_alignment & Qt::AlignBottom)
        y = area.top() + area.height() - size.height();
    QPainter painter(this);
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
        : isActiveWindow()                          ? QPalette::Active
                                                    : QPalette::Inactive;
    painter.setPen(palette().color(group, foregroundRole()));
    painter.drawStaticText(QPointF(x, y), m_shaped);
}

void ProgressLabel::changeEvent(QEvent* event)
{
    // A colour that comes and goes with every file waits for the next frame
    // like a text.
    if (event->type() == QEvent::PaletteChange) {
        scheduleUpdate();
        return;
    }
    if (event->type() == QEvent::FontChange) {
        m_shaped.setText(QString()); // laid out again in the new font
        updateGeometry();
    }
    QWidget::changeEvent(event);
}
