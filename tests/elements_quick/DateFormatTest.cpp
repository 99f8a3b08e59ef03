// The seventeen date and time entries from one clock reading.
#include "elements/DateFormat.h"

#include <gtest/gtest.h>

using namespace elements;

TEST(DateFormat, SeventeenEntriesForAMondayAfternoonInTheUnitedStates)
{
    // Month, day, hour on the 12-hour clock, minute and second are all single digits, so wrong
    // padding shows in the results.
    const QDateTime when(QDate(2001, 3, 5), QTime(14, 7, 9));
    // The double space after "Monday," and the trailing spaces belong to the entries.
    const QStringList expected = { "3/5/01", "Monday,  March 05, 2001 ", "March 05, 2001 ", "3/5/2001",
        "2001-03-05", "5-Mar-01", "3.5.01", "Mar.5,01", "5 March 2001", "March 01", "Mar-01",
        "3/5/01 2:07 PM", "3/5/01 2:07:09 PM", "2:07 PM", "2:07:09 PM", "14:07", "14:07:09" };
    const QStringList entries = dateTimeEntries(when, QLocale(QLocale::English, QLocale::UnitedStates));
    // Stops before the loop would index past a shorter list.
    ASSERT_EQ(entries.size(), 17);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(entries[i], expected[i]) << "entry " << i + 1;
}

TEST(DateFormat, MidnightHourIsTwelveOnTheTwelveHourClockAndZeroOtherwise)
{
    const QDateTime when(QDate(2001, 3, 5), QTime(0, 5, 9));
    const QStringList entries = dateTimeEntries(when, QLocale(QLocale::English, QLocale::UnitedStates));
    // Entries 11 to 14 use the 12-hour clock, where hour 0 reads 12 AM. The last two use the
    // 24-hour clock and leave the hour unpadded, as in 0:05.
    EXPECT_EQ(entries[11], QStringLiteral("3/5/01 12:05 AM"));
    EXPECT_EQ(entries[12], QStringLiteral("3/5/01 12:05:09 AM"));
    EXPECT_EQ(entries[13], QStringLiteral("12:05 AM"));
    EXPECT_EQ(entries[14], QStringLiteral("12:05:09 AM"));
    EXPECT_EQ(entries[15], QStringLiteral("0:05"));
    EXPECT_EQ(entries[16], QStringLiteral("0:05:09"));
}

TEST(DateFormat, SeparatorsAndNamesComeFromTheLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QDateTime when(QDate(2001, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(dateSeparator(german), QLatin1Char('.'));
    EXPECT_EQ(timeSeparator(german), QLatin1Char(':'));
    // The slash stands for the locale's separator, while the field order stays that of the
    // pattern: m/d/yy gives 3.5.01, month first, in German too.
    EXPECT_EQ(formatDatePattern(QStringLiteral("m/d/yy"), when, german), QStringLiteral("3.5.01"));
    EXPECT_EQ(formatDatePattern(QStringLiteral("d mmmm yyyy"), when, german), QStringLiteral("5 März 2001"));
    // "mm" is the month except straight after an hour.
    EXPECT_EQ(
        formatDatePattern(QStringLiteral("mm h:mm"), when, QLocale(QLocale::English, QLocale::UnitedStates)),
        QStringLiteral("03 14:07"));
}
