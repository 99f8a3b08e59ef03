#pragma once
// Inner state of RichTextBox, shared by its source files only.
#include "platform/editbox/ColourRuns.h"
#include "platform/editbox/RichTextBox.h"

#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <utility>

// The stretch of Qt positions edited since some moment, kept as a position
// and a distance from the end, which later edits before it do not move.
struct EditedStretch {
    int from = INT_MAX;
    int tail = INT_MAX;
    bool any() const { return from != INT_MAX; }
    void clear() { from = tail = INT_MAX; }
    // The edit replaced what lay at [start, end) now, in a text of LENGTH.
    void mark(int start, int end, int length)
    {
        from = std::min(from, std::max(0, start));
        tail = std::min(tail, std::max(0, length - end));
    }
    // The stretch in today's positions: first <= last <= length.
    std::pair<int, int> span(int length) const
    {
        const int first = std::min(from, length);
        return { first, std::clamp(length - tail, first, length) };
    }
};

class RichTextBox::Private {
public:
    explicit Private(RichTextBox* box)
        : q(box)
    {
    }

    RichTextBox* q;
    QTextDocument* doc = nullptr;
    ColourRuns runs;

    // Operations of the box itself raise Change once at their end (`changed`
    // collects); edits the user makes raise it once per document change.
    int suppressChange = 0;
    bool changed = false;
    bool changePending = false;
    bool rebuilding = false; // the document is being replaced; runs follow afterwards
    int applying = 0; // our own format flushes and font changes
    int editDepth = 0; // inside an edit whose caret move keeps the typing colour

    bool typingColourSet = false;
    QRgb typingColour = 0;

    // Colour scanner states at each line start, and the stretch edited since.
    QVector<quint32> scanStates;
    quint64 scanKey = 0;
    bool scanValid = false;
    EditedStretch dirty;
    void dropScanStates()
    {
        scanValid = false;
        scanStates = QVector<quint32>();
    }
    void markDirty(int from, int to);

    // Text() as last built, and the stretch edited since: a large page is
    // read whole only once, then patched where it changed.
    mutable QString textCopy;
    mutable bool textCopyValid = false;
    mutable EditedStretch copyEdit;
    void dropTextCopy() const
    {
        textCopyValid = false;
        textCopy = QString();
    }
    QString wholeText() const;

    int redrawOff = 0;
    int rightMargin = 0;
    bool statesUsed = false;

    // The selection as last set in Text positions, which alone can name the
    // place between a CR and its LF; valid while the cursor stays where set.
    struct Selection {
        bool valid = false;
        int anchor = 0, position = 0;
        int qtAnchor = 0, qtPosition = 0;
    } sel;

    // Positions
    int textLength() const;
    int clampText(int position) const;
    QTextBlock blockOfText(int position, int* offset) const;
    int toQt(int position) const;
    int toText(int qtPosition) const;
    int textStartOf(const QTextBlock& block) const { return block.position() + block.blockNumber(); }
    QString textRange(int from, int to) const;
    void selectText(int anchor, int position);
    int selAnchor() const;
    int selPosition() const;

    // Colours
    QRgb defaultColour() const;
    QRgb resolved(QRgb colour) const { return colour == ColourRuns::Auto ? defaultColour() : colour; }
    QRgb insertionColour(int qtPosition) const;
    // Sets the layout formats of the blocks from..to; returns the stretch of
    // positions whose formats changed (from == to: none).
    std::pair<int, int> applyFormats(QTextBlock from, const QTextBlock& to);
    // Colours only change what a line looks like, never its size: the whole
    // document's formats are brought up to date for the lines on screen
    // alone, and every other line when it is about to be painted.
    // Only lines firstLine..lastLine (block numbers) can have new colours.
    void applyShownFormats(int firstLine = 0, int lastLine = INT_MAX);
    void applyFormatsBeforePaint();
    void flush(int from, int length);

    // Document
    bool sameText(QStringView text) const;
    void rebuild(const QString& text);
    // Before a whole new text goes in: when it surely needs the vertical
    // scroll bar the box has not shown yet, shows it now. The bar appearing
    // afterwards would narrow the text area, and Qt answers a new width by
    // laying out every line again and keeping a layout for each.
    void showScrollBarAhead(QStringView text);
    void onContentsChange(int position, int removed, int added);
    void onTextChanged();
    void onCursorMoved();

    // Lines. With wrap on, a block's stored line count is right once it was
    // laid out at the current width and font; colours never change it. Blocks
    // up to `countsValidUpTo` are known to be right. While the program is
    // idle the blocks after them are counted a slice at a time, so that the
    // first line query after a load or a resize does not lay out the text.
    // A box whose text option keeps every line whole does not wrap whatever
    // its margin: each block is one line.
    bool wraps() const
    {
        return rightMargin == 0 && doc->defaultTextOption().wrapMode() != QTextOption::NoWrap;
    }
    void checkCountsKey() const;
    void ensureLaidOut(const QTextBlock& upTo) const;
    void relayoutTouched();
    void scheduleCounting();
    void countSlice();
    QTimer* countTimer = nullptr;
    mutable int countsValidUpTo = -1;
    mutable qreal countsWidth = -2;
    mutable QFont countsFont;
    mutable QTextOption::WrapMode countsWrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
    int lastBlockCount = 1;
    int touchedFrom = -1, touchedTo = -1; // Qt positions an edit touched, until relaid out
};

// Groups the box's own edits: the caret moves they make keep the typing
// colour, and Change is raised once at the end when the text changed.
class BoxEditScope {
public:
    explicit BoxEditScope(RichTextBox::Private* d, RichTextBox* q)
        : m_d(d)
        , m_q(q)
    {
        if (m_d->suppressChange++ == 0)
            m_d->changed = false;
        ++m_d->editDepth;
    }
    ~BoxEditScope();
    BoxEditScope(const BoxEditScope&) = delete;
    BoxEditScope& operator=(const BoxEditScope&) = delete;

private:
    RichTextBox::Private* m_d;
    RichTextBox* m_q;
};

// The user's own typing and pasting: Change follows each document change, and
// the caret moves they make keep the typing colour.
class TypingScope {
public:
    explicit TypingScope(RichTextBox::Private* d)
        : m_d(d)
    {
        ++m_d->editDepth;
    }
    ~TypingScope() { --m_d->editDepth; }
    TypingScope(const TypingScope&) = delete;
    TypingScope& operator=(const TypingScope&) = delete;

private:
    RichTextBox::Private* m_d;
};
