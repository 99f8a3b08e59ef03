// The whole-document road hands the box the text and colour runs directly:
// they must be exactly what the box's reader makes of the pass's RTF.
#include "core/Rtf.h"
#include "platform/editbox/RtfReader.h"

#include <gtest/gtest.h>

namespace {

// Builds the same document in two ways and requires equal results: RtfText writes RTF that
// Rtf::read parses, while RtfContent produces the text and colour runs directly. The style made
// here feeds both, with five colours in the order text, tag, attribute, value, comment, and a font
// name that some tests replace. Its size of 9.75 points is 19.5 half-points, which rounds to 20.
// The texts go through at the three colour levels, so a change to a pass must be matched in the
// direct builder.
RtfStyle contentStyle(const QString& fontName = QStringLiteral("Courier New"))
{
    return RtfStyle { fontName, QStringLiteral("9.75"),
        { QStringLiteral("0"), QStringLiteral("16711680"), QStringLiteral("2231735"), QStringLiteral("32768"),
            QStringLiteral("8421504") } };
}

// The read-back result is the reference, and each field is compared, not just the text. A wrong
// paragraph mark or colour table would otherwise stay hidden behind equal text. The fatal checks
// leave only this helper, not the test that called it.
void expectSameAsRead(const QString& text, ColorCodingLevel level, const RtfStyle& style)
{
    const auto rtf = RtfText(text, level, RtfTrailer::Document, style);
    ASSERT_TRUE(rtf.has_value());
    const Rtf::Content read = Rtf::read(*rtf);
    const auto built = RtfContent(text, level, style);
    ASSERT_TRUE(built.has_value());
    EXPECT_EQ(built->text, read.text);
    EXPECT_EQ(built->runs, read.runs);
    EXPECT_EQ(built->colourTable, read.colourTable);
    EXPECT_EQ(built->fontName, read.fontName);
    EXPECT_EQ(built->halfPoints, read.halfPoints);
    EXPECT_EQ(built->endsWithParagraphMark, read.endsWithParagraphMark);
    EXPECT_EQ(built->wasRtf, read.wasRtf);
}

// Chosen for places where the two ways could part: nested comments, an unclosed tag, lone CR and
// lone LF, characters that RTF itself uses, null characters at both ends, and texts that are empty
// or end in a break.
const QString kTexts[] = {
    QString(),
    QStringLiteral("plain words only"),
    QStringLiteral("<P ALIGN=\"center\" class=x>one</P>\r\n<B>two\r\nthree"),
    QStringLiteral("<!-- a <!-- nested --> comment --> after<!DOCTYPE html>"),
    QStringLiteral("<a href=\"x y, z\" title='q'>t</a><br><hr>"),
    QStringLiteral("<script>if (a >= b && c < d) { x = \"\\\\\"; }</script>"),
    QStringLiteral("lone\rCR\nLF\r\n\r\nCRLF\rX<unterminated attr=1"),
    QStringLiteral("=<>><<=> ="),
    QStringLiteral("caf\u00e9 \u00a0\u2029para\ttab{brace}\\back"),
    QString(QChar(0)) + QStringLiteral("<b>") + QChar(0),
    QStringLiteral("\r\n"),
    QStringLiteral("<p>\r\n"),
};

TEST(ColourContent, MatchesTheReadBackRtfAtEveryLevel)
{
    for (const ColorCodingLevel level :
        { ColorCodingLevel::None, ColorCodingLevel::Minimal, ColorCodingLevel::Full })
        for (const QString& text : kTexts) {
            // One helper serves all the combinations, so the trace is what tells which text and
            // level failed.
            SCOPED_TRACE(text.toStdString() + " at level " + std::to_string(int(level)));
            expectSameAsRead(text, level, contentStyle());
        }
}

TEST(ColourContent, MatchesTheReadBackRtfOfALargePage)
{
    // Mixes CR LF inside the rows with a lone LF at their ends, so that positions of runs are
    // compared over thousands of breaks of both kinds.
    QString page = QStringLiteral("<html>\r\n<head><style>p { color: red }</style></head>\r\n<body>\r\n");
    for (int i = 0; i < 5000; ++i)
        page += QStringLiteral(
            "<!-- row %1 -->\r\n<table border=\"1\" width=\"100%\"><tr><td class=\"c\">Row %1 "
            "caf\u00e9 &amp; more</td><td><a href=\"p%1.html\">link</a></td></tr></table>\n")
                    .arg(i);
    page += QStringLiteral("</body>\r\n</html>");
    expectSameAsRead(page, ColorCodingLevel::Full, contentStyle());
    expectSameAsRead(page, ColorCodingLevel::Minimal, contentStyle());
}

// Blanks at the ends, a semicolon and braces have a meaning in the font table, so the name read
// back may differ from the one given. What is required is that the direct builder arrives at the
// same name.
TEST(ColourContent, FontNamesTheHeaderCannotCarryReadBackAlike)
{
    for (const QString& name : { QStringLiteral(" Arial "), QStringLiteral("A;B"), QStringLiteral("x{y}") })
        expectSameAsRead(QStringLiteral("<b>x</b>"), ColorCodingLevel::Full, contentStyle(name));
}

// These names hold braces and control words that could close the font group early or act as
// commands. The name must come back unchanged, and the size must stay 20: a leaked "\fs99" would
// change it, and an early close would put part of the name into the text.
TEST(ColourContent, FontNameWithRtfSyntaxLeaksNothingIntoTheText)
{
    for (const QString& name : { QStringLiteral("A}B"), QStringLiteral("A}}B"), QStringLiteral("x\\fs99 y"),
             QStringLiteral("{\\*"), QStringLiteral("\\") }) {
        SCOPED_TRACE(name.toStdString());
        const auto rtf = RtfText(
            QStringLiteral("<b>x</b>"), ColorCodingLevel::Full, RtfTrailer::Fragment, contentStyle(name));
        ASSERT_TRUE(rtf.has_value());
        const Rtf::Content read = Rtf::read(*rtf);
        EXPECT_EQ(read.text, QStringLiteral("<b>x</b>"));
        EXPECT_EQ(read.fontName, name);
        EXPECT_EQ(read.halfPoints, 20);
    }
}

} // namespace
