// Printing an editing box to PDF files, read back with poppler-utils: what
// is on the pages, where and in which colour, and how failures end.
#include "core/Print.h"

#include "core/Globals.h"
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Prints the fixture's text box to PDF files in a temporary folder and reads them back through
// outside programs: pdfinfo for the number of pages, pdftotext for words and their places,
// pdftoppm for the colours. Those tools must be on the path. They are started through one helper
// that waits up to 60 seconds and fails the test on a bad exit code, but still returns the output,
// since gtest's ASSERT macros cannot be used in a function that returns a value.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << qPrintable(program);
    EXPECT_EQ(process.exitCode(), 0) << qPrintable(program) << ": " << process.readAllStandardError().data();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(run(QStringLiteral("pdfinfo"), { pdf }));
    // -1 can match no real page count, so output without the line fails the comparison in the
    // caller.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The words of a text, one blank between each two.
std::string words(const QString& text)
{
    // Line breaks, wraps and the form feed that pdftotext puts after a page all count as blanks
    // here, so texts compare by their words alone: "a\r\n\r\nb" becomes "a b".
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
        .join(u' ')
        .toStdString();
}

struct Word {
    QString text;
    double left;
    double top;
};

// The words of one page (1-based) with their boxes in points from the paper's corner.
std::vector<Word> placedWords(const QString& pdf, int page)
{
    const QString html = run(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page), pdf, QStringLiteral("-") });
    std::vector<Word> found;
    // The groups are left edge, top edge and text; the right and bottom edges are matched but
    // passed over.
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found.push_back({ m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble() });
    }
    return found;
}

class Printing : public EditorFixture {
protected:
    QString pdf(const QString& name) const { return folder.filePath(name); }

    bool printTo(const QString& path, PrintTimes* times = nullptr)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // The left margin comes first, then the top one; they are in twips, 20 to a point.
        return PrintRichText(*activeBox(), 1444, 1144, 1444, 1444, printer, times);
    }

    QTemporaryDir folder;
};

QString numberedLines(int count)
{
    QStringList lines;
    // Both %1 take the same padded number, so 7 gives "line007 word007" and no two lines are
    // alike.
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("line%1 word%1").arg(i, 3, 10, QLatin1Char('0'));
    return lines.join(QStringLiteral("\r\n"));
}

TEST_F(Printing, ALongDocumentFillsPagesWithEveryLineOnceInOrder)
{
    const QString text = numberedLines(160);
    load(text);
    PrintTimes times;
    ASSERT_TRUE(printTo(pdf("long.pdf"), &times));
    const int pages = pdfPages(pdf("long.pdf"));
    EXPECT_GT(pages, 1);
    EXPECT_EQ(pages, int(times.pageMs.size()));
    EXPECT_EQ(words(run(QStringLiteral("pdftotext"), { pdf("long.pdf"), QStringLiteral("-") })), words(text));
}

TEST_F(Printing, TheMarginsHoldFromThePapersEdgesOnEveryPage)
{
    load(numberedLines(160));
    ASSERT_TRUE(printTo(pdf("margins.pdf")));
    // 1444 and 1144 twips are 72.2 and 57.2 points.
    for (int page : { 1, 2 }) {
        SCOPED_TRACE(page);
        const std::vector<Word> placed = placedWords(pdf("margins.pdf"), page);
        ASSERT_FALSE(placed.empty());
        EXPECT_NEAR(placed.front().left, 72.2, 1.0);
        // The tolerance is wider than on the left, as the top of a word's box need not touch the
        // top of its line.
        EXPECT_NEAR(placed.front().top, 57.2, 2.5);
        double lowest = 0, rightmost = 0;
        for (const Word& w : placed) {
            lowest = std::max(lowest, w.top);
            rightmost = std::max(rightmost, w.left);
        }
        // A4 is 842 points high: the bottom margin of 72.2 points stays clear.
        EXPECT_LT(lowest, 842 - 72.2);
    }
}

TEST_F(Printing, ShortAndAwkwardTextsGiveOnePageAndLoseNothing)
{
    QStringList longLine;
    for (int i = 0; i < 300; ++i)
        longLine << QStringLiteral("w%1").arg(i);
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        { "empty", QString() },
        { "breaks only", QStringLiteral("\r\n\r\n\r\n") },
        { "one line wider than the page", longLine.join(u' ') },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.text);
        const QString path = pdf(QString::fromLatin1(c.name) + ".pdf");
        ASSERT_TRUE(printTo(path));
        EXPECT_EQ(pdfPages(path), 1);
        EXPECT_EQ(words(run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") })), words(c.text));
    }
    // The wide line is wrapped inside the margins, not cut at the edge.
    double lastTop = -1;
    int rows = 0;
    for (const Word& w : placedWords(pdf("one line wider than the page.pdf"), 1)) {
        EXPECT_GE(w.left, 71.0) << qPrintable(w.text);
        EXPECT_LT(w.left, 595 - 72.2) << qPrintable(w.text);
        // The words of a row share one top, so a change of it marks the next row.
        if (w.top != lastTop) {
            ++rows;
            lastTop = w.top;
        }
    }
    EXPECT_GT(rows, 3);
}

TEST_F(Printing, TagsKeepTheirColourAndTheBoxItsFontOnPaper)
{
    EditorFontSize = QStringLiteral("28");
    activeBox()->setFontSize(28);
    setLevel(ColorCodingLevel::Full);
    load(QStringLiteral("<B>bold</B>"));
    ASSERT_TRUE(printTo(pdf("colour.pdf")));
    // At 72 dots an inch a pixel is a point; -singlefile keeps the page number out of the name, so
    // the picture is colour.png.
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
            pdf("colour.pdf"), pdf("colour") });
    const QImage page(pdf("colour.png"));
    ASSERT_FALSE(page.isNull());
    const int tag = VbColor::numberFromText(TagColor);
    // The colour number holds red in its lowest byte, then green, then blue: 0x0080FF is red 255,
    // green 128, blue 0.
    const QColor tagColour(tag & 0xFF, (tag >> 8) & 0xFF, (tag >> 16) & 0xFF);
    int tagPixels = 0, inkRows = 0;
    for (int y = 0; y < page.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The sum of the three differences lets in the softened pixels at a letter's edge: 20
            // + 20 + 19 = 59 counts, 60 does not.
            if (std::abs(c.red() - tagColour.red()) + std::abs(c.green() - tagColour.green())
                    + std::abs(c.blue() - tagColour.blue())
                < 60)
                ++tagPixels;
            // A row counts as inked if at least one of its pixels is clearly darker than white
            // paper, whose lightness is 255.
            ink = ink || c.lightness() < 200;
        }
        inkRows += ink ? 1 : 0;
    }
    EXPECT_GT(tagPixels, 20);
    // 28 points printed at the printer's size, not the screen's: about 20
    // rows of ink at 72 dots an inch.
    EXPECT_GT(inkRows, 14);
    EXPECT_LT(inkRows, 40);
}

TEST_F(Printing, AJobThatCannotStartSaysSoOnceAndReturns)
{
    load(QStringLiteral("text"));
    dialogs.answerMessage(Dialogs::Answer::OK,
        QStringLiteral("Error in printing%1 The print job could not be started.")
            .arg(PrintError::CannotStart),
        QStringLiteral("Write this down!"));
    // QTemporaryDir makes only its own folder, so missing/folder is not there and the PDF cannot
    // be opened.
    EXPECT_FALSE(printTo(folder.filePath(QStringLiteral("missing/folder/out.pdf"))));
    EXPECT_EQ(dialogs.messageTexts().size(), 1);
}

} // namespace
