#include "wizards/frmQTable.h"

#include "core/CaseHelpers.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "wizards/QuickTableMarkup.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

namespace {

// Designed sizes, in twips.
constexpr int kClientWidth = 1560;
constexpr int kClientHeight = 4185;
constexpr int kSquare = 285;
constexpr int kPitch = 300;
constexpr int kFirstLeft = 30;
constexpr int kFirstTop = 270;

} // namespace

frmQTable::frmQTable(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(Forms::frmQTable);
    setWindowTitle(QString());
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(tw::px(kClientWidth), tw::px(kClientHeight));

    QFont bold = font();
    bold.setBold(true);

    auto* title = new QLabel(QStringLiteral("Quick Table"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    tw::place(title, 0, 0, kClientWidth, kFirstTop);

    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const int index = r * kColumns + c;
            auto* square = new QFrame(this);
            square->setObjectName(QStringLiteral("Picture1(%1)").arg(index));
            square->setFrameShape(QFrame::Box);
            square->setAutoFillBackground(true);
            square->setPalette(white);
            // Without tracking a widget only hears moves while a button is held.
            square->setMouseTracking(true);
            square->installEventFilter(this);
            tw::place(square, kFirstLeft + c * kPitch, kFirstTop + r * kPitch, kSquare, kSquare);
            m_squares[index] = square;
        }

    // Two lines under the grid: the bold number, then what it counts.
    const int frameTop = kFirstTop + kRows * kPitch;
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    tw::place(frame, kFirstLeft, frameTop, kClientWidth - 2 * kFirstLeft, kClientHeight - frameTop - 30);
    const int lineHeight = 285;
    const int numberWidth = 300;
    auto line = [&](QLabel*& number, const char* name, const QString& caption, int top) {
        number = new QLabel(frame);
        number->setObjectName(QLatin1String(name));
        number->setFont(bold);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tw::place(number, 60, top, numberWidth, lineHeight);
        auto* text = new QLabel(caption, frame);
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        tw::place(
            text, 60 + numberWidth + 60, top, kClientWidth - 2 * kFirstLeft - numberWidth - 150, lineHeight);
    };
    line(labRows, "labRows", QStringLiteral("Rows(s)"), 150);
    line(labCols, "labCols", QStringLiteral("Column(s)"), 150 + lineHeight + 60);

    if (owner) {
        const WindowPlace place = centredPlace(windowPlace(owner->window()), kClientWidth, kClientHeight);
        setWindowPlace(this, place, false);
    }
}

QFrame* frmQTable::squareAt(int row, int column) const
{
    for (QFrame* square : m_squares)
        if (rowOf(square) == row && columnOf(square) == column)
            return square;
    return nullptr;
}

int frmQTable::rowOf(const QWidget* square)
{
    return (tw::top(square) - kFirstTop) / kPitch + 1;
}

int frmQTable::columnOf(const QWidget* square)
{
    return (tw::left(square) - kFirstLeft) / kPitch + 1;
}

void frmQTable::showSize(const QWidget* square)
{
    labRows->setText(QString::number(rowOf(square)));
    labCols->setText(QString::number(columnOf(square)));
}

void frmQTable::writeTable(const QWidget* square)
{
    // The size is taken from the square clicked, not from the labels: a click
    // that no move came before (keyboard-less pointers, a window opened under
    // the pointer) still finds the table it stands for.
    showSize(square);
    InsertGeneratedText(
        quickTableMarkup(rowOf(square), columnOf(square), CaseSettings::current(), IndentString));
    accept();
}

bool frmQTable::eventFilter(QObject* watched, QEvent* event)
{
    auto* square = qobject_cast<QFrame*>(watched);
    if (!square || !std::count(m_squares.begin(), m_squares.end(), square))
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        showSize(square);
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_pressed = square;
        break;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = mouse->button() == Qt::LeftButton && m_pressed == square
            && square->rect().contains(mouse->position().toPoint());
        m_pressed = nullptr;
        if (click) {
            writeTable(square);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
