// The quick dialogs' markup, byte for byte, in the four case combinations.
#include "elements/QuickMarkup.h"

#include <gtest/gtest.h>

using namespace elements;

namespace {

// The two flags run opposite ways: the first set to true gives upper-case element names, the
// second set to true gives lower-case attribute names. So { true, true } writes <A href= and {
// false, false } writes <a HREF=. The tests below pass these constants to the markup functions and
// compare whole strings, so a changed blank, quote or attribute order fails them.
const CaseSettings kUpperLower { true, true }; // "<A", " href="
const CaseSettings kLowerUpper { false, false }; // "<a", " HREF="
const CaseSettings kUpperUpper { true, false };
const CaseSettings kLowerLower { false, true };

// One row of the link and font tables. The name is only printed when a check fails, to tell which
// row it was.
struct Case {
    const char* name;
    CaseSettings cases;
    const char* expected;
};

} // namespace

// The address, target and name come out in that order, and an attribute whose field is empty is
// left out altogether. The description goes between the tags as it stands, so its own <b> element
// stays markup. The caret offset of 0 leaves the caret behind the closing tag.
TEST(QuickMarkup, LinkWritesOnlyTheFilledAttributesAroundTheDescription)
{
    LinkFields all { "page.htm", false, "_blank", "top", "Read <b>more</b>" };
    const Case rows[] = {
        { "upper elements, lower attributes", kUpperLower,
            "<A href=\"page.htm\" target=\"_blank\" name=\"top\">Read <b>more</b></A>" },
        { "lower elements, upper attributes", kLowerUpper,
            "<a HREF=\"page.htm\" TARGET=\"_blank\" NAME=\"top\">Read <b>more</b></a>" },
        { "both upper", kUpperUpper,
            "<A HREF=\"page.htm\" TARGET=\"_blank\" NAME=\"top\">Read <b>more</b></A>" },
        { "both lower", kLowerLower,
            "<a href=\"page.htm\" target=\"_blank\" name=\"top\">Read <b>more</b></a>" },
    };
    for (const Case& row : rows) {
        const GeneratedText made = linkMarkup(all, row.cases);
        EXPECT_EQ(made.text, QString::fromUtf8(row.expected)) << row.name;
        EXPECT_EQ(made.caretBackOffset, 0) << row.name;
    }
    // With nothing filled in, the bare pair of tags remains, with no empty href.
    EXPECT_EQ(linkMarkup(LinkFields {}, kUpperLower).text, QStringLiteral("<A></A>"));
    EXPECT_EQ(linkMarkup(LinkFields {}, kLowerUpper).text, QStringLiteral("<a></a>"));
    // A target without an address still gets written, so each attribute depends on its own field
    // alone.
    EXPECT_EQ(linkMarkup(LinkFields { "", false, "_top", "", "x" }, kUpperLower).text,
        QStringLiteral("<A target=\"_top\">x</A>"));
}

// The path is put into the address without percent-encoding: the blank and the ampersand stay as
// they are.
TEST(QuickMarkup, LocalFileAddressHasThreeSlashesAndTheRawPath)
{
    EXPECT_EQ(
        localFileAddress(QStringLiteral("/home/u/a b&c.gif")), QStringLiteral("file:///home/u/a b&c.gif"));
    // A path without a leading slash is given one. With two slashes only, a.gif would stand where
    // a file address has its host name.
    EXPECT_EQ(localFileAddress(QStringLiteral("a.gif")), QStringLiteral("file:///a.gif"));
    const LinkFields local { "/home/u/page.htm", true, "", "", "" };
    EXPECT_EQ(
        linkMarkup(local, kUpperLower).text, QStringLiteral("<A href=\"file:///home/u/page.htm\"></A>"));
}

// Unlike a link, which drops an empty address, an e-mail link has its href even when nothing was
// typed.
TEST(QuickMarkup, EmailWithEmptyFieldsKeepsTheMailtoAddress)
{
    EXPECT_EQ(
        emailMarkup(QString(), QString(), kUpperLower).text, QStringLiteral("<A href=\"mailto:\"></A>"));
    // The case settings reach only the element and attribute names. The mailto: prefix stays in
    // lower case under HREF, the address keeps its capital letter, and the line break in the text
    // is kept.
    EXPECT_EQ(
        emailMarkup(QStringLiteral("Ann@Example.org"), QStringLiteral("Write\r\nto me"), kLowerUpper).text,
        QStringLiteral("<a HREF=\"mailto:Ann@Example.org\">Write\r\nto me</a>"));
}

TEST(QuickMarkup, ShortcutAddressIsTheFirstUrlLine)
{
    struct Row {
        const char* name;
        const char* file;
        // No value means that no address was found, which a comparison keeps apart from an empty
        // address.
        std::optional<QString> expected;
    };
    const Row rows[] = {
        { "usual, CR LF", "[InternetShortcut]\r\nURL=http://example.org/a?b=1\r\n",
            QStringLiteral("http://example.org/a?b=1") },
        { "LF only", "[InternetShortcut]\nURL=http://x/\n", QStringLiteral("http://x/") },
        { "key further down", "[DEFAULT]\r\nBASEURL=http://b/\r\n[InternetShortcut]\r\nURL=http://c/\r\n",
            QStringLiteral("http://c/") },
        { "one line", "URL=http://x/", std::nullopt },
        { "no URL line", "[InternetShortcut]\r\nIconIndex=0\r\n", std::nullopt },
        { "empty", "", std::nullopt },
    };
    for (const Row& row : rows)
        EXPECT_EQ(shortcutAddress(QString::fromUtf8(row.file)), row.expected) << row.name;
}

// Numbers are written without quotes, texts with them. The alt attribute is written even when
// empty, and the double blank before it is where align would stand.
TEST(QuickMarkup, ImageWritesTheSourceFormAndEveryField)
{
    // The base for the variants below, each of which copies it and changes only what it is about.
    // The border is not set here, so the 0 in the output is the field's own default.
    ImageFields picked;
    picked.name = "logo.gif";
    picked.localPath = "/home/u/pics/logo.gif";
    picked.width = "120";
    picked.height = "60";
    EXPECT_EQ(imageMarkup(picked, kUpperLower).text,
        QStringLiteral("<IMG src=\"logo.gif\" width=120 height=60 border=0  alt=\"\">"));
    EXPECT_EQ(imageMarkup(picked, kLowerUpper).text,
        QStringLiteral("<img SRC=\"logo.gif\" WIDTH=120 HEIGHT=60 BORDER=0  ALT=\"\">"));

    ImageFields local = picked;
    // The full local path now supplies the address, in place of the bare file name.
    local.source = ImageSource::LocalPath;
    EXPECT_EQ(imageMarkup(local, kUpperLower).text,
        QStringLiteral("<IMG src=\"file:///home/u/pics/logo.gif\" width=120 height=60 border=0  alt=\"\">"));

    // The folder and the file name are joined with a slash. Empty width and height drop their
    // attributes instead of leaving width= behind.
    ImageFields relative = picked;
    relative.source = ImageSource::RelativePath;
    relative.relativePath = "images";
    relative.width.clear();
    relative.height.clear();
    EXPECT_EQ(imageMarkup(relative, kUpperLower).text,
        QStringLiteral("<IMG src=\"images/logo.gif\" border=0  alt=\"\">"));
    // The joining slash is written for an empty folder too, which makes the address /logo.gif.
    relative.relativePath.clear();
    EXPECT_EQ(imageMarkup(relative, kUpperLower).text,
        QStringLiteral("<IMG src=\"/logo.gif\" border=0  alt=\"\">"));

    // With every field filled the full attribute order shows. The map name gets its # from the
    // markup function, and ISMAP is a bare word without a value.
    ImageFields every = picked;
    every.hspace = "4";
    every.vspace = "5";
    every.border = "2";
    every.align = "absmiddle";
    every.alt = "Our \"logo\"";
    every.useMap = "nav";
    every.isMap = true;
    EXPECT_EQ(imageMarkup(every, kLowerUpper).text,
        QStringLiteral(
            "<img SRC=\"logo.gif\" WIDTH=120 HEIGHT=60 HSPACE=4 VSPACE=5 BORDER=2 ALIGN=\"absmiddle\" "
            "ALT=\"Our \"logo\"\" USEMAP=\"#nav\" ISMAP>"));
    // Border does not follow width and height here: emptied, it still writes its name and the
    // equals sign.
    every.border.clear();
    EXPECT_TRUE(imageMarkup(every, kUpperLower).text.contains(QStringLiteral(" vspace=5 border= align=")));
}

TEST(QuickMarkup, FontWrapsTheSelectionAndLeavesTheCaretBeforeTheClosingTag)
{
    // The fields are sign, number, colour and face, but the tag writes size, face and color. The
    // sign and the number are joined into one value, "+1".
    const FontFields full { "+", "1", "#0000FF", "Arial" };
    const Case rows[] = {
        { "upper elements, lower attributes", kUpperLower,
            "<FONT size=\"+1\" face=\"Arial\" color=\"#0000FF\">word</FONT>" },
        { "lower elements, upper attributes", kLowerUpper,
            "<font SIZE=\"+1\" FACE=\"Arial\" COLOR=\"#0000FF\">word</font>" },
        { "both upper", kUpperUpper, "<FONT SIZE=\"+1\" FACE=\"Arial\" COLOR=\"#0000FF\">word</FONT>" },
        { "both lower", kLowerLower, "<font size=\"+1\" face=\"Arial\" color=\"#0000FF\">word</font>" },
    };
    for (const Case& row : rows) {
        const GeneratedText made = fontMarkup(full, QStringLiteral("word"), row.cases);
        EXPECT_EQ(made.text, QString::fromUtf8(row.expected)) << row.name;
        // The offset counts back from the end of the text: 7 is the length of </FONT>, the same in
        // both cases, so typing goes on right behind the word.
        EXPECT_EQ(made.caretBackOffset, 7) << row.name;
    }
    // Without a selection the same 7 puts the caret between the two tags.
    EXPECT_EQ(fontMarkup(FontFields {}, QString(), kUpperLower), (GeneratedText { "<FONT></FONT>", 7 }));
    EXPECT_EQ(fontMarkup(FontFields { "", "", "red", "" }, QString(), kUpperLower).text,
        QStringLiteral("<FONT color=\"red\"></FONT>"));

    // A size is incomplete when just one of its two parts, sign or number, is given. Both empty
    // means no size at all, which is fine.
    EXPECT_TRUE(fontSizeIncomplete(FontFields { "-", "", "", "" }));
    EXPECT_TRUE(fontSizeIncomplete(FontFields { "", "3", "", "" }));
    EXPECT_FALSE(fontSizeIncomplete(FontFields { "", "", "", "" }));
    EXPECT_FALSE(fontSizeIncomplete(FontFields { "-", "3", "", "" }));
}

// The defaults are width 100, size 3, no alignment and a shaded rule. Width and size are compared
// as numbers but written as typed: "3.0" equals 3 and is left out, while "50.5" becomes 50.5%.
// Text that is no number is left out like an empty field, yet size 0 is a value of its own and is
// written.
TEST(QuickMarkup, RuleWritesWhatDiffersFromTheDefaults)
{
    struct Row {
        const char* name;
        RuleFields fields;
        CaseSettings cases;
        const char* expected;
    };
    const Row rows[] = {
        { "defaults", {}, kUpperLower, "<HR>" },
        { "defaults, lower elements", {}, kLowerUpper, "<hr>" },
        { "example", { "center", "50", "3", true }, kUpperLower,
            "<HR align=\"center\" width=\"50%\" noshade>" },
        { "example, upper attributes", { "center", "50", "3", true }, kLowerUpper,
            "<hr ALIGN=\"center\" WIDTH=\"50%\" NOSHADE>" },
        { "size 0", { "", "100", "0", false }, kUpperLower, "<HR size=\"0\">" },
        { "fraction written as typed", { "", "50.5", "3.0", false }, kUpperLower, "<HR width=\"50.5%\">" },
        { "empty width and size", { "", "", "", false }, kUpperLower, "<HR>" },
        { "letters", { "", "wide", "x", false }, kUpperLower, "<HR>" },
        { "typed align", { "justify", "100", "3", false }, kUpperUpper, "<HR ALIGN=\"justify\">" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(ruleMarkup(row.fields, row.cases).text, QString::fromUtf8(row.expected)) << row.name;
}

// An empty comment gives no value at all, so a caller can tell it from text to insert. Otherwise
// one blank is set on either side of the text, and tags and line breaks inside it are kept.
TEST(QuickMarkup, CommentKeepsTheTextAsTypedAndEmptyWritesNothing)
{
    EXPECT_EQ(commentMarkup(QString()), std::nullopt);
    const auto comment = commentMarkup(QStringLiteral("First Line\r\nsecond <b>"));
    // This has to stop the test, since the next lines read the value.
    ASSERT_TRUE(comment.has_value());
    EXPECT_EQ(comment->text, QStringLiteral("<!-- First Line\r\nsecond <b> -->"));
    EXPECT_EQ(comment->caretBackOffset, 0);
}
