/*
 * Stores text colours as a sorted list of runs and turns stretches of it into layout formats. The
 * three calls that change part of the list work alike: they read the colour that must continue
 * after the change, find the run indices it covers, splice new runs in and let normalise merge the
 * seams. Searches and reads go by a logical index that hides which stack holds a run. An empty
 * list means that everything has the box's own colour.
 */
#include "platform/editbox/ColourRuns.h"

#include <QColor>
#include <QHash>
#include <algorithm>
#include <climits>

void ColourRuns::clear()
{
    m_head.clear();
    m_tail.clear();
    m_shift = 0;
}

// The runs must already be sorted by start; nothing here sorts or merges them. A list with no real
// colour is stored as empty, which keeps the early returns on isEmpty() working.
void ColourRuns::assign(QVector<Run> runs)
{
    clear();
    const bool allAuto
        = std::all_of(runs.cbegin(), runs.cend(), [](const Run& r) { return r.colour == Auto; });
    if (!allAuto)
        m_head = std::move(runs);
}

QVector<ColourRuns::Run> ColourRuns::runs() const
{
    QVector<Run> all;
    all.reserve(size());
    for (int i = 0; i < size(); ++i)
        all.push_back(at(i));
    return all;
}

ColourRuns::Run ColourRuns::at(int index) const
{
    if (index < int(m_head.size()))
        return m_head[index];
    // The run just after the gap is the last element of m_tail, so the index counts back from its
    // end.
    const Run& stored = m_tail[m_tail.size() - 1 - size_t(index - int(m_head.size()))];
    return { stored.start + m_shift, stored.colour };
}

void ColourRuns::removeAt(int index)
{
    if (index < int(m_head.size())) {
        m_head.erase(m_head.begin() + index);
        return;
    }
    m_tail.erase(m_tail.end() - 1 - (index - int(m_head.size())));
}

// Crossing the gap converts a start: with m_shift 3, a run at 20 is stored as 17 and comes back as
// 20.
void ColourRuns::moveGap(int index)
{
    index = std::clamp(index, 0, size());
    while (int(m_head.size()) > index) {
        const Run& run = m_head.back();
        m_tail.push_back({ run.start - m_shift, run.colour });
        m_head.pop_back();
    }
    while (int(m_head.size()) < index) {
        const Run& run = m_tail.back();
        m_head.push_back({ run.start + m_shift, run.colour });
        m_tail.pop_back();
    }
}

int ColourRuns::firstFrom(int position) const
{
    // The tail holds its runs nearest last, so it is searched backwards.
    if (!m_head.empty() && m_head.back().start >= position) {
        auto it = std::lower_bound(m_head.cbegin(), m_head.cend(), position,
            [](const Run& run, int value) { return run.start < value; });
        return int(it - m_head.cbegin());
    }
    // The search value is converted once instead of every stored start; the order of the runs is
    // the same either way.
    const int stored = position - m_shift;
    auto it = std::lower_bound(m_tail.crbegin(), m_tail.crend(), stored,
        [](const Run& run, int value) { return run.start < value; });
    return int(m_head.size()) + int(it - m_tail.crbegin());
}

int ColourRuns::firstAfter(int position) const
{
    // position + 1 would overflow at INT_MAX, and no run can start after that.
    return position == INT_MAX ? size() : firstFrom(position + 1);
}

int ColourRuns::indexAt(int position) const
{
    return firstAfter(position) - 1;
}

QRgb ColourRuns::colourAt(int position) const
{
    const int i = indexAt(position);
    return i < 0 ? Auto : at(i).colour;
}

void ColourRuns::splice(int first, int last, const Run* runs, int count, int delta)
{
    // The gap must be at `last` before m_shift changes, so that exactly the runs from `last` on
    // move. The replaced runs are then the end of m_head, and resize cuts them off.
    moveGap(last);
    m_head.resize(first);
    m_shift += delta;
    for (int i = 0; i < count; ++i)
        m_head.push_back(runs[i]);
}

// Both loops run downwards, so a removal does not disturb the indices still to be visited.
void ColourRuns::normalise(int from, int to)
{
    from = std::max(0, from);
    // A run that another one starting at the same place hides is dropped
    // first, then a run that repeats the colour before it.
    for (int i = std::min(to, size() - 1) - 1; i >= from; --i) {
        if (at(i).start >= at(i + 1).start)
            removeAt(i);
    }
    for (int i = std::min(to, size() - 1); i >= std::max(1, from); --i) {
        if (i < size() && at(i).colour == at(i - 1).colour)
            removeAt(i);
    }
    if (!isEmpty() && at(0).start > 0) {
        // With the gap at the front m_head is empty, so push_back makes the new run the first one.
        moveGap(0);
        m_head.push_back({ 0, Auto });
    }
    if (size() == 1 && at(0).colour == Auto)
        clear();
}

// With runs Auto at 0, red at 5 and Auto at 10, two blue characters inserted at 7 give blue at 7,
// red again at 9 and Auto at 12.
void ColourRuns::edit(int position, int removed, int added, QRgb insertedColour)
{
    if (isEmpty() && insertedColour == Auto)
        return;
    if (isEmpty())
        m_head.push_back({ 0, Auto });
    removed = std::max(0, removed);
    added = std::max(0, added);
    // Read before splice, which discards the runs this colour comes from.
    const QRgb tail = colourAt(position + removed);
    // Runs that started inside the removed stretch are gone; their colour
    // only matters for the text after it, which `tail` carries.
    const int first = firstFrom(position);
    // A run starting exactly at the end of the removed stretch is replaced too, as the `tail` run
    // takes its place.
    const int last = firstAfter(position + removed);
    Run inserted[2];
    int count = 0;
    if (added > 0)
        inserted[count++] = { position, insertedColour };
    inserted[count++] = { position + added, tail };
    splice(first, last, inserted, count, added - removed);
    normalise(first - 2, first + 3);
}

void ColourRuns::recolour(int from, int to, QRgb colour)
{
    if (to <= from)
        return;
    if (isEmpty() && colour == Auto)
        return;
    if (isEmpty())
        m_head.push_back({ 0, Auto });
    // Recolouring [3, 8) red in an otherwise uncoloured text gives Auto at 0, red at 3 and this
    // Auto at 8.
    const QRgb tail = colourAt(to);
    const int first = firstFrom(from);
    const Run pair[2] = { { from, colour }, { to, tail } };
    splice(first, firstAfter(to), pair, 2, 0);
    normalise(first - 2, first + 3);
}

void ColourRuns::replace(int from, int to, const QVector<Run>& runs)
{
    if (to <= from)
        return;
    const bool allAuto
        = std::all_of(runs.cbegin(), runs.cend(), [](const Run& r) { return r.colour == Auto; });
    if (isEmpty() && allAuto)
        return;
    if (isEmpty())
        m_head.push_back({ 0, Auto });
    const QRgb tail = colourAt(to);
    const int first = firstFrom(from);
    std::vector<Run> inserted;
    inserted.reserve(size_t(runs.size()) + 2);
    // Without this run, the text between `from` and the first new run would take the colour of the
    // run before `from`.
    if (runs.isEmpty() || runs.front().start > from)
        inserted.push_back({ from, Auto });
    for (const Run& run : runs)
        if (run.start < to)
            inserted.push_back(run);
    inserted.push_back({ to, tail });
    splice(first, firstAfter(to), inserted.data(), int(inserted.size()), 0);
    // Only the seams can need tidying: the new runs are merged already.
    const int end = first + int(inserted.size());
    // The far seam goes first, since merging at the near one would shift the indices counted from
    // `end`.
    normalise(end - 2, end + 2);
    normalise(first - 2, first + 2);
}

// With red from 5 to 12, the stretch at 3 of length 10 gets one format at offset 2, length 7.
QList<QTextLayout::FormatRange> ColourRuns::formatsFor(int start, int length) const
{
    QList<QTextLayout::FormatRange> formats;
    if (isEmpty() || length <= 0)
        return formats;
    // One shared format per colour keeps the per-line lists cheap to build.
    static thread_local QHash<QRgb, QTextCharFormat> cache;
    const int end = start + length;
    const int count = size();
    // The first run may begin before `start`; it is clipped below.
    int i = std::max(0, indexAt(start));
    Run run = at(i);
    for (; i < count && run.start < end; ++i) {
        const Run next = i + 1 < count ? at(i + 1) : Run { end, Auto };
        if (run.colour != Auto) {
            const int from = std::max(run.start, start);
            const int to = std::min(next.start, end);
            if (to > from) {
                auto it = cache.find(run.colour);
                if (it == cache.end()) {
                    // Bounds the cache; formats already handed out are copies and stay valid.
                    if (cache.size() > 4096)
                        cache.clear();
                    QTextCharFormat format;
                    format.setForeground(QColor::fromRgb(run.colour));
                    it = cache.insert(run.colour, format);
                }
                formats.push_back({ from - start, to - from, *it });
            }
        }
        run = next;
    }
    return formats;
}
