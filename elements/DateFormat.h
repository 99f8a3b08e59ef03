#pragma once
// Date and time written in the letter patterns of the date-time dialog
// ("m/d/yy", "dddd,  mmmm dd, yyyy ", "h:mm:ss AMPM"). Qt's own formats read
// "m" as minutes and know no "AMPM", hence this formatter.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace elements {

// Letters: d, dd, dddd (day, with zero, weekday name); m, mm, mmm, mmmm
// (month number, with zero, short and long name) and, straight after an
// hour and ":", minutes; yy, yyyy; h, hh (12-hour clock when the pattern
// holds "AMPM"); ss; AMPM. "/" and ":" are the locale's date and time
// separators; everything else is written as it stands.
QString formatDatePattern(const QString& pattern, const QDateTime& when, const QLocale& locale);

// The 17 patterns of the dialog's list, in order.
const QStringList& dateTimePatterns();
// Every pattern formatted from the one reading `when`.
QStringList dateTimeEntries(const QDateTime& when, const QLocale& locale);

// The first character of the locale's short date (time) format that is
// neither a letter nor a blank; "/" (":") when there is none.
QChar dateSeparator(const QLocale& locale);
QChar timeSeparator(const QLocale& locale);

} // namespace elements
