// Colours of a document far longer than the screen: lines come into view by
// scrolling after the colours were set, and must be drawn and read in them.
#include "BoxFixture.h"
#include "RtfSamples.h"
#include "platform/VbColor.h"

#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <cstdlib>

using namespace rtfsample;

namespace {

constexpr int kLines = 3000;

// Every line "<Tn>text": the tag in colour `tag`, the text in colour `text`.
QString longPage(int tag, int text)
{
    QString body;
    for (int i = 0; i < kLines; ++i) {
        if (i > 0)
            body += QStringLiteral("\r\n\\par ");
        body += cf(tag) + QStringLiteral("<T%1>").arg(i) + cf(text) + QStringLiteral("text");
    }
    return document(body);
}

// The colour a line is drawn in at `offset`, from its layout formats.
int drawnColour(RichTextBox& box, int line, int offset)
{
    const QTextBlock block = box.document()->findBlockByNumber(line);
    for (const auto& range : block.layout()->formats())
        if (offset >= range.start && offset < range.start + range.length)
            return VbColor::fromQColor(range.format.foreground().color());
    return VbColor::fromQColor(box.palette().color(QPalette::Text));
}

// Whether any pixel of the box's view is drawn in `colour` (text drawn, not
// only formatted).
bool viewShows(RichTextBox& box, int colour)
{
    const QImage image = box.viewport()->grab().toImage();
    const QRgb wanted = VbColor::toQColor(colour).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(wanted)) < 60 && std::abs(qGreen(p) - qGreen(wanted)) < 60
                && std::abs(qBlue(p) - qBlue(wanted)) < 60)
                return true;
        }
    return false;
}

void showLine(RichTextBox& box, int line)
{
    box.LineScroll(line - box.GetFirstVisibleLine());
    box.viewport()->repaint();
}

using LongDocument = BoxTest;

TEST_F(LongDocument, LinesScrolledIntoViewAreDrawnInTheirColours)
{
    box->setTextRTF(longPage(1, 0));
    for (const int line : { 1500, kLines - 1, 10 }) {
        SCOPED_TRACE(line);
        showLine(*box, line);
        const int first = box->GetFirstVisibleLine();
        ASSERT_LE(first, line);
        EXPECT_EQ(drawnColour(*box, line, 0), kBlue);
        EXPECT_EQ(drawnColour(*box, line, 1), kBlue);
        EXPECT_EQ(drawnColour(*box, line, QStringLiteral("<T%1>").arg(line).size()), kBlack);
    }
    // Read back anywhere, drawn or not.
    const int far = box->LineIndex(2500);
    EXPECT_EQ(box->ColorAt(far), kBlue);
    EXPECT_EQ(box->ColorAt(far + 7), kBlack);
}

TEST_F(LongDocument, ColourOnlyRerenderReachesLinesDrawnBeforeAndLinesNeverDrawn)
{
    box->setTextRTF(longPage(1, 0));
    showLine(*box, kLines - 1); // drawn in the old colours
    const QTextBlock firstBlock = box->document()->firstBlock();

    EXPECT_EQ(changesDuring([&] { box->setTextRTF(longPage(2, 3)); }), 0);
    EXPECT_EQ(box->document()->firstBlock(), firstBlock);
    EXPECT_EQ(box->GetFirstVisibleLine(), 0);
    EXPECT_EQ(drawnColour(*box, 0, 0), kRed);

    for (const int line : { kLines - 1, 1200 }) {
        SCOPED_TRACE(line);
        showLine(*box, line);
        EXPECT_EQ(drawnColour(*box, line, 0), kRed);
        EXPECT_EQ(drawnColour(*box, line, QStringLiteral("<T%1>").arg(line).size()), kGreen);
        EXPECT_TRUE(viewShows(*box, kRed));
        EXPECT_FALSE(viewShows(*box, kBlue));
    }
    EXPECT_EQ(box->ColorAt(box->LineIndex(2000)), kRed);
}

TEST_F(LongDocument, EditsOnLinesNotYetDrawnMoveTheirColours)
{
    box->setTextRTF(longPage(1, 0));
    const int start = box->LineIndex(2000);
    box->setSelStart(start);
    box->setSelColor(kGreen);
    box->setSelText(QStringLiteral("zz"));
    EXPECT_EQ(box->ColorAt(start), kGreen);
    EXPECT_EQ(box->ColorAt(start + 2), kBlue); // "<T2000>" moved along
    EXPECT_EQ(box->ColorAt(start + 9), kBlack);
    showLine(*box, 2000);
    EXPECT_EQ(drawnColour(*box, 2000, 0), kGreen);
    EXPECT_EQ(drawnColour(*box, 2000, 2), kBlue);
    EXPECT_EQ(drawnColour(*box, 2000, 9), kBlack);
}

TEST_F(LongDocument, PrintingCopyIsColouredToTheEnd)
{
    box->setTextRTF(longPage(1, 3));
    const auto copy = box->colouredDocument();
    const QTextBlock last = copy->findBlockByNumber(kLines - 1);
    ASSERT_TRUE(last.isValid());
    QTextCursor cursor(last);
    cursor.setPosition(last.position() + 1);
    EXPECT_EQ(VbColor::fromQColor(cursor.charFormat().foreground().color()), kBlue);
    cursor.setPosition(last.position() + last.length() - 2);
    EXPECT_EQ(VbColor::fromQColor(cursor.charFormat().foreground().color()), kGreen);
}

// Lines drawn for the first time after a scroll get their formats set as they
// are painted; a key typed then must colour only what it typed, not the lines
// between the top of the view and the caret.
TEST_F(LongDocument, TypingAfterAScrollKeepsTheColoursOfTheLinesAbove)
{
    box->setTextRTF(longPage(1, 3));
    showLine(*box, 1500);
    QApplication::processEvents();
    const int first = box->GetFirstVisibleLine();
    box->setSelStart(box->LineIndex(first + 5));
    box->setSelColor(kBlack);
    QTest::keyClick(box.get(), Qt::Key_A);
    for (const int line : { first, first + 2, first + 4 }) {
        SCOPED_TRACE(line);
        EXPECT_EQ(box->ColorAt(box->LineIndex(line)), kBlue);
        EXPECT_EQ(box->ColorAt(box->LineIndex(line) + QStringLiteral("<T%1>").arg(line).size()), kGreen);
        EXPECT_EQ(drawnColour(*box, line, 0), kBlue);
    }
    EXPECT_EQ(box->ColorAt(box->LineIndex(first + 5)), kBlack);
    EXPECT_EQ(box->ColorAt(box->LineIndex(first + 5) + 1), kBlue);
}

} // namespace
