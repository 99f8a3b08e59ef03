/*
 * Checks the audio, text scroller, auto scroll and status bar pages, first whole against golden
 * files and then option by option. Text boxes that must hold a number are tested twice with the
 * same row: once through the function that converts the text, and once through the page that uses
 * it, which must either carry the converted number or be refused with the name of the box. The
 * remaining tests cut out a stretch of script lines to see how empty boxes are skipped and
 * numbered.
 */
#include "scripts/EffectPages.h"

#include "GoldenPages.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

const CaseSettings kAsWritten { true, true };
const CaseSettings kLowerElementsUpperAttributes { false, false };

QStringList lines(const QString& page)
{
    return page.split("\r\n");
}

// A result holds either a page or the name of the refused box, not both. A refusal is recorded as
// a failure, but value_or returns an empty page instead of reading an empty optional, so the
// calling test can go on.
QString built(const ScriptPageResult& result)
{
    EXPECT_TRUE(result.page.has_value()) << "refused " << result.refusedBox.toStdString();
    EXPECT_TRUE(result.refusedBox.isEmpty());
    return result.page.value_or(QString());
}

TEST(EffectPages, MatchGoldenPagesByteForByte)
{
    const struct {
        const char* file;
        std::function<QString()> build;
    } rows[] = {
        { "audio_play_defaults.html", [] { return audioPlayPage({}, kAsWritten); } },
        { "audio_play_lower_upper.html",
            [] { return audioPlayPage({ "Theme Song.mid" }, kLowerElementsUpperAttributes); } },
        { "text_scroller_defaults.html", [] { return built(textScrollerPage({}, kAsWritten)); } },
        { "text_scroller_lower_upper.html",
            [] {
                TextScrollerOptions o;
                o.lines = { "", "Zweite Zeile", "", "it's \"fourth\"", "", "last" };
                o.delay = "50";
                // The space and the leading zero are deliberate: this text is accepted and stands
                // for 250, as the ScrollerPause rows show.
                o.pause = " 0250";
                o.length = "60";
                return built(textScrollerPage(o, kLowerElementsUpperAttributes));
            } },
        { "auto_scroll_defaults.html", [] { return built(autoScrollPage({}, kAsWritten)); } },
        { "auto_scroll_lower_upper.html",
            [] {
                return built(autoScrollPage({ 20, "0.5" }, kLowerElementsUpperAttributes));
            } },
        { "status_write_defaults.html", [] { return statusBarPage({}, kAsWritten); } },
        { "status_write_lower_upper.html",
            [] {
                StatusBarOptions o;
                o.lines = { "Welcome", "", "", "to the \"shop\"", "", "" };
                o.delay = "30";
                return statusBarPage(o, kLowerElementsUpperAttributes);
            } },
        { "status_flash_defaults.html",
            [] {
                StatusBarOptions o;
                o.flash = true;
                return statusBarPage(o, kAsWritten);
            } },
        { "status_flash_lower_upper.html",
            [] {
                StatusBarOptions o;
                o.flash = true;
                o.lines = { "Sale!", "not", "used", "", "at", "all" };
                o.flashDelay = "500";
                return statusBarPage(o, kLowerElementsUpperAttributes);
            } },
    };
    // ASSERT ends the loop at the first missing golden file, while a page that differs is reported
    // and the later rows still run.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const QString expected = golden(row.file);
        ASSERT_FALSE(expected.isEmpty());
        const QString actual = row.build();
        EXPECT_EQ(actual, expected) << firstDifference(expected, actual);
    }
}

// The accepted range is -32768 to 32767. Ties go to the even neighbour, so 2.5 gives 2 where
// rounding half up would give 3, and 3.5 gives 4. The whole text must be a number: "250ms" and
// "1,5" are refused instead of being read up to the first odd character.
TEST(ScrollerPause, IsAWholeSixteenBitNumberRoundedHalfToEven)
{
    const struct {
        const char* text;
        std::optional<int> pause;
    } rows[] = {
        { "1000", 1000 },
        { " 0250", 250 },
        { "2.5", 2 },
        { "3.5", 4 },
        { "-2.5", -2 },
        { "32767", 32767 },
        { "-32768", -32768 },
        { "1e3", 1000 },
        { "32768", std::nullopt },
        { "40000", std::nullopt },
        { "abc", std::nullopt },
        { "", std::nullopt },
        { "1,5", std::nullopt },
        { "250ms", std::nullopt },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(scrollerPause(row.text), row.pause);
        TextScrollerOptions options;
        options.pause = row.text;
        const ScriptPageResult result = textScrollerPage(options, kAsWritten);
        if (!row.pause) {
            EXPECT_FALSE(result.page.has_value());
            EXPECT_EQ(result.refusedBox, "cboScrollerPause");
            // A refused row has no page, so the dereference below must not be reached.
            continue;
        }
        ASSERT_TRUE(result.page.has_value());
        // The page has to carry the converted number, not the typed text. For " 0250" that is 250;
        // copied as typed, 0250 would be an octal literal in the script and mean 168.
        EXPECT_TRUE(lines(*result.page)
                        .contains("\t\tpos=0; setTimeout(\"QuorvelFormScroll()\","
                            + QString::number(*row.pause) + "); x++;"));
    }
}

// The lines between "\t(" and "\t);" of the scroller page.
QStringList scrollerTexts(const std::array<QString, 6>& boxes)
{
    TextScrollerOptions options;
    options.lines = boxes;
    const QStringList page = lines(built(textScrollerPage(options, kAsWritten)));
    const qsizetype open = page.indexOf("\t(");
    const qsizetype close = page.indexOf("\t);");
    // Leaves out both bracket lines: with them at 20 and 23 this is mid(21, 2), two text lines.
    // With no text the page still has one line holding a lone tab, so the result is that line and
    // not an empty list.
    return page.mid(open + 1, close - open - 1);
}

TEST(TextScrollerPage, WritesTheFilledLinesWithCommasOnlyBetweenThem)
{
    // Boxes left out of an initializer are empty strings, so { "one" } means one filled line and
    // five empty ones. The comma belongs to the end of a line that has a successor, which is why
    // the last text in each row has none.
    const struct {
        const char* name;
        std::array<QString, 6> boxes;
        QStringList texts;
    } rows[] = {
        { "first line only", { "one" }, { "\t\"one\"" } },
        { "lines 0 and 2", { "a", "", "c" }, { "\t\"a\",", "\t\"c\"" } },
        // Without a first line no comma may lead: it would stop the whole script.
        { "first box empty", { "", "b", "", "", "e" }, { "\t\"b\",", "\t\"e\"" } },
        { "last box only", { "", "", "", "", "", "f" }, { "\t\"f\"" } },
        { "all six", { "1", "2", "3", "4", "5", "6" },
            { "\t\"1\",", "\t\"2\",", "\t\"3\",", "\t\"4\",", "\t\"5\",", "\t\"6\"" } },
        { "nothing to show", {}, { "\t" } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(scrollerTexts(row.boxes), row.texts);
    }
}

// The step equals the slider position, and the interval in these rows follows 210 - 10 * position:
// position 1 gives 200, 10 gives 110 and 20 gives 10. Moving the slider up therefore makes the
// steps larger and more frequent.
TEST(AutoScrollPage, SliderGivesStepAndIntervalAndSecondsTheStartDelay)
{
    const struct {
        int position;
        const char* step;
        const char* interval;
    } slider[] = { { 1, "1", "200" }, { 10, "10", "110" }, { 19, "19", "20" }, { 20, "20", "10" } };
    for (const auto& row : slider) {
        SCOPED_TRACE(row.position);
        EXPECT_EQ(scrollStep(row.position), QString(row.step).toInt());
        EXPECT_EQ(scrollInterval(row.position), QString(row.interval).toInt());
        const QString page = built(autoScrollPage({ row.position, "2" }, kAsWritten));
        // contains() on a list compares whole lines, so a step of 1 is not satisfied by a line
        // that ends in 10.
        EXPECT_TRUE(lines(page).contains(QString("\tpos  = pos + ") + row.step));
        // The call appears in two spellings, with and without a semicolon inside the quotes.
        // Counting both makes sure that three timers share the interval, so changing it in one
        // place alone fails.
        EXPECT_EQ(page.count(QString("\"QVmove();\", ") + row.interval + ");"), 2);
        EXPECT_EQ(page.count(QString("\"QVmove()\", ") + row.interval + ");"), 1);
    }
}

TEST(StartDelay, IsSecondsTimesAThousandWrittenExactly)
{
    const struct {
        const char* seconds;
        std::optional<QString> milliseconds;
    } rows[] = {
        { "2", "2000" },
        { "0.5", "500" },
        { "1.1", "1100" },
        { ".25", "250" },
        { "2.50", "2500" },
        { " 007 ", "7000" },
        { "0.0015", "1.5" },
        { "0.000001", "0.001" },
        { "-0.5", "-500" },
        { "0", "0" },
        { "-0", "0" },
        { "1E-3", "1" },
        { "1.5e2", "150000" },
        { "&H10", "16000" },
        { "abc", std::nullopt },
        { "", std::nullopt },
        { "1,5", std::nullopt },
        { "2 s", std::nullopt },
        { "1E999", std::nullopt },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(startDelayMilliseconds(row.seconds), row.milliseconds);
        const ScriptPageResult result = autoScrollPage({ 10, row.seconds }, kAsWritten);
        // The converter and the page must agree on what is refused; the page also names the box at
        // fault.
        if (!row.milliseconds) {
            EXPECT_FALSE(result.page.has_value());
            EXPECT_EQ(result.refusedBox, "txtAutoScroll");
            continue;
        }
        ASSERT_TRUE(result.page.has_value());
        EXPECT_TRUE(
            lines(*result.page).contains("\t\tsetTimeout(\"QVstart()\", " + *row.milliseconds + ");"));
    }
}

// Messages are numbered by their place among the filled boxes, not by box. Filling boxes 0 and 3
// gives message[0] and message[1], and the last index is 1.
TEST(StatusBarPage, WriteVariantNumbersTheMessagesWithoutGaps)
{
    const struct {
        const char* name;
        std::array<QString, 6> boxes;
        QStringList messages;
        const char* last;
    } rows[] = {
        { "first line only", { "one" }, { "\tmessage[0] = \"one\"" }, "0" },
        // A gap in the numbering would send the script to a message that is not there.
        { "lines 0 and 3", { "a", "", "", "d" }, { "\tmessage[0] = \"a\"", "\tmessage[1] = \"d\"" }, "1" },
        { "line 2 only", { "", "", "c" }, { "\tmessage[0] = \"c\"" }, "0" },
        { "all six", { "1", "2", "3", "4", "5", "6" },
            { "\tmessage[0] = \"1\"", "\tmessage[1] = \"2\"", "\tmessage[2] = \"3\"", "\tmessage[3] = \"4\"",
                "\tmessage[4] = \"5\"", "\tmessage[5] = \"6\"" },
            "5" },
        { "nothing to show", {}, {}, "0" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The last index is the number of filled boxes minus one, except that it stays 0 when no
        // box is filled and does not become -1.
        EXPECT_EQ(QString::number(lastMessageIndex(row.boxes)), row.last);
        StatusBarOptions options;
        options.lines = row.boxes;
        const QStringList page = lines(statusBarPage(options, kAsWritten));
        const qsizetype array = page.indexOf("\tvar message = new Array()");
        const qsizetype temp = page.indexOf("\tvar temp = \"\"");
        EXPECT_EQ(page.mid(array + 1, temp - array - 1), row.messages);
        // The limit written into the script must be the same number lastMessageIndex gives;
        // otherwise the counter and the array would disagree.
        EXPECT_TRUE(page.contains(QString("\tif(curmes > ") + row.last + ")"));
    }
}

TEST(StatusBarPage, FlashVariantUsesTheFirstLineAndFlashDelayOnly)
{
    StatusBarOptions plain;
    plain.flash = true;
    plain.lines = { "Hello" };
    plain.delay = "70";
    // Copying first and then changing just the later lines and the delay means that equal pages
    // prove those fields have no effect.
    StatusBarOptions filled = plain;
    filled.lines = { "Hello", "two", "three", "four", "five", "six" };
    filled.delay = "999";
    EXPECT_EQ(statusBarPage(filled, kAsWritten), statusBarPage(plain, kAsWritten));
    const QStringList page = lines(statusBarPage(plain, kAsWritten));
    EXPECT_TRUE(page.contains("var txt = \"Hello\";"));
    // Neither option set touches flashDelay, so 1000 is its default. The delay of 70 set above
    // must not show up here.
    EXPECT_TRUE(page.contains("var speed = \"1000\";"));
}

} // namespace
