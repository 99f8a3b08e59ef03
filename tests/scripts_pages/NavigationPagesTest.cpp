#include "scripts/NavigationPages.h"

#include "GoldenPages.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

const CaseSettings kAsWritten { true, true };
const CaseSettings kLowerElementsUpperAttributes { false, false };

// Either side fills both its text and its address although its action uses one of them. If a page
// took the wrong box, the "ignored" words would appear in it.
BrowserCheckOptions filledBrowserCheck()
{
    BrowserCheckOptions o;
    o.netscape = true;
    o.ie = true;
    // The operator, the spaces and the quotes are part of the option, which goes into the version
    // test as it stands.
    o.ieVersion = ">=  \"4.0\"";
    o.ok = { BrowserCheckAction::GotoUrl, "ignored text", "Welcome.test/In.HTML" };
    o.notOk = { BrowserCheckAction::DisplayAlert, "Sorry, <B>old</B> browser", "ignored.test" };
    return o;
}

// The spaces around the second name, its quotes and the & in its address are there because
// trimming or escaping them would change the bytes of the page.
ComboScriptOptions filledCombo()
{
    ComboScriptOptions o;
    o.entries = { { "Home Page", "Home.Test/" }, { "  News \"Daily\" ", "news.test/a?b=1&c=2" } };
    o.buttonCaption = "Go There";
    return o;
}

// The sizes are text, so an empty one and a fraction can be given as well as whole numbers. Three
// of the six features are set, which leaves both states in one page.
NewWindowOptions filledNewWindow()
{
    NewWindowOptions o;
    o.url = "Logo.html";
    o.top = "20";
    o.left = "";
    o.width = "0.5";
    o.height = "300";
    o.features[FeatureToolbar] = true;
    o.features[FeatureMenu] = true;
    o.features[FeatureStatus] = true;
    return o;
}

struct GoldenRow {
    const char* file;
    std::function<QString()> build;
};

TEST(NavigationPages, MatchGoldenPagesByteForByte)
{
    const GoldenRow rows[] = {
        { "auto_jump_defaults.html", [] { return autoJumpPage({}, kAsWritten); } },
        { "auto_jump_lower_upper.html",
            [] {
                return autoJumpPage({ "www.Example.com/Next.html", "5" }, kLowerElementsUpperAttributes);
            } },
        { "browser_check_defaults.html", [] { return browserCheckPage({}, kAsWritten); } },
        { "browser_check_lower_upper.html",
            [] { return browserCheckPage(filledBrowserCheck(), kLowerElementsUpperAttributes); } },
        { "combo_script_defaults.html", [] { return comboScriptPage({}, kAsWritten); } },
        { "combo_script_lower_upper.html",
            [] { return comboScriptPage(filledCombo(), kLowerElementsUpperAttributes); } },
        { "new_window_defaults.html", [] { return newWindowPage({}, kAsWritten); } },
        { "new_window_lower_upper.html",
            [] { return newWindowPage(filledNewWindow(), kLowerElementsUpperAttributes); } },
    };
    for (const GoldenRow& row : rows) {
        SCOPED_TRACE(row.file);
        const QString expected = golden(row.file);
        const QString actual = row.build();
        ASSERT_FALSE(expected.isEmpty());
        // The closing tag must be the very last thing in the page, with no line end after it. Its
        // expected case is taken from the golden file, because it differs between the rows.
        EXPECT_TRUE(actual.endsWith(expected.endsWith("</html>") ? "</html>" : "</HTML>"));
        EXPECT_EQ(actual, expected) << firstDifference(expected, actual);
    }
}

// The zeros are appended to the text and nothing is multiplied: "5" becomes 5000, an empty box
// becomes 000 and "0.5" becomes 0.5000. The sentence shown to the reader repeats the typed text
// unchanged.
TEST(AutoJumpPage, PauseIsSecondsTextFollowedByThreeZeros)
{
    const struct {
        QString seconds;
        QString onload;
    } rows[] = { { "5", "',5000)" }, { "", "',000)" }, { "0.5", "',0.5000)" }, { "12", "',12000)" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds.toStdString());
        const QString page = autoJumpPage({ "a.test", row.seconds }, kAsWritten);
        EXPECT_TRUE(page.contains("<BODY onload=\"setTimeout('QuorvelJump()" + row.onload + "\">"));
        EXPECT_TRUE(page.contains("\"http://a.test\" in " + row.seconds + " Seconds !"));
    }
}

// The lines between the test of "entrance" and the end of the script.
QStringList branchLines(const QString& page)
{
    QStringList lines = page.split("\r\n");
    const qsizetype from = lines.indexOf("if (entrance==\"ok\")");
    const qsizetype to = lines.indexOf("// done hiding -->");
    // Starts with the test itself and stops before the end marker. The blank line in front of the
    // marker is included, which is why the expected lists end with an empty string.
    return lines.mid(from, to - from);
}

// Text and address differ within a side, and in the first three rows the sides differ too, so a
// branch that takes the wrong box or the other side's value is noticed. With no action chosen the
// braces are still written, with nothing between them.
TEST(BrowserCheckPage, WritesEachActionAsItsOwnLine)
{
    const struct {
        const char* name;
        BrowserCheckSide ok;
        BrowserCheckSide notOk;
        QStringList branches;
    } rows[] = {
        { "text on both sides", { BrowserCheckAction::DisplayText, "Yes \"you\"", "u" },
            { BrowserCheckAction::DisplayText, "No", "v" },
            { "if (entrance==\"ok\")", "\t{", "\tdocument.write(\"Yes \"you\"\")", "\t}",
                "if (entrance==!\"ok\")", "\t{", "\tdocument.write(\"No\")", "\t}", "" } },
        { "alerts", { BrowserCheckAction::DisplayAlert, "A", "u" },
            { BrowserCheckAction::DisplayAlert, "", "v" },
            { "if (entrance==\"ok\")", "\t{", "\talert(\"A\")", "\t}", "if (entrance==!\"ok\")", "\t{",
                "\talert(\"\")", "\t}", "" } },
        { "addresses use the side's own box", { BrowserCheckAction::GotoUrl, "t", "ok.test" },
            { BrowserCheckAction::GotoUrl, "t", "bad.test" },
            { "if (entrance==\"ok\")", "\t{", "\tdocument.location.href=\"http://ok.test\";", "\t}",
                "if (entrance==!\"ok\")", "\t{", "\tdocument.location.href=\"http://bad.test\";", "\t}",
                "" } },
        { "do nothing leaves the braces empty", { BrowserCheckAction::DoNothing, "t", "u" },
            { BrowserCheckAction::DoNothing, "t", "u" },
            { "if (entrance==\"ok\")", "\t{", "\t}", "if (entrance==!\"ok\")", "\t{", "\t}", "" } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BrowserCheckOptions options;
        options.ok = row.ok;
        options.notOk = row.notOk;
        EXPECT_EQ(branchLines(browserCheckPage(options, kAsWritten)), row.branches);
    }
}

TEST(BrowserCheckPage, TestLinesFollowTheCheckedBrowsersNetscapeFirst)
{
    const QString netscape = "if (browser==\"Netscape\" & version>=  \"2.0\")entrance=\"ok\"";
    const QString ie = "if (browser==\"IE\" && version>=  \"5.0\")entrance=\"ok\"";
    const struct {
        bool netscape;
        bool ie;
        QStringList tests;
    } rows[] = { { false, false, {} }, { true, false, { netscape } }, { false, true, { ie } },
        { true, true, { netscape, ie } } };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.netscape << row.ie);
        BrowserCheckOptions options;
        options.netscape = row.netscape;
        options.ie = row.ie;
        // Set in every row, even where ie is false, so the rows also show that a version alone
        // does not bring in a test line.
        options.ieVersion = ">=  \"5.0\"";
        const QStringList lines = browserCheckPage(options, kAsWritten).split("\r\n");
        // The + 2 steps over the version line and the one line after it. With no browser checked,
        // from and to are then equal and the slice is empty.
        const qsizetype from = lines.indexOf("\tversion         = parseInt(whole_version);") + 2;
        const qsizetype to = lines.indexOf("if (entrance==\"ok\")");
        EXPECT_EQ(lines.mid(from, to - from), row.tests);
    }
}

TEST(ComboScriptPage, OptionLinesPairEachNameWithItsOwnAddressInListOrder)
{
    ComboScriptOptions options;
    options.entries = { { "B", "b.test" }, { "A", "a.test" }, { "C", "" } };
    const QStringList lines = comboScriptPage(options, kLowerElementsUpperAttributes).split("\r\n");
    const qsizetype select = lines.indexOf("<select NAME=\"QVcom\"size=\"1\">");
    ASSERT_GE(select, 0);
    // Four lines are taken for three entries, so the closing tag has to follow directly and an
    // extra option would be noticed.
    EXPECT_EQ(lines.mid(select + 1, 4),
        QStringList(
            { "<OPTION value=\"http://b.test\">B</OPTION>", "<OPTION value=\"http://a.test\">A</OPTION>",
                "<OPTION value=\"http://\">C</OPTION>", "</select>" }));
}

TEST(NewWindowPage, EachCheckBoxSetsItsOwnFeature)
{
    // The position of a name here is the index of its feature, so this order and that of the
    // feature constants must change together.
    const char* names[] = { "toolbar", "location", "resizable", "status", "scrollbars", "menubar" };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(names[i]);
        NewWindowOptions options;
        options.features[i] = true;
        const QString page = newWindowPage(options, kAsWritten);
        // Exactly one "=yes" also means that the five other features are off by default and that
        // setting one does not switch on another.
        EXPECT_EQ(page.count("=yes"), 1);
        EXPECT_TRUE(page.contains(QString(",") + names[i] + "=yes"));
    }
}

} // namespace
