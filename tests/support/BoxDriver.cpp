/*
 * Turns user actions into synthetic Qt events sent synchronously to one box. Keys go to the box
 * itself and mouse clicks to its viewport, while a click at a text position first goes through
 * pointOf() to find its pixel. The box is borrowed, so it must outlive the driver.
 */
#include "support/BoxDriver.h"

#include "platform/editbox/RichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>

BoxDriver::BoxDriver(RichTextBox* box)
    : m_box(box)
{
}

void BoxDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_box, key, modifiers);
}

void BoxDriver::holdKey(Qt::Key key, int repeats, Qt::KeyboardModifiers modifiers)
{
    // Keys with no ASCII character, such as the arrows, carry empty text. The modifiers do not
    // alter the text.
    const QString text = QTest::keyToAscii(key) ? QString(QChar(QTest::keyToAscii(key))) : QString();
    auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        QApplication::sendEvent(m_box, &event);
    };
    send(QEvent::KeyPress, false);
    // With repeats = 2 the box sees six events: press, two auto-repeated release/press pairs,
    // release.
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

void BoxDriver::type(const QString& text)
{
    // Goes by UTF-16 unit, so a character outside the basic plane arrives as two key events.
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(m_box, Qt::Key_Return);
        else if (c == QLatin1Char('\t'))
            QTest::keyClick(m_box, Qt::Key_Tab);
        else if (c.unicode() < 128)
            QTest::keyClick(m_box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QPoint BoxDriver::pointOf(int position) const
{
    // Measuring moves the real caret, so the selection is saved first and put back afterwards.
    const int start = m_box->SelStart(), length = m_box->SelLength();
    m_box->setSelStart(position);
    const QRect rect = m_box->cursorRect();
    m_box->setSelStart(start);
    m_box->setSelLength(length);
    return QPoint(rect.left() + 1, rect.center().y());
}

void BoxDriver::clickAt(int position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    clickAtPoint(pointOf(position), button, modifiers);
}

void BoxDriver::clickAtPoint(QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(m_box->viewport(), button, modifiers, point);
}

void BoxDriver::paste(const QString& text, const QString& html)
{
    auto* data = new QMimeData;
    data->setText(text);
    if (!html.isEmpty())
        data->setHtml(html);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
}
