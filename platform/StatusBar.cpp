#include "platform/StatusBar.h"

#include <QLabel>

QString StatusBarPanel::Text() const
{
    return m_label ? m_label->text() : QString();
}

void StatusBarPanel::setText(const QString& text)
{
    if (m_label)
        m_label->setText(text);
}

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setMouseTracking(true);
    // Label, path (takes the spare width), line, clock. The fixed panels
    // are as wide as their longest text in the desktop's font, so that at
    // the window's minimum width the path gives way, not the clock.
    const int stretch[4] = { 0, 1, 0, 0 };
    const QString longest[4] = { QStringLiteral("Identify File:"), QString(), QStringLiteral("Line 99999"),
        QStringLiteral("12/30/88 12:59 AM ") };
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(this);
        const int minimum
            = longest[i].isEmpty() ? 60 : label->fontMetrics().horizontalAdvance(longest[i]) + 16;
        label->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i + 1));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(minimum);
        label->setMouseTracking(true);
        if (i >= 2)
            label->setAlignment(Qt::AlignCenter);
        addPermanentWidget(label, stretch[i]);
        m_panels.emplace_back(label);
    }
}

StatusBarPanel& StatusBar::Panels(int i)
{
    if (i < 1 || i > int(m_panels.size()))
        return m_nowhere;
    return m_panels[size_t(i - 1)];
}

void StatusBar::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove();
    QStatusBar::mouseMoveEvent(event);
}
