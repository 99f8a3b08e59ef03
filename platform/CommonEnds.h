#pragma once
// How far two texts agree from their start and from their end. Large pages
// are compared a few thousand characters at a time with memcmp, which runs
// many times faster than comparing character by character.
#include <QStringView>
#include <algorithm>
#include <cstring>

namespace CommonEnds {

inline constexpr qsizetype kBlock = 2048;

// The number of leading characters `a` and `b` share.
inline qsizetype prefix(QStringView a, QStringView b)
{
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype at = 0;
    while (at + kBlock <= shorter
        && std::memcmp(a.data() + at, b.data() + at, size_t(kBlock) * sizeof(QChar)) == 0)
        at += kBlock;
    while (at < shorter && a[at] == b[at])
        ++at;
    return at;
}

// The number of trailing characters they share, at most `limit`.
inline qsizetype suffix(QStringView a, QStringView b, qsizetype limit)
{
    limit = std::min({ limit, a.size(), b.size() });
    const QChar* endA = a.data() + a.size();
    const QChar* endB = b.data() + b.size();
    qsizetype at = 0;
    while (at + kBlock <= limit
        && std::memcmp(endA - at - kBlock, endB - at - kBlock, size_t(kBlock) * sizeof(QChar)) == 0)
        at += kBlock;
    while (at < limit && endA[-1 - at] == endB[-1 - at])
        ++at;
    return at;
}

// Whether the two are the same text; one shared buffer is the same text
// without reading it.
inline bool same(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    if (a.data() == b.data())
        return true;
    return std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0;
}

} // namespace CommonEnds
