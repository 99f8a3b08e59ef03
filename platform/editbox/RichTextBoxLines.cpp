// Positions, selection, line queries and Span of RichTextBox.
//
// The document keeps one position per line break; Text() reads each break as
// CR LF. A Text position p lies in the block n whose Text start
// (block position + n) is the last one not after p; the offset one past the
// block's end is the place between its CR and LF.
#include "platform/editbox/RichTextBox.h"
#include "platform/editbox/RichTextBoxPrivate.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextLayout>

int RichTextBox::Private::textLength() const
{
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

int RichTextBox::Private::clampText(int position) const
{
    return std::clamp(position, 0, textLength());
}

QTextBlock RichTextBox::Private::blockOfText(int position, int* offset) const
{
    const int p = clampText(position);
    int lo = 0, hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= p)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    if (offset)
        *offset = p - textStartOf(block);
    return block;
}

int RichTextBox::Private::toQt(int position) const
{
    int offset = 0;
    const QTextBlock block = blockOfText(position, &offset);
    return block.position() + std::min(offset, block.length() - 1);
}

int RichTextBox::Private::toText(int qtPosition) const
{
    const QTextBlock block = doc->findBlock(qtPosition);
    return qtPosition + std::max(0, block.blockNumber());
}

QString RichTextBox::Private::textRange(int from, int to) const
{
    from = clampText(from);
    to = clampText(to);
    QString out;
    if (to <= from)
        return out;
    out.reserve(to - from);
    int offset = 0;
    int remaining = to - from;
    for (QTextBlock b = blockOfText(from, &offset); b.isValid() && remaining > 0; b = b.next(), offset = 0) {
        const QString line = b.text();
        if (offset < line.size()) {
            const int n = std::min<int>(remaining, line.size() - offset);
            out += QStringView(line).mid(offset, n);
            remaining -= n;
            offset += n;
        }
        if (!b.next().isValid())
            break;
        if (remaining > 0 && offset == line.size()) {
            out += QLatin1Char('\r');
            --remaining;
            ++offset;
        }
        if (remaining > 0 && offset == line.size() + 1) {
            out += QLatin1Char('\n');
            --remaining;
        }
    }
    return out;
}

void RichTextBox::Private::selectText(int anchor, int position)
{
    QTextCursor cursor = q->textCursor();
    const int qa = toQt(anchor), qp = toQt(position);
    cursor.setPosition(qa);
    cursor.setPosition(qp, QTextCursor::KeepAnchor);
    q->setTextCursor(cursor);
    sel = { true, anchor, position, qa, qp };
}

int RichTextBox::Private::selAnchor() const
{
    const QTextCursor cursor = q->textCursor();
    if (sel.valid && cursor.anchor() == sel.qtAnchor && cursor.position() == sel.qtPosition)
        return sel.anchor;
    return toText(cursor.anchor());
}

int RichTextBox::Private::selPosition() const
{
    const QTextCursor cursor = q->textCursor();
    if (sel.valid && cursor.anchor() == sel.qtAnchor && cursor.position() == sel.qtPosition)
        return sel.position;
    return toText(cursor.position());
}

// ---- lines -------------------------------------------------------------------

// Displayed lines are known only for laid-out blocks; Qt lays out lazily, as
// it paints, and counts a block not yet laid out as one line. A width or font
// change makes every count doubtful again.
void RichTextBox::Private::checkCountsKey() const
{
    const qreal width = q->viewport()->width();
    const QTextOption::WrapMode mode = doc->defaultTextOption().wrapMode();
    if (width != countsWidth || doc->defaultFont() != countsFont || mode != countsWrapMode) {
        countsValidUpTo = -1;
        countsWidth = width;
        countsFont = doc->defaultFont();
        countsWrapMode = mode;
    }
}

void RichTextBox::Private::ensureLaidOut(const QTextBlock& upTo) const
{
    if (!wraps() || !upTo.isValid())
        return;
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout());
    if (!layout)
        return;
    checkCountsKey();
    const int target = upTo.blockNumber();
    if (target > countsValidUpTo) {
        QTextBlock b = countsValidUpTo < 0 ? doc->firstBlock() : doc->findBlockByNumber(countsValidUpTo + 1);
        for (; b.isValid(); b = b.next()) {
            if (b.isVisible() && b.layout()->lineCount() == 0)
                layout->blockBoundingRect(b);
            if (b == upTo)
                break;
        }
        countsValidUpTo = target;
    }
    if (upTo.isVisible() && upTo.layout()->lineCount() == 0)
        layout->blockBoundingRect(upTo);
}

// Called as the box paints, which follows every load, resize and font
// change: counting starts once nothing else waits.
void RichTextBox::Private::scheduleCounting()
{
    if (!wraps() || (countTimer && countTimer->isActive()))
        return;
    checkCountsKey();
    if (countsValidUpTo >= doc->blockCount() - 1)
        return;
    if (!countTimer) {
        countTimer = new QTimer(q);
        countTimer->setInterval(0);
        QObject::connect(countTimer, &QTimer::timeout, q, [this] { countSlice(); });
    }
    countTimer->start();
}

namespace {
// Long enough to count a good part of a page, short enough not to be felt.
constexpr qint64 kCountSliceMs = 8;
} // namespace

void RichTextBox::Private::countSlice()
{
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout());
    // An edit not yet followed by its relayout is left to finish first; its
    // paint asks again.
    if (!wraps() || !layout || !q->isVisible() || touchedFrom >= 0) {
        countTimer->stop();
        return;
    }
    checkCountsKey();
    QElapsedTimer clock;
    clock.start();
    int n = countsValidUpTo + 1;
    QTextBlock b = doc->findBlockByNumber(n);
    for (int i = 1; b.isValid(); b = b.next(), ++n, ++i) {
        if (b.isVisible() && b.layout()->lineCount() == 0)
            layout->blockBoundingRect(b);
        countsValidUpTo = n;
        if (i % 16 == 0 && clock.elapsed() >= kCountSliceMs)
            break;
    }
    if (countsValidUpTo >= doc->blockCount() - 1)
        countTimer->stop();
}

bool RichTextBox::linesCounted() const
{
    if (!d->wraps())
        return true;
    d->checkCountsKey();
    return d->countsValidUpTo >= d->doc->blockCount() - 1;
}

// After an edit Qt may leave the touched blocks unlaid with their old line
// counts: lay them out again so the counts before later blocks stay right.
void RichTextBox::Private::relayoutTouched()
{
    const int count = doc->blockCount();
    const int delta = count - lastBlockCount;
    lastBlockCount = count;
    if (touchedFrom < 0)
        return;
    const QTextBlock first = doc->findBlock(touchedFrom);
    const QTextBlock last = doc->findBlock(std::max(touchedFrom, touchedTo));
    touchedFrom = touchedTo = -1;
    if (!wraps() || countsValidUpTo < first.blockNumber()) {
        countsValidUpTo = std::min(countsValidUpTo, first.blockNumber() - 1);
        return;
    }
    countsValidUpTo = std::max(first.blockNumber() - 1, countsValidUpTo + delta);
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        if (b.isVisible() && b.layout()->lineCount() == 0)
            layout->blockBoundingRect(b);
        if (b == last)
            break;
    }
}

int RichTextBox::LineFromChar(int position) const
{
    const int p = position == -1 ? SelStart() : d->clampText(position);
    const int qt = d->toQt(p);
    const QTextBlock block = d->doc->findBlock(qt);
    if (!d->wraps())
        return block.blockNumber();
    d->ensureLaidOut(block);
    const QTextLine line = block.layout()->lineForTextPosition(qt - block.position());
    return block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0);
}

int RichTextBox::LineIndex(int line) const
{
    if (line == -1)
        line = LineFromChar(-1);
    if (line < 0)
        return -1;
    if (!d->wraps()) {
        if (line >= d->doc->blockCount())
            return -1;
        return d->textStartOf(d->doc->findBlockByNumber(line));
    }
    d->ensureLaidOut(d->doc->lastBlock());
    const QTextBlock block = d->doc->findBlockByLineNumber(line);
    if (!block.isValid() || line >= block.firstLineNumber() + block.lineCount())
        return -1;
    d->ensureLaidOut(block);
    const QTextLine start = block.layout()->lineAt(line - block.firstLineNumber());
    return d->textStartOf(block) + (start.isValid() ? start.textStart() : 0);
}

int RichTextBox::LineCount() const
{
    if (!d->wraps())
        return d->doc->blockCount();
    const QTextBlock last = d->doc->lastBlock();
    d->ensureLaidOut(last);
    return last.firstLineNumber() + std::max(1, last.lineCount());
}

int RichTextBox::GetFirstVisibleLine() const
{
    const QTextBlock block = firstVisibleBlock();
    if (!block.isValid())
        return 0;
    if (!d->wraps())
        return block.blockNumber();
    d->ensureLaidOut(block);
    const qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    const QTextLayout* layout = block.layout();
    int inBlock = 0;
    // The top line is the first one whose larger part shows (Qt may leave a
    // pixel of the line above it in view).
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (top + line.y() + line.height() / 2 >= 0) {
            inBlock = i;
            break;
        }
    }
    return block.firstLineNumber() + inBlock;
}

void RichTextBox::LineScroll(int lines)
{
    if (lines == 0)
        return;
    const int target = std::max(0, GetFirstVisibleLine() + lines);
    // With every block laid out, the scroll bar's line numbers count
    // displayed lines.
    d->ensureLaidOut(d->doc->lastBlock());
    verticalScrollBar()->setValue(target);
}

// ---- span ----------------------------------------------------------------------

void RichTextBox::Span(const QString& characterSet, bool forward, bool negate)
{
    const int start = SelStart();
    const int end = start + SelLength();
    auto matches = [&](QChar c) { return characterSet.contains(c) != negate; };
    // Walks the Text characters one way from a position, line breaks as CR LF.
    int offset = 0;
    if (forward) {
        int p = end;
        QTextBlock b = d->blockOfText(p, &offset);
        QString line = b.text();
        const int length = d->textLength();
        while (p < length) {
            QChar c;
            if (offset < line.size())
                c = line[offset];
            else
                c = offset == line.size() ? QLatin1Char('\r') : QLatin1Char('\n');
            if (!matches(c))
                break;
            ++p;
            if (++offset > line.size() + 1) {
                b = b.next();
                line = b.text();
                offset = 0;
            }
        }
        d->selectText(start, p);
    } else {
        int p = start;
        while (p > 0) {
            QTextBlock b = d->blockOfText(p - 1, &offset);
            const QString line = b.text();
            const QChar c = offset < line.size()
                ? line[offset]
                : (offset == line.size() ? QLatin1Char('\r') : QLatin1Char('\n'));
            if (!matches(c))
                break;
            --p;
        }
        d->selectText(end, p);
    }
}
