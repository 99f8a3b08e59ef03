#include "scripts/ScriptControls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>

ScriptTabStrip::ScriptTabStrip(const QStringList& captions, int tabsPerRow, QWidget* parent)
    : QWidget(parent)
    , m_captions(captions)
    , m_perRow(std::max(1, tabsPerRow))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void ScriptTabStrip::setSelectedItem(int tab)
{
    if (tab < 1 || tab > tabCount())
        return;
    m_selected = tab;
    update();
    emit Click();
}

int ScriptTabStrip::rowCount() const
{
    return (tabCount() + m_perRow - 1) / m_perRow;
}

int ScriptTabStrip::rowHeight() const
{
    return fontMetrics().height() + 8;
}

int ScriptTabStrip::tabsHeight() const
{
    return rowCount() * rowHeight();
}

QRect ScriptTabStrip::tabRect(int tab) const
{
    if (tab < 1 || tab > tabCount())
        return QRect();
    const int index = tab - 1;
    const int row = index / m_perRow;
    const int column = index % m_perRow;
    const int left = width() * column / m_perRow;
    const int right = width() * (column + 1) / m_perRow;
    return QRect(left, row * rowHeight(), right - left, rowHeight());
}

QSize ScriptTabStrip::sizeHint() const
{
    return QSize(m_perRow * 80, tabsHeight() + 100);
}

void ScriptTabStrip::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);

    // The panel the frames stand on, with the tabs resting on its top edge.
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, tabsHeight() - 1, width(), height() - tabsHeight() + 1);
    frame.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);

    for (int tab = 1; tab <= tabCount(); ++tab) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.rect = tabRect(tab);
        option.text = tabCaption(tab);
        option.shape = QTabBar::RoundedNorth;
        const int column = (tab - 1) % m_perRow;
        option.position = column == 0                       ? QStyleOptionTab::Beginning
            : (column == m_perRow - 1 || tab == tabCount()) ? QStyleOptionTab::End
                                                            : QStyleOptionTab::Middle;
        option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (tab == m_selected) {
            option.state |= QStyle::State_Selected;
            if (hasFocus())
                option.state |= QStyle::State_HasFocus;
        }
        if (underMouse() && option.rect.contains(mapFromGlobal(QCursor::pos())))
            option.state |= QStyle::State_MouseOver;
        // Some styles paint a selected tab's fill well below its rectangle;
        // with rows of tabs that would spill over the panel.
        painter.save();
        painter.setClipRect(option.rect.adjusted(-2, -2, 2, 1));
        painter.drawControl(QStyle::CE_TabBarTab, option);
        painter.restore();
    }
}

void ScriptTabStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int tab = 1; tab <= tabCount(); ++tab) {
        if (tabRect(tab).contains(event->position().toPoint())) {
            setFocus(Qt::MouseFocusReason);
            setSelectedItem(tab);
            return;
        }
    }
}

void ScriptTabStrip::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier) {
        if (event->key() == Qt::Key_Left && m_selected > 1) {
            setSelectedItem(m_selected - 1);
            return;
        }
        if (event->key() == Qt::Key_Right && m_selected < tabCount()) {
            setSelectedItem(m_selected + 1);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

KeepTextLengthLimit::KeepTextLengthLimit(QLineEdit* box)
    : QValidator(box)
    , m_last(box->text())
{
}

QValidator::State KeepTextLengthLimit::validate(QString& input, int& pos) const
{
    const qsizetype allowed = std::max<qsizetype>(m_limit, m_last.size());
    if (m_limit > 0 && input.size() > allowed) {
        // The characters just inserted stand before the cursor.
        const qsizetype excess = input.size() - allowed;
        const qsizetype from = std::max<qsizetype>(0, pos - excess);
        input.remove(from, excess);
        pos = int(from);
    }
    m_last = input;
    return Acceptable;
}
QString clockPreviewText(const QTime& time, const QLocale& locale)
{
    int hour = time.hour() % 12;
    if (hour == 0)
        hour = 12;
    const QString designator = time.hour() < 12 ? locale.amText() : locale.pmText();
    return QStringLiteral("%1:%2:%3 %4")
        .arg(hour)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(designator);
}
