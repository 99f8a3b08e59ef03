// The three whole-document rewrites as pure functions of the text.
#include "core/CaseConversion.h"

#include <gtest/gtest.h>

namespace {

// Checks the three case conversions: element names only, attribute names only, and both together.
// The first tests work on one page written in upper and in lower case, and the later ones on short
// texts that pin down where a name starts and stops. Together they show that the conversions
// differ in what they skip: the combined one leaves comments alone, while the element one changes
// tags inside them. The functions return a new text and share no state, so the tests can run in
// any order.
const CaseSettings kUpperBoth { true, false }; // elements upper, attributes upper
// The two flags run in opposite directions: true in the first asks for upper-case elements, true
// in the second for lower-case attributes. That is why "both upper" is { true, false } and not {
// true, true }.
const CaseSettings kLowerBoth { false, true }; // elements lower, attributes lower

// Tags and attribute names in upper case; values, comments, script text,
// entities and non-ASCII text around them.
const QString kUpperPage = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n"
                                          "<HTML>\r\n"
                                          "<HEAD><TITLE>Café Straße</TITLE>\r\n"
                                          "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
                                          "var s = \"Größe Über\";\r\n"
                                          "</SCRIPT>\r\n"
                                          "</HEAD>\r\n"
                                          "<BODY BGCOLOR=\"#FFFFFF\" TEXT=Black>\r\n"
                                          "<!-- <P>Note</P> Ärger -->\r\n"
                                          "<P ALIGN=\"Center Left\">Grüße &amp; &Auml; ß</P>\r\n"
                                          "<IMG SRC=\"Bild Über.png\" ALT=\"Ä B\" BORDER=0>\r\n"
                                          "</BODY>\r\n"
                                          "</HTML>");

// The same page with only the element and attribute names changed. The doctype, the values, the
// comment and the script text must stay identical in both constants, since the first test converts
// each into the other.
const QString kLowerPage = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n"
                                          "<html>\r\n"
                                          "<head><title>Café Straße</title>\r\n"
                                          "<script language=\"JavaScript\">\r\n"
                                          "var s = \"Größe Über\";\r\n"
                                          "</script>\r\n"
                                          "</head>\r\n"
                                          "<body bgcolor=\"#FFFFFF\" text=Black>\r\n"
                                          "<!-- <P>Note</P> Ärger -->\r\n"
                                          "<p align=\"Center Left\">Grüße &amp; &Auml; ß</p>\r\n"
                                          "<img src=\"Bild Über.png\" alt=\"Ä B\" border=0>\r\n"
                                          "</body>\r\n"
                                          "</html>");

TEST(CaseConversion, BothConvertsNamesAndLeavesValuesTextCommentsAndScriptsAlone)
{
    // Checking both directions shows that nothing is lost on the way: unquoted Black and the file
    // name with a blank come back as they were.
    EXPECT_EQ(convertedTagCase(kUpperPage, kLowerBoth), kLowerPage);
    EXPECT_EQ(convertedTagCase(kLowerPage, kUpperBoth), kUpperPage);
}

TEST(CaseConversion, ElementsAndAttributesEachTouchOnlyTheirOwnNames)
{
    const QString elementsOnly = convertedElementCase(kUpperPage, kLowerBoth);
    // Only the length is compared, because running the two single conversions in turn does not
    // give kLowerPage: the element one has also changed the tags in the comment.
    EXPECT_EQ(convertedAttributeCase(elementsOnly, kLowerBoth).size(), kUpperPage.size());
    EXPECT_TRUE(elementsOnly.contains(QStringLiteral("<body BGCOLOR=\"#FFFFFF\" TEXT=Black>")));
    // Convert Elements tracks nothing: the tag inside the comment changes too.
    EXPECT_TRUE(elementsOnly.contains(QStringLiteral("<!-- <p>Note</p> Ärger -->")));

    const QString attributesOnly = convertedAttributeCase(kUpperPage, kLowerBoth);
    // The element name BODY stays in upper case, and so does the value Black, although it has no
    // quotes.
    EXPECT_TRUE(attributesOnly.contains(QStringLiteral("<BODY bgcolor=\"#FFFFFF\" text=Black>")));
    EXPECT_TRUE(attributesOnly.contains(QStringLiteral("<P align=\"Center Left\">Grüße &amp; &Auml; ß</P>")));
    EXPECT_TRUE(attributesOnly.contains(QStringLiteral("var s = \"Größe Über\";")));
}

TEST(CaseConversion, QuotedValueWithBlankAndUnquotedValueStayAsWritten)
{
    // The blank in "my page.htm" could pass for the start of another attribute name. The value has
    // to be skipped as a whole, or "page.htm" would change too.
    const QString link = QStringLiteral("<a href=\"my page.htm\" target=_blank>Go here</a>");
    EXPECT_EQ(convertedAttributeCase(link, kUpperBoth),
        QStringLiteral("<a HREF=\"my page.htm\" TARGET=_blank>Go here</a>"));
}

TEST(CaseConversion, CommentedTagChangesWithElementsButNotWithBoth)
{
    const QString text = QStringLiteral("<!-- <B>bold</B> -->");
    EXPECT_EQ(convertedElementCase(text, kLowerBoth), QStringLiteral("<!-- <b>bold</b> -->"));
    // The expected result is the input itself, as the combined conversion recognises the comment.
    EXPECT_EQ(convertedTagCase(text, kLowerBoth), text);
}

TEST(CaseConversion, DeclarationsEmptyTextAndATrailingBracketAreSafe)
{
    const QString doctype = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">");
    // The three functions have the same signature, so one loop can put them through the same edge
    // cases.
    for (auto convert : { &convertedElementCase, &convertedAttributeCase, &convertedTagCase }) {
        EXPECT_EQ(convert(doctype, kLowerBoth), doctype);
        // QString compares a null and an empty string as equal, so either result passes.
        EXPECT_EQ(convert(QString(), kLowerBoth), QString());
        // A "<" at the very end has no name after it, so the conversion must stop there without
        // reading beyond the text.
        EXPECT_EQ(convert(QStringLiteral("text <"), kLowerBoth), QStringLiteral("text <"));
        EXPECT_EQ(convert(QStringLiteral("<"), kUpperBoth), QStringLiteral("<"));
    }
}

TEST(CaseConversion, SpansFollowTheirStopCharacters)
{
    // Input and output are UTF-8 bytes, decoded with fromUtf8 in the loop. The name appears only
    // in the message of a failed row.
    struct Row {
        const char* name;
        QString (*convert)(const QString&, const CaseSettings&);
        const char* in;
        const char* out;
    };
    // The rows record the exact behaviour, including results that may surprise. In the
    // single-quoted row the blank inside the value starts a new span that runs to ">", so b
    // becomes B, while the a right after the quote belongs to no span and stays.
    const Row rows[] = {
        // An element span runs over line breaks and tabs up to a blank, "=" or ">".
        { "element over a break", &convertedElementCase, "<td\r\nalign=x>", "<TD\r\nALIGN=x>" },
        { "end tag slash", &convertedElementCase, "</td>", "</TD>" },
        // A value-less attribute and the next name form one span.
        { "flag then name", &convertedAttributeCase, "<td nowrap width=5>", "<td NOWRAP WIDTH=5>" },
        // Only a blank starts an attribute span.
        { "tab before a name", &convertedAttributeCase, "<td\twidth=5>", "<td\twidth=5>" },
        // A single-quoted value is not recognised as a value.
        { "single quotes", &convertedAttributeCase, "<img alt='a b'>", "<img ALT='a B'>" },
        { "sharp s keeps its place", &convertedTagCase, "<straße x=ß>ß", "<STRAßE X=ß>ß" },
    };
    for (const Row& row : rows) {
        const QString in = QString::fromUtf8(row.in);
        const QString out = row.convert(in, kUpperBoth);
        EXPECT_EQ(out, QString::fromUtf8(row.out)) << row.name;
        // QString::toUpper turns "ß" into "SS" and would lengthen the text. The conversion has to
        // keep every character in its place, so <straße becomes <STRAßE.
        EXPECT_EQ(out.size(), in.size()) << row.name;
    }
}

TEST(CaseConversion, ScriptAndStyleContentsAreNeverReadAsTags)
{
    // The script holds several things that look like tags: "i<len", "a <b" and a quoted "<b>". The
    // style rule adds "<q", and the <SCRIPT> inside the comment must not open a script, or the
    // paragraph after it would be skipped.
    const QString page
        = QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\"><!--\r\nfor (i = 0; i<len && a <b; i++) { s = "
                         "\"<b>\" + x; }\r\n//--></SCRIPT>"
                         "<STYLE>P { quotes: \"<q\" }</STYLE><!-- <SCRIPT> --><P CLASS=x>y</P>");
    const QString expected
        = QStringLiteral("<script language=\"JavaScript\"><!--\r\nfor (i = 0; i<len && a <b; i++) { s = "
                         "\"<b>\" + x; }\r\n//--></script>"
                         "<style>P { quotes: \"<q\" }</style><!-- <SCRIPT> --><p class=x>y</p>");
    EXPECT_EQ(convertedTagCase(page, kLowerBoth), expected);
    // The way back works only because the script and style contents were left alone in both
    // directions.
    EXPECT_EQ(convertedTagCase(expected, kUpperBoth), page);
    const QString elements = convertedElementCase(page, kLowerBoth);
    EXPECT_TRUE(elements.contains(QStringLiteral("i<len && a <b; i++) { s = \"<b>\"")));
    // The element conversion does change the <SCRIPT> in the comment, but still converts the <p>
    // after it. A script tag with no end tag does not hide what follows.
    EXPECT_TRUE(elements.contains(QStringLiteral("<!-- <script> --><p CLASS=x>")));
    EXPECT_TRUE(convertedAttributeCase(page, kUpperBoth).contains(QStringLiteral("{ s = \"<b>\" + x; }")));
    // A script left open exempts nothing: the rest is markup as usual.
    const QString open = QStringLiteral("<script>if (a<b) {}");
    // With no closing tag, "<b" counts as a tag and becomes "<B", while "if (a" is plain text and
    // stays.
    EXPECT_EQ(convertedTagCase(open, kUpperBoth), QStringLiteral("<SCRIPT>if (a<B) {}"));
}

TEST(CaseConversion, LongRunsOfBlanksInsideATagStayLinear)
{
    // Every blank starts a span up to the same "="; each is converted once.
    const QString text = QStringLiteral("<p") + QString(200000, QLatin1Char(' ')) + QStringLiteral("id=x>");
    // If each of the 200000 blanks scanned ahead to the "=" again, that would take about 20
    // billion steps. No time is asserted, so such a slowdown would show only in how long the test
    // runs.
    const QString out = convertedAttributeCase(text, kUpperBoth);
    EXPECT_EQ(out, QStringLiteral("<p") + QString(200000, QLatin1Char(' ')) + QStringLiteral("ID=x>"));
}

} // namespace
