// The text of the class and id rule dialog and of the style sheet link
// dialog, without the windows.
#include "styles/StyleMarkup.h"

#include <QString>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

const CaseSettings kUpper { true, true };
const CaseSettings kLower { false, false };

TEST(ClassRule, ExamplesInBothCases)
{
    const struct {
        const char* kind;
        const char* name;
        bool withSelector;
        const char* selector;
        CaseSettings caseSettings;
        const char* expected;
    } cases[] = {
        { "class", "note", true, "P", kUpper, "P.note {\r\n\r\n}\r\n" },
        { "id", "menu", true, "A:HOVER", kUpper, "A#menu:HOVER {\r\n\r\n}\r\n" },
        { "id", "main", false, "", kUpper, "*#main {\r\n\r\n}\r\n" },
        { "class", "note", true, "p", kLower, "p.note {\r\n\r\n}\r\n" },
        { "id", "menu", true, "a:hover", kLower, "a#menu:hover {\r\n\r\n}\r\n" },
        { "id", "main", false, "", kLower, "*#main {\r\n\r\n}\r\n" },
        // The list's own text in the other case is still the selector.
        { "class", "x", true, "p:first-line", kUpper, "P.x:FIRST-LINE {\r\n\r\n}\r\n" },
        // The name is taken as typed; a selector the list lacks gives no rule.
        { "class", "Big Name", false, "", kUpper, "*.Big Name {\r\n\r\n}\r\n" },
        { "class", "note", true, "Div", kUpper, "" },
    };
    for (const auto& c : cases) {
        const QString selector = classSelectorFor(QLatin1String(c.kind), QLatin1String(c.name));
        EXPECT_EQ(classRule(selector, c.withSelector, QLatin1String(c.selector), c.caseSettings),
            QLatin1String(c.expected))
            << c.kind << " " << c.name << " " << c.selector;
    }
}

TEST(StyleLink, AttributesInOrderValuesAsTyped)
{
    EXPECT_EQ(styleLinkMarkup(QStringLiteral("main.css"), QStringLiteral("Default"), kUpper),
        (GeneratedText {
            QStringLiteral("<LINK rel=\"stylesheet\" type=\"text/css\" href=\"main.css\" title=\"Default\">"),
            0 }));
    EXPECT_EQ(styleLinkMarkup(QString(), QString(), kUpper).text,
        QStringLiteral("<LINK rel=\"stylesheet\" type=\"text/css\" href=\"\" title=\"\">"));
    EXPECT_EQ(styleLinkMarkup(QStringLiteral("A.CSS"), QStringLiteral("say \"hi\" & <go>"), kLower).text,
        QStringLiteral(
            "<link REL=\"stylesheet\" TYPE=\"text/css\" HREF=\"A.CSS\" TITLE=\"say \"hi\" & <go>\">"));
}

} // namespace
