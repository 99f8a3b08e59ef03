#include "platform/editbox/RichTextBox.h"

#include "platform/LineBreak.h"
#include "platform/Twips.h"
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBoxPrivate.h"
#include "platform/editbox/VbKeys.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>

namespace {
// Pixels to twips, the unit the editor's mouse handlers work in.

int vbButton(Qt::MouseButtons buttons)
{
    int b = 0;
    if (buttons & Qt::LeftButton)
        b |= 1;
    if (buttons & Qt::RightButton)
        b |= 2;
    if (buttons & Qt::MiddleButton)
        b |= 4;
    return b;
}
} // namespace

BoxEditScope::~BoxEditScope()
{
    --m_d->editDepth;
    if (--m_d->suppressChange == 0 && m_d->changed) {
        m_d->changed = false;
        emit m_q->Change();
    }
}

RichTextBox::RichTextBox(QWidget* parent)
    : QPlainTextEdit(parent)
    , d(new Private(this))
{
    d->doc = document();
    d->doc->setUndoRedoEnabled(false);
    setUndoRedoEnabled(false);
    setTabChangesFocus(false);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // MouseMove is raised whether a button is down or not.
    viewport()->setMouseTracking(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The colour passes' header asks for tab stops every 720 twips.
    setTabStopDistance(720.0 / tw::kPerPixel);
    connect(d->doc, &QTextDocument::contentsChange, this,
        [this](int position, int removed, int added) { d->onContentsChange(position, removed, added); });
    connect(this, &QPlainTextEdit::textChanged, this, [this] { d->onTextChanged(); });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { d->onCursorMoved(); });
}

RichTextBox::~RichTextBox()
{
    delete d;
}

bool RichTextBox::event(QEvent* e)
{
    // Tab and Shift+Tab would move the focus before keyPressEvent saw them;
    // the editor's handlers decide what they do.
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QPlainTextEdit::event(e);
}

void RichTextBox::keyPressEvent(QKeyEvent* e)
{
    int keyCode = VbKeys::fromQtKey(e->key(), e->modifiers());
    const int shift = VbKeys::shiftState(e->modifiers());
    emit KeyDown(keyCode, shift);
    e->accept();
    if (keyCode == 0)
        return;
    const int typed = VbKeys::keyAscii(e->key(), e->modifiers(), e->text());
    int keyAscii = typed;
    if (typed != 0) {
        emit KeyPress(keyAscii);
        if (keyAscii == 0)
            return;
    }
    TypingScope typing(d);
    if (keyAscii != typed) {
        if (isReadOnly())
            return;
        QTextCursor cursor = textCursor();
        if (keyAscii == 8)
            cursor.deletePreviousChar();
        else if (keyAscii == 13)
            cursor.insertBlock();
        else if (keyAscii == 9 || keyAscii >= 32)
            cursor.insertText(QString(QChar(static_cast<char16_t>(keyAscii))));
        setTextCursor(cursor);
        ensureCursorVisible();
        return;
    }
    if (e->key() == Qt::Key_Backtab)
        return;
    if (e->key() == Qt::Key_Tab) {
        if (!isReadOnly()) {
            QTextCursor cursor = textCursor();
            cursor.insertText(QStringLiteral("\t"));
            setTextCursor(cursor);
            ensureCursorVisible();
        }
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void RichTextBox::inputMethodEvent(QInputMethodEvent* e)
{
    // Text an input method commits is typed text: the handlers hear it as
    // the input method's key, with its first character as the key's
    // character, and it goes in as typed characters do, in the typing colour.
    const QString commit = e->commitString();
    if (!commit.isEmpty() && !isReadOnly()) {
        int keyCode = VbKeys::ProcessKey;
        emit KeyDown(keyCode, 0);
        int keyAscii = commit.at(0).unicode();
        emit KeyPress(keyAscii);
        {
            TypingScope typing(d);
            QTextCursor cursor = textCursor();
            if (e->replacementLength() > 0 || e->replacementStart() != 0) {
                const int at = std::max(0, cursor.position() + e->replacementStart());
                cursor.setPosition(at);
                cursor.setPosition(at + e->replacementLength(), QTextCursor::KeepAnchor);
            }
            cursor.insertText(commit);
            setTextCursor(cursor);
            ensureCursorVisible();
        }
        keyCode = VbKeys::ProcessKey;
        emit KeyUp(keyCode, 0);
    }
    // What is still being composed lives in the line's layout only; the
    // base class marks the whole line dirty for it, which is no edit of the
    // text and must not recolour it.
    QInputMethodEvent composing(e->preeditString(), e->attributes());
    ++d->applying;
    QPlainTextEdit::inputMethodEvent(&composing);
    --d->applying;
}

void RichTextBox::keyReleaseEvent(QKeyEvent* e)
{
    e->accept();
    if (e->isAutoRepeat())
        return;
    int keyCode = VbKeys::fromQtKey(e->key(), e->modifiers());
    emit KeyUp(keyCode, VbKeys::shiftState(e->modifiers()));
}

void RichTextBox::mousePressEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    if (e->button() == Qt::MiddleButton) {
        e->accept();
    } else {
        // A press inside the selection would start dragging it: collapse the
        // selection first, so the press only places the caret.
        if (e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier)
            && textCursor().hasSelection()) {
            const int pos = cursorForPosition(at).position();
            const QTextCursor c = textCursor();
            if (pos >= c.selectionStart() && pos <= c.selectionEnd())
                setTextCursor(cursorForPosition(at));
        }
        QPlainTextEdit::mousePressEvent(e);
    }
    emit MouseDown(
        vbButton(e->button()), VbKeys::shiftState(e->modifiers()), tw::fromPx(at.x()), tw::fromPx(at.y()));
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    if (e->button() == Qt::MiddleButton)
        e->accept(); // no paste of the primary selection
    else
        QPlainTextEdit::mouseReleaseEvent(e);
    emit MouseUp(
        vbButton(e->button()), VbKeys::shiftState(e->modifiers()), tw::fromPx(at.x()), tw::fromPx(at.y()));
}

void RichTextBox::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    if (!(e->buttons() & Qt::MiddleButton))
        QPlainTextEdit::mouseMoveEvent(e);
    emit MouseMove(
        vbButton(e->buttons()), VbKeys::shiftState(e->modifiers()), tw::fromPx(at.x()), tw::fromPx(at.y()));
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
}

// A font set on the widget reaches the document as a layout change; it is
// never a text change and keeps the colours.
void RichTextBox::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange) {
        ++d->applying;
        QPlainTextEdit::changeEvent(e);
        --d->applying;
        d->countsValidUpTo = -1;
        return;
    }
    QPlainTextEdit::changeEvent(e);
}

void RichTextBox::paintEvent(QPaintEvent* e)
{
    d->applyFormatsBeforePaint();
    QPlainTextEdit::paintEvent(e);
    d->scheduleCounting();
}

void RichTextBox::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    emit GotFocus();
}

// Drops are refused even if something switches the viewport's drops back on.
void RichTextBox::dragEnterEvent(QDragEnterEvent* e)
{
    e->ignore();
}

void RichTextBox::dragMoveEvent(QDragMoveEvent* e)
{
    e->ignore();
}

void RichTextBox::dropEvent(QDropEvent* e)
{
    e->ignore();
}

// An empty text would only delete the selection: nothing to paste.
bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText() && !source->text().isEmpty();
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !canInsertFromMimeData(source))
        return;
    TypingScope typing(d);
    QTextCursor cursor = textCursor();
    cursor.insertText(source->text());
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData* RichTextBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    QString text = SelText();
    text.replace(kCrLf, QStringLiteral("\n"));
    data->setText(text);
    return data;
}

void RichTextBox::SetRedraw(bool on)
{
    if (!on) {
        if (d->redrawOff++ == 0)
            setUpdatesEnabled(false);
        return;
    }
    if (d->redrawOff == 0)
        return;
    if (--d->redrawOff == 0) {
        setUpdatesEnabled(true);
        viewport()->update();
    }
}

bool RichTextBox::isRedrawOn() const
{
    return d->redrawOff == 0;
}

RedrawGuard::RedrawGuard(RichTextBox* box)
    : m_box(box)
{
    if (m_box)
        m_box->SetRedraw(false);
}

RedrawGuard::~RedrawGuard()
{
    if (m_box)
        m_box->SetRedraw(true);
}

QString RichTextBox::FontName() const
{
    return font().family();
}

double RichTextBox::FontSize() const
{
    return font().pointSizeF();
}

void RichTextBox::setFontName(const QString& name)
{
    if (name.isEmpty() || font().family() == name)
        return;
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

void RichTextBox::setFontSize(double points)
{
    if (points <= 0 || qFuzzyCompare(font().pointSizeF(), points))
        return;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

int RichTextBox::BackColor() const
{
    return VbColor::fromQColor(palette().color(QPalette::Base));
}

void RichTextBox::setBackColor(int colourNumber)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, VbColor::toQColor(colourNumber));
    setPalette(p);
}

int RichTextBox::RightMargin() const
{
    return d->rightMargin;
}

void RichTextBox::setRightMargin(int margin)
{
    d->rightMargin = std::max(0, margin);
    d->countsValidUpTo = -1;
    setLineWrapMode(d->rightMargin == 0 ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void RichTextBox::ZOrder(int position)
{
    if (position == 0)
        raise();
    else
        lower();
}

void RichTextBox::Move(int left, int top, int width, int height)
{
    const int w = width < 0 ? this->width() : tw::px(width);
    const int h = height < 0 ? this->height() : tw::px(height);
    setGeometry(tw::px(left), tw::px(top), w, h);
}

void RichTextBox::Private::showScrollBarAhead(QStringView text)
{
    QScrollBar* bar = q->verticalScrollBar();
    if (!q->isVisible() || bar->isVisible() || q->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded)
        return;
    // Every line is at least one line high, wrapped or not; two lines to
    // spare keep margins out of the question. A text that falls short shows
    // the bar only when Qt itself finds it needed, as before.
    const QFontMetricsF metrics(q->font());
    const qreal lineHeight = std::max<qreal>(1, std::min(metrics.height(), metrics.lineSpacing()));
    const qsizetype needed = qsizetype(q->viewport()->height() / lineHeight) + 2;
    qsizetype lines = 1;
    for (qsizetype at = text.indexOf(QLatin1Char('\n')); at >= 0 && lines < needed;
         at = text.indexOf(QLatin1Char('\n'), at + 1))
        ++lines;
    if (lines < needed)
        return;
    // The range Qt sets as the text goes in keeps the bar; the policy set
    // again lays the box out at once, with the bar.
    bar->setRange(0, 1);
    q->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}
