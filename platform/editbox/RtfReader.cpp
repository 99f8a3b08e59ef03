#include "platform/editbox/RtfReader.h"

#include <QHash>
#include <algorithm>

namespace Rtf {

void Content::dropFinalParagraphMark()
{
    if (!endsWithParagraphMark || text.isEmpty() || text.back() != QLatin1Char('\n'))
        return;
    text.chop(1);
    while (!runs.isEmpty() && runs.back().start >= text.size())
        runs.removeLast();
    endsWithParagraphMark = false;
}

QRgb Content::colourAt(int offset) const
{
    auto it = std::upper_bound(
        runs.begin(), runs.end(), offset, [](int value, const ColourRun& run) { return value < run.start; });
    if (it == runs.begin())
        return AutoColour;
    return (it - 1)->colour;
}

namespace {

enum class Destination { Text, FontTable, ColourTable, Skip };

struct GroupState {
    Destination destination = Destination::Text;
    int colourIndex = -1;
    int font = 0;
    int halfPoints = 0; // 0: not given, the reader's default size
    int unicodeSkip = 1;
};

// Bytes 0x80-0x9F of windows-1252; the rest of the byte range is Latin-1.
// The five undefined bytes keep their own code point.
constexpr char16_t kCp1252High[32] = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

QChar fromCp1252(int byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kCp1252High[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

bool isBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == '\r' || u == '\n' || u == 0x2028 || u == 0x2029;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool isSkippedDestination(QStringView word)
{
    static const QStringView names[] = { u"info", u"stylesheet", u"pict", u"object", u"header", u"footer",
        u"headerl", u"headerr", u"headerf", u"footerl", u"footerr", u"footerf", u"listtable",
        u"listoverridetable", u"revtbl", u"rsidtbl", u"generator", u"xmlnstbl", u"themedata",
        u"colorschememapping", u"latentstyles", u"datastore", u"fldinst", u"filetbl", u"footnote",
        u"annotation", u"bkmkstart", u"bkmkend", u"txe", u"xe", u"tc", u"nonshppict" };
    return std::find(std::begin(names), std::end(names), word) != std::end(names);
}

bool startsAsRtf(QStringView input)
{
    qsizetype i = 0;
    while (i < input.size() && input[i].isSpace())
        ++i;
    return input.mid(i).startsWith(u"{\\rtf");
}

class Reader {
public:
    explicit Reader(QStringView input)
        : m_in(input)
    {
        // Every character written consumes at least one of the input.
        m_out.text.resize(input.size());
        m_data = m_out.text.data();
    }

    Content run()
    {
        if (!startsAsRtf(m_in)) {
            readPlain();
            return finish();
        }
        m_stack.reserve(16);
        m_state = GroupState {};
        const QChar* p = m_in.data();
        const QChar* end = p + m_in.size();
        while (p < end) {
            const char16_t c = p->unicode();
            if (c == '{') {
                m_stack.push_back(m_state);
                m_groupStart = true;
                m_starPending = false;
                ++p;
                continue;
            }
            if (c == '}') {
                // An unmatched closing brace is ignored rather than ending the text.
                if (!m_stack.isEmpty()) {
                    m_state = m_stack.back();
                    m_stack.pop_back();
                }
                // A star or a \u fallback count left open ends with its group,
                // or it would swallow text after it.
                m_groupStart = false;
                m_starPending = false;
                m_pendingSkip = 0;
                ++p;
                continue;
            }
            if (c == '\\') {
                p = controlSequence(p + 1, end);
                continue;
            }
            m_groupStart = false;
            if (c != ' ' && c != '\r' && c != '\n')
                m_starPending = false;
            if (m_state.destination == Destination::Text && m_pendingSkip == 0 && isPlain(c)) {
                const QChar* stretch = p;
                while (p < end && isPlain(p->unicode()))
                    ++p;
                appendStretch(stretch, p - stretch);
                continue;
            }
            ++p;
            if (c == '\r' || c == '\n')
                continue;
            if (m_pendingSkip > 0) {
                --m_pendingSkip;
                continue;
            }
            character(QChar(c), false);
        }
        return finish();
    }

private:
    static bool isPlain(char16_t c)
    {
        return c != '\\' && c != '{' && c != '}' && c != '\r' && c != '\n' && c != 0x2029;
    }

    Content finish()
    {
        m_out.text.truncate(m_length);
        return std::move(m_out);
    }

    void startRun()
    {
        const QRgb colour = currentColour();
        if (!m_out.runs.isEmpty() && m_out.runs.back().colour == colour)
            return;
        if (!m_out.runs.isEmpty() && m_out.runs.back().start == m_length) {
            m_out.runs.back().colour = colour;
            if (m_out.runs.size() > 1 && m_out.runs[m_out.runs.size() - 2].colour == colour)
                m_out.runs.removeLast();
            return;
        }
        m_out.runs.push_back({ m_length, colour });
    }

    // Every character written consumes at least one of the input, so the
    // buffer never fills; the check keeps that an assumption, not a risk.
    void reserveFor(qsizetype count)
    {
        if (m_length + count <= m_out.text.size())
            return;
        m_out.text.resize(std::max<qsizetype>(m_out.text.size() * 2, m_length + count));
        m_data = m_out.text.data();
    }

    void appendStretch(const QChar* from, qsizetype count)
    {
        reserveFor(count);
        noteFirstText();
        startRun();
        std::copy(from, from + count, m_data + m_length);
        m_length += static_cast<int>(count);
        m_lastWasHexCr = false;
        m_out.endsWithParagraphMark = false;
    }

    void readPlain()
    {
        m_out.wasRtf = false;
        const QStringView in = m_in;
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QChar c = in[i];
            if (c == QLatin1Char('\r')) {
                m_data[m_length++] = QLatin1Char('\n');
                if (i + 1 < in.size() && in[i + 1] == QLatin1Char('\n'))
                    ++i;
            } else if (c == QChar::ParagraphSeparator) {
                m_data[m_length++] = QLatin1Char('\n');
            } else {
                m_data[m_length++] = c;
            }
        }
        if (m_length > 0)
            m_out.runs.push_back({ 0, AutoColour });
    }

    QRgb currentColour() const
    {
        const int i = m_state.colourIndex;
        if (i >= 0 && i < m_out.colourTable.size())
            return m_out.colourTable[i];
        return AutoColour;
    }

    void noteFirstText()
    {
        if (m_sawText)
            return;
        m_sawText = true;
        m_out.fontName = m_fonts.value(m_state.font);
        m_out.halfPoints = m_state.halfPoints;
    }

    // One character of the current destination.
    void character(QChar c, bool fromHex)
    {
        switch (m_state.destination) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            if (c == QLatin1Char(';')) {
                m_fonts.insert(m_state.font, m_fontName.trimmed());
                m_fontName.clear();
            } else {
                m_fontName += c;
            }
            return;
        case Destination::ColourTable:
            if (c == QLatin1Char(';')) {
                m_out.colourTable.push_back(m_colourSet ? qRgb(m_red, m_green, m_blue) : AutoColour);
                m_red = m_green = m_blue = 0;
                m_colourSet = false;
            }
            return;
        case Destination::Text:
            break;
        }
        // Characters that would split a line inside the box become the
        // paragraph marks they stand for, so offsets keep meaning one thing.
        if (c == QChar::ParagraphSeparator || (fromHex && c == QLatin1Char('\r'))) {
            m_lastWasHexCr = fromHex;
            paragraph(false);
            return;
        }
        if (fromHex && c == QLatin1Char('\n')) {
            if (!m_lastWasHexCr)
                paragraph(false);
            m_lastWasHexCr = false;
            return;
        }
        m_lastWasHexCr = false;
        append(c);
        m_out.endsWithParagraphMark = false;
    }

    void append(QChar c)
    {
        reserveFor(1);
        noteFirstText();
        startRun();
        m_data[m_length++] = c;
    }

    void paragraph(bool fromMark)
    {
        if (m_state.destination != Destination::Text)
            return;
        append(QLatin1Char('\n'));
        m_out.endsWithParagraphMark = fromMark;
    }

    const QChar* controlSequence(const QChar* p, const QChar* end)
    {
        const bool groupStart = m_groupStart;
        m_groupStart = false;
        if (p >= end)
            return p;
        const char16_t c = p->unicode();
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!isLetter)
            return controlSymbol(p, end, groupStart);

        const QChar* wordStart = p;
        while (p < end && p - wordStart < 32) {
            const char16_t l = p->unicode();
            if (!((l >= 'a' && l <= 'z') || (l >= 'A' && l <= 'Z')))
                break;
            ++p;
        }
        const QStringView word(wordStart, p - wordStart);
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (p < end && *p == QLatin1Char('-') && p + 1 < end && p[1].isDigit()) {
            negative = true;
            ++p;
        }
        int digits = 0;
        while (p < end && p->unicode() >= '0' && p->unicode() <= '9') {
            if (digits < 10)
                param = param * 10 + (p->unicode() - '0');
            ++digits;
            hasParam = true;
            ++p;
        }
        if (negative)
            param = -param;
        if (p < end && *p == QLatin1Char(' '))
            ++p;
        controlWord(word, hasParam,
            static_cast<int>(std::clamp<long long>(param, -2147483647LL, 2147483647LL)), groupStart);
        return p;
    }

    const QChar* controlSymbol(const QChar* p, const QChar* end, bool groupStart)
    {
        const char16_t c = p->unicode();
        ++p;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            if (!skipFallback())
                character(QChar(c), false);
            return p;
        case '~':
            if (!skipFallback())
                character(QChar(0x00A0), false);
            return p;
        case '_':
            if (!skipFallback())
                character(QChar(0x2011), false);
            return p;
        case '*':
            if (groupStart)
                m_starPending = true;
            return p;
        case '\r':
        case '\n':
            paragraph(true);
            return p;
        case '\'': {
            const int hi = p < end ? hexValue(*p) : -1;
            const int lo = p + 1 < end ? hexValue(p[1]) : -1;
            if (hi < 0 || lo < 0)
                return p;
            p += 2;
            if (!skipFallback()) {
                const QChar c = fromCp1252(hi * 16 + lo);
                if (isBreak(c))
                    paragraph(true);
                else
                    character(c, true);
            }
            return p;
        }
        default:
            return p;
        }
    }

    // Characters after \uN stand in for readers without Unicode: skip them.
    bool skipFallback()
    {
        if (m_pendingSkip <= 0)
            return false;
        --m_pendingSkip;
        return true;
    }

    void controlWord(QStringView word, bool hasParam, int param, bool groupStart)
    {
        m_pendingSkip = 0;
        if (m_starPending) {
            m_starPending = false;
            m_state.destination = Destination::Skip;
            return;
        }
        if (groupStart && isSkippedDestination(word)) {
            m_state.destination = Destination::Skip;
            return;
        }
        if (m_state.destination == Destination::Skip)
            return;
        if (m_state.destination == Destination::ColourTable) {
            if (word == u"red") {
                m_red = std::clamp(param, 0, 255);
                m_colourSet = true;
            } else if (word == u"green") {
                m_green = std::clamp(param, 0, 255);
                m_colourSet = true;
            } else if (word == u"blue") {
                m_blue = std::clamp(param, 0, 255);
                m_colourSet = true;
            }
            return;
        }
        if (m_state.destination == Destination::FontTable) {
            if (word == u"f" && hasParam) {
                m_state.font = param;
                m_fontName.clear();
            }
            return;
        }
        // The passes write \plain \f0 \fsN \cfN at every colour switch: test
        // those words first and cheaply.
        const qsizetype n = word.size();
        const char16_t w0 = word[0].unicode();
        if (n == 2 && w0 == 'c' && word[1] == QLatin1Char('f')) {
            m_state.colourIndex = hasParam ? param : 0;
        } else if (n == 1 && w0 == 'f') {
            m_state.font = param;
        } else if (n == 2 && w0 == 'f' && word[1] == QLatin1Char('s')) {
            m_state.halfPoints = hasParam ? std::clamp(param, 0, 3276) : 0;
        } else if (n == 5 && word == u"plain") {
            m_state.colourIndex = -1;
            m_state.font = m_defaultFont;
            m_state.halfPoints = 0;
        } else if (n == 3 && word == u"par") {
            paragraph(true);
        } else if (word == u"line") {
            paragraph(false);
        } else if (word == u"deff") {
            m_defaultFont = param;
            m_state.font = param;
        } else if (word == u"fonttbl") {
            m_state.destination = Destination::FontTable;
            m_fontName.clear();
        } else if (word == u"colortbl") {
            m_state.destination = Destination::ColourTable;
            m_red = m_green = m_blue = 0;
            m_colourSet = false;
        } else if (word == u"tab") {
            character(QLatin1Char('\t'), false);
        } else if (word == u"u" && hasParam) {
            const int code = param < 0 ? param + 65536 : param;
            const QChar c(static_cast<char16_t>(code & 0xFFFF));
            // A break spelled as a character is a paragraph mark: a raw CR in
            // the text would count as a character the box does not have and
            // shift every colour after it.
            if (isBreak(c))
                paragraph(true);
            else
                character(c, false);
            m_pendingSkip = m_state.unicodeSkip;
        } else if (word == u"uc") {
            m_state.unicodeSkip = std::clamp(param, 0, 16);
        } else if (word == u"emdash") {
            character(QChar(0x2014), false);
        } else if (word == u"endash") {
            character(QChar(0x2013), false);
        } else if (word == u"bullet") {
            character(QChar(0x2022), false);
        } else if (word == u"lquote") {
            character(QChar(0x2018), false);
        } else if (word == u"rquote") {
            character(QChar(0x2019), false);
        } else if (word == u"ldblquote") {
            character(QChar(0x201C), false);
        } else if (word == u"rdblquote") {
            character(QChar(0x201D), false);
        }
    }

    QStringView m_in;
    Content m_out;
    QChar* m_data = nullptr;
    int m_length = 0;
    GroupState m_state;
    QVector<GroupState> m_stack;
    QHash<int, QString> m_fonts;
    QString m_fontName;
    int m_defaultFont = 0;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourSet = false;
    bool m_groupStart = false;
    bool m_starPending = false;
    bool m_sawText = false;
    bool m_lastWasHexCr = false;
    int m_pendingSkip = 0;
};

} // namespace

Content read(QStringView rtf)
{
    return Reader(rtf).run();
}

} // namespace Rtf
