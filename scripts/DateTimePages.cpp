/*
 * Builds whole HTML pages whose scripts write today's date, run a clock or show when the page was
 * last changed. The C++ code only puts text together line by line; the dates are worked out by the
 * browser when the page is opened. Script variables, form names and function names are therefore
 * shared between separate string literals, and a renamed one must change wherever it appears,
 * including between datePage() and dateWriteLine().
 */
#include "scripts/DateTimePages.h"

#include "scripts/ScriptPageParts.h"

using namespace scriptpage;

// The line refers to variables that datePage()'s script has set before it: QVone is the weekday,
// QVtwo the month's name, QVthree the year and date the day of the month. For Tuesday 5 March
// 2024, DateMonthYear shows "5 March, 2024" and DayMonthDateYear shows "Tuesday, March 5, 2024".
QString dateWriteLine(DateFormat format)
{
    switch (format) {
    case DateFormat::Day:
        return QStringLiteral("document.write (QVone);");
    case DateFormat::Month:
        return QStringLiteral("document.write (QVtwo);");
    case DateFormat::MonthDate:
        return QStringLiteral("document.write (QVtwo, ' ', date);");
    case DateFormat::DateMonth:
        return QStringLiteral("document.write (date, ' ', QVtwo);");
    case DateFormat::DateMonthYear:
        return QStringLiteral("document.write (date, ' ', QVtwo,',',' ', QVthree);");
    case DateFormat::MonthDateYear:
        return QStringLiteral("document.write (QVtwo, ' ', date,',',' ', QVthree);");
    case DateFormat::DayMonthDateYear:
        return QStringLiteral("document.write (QVone,',', ' ',QVtwo, ' ', date,',',' ', QVthree);");
    case DateFormat::DayDateMonthYear:
        return QStringLiteral("document.write (QVone,',', ' ',date, ' ', QVtwo,',',' ', QVthree);");
    }
    // Reached only by a value outside the enum. With no default case above, compilers can warn
    // when a new format is not handled.
    return QString();
}

// The script works out weekday, month, day and year whatever the format is; the format decides
// only the write line near the end.
QString datePage(const DateOptions& options, const CaseSettings& cases)
{
    PageBuilder page(cases);
    page.line({ E("<HTML>") });
    page.line({ E("<HEAD>") });
    page.line({ E("</HEAD>") });
    page.emptyLine();
    page.line({ E("<BODY>") });
    page.emptyLine();
    page.line("<!-- This starts Quorvel Date Script -->");
    openQuotedScript(page);
    page.line(kHide);
    page.emptyLine();
    page.line(R"(QVone="";)");
    page.line(R"(QVtwo="";)");
    page.line(R"(QVthree="";)");
    page.line("today = new Date();");
    page.line("weekday = today.getDay();");
    const char* days[] = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
    // getDay() gives 0 for Sunday, so the list has to begin there for the index to match.
    for (int i = 0; i < 7; ++i)
        page.line("if (weekday == " + QString::number(i) + ") QVone='" + QLatin1String(days[i]) + "';");
    page.line("month = today.getMonth();");
    // "Febuary" is the spelling pages written so far carry; it stays.
    const char* months[] = { "January", "Febuary", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December" };
    // getMonth() counts from 0: March is 2, which is also its place in the list.
    for (int i = 0; i < 12; ++i)
        page.line("if (month == " + QString::number(i) + ") QVtwo='" + QLatin1String(months[i]) + "';");
    page.line("date = today.getDate();");
    page.line("year = today.getYear();");
    page.emptyLine();
    // This covers a getYear() that gives two digits: "19" is a text, so the plus joins and 99
    // becomes "1999". The next test is for a count from 1900, where both sides are numbers and 124
    // becomes 2024.
    page.line(R"(if ((navigator.appName == "Microsoft Internet Explorer") && (year < 2000)))");
    page.line(R"(year = "19"+ year;)");
    page.line(R"(if (navigator.appName == "Netscape"))");
    page.line("year = 1900 + year;");
    page.line("QVthree = year");
    page.line(dateWriteLine(options.format));
    page.emptyLine();
    page.line(kDoneHiding);
    page.line({ E("</SCRIPT>") });
    page.line("<!-- This ends Quorvel Date Script -->");
    page.emptyLine();
    page.line({ E("</BODY>") });
    page.line({ E("</HTML>") });
    return page.text();
}

QString timePage(const CaseSettings& cases)
{
    PageBuilder page(cases);
    page.line({ E("<HTML>") });
    page.line({ E("<HEAD>") });
    page.emptyLine();
    page.line("<!-- This starts Quorvel Time Script -->");
    openQuotedScript(page);
    page.line(kHide);
    // Each call fills the field once and then books the next call, so the clock goes on by itself
    // after the first one.
    page.line(kTab + "function QuorvelClock()");
    page.line(kTab + "{");
    page.line(kTab + "Time = new Date();");
    page.line(kTab + "Hour = Time.getHours();");
    page.line(kTab + "Mins = Time.getMinutes();");
    page.line(kTab + "Secs = Time.getSeconds();");
    // At 15:04:09 the hour becomes 3, then ":04", ":09" and " pm" are added, giving "3:04:09 pm".
    // QVTime is a number until the first += joins a text to it.
    page.line(kTab + "QVTime = (Hour > 12) ? Hour - 12 :Hour;");
    page.line(kTab + "QVTime += ((Mins < 10) ? ':0' : ':') + Mins;");
    page.line(kTab + "QVTime += ((Secs < 10) ? ':0' : ':') + Secs;");
    page.line(kTab + "QVTime += (Hour >= 12) ? ' pm': ' am';");
    // The form and field names here must match the NAME values of the form written further down.
    page.line(kTab + "document.QVForm.QVClock.value = QVTime;");
    page.line(kTab + "setTimeout('QuorvelClock()',1000);");
    page.line(kTab + "}");
    page.line(kDoneHiding);
    page.line({ E("</SCRIPT>") });
    // The comments name the script and the form in two ways each, as pages
    // written so far do.
    page.line("<!-- This ends Quorvel Clock Script -->");
    page.emptyLine();
    page.line({ E("</HEAD>") });
    page.emptyLine();
    // The script stands in the head, before the form exists, so the first call waits for the page
    // to load.
    page.line({ E("<BODY"), A(" onload="), P(R"("QuorvelClock();">)") });
    page.emptyLine();
    page.line("<!-- This starts Quorvel Clock Form -->");
    page.line({ E("<FORM"), A(" name="), P(R"("QVForm">)"), E("<INPUT"), A(" type="), P(R"("text")"),
        A(" name="), P(R"("QVClock")"), A(" size="), P(R"("12")"), E("></FORM>") });
    page.line("<!-- This ends Quorvel Time Form -->");
    page.emptyLine();
    page.line({ E("</BODY>") });
    page.line({ E("</HTML>") });
    return page.text();
}

QString revisedDatePage(const RevisedDateOptions& options, const CaseSettings& cases)
{
    PageBuilder page(cases);
    page.line({ E("<HTML>") });
    page.emptyLine();
    page.line({ E("<HEAD>") });
    page.line({ E("</HEAD>") });
    page.line({ E("<BODY>") });
    page.line("<!-- This starts Quorvel DateRevised Script -->");
    openQuotedScript(page);
    page.line(kHide);
    page.line("LastModDate = new Date(document.lastModified)");
    page.line("month = LastModDate.getMonth()");
    // getMonth() counts from 0, so March comes as 2 and is shown as 3.
    page.line("month = (month * 1) + 1");
    page.line("Time = new Date(document.lastModified);");
    if (options.timeUsed) {
        page.line(kTab + "Hour = Time.getHours();");
        page.line(kTab + "Mins = Time.getMinutes();");
        page.line(kTab + "Secs = Time.getSeconds();");
    }
    page.line("day = LastModDate.getDate()");
    page.line("year = LastModDate.getYear()");
    // getYear() counts from 1900 (2024 reads 124): adding 2000 would show 2124.
    page.line("if (year < 1000) year=year + 1900;");
    page.emptyLine();
    // This piece starts inside a string literal that the line before it has opened: its first
    // quote mark closes that literal after the beforeDate text. With the default texts and no
    // time, 5 March 2024 reads "on 3/5/2024 using Quorvel".
    const QString date = R"( " ,month,"/",day,"/",year," ",")" + options.afterDate + R"("))";
    // With the time, beforeTime opens the sentence and beforeDate follows the seconds: "Last
    // revised at 14:25:30 on 3/5/2024 using Quorvel". Hour, Mins and Secs exist only if the same
    // option wrote their lines above.
    if (options.timeUsed)
        page.line(R"(document.write(")" + options.beforeTime + R"( ", Hour,":",Mins,":",Secs," )"
            + options.beforeDate + date);
    else
        page.line(R"(document.write(")" + options.beforeDate + date);
    page.line(kDoneHiding);
    page.line({ E("</SCRIPT>") });
    page.line("<!-- This ends Quorvel DateRevised Script -->");
    page.line({ E("</BODY>") });
    page.emptyLine();
    page.line({ E("</HTML>") });
    return page.text();
}
