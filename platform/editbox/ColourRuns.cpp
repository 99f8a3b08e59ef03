#include "platform/editbox/ColourRuns.h"

#include <QColor>
#include <QHash>
#include <algorithm>

void ColourRuns::assign(QVector<Run> runs)
{
    m_runs = std::move(runs);
    const bool allAuto
        = std::all_of(m_runs.cbegin(), m_runs.cend(), [](const Run& r) { return r.colour == Auto; });
    if (allAuto)
        m_runs.clear();
}

int ColourRuns::indexAt(int position) const
{
    auto it = std::upper_bound(m_runs.cbegin(), m_runs.cend(), position,
        [](int value, const Run& run) { return value < run.start; });
    return static_cast<int>(it - m_runs.cbegin()) - 1;
}

QRgb ColourRuns::colourAt(int position) const
{
    const int i = indexAt(position);
    return i < 0 ? Auto : m_runs[i].colour;
}

void ColourRuns::normalise(int from, int to)
{
    from = std::max(0, from);
    // A run that another one starting at the same place hides is dropped
    // first, then a run that repeats the colour before it.
    for (int i = std::min<int>(to, m_runs.size() - 1) - 1; i >= from; --i) {
        if (m_runs[i].start >= m_runs[i + 1].start)
            m_runs.remove(i);
    }
    for (int i = std::min<int>(to, m_runs.size() - 1); i >= std::max(1, from); --i) {
        if (i < m_runs.size() && m_runs[i].colour == m_runs[i - 1].colour)
            m_runs.remove(i);
    }
    if (!m_runs.isEmpty() && m_runs.front().start > 0)
        m_runs.prepend({ 0, Auto });
    if (m_runs.size() == 1 && m_runs.front().colour == Auto)
        m_runs.clear();
}

void ColourRuns::edit(int position, int removed, int added, QRgb insertedColour)
{
    if (m_runs.isEmpty() && insertedColour == Auto)
        return;
    if (m_runs.isEmpty())
        m_runs.push_back({ 0, Auto });
    removed = std::max(0, removed);
    added = std::max(0, added);
    const QRgb tail = colourAt(position + removed);
    const int delta = added - removed;
    // Runs that started inside the removed stretch are gone; their colour
    // only matters for the text after it, which `tail` carries.
    auto first = std::lower_bound(
        m_runs.begin(), m_runs.end(), position, [](const Run& run, int value) { return run.start < value; });
    auto last = std::upper_bound(
        first, m_runs.end(), position + removed, [](int value, const Run& run) { return value < run.start; });
    int index = static_cast<int>(first - m_runs.begin());
    m_runs.erase(first, last);
    for (int i = index; i < m_runs.size(); ++i)
        m_runs[i].start += delta;
    QVector<Run> inserted;
    if (added > 0)
        inserted.push_back({ position, insertedColour });
    inserted.push_back({ position + added, tail });
    m_runs.insert(index, inserted.size(), Run {});
    std::copy(inserted.cbegin(), inserted.cend(), m_runs.begin() + index);
    normalise(index - 2, index + 3);
}

void ColourRuns::recolour(int from, int to, QRgb colour)
{
    if (to <= from)
        return;
    if (m_runs.isEmpty() && colour == Auto)
        return;
    if (m_runs.isEmpty())
        m_runs.push_back({ 0, Auto });
    const QRgb tail = colourAt(to);
    auto first = std::lower_bound(
        m_runs.begin(), m_runs.end(), from, [](const Run& run, int value) { return run.start < value; });
    auto last = std::upper_bound(
        first, m_runs.end(), to, [](int value, const Run& run) { return value < run.start; });
    const int index = static_cast<int>(first - m_runs.begin());
    m_runs.erase(first, last);
    const Run pair[2] = { { from, colour }, { to, tail } };
    m_runs.insert(index, 2, Run {});
    m_runs[index] = pair[0];
    m_runs[index + 1] = pair[1];
    normalise(index - 2, index + 3);
}

void ColourRuns::replace(int from, int to, const QVector<Run>& runs)
{
    if (to <= from)
        return;
    const bool allAuto
        = std::all_of(runs.cbegin(), runs.cend(), [](const Run& r) { return r.colour == Auto; });
    if (m_runs.isEmpty() && allAuto)
        return;
    if (m_runs.isEmpty())
        m_runs.push_back({ 0, Auto });
    const QRgb tail = colourAt(to);
    auto first = std::lower_bound(
        m_runs.begin(), m_runs.end(), from, [](const Run& run, int value) { return run.start < value; });
    auto last = std::upper_bound(
        first, m_runs.end(), to, [](int value, const Run& run) { return value < run.start; });
    const int index = static_cast<int>(first - m_runs.begin());
    m_runs.erase(first, last);
    QVector<Run> inserted;
    inserted.reserve(runs.size() + 2);
    if (runs.isEmpty() || runs.front().start > from)
        inserted.push_back({ from, Auto });
    for (const Run& run : runs)
        if (run.start < to)
            inserted.push_back(run);
    inserted.push_back({ to, tail });
    m_runs.insert(index, inserted.size(), Run {});
    std::copy(inserted.cbegin(), inserted.cend(), m_runs.begin() + index);
    // Only the seams can need tidying: the new runs are merged already.
    const int end = index + static_cast<int>(inserted.size());
    normalise(end - 2, end + 2);
    normalise(index - 2, index + 2);
}

QList<QTextLayout::FormatRange> ColourRuns::formatsFor(int start, int length) const
{
    QList<QTextLayout::FormatRange> formats;
    if (m_runs.isEmpty() || length <= 0)
        return formats;
    // One shared format per colour keeps the per-line lists cheap to build.
    static thread_local QHash<QRgb, QTextCharFormat> cache;
    int i = std::max(0, indexAt(start));
    const int end = start + length;
    for (; i < m_runs.size() && m_runs[i].start < end; ++i) {
        const Run& run = m_runs[i];
        if (run.colour == Auto)
            continue;
        const int from = std::max(run.start, start);
        const int to = i + 1 < m_runs.size() ? std::min(m_runs[i + 1].start, end) : end;
        if (to <= from)
            continue;
        auto it = cache.find(run.colour);
        if (it == cache.end()) {
            if (cache.size() > 4096)
                cache.clear();
            QTextCharFormat format;
            format.setForeground(QColor::fromRgb(run.colour));
            it = cache.insert(run.colour, format);
        }
        formats.push_back({ from - start, to - from, *it });
    }
    return formats;
}
