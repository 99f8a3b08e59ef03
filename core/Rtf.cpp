#include "core/Rtf.h"

#include "core/Globals.h"
#include "platform/LineBreak.h"
#include "platform/VbColor.h"

#include <algorithm>
#include <cmath>
#include <new>

QString TextColorEntry;
QString TagColorEntry;
QString AttributeColorEntry;
QString ValueColorEntry;
QString CommentColorEntry;

// Colour numbers may come from old settings as negative 32-bit values; only
// the low 32 bits count, read as platform/VbColor.h reads every colour number.
int Red(qint64 colorNumber)
{
    return VbColor::red(int(quint32(colorNumber)));
}

int Green(qint64 colorNumber)
{
    return VbColor::green(int(quint32(colorNumber)));
}

int Blue(qint64 colorNumber)
{
    return VbColor::blue(int(quint32(colorNumber)));
}

int Red(const QString& colorNumber)
{
    return VbColor::red(VbColor::numberFromText(colorNumber));
}

int Green(const QString& colorNumber)
{
    return VbColor::green(VbColor::numberFromText(colorNumber));
}

int Blue(const QString& colorNumber)
{
    return VbColor::blue(VbColor::numberFromText(colorNumber));
}

RtfStyle CurrentRtfStyle()
{
    return RtfStyle { EditorFontName, EditorFontSize,
        { TextColor, TagColor, AttributeColor, ValueColor, CommentColor } };
}

QString ColorTableEntry(qint64 colorNumber)
{
    return QStringLiteral("\\red%1\\green%2\\blue%3;")
        .arg(Red(colorNumber))
        .arg(Green(colorNumber))
        .arg(Blue(colorNumber));
}

std::array<QString, 5> BuildColorTable(const RtfStyle& style)
{
    std::array<QString, 5> entries;
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i] = ColorTableEntry(VbColor::numberFromText(style.colors[i]));
    return entries;
}

void BuildColorTable()
{
    const auto entries = BuildColorTable(CurrentRtfStyle());
    TextColorEntry = entries[0];
    TagColorEntry = entries[1];
    AttributeColorEntry = entries[2];
    ValueColorEntry = entries[3];
    CommentColorEntry = entries[4];
}

// RTF counts whole half points; "19.5" after \fs would end the control word
// at the dot and show the rest as text, so the size is rounded.
QString RtfFontSize(const QString& fontSizePoints)
{
    QString text = fontSizePoints.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double points = text.toDouble(&ok);
    if (!ok || !std::isfinite(points) || points <= 0)
        points = 10;
    const double halfPoints = std::clamp(points * 2, 1.0, 32767.0);
    return QString::number(qRound(halfPoints));
}

QString RtfFontSize()
{
    return RtfFontSize(EditorFontSize);
}

QString RtfHeader(const RtfStyle& style)
{
    QString header = QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil ");
    // A brace or backslash in a font name from the settings would end the
    // font table early and spill the rest of the name into the text.
    QString fontName = style.fontName;
    EscapeRtf(fontName);
    header += fontName;
    header += QStringLiteral(";}}{\\colortbl");
    for (const QString& entry : BuildColorTable(style))
        header += entry;
    header += QStringLiteral("}\\deflang1030\\pard \\plain\\f0\\fs");
    header += RtfFontSize(style.fontSize);
    header += QStringLiteral("\\cf0 ");
    return header;
}

QString RtfHeader()
{
    return RtfHeader(CurrentRtfStyle());
}

namespace {

// The output of a pass: one buffer written through a pointer, doubled when
// full, cut to the written length at the end. Keeps every pass linear.
class RtfBuffer {
public:
    explicit RtfBuffer(qsizetype capacity) { m_text.resize(std::max<qsizetype>(capacity, 64)); }

    void append(const QChar* chars, qsizetype count)
    {
        reserveMore(count);
        std::copy_n(chars, count, m_text.data() + m_size);
        m_size += count;
    }
    void append(const QString& text) { append(text.constData(), text.size()); }
    void append(QChar c)
    {
        reserveMore(1);
        m_text.data()[m_size++] = c;
    }
    QString take()
    {
        m_text.truncate(m_size);
        return std::move(m_text);
    }

private:
    void reserveMore(qsizetype count)
    {
        if (m_size + count > m_text.size())
            m_text.resize(std::max(m_text.size() * 2, m_size + count));
    }

    QString m_text;
    qsizetype m_size = 0;
};

// The texts a pass writes, built once per pass from the reset sequence
// "\plain\f0\fsN" so the scan itself only appends.
struct PassTokens {
    explicit PassTokens(const QString& rtfFontSize)
    {
        const QString reset = QStringLiteral("\\plain\\f0\\fs") + rtfFontSize;
        for (int k = 0; k < 5; ++k)
            open[k] = reset + QStringLiteral("\\cf%1 <").arg(k);
        closeToText = QStringLiteral(">") + reset + QStringLiteral("\\cf0 ");
        closeTag = reset + QStringLiteral("\\cf1 >") + reset + QStringLiteral("\\cf0 ");
        closeComment = reset + QStringLiteral("\\cf4 >") + reset + QStringLiteral("\\cf0 ");
        attributeName = QStringLiteral(" ") + reset + QStringLiteral("\\cf2 ");
        value = QStringLiteral("=") + reset + QStringLiteral("\\cf3 ");
    }
    QString open[5];
    QString closeToText;
    QString closeTag;
    QString closeComment;
    QString attributeName;
    QString value;
    const QString crBreak = kCrLf + QStringLiteral("\\par ");
    const QString lfBreak = QStringLiteral("\n\\par ");
};

// What a pass writes at a place it codes; the RTF text of each is in PassTokens.
enum class Token {
    Open0,
    Open1,
    Open2,
    Open3,
    Open4,
    CloseToText,
    CloseTag,
    CloseComment,
    AttributeName,
    Value,
    CrBreak,
    LfBreak
};

// What the Full pass carries from one character to the next. No neighbour
// test looks across a line break for anything a break could be, so this and
// the colour in effect are all that one line hands to the next.
struct ScanState {
    bool inTag = false;
    bool inValue = false;
    int commentDepth = 0;
};

LineScanState packState(int colourIndex, const ScanState& state)
{
    return LineScanState(colourIndex & 7) | (state.inTag ? 8u : 0u) | (state.inValue ? 16u : 0u)
        | (LineScanState(std::min(state.commentDepth, 0x7ffffff)) << 5);
}

int colourOf(LineScanState packed)
{
    return int(packed & 7);
}

ScanState unpackState(LineScanState packed)
{
    return ScanState { (packed & 8u) != 0, (packed & 16u) != 0, int(packed >> 5) };
}

// Writes a pass's output as RTF text.
class RtfSink {
public:
    RtfSink(const PassTokens& tokens, RtfBuffer& out)
        : m_tokens(tokens)
        , m_out(out)
    {
    }
    void text(const QChar* chars, qsizetype count) { m_out.append(chars, count); }
    void escape() { m_out.append(QLatin1Char('\\')); }
    void token(Token t) { m_out.append(textOf(t)); }
    void lineStart(const ScanState&) { }

private:
    const QString& textOf(Token t) const
    {
        switch (t) {
        case Token::Open0:
        case Token::Open1:
        case Token::Open2:
        case Token::Open3:
        case Token::Open4:
            return m_tokens.open[int(t) - int(Token::Open0)];
        case Token::CloseToText:
            return m_tokens.closeToText;
        case Token::CloseTag:
            return m_tokens.closeTag;
        case Token::CloseComment:
            return m_tokens.closeComment;
        case Token::AttributeName:
            return m_tokens.attributeName;
        case Token::Value:
            return m_tokens.value;
        case Token::CrBreak:
            return m_tokens.crBreak;
        case Token::LfBreak:
            break;
        }
        return m_tokens.lfBreak;
    }

    const PassTokens& m_tokens;
    RtfBuffer& m_out;
};

// Records a pass's output as the box's reader would read its RTF back: the
// colour runs, merged where the colour does not change, over the text. Every
// coded place writes exactly one character there, so only the length is
// followed; the text itself is paragraphText() of the source.
class ContentSink {
public:
    explicit ContentSink(Rtf::Content& out)
        : m_out(out)
    {
    }
    void text(const QChar*, qsizetype count)
    {
        if (count <= 0)
            return;
        startRun();
        m_length += count;
        m_out.endsWithParagraphMark = false;
    }
    void escape() { }
    void startIn(int colourIndex) { colour(colourIndex); }
    int colourIndex() const { return m_colourIndex; }
    // The scanner's state at the start of each line after the first.
    void lineStart(const ScanState& state)
    {
        if (m_states)
            m_states->push_back(packState(m_colourIndex, state));
    }
    void recordStates(QVector<LineScanState>* states) { m_states = states; }
    void token(Token t)
    {
        switch (t) {
        case Token::Open0:
        case Token::Open1:
        case Token::Open2:
        case Token::Open3:
        case Token::Open4:
            colour(int(t) - int(Token::Open0));
            character();
            break;
        case Token::CloseToText:
            character();
            colour(0);
            break;
        case Token::CloseTag:
            colour(1);
            character();
            colour(0);
            break;
        case Token::CloseComment:
            colour(4);
            character();
            colour(0);
            break;
        case Token::AttributeName:
            character();
            colour(2);
            break;
        case Token::Value:
            character();
            colour(3);
            break;
        case Token::CrBreak:
        case Token::LfBreak:
            character();
            m_out.endsWithParagraphMark = true;
            break;
        }
    }
    qsizetype length() const { return m_length; }

private:
    void colour(int index)
    {
        m_colourIndex = index;
        m_colour = index < m_out.colourTable.size() ? m_out.colourTable[index] : Rtf::AutoColour;
    }
    void character()
    {
        startRun();
        ++m_length;
        m_out.endsWithParagraphMark = false;
    }
    // A run begins where text is written in a new colour; a colour that gets
    // no text before the next switch leaves no run.
    void startRun()
    {
        auto& runs = m_out.runs;
        if (!runs.isEmpty() && runs.back().colour == m_colour)
            return;
        if (!runs.isEmpty() && runs.back().start == m_length) {
            runs.back().colour = m_colour;
            if (runs.size() > 1 && runs[runs.size() - 2].colour == m_colour)
                runs.removeLast();
            return;
        }
        runs.push_back({ int(m_length), m_colour });
    }

    Rtf::Content& m_out;
    qsizetype m_length = 0;
    QRgb m_colour = Rtf::AutoColour;
    int m_colourIndex = 0;
    QVector<LineScanState>* m_states = nullptr;
};

// The text as the reader gives it back: every line break (CR LF, lone CR or
// LF, U+2029) one '\n'. Whole lines are copied at once.
QString paragraphText(QStringView plain)
{
    QString text(plain.size(), Qt::Uninitialized);
    QChar* to = text.data();
    const QChar* from = plain.data();
    const qsizetype n = plain.size();
    auto next = [&](QChar c, qsizetype at) {
        const qsizetype i = at < n ? plain.indexOf(c, at) : -1;
        return i < 0 ? n : i;
    };
    qsizetype cr = next(QLatin1Char('\r'), 0);
    qsizetype ps = next(QChar::ParagraphSeparator, 0);
    qsizetype at = 0;
    for (;;) {
        const qsizetype mark = std::min(cr, ps);
        to = std::copy(from + at, from + mark, to);
        if (mark >= n)
            break;
        *to++ = QLatin1Char('\n');
        at = mark + 1;
        if (mark == cr) {
            if (at < n && from[at] == QLatin1Char('\n'))
                ++at;
            cr = next(QLatin1Char('\r'), at);
        } else {
            ps = next(QChar::ParagraphSeparator, at);
        }
    }
    text.truncate(to - text.constData());
    return text;
}

// The characters a pass may act on.
constexpr std::array<bool, 128> kCoded = [] {
    std::array<bool, 128> coded {};
    for (const char c : { '\\', '{', '}', '\r', '\n', '<', '>', '=', ' ' })
        coded[static_cast<unsigned char>(c)] = true;
    return coded;
}();

// One sequential scan of `source`, appending the coded text to `out`. Plain
// runs are copied in one piece. With `escape`, backslashes and braces are
// escaped on the way, which gives the same result as escaping first: the
// neighbour tests below never look for a backslash or a brace, and escaping
// never puts anything between two characters that a test looks at together.
// Returns the number of substitutions (line breaks, tag starts and ends,
// coloured blanks and equals signs).
template <ColorCodingLevel Level, bool Escape, class Sink>
int codeText(QStringView source, Sink& out, ScanState& state)
{
    const QChar* p = source.data();
    const qsizetype n = source.size();
    // A neighbour outside the text matches nothing.
    auto at = [p, n](qsizetype i) -> char16_t { return (i >= 0 && i < n) ? p[i].unicode() : char16_t(0); };
    qsizetype run = 0;
    auto flush = [&](qsizetype end) {
        if (end > run)
            out.text(p + run, end - run);
    };
    auto replace = [&](qsizetype i, Token with) {
        flush(i);
        out.token(with);
        run = i + 1;
    };

    int count = 0;
    bool& inTag = state.inTag;
    bool& inValue = state.inValue;
    int& commentDepth = state.commentDepth;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        // Most characters need nothing: one table look-up passes them.
        if (c >= 128 || !kCoded[c])
            continue;
        switch (c) {
        case u'\\':
        case u'{':
        case u'}':
            if constexpr (Escape) {
                flush(i);
                out.escape();
                run = i; // the character itself follows in the next run
            }
            break;
        case u'\r':
            // Only the LF of a CR LF pair belongs to the break; after a lone
            // CR the next character is text.
            replace(i, Token::CrBreak);
            if (at(i + 1) == u'\n')
                run = ++i + 1;
            out.lineStart(state);
            ++count;
            break;
        case u'\n':
            replace(i, Token::LfBreak);
            out.lineStart(state);
            ++count;
            break;
        case u'<':
            if constexpr (Level == ColorCodingLevel::Full) {
                const bool commentStart = at(i + 1) == u'!' && at(i + 2) == u'-';
                if (commentDepth >= 1) {
                    if (commentStart)
                        ++commentDepth;
                } else if (commentStart) {
                    replace(i, Token::Open4);
                    commentDepth = 1;
                    inTag = false;
                    inValue = false;
                    ++count;
                } else {
                    replace(i, Token::Open1);
                    // A document type declaration gets no attribute colours.
                    inTag = at(i + 1) != u'!';
                    inValue = false;
                    ++count;
                }
            } else {
                // Adjacent tags stay one coloured run.
                if (at(i - 1) != u'>') {
                    replace(i, Level == ColorCodingLevel::Minimal ? Token::Open1 : Token::Open0);
                    ++count;
                }
            }
            break;
        case u'>':
            if constexpr (Level == ColorCodingLevel::Full) {
                const bool afterDashes = at(i - 1) == u'-' && at(i - 2) == u'-';
                if (commentDepth >= 1) {
                    if (afterDashes)
                        --commentDepth;
                    if (commentDepth > 0)
                        break;
                }
                // ">=" is a comparison in a script, not the end of a tag.
                if (at(i + 1) != u'=') {
                    replace(i, afterDashes ? Token::CloseComment : Token::CloseTag);
                    inTag = false;
                    ++count;
                }
            } else {
                if (at(i + 1) != u'=' && at(i + 1) != u'<') {
                    replace(i, Token::CloseToText);
                    ++count;
                }
            }
            break;
        case u'=':
            if constexpr (Level == ColorCodingLevel::Full) {
                if (commentDepth >= 1)
                    break;
                if (at(i + 1) == u'"')
                    inValue = true;
                if (inTag) {
                    replace(i, Token::Value);
                    ++count;
                }
            }
            break;
        case u' ':
            if constexpr (Level == ColorCodingLevel::Full) {
                // Blanks inside a quoted value keep the value colour; a blank
                // after a comma (a list inside a value) never switches.
                const char16_t previous = at(i - 1);
                if (inTag && previous != u',' && !(inValue && previous != u'"')) {
                    replace(i, Token::AttributeName);
                    inValue = false;
                    ++count;
                }
            }
            break;
        default:
            break;
        }
    }
    flush(n);
    return count;
}

template <bool Escape, class Sink>
int codeText(ColorCodingLevel level, QStringView source, Sink& out, ScanState& state)
{
    switch (level) {
    case ColorCodingLevel::None:
        return codeText<ColorCodingLevel::None, Escape>(source, out, state);
    case ColorCodingLevel::Minimal:
        return codeText<ColorCodingLevel::Minimal, Escape>(source, out, state);
    case ColorCodingLevel::Full:
        break;
    }
    return codeText<ColorCodingLevel::Full, Escape>(source, out, state);
}

template <bool Escape, class Sink> int codeText(ColorCodingLevel level, QStringView source, Sink& out)
{
    ScanState state;
    return codeText<Escape>(level, source, out, state);
}

template <bool Escape>
int codeText(ColorCodingLevel level, QStringView source, const PassTokens& tokens, RtfBuffer& out)
{
    RtfSink sink(tokens, out);
    return codeText<Escape>(level, source, sink);
}

// Room for the text and a typical share of switches (a marked-up page at
// Full comes out at about three and a half times its length); the buffer
// grows by doubling beyond that, so the pass stays linear.
qsizetype initialCapacity(ColorCodingLevel level, qsizetype textLength, qsizetype extra)
{
    const qsizetype factor = level == ColorCodingLevel::Full ? 4 : 2;
    return extra + textLength * factor + 64;
}

int passInPlace(ColorCodingLevel level, QString& text, const QString& rtfFontSize)
{
    const PassTokens tokens(rtfFontSize);
    RtfBuffer out(initialCapacity(level, text.size(), 0));
    const int count = codeText<false>(level, text, tokens, out);
    text = out.take();
    return count;
}

} // namespace

int EscapeRtf(QString& text)
{
    int count = 0;
    for (QChar c : std::as_const(text))
        count += (c == u'\\' || c == u'{' || c == u'}') ? 1 : 0;
    if (count == 0)
        return 0;
    QString out;
    out.reserve(text.size() + count);
    for (QChar c : std::as_const(text)) {
        if (c == u'\\' || c == u'{' || c == u'}')
            out.append(QLatin1Char('\\'));
        out.append(c);
    }
    text = std::move(out);
    return count;
}

int ColorPassNone(QString& text, const QString& rtfFontSize)
{
    return passInPlace(ColorCodingLevel::None, text, rtfFontSize);
}

int ColorPassMinimal(QString& text, const QString& rtfFontSize)
{
    return passInPlace(ColorCodingLevel::Minimal, text, rtfFontSize);
}

int ColorPassFull(QString& text, const QString& rtfFontSize)
{
    return passInPlace(ColorCodingLevel::Full, text, rtfFontSize);
}

int ColorPassNone(QString& text)
{
    return ColorPassNone(text, RtfFontSize());
}

int ColorPassMinimal(QString& text)
{
    return ColorPassMinimal(text, RtfFontSize());
}

int ColorPassFull(QString& text)
{
    return ColorPassFull(text, RtfFontSize());
}

std::optional<QString> RtfText(
    QStringView plain, ColorCodingLevel level, RtfTrailer trailer, const RtfStyle& style)
{
    try {
        const QString header = RtfHeader(style);
        const PassTokens tokens(RtfFontSize(style.fontSize));
        RtfBuffer out(initialCapacity(level, plain.size(), header.size()));
        out.append(header);
        codeText<true>(level, plain, tokens, out);
        out.append(trailer == RtfTrailer::Document ? kCrLf + QStringLiteral("\\par }") : QStringLiteral("}"));
        return out.take();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

namespace {

// The header alone, read back, gives the colour table, font and size exactly
// as the reader takes them from the whole text.
Rtf::Content emptyContent(const RtfStyle& style)
{
    Rtf::Content content = Rtf::read(QString(RtfHeader(style) + QStringLiteral("x}")));
    content.text.clear();
    content.runs.clear();
    content.endsWithParagraphMark = false;
    return content;
}

} // namespace

std::optional<Rtf::Content> RtfContent(
    QStringView plain, ColorCodingLevel level, const RtfStyle& style, QVector<LineScanState>* lineStates)
{
    try {
        Rtf::Content content = emptyContent(style);
        ContentSink sink(content);
        if (lineStates) {
            lineStates->clear();
            lineStates->push_back(kTextStartState);
            sink.recordStates(lineStates);
        }
        // A marked-up page switches colour about every eight characters.
        content.runs.reserve(plain.size() / 6 + 16);
        sink.startIn(0);
        codeText<false>(level, plain, sink);
        sink.recordStates(nullptr);
        sink.token(Token::CrBreak); // the document's closing paragraph mark
        content.text = paragraphText(plain);
        content.text += QLatin1Char('\n');
        Q_ASSERT(content.text.size() == sink.length());
        return content;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

LineColouring::LineColouring(ColorCodingLevel level, const RtfStyle& style, LineScanState start)
    : m_level(level)
    , m_colourTable(emptyContent(style).colourTable)
    , m_state(start)
{
}

void LineColouring::addLine(QStringView line, bool withBreak)
{
    Rtf::Content content;
    content.colourTable = m_colourTable;
    ContentSink sink(content);
    sink.startIn(colourOf(m_state));
    ScanState state = unpackState(m_state);
    codeText<false>(m_level, line, sink, state);
    if (withBreak)
        sink.token(Token::LfBreak);
    m_state = packState(sink.colourIndex(), state);
    // Runs of the line after those of the lines before, merged where the
    // colour goes on unchanged.
    for (const Rtf::ColourRun& run : std::as_const(content.runs)) {
        if (!m_runs.isEmpty() && m_runs.back().colour == run.colour)
            continue;
        m_runs.push_back({ int(m_length + run.start), run.colour });
    }
    m_length += sink.length();
}
