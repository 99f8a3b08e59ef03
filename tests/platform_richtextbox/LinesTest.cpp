#include "BoxFixture.h"

#include <QFontMetrics>
#include <QRandomGenerator>
#include <QScrollBar>

namespace {

using Lines = BoxTest;

std::vector<int> lineStarts(RichTextBox& box);

// Lines long enough to wrap several times in a 600-pixel box.
QString longLines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i)
            text += QStringLiteral("\r\n");
        text += QStringLiteral("line%1 ").arg(i) + QString(QStringLiteral("word ")).repeated(60);
    }
    return text;
}

TEST_F(Lines, WithoutWrapLinesAreTheTextLines)
{
    box->setRightMargin(1000000);
    box->setText(QStringLiteral("ab\r\ncd\r\n\r\nef"));
    EXPECT_EQ(box->LineCount(), 4);
    const int expectedIndex[] = { 0, 4, 8, 10 };
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(box->LineIndex(line), expectedIndex[line]) << line;
    EXPECT_EQ(box->LineIndex(4), -1);
    box->setSelStart(9);
    EXPECT_EQ(box->LineIndex(-1), 8);
    EXPECT_EQ(box->LineFromChar(99), 3);
}

TEST_F(Lines, WithWrapLinesAreDisplayedLines)
{
    box->setRightMargin(0);
    box->setText(longLines(3));
    const int lines = box->LineCount();
    EXPECT_GT(lines, 3);
    // The second text line starts on a displayed line after the first one's
    // wrapped lines, and every displayed line starts where LineIndex says.
    const int secondStart = box->Text().indexOf(QStringLiteral("line1"));
    const int secondLine = box->LineFromChar(secondStart);
    EXPECT_GT(secondLine, 1);
    EXPECT_EQ(box->LineIndex(secondLine), secondStart);
    EXPECT_EQ(box->LineFromChar(box->LineIndex(1)), 1);
    EXPECT_GT(box->LineIndex(1), 0);
    EXPECT_LT(box->LineIndex(1), secondStart);
    EXPECT_EQ(box->LineIndex(lines), -1);

    box->setRightMargin(1000000);
    EXPECT_EQ(box->LineCount(), 3);
    EXPECT_EQ(box->LineFromChar(secondStart), 1);
}

TEST_F(Lines, ScrollByLinesAndReadTheFirstVisibleLine)
{
    for (int margin : { 1000000, 0 }) {
        box->setRightMargin(margin);
        box->setText(longLines(200));
        EXPECT_EQ(box->GetFirstVisibleLine(), 0) << margin;
        box->LineScroll(25);
        EXPECT_EQ(box->GetFirstVisibleLine(), 25) << margin;
        box->LineScroll(-5);
        EXPECT_EQ(box->GetFirstVisibleLine(), 20) << margin;
        // Setting the whole text scrolls to the top again.
        box->setText(box->Text() + QStringLiteral("x"));
        EXPECT_EQ(box->GetFirstVisibleLine(), 0) << margin;
    }
}

TEST_F(Lines, WrappedScrollReachesLinesBeyondTheTextLineCount)
{
    box->setRightMargin(0);
    box->setText(longLines(30)); // about four displayed lines per text line
    ASSERT_GT(box->LineCount(), 100);
    box->LineScroll(80);
    EXPECT_EQ(box->GetFirstVisibleLine(), 80);
    EXPECT_EQ(box->LineFromChar(box->LineIndex(80)), 80);
}

// A shown box that receives a whole text taller than itself has its scroll
// bar, and so its final width, before the text is laid out; shorter texts
// end with the bar exactly when there is something to scroll. Either way
// the lines are those of a box that was given the text before it was shown.
TEST_F(Lines, ANewTallTextIsLaidOutOnceAtTheWidthItKeeps)
{
    const int visible = box->viewport()->height() / box->fontMetrics().lineSpacing();
    struct Case {
        int lines;
        int margin;
        bool tall;
    };
    const Case cases[] = {
        { 3, 0, false },
        { 3, 1000000, false },
        { visible - 1, 1000000, false },
        { visible + 1, 1000000, false }, // Qt alone decides, as ever
        { visible + 2, 1000000, true },
        { 200, 1000000, true },
        { 200, 0, true },
    };
    for (const Case& c : cases) {
        QString text;
        for (int i = 0; i < c.lines; ++i)
            text += (i ? QStringLiteral("\r\n") : QString()) + QStringLiteral("<p>line %1</p>").arg(i);
        if (c.margin == 0)
            text = longLines(c.lines);
        auto fresh = std::make_unique<RichTextBox>();
        fresh->setRightMargin(c.margin);
        fresh->resize(600, 400);
        fresh->show();
        QApplication::processEvents();
        fresh->setText(text);
        const int widthAtText = fresh->viewport()->width();
        QApplication::processEvents();
        const QScrollBar* bar = fresh->verticalScrollBar();
        EXPECT_EQ(bar->isVisible(), bar->maximum() > 0) << c.lines << " lines, margin " << c.margin;
        if (c.tall) {
            EXPECT_TRUE(bar->isVisible()) << c.lines;
            EXPECT_EQ(fresh->viewport()->width(), widthAtText) << c.lines << " lines, margin " << c.margin;
        }

        RichTextBox reference;
        reference.setRightMargin(c.margin);
        reference.resize(600, 400);
        reference.setText(text);
        reference.show();
        QApplication::processEvents();
        EXPECT_EQ(fresh->viewport()->width(), reference.viewport()->width()) << c.lines;
        EXPECT_EQ(lineStarts(*fresh), lineStarts(reference)) << c.lines << " lines, margin " << c.margin;
    }
}

TEST_F(Lines, RedrawCallsNestAndTheGuardRestores)
{
    box->SetRedraw(false);
    box->SetRedraw(false);
    box->SetRedraw(true);
    EXPECT_FALSE(box->isRedrawOn());
    box->SetRedraw(true);
    EXPECT_TRUE(box->isRedrawOn());
    box->SetRedraw(true); // an extra "on" does no harm
    EXPECT_TRUE(box->updatesEnabled());
    try {
        RedrawGuard guard(box.get());
        EXPECT_FALSE(box->updatesEnabled());
        throw std::runtime_error("handler failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(box->isRedrawOn());
    EXPECT_TRUE(box->updatesEnabled());
}

TEST_F(Lines, RightMarginAndFontReadBack)
{
    box->setRightMargin(1000000);
    EXPECT_EQ(box->RightMargin(), 1000000);
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    box->setRightMargin(0);
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    box->setFontName(QStringLiteral("Courier New"));
    box->setFontSize(13);
    EXPECT_DOUBLE_EQ(box->FontSize(), 13);
    box->setBackColor(0x00FF80);
    EXPECT_EQ(box->BackColor(), 0x00FF80);
}

} // namespace

namespace {

// Every displayed line's first position, as a fresh box of the same size
// reports them for the same text.
std::vector<int> lineStarts(RichTextBox& box)
{
    std::vector<int> starts;
    for (int line = 0; line < box.LineCount(); ++line)
        starts.push_back(box.LineIndex(line));
    return starts;
}

TEST_F(Lines, WrappedLineQueriesStayRightThroughRecoloursAndEdits)
{
    box->setRightMargin(0);
    box->setText(longLines(30));
    const int lastLine = box->LineFromChar(box->TextLength());
    EXPECT_EQ(lastLine, box->LineCount() - 1);

    // A re-colour with the same text changes no line.
    QString rtf
        = QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}\\cf1 ") + box->Text() + "\\par }";
    rtf.replace(QStringLiteral("\r\n"), QStringLiteral("\\par "));
    box->setTextRTF(rtf);
    EXPECT_EQ(box->LineFromChar(box->TextLength()), lastLine);

    // Edits that add and join lines, then compare with a fresh box.
    box->setSelStart(box->LineIndex(3));
    box->setSelText(QString(QStringLiteral("more words ")).repeated(30));
    box->setSelStart(box->Text().indexOf(QStringLiteral("line10")));
    QTest::keyClick(box.get(), Qt::Key_Return);
    box->setSelStart(box->Text().indexOf(QStringLiteral("line20")));
    QTest::keyClick(box.get(), Qt::Key_Backspace);

    RichTextBox fresh;
    fresh.resize(box->size());
    fresh.show();
    fresh.setRightMargin(0);
    fresh.setText(box->Text());
    QApplication::processEvents();
    EXPECT_EQ(lineStarts(*box), lineStarts(fresh));
    EXPECT_EQ(box->LineFromChar(box->TextLength()), fresh.LineFromChar(fresh.TextLength()));
}

} // namespace

namespace {

// Words of many lengths, some longer than the box is wide, with tabs and
// empty lines among them.
QString randomText(QRandomGenerator& random, int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i) {
        if (i)
            text += QStringLiteral("\r\n");
        const int words = random.bounded(0, 60);
        for (int w = 0; w < words; ++w) {
            const int length = random.bounded(12) == 0 ? random.bounded(40, 140) : random.bounded(1, 9);
            text += QString(length, QChar(u'a' + random.bounded(26)));
            text += random.bounded(10) == 0 ? QLatin1Char('\t') : QLatin1Char(' ');
        }
    }
    return text;
}

// A Text position's place in the document, which keeps one character per
// line break.
QTextCursor cursorAtText(RichTextBox& box, int position)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(position - int(box.Text().left(position).count(QStringLiteral("\r\n"))));
    return cursor;
}

// The box's line answers, read first where they may come from counts kept
// since earlier edits, compared with a fresh box of the same size, font and
// wrap that counts everything anew. Returns what differs, empty when nothing.
std::string compareWithFreshBox(RichTextBox& box, QRandomGenerator& random)
{
    RichTextBox fresh;
    fresh.setVerticalScrollBarPolicy(box.verticalScrollBarPolicy());
    fresh.setFontName(box.FontName());
    fresh.setFontSize(box.FontSize());
    fresh.setRightMargin(box.RightMargin());
    fresh.resize(box.size());
    fresh.show();
    fresh.setText(box.Text());
    // Nothing is painted: the box answers from what the edits left.
    if (fresh.viewport()->width() != box.viewport()->width())
        return "the fresh box is not as wide";

    // The first visible line is the top one whose larger part shows.
    const int first = box.GetFirstVisibleLine();
    const int firstStart = box.LineIndex(first);
    if (firstStart < 0 || firstStart != fresh.LineIndex(first))
        return "the first visible line " + std::to_string(first) + " starts elsewhere";
    const QRect top = box.cursorRect(cursorAtText(box, firstStart));
    if (top.center().y() < 0 || (first > 0 && top.top() > top.height() / 2 + 1))
        return "line " + std::to_string(first) + " is not the first visible one";
    const int length = box.TextLength();
    for (int i = 0; i < 12; ++i) {
        const int position = random.bounded(length + 1);
        if (box.LineFromChar(position) != fresh.LineFromChar(position))
            return "LineFromChar(" + std::to_string(position) + ") "
                + std::to_string(box.LineFromChar(position)) + " instead of "
                + std::to_string(fresh.LineFromChar(position));
    }
    if (box.LineCount() != fresh.LineCount())
        return "LineCount " + std::to_string(box.LineCount()) + " instead of "
            + std::to_string(fresh.LineCount());
    const std::vector<int> starts = lineStarts(box);
    const std::vector<int> expected = lineStarts(fresh);
    for (size_t line = 0; line < expected.size(); ++line)
        if (starts[line] != expected[line])
            return "LineIndex(" + std::to_string(line) + ") " + std::to_string(starts[line]) + " instead of "
                + std::to_string(expected[line]);
    for (int position : expected)
        for (int at : { position, std::max(0, position - 1) })
            if (box.LineFromChar(at) != fresh.LineFromChar(at))
                return "LineFromChar(" + std::to_string(at) + ") at a line start";
    return {};
}

TEST_F(Lines, KeptCountsAnswerAsAFreshCountThroughEditsColoursWidthsAndFonts)
{
    // A scroll bar that comes and goes would change the width between the
    // box and the fresh one; it stays.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (quint32 seed = 1; seed <= 5; ++seed) {
        QRandomGenerator random(seed);
        box->resize(600, 400);
        box->setFontSize(10);
        box->setRightMargin(0);
        box->setText(randomText(random, 40));
        for (int step = 0; step < 60; ++step) {
            const int length = box->TextLength();
            const int at = random.bounded(length + 1);
            switch (random.bounded(9)) {
            case 0:
            case 1: { // typing, pasting lines (some more than a view holds), or a line break
                box->setSelStart(at);
                box->setSelText(random.bounded(3) == 0
                        ? QStringLiteral("\r\n")
                        : randomText(random, random.bounded(4) == 0 ? 40 : random.bounded(1, 4)));
                break;
            }
            case 2: // a deletion, within a line or across several
                box->setSelStart(at);
                box->setSelLength(random.bounded(std::min(length - at, 2000) + 1));
                box->setSelText(QString());
                break;
            case 3: // a recolour of a stretch
                box->setSelStart(at);
                box->setSelLength(random.bounded(std::min(length - at, 3000) + 1));
                box->setSelColor(int(random.bounded(0x1000000)));
                box->setSelLength(0);
                break;
            case 4:
                box->resize(random.bounded(250, 800), 400);
                break;
            case 5:
                box->setFontSize(random.bounded(8, 15));
                break;
            case 6:
                box->setRightMargin(random.bounded(4) == 0 ? 1000000 : 0);
                break;
            case 7:
                box->LineScroll(random.bounded(-20, 40));
                break;
            default: // the program idles: counting goes on
                QApplication::processEvents();
                break;
            }
            // Some counts asked for, as the status line asks for the caret's.
            if (random.bounded(2) == 0)
                box->LineFromChar(random.bounded(box->TextLength() + 1));
            if (step % 4 == 3) {
                const std::string difference = compareWithFreshBox(*box, random);
                ASSERT_EQ(difference, "") << "seed " << seed << " step " << step;
            }
        }
    }
}

} // namespace
