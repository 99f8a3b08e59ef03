#pragma once
// File name patterns as the file lists have always read them: "*" any run of
// characters, "?" one character, letters without regard to case. "*.*" takes
// every file, also one without a dot. A pattern whose extension is exactly
// three plain characters also takes longer extensions that begin with them
// ("*.htm" takes "b.html"), as the short names of such files always matched.
#include <QString>
#include <QStringList>

bool matchesWildcard(const QString& name, const QString& pattern);
// Whether the name matches any of the patterns, separated by ";".
bool matchesAnyWildcard(const QString& name, const QString& patterns);

enum class SpecialFiles { LeftOut, Listed };
// The names in `folder` that match `pattern`, folders left out (and FIFOs,
// devices and sockets unless listed), in alphabetical order without regard to
// case; nothing when the folder cannot be listed.
QStringList filesMatching(
    const QString& folder, const QString& pattern, SpecialFiles special = SpecialFiles::LeftOut);
