/*
 * Checks the letter-case rules and the joining of page lines on short strings. ElementCase and
 * AttributeCase run over one table under two settings, then through overloads that read the global
 * flags ElementsUpper and AttributesLower. The builder tests send tagged pieces through pageLine
 * and PageBuilder, where the tag decides which case rule a piece gets.
 */
#include "scripts/PageBuilder.h"

#include "core/CaseHelpers.h"
#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

// True leaves the text as it came rather than forcing a case, so even a mixed "onClick" passes
// unchanged.
const CaseSettings kAsWritten { true, true };
const CaseSettings kLowerElementsUpperAttributes { false, false };

struct CaseRow {
    const char* name;
    QString in;
    QString element; // through ElementCase with lower-case elements
    QString attribute; // through AttributeCase with upper-case attributes
};

TEST(CaseHelpers, ChangeLettersOnlyOneForOne)
{
    const CaseRow rows[] = {
        { "brackets and slash stay", "</SELECT><BR>", "</select><br>", "</SELECT><BR>" },
        { "blank and equals stay", " onClick=", " onclick=", " ONCLICK=" },
        { "latin-1 letters map", QString::fromUtf8("<ÄÖÜé"), QString::fromUtf8("<äöüé"),
            QString::fromUtf8("<ÄÖÜÉ") },
        { "sharp s never grows", QString::fromUtf8(" straße="), QString::fromUtf8(" straße="),
            QString::fromUtf8(" STRAßE=") },
        { "multiply and divide signs are not letters", QString::fromUtf8("×÷"), QString::fromUtf8("×÷"),
            QString::fromUtf8("×÷") },
        { "digits and quotes stay", "\"H1\"", "\"h1\"", "\"H1\"" },
    };
    for (const CaseRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ElementCase(row.in, kLowerElementsUpperAttributes), row.element);
        EXPECT_EQ(AttributeCase(row.in, kLowerElementsUpperAttributes), row.attribute);
        EXPECT_EQ(ElementCase(row.in, kAsWritten), row.in);
        EXPECT_EQ(AttributeCase(row.in, kAsWritten), row.in);
        // Full upper-casing would turn the 8 characters of " straße=" into the 9 of " STRASSE=",
        // so equal sizes show a one-for-one mapping.
        EXPECT_EQ(ElementCase(row.in, kLowerElementsUpperAttributes).size(), row.in.size());
        EXPECT_EQ(AttributeCase(row.in, kLowerElementsUpperAttributes).size(), row.in.size());
    }
}

TEST(CaseHelpers, GlobalOverloadsFollowTheMenuMarks)
{
    // Only EXPECT checks follow, so a failure still reaches the restore below; an ASSERT would
    // return early and leave the flags changed for later tests.
    const bool oldElements = ElementsUpper;
    const bool oldAttributes = AttributesLower;
    ElementsUpper = false;
    AttributesLower = false;
    EXPECT_EQ(ElementCase("<OL"), "<ol");
    EXPECT_EQ(AttributeCase(" type="), " TYPE=");
    ElementsUpper = true;
    AttributesLower = true;
    EXPECT_EQ(ElementCase("<OL"), "<OL");
    EXPECT_EQ(AttributeCase(" type="), " type=");
    ElementsUpper = oldElements;
    AttributesLower = oldAttributes;
}

TEST(PageBuilder, CasesOnlyElementAndAttributePieces)
{
    const QString line
        = pageLine({ E("<SCRIPT"), A(" type="), P("\"Text/JavaScript\">") }, kLowerElementsUpperAttributes);
    EXPECT_EQ(line, "<script TYPE=\"Text/JavaScript\">");
}

TEST(PageBuilder, JoinsWithCrLfAndNoBreakAfterLastLine)
{
    PageBuilder page(kAsWritten);
    // Four lines give three breaks; the empty line shows up as two breaks in a row.
    page.line({ E("<HTML>") }).emptyLine().line("\tx").line({ E("</HTML>") });
    EXPECT_EQ(page.text(), "<HTML>\r\n\r\n\tx\r\n</HTML>");
}

TEST(PageBuilder, EmptyPageIsEmptyText)
{
    EXPECT_EQ(PageBuilder(kAsWritten).text(), QString());
}

} // namespace
