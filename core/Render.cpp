#include "core/Render.h"

#include "core/DocumentSlots.h"
#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/StatusLine.h"
#include "core/Undo.h"
#include "platform/BusyCursor.h"
#include "platform/CommonEnds.h"
#include "platform/TabControls.h"
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBox.h"

#include <QGuiApplication>
#include <algorithm>
#include <climits>

bool ColoringBusy = false;

namespace {

class ColoringScope {
public:
    ColoringScope() { ColoringBusy = true; }
    ~ColoringScope() { ColoringBusy = false; }
    ColoringScope(const ColoringScope&) = delete;
    ColoringScope& operator=(const ColoringScope&) = delete;
};

int textColorNumber(const RtfStyle& style)
{
    return VbColor::numberFromText(style.colors[0]);
}

std::optional<QString> buildRtf(
    const QString& text, std::optional<ColorCodingLevel> level, RtfTrailer trailer, const RtfStyle& style)
{
    if (!level)
        return std::nullopt;
    return RtfText(text, *level, trailer, style);
}

// Whole-document replacements show the same text with new colours (or a
// rewritten text), which is no edit of the user's: the tab's modified mark
// is put back as it was, whatever the box's change event did.
class ModifiedMarkKept {
public:
    ModifiedMarkKept()
        : m_document(DocumentSlot::active())
        , m_modified(m_document.isModified())
    {
    }
    ~ModifiedMarkKept() { m_document.setModified(m_modified); }
    ModifiedMarkKept(const ModifiedMarkKept&) = delete;
    ModifiedMarkKept& operator=(const ModifiedMarkKept&) = delete;

private:
    DocumentSlot m_document;
    bool m_modified;
};

// Runs `replace` with redraw off and puts the caret, the selection and the
// first visible line back afterwards (clamped to the new text). The caret
// first: putting it back may scroll it into view, and the view's own place
// is what the user was looking at.
template <typename Replace> void keepingView(RichTextBox& box, Replace&& replace)
{
    RedrawGuard frozen(&box);
    const int start = box.SelStart();
    const int length = box.SelLength();
    const int firstVisible = box.GetFirstVisibleLine();
    replace();
    box.setSelStart(start);
    if (length > 0)
        box.setSelLength(length);
    scrollToFirstVisibleLine(box, firstVisible);
}

void renderActive(ColorCodingLevel level)
{
    RichTextBox* box = activeDocumentBox();
    if (!box)
        return;
    BusyCursor busy;
    ModifiedMarkKept mark;
    rerenderCodedText(*box, WorkText, level, CurrentRtfStyle());
}

} // namespace

void scrollToFirstVisibleLine(RichTextBox& box, int line)
{
    const int by = line - box.GetFirstVisibleLine();
    if (by != 0)
        box.LineScroll(by);
}

RichTextBox* activeDocumentBox()
{
    return Shell ? Shell->txtEdit[ActiveDocument] : nullptr;
}

int insertCodedText(RichTextBox& box, const QString& text, std::optional<ColorCodingLevel> level,
    int caretBackOffset, const RtfStyle& style)
{
    RedrawGuard frozen(&box);
    const auto rtf = buildRtf(text, level, RtfTrailer::Fragment, style);
    if (rtf)
        box.setSelRTF(*rtf);
    else
        box.setSelText(text);
    // The box stops the caret at the end of its text; the start is ours.
    const qint64 caret = std::max<qint64>(0, qint64(box.SelStart()) - caretBackOffset);
    box.setSelStart(int(std::min<qint64>(caret, INT_MAX)));
    box.setSelColor(textColorNumber(style));
    return box.SelStart();
}

namespace {

// What colour states are made for: the level and the colours it writes.
quint64 colourKey(ColorCodingLevel level, const RtfStyle& style)
{
    QString key = QString::number(int(level));
    for (const QString& colour : style.colors)
        key += QLatin1Char(',') + colour;
    return (quint64(qHash(key, 1)) << 8) | quint64(int(level) + 1);
}

} // namespace

void setCodedText(
    RichTextBox& box, const QString& text, std::optional<ColorCodingLevel> level, const RtfStyle& style)
{
    RedrawGuard frozen(&box);
    // The box gets what it would read from the document's RTF, built without
    // the RTF itself.
    std::optional<Rtf::Content> content;
    QVector<LineScanState> states;
    if (level)
        content = RtfContent(text, *level, style, &states);
    if (content) {
        box.setTextContent(std::move(*content));
        box.setScanStates(std::move(states), colourKey(*level, style));
    } else {
        box.setText(text);
    }
    box.setSelStart(0);
    scrollToFirstVisibleLine(box, 0);
    box.setSelColor(textColorNumber(style));
}

bool recolourChangedLines(RichTextBox& box, ColorCodingLevel level, const RtfStyle& style)
{
    if (!box.hasScanStates(colourKey(level, style)))
        return false;
    int first = 0, last = 0;
    if (!box.changedLines(first, last))
        return true;
    try {
        const int count = box.blockCount();
        LineColouring colouring(level, style, box.scanState(first));
        QVector<quint32> next;
        int line = first;
        for (;; ++line) {
            const bool lastLine = line + 1 >= count;
            colouring.addLine(box.blockText(line), !lastLine);
            if (lastLine)
                break;
            next.push_back(colouring.state());
            // Past the edit, a line that starts as it did before is coloured
            // as it was, and so is every line after it.
            if (line >= last && colouring.state() == box.scanState(line + 1))
                break;
        }
        box.recolourLines(first, line, colouring.runs(), next);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool replaceDifference(RichTextBox& box, const QString& current, const QString& text, ColorCodingLevel level,
    const RtfStyle& style)
{
    if (!box.hasScanStates(colourKey(level, style)))
        return false;
    const QStringView a(current), b(text);
    qsizetype prefix = CommonEnds::prefix(a, b);
    qsizetype suffix = CommonEnds::suffix(a, b, std::min(a.size(), b.size()) - prefix);
    // A line break is never cut between its CR and its LF.
    if (prefix > 0 && a[prefix - 1] == QLatin1Char('\r'))
        --prefix;
    if (suffix > 0 && a[a.size() - suffix] == QLatin1Char('\n'))
        --suffix;
    if (prefix == a.size() && prefix == b.size())
        return true;
    box.replaceText(int(prefix), int(a.size() - suffix), text.mid(prefix, b.size() - suffix - prefix));
    return recolourChangedLines(box, level, style);
}

void rerenderCodedText(
    RichTextBox& box, const QString& text, std::optional<ColorCodingLevel> level, const RtfStyle& style)
{
    keepingView(box, [&] { setCodedText(box, text, level, style); });
}

std::optional<ColorCodingLevel> ColorLevel()
{
    return Shell ? Shell->colorCodingLevel() : std::nullopt;
}

void InsertGeneratedText()
{
    RichTextBox* box = activeDocumentBox();
    if (!box)
        return;
    // Undo returns to the text as it was just before the insertion, with
    // whatever was typed on the line since the last snapshot.
    PushUndoSnapshotBeforeChange();
    const int caret = insertCodedText(*box, WorkText, ColorLevel(), CaretBackOffset, CurrentRtfStyle());
    PushUndoSnapshot();
    UndoTables.setCaret(UndoDocument, UndoLevel, QString::number(caret));
    RefreshUndoEnabled();
    // The box's change event passed while redraw was off: the caret records
    // and the status line follow the insertion here.
    UpdateLineStatus();
}

void InsertGeneratedText(const GeneratedText& generated)
{
    WorkText = generated.text;
    CaretBackOffset = generated.caretBackOffset;
    InsertGeneratedText();
}

void RecolorDocument(const QString& text)
{
    WorkText = text;
    RecolorDocument();
}

namespace {

void recolorActive(RichTextBox& box)
{
    ColoringScope coloring;
    BusyCursor busy;
    ModifiedMarkKept mark;
    // At None the document is plain text in the box's own colour; the None
    // pass is only for insertions and the explicit renders.
    std::optional<ColorCodingLevel> level = ColorLevel();
    if (level == ColorCodingLevel::None)
        level.reset();
    setCodedText(box, WorkText, level, CurrentRtfStyle());
}

} // namespace

void RecolorDocument()
{
    RichTextBox* box = activeDocumentBox();
    if (!box)
        return;
    PushUndoSnapshotBeforeChange();
    recolorActive(*box);
    // A rewrite (a case conversion, a replacement) is undone like an edit.
    RefreshUndoEnabled();
}

void RecolorDocumentWithoutSnapshot()
{
    if (RichTextBox* box = activeDocumentBox())
        recolorActive(*box);
}

void RecolorDocumentFrom(const QString& current)
{
    RichTextBox* box = activeDocumentBox();
    if (!box)
        return;
    const std::optional<ColorCodingLevel> level = ColorLevel();
    if (level && level != ColorCodingLevel::None) {
        ColoringScope coloring;
        ModifiedMarkKept mark;
        if (replaceDifference(*box, current, WorkText, *level, CurrentRtfStyle()))
            return;
    }
    recolorActive(*box);
}

void RecolorDocumentKeepingView()
{
    RichTextBox* box = activeDocumentBox();
    if (!box)
        return;
    keepingView(*box, [] { RecolorDocument(); });
}

void RecolorEditsKeepingView()
{
    RichTextBox* box = activeDocumentBox();
    if (!box)
        return;
    const std::optional<ColorCodingLevel> level = ColorLevel();
    if (level && level != ColorCodingLevel::None) {
        RedrawGuard frozen(box);
        // Colours never change the text: it is read once, for the history.
        PushUndoSnapshot(ActiveDocument, *box);
        const QString text = box->Text();
        UndoTables.setCaret(UndoDocument, UndoLevel, QString::number(box->SelStart()));
        const bool done = [&] {
            ColoringScope coloring;
            return recolourChangedLines(*box, *level, CurrentRtfStyle());
        }();
        if (done) {
            RefreshUndoEnabled(text);
            return;
        }
    }
    WorkText = box->Text();
    RecolorDocumentKeepingView();
}

void RenderNone()
{
    renderActive(ColorCodingLevel::None);
}

void RenderMinimal()
{
    renderActive(ColorCodingLevel::Minimal);
}

void RenderFull()
{
    renderActive(ColorCodingLevel::Full);
}
