// The selector list and the rule skeleton, as pure functions and through the
// Style page's list on an offscreen main window.
#include "core/Selectors.h"

#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "core/Undo.h"
#include "editor/EditorWindow.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QComboBox>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Checks the selector table, the entries and rules made from it, and the way a pick in the Style
// page's list reaches the document. The pure functions get their case as an argument; the list
// functions work through the globals SelectorCombo, ClassSelector and SelectorRule, which have to
// be reset after use. Both settings keep attributes in lower case, so only the element case
// differs between them.
const CaseSettings kUpper { true, true };
const CaseSettings kLower { false, true };

// Order is by character code, and a colon sorts before the letters; that is why "a:visited" stands
// ahead of "abbr" in the entries.
TEST(Selectors, TableHoldsNinetyOneEntriesInCharacterOrder)
{
    EXPECT_TRUE(std::is_sorted(kSelectorTable.begin(), kSelectorTable.end()));
    const long pseudo = std::count_if(kSelectorTable.begin(), kSelectorTable.end(),
        [](std::string_view s) { return s.find(':') != std::string_view::npos; });
    EXPECT_EQ(pseudo, 8);
    for (const char* absent :
        { "HTML", "HEAD", "TITLE", "META", "BASE", "BASEFONT", "PARAM", "SCRIPT", "STYLE" })
        EXPECT_EQ(std::find(kSelectorTable.begin(), kSelectorTable.end(), absent), kSelectorTable.end())
            << absent;
}

TEST(Selectors, EntriesFollowTheElementCase)
{
    const QStringList lower = selectorEntries(kLower);
    ASSERT_EQ(lower.size(), 91);
    EXPECT_EQ(lower.mid(0, 6), (QStringList { "a", "a:active", "a:hover", "a:link", "a:visited", "abbr" }));
    EXPECT_EQ(lower.mid(88), (QStringList { "u", "ul", "var" }));
    const QStringList upper = selectorEntries(kUpper);
    ASSERT_EQ(upper.size(), 91);
    EXPECT_EQ(upper[66], QStringLiteral("P:FIRST-LETTER"));
}

// The suffix goes in front of the pseudo part and keeps its own case: "a:hover" with ".Menu" in
// upper case gives "A.Menu:HOVER". A selector is found when written wholly in upper or wholly in
// lower case; mixed case such as "Div", or a name outside the table, gives an empty rule. With no
// selector the suffix comes back alone, without braces.
TEST(Selectors, RuleSkeletons)
{
    struct Row {
        const char* selector;
        const char* suffix;
        CaseSettings settings;
        const char* rule;
    };
    const Row rows[] = {
        { "BODY", "", kUpper, "BODY {\r\n\r\n}\r\n" },
        { "body", "", kUpper, "BODY {\r\n\r\n}\r\n" },
        { "A:HOVER", ".menu", kLower, "a.menu:hover {\r\n\r\n}\r\n" },
        { "a:hover", ".Menu", kUpper, "A.Menu:HOVER {\r\n\r\n}\r\n" },
        { "p:first-line", "", kLower, "p:first-line {\r\n\r\n}\r\n" },
        { "TD", "#Main", kLower, "td#Main {\r\n\r\n}\r\n" },
        { "", "#main", kUpper, "#main" },
        { "", "", kUpper, "" },
        { "Div", "", kUpper, "" },
        { "HTML", "", kUpper, "" },
        { "A:hover", "", kUpper, "" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(selectorRule(QLatin1String(row.selector), QLatin1String(row.suffix), row.settings),
            QLatin1String(row.rule))
            << row.selector << row.suffix;
}

// Two fills give 2 x 91 = 182 entries, so a caller that wants a fresh list must clear it first.
// The expected "BODY.x" depends on ElementsUpper being true when this runs.
TEST(Selectors, FillAppendsWithoutEmptyingAndInsertReadsTheCombo)
{
    QComboBox combo;
    SelectorCombo = &combo;
    FillSelectorList();
    FillSelectorList();
    EXPECT_EQ(combo.count(), 182);
    combo.setCurrentIndex(14);
    ClassSelector = QStringLiteral(".x");
    InsertSelectorRule();
    EXPECT_EQ(SelectorRule, QStringLiteral("BODY.x {\r\n\r\n}\r\n"));
    ClassSelector.clear();
    SelectorRule.clear();
    // The combo is a local variable, so the global pointer must not outlive this test.
    SelectorCombo = nullptr;
}

// Stores lower-case elements before the window loads and puts upper case back afterwards, because
// the settings store outlives the window and later loads read it.
class StyleSelectorList : public EditorFixture {
protected:
    void SetUp() override
    {
        // The load reads the element case from the settings before it fills the list.
        SaveSettingValue(kConfigSection, kSettingsApp, QStringLiteral("TagInfo1"), QStringLiteral("False"));
        EditorFixture::SetUp();
        combo = EditorForm->cboStySelect;
    }
    void TearDown() override
    {
        EditorFixture::TearDown();
        SaveSettingValue(kConfigSection, kSettingsApp, QStringLiteral("TagInfo1"), QStringLiteral("True"));
    }
    void pick(const QString& text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << qPrintable(text);
        combo->setCurrentIndex(index);
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so the pick has to emit it itself.
        emit combo->activated(index);
    }

    QComboBox* combo = nullptr;
};

TEST_F(StyleSelectorList, PickWritesTheSkeletonOverTheSelectionWithTheCaretOnTheEmptyLine)
{
    ASSERT_EQ(combo->count(), 91) << "the load fills the list in the element case";
    EXPECT_EQ(combo->itemText(0), QStringLiteral("a"));
    box->setText(QStringLiteral("x old y"));
    box->setSelStart(2);
    box->setSelLength(3);
    pick(QStringLiteral("p:first-line"));
    EXPECT_EQ(box->Text(), QStringLiteral("x p:first-line {\r\n\r\n}\r\n y"));
    // The skeleton starts at 2 and "p:first-line {" is 14 long, so the first break takes 16 and 17
    // and the second 18 and 19. Position 19 is between the CR and LF of the second.
    EXPECT_EQ(box->SelStart(), 19) << "in the break that ends the empty line";
    EXPECT_EQ(combo->currentText(), QString()) << "the list's text is cleared";
    EXPECT_EQ(SelectorCombo, nullptr);
}

} // namespace
