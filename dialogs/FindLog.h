#pragma once
// The texts of the find-and-replace log. Every line ends with CR LF.
#include <QDateTime>
#include <QString>

// The header written before the first entry whenever the log is empty.
QString findLogHeader(const QDateTime& when);
// One processed document or file and its count; a further line tells how many
// characters the file's encoding could not hold were written as references.
QString findLogEntry(const QString& path, int count, int characterReferences = 0);
// A file left alone, and why.
QString findLogSkipped(const QString& path, const QString& reason);
// A file whose hits were replaced but that could not be written.
QString findLogNotWritten(const QString& path, int count, const QString& reason);
// The end of a run the user cancelled.
QString findLogCancelled(int left);

// The date and time as the system's general date form (short date, time
// with seconds).
QString generalDate(const QDateTime& when);
