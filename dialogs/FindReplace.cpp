/*
 * Holds the values shared by the find dialogs and the text functions beneath them. Both forms of
 * replaceAllOccurrences run the same scan and differ only in the callbacks they give it: the plain
 * form passes empty ones, the other uses them to keep the list of line breaks in step with the
 * output. Case-blind work folds the find text once and the searched text character by character
 * during the comparison.
 */
#include "dialogs/FindReplace.h"

#include "core/CaseHelpers.h"

QString FindText;
QString ReplaceText;
int MatchCase = 0;
bool NewSearch = false;
int ReplaceCount = 0;
QString PromptText;
int PromptAnswer = 0;
QString ExtReplaceText;
QString FindReplaceLog;

namespace {

QString folded(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (QChar c : text)
        *to++ = upperLetter(c);
    return out;
}

// Case-blind search against a find text folded already: the first character
// is looked for alone, the rest compared only where it matched.
qsizetype findFolded(QStringView text, QStringView foldedFind, qsizetype from)
{
    // Negative when the find text is the longer one; any valid start is then past it and the
    // answer is -1. It also keeps data[p + k] below inside the text.
    const qsizetype last = text.size() - foldedFind.size();
    if (foldedFind.isEmpty() || from < 0 || from > last)
        return -1;
    const QChar first = foldedFind[0];
    const QChar* data = text.data();
    for (qsizetype p = from; p <= last; ++p) {
        if (upperLetter(data[p]) != first)
            continue;
        qsizetype k = 1;
        while (k < foldedFind.size() && upperLetter(data[p + k]) == foldedFind[k])
            ++k;
        if (k == foldedFind.size())
            return p;
    }
    return -1;
}

// Whether a break of `text` starts at i: a CR, or an LF not after a CR.
bool breakStartsAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c == QLatin1Char('\r'))
        return true;
    return c == QLatin1Char('\n') && (i == 0 || text[i - 1] != QLatin1Char('\r'));
}

int breakCount(QStringView text)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (breakStartsAt(text, i))
            ++n;
    }
    return n;
}

// The scan itself; `onCopy(from, to)` and `onHit(at)` see each piece of the
// original as it goes to the output.
template <typename OnCopy, typename OnHit>
ReplaceAllResult scan(const QString& text, const QString& find, const QString& replacement, bool matchCase,
    OnCopy&& onCopy, OnHit&& onHit)
{
    ReplaceAllResult result;
    // An empty find text has to stop here: its hits would have no length and the scan would never
    // move on.
    if (text.isEmpty() || find.isEmpty() || find.size() > text.size()) {
        result.text = text;
        onCopy(0, text.size());
        return result;
    }
    const QString foldedFind = matchCase ? QString() : folded(find);
    auto next = [&](qsizetype from) {
        return matchCase ? QStringView(text).indexOf(find, from, Qt::CaseSensitive)
                         : findFolded(text, foldedFind, from);
    };
    QString& out = result.text;
    out.reserve(text.size());
    qsizetype at = 0;
    // Each search resumes behind the last hit, in the original text, so a replacement that
    // contains the find text is not searched again. "aa" in "aaaaa" hits at 0 and 2, and the last
    // "a" is copied after the loop.
    for (qsizetype hit = next(0); hit >= 0; hit = next(at)) {
        out.append(QStringView(text).sliced(at, hit - at));
        onCopy(at, hit);
        out.append(replacement);
        onHit(hit);
        ++result.count;
        at = hit + find.size();
    }
    if (result.count == 0) {
        // Nothing to rebuild: the original, shared.
        result.text = text;
        // No piece was reported yet, as the loop did not run; the callback still sees the whole
        // text once.
        onCopy(0, text.size());
        return result;
    }
    out.append(QStringView(text).sliced(at));
    onCopy(at, text.size());
    return result;
}

} // namespace

qsizetype findOccurrence(QStringView text, QStringView find, qsizetype from, bool matchCase)
{
    // The size difference is negative when the find text is longer, which also ends here.
    if (find.isEmpty() || from < 0 || from > text.size() - find.size())
        return -1;
    if (matchCase)
        return text.indexOf(find, from, Qt::CaseSensitive);
    return findFolded(text, folded(find), from);
}

qsizetype searchStart(qsizetype caret, qsizetype lastFindCaret, bool newSearch)
{
    return !newSearch && caret == lastFindCaret ? caret + 1 : caret;
}

QString findReportText(const QString& findText, int replaced)
{
    const QString quoted = QStringLiteral("Search for \"") + findText + QLatin1Char('"');
    if (replaced == 0)
        return quoted + QStringLiteral(" not found !");
    return quoted + QStringLiteral(" completed :\r\r       ") + QString::number(replaced)
        + (replaced == 1 ? QStringLiteral(" item replaced.") : QStringLiteral(" items replaced."));
}

QString withCrLfBreaks(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
            // Steps over the LF of a pair already written, so "a\r\nb\rc" gives two breaks, not
            // three.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

ReplaceAllResult replaceAllOccurrences(
    const QString& text, const QString& find, const QString& replacement, bool matchCase)
{
    return scan(
        text, find, replacement, matchCase, [](qsizetype, qsizetype) {}, [](qsizetype) {});
}

ReplaceAllResult replaceAllOccurrences(const QString& text, const QList<LineBreak>& breaks,
    LineBreak newBreak, const QString& find, const QString& replacement, bool matchCase)
{
    QList<LineBreak> carried;
    carried.reserve(breaks.size());
    // Index of the next unread entry in `breaks`. It moves for every break of the original, copied
    // or replaced, which keeps the later lines matched to their own entries.
    qsizetype taken = 0;
    // A list shorter than the text's breaks is filled up with newBreak.
    auto kindOfNext = [&] { return taken < breaks.size() ? breaks[taken] : newBreak; };
    const int addedPerHit = breakCount(replacement);
    const QStringView view(text);
    auto onCopy = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            if (breakStartsAt(view, i)) {
                carried.append(kindOfNext());
                ++taken;
            }
        }
    };
    // Breaks inside the hit are passed over without being carried, then those of the replacement
    // are added. With breaks CR LF, LF for "a\nb\nc", replacing "\nb" by nothing skips the first
    // entry and carries only LF, the one before "c".
    auto onHit = [&](qsizetype at) {
        for (qsizetype i = at; i < at + find.size(); ++i) {
            if (breakStartsAt(view, i))
                ++taken;
        }
        for (int k = 0; k < addedPerHit; ++k)
            carried.append(newBreak);
    };
    ReplaceAllResult result = scan(text, find, replacement, matchCase, onCopy, onHit);
    // Without a hit the caller's list goes back as it came, whatever its length.
    result.breaks = result.count == 0 ? breaks : carried;
    return result;
}

int ReplaceAllInText(QString& text, const QString& find, const QString& replacement)
{
    ReplaceAllResult result = replaceAllOccurrences(text, find, replacement, true);
    text = std::move(result.text);
    return result.count;
}
