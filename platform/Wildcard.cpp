/*
 * Matches file names against wildcard patterns, ignoring case, and lists the matching files of a
 * folder. filesMatching passes each name to matchesAnyWildcard, which splits the patterns at
 * semicolons and stops at the first that matchesWildcard accepts. That function tries globMatches
 * on the full name, then for some patterns on a name with a shortened extension.
 */
#include "platform/Wildcard.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool sameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Plain glob matching with backtracking to the last "*".
bool globMatches(QStringView name, QStringView pattern)
{
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (p < pattern.size()
            && (pattern[p] == QLatin1Char('?') || sameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            // On a mismatch the last star takes one more character and matching resumes behind it.
            // With "a*bc" and "abxbc", the star first covers nothing, then "b", then "bx", which
            // fits.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over at the end of the pattern may match nothing.
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

bool isPlain(QStringView text)
{
    return !text.contains(QLatin1Char('*')) && !text.contains(QLatin1Char('?'));
}

} // namespace

bool matchesWildcard(const QString& name, const QString& pattern)
{
    if (name.isEmpty() || pattern.isEmpty())
        return false;
    // Answered early so that "*.*" also accepts names without a dot, which globMatches would
    // refuse.
    if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*"))
        return true;
    if (globMatches(name, pattern))
        return true;
    const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
    const QStringView extension = QStringView(pattern).sliced(dot + 1);
    // A pattern with a plain three-character extension also covers longer ones: "*.htm" accepts
    // "page.html", tried again as "page.htm".
    if (dot < 0 || extension.size() != 3 || !isPlain(extension))
        return false;
    const qsizetype nameDot = name.lastIndexOf(QLatin1Char('.'));
    if (nameDot < 0 || name.size() - nameDot - 1 <= 3)
        return false;
    // The name as its short form would read: the extension cut to three.
    const QString shortened = name.left(nameDot + 4);
    return globMatches(shortened, pattern);
}

bool matchesAnyWildcard(const QString& name, const QString& patterns)
{
    for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (matchesWildcard(name, pattern.trimmed()))
            return true;
    }
    return false;
}

QStringList filesMatching(const QString& folder, const QString& pattern, SpecialFiles special)
{
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return {};
    QStringList names;
    QDir::Filters filters = QDir::Files | QDir::Hidden;
    if (special == SpecialFiles::Listed)
        filters |= QDir::System;
    const QFileInfoList entries = dir.entryInfoList(filters, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            continue;
        if (matchesAnyWildcard(entry.fileName(), pattern))
            names += entry.fileName();
    }
    return names;
}
