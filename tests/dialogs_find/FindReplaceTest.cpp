// The search and replace scans as pure functions, from tables of cases.
#include "dialogs/FindReplace.h"

#include <gtest/gtest.h>

namespace {

// The tables hold UTF-8 bytes, while the scans work on QString. Decoding makes "ß", two bytes in
// the table, the single character that the scan sees.
QString q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// One row of the table. The expected text and the count are checked separately, since a wrong
// count can go with a right text.
struct ReplaceCase {
    const char* name;
    const char* text;
    const char* find;
    const char* replacement;
    bool matchCase;
    const char* expected;
    int count;
};

TEST(ReplaceAll, TableOfCases)
{
    // In "aaa" the hit for "aa" at 0 is replaced and the scan goes on at 2, where a single "a" is
    // left, so the result is "ba" with one hit. Going on at 1 would find an overlapping hit. An
    // empty search text must count as no hit, as it would otherwise match at every position.
    const ReplaceCase cases[] = {
        { "hits do not overlap, leftmost first", "aaa", "aa", "b", true, "ba", 1 },
        { "a partial match at the end is no match", "abc xab", "abc", "z", true, "z xab", 1 },
        { "empty text", "", "a", "b", false, "", 0 },
        { "empty find", "abc", "", "x", false, "abc", 0 },
        { "find longer than the text", "ab", "abc", "x", false, "ab", 0 },
        { "case-blind keeps the rest's case", "Cat CAT cat!", "cat", "dog", false, "dog dog dog!", 3 },
        { "case-sensitive takes only the exact case", "Cat CAT cat", "cat", "dog", true, "Cat CAT dog", 1 },
        { "sharp s stays one character", "ß x X", "x", "y", false, "ß y y", 2 },
        { "Latin-1 letters fold", "Éclair éCLAIR", "éclair", "e", false, "e e", 2 },
        { "hits after several CR LF", "a\r\nb\r\nX\r\nxx", "x", "yz", false, "a\r\nb\r\nyz\r\nyzyz", 3 },
        { "a hit across a break", "one\r\ntwo\r\none", "one\r\ntwo", "1", false, "1\r\none", 1 },
        { "replacement grows and shrinks", "<B>b</B>", "b", "strong", false, "<strong>strong</strong>", 3 },
        { "nothing found gives the text back", "abc", "x", "y", false, "abc", 0 },
    };
    for (const ReplaceCase& c : cases) {
        const ReplaceAllResult result
            = replaceAllOccurrences(q(c.text), q(c.find), q(c.replacement), c.matchCase);
        EXPECT_EQ(result.text, q(c.expected)) << c.name;
        EXPECT_EQ(result.count, c.count) << c.name;
        // ReplaceAllInText takes no case argument and changes the string it is given. It is held
        // only to the rows that match case, and must agree with them in text and count.
        if (c.matchCase) {
            QString inPlace = q(c.text);
            EXPECT_EQ(ReplaceAllInText(inPlace, q(c.find), q(c.replacement)), c.count) << c.name;
            EXPECT_EQ(inPlace, q(c.expected)) << c.name;
        }
    }
}

// The text has CR LF for every break, and the list beside it says what each one is in the file, in
// order. It has one entry for each CR LF in the text, and a replacement has to keep the two in
// step.
struct BreaksCase {
    const char* name;
    const char* text;
    QList<LineBreak> breaks;
    const char* find;
    const char* replacement;
    const char* expected;
    QList<LineBreak> expectedBreaks;
};

TEST(ReplaceAll, CarriesEachLinesBreakAlong)
{
    using B = LineBreak;
    // In the first row the hit "a\r\nb" covers the first break, so its Lf is dropped and { Cr,
    // CrLf } stays with the lines after it. Dropping an entry from the wrong end would give those
    // lines the wrong breaks.
    const BreaksCase cases[] = {
        { "a hit removing a break keeps the later lines' breaks", "a\r\nb\r\nc\r\nd",
            { B::Lf, B::Cr, B::CrLf }, "a\r\nb", "Q", "Q\r\nc\r\nd", { B::Cr, B::CrLf } },
        { "a hit removing the break of a later line", "a\r\nb\r\nc", { B::Lf, B::Cr }, "b\r\nc", "X",
            "a\r\nX", { B::Lf } },
        { "a replacement adding a break takes the new break", "a b\r\nc", { B::CrLf }, " ", "\r\n",
            "a\r\nb\r\nc", { B::Lf, B::CrLf } },
        { "no hit keeps the list", "a\r\nb", { B::Cr }, "x", "y", "a\r\nb", { B::Cr } },
        { "hits on several lines", "x\r\nx\r\nx", { B::Cr, B::Lf }, "x", "yy", "yy\r\nyy\r\nyy",
            { B::Cr, B::Lf } },
    };
    for (const BreaksCase& c : cases) {
        // The third argument is the kind given to breaks that the replacement brings in. In the
        // third row it goes before the existing CrLf, because the new break comes earlier in the
        // text.
        const ReplaceAllResult result
            = replaceAllOccurrences(q(c.text), c.breaks, B::Lf, q(c.find), q(c.replacement), false);
        EXPECT_EQ(result.text, q(c.expected)) << c.name;
        EXPECT_EQ(result.breaks, c.expectedBreaks) << c.name;
    }
}

TEST(Search, FindsForwardFromAPositionInEitherCase)
{
    // The hits begin at 2 and 5. Starting at 3 passes over the first, and starting at 6 finds
    // nothing because the scan doesn't go back to the top.
    const QString text = QStringLiteral("xxabcabc");
    EXPECT_EQ(findOccurrence(text, u"abc", 0, true), 2);
    EXPECT_EQ(findOccurrence(text, u"abc", 3, true), 5);
    EXPECT_EQ(findOccurrence(text, u"abc", 6, true), -1) << "no wrap-around";
    EXPECT_EQ(findOccurrence(text, u"ABC", 0, false), 2);
    EXPECT_EQ(findOccurrence(text, u"ABC", 0, true), -1);
    EXPECT_EQ(findOccurrence(text, u"", 0, false), -1);
    EXPECT_EQ(findOccurrence(u"ab", u"abc", 0, false), -1);
    // The capital sharp s lies outside Latin-1, so it doesn't fold to "ß", and "ß" isn't taken for
    // "SS" either. Folding never changes the length, so positions stay valid in the original text.
    EXPECT_EQ(findOccurrence(u"straße STRASSE", u"STRAẞE", 0, false), -1)
        << "no mapping beyond Latin-1 letters";
    EXPECT_EQ(findOccurrence(u"Straße", u"STRAßE", 0, false), 0);

    // A caret still at the last hit moves on by one, from 4 to 5, or the same hit would be found
    // again and again.
    EXPECT_EQ(searchStart(4, 4, false), 5) << "the caret still where the last search left it";
    EXPECT_EQ(searchStart(4, 4, true), 4) << "a new search starts at the caret";
    EXPECT_EQ(searchStart(4, 2, false), 4) << "the caret moved since";
}

// The count chooses the wording: 0 reads as not found, 1 takes the singular and more take the
// plural.
TEST(Search, ReportTexts)
{
    EXPECT_EQ(findReportText(QStringLiteral("abc"), 0), QStringLiteral("Search for \"abc\" not found !"));
    EXPECT_EQ(findReportText(QStringLiteral("abc"), 1),
        QStringLiteral("Search for \"abc\" completed :\r\r       1 item replaced."));
    EXPECT_EQ(findReportText(QStringLiteral("abc"), 3),
        QStringLiteral("Search for \"abc\" completed :\r\r       3 items replaced."));
}

TEST(Search, TypedBreaksStandForCrLf)
{
    // A lone LF and a lone CR each become CR LF, while the pair already there stays one break and
    // isn't doubled.
    EXPECT_EQ(withCrLfBreaks(QStringLiteral("a\nb\rc\r\nd")), QStringLiteral("a\r\nb\r\nc\r\nd"));
    EXPECT_EQ(withCrLfBreaks(QStringLiteral("plain")), QStringLiteral("plain"));
}

} // namespace
