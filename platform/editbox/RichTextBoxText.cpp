// Text, RTF and colours of RichTextBox, and how they follow the document's edits.
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBox.h"
#include "platform/editbox/RichTextBoxPrivate.h"
#include "platform/editbox/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>

namespace {
// Plain text with any break (CR LF, CR, LF, U+2029) as '\n', the document's
// own shape, so it can be compared block by block.
QString normalisedBreaks(const QString& text)
{
    // Text with neither a CR nor U+2029 already has '\n' as its only break and comes back as it
    // is, without a copy.
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QChar::ParagraphSeparator))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            out += QLatin1Char('\n');
            // A CR LF pair is one break, so its LF is skipped: "a\r\nb" becomes "a\nb", while
            // "a\r\rb" keeps two breaks.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QChar::ParagraphSeparator) {
            out += QLatin1Char('\n');
        } else {
            out += c;
        }
    }
    return out;
}

// Moves run starts counted within a piece of text to document positions: with offset 10, a run
// starting at 3 starts at 13.
QVector<ColourRuns::Run> toRuns(const QVector<Rtf::ColourRun>& rtfRuns, int offset)
{
    QVector<ColourRuns::Run> runs;
    runs.reserve(rtfRuns.size());
    for (const auto& r : rtfRuns)
        runs.push_back({ r.start + offset, r.colour });
    return runs;
}
} // namespace

// ---- document -------------------------------------------------------------

QString RichTextBox::Private::wholeText() const
{
    // The raw text keeps U+00A0 and marks each block end with U+2029; whole
    // lines are copied at once between the marks.
    const QString raw = doc->toRawText();
    QString out;
    // Exact size up front, so the copy below writes through a bare pointer. "ab" and "cd" on two
    // lines are 5 raw characters and 6 here, since the one mark becomes CR LF.
    out.resize(textLength());
    QChar* to = out.data();
    const QChar* from = raw.constData();
    qsizetype at = 0;
    while (at < raw.size()) {
        qsizetype mark = raw.indexOf(QChar::ParagraphSeparator, at);
        // The last line has no mark after it: it is copied to the end, gets no CR LF, and the step
        // past the mark ends the loop.
        if (mark < 0)
            mark = raw.size();
        to = std::copy(from + at, from + mark, to);
        if (mark < raw.size()) {
            *to++ = QLatin1Char('\r');
            *to++ = QLatin1Char('\n');
        }
        at = mark + 1;
    }
    out.truncate(to - out.constData());
    return out;
}

// Hands out the copy as the last Text() left it, without bringing it up to date: edits made since
// are not in it, and it is empty once the copy was dropped. The next Text() may change what the
// reference shows.
const QString& RichTextBox::lastText() const
{
    return d->textCopy;
}

// Gives how many Text characters at the start and at the end the last copy still shares with the
// document. With "ab\r\ncd" read and X typed before the d, the edit is Qt positions 4 to 5, so
// prefix is 5 and suffix is 1. False means there is no copy, no edit, or a stretch that does not
// fit the old copy.
bool RichTextBox::textEditSinceLastRead(qsizetype& prefix, qsizetype& suffix) const
{
    if (!d->textCopyValid || !d->copyEdit.any())
        return false;
    // The lines before and after the edited stretch are as they were, and
    // so are their breaks.
    const auto [from, to] = d->copyEdit.span(d->doc->characterCount() - 1);
    prefix = d->toText(from);
    suffix = qsizetype(d->textLength()) - d->toText(to);
    return prefix + suffix <= d->textCopy.size();
}

// Reads the document whole the first time, then only the edited stretch. A call with no edit since
// returns the same shared string.
QString RichTextBox::Text() const
{
    qsizetype prefix = 0, suffix = 0;
    if (!d->textCopyValid) {
        d->textCopy = d->wholeText();
    } else if (textEditSinceLastRead(prefix, suffix)) {
        // What lies between prefix and suffix differs in length between old and new. In a copy of
        // 6 characters with prefix 5 and suffix 1 the old middle is 0 long, and a typed X is
        // simply put in.
        const qsizetype oldMiddle = d->textCopy.size() - prefix - suffix;
        const QString middle = d->textRange(int(prefix), d->textLength() - int(suffix));
        if (d->textCopy.isDetached()) {
            d->textCopy.replace(prefix, oldMiddle, middle);
        } else {
            // Someone (the undo history, a caller) holds the last copy: build
            // the new one beside it rather than copying it first.
            QString next;
            next.reserve(prefix + middle.size() + suffix);
            next.append(QStringView(d->textCopy).left(prefix));
            next.append(middle);
            next.append(QStringView(d->textCopy).right(suffix));
            d->textCopy = std::move(next);
        }
    } else if (d->copyEdit.any()) {
        // An edit is marked but its stretch cannot be fitted to the old copy, so the whole text is
        // read again.
        d->textCopy = d->wholeText();
    }
    d->textCopyValid = true;
    // Cleared only now, because the branches above still read the stretch. Later edits are marked
    // against the copy just made.
    d->copyEdit.clear();
    return d->textCopy;
}

int RichTextBox::TextLength() const
{
    return d->textLength();
}

bool RichTextBox::Private::sameText(QStringView text) const
{
    // Cheap test first. Qt counts the last block's end mark as a character, which the text does
    // not have, hence the 1 taken off.
    if (text.size() != doc->characterCount() - 1)
        return false;
    const QString raw = doc->toRawText();
    // Equal sizes also keep every slice and index into the text below within its range.
    if (raw.size() != text.size())
        return false;
    // Line by line: each block's end mark stands for the text's '\n'.
    qsizetype at = 0;
    while (at < raw.size()) {
        qsizetype mark = raw.indexOf(QChar::ParagraphSeparator, at);
        if (mark < 0)
            mark = raw.size();
        if (QStringView(raw).sliced(at, mark - at) != text.sliced(at, mark - at))
            return false;
        if (mark < raw.size() && text[mark] != QLatin1Char('\n') && text[mark] != QChar::ParagraphSeparator)
            return false;
        at = mark + 1;
    }
    return true;
}

void RichTextBox::Private::rebuild(const QString& text)
{
    // The states of the leading and trailing lines that the new text keeps
    // unchanged stay with them; the lines in between start without one.
    QVector<int> head, tail;
    // Only setLineStates turns this on, so a box without line states is spared the comparison.
    if (statesUsed) {
        const QStringView t(text);
        qsizetype at = 0;
        for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
            const qsizetype end = t.indexOf(QLatin1Char('\n'), at);
            const QStringView line = t.mid(at, (end < 0 ? t.size() : end) - at);
            // The line must also agree on being the last one: new text "a\nb" does not match a
            // document holding just "a", though the first lines are equal.
            if (line != b.text() || (end < 0) != !b.next().isValid())
                break;
            head.push_back(b.userState());
            if (end < 0)
                break;
            at = end + 1;
        }
        qsizetype stop = t.size();
        // The sum of both counts keeps one old block from giving its state to the head and the
        // tail. Going from lines A B C D to A X C D, the head takes A, the tail C and D, and X
        // starts with no state.
        for (QTextBlock b = doc->lastBlock(); b.isValid() && head.size() + tail.size() < doc->blockCount();
             b = b.previous()) {
            // A start of -1 would make lastIndexOf search from the end of the text again, so a
            // stop at 0 is taken as having no earlier break.
            const qsizetype start = stop <= 0 ? -1 : t.lastIndexOf(QLatin1Char('\n'), stop - 1);
            const QStringView line = t.mid(start + 1, stop - start - 1);
            if (line != b.text())
                break;
            tail.push_front(b.userState());
            if (start < 0)
                break;
            stop = start;
        }
    }
    dropScanStates();
    dropTextCopy();
    showScrollBarAhead(text);
    // While this is set, onContentsChange leaves runs, selection and touched lines alone. What it
    // would have reset is reset by hand below, and the callers set the runs once this returns.
    rebuilding = true;
    q->QPlainTextEdit::setPlainText(text);
    rebuilding = false;
    sel.valid = false;
    countsValidUpTo = -1;
    lastBlockCount = doc->blockCount();
    touchedFrom = touchedTo = -1;
    typingColourSet = false;
    if (!head.isEmpty() || !tail.isEmpty()) {
        QTextBlock b = doc->firstBlock();
        for (int i = 0; i < head.size() && b.isValid(); ++i, b = b.next())
            b.setUserState(head[i]);
        b = doc->lastBlock();
        for (int i = static_cast<int>(tail.size()) - 1;
             i >= 0 && b.isValid() && b.blockNumber() >= head.size(); --i, b = b.previous())
            b.setUserState(tail[i]);
    }
    // onContentsChange returned early during the replacement, so the change is recorded here.
    changed = true;
}

void RichTextBox::setText(const QString& text)
{
    const QString plain = normalisedBreaks(text);
    BoxEditScope scope(d, this);
    d->dropScanStates();
    // The same text set again keeps the document and its layout and loses only its colours.
    if (d->sameText(plain)) {
        d->runs.clear();
        d->applyShownFormats();
    } else {
        d->rebuild(plain);
        d->runs.clear();
    }
    // The caret move below runs inside the scope, where onCursorMoved keeps the typing colour, so
    // it is dropped by hand.
    d->typingColourSet = false;
    moveCursor(QTextCursor::Start);
}

void RichTextBox::setTextRTF(const QString& rtf)
{
    setTextContent(Rtf::read(rtf));
}

// Takes text, font and colours already read. The content is passed by value because it is trimmed
// and emptied here. Content that was not RTF leaves the box's font alone.
void RichTextBox::setTextContent(Rtf::Content content)
{
    content.dropFinalParagraphMark();
    BoxEditScope scope(d, this);
    if (content.wasRtf) {
        if (!content.fontName.isEmpty())
            setFontName(content.fontName);
        // Sizes come in half points: 17 means 8.5 points. Zero or less means no size was given.
        if (content.halfPoints > 0)
            setFontSize(content.halfPoints / 2.0);
    }
    if (!d->sameText(content.text))
        d->rebuild(content.text);
    // Needed here as well as in rebuild, which is skipped when the text is the same.
    d->dropScanStates();
    d->runs.assign(toRuns(content.runs, 0));
    content = Rtf::Content {};
    d->typingColourSet = false;
    QTextCursor cursor(d->doc);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    // Comes after the scrolling, since the lines to format are counted from the first visible one.
    d->applyShownFormats();
}

// ---- selection ------------------------------------------------------------

void RichTextBox::replaceText(int from, int to, const QString& text)
{
    from = d->clampText(from);
    // An end before the start becomes an empty range: from 5 to 3 inserts at 5 and removes
    // nothing.
    to = std::max(from, d->clampText(to));
    const int qtFrom = d->toQt(from), qtTo = d->toQt(to);
    // Both counts are taken before the edit moves anything: the first line touched, and how many
    // lines follow the last one touched.
    const int head = d->doc->findBlock(qtFrom).blockNumber();
    const int tail = d->doc->blockCount() - 1 - d->doc->findBlock(qtTo).blockNumber();
    BoxEditScope scope(d, this);
    QTextCursor cursor(d->doc);
    cursor.setPosition(qtFrom);
    cursor.setPosition(qtTo, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    if (d->statesUsed) {
        // As a whole new text would: unchanged lines keep the break they had.
        const int last = d->doc->blockCount() - 1 - tail;
        for (QTextBlock b = d->doc->findBlockByNumber(head); b.isValid() && b.blockNumber() <= last;
             b = b.next())
            b.setUserState(-1);
    }
}

QString RichTextBox::SelText() const
{
    // Text positions rather than the cursor's, so a selection that ends between a CR and its LF
    // returns the CR alone.
    const int a = d->selAnchor(), p = d->selPosition();
    return d->textRange(std::min(a, p), std::max(a, p));
}

void RichTextBox::setSelText(const QString& text)
{
    BoxEditScope scope(d, this);
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

void RichTextBox::setSelRTF(const QString& rtf)
{
    const Rtf::Content content = Rtf::read(rtf);
    BoxEditScope scope(d, this);
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    cursor.insertText(content.text);
    setTextCursor(cursor);
    // Counts on each break in the content being one character, just as a block end is one Qt
    // position.
    const int end = start + static_cast<int>(content.text.size());
    for (qsizetype i = 0; i < content.runs.size(); ++i) {
        const int from = start + content.runs[i].start;
        const int to = i + 1 < content.runs.size() ? start + content.runs[i + 1].start : end;
        // The insertion has already given this text the insertion colour through onContentsChange;
        // the runs read are laid over it. Text before the first run keeps that colour.
        d->runs.recolour(from, to, content.runs[i].colour);
    }
    const auto [from, to] = d->applyFormats(d->doc->findBlock(start), d->doc->findBlock(end));
    if (to > from)
        d->flush(from, to - from);
}

int RichTextBox::SelStart() const
{
    return std::min(d->selAnchor(), d->selPosition());
}

int RichTextBox::SelLength() const
{
    return std::abs(d->selPosition() - d->selAnchor());
}

void RichTextBox::setSelStart(int position)
{
    const int p = d->clampText(position);
    d->selectText(p, p);
}

void RichTextBox::setSelLength(int length)
{
    const int start = SelStart();
    d->selectText(start, d->clampText(start + std::max(0, length)));
}

void RichTextBox::GetSel(int& start, int& end) const
{
    start = SelStart();
    end = start + SelLength();
}

// ---- colours ----------------------------------------------------------------

QRgb RichTextBox::Private::defaultColour() const
{
    return q->palette().color(QPalette::Text).rgb();
}

QRgb RichTextBox::Private::insertionColour(int qtPosition) const
{
    if (typingColourSet)
        return typingColour;
    // Typed text continues the colour of the character before it; at position 0 there is none, and
    // the first character's colour is used.
    return runs.colourAt(std::max(0, qtPosition - 1));
}

int RichTextBox::SelColor() const
{
    const QTextCursor cursor = textCursor();
    // A selection of several colours answers with that of its first character.
    if (cursor.hasSelection())
        return VbColor::fromQColor(QColor::fromRgb(d->resolved(d->runs.colourAt(cursor.selectionStart()))));
    return VbColor::fromQColor(QColor::fromRgb(d->resolved(d->insertionColour(cursor.position()))));
}

void RichTextBox::setSelColor(int colourNumber)
{
    const QRgb colour = VbColor::toQColor(colourNumber).rgb();
    // Set even when nothing is selected: the colour then waits for the next text typed, until the
    // caret is moved.
    d->typingColour = colour;
    d->typingColourSet = true;
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    const int from = cursor.selectionStart(), to = cursor.selectionEnd();
    // Colours set by hand count as an edit for the colour scanner, so changedLines reports these
    // lines too.
    d->markDirty(from, to);
    d->runs.recolour(from, to, colour);
    const auto [changedFrom, changedTo] = d->applyFormats(d->doc->findBlock(from), d->doc->findBlock(to));
    if (changedTo > changedFrom)
        d->flush(changedFrom, changedTo - changedFrom);
}

int RichTextBox::ColorAt(int position) const
{
    return VbColor::fromQColor(QColor::fromRgb(d->resolved(d->runs.colourAt(d->toQt(position)))));
}

// Brings the layout formats of these blocks in line with the runs. An invalid `to`, as findBlock
// gives past the end, is never met, so the walk goes on to the last block.
std::pair<int, int> RichTextBox::Private::applyFormats(QTextBlock from, const QTextBlock& to)
{
    int position = from.position();
    int changedFrom = -1, changedTo = -1;
    for (QTextBlock b = from; b.isValid(); b = b.next()) {
        const int length = b.length();
        QTextLayout* layout = b.layout();
        // The block's length includes its end mark, which takes no format.
        const auto formats = runs.formatsFor(position, length - 1);
        // Lines whose colours did not change keep their layout.
        if (formats != layout->formats()) {
            layout->setFormats(formats);
            if (changedFrom < 0)
                changedFrom = position;
            // The stretch runs from the first changed line to the end of the last one, so
            // unchanged lines in between are part of it.
            changedTo = position + length;
        }
        position += length;
        if (b == to)
            break;
    }
    if (changedFrom < 0)
        return { 0, 0 };
    return { changedFrom, changedTo };
}

namespace {
// Lines formatted ahead of any paint, at least: a box not laid out yet has
// no useful height to go by.
constexpr int kLeadingLines = 64;
} // namespace

void RichTextBox::Private::applyShownFormats(int firstLine, int lastLine)
{
    // Raised so that any document report coming from this work is not taken for an edit.
    ++applying;
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    const qreal height = q->viewport()->height();
    qreal used = 0;
    int lines = 0;
    int changedFrom = -1, changedTo = -1;
    for (QTextBlock b = q->firstVisibleBlock(); b.isValid(); b = b.next()) {
        const int number = b.blockNumber();
        // Lines outside the range get no new formats, but their height still counts towards the
        // screen.
        const auto [from, to]
            = number >= firstLine && number <= lastLine ? applyFormats(b, b) : std::pair(0, 0);
        if (to > from) {
            changedFrom = changedFrom < 0 ? from : changedFrom;
            changedTo = to;
        }
        used += layout->blockBoundingRect(b).height();
        if (++lines >= kLeadingLines && used > height)
            break;
    }
    --applying;
    if (changedTo > changedFrom)
        flush(changedFrom, changedTo - changedFrom);
    q->viewport()->update();
}

// Setting a line's formats drops its laid-out lines; painting lays it out
// again at the same size, so nothing needs to hear of it.
void RichTextBox::Private::applyFormatsBeforePaint()
{
    ++applying;
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    const qreal height = q->viewport()->height();
    // The first visible block may begin above the viewport; starting from its offset counts only
    // the part that shows.
    qreal used = q->contentOffset().y();
    int changedFrom = -1, changedTo = -1;
    for (QTextBlock b = q->firstVisibleBlock(); b.isValid() && used <= height; b = b.next()) {
        const auto [from, to] = applyFormats(b, b);
        if (to > from) {
            changedFrom = changedFrom < 0 ? from : changedFrom;
            changedTo = to;
        }
        used += layout->blockBoundingRect(b).height();
    }
    --applying;
    // New formats leave the document a pending change that the next edit's
    // report would take in: the next key typed would seem to replace every
    // line from here to the caret. The layout hears of it now instead; it is
    // painting those lines anyway, so it need not ask for another paint.
    if (changedTo > changedFrom) {
        const QSignalBlocker quiet(layout);
        flush(changedFrom, changedTo - changedFrom);
    }
}

// Layout formats are drawn only after the layout hears of the change.
void RichTextBox::Private::flush(int from, int length)
{
    // The document reports this as a change of its contents; the counter keeps onContentsChange
    // from editing the runs and raising Change for it.
    ++applying;
    doc->markContentsDirty(from, std::max(0, length));
    --applying;
}

// ---- following the document -------------------------------------------------

void RichTextBox::Private::onContentsChange(int position, int removed, int added)
{
    if (rebuilding) {
        dropTextCopy();
        return;
    }
    // Stands before the test of `applying`, so a report from our own flush widens the stretch too;
    // that costs a longer patch, but the text read is the same.
    if (textCopyValid && (removed != 0 || added != 0))
        copyEdit.mark(position, position + added, doc->characterCount() - 1);
    if (applying > 0)
        return;
    // An edit can leave the cursor at the same Qt numbers while the Text positions behind them
    // have changed, so the stored pair no longer counts.
    sel.valid = false;
    if (removed == 0 && added == 0)
        return;
    // The runs must move before applyFormats below reads them. The insertion colour is looked up
    // first, from the runs as they were before the edit.
    runs.edit(position, removed, added, insertionColour(position));
    markDirty(position, position + added);
    // Qt keeps a line's layout formats where they were: rebuild them for the
    // lines the edit touched, before the layout draws them again.
    ++applying;
    applyFormats(doc->findBlock(position), doc->findBlock(position + added));
    --applying;
    touchedFrom = touchedFrom < 0 ? position : std::min(touchedFrom, position);
    touchedTo = std::max(touchedTo, position + added);
    // Inside a BoxEditScope the change is only noted; otherwise onTextChanged raises Change for
    // it.
    if (suppressChange > 0)
        changed = true;
    else
        changePending = true;
}

void RichTextBox::Private::onTextChanged()
{
    // Done before Change is raised, so a handler that asks for line numbers finds the counts up to
    // date.
    if (!rebuilding && applying == 0)
        relayoutTouched();
    if (!changePending)
        return;
    // Cleared before the signal, so that an edit made by a handler can set it anew.
    changePending = false;
    emit q->Change();
}

void RichTextBox::Private::onCursorMoved()
{
    // A caret the user moves takes the colour of the text before it, as typed
    // text continues the text it follows.
    if (editDepth == 0 && !rebuilding)
        typingColourSet = false;
}

// The box keeps its colours beside the document, as layout formats, so a plain clone would lack
// them. They are written into the copy as character formats, and the caller owns the result.
std::unique_ptr<QTextDocument> RichTextBox::colouredDocument() const
{
    std::unique_ptr<QTextDocument> copy(d->doc->clone());
    copy->setDefaultFont(font());
    const auto& runs = d->runs.runs();
    QTextCursor cursor(copy.get());
    const int end = copy->characterCount() - 1;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const int from = std::min(runs[i].start, end);
        const int to = i + 1 < runs.size() ? std::min(runs[i + 1].start, end) : end;
        // Automatic runs get no foreground and follow whatever default the copy is shown with.
        // Runs cut to nothing by the end of the text are passed over.
        if (to <= from || runs[i].colour == ColourRuns::Auto)
            continue;
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(QColor::fromRgb(runs[i].colour));
        cursor.mergeCharFormat(format);
    }
    return copy;
}

// ---- line states -------------------------------------------------------------

QVector<int> RichTextBox::lineStates() const
{
    QVector<int> states;
    states.reserve(d->doc->blockCount());
    for (QTextBlock b = d->doc->firstBlock(); b.isValid(); b = b.next())
        states.push_back(b.userState());
    return states;
}

void RichTextBox::setLineStates(const QVector<int>& states)
{
    // From now on rebuild and replaceText look after line states. A list shorter than the document
    // leaves the remaining lines as they were, and surplus entries are ignored.
    d->statesUsed = true;
    QTextBlock b = d->doc->firstBlock();
    for (qsizetype i = 0; i < states.size() && b.isValid(); ++i, b = b.next())
        b.setUserState(states[i]);
}

// ---- colour scanner states ---------------------------------------------------

void RichTextBox::Private::markDirty(int from, int to)
{
    // Without valid scanner states there is nothing an edit could be measured against.
    if (!scanValid)
        return;
    dirty.mark(from, to, doc->characterCount() - 1);
}

void RichTextBox::setScanStates(QVector<quint32> states, quint64 key)
{
    d->scanStates = std::move(states);
    d->scanKey = key;
    // One state per line is required; a list of another length is dropped and hasScanStates stays
    // false.
    d->scanValid = d->scanStates.size() == d->doc->blockCount();
    if (!d->scanValid)
        d->scanStates = QVector<quint32>();
    d->dirty.clear();
}

bool RichTextBox::hasScanStates(quint64 key) const
{
    return d->scanValid && d->scanKey == key;
}

// Gives the lines edited since the states were stored. False covers both no edit and no valid
// states, and leaves the arguments untouched.
bool RichTextBox::changedLines(int& first, int& last) const
{
    if (!d->scanValid || !d->dirty.any())
        return false;
    const auto [from, to] = d->dirty.span(d->doc->characterCount() - 1);
    first = d->doc->findBlock(from).blockNumber();
    last = d->doc->findBlock(to).blockNumber();
    // findBlock gives -1 for a position past the last block; the last line stands in.
    if (first < 0)
        first = d->doc->blockCount() - 1;
    if (last < first)
        last = d->doc->blockCount() - 1;
    return true;
}

quint32 RichTextBox::scanState(int line) const
{
    if (!d->scanValid || line < 0)
        return 0;
    int first = INT_MAX, last = -1;
    if (changedLines(first, last) && line > first) {
        const qsizetype old = line - qsizetype(d->doc->blockCount()) + d->scanStates.size();
        return old >= 0 && old < d->scanStates.size() ? d->scanStates[old] : 0;
    }
    return line < d->scanStates.size() ? d->scanStates[line] : 0;
}

QString RichTextBox::blockText(int line) const
{
    return d->doc->findBlockByNumber(line).text();
}

int RichTextBox::blockCount() const
{
    return d->doc->blockCount();
}

// Takes a scanner's result for lines first to last. Run starts count from the start of line first,
// and next[0] is the state at the start of the line after it.
void RichTextBox::recolourLines(
    int first, int last, const QVector<Rtf::ColourRun>& runs, const QVector<quint32>& next)
{
    const QTextBlock from = d->doc->findBlockByNumber(first);
    const QTextBlock to = d->doc->findBlockByNumber(last);
    if (!from.isValid() || !to.isValid() || last < first)
        return;
    const int start = from.position();
    // Includes the break after the last line, but not the end mark of the document's last block.
    const int end = std::min(to.position() + to.length(), d->doc->characterCount() - 1);
    d->runs.replace(start, end, toRuns(runs, start));
    // Head states stay, the lines coloured take theirs, the tail keeps its
    // own counted from the end.
    const int count = d->doc->blockCount();
    if (d->scanValid) {
        QVector<quint32> states;
        states.reserve(count);
        // The state at the start of line first does not depend on the lines coloured, so it is
        // kept as well.
        const qsizetype head = std::min<qsizetype>(first + 1, d->scanStates.size());
        states.append(d->scanStates.constBegin(), d->scanStates.constBegin() + head);
        for (qsizetype i = 0; i < next.size() && states.size() < count; ++i)
            states.push_back(next[i]);
        const qsizetype shift = d->scanStates.size() - count;
        for (qsizetype line = states.size(); line < count; ++line) {
            const qsizetype old = line + shift;
            states.push_back(old >= 0 && old < d->scanStates.size() ? d->scanStates[old] : 0);
        }
        d->scanStates = std::move(states);
    }
    // The states match the lines again, so edits are collected afresh from here.
    d->dirty.clear();
    // Only the lines coloured again have new colours to show.
    d->applyShownFormats(first, last);
}
