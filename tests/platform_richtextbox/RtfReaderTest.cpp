/*
 * Feeds RTF strings to Rtf::read and checks the plain text, colour runs and header values that
 * come back. Well-formed samples are put together with document(), piece() and cf() and compared
 * after dropFinalParagraphMark(), because document() ends its text with a paragraph mark of its
 * own. Malformed samples are written out in full and compared as read. The last test checks that
 * very deep nesting and random noise still come to an end with a plausible text.
 */
#include "platform/editbox/RtfReader.h"

#include "RtfSamples.h"

#include <gtest/gtest.h>

using namespace rtfsample;

namespace {

// The cases reach these through the sample colour table: cf(0) gives black, cf(1) blue, cf(2) red,
// cf(3) green and cf(4) grey.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kGrey = qRgb(128, 128, 128);

struct ColouredCase {
    const char* name;
    QString rtf;
    QString text; // after the final paragraph mark is dropped
    // A run holds its start and colour and lasts until the next one starts. Starts count
    // characters of the resulting text, where a break is one character.
    QVector<Rtf::ColourRun> runs;
};

class RtfReaderColourPasses : public ::testing::TestWithParam<ColouredCase> { };

TEST_P(RtfReaderColourPasses, GivesTextAndColourRuns)
{
    const ColouredCase& c = GetParam();
    // Not const, since dropping the mark changes the content in place.
    Rtf::Content content = Rtf::read(c.rtf);
    content.dropFinalParagraphMark();
    EXPECT_EQ(content.text.toStdString(), c.text.toStdString()) << c.name;
    EXPECT_EQ(content.runs.size(), c.runs.size()) << c.name;
    // A wrong number of runs does not end the test, so the loop stops at the shorter list and
    // still reports which runs differ.
    for (qsizetype i = 0; i < std::min(content.runs.size(), c.runs.size()); ++i) {
        EXPECT_EQ(content.runs[i].start, c.runs[i].start) << c.name << " run " << i;
        EXPECT_EQ(content.runs[i].colour, c.runs[i].colour) << c.name << " run " << i;
    }
}

// In the full pass the blank after <A is character 2 and stays blue, so red starts at 3, green at
// 8 behind the =, blue at 13 for the > and black at 14. A colour change with no text after it
// leaves no run, as the comment case shows. cf() brings its own delimiter, so the blank in " x" is
// text. The names contain blanks, which GoogleTest does not accept in test names, hence the
// numbered ones.
INSTANTIATE_TEST_SUITE_P(Cases, RtfReaderColourPasses,
    ::testing::Values(
        ColouredCase { "plain text in the text colour", document("hello"), "hello", { { 0, kBlack } } },
        ColouredCase { "tag then text (minimal pass)", document(cf(1) + "<B>" + cf(0) + "bold"), "<B>bold",
            { { 0, kBlue }, { 3, kBlack } } },
        ColouredCase { "full pass: element, attribute, value",
            document(cf(1) + "<A" + " " + cf(2) + "HREF=" + cf(3) + "\"x y\"" + cf(1) + ">" + cf(0) + "t"),
            "<A HREF=\"x y\">t",
            { { 0, kBlue }, { 3, kRed }, { 8, kGreen }, { 13, kBlue }, { 14, kBlack } } },
        ColouredCase { "comment in comment colour", document(cf(4) + "<!-- a=b <P> -->" + cf(0)),
            "<!-- a=b <P> -->", { { 0, kGrey } } },
        ColouredCase { "CR LF pairs become one break each",
            document("one\r\n\\par two\r\n\\par \r\n\\par three"), "one\ntwo\n\nthree", { { 0, kBlack } } },
        ColouredCase {
            "lone LF of the pass becomes one break", document("a\n\\par b"), "a\nb", { { 0, kBlack } } },
        ColouredCase { "text ending in a break keeps its empty last line", document("a\r\n\\par "), "a\n",
            { { 0, kBlack } } },
        ColouredCase {
            "escaped backslash and braces", document("a\\\\b\\{c\\}"), "a\\b{c}", { { 0, kBlack } } },
        ColouredCase { "blank after a control word is its delimiter only", document(cf(1) + " x"), " x",
            { { 0, kBlue } } },
        ColouredCase { "non-breaking space and tab are kept", document(QString::fromUtf16(u"a\u00a0b\tc")),
            QString::fromUtf16(u"a\u00a0b\tc"), { { 0, kBlack } } },
        ColouredCase {
            "inserted piece has no paragraph mark", piece(cf(1) + "<HR>"), "<HR>", { { 0, kBlue } } },
        ColouredCase { "empty document", document(""), "", {} },
        ColouredCase { "break spelled as a character is a paragraph mark and keeps the colours in place",
            document("a\\u13?b" + cf(1) + "<P>" + cf(0) + "c\\'0ad\\u8232?e"), "a\nb<P>c\nd\ne",
            { { 0, kBlack }, { 3, kBlue }, { 6, kBlack } } },
        ColouredCase { "colour index beyond the table is the box's own colour", document(cf(9) + "x"), "x",
            { { 0, Rtf::AutoColour } } }),
    [](const ::testing::TestParamInfo<ColouredCase>& info) { return "case" + std::to_string(info.index); });

TEST(RtfReader, ReadsFontAndSizeOfTheHeader)
{
    const Rtf::Content content = Rtf::read(document("x"));
    EXPECT_EQ(content.fontName, QStringLiteral("Courier New"));
    // RTF gives font sizes in half points, so 20 means 10 points.
    EXPECT_EQ(content.halfPoints, 20);
    // Indexes 0 to 4 exist, which is why cf(9) in the cases above falls back to AutoColour.
    EXPECT_EQ(content.colourTable.size(), 5);
    EXPECT_TRUE(content.wasRtf);
}

// The body has two paragraph marks and document() adds a third. Only that last one goes, so the
// empty last line survives.
TEST(RtfReader, FinalParagraphMarkIsDroppedOnlyOnce)
{
    Rtf::Content content = Rtf::read(document("a\r\n\\par \r\n\\par "));
    EXPECT_TRUE(content.endsWithParagraphMark);
    content.dropFinalParagraphMark();
    EXPECT_EQ(content.text, QStringLiteral("a\n\n"));
    // The text still ends in a break here, so the decision cannot rest on the last character
    // alone: the content has to know that its final mark is already gone.
    content.dropFinalParagraphMark();
    EXPECT_EQ(content.text, QStringLiteral("a\n\n"));
}

struct MalformedCase {
    const char* name;
    QString rtf;
    QString text;
};

class RtfReaderMalformed : public ::testing::TestWithParam<MalformedCase> { };

// The final mark is not dropped here, so a sample ending in \par would keep its break. Colours are
// not compared.
TEST_P(RtfReaderMalformed, GivesThePlainText)
{
    const MalformedCase& c = GetParam();
    const Rtf::Content content = Rtf::read(c.rtf);
    EXPECT_EQ(content.text.toStdString(), c.text.toStdString()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RtfReaderMalformed,
    ::testing::Values(MalformedCase { "not RTF at all: taken as text", "plain {text} \\ here\r\nline 2",
                          "plain {text} \\ here\nline 2" },
        MalformedCase { "missing closing braces", "{\\rtf1{\\colortbl\\red1;}abc{def", "abcdef" },
        MalformedCase { "extra closing braces", "{\\rtf1 ab}}}cd}", "abcd" },
        MalformedCase { "unknown control words ignored", "{\\rtf1\\foo12 a\\bar-3\\baz b}", "ab" },
        MalformedCase {
            "optional destination skipped", "{\\rtf1{\\*\\generator X 1.0;}a{\\info{\\title T}}b}", "ab" },
        MalformedCase { "trailing lone backslash", "{\\rtf1 abc\\", "abc" },
        MalformedCase { "broken hex escape", "{\\rtf1 a\\'zz b\\'4}", "azz b4" },
        MalformedCase {
            "hex escapes in windows-1252", "{\\rtf1 \\'e6\\'80\\'41}", QString::fromUtf16(u"\u00e6\u20acA") },
        MalformedCase { "unicode escape with its fallback skipped", "{\\rtf1 x\\u8364?y\\u-10?z}",
            QString::fromUtf16(u"x\u20acy\ufff6z") },
        MalformedCase { "overlong number does not overflow", "{\\rtf1\\cf99999999999999999999 q}", "q" },
        MalformedCase {
            "control symbols", "{\\rtf1 a\\~b\\-c\\_d}", QString::fromUtf16(u"a\u00a0bc\u2011d") },
        MalformedCase { "line control word is a break", "{\\rtf1 a\\line b\\tab c}", "a\nb\tc" },
        MalformedCase { "star without a control word skips nothing", "{\\rtf1 {\\*}ab\\par cd{\\*x}e\\par f}",
            "ab\ncdxe\nf" },
        MalformedCase {
            "fallback skip ends with its group", "{\\rtf1 {x\\u8364}ab}", QString::fromUtf16(u"x\u20acab") },
        MalformedCase { "empty input", "", "" }),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return "case" + std::to_string(info.index); });

// A reader that called itself for each group could run out of stack on 20000 groups that are never
// closed.
TEST(RtfReader, DeepNestingAndLongGarbageNeverFail)
{
    QString rtf = QStringLiteral("{\\rtf1 ");
    for (int i = 0; i < 20000; ++i)
        rtf += QStringLiteral("{\\b x");
    const Rtf::Content content = Rtf::read(rtf);
    // Each group adds one x, because the blank after \b only delimits the control word.
    EXPECT_EQ(content.text.size(), 20000);

    // Seeded noise over the passes' alphabet: the reader ends and keeps every
    // plain letter that is not part of a control word.
    QString noise = header();
    quint32 seed = 12345;
    const QString alphabet = QStringLiteral("\\{}; a<>=\"\r\n'0123456789");
    for (int i = 0; i < 50000; ++i) {
        // Unsigned arithmetic wraps by definition, so the noise is the same on every run. The
        // upper bits are used because the low bits of such a generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        noise += alphabet[(seed >> 16) % alphabet.size()];
    }
    const Rtf::Content noisy = Rtf::read(noise);
    // What noise means as RTF is hard to predict, so only a bound is checked: a character of text
    // costs at least one character of input.
    EXPECT_LE(noisy.text.size(), noise.size());
}

} // namespace
