/*
 * Builds the date, time and revised-date pages and checks them at two levels. Whole pages are
 * compared with golden files, which catches a change in any byte but says little about its cause.
 * The other two tests split a page into lines, find a fixed script line and compare its
 * neighbours, so a failure points at the option behind it. Both levels rest on CR LF line ends.
 */
#include "scripts/DateTimePages.h"

#include "GoldenPages.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The two constants flip both flags together, so a golden pair covers either state of each flag,
// but not one flag true with the other false.
const CaseSettings kAsWritten { true, true };
const CaseSettings kLowerElementsUpperAttributes { false, false };

// Blank lines stay in the list as empty strings, and positions relative to a found line depend on
// that. A bare LF would not split, so searches for an exact line would then miss.
QStringList lines(const QString& page)
{
    return page.split("\r\n");
}

TEST(DateTimePages, MatchGoldenPagesByteForByte)
{
    // Rows hold builders instead of finished pages, so a page is built inside its row's trace and
    // a failure during the build carries the file name.
    const struct {
        const char* file;
        std::function<QString()> build;
    } rows[] = {
        { "date_defaults.html", [] { return datePage({}, kAsWritten); } },
        { "date_lower_upper.html",
            [] { return datePage({ DateFormat::DayMonthDateYear }, kLowerElementsUpperAttributes); } },
        { "time_defaults.html", [] { return timePage(kAsWritten); } },
        { "time_lower_upper.html", [] { return timePage(kLowerElementsUpperAttributes); } },
        { "revised_date_defaults.html", [] { return revisedDatePage({}, kAsWritten); } },
        // The user's texts go in as typed: quotes, a closing script tag, "%1", non-ASCII.
        { "revised_date_lower_upper.html",
            [] {
                return revisedDatePage(
                    { true, "Geändert \"um\"", "</SCRIPT> am", "mit %1" }, kLowerElementsUpperAttributes);
            } },
        { "revised_date_no_time_defaults.html",
            [] {
                return revisedDatePage({ false, "", "Last revised on", "using Quorvel" }, kAsWritten);
            } },
        { "revised_date_no_time_lower_upper.html",
            [] {
                return revisedDatePage({ false, "not used", "Stand:", "" }, kLowerElementsUpperAttributes);
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const QString expected = golden(row.file);
        // golden() returns an empty string for a file it cannot read. Stopping here keeps an empty
        // page from matching it, and also skips the rows that follow.
        ASSERT_FALSE(expected.isEmpty());
        const QString actual = row.build();
        EXPECT_EQ(actual, expected) << firstDifference(expected, actual);
    }
}

TEST(DatePage, EachFormatWritesItsOwnLineAfterTheYear)
{
    const struct {
        DateFormat format;
        const char* line;
    } rows[] = {
        { DateFormat::Day, "document.write (QVone);" },
        { DateFormat::Month, "document.write (QVtwo);" },
        { DateFormat::MonthDate, "document.write (QVtwo, ' ', date);" },
        { DateFormat::DateMonth, "document.write (date, ' ', QVtwo);" },
        { DateFormat::DateMonthYear, "document.write (date, ' ', QVtwo,',',' ', QVthree);" },
        { DateFormat::MonthDateYear, "document.write (QVtwo, ' ', date,',',' ', QVthree);" },
        { DateFormat::DayMonthDateYear,
            "document.write (QVone,',', ' ',QVtwo, ' ', date,',',' ', QVthree);" },
        { DateFormat::DayDateMonthYear,
            "document.write (QVone,',', ' ',date, ' ', QVtwo,',',' ', QVthree);" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const QStringList page = lines(datePage({ row.format }, kAsWritten));
        const qsizetype year = page.indexOf("QVthree = year");
        // indexOf gives -1 for a missing line, and year + 1 would then be 0, so the first line of
        // the page would be compared instead.
        ASSERT_GE(year, 0);
        EXPECT_EQ(page.value(year + 1), row.line);
        EXPECT_EQ(page.value(year + 2), "");
        // The month names keep the spelling pages have always carried.
        EXPECT_TRUE(page.contains("if (month == 1) QVtwo='Febuary';"));
    }
}

TEST(RevisedDatePage, TimeLinesAndSentenceFollowTheCheckBox)
{
    const QStringList timeLines
        = { "\tHour = Time.getHours();", "\tMins = Time.getMinutes();", "\tSecs = Time.getSeconds();" };
    const struct {
        const char* name;
        RevisedDateOptions options;
        QStringList between; // lines between "Time = ..." and "day = ..."
        QString write;
    } rows[] = {
        { "with the time", {}, timeLines,
            R"(document.write("Last revised at ", Hour,":",Mins,":",Secs," on " ,month,"/",day,"/",year," ","using Quorvel"))" },
        // Unchecked, the first box is not used even when it holds text.
        { "without the time", { false, "at noon", "Last revised on", "by me" }, {},
            R"(document.write("Last revised on " ,month,"/",day,"/",year," ","by me"))" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QStringList page = lines(revisedDatePage(row.options, kAsWritten));
        const qsizetype time = page.indexOf("Time = new Date(document.lastModified);");
        const qsizetype day = page.indexOf("day = LastModDate.getDate()");
        ASSERT_GE(time, 0);
        // Takes the lines strictly between the two: with them at 10 and 14 this is mid(11, 3), the
        // three time lines; at 10 and 11 the length is 0 and the list is empty.
        EXPECT_EQ(page.mid(time + 1, day - time - 1), row.between);
        const qsizetype done = page.indexOf("// done hiding -->");
        // The sentence must be the last line before the end marker. Should the marker be missing,
        // value(-2) yields an empty string and the comparison fails without reading out of range.
        EXPECT_EQ(page.value(done - 1), row.write);
    }
}

} // namespace
