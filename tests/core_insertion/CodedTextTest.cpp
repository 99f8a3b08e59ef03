// Coded text in a real editing box: what the box reads back, where the caret
// and the view end, and the colours the user sees.
#include "core/Render.h"
#include "platform/editbox/RichTextBox.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The five colours all differ, so a value read back with ColorAt tells which one was used.
// FullLevelShowsTheCodingColours relies on their order: text, tag, attribute name, attribute
// value, comment.
RtfStyle testStyle()
{
    return RtfStyle { QStringLiteral("Monospace"), QStringLiteral("10"),
        { QStringLiteral("0"), QStringLiteral("16711680"), QStringLiteral("255"), QStringLiteral("32768"),
            QStringLiteral("8421504") } };
}

// An absent level is a case of its own beside the three enum values, so each loop over this array
// makes four passes.
const std::optional<ColorCodingLevel> kLevels[]
    = { std::nullopt, ColorCodingLevel::None, ColorCodingLevel::Minimal, ColorCodingLevel::Full };

std::string levelName(std::optional<ColorCodingLevel> level)
{
    return level ? std::to_string(int(*level)) : std::string("plain");
}

// Every break reads back from the box as CR LF.
QString withCrLf(QString text)
{
    // Pairs are folded to LF first. Were lone CRs replaced before that, the CR of a pair would
    // become a second LF and one break would count as two. "a\r\nb\rc" becomes "a\nb\rc", then
    // "a\nb\nc", then "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// Lines end in CR LF, the form the box reads back, so box.Text() equals the page and positions
// taken from page.size() hold in the box too.
QString longPage(int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("<P CLASS=\"x\">line %1 &amp; more</P>\r\n").arg(i);
    return text;
}

class CodedText : public testing::Test {
protected:
    void SetUp() override
    {
        // The box is small against a 400-line page, which leaves plenty to scroll. Scroll
        // positions need a window that is really shown; if it is not exposed in time, the fatal
        // assertion keeps the test body from running.
        box.resize(500, 300);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    }
    RichTextBox box;
};

TEST_F(CodedText, BoxReadsBackTheOriginalTextAtEveryLevel)
{
    // The samples hold what a conversion to RTF can easily lose: braces and backslashes, which are
    // RTF syntax, characters outside ASCII, an emoji that takes two QChars, tabs, blank lines, and
    // a quote that is not closed. Their breaks are all CR LF already, so the text can be compared
    // as it is.
    const QString texts[] = {
        QString(),
        QStringLiteral("plain"),
        QStringLiteral("<A HREF=\"x y\">link</A>\r\n<!-- a=b <B> -->\r\n"),
        QStringLiteral("<STYLE>P { color: red } a\\b</STYLE>\r\n\r\n\r\nend"),
        QStringLiteral("<SCRIPT>if (a>=b && c<d) x = \"{}\";</SCRIPT>"),
        QString::fromUtf8("<P title=\"é\">Grüße – € 😀 ÿ\u00a0nbsp</P>\r\n"),
        QStringLiteral("1 < 2 > 0 <A HREF=\"unterminated"),
        QStringLiteral("\r\nstarts and ends with breaks\r\n"),
        QStringLiteral("<!DOCTYPE html>\r\n<HTML><BODY BGCOLOR=#FFFFFF>\t&lt;tab&gt;</BODY></HTML>"),
    };
    // The same box serves every pass, so each call must also clear away the text before it; the
    // empty sample follows the longest markup when the level changes.
    for (const auto level : kLevels) {
        for (const QString& text : texts) {
            setCodedText(box, text, level, testStyle());
            EXPECT_EQ(box.Text(), text) << "level " << levelName(level) << ": " << text.toStdString();
        }
    }
}

TEST_F(CodedText, LfAndLoneCrBreaksReadBackAsLines)
{
    // Five breaks in three notations: the two CRs in a row are two breaks with an empty line
    // between them, while the CR LF pair is one.
    const QString text = QStringLiteral("a\nb\rc\r\nd\r\re");
    for (const auto level : kLevels) {
        setCodedText(box, text, level, testStyle());
        EXPECT_EQ(box.Text(), withCrLf(text)) << "level " << levelName(level);
    }
}

TEST_F(CodedText, FullLevelShowsTheCodingColours)
{
    setCodedText(box, QStringLiteral("<A HREF=\"x\"><!-- c --> t"), ColorCodingLevel::Full, testStyle());
    auto colourAt = [this](int position) { return box.ColorAt(position); };
    EXPECT_EQ(colourAt(0), 16711680); // "<"
    EXPECT_EQ(colourAt(1), 16711680); // "A"
    EXPECT_EQ(colourAt(3), 255); // "H" of the attribute name
    EXPECT_EQ(colourAt(8), 32768); // the quote of the value
    EXPECT_EQ(colourAt(11), 16711680); // ">"
    EXPECT_EQ(colourAt(13), 8421504); // "!" of the comment
    EXPECT_EQ(colourAt(23), 0); // "t"
}

TEST_F(CodedText, WholeReplacementLeavesCaretAtZeroAndViewAtTop)
{
    const QString page = longPage(400);
    for (const auto level : kLevels) {
        setCodedText(box, page, level, testStyle());
        // Caret and view are both moved far from the start first, and the assertion below confirms
        // the scroll, as otherwise the zeros expected afterwards would prove nothing.
        box.setSelStart(page.size() - 3);
        box.LineScroll(250);
        ASSERT_GT(box.GetFirstVisibleLine(), 0);
        // The text is the same as before, yet caret and view are reset; keeping them is what
        // rerenderCodedText is for.
        setCodedText(box, page, level, testStyle());
        EXPECT_EQ(box.SelStart(), 0) << "level " << levelName(level);
        EXPECT_EQ(box.GetFirstVisibleLine(), 0) << "level " << levelName(level);
    }
}

TEST_F(CodedText, RerenderKeepsCaretSelectionAndFirstVisibleLine)
{
    const QString page = longPage(400);
    setCodedText(box, page, ColorCodingLevel::Full, testStyle());
    const int caret = box.LineIndex(260) + 5;
    box.setSelStart(caret);
    box.setSelLength(4);
    // LineScroll moves by a distance, not to a line, and setting the caret may already have
    // scrolled the view, so the distance is worked out from the current top line.
    box.LineScroll(240 - box.GetFirstVisibleLine());
    const int firstVisible = box.GetFirstVisibleLine();
    ASSERT_GT(firstVisible, 200);
    // Nothing is reset between passes, so caret, selection and view have to survive four
    // re-renders in a row.
    for (const auto level : kLevels) {
        rerenderCodedText(box, page, level, testStyle());
        EXPECT_EQ(box.SelStart(), caret) << "level " << levelName(level);
        EXPECT_EQ(box.SelLength(), 4) << "level " << levelName(level);
        EXPECT_EQ(box.GetFirstVisibleLine(), firstVisible) << "level " << levelName(level);
        EXPECT_EQ(box.Text(), page);
    }
}

TEST_F(CodedText, RerenderOfAnUnchangedTextIsNoEdit)
{
    const QString page = longPage(100);
    setCodedText(box, page, ColorCodingLevel::Full, testStyle());
    int changes = 0;
    // Connected after the first fill, so that only the re-renders are counted.
    QObject::connect(&box, &RichTextBox::Change, [&changes] { ++changes; });
    for (const auto level : kLevels)
        rerenderCodedText(box, page, level, testStyle());
    EXPECT_EQ(changes, 0);
    // A text that does differ must arrive as one change, not as a deletion followed by an
    // insertion.
    rerenderCodedText(box, page + QStringLiteral("x"), ColorCodingLevel::Full, testStyle());
    EXPECT_EQ(changes, 1);
}

TEST_F(CodedText, RerenderOfAShorterTextClampsTheCaret)
{
    setCodedText(box, longPage(50), ColorCodingLevel::Full, testStyle());
    // The caret stands at the end of 50 lines, far beyond the new text of 12 characters, and must
    // end at 12.
    box.setSelStart(box.Text().size());
    rerenderCodedText(box, QStringLiteral("<B>short</B>"), ColorCodingLevel::Full, testStyle());
    EXPECT_EQ(box.Text(), QStringLiteral("<B>short</B>"));
    EXPECT_EQ(box.SelStart(), 12);
}

// The expected caret is the end of the insertion minus the offset, held between 0 and the text
// length. With the end at 12 and a length of 17, offset 4 gives 8, -3 gives 15, 100 gives -88 and
// so 0, and -100 gives 112 and so 17.
struct CaretCase {
    const char* name;
    int caretBackOffset;
    int expectedCaret;
};

TEST_F(CodedText, CaretAfterInsertionFollowsTheBackOffset)
{
    // "0123456789" with the caret at 5; "<B></B>" ends at 12 of a 17-character text.
    const CaretCase cases[] = {
        { "zero stays after the text", 0, 12 },
        { "closing tag length lands before it", 4, 8 },
        { "whole insertion lands at its start", 7, 5 },
        { "beyond the start stops at 0", 100, 0 },
        { "negative moves forward past it", -3, 15 },
        { "negative beyond the end stops at the end", -100, 17 },
    };
    for (const auto level : kLevels) {
        for (const CaretCase& c : cases) {
            // Loaded anew for each case, since the insertion before it changed the text and moved
            // the caret.
            setCodedText(box, QStringLiteral("0123456789"), ColorCodingLevel::Full, testStyle());
            box.setSelStart(5);
            const int caret
                = insertCodedText(box, QStringLiteral("<B></B>"), level, c.caretBackOffset, testStyle());
            EXPECT_EQ(box.Text(), QStringLiteral("01234<B></B>56789")) << c.name;
            EXPECT_EQ(caret, c.expectedCaret) << c.name << ", level " << levelName(level);
            EXPECT_EQ(box.SelStart(), c.expectedCaret) << c.name << ", level " << levelName(level);
            EXPECT_EQ(box.SelLength(), 0) << c.name;
        }
    }
}

TEST_F(CodedText, InsertionReplacesTheSelection)
{
    for (const auto level : kLevels) {
        setCodedText(box, QStringLiteral("abc old def"), ColorCodingLevel::Full, testStyle());
        box.setSelStart(4);
        box.setSelLength(3);
        // The piece has 10 characters and replaces the selection at 4, so it ends at 14; four back
        // is 10, just before "</I>".
        EXPECT_EQ(insertCodedText(box, QStringLiteral("<I>new</I>"), level, 4, testStyle()), 10);
        EXPECT_EQ(box.Text(), QStringLiteral("abc <I>new</I> def")) << "level " << levelName(level);
    }
}

TEST_F(CodedText, EmptyInsertionDeletesTheSelection)
{
    setCodedText(box, QStringLiteral("keep<cut>keep"), ColorCodingLevel::Full, testStyle());
    box.setSelStart(4);
    box.setSelLength(5);
    EXPECT_EQ(insertCodedText(box, QString(), ColorCodingLevel::Full, 0, testStyle()), 4);
    EXPECT_EQ(box.Text(), QStringLiteral("keepkeep"));
}

TEST_F(CodedText, InsertionAtTheEndWithBreaksCountsThemAsTwo)
{
    setCodedText(box, QStringLiteral("<P>"), ColorCodingLevel::Full, testStyle());
    box.setSelStart(3);
    // A generated piece with LF breaks; the box counts each break as CR LF.
    const int caret
        = insertCodedText(box, QStringLiteral("\n<TR>\n</TR>\n"), ColorCodingLevel::Full, 0, testStyle());
    // The piece has 12 characters with its LF breaks but takes 15 in the box. The caret must be 3
    // + 15 = 18; counting the piece as passed in would leave it at 15, inside the closing tag's
    // line.
    EXPECT_EQ(box.Text(), QStringLiteral("<P>\r\n<TR>\r\n</TR>\r\n"));
    EXPECT_EQ(caret, box.Text().size());
}

TEST_F(CodedText, InsertionInsideALineKeepsTheLineWhole)
{
    setCodedText(box, QStringLiteral("line one\r\nline two"), ColorCodingLevel::Full, testStyle());
    box.setSelStart(4);
    insertCodedText(box, QStringLiteral("<BR>"), ColorCodingLevel::Full, 0, testStyle());
    EXPECT_EQ(box.Text(), QStringLiteral("line<BR> one\r\nline two"));
    // An insertion that brought its own paragraph end along would show up here as a third line.
    EXPECT_EQ(box.LineCount(), 2);
}

TEST_F(CodedText, TypingAfterInsertionUsesTheTextColour)
{
    setCodedText(box, QString(), ColorCodingLevel::Full, testStyle());
    insertCodedText(box, QStringLiteral("<B>"), ColorCodingLevel::Full, 0, testStyle());
    // The caret stands right behind a coloured ">", and typed text must not take over that tag
    // colour.
    EXPECT_EQ(box.SelColor(), 0);
}

TEST_F(CodedText, RedrawIsBackOnAfterEveryRoutine)
{
    const QString page = longPage(20);
    setCodedText(box, page, ColorCodingLevel::Full, testStyle());
    rerenderCodedText(box, page, ColorCodingLevel::Minimal, testStyle());
    insertCodedText(box, QStringLiteral("<B>"), ColorCodingLevel::Full, 0, testStyle());
    EXPECT_TRUE(box.isRedrawOn());
}

} // namespace
