/*
 * Builds the validator window's texts from values passed in, with no state and no file access.
 * shapeTidyReport trims a report in successive cuts, and the remaining functions choose or join
 * fixed wording.
 */
#include "validation/TidyReport.h"

#include "platform/LineBreak.h"

namespace {
}

QString shapeTidyReport(const QString& c)
{
    // The cuts are by position, as the report's layout is fixed; each cut
    // that does not apply is skipped and the next works on what is there.
    const qsizetype n = c.size();
    QString box = c.left(27);
    if (n >= 96)
        box = box + kCrLf + c.right(n - 96);

    // Positions are counted from 1 here, with 0 for not found. The character just before the
    // phrase goes too: found at index 50, p is 51 and the first 49 characters stay.
    const qsizetype p = box.indexOf(QLatin1String("HTML & CSS specifications")) + 1;
    if (p > 1)
        box = box.left(p - 2);

    const QString t = box;
    // The cut at q + 4 keeps "//EN" and one character after it: found at index 30, q is 31 and 35
    // characters are kept. Without the marker 24 stands in, which keeps 28.
    qsizetype q = t.indexOf(QLatin1String("//EN")) + 1;
    if (q == 0)
        q = 24;
    const qsizetype r = t.indexOf(QLatin1String("Docum")) + 1;
    return t.left(q + 4) + kCrLf + (r == 0 ? t : t.mid(r - 1));
}

QString errorCountLabel(int errors, bool errorsOnly)
{
    if (errorsOnly)
        return QString::number(errors)
            + (errors == 1
                    ? QLatin1String(" error found in file  (Warnings have been suppressed in Preferences)")
                    : QLatin1String(" errors found in file (Warnings have been suppressed in Preferences)"));
    // Only exactly 1 takes the singular, so 0 reads "0 errors".
    return QString::number(errors)
        + (errors == 1 ? QLatin1String(" error found in file") : QLatin1String(" errors found in file"));
}

QString warningCountLabel(int warnings)
{
    return QString::number(warnings)
        + (warnings == 1 ? QLatin1String(" warning found in file")
                         : QLatin1String(" warnings found in file"));
}

QString errorLogText(const QStringList& errors, const QStringList& warnings)
{
    QString log;
    for (const QString& line : errors)
        log += line + kCrLf;
    for (const QString& line : warnings)
        log += line + kCrLf;
    return log;
}

QString saveFailureText(FileErrorKind kind, const QString& path)
{
    // The closing bracket is left to each message below.
    const QString start = QLatin1Char('[') + path;
    switch (kind) {
    case FileErrorKind::PermissionDenied:
        return start + QStringLiteral("] cannot be saved, permission denied. Check that") + kCrLf
            + QStringLiteral("disk is not read-only, or store to another drive.");
    case FileErrorKind::DiskNotReady:
        return start + QStringLiteral("] cannot be saved! Disk is not ready,") + kCrLf
            + QStringLiteral("or is missing from the specified drive!");
    case FileErrorKind::ReadOnly:
        return start + QStringLiteral("] cannot be saved! Check file properties for") + kCrLf
            + QStringLiteral("read only status or save the file with a different name.");
    case FileErrorKind::PathNotFound:
        return start + QStringLiteral("] cannot be saved! File path has been renamed,") + kCrLf
            + QStringLiteral("moved or deleted.");
    // An empty result tells the caller that this kind has no text of its own.
    default:
        return QString();
    }
}
