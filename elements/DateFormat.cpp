/*
 * Writes a date and time out by patterns of repeated letters, with names, separators and AM/PM
 * texts taken from a locale. The formatter reads a pattern once from left to right, a run of equal
 * letters at a time, and the list of entries is that formatter applied to each fixed pattern. The
 * letter "m" stands for month or minute, so the reading carries a flag from the hour to what
 * follows.
 */
#include "elements/DateFormat.h"

namespace elements {

namespace {

QChar firstSeparator(const QString& format, QChar fallback)
{
    // Letters, blanks and quote marks are passed over: "dd.MM.yyyy" gives a point, "h:mm AP" a
    // colon.
    for (const QChar c : format)
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    return fallback;
}

QString twoDigits(int value)
{
    // Pads but never cuts: 7 becomes "07", and a longer number stays whole.
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// How many times `letter` repeats at `at` (case-blind).
int runLength(const QString& pattern, qsizetype at, QChar letter)
{
    int n = 0;
    // Only the pattern is lowered, so the letter must be passed in lower case.
    while (at + n < pattern.size() && pattern.at(at + n).toLower() == letter)
        ++n;
    return n;
}

} // namespace

QChar dateSeparator(const QLocale& locale)
{
    return firstSeparator(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
}

QChar timeSeparator(const QLocale& locale)
{
    return firstSeparator(locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
}

// In a locale with "/", ":" and "PM", the pattern "m/d/yy h:mm AMPM" turns 5 March 2024, 14:07
// into "3/5/24 2:07 PM".
QString formatDatePattern(const QString& pattern, const QDateTime& when, const QLocale& locale)
{
    const QDate date = when.date();
    const QTime time = when.time();
    // Settled before the loop, because the marker usually follows the hour it affects.
    const bool twelveHour = pattern.contains(QLatin1String("AMPM"), Qt::CaseInsensitive);
    const QChar dateSep = dateSeparator(locale);
    const QChar timeSep = timeSeparator(locale);

    QString out;
    // After an hour (and the ":" that may follow it) "m" means minutes.
    bool afterHour = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        const QChar lower = c.toLower();
        // Tested ahead of the single letters; otherwise the "A" would be copied and the "M" behind
        // it read as a month.
        if (pattern.mid(i, 4).compare(QLatin1String("AMPM"), Qt::CaseInsensitive) == 0) {
            out += time.hour() < 12 ? locale.amText() : locale.pmText();
            i += 4;
            afterHour = false;
            continue;
        }
        if (lower == QLatin1Char('d')) {
            const int n = runLength(pattern, i, QLatin1Char('d'));
            if (n >= 4)
                out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
            else if (n == 3)
                out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else if (n == 2)
                out += twoDigits(date.day());
            else
                out += QString::number(date.day());
            i += n;
            afterHour = false;
            continue;
        }
        if (lower == QLatin1Char('m')) {
            const int n = runLength(pattern, i, QLatin1Char('m'));
            // Only one or two letters can mean minutes; three or more give a month name even after
            // an hour.
            if (afterHour && n <= 2) {
                out += n == 2 ? twoDigits(time.minute()) : QString::number(time.minute());
            } else if (n >= 4) {
                out += locale.monthName(date.month(), QLocale::LongFormat);
            } else if (n == 3) {
                out += locale.monthName(date.month(), QLocale::ShortFormat);
            } else {
                out += n == 2 ? twoDigits(date.month()) : QString::number(date.month());
            }
            i += n;
            afterHour = false;
            continue;
        }
        if (lower == QLatin1Char('y')) {
            const int n = runLength(pattern, i, QLatin1Char('y'));
            // Fewer than four letters give the last two digits, so 2005 becomes "05".
            out += n >= 4 ? QString::number(date.year()) : twoDigits(date.year() % 100);
            i += n;
            afterHour = false;
            continue;
        }
        if (lower == QLatin1Char('h')) {
            const int n = runLength(pattern, i, QLatin1Char('h'));
            int hour = time.hour();
            if (twelveHour) {
                // Midnight and noon both leave 0 and are shown as 12; 13 becomes 1.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += n >= 2 ? twoDigits(hour) : QString::number(hour);
            i += n;
            afterHour = true;
            continue;
        }
        if (lower == QLatin1Char('s')) {
            const int n = runLength(pattern, i, QLatin1Char('s'));
            out += n >= 2 ? twoDigits(time.second()) : QString::number(time.second());
            i += n;
            afterHour = false;
            continue;
        }
        // Only "/" and ":" follow the locale. Other marks are copied, so "yyyy-mm-dd" keeps its
        // hyphens everywhere.
        if (c == QLatin1Char('/')) {
            out += dateSep;
            afterHour = false;
        } else if (c == QLatin1Char(':')) {
            // The one branch that leaves afterHour as it was: in "h:mm" the flag has to survive
            // the colon.
            out += timeSep;
        } else {
            // Any other character ends the link to the hour, a blank too, so "h mm" would print
            // the month.
            out += c;
            afterHour = false;
        }
        ++i;
    }
    return out;
}

const QStringList& dateTimePatterns()
{
    // Blanks count, since the formatter copies them: the doubled one after "dddd," and those at
    // the end of two patterns reach the output.
    static const QStringList patterns = {
        QStringLiteral("m/d/yy"),
        QStringLiteral("dddd,  mmmm dd, yyyy "),
        QStringLiteral("mmmm dd, yyyy "),
        QStringLiteral("m/d/yyyy"),
        QStringLiteral("yyyy-mm-dd"),
        QStringLiteral("d-mmm-yy"),
        QStringLiteral("m.d.yy"),
        QStringLiteral("mmm.d,yy"),
        QStringLiteral("d mmmm yyyy"),
        QStringLiteral("mmmm yy"),
        QStringLiteral("mmm-yy"),
        QStringLiteral("m/d/yy h:mm AMPM"),
        QStringLiteral("m/d/yy h:mm:ss AMPM"),
        QStringLiteral("h:mm AMPM"),
        QStringLiteral("h:mm:ss AMPM"),
        QStringLiteral("h:mm"),
        QStringLiteral("h:mm:ss"),
    };
    return patterns;
}

QStringList dateTimeEntries(const QDateTime& when, const QLocale& locale)
{
    // Entries keep the order of the patterns, so an entry's position also finds its pattern. All
    // show the same moment, as the time is passed in once.
    QStringList entries;
    for (const QString& pattern : dateTimePatterns())
        entries += formatDatePattern(pattern, when, locale);
    return entries;
}

} // namespace elements
