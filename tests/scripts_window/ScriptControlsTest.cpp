/*
 * Tests three helpers of the script window on their own, without that window: the clock text, the
 * length limit for line edits and the tab strip. The limit is set as a validator on a plain
 * QLineEdit and exercised with simulated keys and an insertion, so what counts is the text left in
 * the box.
 */
#include "scripts/ScriptControls.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ClockPreview, TwelveHourClockWithoutLeadingZeroAndDesignator)
{
    // A fixed locale keeps the AM and PM texts independent of the machine.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Hours 0 and 12 both show as 12 and 13 becomes 1; the hour loses its leading zero while
    // minutes and seconds keep two digits.
    const struct {
        QTime time;
        QString text;
    } rows[] = {
        { QTime(0, 0, 0), "12:00:00 AM" },
        { QTime(0, 5, 9), "12:05:09 AM" },
        { QTime(9, 7, 3), "9:07:03 AM" },
        { QTime(12, 0, 0), "12:00:00 PM" },
        { QTime(13, 5, 9), "1:05:09 PM" },
        { QTime(23, 59, 59), "11:59:59 PM" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(clockPreviewText(row.time, english), row.text) << row.time.toString().toStdString();
}

TEST(KeepTextLengthLimit, StopsTypingAtTheLimit)
{
    QLineEdit box;
    auto* limit = new KeepTextLengthLimit(&box);
    box.setValidator(limit);
    limit->setLimit(5);
    QTest::keyClicks(&box, "abcdefg");
    EXPECT_EQ(box.text(), "abcde");
}

TEST(KeepTextLengthLimit, LoweringTheLimitKeepsLongerTextAndItsEdits)
{
    QLineEdit box;
    auto* limit = new KeepTextLengthLimit(&box);
    box.setValidator(limit);
    QTest::keyClicks(&box, "abcdefgh");
    limit->setLimit(3);
    EXPECT_EQ(box.text(), "abcdefgh");
    // Deleting is always possible; growing past the old length is not.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "abcdefg");
    // The cap follows the current length while that is above the limit: at 7 characters with a
    // limit of 3, "x" would make 8 and is refused, though the box held 8 before.
    QTest::keyClicks(&box, "xy");
    EXPECT_EQ(box.text(), "abcdefg");
}

TEST(KeepTextLengthLimit, PasteKeepsWhatFits)
{
    QLineEdit box;
    auto* limit = new KeepTextLengthLimit(&box);
    box.setValidator(limit);
    limit->setLimit(6);
    box.setText("ab");
    box.setCursorPosition(1);
    // With 2 of 6 characters used there is room for 4, so "1234" goes in at the cursor. The
    // inserted part is cut, not the text behind it.
    box.insert("123456");
    EXPECT_EQ(box.text(), "a1234b");
}

TEST(KeepTextLengthLimit, ZeroMeansNoLimit)
{
    QLineEdit box;
    auto* limit = new KeepTextLengthLimit(&box);
    box.setValidator(limit);
    limit->setLimit(0);
    QTest::keyClicks(&box, QString(300, QLatin1Char('x')));
    EXPECT_EQ(box.text().size(), 300);
}

TEST(ScriptTabStrip, ClickAndArrowsSelectTabsAndRaiseClick)
{
    ScriptTabStrip strip({ "a", "b", "c", "d" }, 2);
    strip.resize(200, 120);
    int clicks = 0;
    QObject::connect(&strip, &ScriptTabStrip::Click, [&] { ++clicks; });
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, strip.tabRect(4).center());
    EXPECT_EQ(strip.SelectedItem(), 4);
    QTest::keyClick(&strip, Qt::Key_Left);
    EXPECT_EQ(strip.SelectedItem(), 3);
    QTest::keyClick(&strip, Qt::Key_Right);
    QTest::keyClick(&strip, Qt::Key_Right); // no tab after the last
    EXPECT_EQ(strip.SelectedItem(), 4);
    // Mouse click, Left and the first Right raise one signal apiece; the second Right changes
    // nothing and stays silent.
    EXPECT_EQ(clicks, 3);
    // Tabs 3 and 4 stand in the second row.
    EXPECT_EQ(strip.tabRect(3).top(), strip.tabRect(1).bottom() + 1);
}

} // namespace
