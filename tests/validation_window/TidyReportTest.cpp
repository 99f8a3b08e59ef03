// The texts the validator shows and saves.
#include "validation/TidyReport.h"

#include <gtest/gtest.h>

namespace {

// comments is the report as it goes into the shaping, shaped the whole text expected back, line
// breaks included.
struct ReportCase {
    const char* name;
    QString comments;
    QString shaped;
};

// Text already longer than length comes back uncut, so length has to cover the text that is
// passed.
QString padded(const QString& text, int length)
{
    return text.leftJustified(length, QLatin1Char('.'));
}

} // namespace

TEST(TidyReportShape, CutsAtTheFixedPlaces)
{
    const QString title = QStringLiteral("HTML Tidy 5.6.0, 2017/11/25");
    // The title has 27 characters and the dots fill the second part to 69, so 27 + 69 = 96 and
    // whatever a row appends begins at character 97.
    const QString head = title + padded(QStringLiteral("\r\nrun details"), 69); // characters 1 to 96
    // In the rows built on head, characters 28 to 96 fall away and CR LF takes their place.
    // Without //EN the first 28 characters are then the title and its CR, and a further CR LF
    // behind them gives the \r\r\n expected below.
    const ReportCase cases[] = {
        { "doctype line joins the content line",
            head
                + "Doctype given is \"-//W3C//DTD HTML 4.01//EN\"\r\nDocument content looks like HTML 4.01 "
                  "Strict\r\n"
                  "Tidy found 1 warning and 0 errors!\r\n\nHTML & CSS specifications are available\r\nmore",
            title
                + "\r\nDoctype given is \"-//W3C//DTD HTML 4.01//EN\"\r\nDocument content looks like HTML "
                  "4.01 "
                  "Strict\r\nTidy found 1 warning and 0 errors!\r\n" },
        { "without //EN the first 28 characters stay, then the text from Docum",
            head
                + "Document content looks like HTML5\r\nNo warnings or errors were found.\r\n\nHTML & CSS "
                  "specifications",
            title + "\r\r\nDocument content looks like HTML5\r\nNo warnings or errors were found.\r\n" },
        { "without Docum the whole text follows", head + "Nothing here\r\n\nHTML & CSS specifications",
            title + "\r\r\n" + title + "\r\nNothing here\r\n" },
        { "a report shorter than 96 characters keeps its first 27",
            QStringLiteral("short report of the engine, less than 96"),
            QStringLiteral("short report of the engine,") + "\r\n"
                + QStringLiteral("short report of the engine,") },
        { "without the specifications line nothing is cut there", head + "Document x",
            title + "\r\r\nDocument x" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shapeTidyReport(c.comments).toStdString(), c.shaped.toStdString());
    }
}

TEST(TidyReportLabels, SingularPluralAndSuppressedWarnings)
{
    EXPECT_EQ(errorCountLabel(0, false), "0 errors found in file");
    EXPECT_EQ(errorCountLabel(1, false), "1 error found in file");
    EXPECT_EQ(errorCountLabel(2, false), "2 errors found in file");
    // The suffix stands behind two blanks for one error but behind one blank for none, and the
    // comparison is exact.
    EXPECT_EQ(
        errorCountLabel(1, true), "1 error found in file  (Warnings have been suppressed in Preferences)");
    EXPECT_EQ(
        errorCountLabel(0, true), "0 errors found in file (Warnings have been suppressed in Preferences)");
    EXPECT_EQ(warningCountLabel(0), "0 warnings found in file");
    EXPECT_EQ(warningCountLabel(1), "1 warning found in file");
    EXPECT_EQ(warningCountLabel(3), "3 warnings found in file");
}

TEST(TidyReportLog, ErrorsThenWarningsEachEndedByCrLf)
{
    // CR LF ends each entry instead of standing between entries, so empty lists give an empty text
    // and not a lone line break.
    EXPECT_EQ(errorLogText({ "e1", "e2" }, { "w1" }), "e1\r\ne2\r\nw1\r\n");
    EXPECT_EQ(errorLogText({}, {}), "");
}
