/*
 * Builds the pieces of the log as plain strings and leaves joining and storing them to the caller.
 * The entry functions share one shape: a line naming the path and the outcome, a line indented by
 * ten spaces, then an empty line that separates it from the next entry.
 */
#include "dialogs/FindLog.h"

#include <QLocale>

namespace {

const QString kBreak = QStringLiteral("\r\n");
const QString kStars(52, QLatin1Char('*'));

QString firstLine(const QString& path, const QString& how)
{
    return QStringLiteral("Search in ") + path + how + kBreak;
}

QString indented(const QString& text)
{
    return QString(10, QLatin1Char(' ')) + text + kBreak;
}

} // namespace

QString generalDate(const QDateTime& when)
{
    // The system locale is taken rather than the application's default one, so the log follows the
    // user's own settings.
    const QLocale locale = QLocale::system();
    // The long time form names the time zone; the general form does not.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // With "HH:mm:ss t" this leaves "HH:mm:ss " and the trimming below drops the blank at the end.
    timeFormat.remove(QLatin1Char('t'));
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(when.time(), timeFormat.trimmed());
}

QString findLogHeader(const QDateTime& when)
{
    return QStringLiteral("The following log shows the files that were searched and the number of items in "
                          "each file that were changed.  If items were found and replaced in an open file, "
                          "that file is now modified and must be SAVED to retain the changes !")
        + kBreak + kStars + kBreak + QStringLiteral("This search was run at ") + generalDate(when) + kBreak
        + kStars + kBreak + kBreak;
}

QString findLogEntry(const QString& path, int count, int characterReferences)
{
    QString counted = QString::number(count);
    // Zero is worded as found, not replaced. For a count of 1 the second line of the entry is ten
    // spaces and "1 item replaced".
    if (count == 0)
        counted += QStringLiteral(" items found");
    else if (count == 1)
        counted += QStringLiteral(" item replaced");
    else
        counted += QStringLiteral(" items replaced");
    QString entry = firstLine(path, QStringLiteral(" completed :     ")) + indented(counted);
    // Left out at 0, so an entry without such characters keeps to its two lines.
    if (characterReferences > 0)
        entry += indented(QString::number(characterReferences)
            + QStringLiteral(
                " characters that the file's encoding cannot hold written as character references"));
    return entry + kBreak;
}

QString findLogSkipped(const QString& path, const QString& reason)
{
    return firstLine(path, QStringLiteral(" skipped :     ")) + indented(reason) + kBreak;
}

QString findLogNotWritten(const QString& path, int count, const QString& reason)
{
    return firstLine(path, QStringLiteral(" not saved :     "))
        + indented(QString::number(count) + QStringLiteral(" items found, file left unchanged: ") + reason)
        + kBreak;
}

QString findLogCancelled(int left)
{
    return QStringLiteral("Search cancelled: ") + QString::number(left)
        + QStringLiteral(" files left unsearched.") + kBreak + kBreak;
}
