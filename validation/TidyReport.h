#pragma once
// The texts the validator window shows and saves, as pure functions.
#include "platform/TextFile.h"

#include <QString>
#include <QStringList>
#include <optional>

// The engine's report shaped for the comments box: the title, the comments
// from character 97 on, cut before "HTML & CSS specifications", and the
// doctype line joined straight to the line that begins "Docum".
QString shapeTidyReport(const QString& comments);

// "1 error found in file", "0 errors found in file", with the note on
// suppressed warnings when only errors are shown.
QString errorCountLabel(int errors, bool errorsOnly);
QString warningCountLabel(int warnings);

// Every error, then every warning, each ended by CR LF.
QString errorLogText(const QStringList& errors, const QStringList& warnings);

// The message of a failed save into `path` (its first letter already lower-cased),
// "[path] cannot be saved...", for the four failures that have one; empty for others.
QString saveFailureText(FileErrorKind kind, const QString& path);
