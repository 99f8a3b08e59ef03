// The body and meta editors' text work, from tables of cases, byte for byte.
#include "elements/BodyMarkup.h"
#include "elements/MetaMarkup.h"

#include <gtest/gtest.h>

// Checks the parsing and rewriting of BODY and META tags by running tables of texts through the
// functions and comparing the results with exact strings, carets and indexes. The rewriting
// functions give back edits, which applyEdits turns into the new text. Parsed fields go into
// bodyEdits when a case has none of its own; META tags are taken out by removeMetaTags before
// placeMetaBlock finds the place for the block. PrintTo sits in Qt's namespace so that gtest's
// lookup by argument type finds it and prints a QString as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// With both flags true the expected element names are in upper case and the attribute names in
// lower case; with both false it is the other way round.
const CaseSettings kAsWritten { true, true };
const CaseSettings kLowerElementsUpperAttributes { false, false };

std::string show(const QString& text)
{
    return text.toStdString();
}

TEST(UpperLettersSearch, FindsWhatASearchOfTheUpperCasedCopyFinds)
{
    // A full upper-casing would turn ß into SS and move what follows by one. The indexes must hold
    // for the text as given, so the first <META is at 7, and from 8 or 13 the next is at 24.
    const QString text = QStringLiteral("Straße <meta> ÿ<Body x> <MeTa");
    const struct {
        const char* needle;
        qsizetype from;
    } cases[] = { { "<META", 0 }, { "<META", 8 }, { "<META", 13 }, { "<BODY", 0 }, { "BODY", 0 }, { "ÿ", 0 },
        { "", 3 }, { "<META", 99 }, { "X>", 0 } };
    const QString upper = upperLetters(text);
    for (const auto& c : cases) {
        // QString's own indexOf sets the rule for the edges: an empty needle is found at its
        // start, 3, and a start of 99, past the end, finds nothing.
        EXPECT_EQ(indexOfUpperLetters(text, QLatin1StringView(c.needle), c.from),
            upper.indexOf(QLatin1StringView(c.needle), c.from))
            << c.needle << " from " << c.from;
    }
}

struct ParseCase {
    const char* name;
    QString text;
    // In the order background, bgcolor, text, link, vlink, alink, with an empty string for an
    // attribute the tag lacks.
    BodyFields fields;
    // The other attributes in the order of the tag, each with the blank before it and its quotes
    // as written.
    QStringList kept;
    // Index of the tag's <, or -1 when there is no BODY tag.
    int start;
    // Index of the > that closes the tag, not the one after it: 22 for the 23 characters of the
    // yellow case. It is -1 for a tag left open.
    int end;
};

TEST(BodyTagParse, ReadsWholeNamesAndTheirValues)
{
    // Names count only outside quoted values, so the link= inside the onload value sets nothing.
    // With the closing quote missing, the value ends at the > at 18, though a quote follows in the
    // next tag. Of text=red and TEXT=blue the first wins. The unquoted ffcc00 gains a #, the
    // quoted FFFFFF stays.
    const ParseCase cases[] = {
        { "all six quoted",
            QStringLiteral(
                "<BODY background=\"bg.gif\" bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" "
                "vlink=\"#800080\" alink=\"#FF0000\">"),
            { "bg.gif", "#FFFFFF", "#000000", "#0000FF", "#800080", "#FF0000" }, {}, 0, 105 },
        { "unquoted, the # kept, to the blank or >",
            QStringLiteral("<body bgcolor=#FFFFFF text=#000000 link=blue>"),
            { "", "#FFFFFF", "#000000", "blue", "", "" }, {}, 0, 44 },
        { "blanks around =", QStringLiteral("<BODY bgcolor = \"#fff\"\ttext=\r\n\"red\">"),
            { "", "#fff", "red", "", "", "" }, {}, 0, 35 },
        { "vlink and alink before link", QStringLiteral("<BODY VLINK=\"purple\" ALINK=red LINK=\"blue\">"),
            { "", "", "", "blue", "purple", "red" }, {}, 0, 42 },
        { "text and link inside other names and values",
            QStringLiteral("<BODY onload=\"settext('link=x')\" class=\"text link\" text=\"black\">"),
            { "", "", "black", "", "", "" },
            { QStringLiteral(" onload=\"settext('link=x')\""), QStringLiteral(" class=\"text link\"") }, 0,
            63 },
        { "six letters are a colour name", QStringLiteral("<BODY bgcolor=\"yellow\">"),
            { "", "yellow", "", "", "", "" }, {}, 0, 22 },
        { "six hex digits without # gain it", QStringLiteral("<BODY bgcolor=ffcc00 text=\"FFFFFF\">"),
            { "", "#ffcc00", "FFFFFF", "", "", "" }, {}, 0, 34 },
        { "a quoted file name with a blank", QStringLiteral("<BODY background=\"my pic.gif\">"),
            { "my pic.gif", "", "", "", "", "" }, {}, 0, 29 },
        { "single quotes and > inside a value", QStringLiteral("<BODY onload=\"if (a>b) go()\" text='red'>"),
            { "", "", "red", "", "", "" }, { QStringLiteral(" onload=\"if (a>b) go()\"") }, 0, 39 },
        { "attributes after the tag's > are not its own",
            QStringLiteral("<P><BODY text=\"red\"><A link=\"x\">"), { "", "", "red", "", "", "" }, {}, 3,
            19 },
        { "a quoted value missing its quote ends at >",
            QStringLiteral("<BODY bgcolor=\"red>\r\n<P class=\"x\">"), { "", "red", "", "", "", "" }, {}, 0,
            18 },
        { "a repeated name of the six goes, other names stay in order",
            QStringLiteral("<BODY id=top text=red\r\n  TEXT=blue style=\"margin:0\" nowrap>"),
            { "", "", "red", "", "", "" },
            { QStringLiteral(" id=top"), QStringLiteral(" style=\"margin:0\""), QStringLiteral(" nowrap") },
            0, 58 },
        { "left open", QStringLiteral("<HTML><BODY bgcolor=\"red\""), { "", "red", "", "", "", "" }, {}, 6,
            -1 },
        { "a longer element name is no BODY tag", QStringLiteral("<BODYGUARD text=x>"), {}, {}, -1, -1 },
        { "letters that grow in upper case come before it",
            QStringLiteral("<P>Straße</P><body TEXT=\"navy\">"), { "", "", "navy", "", "", "" }, {}, 13, 30 },
    };
    for (const ParseCase& c : cases) {
        const BodyTag tag = parseBodyTag(c.text);
        EXPECT_EQ(tag.fields, c.fields) << c.name;
        EXPECT_EQ(tag.kept, c.kept) << c.name;
        // Counted in the text as given: <P>Straße</P> has 13 characters, so the tag after it
        // starts at 13, not at the 14 that SS would give.
        EXPECT_EQ(tag.start, c.start) << c.name;
        EXPECT_EQ(tag.end, c.end) << c.name;
    }
}

struct OkCase {
    const char* name;
    QString text;
    // Nothing: the fields as the dialog loaded them from the text.
    std::optional<BodyFields> fields;
    // Decides where the opening tag goes in when the text has no BODY tag.
    int caret;
    CaseSettings cases;
    QString expected;
    // A position in the text after the edits: behind the closing tag and its break if one was
    // added, otherwise right behind the rebuilt opening tag.
    int expectedCaret;
};

TEST(BodyOk, RebuildsTheTagInPlaceOrInsertsOne)
{
    // An inserted opening tag has a break on both sides; a missing closing tag goes before </HTML,
    // or to the end of the text if there is none. The caret of 5 in <P>a\r\n<P>b is between CR and
    // LF, so the tag goes in at 4 and the break stays whole. The new caret is 4 + 10 + 6 + 9 = 29.
    const OkCase cases[] = {
        { "unchanged keeps every attribute and value",
            QStringLiteral(
                "<HTML><BODY onload=\"init()\" BGCOLOR=FFFFFF class=main link = 'blue'>x</BODY></HTML>"),
            std::nullopt, 0, kAsWritten,
            QStringLiteral(
                "<HTML><BODY bgcolor=\"#FFFFFF\" link=\"blue\" onload=\"init()\" class=main>x</BODY></HTML>"),
            69 },
        { "a colour added: the six first, then the kept ones",
            QStringLiteral("<BODY bgcolor=\"#FFFFFF\" onload=\"go()\"></BODY>"),
            BodyFields { "", "#FFFFFF", "#000000", "", "", "" }, 0, kAsWritten,
            QStringLiteral("<BODY bgcolor=\"#FFFFFF\" text=\"#000000\" onload=\"go()\"></BODY>"), 53 },
        { "no BODY, caret mid-text, closing tag before </HTML",
            QStringLiteral("<HTML>\r\n<P>hi</P>\r\n</html>"), BodyFields { "", "", "red", "", "", "" }, 8,
            kAsWritten,
            QStringLiteral("<HTML>\r\n\r\n<BODY text=\"red\">\r\n<P>hi</P>\r\n</BODY>\r\n</html>"), 49 },
        { "caret between CR and LF is the end of its line", QStringLiteral("<P>a\r\n<P>b"), BodyFields {}, 5,
            kAsWritten, QStringLiteral("<P>a\r\n<BODY>\r\n\r\n<P>b</BODY>\r\n"), 29 },
        { "caret right at </HTML", QStringLiteral("x</HTML>"), BodyFields {}, 1, kAsWritten,
            QStringLiteral("x\r\n<BODY>\r\n</BODY>\r\n</HTML>"), 20 },
        { "no </BODY> and no </HTML: at the end", QStringLiteral("<body>text"), std::nullopt, 0, kAsWritten,
            QStringLiteral("<BODY>text</BODY>\r\n"), 19 },
        { "empty document", QString(), BodyFields {}, 0, kAsWritten,
            QStringLiteral("\r\n<BODY>\r\n</BODY>\r\n"), 19 },
        { "lower elements, upper attributes", QStringLiteral("<BODY text=red></BODY>"),
            BodyFields { "a b.gif", "", "red", "", "", "x" }, 0, kLowerElementsUpperAttributes,
            QStringLiteral("<body  BACKGROUND=\"a b.gif\" TEXT=\"red\" ALINK=\"x\"></BODY>"), 49 },
        { "letters that grow in upper case before the tag", QStringLiteral("Straße<body text=x></body>"),
            BodyFields { "", "", "y", "", "", "" }, 0, kAsWritten,
            QStringLiteral("Straße<BODY text=\"y\"></body>"), 21 },
    };
    for (const OkCase& c : cases) {
        // Without fields of its own a case acts like OK on an unchanged dialog, which may still
        // rewrite the tag: BGCOLOR=FFFFFF comes out as bgcolor="#FFFFFF".
        const BodyFields fields = c.fields ? *c.fields : parseBodyTag(c.text).fields;
        const BodyOk ok = bodyEdits(c.text, fields, c.caret, c.cases);
        EXPECT_FALSE(ok.tagLeftOpen) << c.name;
        EXPECT_EQ(show(applyEdits(c.text, ok.edits)), show(c.expected)) << c.name;
        EXPECT_EQ(ok.caret, c.expectedCaret) << c.name;
    }
}

TEST(BodyOk, ATagLeftOpenChangesNothing)
{
    // The empty fields would take text=red away if the tag were rebuilt, so an empty list of edits
    // shows that nothing was touched.
    const BodyOk ok = bodyEdits(QStringLiteral("<BODY text=red"), BodyFields {}, 0, kAsWritten);
    EXPECT_TRUE(ok.tagLeftOpen);
    EXPECT_TRUE(ok.edits.isEmpty());
}

TEST(BodyPreview, ColoursOnlyFromSixHexDigitsAndPicturesUnderThePaneFolder)
{
    // Two hex digits a channel: FF is 255, 80 is 128, 00 is 0. The # may be left out.
    EXPECT_EQ(bodyPreviewColor(QStringLiteral("#FF8000")), QColor(255, 128, 0));
    EXPECT_EQ(bodyPreviewColor(QStringLiteral("ff8000")), QColor(255, 128, 0));
    EXPECT_EQ(bodyPreviewColor(QStringLiteral("yellow")), std::nullopt);
    EXPECT_EQ(bodyPreviewColor(QStringLiteral("#fff")), std::nullopt);
    EXPECT_EQ(backgroundPicturePath(QStringLiteral("/site"), QStringLiteral("img/a.gif")),
        QStringLiteral("/site/img/a.gif"));
    EXPECT_EQ(backgroundPicturePath(QStringLiteral("/"), QStringLiteral("a.gif")), QStringLiteral("/a.gif"));
    // A path that starts with a slash is still put under the folder, which leaves two slashes in a
    // row.
    EXPECT_EQ(backgroundPicturePath(QStringLiteral("/site"), QStringLiteral("/abs/a.gif")),
        QStringLiteral("/site//abs/a.gif"));
}

struct BlockCase {
    const char* name;
    MetaFields fields;
    MetaMode mode;
    CaseSettings cases;
    QString expected;
};

MetaFields robotsNo()
{
    MetaFields f;
    // Fields start with robotsIndex true, for which no robots line is written; false gives
    // noindex,follow.
    f.robotsIndex = false;
    return f;
}

MetaFields withAuthorAndEmail()
{
    MetaFields f;
    f.author = QStringLiteral("Ann Lee");
    f.email = QStringLiteral("ann@example.com");
    return f;
}

// The address goes in refresh and the delay in time; a delay alone writes no statement.
MetaFields refreshIn(const QString& seconds, const QString& url)
{
    MetaFields f;
    f.time = seconds;
    f.refresh = url;
    return f;
}

MetaFields everything()
{
    MetaFields f;
    f.author = QStringLiteral("A");
    f.email = QStringLiteral("E");
    f.expire = QStringLiteral("Tue, 01 Jan 2030");
    f.base = QStringLiteral("http://x/");
    f.refresh = QStringLiteral("next.html");
    f.time = QStringLiteral("5");
    // The line break here and the quotes in the keywords show that values go into the block
    // unescaped.
    f.description = QStringLiteral("two\r\nlines");
    f.keywords = QStringLiteral("k \"q\"");
    f.robotsIndex = false;
    return f;
}

TEST(MetaBlock, WritesTheStatementsInTheirOrder)
{
    // In Insert mode a statement is \n, the indent, the tag and \r, so the \r of one and the \n of
    // the next make a full break; the author line has no \n before it, and the block ends in a
    // lone \r. In Replace mode \r\n stands before each line, the generator comes first and nothing
    // follows the last tag.
    const BlockCase cases[] = {
        { "all empty, Yes: nothing", MetaFields {}, MetaMode::Insert, kAsWritten, QString() },
        { "all empty, No: the robots line", robotsNo(), MetaMode::Insert, kAsWritten,
            QStringLiteral("\n\t<META name=\"robots\" content=\"noindex,follow\">\r") },
        { "author and email", withAuthorAndEmail(), MetaMode::Insert, kAsWritten,
            QStringLiteral("\t<META name=\"author\" content=\"Ann Lee\">\r\n\t<META name=\"contact\" "
                           "content=\"ann@example.com\">\r") },
        { "refresh time alone writes nothing", refreshIn(QStringLiteral("5"), QString()), MetaMode::Insert,
            kAsWritten, QString() },
        { "refresh with its address", refreshIn(QStringLiteral("5"), QStringLiteral("next.html")),
            MetaMode::Insert, kAsWritten,
            QStringLiteral("\n\t<META http-equiv=\"refresh\" content=\"5; URL=next.html\">\r") },
        { "every statement, values as typed", everything(), MetaMode::Insert, kAsWritten,
            QStringLiteral("\t<META name=\"author\" content=\"A\">\r"
                           "\n\t<META name=\"contact\" content=\"E\">\r"
                           "\n\t<META name=\"description\" content=\"two\r\nlines\">\r"
                           "\n\t<META name=\"keywords\" content=\"k \"q\"\">\r"
                           "\n\t<META http-equiv=\"refresh\" content=\"5; URL=next.html\">\r"
                           "\n\t<META http-equiv=\"content-base\" content=\"http://x/\">\r"
                           "\n\t<META http-equiv=\"expires\" content=\"Tue, 01 Jan 2030\">\r"
                           "\n\t<META name=\"robots\" content=\"noindex,follow\">\r") },
        { "lower elements, upper attributes", withAuthorAndEmail(), MetaMode::Insert,
            kLowerElementsUpperAttributes,
            QStringLiteral("\t<meta NAME=\"author\" CONTENT=\"Ann Lee\">\r\n\t<meta NAME=\"contact\" "
                           "CONTENT=\"ann@example.com\">\r") },
        { "replace: the generator first, a break before each line", withAuthorAndEmail(), MetaMode::Replace,
            kAsWritten,
            QStringLiteral("\r\n\t<META name=\"generator\" content=\"Quorvel\">\r\n\t<META name=\"author\" "
                           "content=\"Ann Lee\">\r\n\t<META name=\"contact\" content=\"ann@example.com\">") },
    };
    for (const BlockCase& c : cases)
        EXPECT_EQ(show(metaBlock(c.fields, c.mode, c.cases, QStringLiteral("\t"))), show(c.expected))
            << c.name;
}

struct ReplaceCase {
    const char* name;
    QString text;
    QString expected;
    int caret;
};

TEST(MetaReplace, RemovesEveryMetaTagAndPutsTheBlockAfterTheTitle)
{
    // Like a Replace block, it brings the break before it but none after it.
    const QString block = QStringLiteral("\r\n<G>");
    // A break that follows the title is used again, and one is added where there is none. In the
    // second case the title ends at 22, the block takes 5 and the added break 2, so the caret is
    // 29. HEADER is not taken for HEAD. At the very start of the text the block loses its leading
    // break, so <G> and the break after it make 5.
    const ReplaceCase cases[] = {
        { "a tag on its own line leaves an empty line",
            QStringLiteral("<HEAD>\r\n<TITLE>T</TITLE>\r\n<META name=\"a\" content=\"b\">\r\n</HEAD>"),
            QStringLiteral("<HEAD>\r\n<TITLE>T</TITLE>\r\n<G>\r\n\r\n</HEAD>"), 31 },
        { "no break after the title", QStringLiteral("<head><title>T</title></head>"),
            QStringLiteral("<head><title>T</title>\r\n<G>\r\n</head>"), 29 },
        { "title at the end", QStringLiteral("<title>T</title>"),
            QStringLiteral("<title>T</title>\r\n<G>\r\n"), 23 },
        { "three tags, in a comment and a script too",
            QStringLiteral(
                "<TITLE>T</TITLE>\r\n<META a>\r\n<!-- <meta b> -->\r\n<SCRIPT>x='<Meta c>'</SCRIPT>"),
            QStringLiteral("<TITLE>T</TITLE>\r\n<G>\r\n\r\n<!--  -->\r\n<SCRIPT>x=''</SCRIPT>"), 23 },
        { "adjacent tags both go", QStringLiteral("<TITLE>T</TITLE><META a><META b>x"),
            QStringLiteral("<TITLE>T</TITLE>\r\n<G>\r\nx"), 23 },
        { "an unclosed tag stays", QStringLiteral("<TITLE>T</TITLE><META a>x<META b"),
            QStringLiteral("<TITLE>T</TITLE>\r\n<G>\r\nx<META b"), 23 },
        { "no title: after the HEAD tag", QStringLiteral("<HTML><HEADER><HEAD lang=en><META a></HEAD>"),
            QStringLiteral("<HTML><HEADER><HEAD lang=en>\r\n<G>\r\n</HEAD>"), 35 },
        { "no title and no head: at the start", QStringLiteral("<META a><P>x"), QStringLiteral("<G>\r\n<P>x"),
            5 },
        { "letters that grow in upper case before the tags",
            QStringLiteral("<title>Straße</title>ß<meta a>ß"),
            QStringLiteral("<title>Straße</title>\r\n<G>\r\nßß"), 28 },
    };
    for (const ReplaceCase& c : cases) {
        // Removal comes first, because the place is worked out in the text without the tags, and
        // the placement's edit fits only that text.
        const MetaRemoval removal = removeMetaTags(c.text);
        const MetaPlacement placement = placeMetaBlock(removal.text, block);
        EXPECT_EQ(show(applyEdits(removal.text, { placement.edit })), show(c.expected)) << c.name;
        EXPECT_EQ(placement.caret, c.caret) << c.name;
        // The edits and the finished text of a removal are two forms of one result, so applying
        // the edits must lead to the same text.
        EXPECT_EQ(applyEdits(c.text, removal.edits), removal.text) << c.name;
    }
}

} // namespace
