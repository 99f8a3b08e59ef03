// Runs of the engine over small pages under the program's default options:
// what it lists, what it counts, what it says and what it writes.
#include "TidySupport.h"
#include "platform/tidy/TidyObject.h"
#include "validation/TidyOptionSets.h"

#include <gtest/gtest.h>

namespace {

// One page and the result expected from it. A page with errors has no output, while warnings alone
// do not prevent it.
struct Page {
    const char* file;
    int errors;
    int warnings;
    QStringList messages; // errors then warnings, as listed
    bool hasOutput;
};

// Names the page in test listings rather than dumping its bytes.
void PrintTo(const Page& page, std::ostream* os)
{
    *os << page.file;
}

class TidyPages : public ::testing::TestWithParam<Page> { };

// Hands out one engine shared by the tests and applies the built-in set again on each call.
// Counts, messages and the report belong to the latest run, so they must be read before the next
// one. Tests that change an option create an engine of their own.
TidyObject& defaultEngine()
{
    static TidyObject engine;
    applyBuiltInOptionSet(engine.Options(), kQuorvelDefaultSet, true, false);
    return engine;
}

} // namespace

TEST_P(TidyPages, CountsAndMessageLinesAreTheLibrarys)
{
    const Page& page = GetParam();
    TidyObject& engine = defaultEngine();
    // fromLatin1 turns each byte into the character of the same number, so no byte of the page is
    // lost or merged on the way in.
    const TidyRunResult run = engine.TidyMemToMem(QString::fromLatin1(fixtureBytes(page.file)));
    ASSERT_TRUE(run.ok) << run.error.toStdString();
    EXPECT_EQ(engine.TotalErrors(), page.errors);
    EXPECT_EQ(engine.TotalWarnings(), page.warnings) << engine.Comments().toStdString();
    EXPECT_EQ((engine.errors() + engine.warnings()).join("\n").toStdString(),
        page.messages.join("\n").toStdString());
    // Warning(i) counts from 0 and must agree with the list; the check after the loop asks for the
    // index one past the last.
    for (int i = 0; i < engine.TotalWarnings(); ++i)
        EXPECT_EQ(engine.Warning(i), engine.warnings().at(i));
    EXPECT_EQ(engine.Warning(engine.TotalWarnings()), "");
    EXPECT_EQ(run.hasOutput, page.hasOutput);
    EXPECT_EQ(run.text.isEmpty(), !page.hasOutput);
}

// In error.html one unknown element costs three messages: an error for the tag, and a warning each
// for discarding its start and end tag.
INSTANTIATE_TEST_SUITE_P(SmallPages, TidyPages,
    ::testing::Values(Page { "clean.html", 0, 0, {}, true },
        Page { "warning.html", 0, 1, { "line 8 column 4 - Warning: <img> lacks \"alt\" attribute" }, true },
        Page { "error.html", 1, 2,
            { "line 7 column 15 - Error: <specialoffer> is not recognized!",
                "line 7 column 15 - Warning: discarding unexpected <specialoffer>",
                "line 7 column 40 - Warning: discarding unexpected </specialoffer>" },
            false },
        Page { "endtags.html", 0, 2,
            { "line 1 column 1 - Warning: missing <!DOCTYPE> declaration",
                "line 3 column 1 - Warning: missing </title> before </head>" },
            true },
        Page { "nesting.html", 0, 3,
            { "line 7 column 12 - Warning: replacing unexpected b with </b>",
                "line 7 column 29 - Warning: inserting implicit <i>",
                "line 8 column 4 - Warning: missing </a> before <a>" },
            true },
        Page { "latin1.html", 0, 0, {}, true }),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.file);
        // Test names may hold only letters, digits and underscores, so ".html" is cut off:
        // clean.html runs as "clean".
        name.chop(5);
        return name.toStdString();
    });

TEST(TidyEngine, CleanPageGivesTheCorrectedTextAndNoMessages)
{
    TidyObject& engine = defaultEngine();
    const TidyRunResult run = engine.TidyMemToMem(QString::fromLatin1(fixtureBytes("clean.html")));
    ASSERT_TRUE(run.ok);
    // The default set shows in the text: element names in upper case, optional tags such as </P>
    // left out, lines unwrapped. Line ends are plain LF here, whereas the report uses CR LF.
    EXPECT_EQ(run.text,
        "<!DOCTYPE html>\n<TITLE>Opening hours</TITLE>\n<H1>Opening hours</H1>\n"
        "<P>The shop opens at nine and closes at six.\n");
    EXPECT_TRUE(engine.Comments().contains("No warnings or errors were found."))
        << engine.Comments().toStdString();
}

TEST(TidyEngine, ErrorsWithoutForceOutputSayNoCorrectedTextRatherThanGiveEmptyText)
{
    TidyObject& engine = defaultEngine();
    const TidyRunResult run = engine.TidyMemToMem(QString::fromLatin1(fixtureBytes("error.html")));
    // A page with errors is still a successful run; ok and hasOutput answer different questions,
    // and noOutputReason explains the second.
    ASSERT_TRUE(run.ok);
    EXPECT_FALSE(run.hasOutput);
    EXPECT_EQ(run.text, "");
    EXPECT_EQ(run.noOutputReason,
        "No corrected text: HTML Tidy found 1 error that must be fixed before it writes a corrected "
        "version.");
    EXPECT_TRUE(engine.Comments().contains("This document has errors that must be fixed before\r\n"));
}

TEST(TidyEngine, ReportKeepsItsFixedPlaces)
{
    TidyObject& engine = defaultEngine();
    ASSERT_TRUE(engine.TidyMemToMem(QString::fromLatin1(fixtureBytes("warning.html"))).ok);
    const QString c = engine.Comments();
    // The offsets fit together: 27 characters of version line, CR LF at 27, 65 characters of
    // further text from 29, CR LF at 94, and the findings from 96. The version is pinned too, so a
    // different library version fails here first.
    EXPECT_EQ(c.left(27), "HTML Tidy 5.6.0, 2017/11/25");
    EXPECT_EQ(c.mid(27, 2), "\r\n");
    EXPECT_EQ(c.mid(94, 2), "\r\n");
    EXPECT_TRUE(c.mid(96).startsWith("Document content looks like HTML5\r\n")) << c.toStdString();
    EXPECT_TRUE(c.contains("Tidy found 1 warning and 0 errors!\r\n\nHTML & CSS specifications"))
        << c.toStdString();

    // With a doctype that names a public identifier, one more line comes first at offset 96 and
    // the content line moves down.
    ASSERT_TRUE(engine.TidyMemToMem(QString::fromLatin1(fixtureBytes("article.html"))).ok);
    EXPECT_TRUE(engine.Comments().mid(96).startsWith(
        "Doctype given is \"-//W3C//DTD HTML 4.01 Transitional//EN\"\r\nDocument content looks like"))
        << engine.Comments().toStdString();
}

TEST(TidyEngine, WarningsAreLeftOutWhenNotToBeShown)
{
    TidyObject engine;
    applyBuiltInOptionSet(engine.Options(), kQuorvelDefaultSet, true, false);
    // Set after the built-in set, which would otherwise overwrite it.
    ASSERT_TRUE(engine.Options().set("ShowWarnings", false).ok);
    ASSERT_TRUE(engine.TidyMemToMem(QString::fromLatin1(fixtureBytes("error.html"))).ok);
    EXPECT_EQ(engine.TotalErrors(), 1);
    // The same page gives two warnings under the default set, so 0 shows that they are neither
    // listed nor counted.
    EXPECT_EQ(engine.TotalWarnings(), 0);
}

TEST(TidyEngine, EveryErrorIsListedNotOnlyTheLibrarysFirstSix)
{
    QString page = QStringLiteral("<!DOCTYPE html>\n<title>t</title>\n");
    for (int i = 0; i < 10; ++i)
        page += QStringLiteral("<p><bogus%1>x</bogus%1></p>\n").arg(i);
    TidyObject& engine = defaultEngine();
    ASSERT_TRUE(engine.TidyMemToMem(page).ok);
    EXPECT_EQ(engine.TotalErrors(), 10);
    // Two discards per unknown element and the implicit body.
    EXPECT_EQ(engine.TotalWarnings(), 21);
    EXPECT_EQ(engine.Error(9), "line 12 column 4 - Error: <bogus9> is not recognized!");
}

// Characters on the way through: what the input encoding cannot hold goes in
// as a reference and comes out as the same character.
TEST(TidyEngine, NoCharacterIsCorruptedWhateverTheEncoding)
{
    // Each character tests a different range: é fits Latin-1, the euro sign and curly quotes do
    // not, the two ideographs need a double-byte set or Unicode, and the cake lies outside the
    // basic plane.
    const QString page
        = QStringLiteral("<!DOCTYPE html>\n<title>t</title>\n<p>caf\u00e9 \u20ac \u201cq\u201d "
                         "\u6771\u4eac \U0001F370 \u00a0</p>\n");
    struct Case {
        int encoding;
        const char* expectedParagraph;
    };
    // Characters with an entity name come out by name, the others by decimal code point: U+6771 is
    // 26481 and U+4EAC is 20140. Encoding 2 writes é directly but still needs references for the
    // rest; 3 and 0 write every character but the no-break space alike.
    const Case cases[] = {
        { 1,
            "<P>caf&eacute; &euro; &OpenCurlyDoubleQuote;q&CloseCurlyDoubleQuote; &#26481;&#20140; &#127856; "
            "&nbsp;" },
        { 2,
            "<P>caf\u00e9 &euro; &OpenCurlyDoubleQuote;q&CloseCurlyDoubleQuote; &#26481;&#20140; &#127856; "
            "&nbsp;" },
        { 3, "<P>caf\u00e9 \u20ac \u201cq\u201d \u6771\u4eac \U0001F370 &nbsp;" },
        // Raw hands the bytes through, the no-break space included.
        { 0, "<P>caf\u00e9 \u20ac \u201cq\u201d \u6771\u4eac \U0001F370 \u00a0" },
        { 5,
            "<P>caf&eacute; &euro; &OpenCurlyDoubleQuote;q&CloseCurlyDoubleQuote; &#26481;&#20140; &#127856; "
            "&nbsp;" },
        // libtidy's own ISO-2022 writer would mangle these; ASCII with references keeps them.
        { 4,
            "<P>caf&eacute; &euro; &OpenCurlyDoubleQuote;q&CloseCurlyDoubleQuote; &#26481;&#20140; &#127856; "
            "&nbsp;" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        // A fresh engine for each case keeps one encoding from carrying over into the next.
        TidyObject engine;
        applyBuiltInOptionSet(engine.Options(), kQuorvelDefaultSet, true, false);
        ASSERT_TRUE(engine.Options().set("CharEncoding", c.encoding).ok);
        const TidyRunResult run = engine.TidyMemToMem(page);
        ASSERT_TRUE(run.ok) << run.error.toStdString();
        EXPECT_TRUE(run.text.contains(QString::fromUtf8(c.expectedParagraph))) << run.text.toStdString();
    }
}

TEST(TidyEngine, DoubleByteEncodingsKeepCharactersTheyCannotHold)
{
    // In big5 and shiftjis the library reads a reference as text, so such a
    // page goes through as UTF-8, with a note in the report.
    const QString page = QStringLiteral("<!DOCTYPE html>\n<title>t</title>\n<p>caf\u00e9 \u6771\u4eac</p>\n");
    // Shift JIS can hold the two ideographs but not é, so a page that mixes them forces the detour
    // through UTF-8.
    for (const char* name : { "big5", "shiftjis" }) {
        SCOPED_TRACE(name);
        TidyObject engine;
        ASSERT_TRUE(engine.Options().setByTidyName("char-encoding", QString::fromLatin1(name)).ok);
        const TidyRunResult run = engine.TidyMemToMem(page);
        ASSERT_TRUE(run.ok);
        EXPECT_TRUE(run.text.contains(QString::fromUtf8("caf\u00e9 \u6771\u4eac"))) << run.text.toStdString();
        EXPECT_TRUE(engine.Comments().contains("it was read and written as utf8"))
            << engine.Comments().toStdString();
    }
}

TEST(TidyEngine, NulInTheDocumentDoesNotEndIt)
{
    TidyObject& engine = defaultEngine();
    QString page = QStringLiteral("<!DOCTYPE html>\n<title>t</title>\n<p>before");
    page += QChar(0);
    page += QStringLiteral("after</p>\n");
    const TidyRunResult run = engine.TidyMemToMem(page);
    ASSERT_TRUE(run.ok);
    // Text handed over as a NUL-terminated string would end at "before". Only the survival of what
    // follows is checked, not what becomes of the NUL itself.
    EXPECT_TRUE(run.text.contains("after")) << run.text.toStdString();
}

TEST(TidyEngine, EachRunStartsFresh)
{
    TidyObject& engine = defaultEngine();
    // The page with messages has to run first; in the other order, leftovers from an earlier run
    // would go unnoticed.
    ASSERT_TRUE(engine.TidyMemToMem(QString::fromLatin1(fixtureBytes("nesting.html"))).ok);
    ASSERT_EQ(engine.TotalWarnings(), 3);
    ASSERT_TRUE(engine.TidyMemToMem(QString::fromLatin1(fixtureBytes("clean.html"))).ok);
    EXPECT_EQ(engine.TotalWarnings(), 0);
    EXPECT_EQ(engine.TotalErrors(), 0);
}
