#pragma once
// The pages that show a date or a time: today's date in one of eight
// formats, a running clock, and the date (and time) the page was last changed.
#include "core/CaseHelpers.h"

#include <QString>

// The eight formats in the order of the tab's option buttons.
enum class DateFormat {
    Day,
    Month,
    MonthDate,
    DateMonth,
    DateMonthYear,
    MonthDateYear,
    DayMonthDateYear,
    DayDateMonthYear
};

struct DateOptions {
    DateFormat format = DateFormat::Day;
};

struct RevisedDateOptions {
    bool timeUsed = true; // the sentence carries the time; else the first text is not used
    QString beforeTime = QStringLiteral("Last revised at");
    QString beforeDate = QStringLiteral("on");
    QString afterDate = QStringLiteral("using Quorvel");
};

// The write line of a date format, as the page carries it.
QString dateWriteLine(DateFormat format);

QString datePage(const DateOptions& options, const CaseSettings& cases);
QString timePage(const CaseSettings& cases);
QString revisedDatePage(const RevisedDateOptions& options, const CaseSettings& cases);
