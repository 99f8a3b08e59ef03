/*
 * Pins down how the box numbers its characters: a line break takes two positions, CR and LF,
 * although the QTextDocument behind it keeps a single separator. The tests set a text, move the
 * caret or selection by such positions, and compare what the box reads back. Two tables of cases
 * drive the caret and selection tests, and the last test applies seeded random edits and compares
 * Text() with a string built straight from the document. setSelStart leaves an empty selection, so
 * it has to come before setSelLength.
 */
#include "BoxFixture.h"

#include <QTextBlock>
#include <random>

namespace {

using Positions = BoxTest;

// A lone LF, a CR LF pair and a lone CR each count as one break: four breaks give five blocks and
// 15 characters, 7 letters plus 4 times CR LF.
TEST_F(Positions, EveryBreakReadsAsCrLfAndCountsTwo)
{
    box->setText(QStringLiteral("ab\ncd\r\n\r\nef\rg"));
    EXPECT_EQ(box->Text(), QStringLiteral("ab\r\ncd\r\n\r\nef\r\ng"));
    EXPECT_EQ(box->TextLength(), box->Text().size());
    EXPECT_EQ(box->document()->blockCount(), 5);
}

// QTextDocument::toPlainText() turns U+00A0 into an ordinary blank, so a Text() built on it would
// fail here.
TEST_F(Positions, TextKeepsNonBreakingSpacesAndTabs)
{
    const QString text = QString::fromUtf16(u"a\u00a0b\tc\r\n\t\u00a0");
    box->setText(text);
    EXPECT_EQ(box->Text(), text);
    box->setSelStart(2);
    box->setSelLength(3);
    EXPECT_EQ(box->SelText(), QString::fromUtf16(u"b\tc"));
}

struct CaretCase {
    const char* name;
    int set;
    // Differs from `set` only where that lies outside 0 to 12, the length of the text.
    int readBack;
    int line; // no wrap
};

class CaretPositions : public BoxTest, public ::testing::WithParamInterface<CaretCase> { };

// "ab" CR LF "cd" CR LF CR LF "ef": CRs at 2, 6, 8; LFs at 3, 7, 9.
TEST_P(CaretPositions, ReadBackAsSetOrClamped)
{
    const CaretCase& c = GetParam();
    // So wide a margin turns wrapping off, which makes the expected line numbers those of the text
    // lines.
    box->setRightMargin(1000000);
    box->setText(QStringLiteral("ab\r\ncd\r\n\r\nef"));
    box->setSelStart(c.set);
    EXPECT_EQ(box->SelStart(), c.readBack) << c.name;
    EXPECT_EQ(box->SelLength(), 0) << c.name;
    // -1 asks for the line of the caret. Passing the position itself must give the same line, so
    // 99 has to be clamped here just as SelStart clamps it.
    EXPECT_EQ(box->LineFromChar(-1), c.line) << c.name;
    EXPECT_EQ(box->LineFromChar(c.set), c.line) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, CaretPositions,
    ::testing::Values(CaretCase { "start", 0, 0, 0 }, CaretCase { "before CR", 2, 2, 0 },
        CaretCase { "between CR and LF", 3, 3, 0 }, CaretCase { "start of second line", 4, 4, 1 },
        CaretCase { "between CR and LF of an empty line", 9, 9, 2 }, CaretCase { "end", 12, 12, 3 },
        CaretCase { "beyond the end", 99, 12, 3 }, CaretCase { "negative", -5, 0, 0 }));

// The pair must not be split: X goes in before the CR, and the caret ends behind X at 3, which is
// now the place before the CR.
TEST_F(Positions, InsertingBetweenCrAndLfLandsAtTheEndOfTheLine)
{
    box->setText(QStringLiteral("ab\r\ncd"));
    box->setSelStart(3);
    box->setSelText(QStringLiteral("X"));
    EXPECT_EQ(box->Text(), QStringLiteral("abX\r\ncd"));
    EXPECT_EQ(box->document()->blockCount(), 2);
    EXPECT_EQ(box->SelStart(), 3);
}

// The second key starts from where the first one left the caret, so that place has to be right too
// for y to follow x.
TEST_F(Positions, TypingBetweenCrAndLfAddsNoLine)
{
    box->setText(QStringLiteral("ab\r\ncd"));
    box->setSelStart(3);
    QTest::keyClicks(box.get(), QStringLiteral("xy"));
    EXPECT_EQ(box->Text(), QStringLiteral("abxy\r\ncd"));
    EXPECT_EQ(box->document()->blockCount(), 2);
}

struct SelectionCase {
    const char* name;
    int start, length;
    const char16_t* selText;
    int readStart, readLength;
};

class Selections : public BoxTest, public ::testing::WithParamInterface<SelectionCase> { };

TEST_P(Selections, SelectAcrossBreaks)
{
    const SelectionCase& c = GetParam();
    box->setText(QStringLiteral("ab\r\ncd\r\n\r\nef"));
    box->setSelStart(c.start);
    box->setSelLength(c.length);
    EXPECT_EQ(box->SelText(), QString::fromUtf16(c.selText)) << c.name;
    EXPECT_EQ(box->SelStart(), c.readStart) << c.name;
    EXPECT_EQ(box->SelLength(), c.readLength) << c.name;
    // Neither value can come from a selection, so the checks below also show that GetSel sets
    // both.
    int start = -1, end = -1;
    box->GetSel(start, end);
    EXPECT_EQ(start, c.readStart) << c.name;
    // The end is exclusive: "over one break" starts at 1, has length 4 and ends at 5.
    EXPECT_EQ(end, c.readStart + c.readLength) << c.name;
}

// Each half of a break can be selected alone: 1 character from 2 is the CR, and 2 characters from
// 3 are the LF and c. A length of 50 from 10 is cut to the 2 characters left.
INSTANTIATE_TEST_SUITE_P(Cases, Selections,
    ::testing::Values(SelectionCase { "within a line", 0, 2, u"ab", 0, 2 },
        SelectionCase { "over one break", 1, 4, u"b\r\nc", 1, 4 },
        SelectionCase { "over an empty line", 5, 6, u"d\r\n\r\ne", 5, 6 },
        SelectionCase { "the CR only", 2, 1, u"\r", 2, 1 },
        SelectionCase { "from between CR and LF", 3, 2, u"\nc", 3, 2 },
        SelectionCase { "beyond the end is clamped", 10, 50, u"ef", 10, 2 },
        SelectionCase { "negative length is empty", 4, -3, u"", 4, 0 }));

// The 8 characters "<a", CR LF and "href" are replaced by as many, so the caret behind the new
// text stands at 8 and later positions stay valid.
TEST_F(Positions, ReplacingASelectionWithTheSameTextInOtherCaseKeepsLength)
{
    box->setText(QStringLiteral("<a\r\nhref=x>"));
    box->setSelStart(0);
    box->setSelLength(8);
    const QString upper = box->SelText().toUpper();
    box->setSelText(upper);
    EXPECT_EQ(box->Text(), QStringLiteral("<A\r\nHREF=x>"));
    EXPECT_EQ(box->SelStart(), 8);
}

// The second argument of Span chooses forward or backward. With the third true the span runs up to
// a character of the set, with false it runs over characters of the set. Here it stops before the
// = at 8 and takes the break in its stride.
TEST_F(Positions, SpanForwardOverCharactersNotInTheSet)
{
    box->setText(QStringLiteral("<a\r\nhref=\"x\">t"));
    box->setSelStart(0);
    box->Span(QStringLiteral(" =>"), true, true);
    EXPECT_EQ(box->SelText(), QStringLiteral("<a\r\nhref"));

    // Going backward from 7 it takes e, r and h and stops at the LF at 3, so the start of the
    // selection moves to 4.
    box->setSelStart(7);
    box->Span(QStringLiteral("ehr"), false, false);
    EXPECT_EQ(box->SelStart(), 4);
    EXPECT_EQ(box->SelText(), QStringLiteral("hre"));

    box->setSelStart(0);
    box->Span(QStringLiteral("<a"), true, false);
    EXPECT_EQ(box->SelText(), QStringLiteral("<a"));

    // No x follows position 12, so the span runs to the end of the text.
    box->setSelStart(12);
    box->Span(QStringLiteral("x"), true, true);
    EXPECT_EQ(box->SelText(), QStringLiteral(">t"));
}

} // namespace

// Text() is kept between reads and patched where the document changed: after
// any mix of typing, Enter, Backspace, replaced selections, colours and whole
// new texts, with reads in between or not, it reads what the document holds.
TEST_F(Positions, TextFollowsEveryKindOfEditBetweenReads)
{
    // Built without Text() so that the two can disagree. toRawText() keeps non-breaking spaces,
    // which one of the pieces contains.
    auto fromDocument = [&] {
        QString raw = box->document()->toRawText();
        raw.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        return raw;
    };
    const QString pieces[] = { QStringLiteral("<b>"), QStringLiteral("x\r\ny"), QStringLiteral("\r\n"),
        QStringLiteral("\u00a0"), QString(), QStringLiteral("<!--\r\n\r\n") };
    for (unsigned start = 1; start <= 6; ++start) {
        std::mt19937 random(start);
        // A plain remainder of std::mt19937 gives the same steps with every standard library,
        // which the standard distributions do not promise, so a reported start can be replayed.
        auto pick = [&](int below) { return below <= 0 ? 0 : int(random() % unsigned(below)); };
        box->setText(QStringLiteral("<p>one</p>\r\n<p>two</p>\r\n\r\nthree"));
        for (int step = 0; step < 200; ++step) {
            const int length = box->TextLength();
            switch (pick(7)) {
            case 0:
                box->setSelStart(pick(length + 1));
                QTest::keyClick(box.get(), Qt::Key_A);
                break;
            case 1:
                box->setSelStart(pick(length + 1));
                QTest::keyClick(box.get(), Qt::Key_Return);
                break;
            case 2:
                box->setSelStart(pick(length + 1));
                QTest::keyClick(box.get(), Qt::Key_Backspace);
                break;
            case 3: {
                const int from = pick(length + 1);
                box->setSelStart(from);
                box->setSelLength(pick(length - from + 1));
                // The empty piece makes this a plain deletion, and the pieces with breaks change
                // the number of blocks.
                box->setSelText(pieces[pick(6)]);
                break;
            }
            case 4: {
                const int from = pick(length + 1);
                box->setSelStart(from);
                box->setSelLength(pick(length - from + 1));
                // Colours leave the text alone, so Text() must read the same afterwards.
                box->setSelColor(0x0000FF);
                break;
            }
            case 5:
                // Kept rare, about three times in 200 steps, so that long runs of edits build up
                // on one text.
                if (pick(10) == 0)
                    box->setText(QStringLiteral("a\r\nb") + pieces[pick(6)]);
                break;
            default:
                break;
            }
            // About a third of the steps go unread, so several edits can lie between two
            // comparisons.
            if (pick(3) != 0) {
                ASSERT_EQ(box->Text(), fromDocument()) << "random start " << start << ", step " << step;
            }
        }
        // Covers edits made after the last comparison inside the loop.
        ASSERT_EQ(box->Text(), fromDocument()) << "random start " << start;
    }
}
