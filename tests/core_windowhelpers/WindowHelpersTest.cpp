/*
 * Checks the number, unit and colour conversions and the up/down arrows that change a number in a
 * text box. The lenient conversions turn any text into a number, while the strict ones return no
 * value for text that is not wholly a number or is out of range. The arrow tests first try the
 * stepping rule on plain text, then click real buttons and watch both the box and the signals.
 */
#include "kit/WindowHelpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct ValCase {
    const char* text;
    double expected;
    const char* why;
};

TEST(VbVal, ReadsTheLeadingNumberTheLenientWay)
{
    // Hexadecimal of up to 16 bits is read as a signed 16-bit number: FFFF is 65535, less 65536
    // gives -1. 10000 needs a 17th bit, so it is read as 32 bits and stays 65536.
    const ValCase cases[] = {
        { "", 0, "empty text is zero" },
        { "abc", 0, "no digits" },
        { "-", 0, "a sign alone" },
        { ".", 0, "a point alone" },
        { "42", 42, "plain digits" },
        { "   42", 42, "leading blanks skipped" },
        { "\t\r\n7", 7, "tabs and line breaks skipped" },
        { "12abc", 12, "stops at the first non-digit" },
        { "1 2 3", 123, "blanks inside the digits are skipped too" },
        { "3.75", 3.75, "decimal point" },
        { ".5", 0.5, "fraction without integer digits" },
        { "1.2.3", 1.2, "second point ends the number" },
        { "1,5", 1, "a comma is no decimal separator" },
        { "-12", -12, "minus sign" },
        { "+8", 8, "plus sign" },
        { "- 5", -5, "blank after the sign" },
        { "--5", 0, "two signs" },
        { "1e3", 1000, "exponent" },
        { "2D2", 200, "exponent written with D" },
        { "1e", 1, "exponent without digits is left out" },
        { "1e+x", 1, "exponent sign without digits is left out" },
        { "&HFF", 255, "hexadecimal" },
        { "&hff", 255, "hexadecimal in lower case" },
        { "&HFFFF", -1, "16-bit hexadecimal is signed" },
        { "&H10000", 65536, "beyond 16 bits read as 32 bits" },
        { "&HFFFFFFFF", -1, "32-bit hexadecimal is signed" },
        { "&O17", 15, "octal" },
        { "&HZZ", 0, "hexadecimal without digits" },
        { "0015", 15, "leading zeros" },
    };
    for (const ValCase& c : cases)
        EXPECT_DOUBLE_EQ(vbVal(QString::fromLatin1(c.text)), c.expected) << c.why << ": \"" << c.text << '"';
}

// A half goes to the even neighbour: 2.5 lies between 2 and 3 and gives 2, 3.5 gives 4. std::round
// would give 3 for the first, so it cannot stand in here.
TEST(VbRound, SendsHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(vbRound(2.5), 2);
    EXPECT_EQ(vbRound(3.5), 4);
    EXPECT_EQ(vbRound(-2.5), -2);
    EXPECT_EQ(vbRound(-3.5), -4);
    EXPECT_EQ(vbRound(2.4999), 2);
    EXPECT_EQ(vbRound(2.51), 3);
    // Converting NaN to an integer is undefined in C++, so it needs a defined result of its own.
    EXPECT_EQ(vbRound(std::nan("")), 0);
}

TEST(VbValInt, RoundsAndHoldsToTheIntRange)
{
    EXPECT_EQ(vbValInt(""), 0);
    EXPECT_EQ(vbValInt("3x"), 3);
    // Reads as leniently as vbVal and then rounds as vbRound does, hence 2 for "2.5" below.
    EXPECT_EQ(vbValInt("2.5"), 2);
    EXPECT_EQ(vbValInt("2.6"), 3);
    // Values beyond int stop at the nearest limit instead of wrapping round.
    EXPECT_EQ(vbValInt("99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(vbValInt("-99999999999"), std::numeric_limits<int>::min());
}

TEST(VbStrictConversions, RefuseTextThatIsNotWhollyANumber)
{
    EXPECT_FALSE(vbIsNumeric(""));
    EXPECT_FALSE(vbIsNumeric("   "));
    EXPECT_FALSE(vbIsNumeric("1x"));
    // Blanks are allowed around a number but not inside it, unlike in vbVal, which reads "1 2 3"
    // as 123.
    EXPECT_FALSE(vbIsNumeric("1 2"));
    EXPECT_TRUE(vbIsNumeric(" 12 "));
    EXPECT_TRUE(vbIsNumeric("-1.5e2"));
    EXPECT_TRUE(vbIsNumeric("&H1F"));
    EXPECT_FALSE(vbIsNumeric("&H1G"));

    EXPECT_EQ(vbCInt("12"), std::optional<int>(12));
    EXPECT_EQ(vbCInt(" 2.5 "), std::optional<int>(2));
    EXPECT_EQ(vbCInt("32767"), std::optional<int>(32767));
    // The limits are those of a 16-bit integer, although the result is held in an int.
    EXPECT_EQ(vbCInt("32768"), std::nullopt);
    // Rounding comes before the range check: -32768.4 becomes -32768, which just fits.
    EXPECT_EQ(vbCInt("-32768.4"), std::optional<int>(-32768));
    EXPECT_EQ(vbCInt("abc"), std::nullopt);
    EXPECT_EQ(vbCInt(""), std::nullopt);
    EXPECT_EQ(vbCLng("2147483647"), std::optional<qint32>(2147483647));
    EXPECT_EQ(vbCLng("2147483648"), std::nullopt);
    EXPECT_EQ(vbCLng("-7"), std::optional<qint32>(-7));
}

TEST(Twips, ConvertAtFifteenToThePixel)
{
    EXPECT_EQ(tw::px(15), 1);
    // 3770 / 15 is 251.33 and goes down; 2516 / 15 on the next line is 167.73 and goes up. Whole
    // twips never give an exact half pixel, because 15 is odd.
    EXPECT_EQ(tw::px(3770), 251);
    EXPECT_EQ(tw::px(2516), 168);
    EXPECT_EQ(tw::px(7), 0);
    EXPECT_EQ(tw::px(8), 1);
    EXPECT_EQ(tw::px(-8), -1);
    EXPECT_EQ(tw::fromPx(20), 300);
    // Position and size are converted separately: 1500, 300, 3000 and 315 twips become 100, 20,
    // 200 and 21 pixels.
    EXPECT_EQ(tw::rect(1500, 300, 3000, 315), QRect(100, 20, 200, 21));
}

TEST(ColourNumbers, RoundTripBetweenNumberTextColourAndHtml)
{
    // 0x00BBGGRR: red in the low byte.
    EXPECT_EQ(VbColor::toQColor(255), QColor(255, 0, 0));
    EXPECT_EQ(VbColor::toQColor(0xFF0000), QColor(0, 0, 255));
    // The low byte 56 is red, 34 green and the high byte 12 blue, the reverse of the order in
    // HTML.
    EXPECT_EQ(VbColor::toQColor(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(VbColor::fromQColor(QColor(0x56, 0x34, 0x12)), 0x123456);
    // Green sits in the second byte, so 128 counts as 128 * 256 = 32768.
    EXPECT_EQ(VbColor::toText(QColor(0, 128, 0)), QStringLiteral("32768"));
    EXPECT_EQ(VbColor::fromText("16711680"), QColor(0, 0, 255));
    EXPECT_EQ(VbColor::fromText(""), QColor(0, 0, 0));

    EXPECT_EQ(htmlColor(QColor(10, 171, 255)), QStringLiteral("#0AABFF"));
    EXPECT_EQ(htmlColorFromNumber(0x00FFAB0A), QStringLiteral("#0AABFF"));
    EXPECT_EQ(colorFromHtml("#0aabff"), std::optional<QColor>(QColor(10, 171, 255)));
    EXPECT_EQ(colorFromHtml("0AABFF"), std::nullopt);
    EXPECT_EQ(colorFromHtml("#0AABF"), std::nullopt);
    // The length is right, but a sign is not a hexadecimal digit; each of the six characters must
    // be one.
    EXPECT_EQ(colorFromHtml("#+AABFF"), std::nullopt);
    EXPECT_EQ(colorFromHtml("#GGGGGG"), std::nullopt);
}

struct StepCase {
    const char* before;
    int step;
    const char* after;
};

TEST(UpDownArrows, StepsTheBuddyNumberWithinItsRange)
{
    // Text is read leniently, stepped, then held to 1 to 10: "-4" gives -3 and ends at 1. "2.5"
    // becomes 2 before the step and so gives 3; rounding after the step would turn 3.5 into 4.
    const StepCase cases[] = {
        { "1", +1, "2" },
        { "10", +1, "10" },
        { "1", -1, "1" },
        { "", +1, "1" },
        { "7", -5, "2" },
        { "9", +5, "10" },
        { "abc", +1, "1" },
        { "2x", +1, "3" },
        { "-4", +1, "1" },
        { "2.5", +1, "3" },
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(UpDownArrows::steppedText(QString::fromLatin1(c.before), c.step, 1, 10),
            QString::fromLatin1(c.after))
            << c.before << " by " << c.step;
}

TEST(UpDownArrows, ClickChangesOnlyTheNumberAndLeavesTextAtABound)
{
    QWidget window;
    // The box and the arrows belong to the window, which deletes them at the end of the test.
    auto* box = new QLineEdit(&window);
    auto* arrows = new UpDownArrows(&window);
    arrows->setBuddy(box);
    arrows->setRange(0, 3);
    // The blanks show whether the text was rewritten: a 3 put back by the arrows would have lost
    // them.
    box->setText(QStringLiteral(" 3 "));
    // The spies start after the setup, so they count only what the clicks cause.
    QSignalSpy ups(arrows, &UpDownArrows::upClicked);
    QSignalSpy changes(arrows, &UpDownArrows::valueChanged);

    QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
    EXPECT_EQ(box->text(), QStringLiteral(" 3 ")) << "a click at the maximum keeps the text as typed";
    EXPECT_EQ(ups.count(), 1) << "the click is reported even at the bound";
    EXPECT_EQ(changes.count(), 0);

    QTest::mouseClick(arrows->downButton(), Qt::LeftButton);
    EXPECT_EQ(box->text(), QStringLiteral("2"));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 2);

    arrows->setIncrement(5);
    // 2 - 5 is -3, which the range holds to 0.
    QTest::mouseClick(arrows->downButton(), Qt::LeftButton);
    EXPECT_EQ(box->text(), QStringLiteral("0")) << "a large step stops at the minimum";
    // Without focus on the buttons, a click leaves the keyboard focus where it was.
    EXPECT_EQ(arrows->upButton()->focusPolicy(), Qt::NoFocus);
}

// Without a buddy there is no number to step, but both click signals must still arrive.
TEST(UpDownArrows, UnboundOnlyReportsClicks)
{
    UpDownArrows arrows;
    QSignalSpy ups(&arrows, &UpDownArrows::upClicked);
    QSignalSpy downs(&arrows, &UpDownArrows::downClicked);
    QTest::mouseClick(arrows.upButton(), Qt::LeftButton);
    QTest::mouseClick(arrows.downButton(), Qt::LeftButton);
    QTest::mouseClick(arrows.downButton(), Qt::LeftButton);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(downs.count(), 2);
}

} // namespace
