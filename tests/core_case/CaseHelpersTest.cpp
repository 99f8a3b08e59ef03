// Element and attribute pieces as generators pass them, in both settings.
#include "core/CaseHelpers.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

// Runs the case helpers with explicit settings and then through the overloads that read the global
// marks. The first setting is for elements and true means upper case; the second is for attributes
// and true means lower case. So the first constant matches how the literals are written and must
// change nothing, while the second turns elements to lower and attributes to upper case.
const CaseSettings kAsWritten { true, true };
const CaseSettings kFlipped { false, false };

TEST(CaseHelpers, WholeLiteralsKeepTheirPunctuationInBothSettings)
{
    struct Row {
        const char* in;
        const char* elementFlipped;
        const char* attributeFlipped;
    };
    const Row rows[] = {
        { "<TABLE", "<table", "<TABLE" },
        { " border=", " border=", " BORDER=" },
        { "</SELECT><BR>", "</select><br>", "</SELECT><BR>" },
        { "<!DOCTYPE", "<!doctype", "<!DOCTYPE" },
        { " http-equiv=", " http-equiv=", " HTTP-EQUIV=" },
        { "<H1>", "<h1>", "<H1>" },
        { "\">", "\">", "\">" },
    };
    for (const Row& row : rows) {
        const QString in = QString::fromUtf8(row.in);
        EXPECT_EQ(ElementCase(in, kAsWritten), in) << row.in;
        EXPECT_EQ(AttributeCase(in, kAsWritten), in) << row.in;
        EXPECT_EQ(ElementCase(in, kFlipped), QString::fromUtf8(row.elementFlipped)) << row.in;
        EXPECT_EQ(AttributeCase(in, kFlipped), QString::fromUtf8(row.attributeFlipped)) << row.in;
    }
}

// A set mark returns the piece untouched instead of forcing its case: "<Font" does not become
// "<FONT".
TEST(CaseHelpers, MixedCaseStaysWhenItsMarkIsSet)
{
    EXPECT_EQ(ElementCase(QStringLiteral("<Font"), kAsWritten), QStringLiteral("<Font"));
    EXPECT_EQ(AttributeCase(QStringLiteral(" Size="), kAsWritten), QStringLiteral(" Size="));
}

// Lengths must match, so ß may not grow into SS, as full Unicode upper-casing would make it. µ and
// Ω also stay as they are, although Unicode has a counterpart for each.
TEST(CaseHelpers, MappingIsOneCharacterForOneAndLeavesSharpSAlone)
{
    const QString text = QStringLiteral("straße ÿÀé µ×÷ Ω");
    const QString upper = upperLetters(text);
    const QString lower = lowerLetters(text);
    EXPECT_EQ(upper.size(), text.size());
    EXPECT_EQ(lower.size(), text.size());
    EXPECT_EQ(upper, QStringLiteral("STRAßE ŸÀÉ µ×÷ Ω"));
    // Lowers the upper-cased text, not the original, so that Ÿ is shown to come back as ÿ.
    EXPECT_EQ(lowerLetters(upper), QStringLiteral("straße ÿàé µ×÷ Ω"));
}

// The marks are globals shared with the other tests in the program, hence the save and restore
// around the changes.
TEST(CaseHelpers, GlobalOverloadsFollowTheMenuMarks)
{
    const bool oldElements = ElementsUpper;
    const bool oldAttributes = AttributesLower;
    ElementsUpper = false;
    AttributesLower = false;
    EXPECT_EQ(ElementCase(QStringLiteral("<TABLE")), QStringLiteral("<table"));
    EXPECT_EQ(AttributeCase(QStringLiteral(" border=")), QStringLiteral(" BORDER="));
    ElementsUpper = true;
    AttributesLower = true;
    EXPECT_EQ(ElementCase(QStringLiteral("<TABLE")), QStringLiteral("<TABLE"));
    EXPECT_EQ(AttributeCase(QStringLiteral(" border=")), QStringLiteral(" border="));
    ElementsUpper = oldElements;
    AttributesLower = oldAttributes;
}

} // namespace
