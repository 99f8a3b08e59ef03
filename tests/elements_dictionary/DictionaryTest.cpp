// The element and attribute dictionary: every row against its published
// count, a few complete lists, the order, the case and the fill protocol.
#include "elements/Dictionary.h"

#include <QListWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace elements;

// Checks the element and attribute tables and the text built from them: sizes, order, letter case,
// templates and the filling of list boxes. Most tests call functions that take the case settings
// as an argument and return a value, so they share no state. The last one goes through global list
// box pointers, which have to be set before the fill calls and cleared afterwards. The counts
// support each other: 92 entries are one comment placeholder and 91 elements with an attribute
// count.
const CaseSettings kUpper { true, true };
// The two flags work in opposite directions. With both true, elements are upper case and
// attributes lower case, as in <A> with href=; with both false it is <a> with HREF=.
const CaseSettings kFlipped { false, false };

QStringList list(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QLatin1String(n);
    return out;
}

TEST(Dictionary, ElementListHoldsNinetyTwoEntriesInCharacterOrder)
{
    const QStringList entries = elementEntries(kUpper);
    // Fatal on a mismatch, since the checks below read the first and last entries.
    ASSERT_EQ(entries.size(), 92);
    // The comment placeholder sorts first because the exclamation mark comes before the letters.
    EXPECT_EQ(entries.first(), QStringLiteral("<!--_-->"));
    EXPECT_EQ(entries.mid(1, 3), list({ "<A>", "<ABBR>", "<ACRONYM>" }));
    EXPECT_EQ(entries.last(), QStringLiteral("<VAR>"));
    // Compares neighbours byte by byte. Strictly less also rules out duplicates, which a check for
    // less or equal would let through.
    for (qsizetype i = 1; i < entries.size(); ++i)
        EXPECT_LT(entries[i - 1].toLatin1(), entries[i].toLatin1()) << qPrintable(entries[i]);

    const QStringList lower = elementEntries(kFlipped);
    EXPECT_EQ(lower.mid(0, 3), list({ "<!--_-->", "<a>", "<abbr>" }));
}

TEST(Dictionary, EveryElementListsItsCountOfAttributes)
{
    const std::map<std::string, int> counts = {
        { "A", 30 },
        { "ABBR", 16 },
        { "ACRONYM", 16 },
        { "ADDRESS", 16 },
        { "APPLET", 14 },
        { "AREA", 26 },
        { "B", 16 },
        { "BASE", 2 },
        { "BASEFONT", 4 },
        { "BDO", 6 },
        { "BIG", 16 },
        { "BLOCKQUOTE", 17 },
        { "BODY", 24 },
        { "BR", 5 },
        { "BUTTON", 24 },
        { "CAPTION", 17 },
        { "CENTER", 16 },
        { "CITE", 16 },
        { "CODE", 16 },
        { "COL", 22 },
        { "COLGROUP", 22 },
        { "DD", 16 },
        { "DEL", 18 },
        { "DFN", 16 },
        { "DIR", 17 },
        { "DIV", 17 },
        { "DL", 17 },
        { "DT", 16 },
        { "EM", 16 },
        { "FIELDSET", 16 },
        { "FONT", 9 },
        { "FORM", 23 },
        { "FRAME", 12 },
        { "FRAMESET", 8 },
        { "H1", 17 },
        { "H2", 17 },
        { "H3", 17 },
        { "H4", 17 },
        { "H5", 17 },
        { "H6", 17 },
        { "HEAD", 3 },
        { "HR", 18 },
        { "HTML", 3 },
        { "I", 16 },
        { "IFRAME", 14 },
        { "IMG", 27 },
        { "INPUT", 35 },
        { "INS", 18 },
        { "ISINDEX", 7 },
        { "KBD", 16 },
        { "LABEL", 20 },
        { "LEGEND", 18 },
        { "LI", 18 },
        { "LINK", 24 },
        { "MAP", 17 },
        { "MENU", 17 },
        { "META", 6 },
        { "NOFRAMES", 16 },
        { "NOSCRIPT", 16 },
        { "OBJECT", 33 },
        { "OL", 19 },
        { "OPTGROUP", 18 },
        { "OPTION", 20 },
        { "P", 16 },
        { "PARAM", 5 },
        { "PRE", 17 },
        { "Q", 17 },
        { "S", 16 },
        { "SAMP", 16 },
        { "SCRIPT", 5 },
        { "SELECT", 24 },
        { "SMALL", 16 },
        { "SPAN", 16 },
        { "STRIKE", 16 },
        { "STRONG", 16 },
        { "STYLE", 5 },
        { "SUB", 16 },
        { "SUP", 16 },
        { "TABLE", 25 },
        { "TBODY", 20 },
        { "TD", 30 },
        { "TEXTAREA", 27 },
        { "TFOOT", 20 },
        { "TH", 30 },
        { "THEAD", 20 },
        { "TITLE", 2 },
        { "TR", 21 },
        { "TT", 16 },
        { "U", 16 },
        { "UL", 18 },
        { "VAR", 16 },
    };
    // The comment placeholder is the one entry without a count here. Together with the lookup of
    // each row below, this also shows that no name in the table lacks a row.
    ASSERT_EQ(counts.size(), 91u);
    for (const ElementRow& row : elementRows()) {
        // The name is passed with its length, so it need not end in a null character.
        const QString entry
            = QStringLiteral("<") + QString::fromLatin1(row.name.data(), row.name.size()) + ">";
        const QStringList attributes = attributeEntries(entry, kUpper);
        // The comment row is looked up by its own constant, gives no attributes and is skipped
        // before the search in the table of counts, where it would not be found.
        if (row.kind == TemplateKind::Comment) {
            EXPECT_TRUE(attributeEntries(kCommentEntry, kUpper).isEmpty());
            continue;
        }
        const auto expected = counts.find(std::string(row.name));
        // Must stop the test here, because the next line reads through the iterator.
        ASSERT_NE(expected, counts.end()) << qPrintable(entry);
        EXPECT_EQ(attributes.size(), expected->second) << qPrintable(entry);
        for (qsizetype i = 1; i < attributes.size(); ++i)
            EXPECT_LT(attributes[i - 1].toLatin1(), attributes[i].toLatin1()) << qPrintable(entry);
    }
}

TEST(Dictionary, SharedSetsAndTemplateKinds)
{
    EXPECT_EQ(eventSet().size(), 10u);
    EXPECT_EQ(commonSet().size(), 16u);
    // Counters start at zero when first touched, so a kind without rows would read as 0 and fail
    // its check.
    std::map<TemplateKind, int> kinds;
    for (const ElementRow& row : elementRows())
        ++kinds[row.kind];
    EXPECT_EQ(kinds[TemplateKind::Wrap], 78);
    EXPECT_EQ(kinds[TemplateKind::OpenOnly], 9);
    EXPECT_EQ(kinds[TemplateKind::Comment], 1);
    // These four kinds are checked by their sum. With 78, 9 and 1 above, this accounts for the 92
    // rows.
    EXPECT_EQ(kinds[TemplateKind::BreakLine] + kinds[TemplateKind::Rule] + kinds[TemplateKind::Image]
            + kinds[TemplateKind::Meta],
        4);
}

TEST(Dictionary, CompleteListsInTheirOrder)
{
    EXPECT_EQ(attributeEntries(QStringLiteral("<A>"), kUpper),
        list({ "accesskey=", "charset=", "class=", "coords=", "dir=", "href=", "hreflang=", "id=", "lang=",
            "name=", "onblur=", "onclick=", "ondblclick=", "onfocus=", "onkeydown=", "onkeypress=",
            "onkeyup=", "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "rel=",
            "rev=", "shape=", "style=", "tabindex=", "target=", "title=", "type=" }));
    EXPECT_EQ(attributeEntries(QStringLiteral("<TITLE>"), kUpper), list({ "dir=", "lang=" }));
    EXPECT_EQ(attributeEntries(QStringLiteral("<BASE>"), kUpper), list({ "href=", "target=" }));
    EXPECT_EQ(attributeEntries(QStringLiteral("<APPLET>"), kUpper),
        list({ "align=", "alt=", "archive=", "class=", "code=", "codebase=", "height=", "hspace=", "id=",
            "name=", "object=", "style=", "title=", "vspace=" }));
    const QStringList hr = attributeEntries(QStringLiteral("<HR>"), kUpper);
    EXPECT_FALSE(hr.contains(QStringLiteral("dir=")));
    EXPECT_FALSE(hr.contains(QStringLiteral("lang=")));
    // An attribute that takes no value is listed without the equals sign.
    EXPECT_TRUE(hr.contains(QStringLiteral("noshade")));
    const QStringList object = attributeEntries(QStringLiteral("<OBJECT>"), kUpper);
    // The equals sign is part of the sorted text and comes before the letter i, so class= precedes
    // classid=.
    EXPECT_LT(object.indexOf(QStringLiteral("class=")), object.indexOf(QStringLiteral("classid=")));
}

TEST(Dictionary, CaseOfTheListsAndOfTheLookup)
{
    // The lookup accepts an entry wholly in upper or wholly in lower case, whatever the settings
    // say; the settings decide just the case of the result.
    EXPECT_EQ(attributeEntries(QStringLiteral("<table>"), kUpper),
        attributeEntries(QStringLiteral("<TABLE>"), kUpper));
    // Mixed case is not matched and gives an empty list, as do a lone bracket and an empty string.
    EXPECT_TRUE(attributeEntries(QStringLiteral("<Table>"), kUpper).isEmpty());
    EXPECT_TRUE(attributeEntries(QStringLiteral("<"), kUpper).isEmpty());
    EXPECT_TRUE(attributeEntries(QString(), kUpper).isEmpty());

    const QStringList area = attributeEntries(QStringLiteral("<AREA>"), kFlipped);
    ASSERT_EQ(area.size(), 26);
    EXPECT_EQ(area.first(), QStringLiteral("ACCESSKEY="));
    EXPECT_TRUE(area.contains(QStringLiteral("NOHREF")));
    // Of the 26 attributes just one, NOHREF, has no equals sign.
    EXPECT_EQ(std::count_if(area.begin(), area.end(), [](const QString& a) { return !a.endsWith('='); }), 1);
}

TEST(Dictionary, TemplatesOfEachKind)
{
    struct Row {
        const char* entry;
        const char* wrapped;
        CaseSettings settings;
        const char* text;
        // How many characters the caret stands before the end of the text. For <B>word</B> it is
        // 4, the length of the closing tag, so the caret sits right after the word.
        int caretBack;
    };
    // The rows cover the placements of the wrapped text: between two tags, after a lone opening
    // tag, in front of BR and HR, and inside the META tag before its bracket. Output case follows
    // the settings and not the entry, as <B> turning into <b> shows.
    const Row rows[] = {
        { "<B>", "word", kUpper, "<B>word</B>", 4 },
        { "<b>", "word", kFlipped, "<b>word</b>", 4 },
        { "<B>", "word", kFlipped, "<b>word</b>", 4 },
        { "<BLOCKQUOTE>", "", kUpper, "<BLOCKQUOTE></BLOCKQUOTE>", 13 },
        { "<!--_-->", "Note", kFlipped, "<!--Note-->", 3 },
        { "<INPUT>", "", kUpper, "<INPUT></INPUT>", 8 },
        { "<DT>", "t", kUpper, "<DT>t</DT>", 5 },
        { "<LI>", "item", kUpper, "<LI>item", 0 },
        { "<P>", "x", kFlipped, "<p>x", 0 },
        { "<BR>", "x", kUpper, "x<BR>\r\n", 0 },
        { "<HR>", "x", kFlipped, "x<hr>", 0 },
        { "<IMG>", "", kUpper, "<IMG>", 1 },
        { "<META>", "", kFlipped, "<meta>", 1 },
        { "<META>", " name=\"a\"", kUpper, "<META name=\"a\">", 1 },
    };
    // The expected value stands in parentheses because the macro would otherwise split it at the
    // comma between its braces.
    for (const Row& row : rows)
        EXPECT_EQ(elementTemplate(QLatin1String(row.entry), QLatin1String(row.wrapped), row.settings),
            (GeneratedText { QLatin1String(row.text), row.caretBack }))
            << row.entry;
    // An unknown name gives no template at all, which differs from a template with empty text.
    EXPECT_FALSE(elementTemplate(QStringLiteral("<Bold>"), QString(), kUpper).has_value());
}

TEST(Dictionary, FillOperationsAppendToTheReferencedLists)
{
    QListWidget elementsList;
    QListWidget attributesList;
    // The fill functions find their lists through these globals. They point to local widgets here,
    // so they are set back to null before the widgets go out of scope.
    ElementListBox = &elementsList;
    FillElementList();
    ElementListBox = nullptr;
    ASSERT_EQ(elementsList.count(), 92);

    // The list just filled now serves as the one whose selected entry decides which attributes are
    // listed.
    TagPickList = &elementsList;
    AttributeListBox = &attributesList;
    FillAttributeList();
    EXPECT_EQ(attributesList.count(), 0) << "nothing selected";
    elementsList.setCurrentRow(0);
    FillAttributeList();
    EXPECT_EQ(attributesList.count(), 0) << "the comment placeholder";
    // The row is found by position in the ordered entries, so it relies on the list box being
    // filled in that same order.
    elementsList.setCurrentRow(int(elementEntries(kUpper).indexOf(QStringLiteral("<TITLE>"))));
    FillAttributeList();
    // TITLE has two attributes, dir= and lang=. Two calls give four rows, so a caller that wants a
    // fresh list must empty it first.
    FillAttributeList();
    EXPECT_EQ(attributesList.count(), 4) << "a second call without emptying lists everything twice";
    TagPickList = nullptr;
    AttributeListBox = nullptr;
}

} // namespace
