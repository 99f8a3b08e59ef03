#pragma once
// The editing box of every document, and of the validator's result view and
// the logs: a thin adapter over QPlainTextEdit with the members the editor
// relies on.
//
// Positions are 0-based offsets into Text(), in which every line break reads
// as CR LF and counts as two. The position between the CR and the LF is a
// legal caret position: it reads back as set, and text inserted there lands at
// the end of that line, before its break. Positions beyond the end are limited
// to the end, negative ones to 0.
//
// Colours are drawn as per-line layout formats over a plain document, so that
// re-colouring a document whose text did not change never rebuilds it (and
// raises no Change). The box moves the colours along with every edit itself.
//
// Qt's own undo stack, rich paste, drag and drop, middle-click paste, context
// menu and Tab focus handling are off: every key and paste goes through the
// editor's handlers (the KeyDown/KeyPress/KeyUp signals).
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QVector>
#include <memory>

class QMimeData;
namespace Rtf {
struct Content;
struct ColourRun;
} // namespace Rtf

class RichTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);
    ~RichTextBox() override;

    // Plain text with CR LF breaks, built from the blocks' raw text (U+00A0 kept).
    QString Text() const;
    // Text() as last read, and how the text now differs from it: it keeps
    // that copy's first `prefix` and last `suffix` characters, with something
    // else between. False when nothing changed since, or no copy was read.
    const QString& lastText() const;
    bool textEditSinceLastRead(qsizetype& prefix, qsizetype& suffix) const;
    int TextLength() const;
    // Replaces everything by plain text in one format; raises Change once. The
    // same text again only drops the colours (no Change).
    void setText(const QString& text);
    // Replaces everything by RTF of the subset the colour passes write and
    // scrolls to the top; raises Change once when the text changed, never for
    // a colour-only change. The final paragraph mark adds no empty line.
    // Input that is not RTF is taken as plain text.
    void setTextRTF(const QString& rtf);
    // setTextRTF with the RTF already read (or built as its reader would read
    // it): the road of whole documents, which need not write RTF at all.
    void setTextContent(Rtf::Content content);
    // Replaces the Text positions [from, to) by plain text in one edit, with
    // the caret and the view left to the caller; the lines it touched lose
    // their stored states, the others keep theirs. Raises Change once.
    void replaceText(int from, int to, const QString& text);

    QString SelText() const;
    // Replaces the selection by plain text; the caret ends after it.
    void setSelText(const QString& text);
    // Replaces the selection by RTF (every break kept); the caret ends after it.
    void setSelRTF(const QString& rtf);

    int SelStart() const;
    void setSelStart(int position); // collapses the selection; clamped to [0, length]
    int SelLength() const;
    void setSelLength(int length); // clamped to the end

    // Colour of the selection and of text typed next at the caret (0x00BBGGRR).
    int SelColor() const;
    void setSelColor(int colourNumber);
    // Colour drawn at a position (0x00BBGGRR), the box's text colour where no
    // colour was given.
    int ColorAt(int position) const;

    // 0 wraps at the box's width; any other value (1000000) means no wrap.
    int RightMargin() const;
    void setRightMargin(int margin);

    QString FontName() const;
    double FontSize() const;
    void setFontName(const QString& name);
    void setFontSize(double points);

    int BackColor() const;
    void setBackColor(int colourNumber);

    // The control's methods by their old names. Move takes twips; a negative
    // width or height keeps the current one. ZOrder(0) brings the box to the
    // front, ZOrder(1) sends it to the back.
    void SetFocus() { setFocus(Qt::OtherFocusReason); }
    void Refresh() { viewport()->repaint(); }
    void ZOrder(int position = 0);
    void Move(int left, int top, int width = -1, int height = -1);
    WId hWnd() const { return effectiveWinId(); }

    // Control-array index of this box (its slot).
    int Index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    // Extends the selection over the characters of `characterSet` (forward:
    // its end moves on; backward: its start moves back); with `negate`, over
    // the characters not in the set. Line breaks count as CR and LF.
    void Span(const QString& characterSet, bool forward = true, bool negate = false);

    // Line queries; with word wrap on, lines are displayed lines.
    int LineFromChar(int position = -1) const; // -1: the line of the selection's start; 0-based
    int LineIndex(int line = -1) const; // first position of a line; -1: caret's line; -1 if none
    int LineCount() const;
    int GetFirstVisibleLine() const; // 0-based
    void LineScroll(int lines); // positive scrolls down
    // Whether every displayed line is counted (with wrap on, blocks are
    // counted while the program is idle, so a line query need not lay out
    // the text before it).
    bool linesCounted() const;
    void GetSel(int& start, int& end) const;
    // Redraw off freezes painting (and layout work that only painting needs);
    // on repaints. Calls nest: the box redraws when every off has its on.
    // Prefer RedrawGuard, which switches it back on however the scope ends.
    void SetRedraw(bool on);
    bool isRedrawOn() const;

    // A copy of the document with its colours as character formats, for
    // printing and export (the box itself draws colours as layout formats,
    // which a document copy does not carry).
    std::unique_ptr<QTextDocument> colouredDocument() const;

    // Per-line state kept with each line through edits of other lines and
    // re-colours (the file layer keeps each line's own break there); -1 where
    // none was set. Index = line (block). A rebuild with new text keeps the
    // states of the unchanged leading and trailing lines.
    QVector<int> lineStates() const;
    void setLineStates(const QVector<int>& states);

    // Colour scanner states: what the colouring left at every line start
    // (opaque here), so that a re-colour can start at the first edited line
    // and stop where the state meets the one stored. `key` names what the
    // states were made for (level and colours); any edit, a recolouring of a
    // selection or a rebuild is followed, a rebuild or new colours drop them.
    void setScanStates(QVector<quint32> states, quint64 key);
    bool hasScanStates(quint64 key) const;
    // The lines (blocks) edited since the states were stored; false when none.
    bool changedLines(int& first, int& last) const;
    // The stored state at the start of a line outside the edited stretch
    // (before it or after it, counted from the end).
    quint32 scanState(int line) const;
    // Raw text of a line (block), without its break.
    QString blockText(int line) const;
    int blockCount() const;
    // New colours for the lines first..last (runs from the start of `first`),
    // with the states at the start of the lines first + 1 .. last + 1 (the
    // last left out when `last` is the final line). Marks every line coloured.
    void recolourLines(
        int first, int last, const QVector<Rtf::ColourRun>& runs, const QVector<quint32>& next);

signals:
    void Change();
    // A handler sets keyCode to 0 to swallow the key (no KeyPress, no editing).
    // shift: 1 Shift, 2 Ctrl, 4 Alt. Auto-repeat raises KeyDown again, never KeyUp.
    void KeyDown(int& keyCode, int shift);
    // keyAscii: the character (13 Return, 9 Tab, 8 Backspace); 0 swallows it,
    // another value is typed instead.
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);
    // button: 1 left, 2 right, 4 middle; x and y in twips from the box's corner.
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void GotFocus();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    friend class BoxEditScope;
    friend class TypingScope;
    int m_index = 0;
    class Private;
    Private* d;
};

// Switches a box's redraw off for a scope and back on however the scope ends.
class RedrawGuard {
public:
    explicit RedrawGuard(RichTextBox* box);
    ~RedrawGuard();
    RedrawGuard(const RedrawGuard&) = delete;
    RedrawGuard& operator=(const RedrawGuard&) = delete;

private:
    QPointer<RichTextBox> m_box;
};
