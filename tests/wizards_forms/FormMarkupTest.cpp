// The form editor's text for each tab, byte for byte.
#include "wizards/FormMarkup.h"

#include <functional>
#include <gtest/gtest.h>

// Failures show texts with their line breaks spelt out.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"'
        << QString(text)
               .replace(u'\r', QLatin1String("\\r"))
               .replace(u'\n', QLatin1String("\\n"))
               .toStdString()
        << '"';
}

namespace {

// Element case first, then attribute case, as the two menu marks read.
const CaseSettings kUpperLower { true, true };
// The two flags run in opposite directions: true in the first means upper-case elements, true in
// the second means lower-case attributes. Lower-case elements with upper-case attributes are
// therefore false and false.
const CaseSettings kLowerLower { false, true };
const CaseSettings kUpperUpper { true, false };
const CaseSettings kLowerUpper { false, false };

using Fill = std::function<void(FormInputs&)>;

// fill changes just the inputs a case is about; the rest keep their defaults. The expected text is
// the complete insertion, so a missing or extra line break fails the case.
struct Case {
    const char* name;
    FormTab tab;
    Fill fill;
    CaseSettings cases;
    QString expected;
};

void expectCases(std::initializer_list<Case> cases, const QString& indent = QStringLiteral("\t"))
{
    for (const Case& c : cases) {
        // Fresh inputs for each case keep the settings of one from leaking into the next.
        FormInputs in;
        c.fill(in);
        const GeneratedText m = formElementMarkup(c.tab, in, c.cases, indent);
        EXPECT_EQ(m.text, c.expected) << c.name;
        // An offset of 0 leaves the caret behind the last inserted character. This is required of
        // each case in the file, whatever its tab.
        EXPECT_EQ(m.caretBackOffset, 0) << c.name << ": the caret goes behind the insertion";
    }
}

ListInputs threeEntries()
{
    ListInputs list;
    list.name = QStringLiteral("size");
    list.entries = QStringList { "S", "M", "L" };
    // The index counts from 0, so 1 stands for the entry M. markSelected is left alone, and a list
    // taken straight from here marks nothing.
    list.highlighted = 1;
    return list;
}

TEST(FormMarkup, RadioButtonsAndCheckBoxes)
{
    using Type = ChoiceInputs::Type;
    // The outer call fixes the type, place, description and mark, and returns the function that
    // fills the inputs. It captures by value because it runs later, inside expectCases, when these
    // parameters are gone.
    const auto red = [](Type type, DescriptionPlace place, const char* description, bool checked) {
        return [=](FormInputs& in) {
            in.choice = { type, place, QLatin1String(description), "colour", "red", checked };
        };
    };
    // A description goes directly before the tag, or between the tag and the line break element.
    // The element setting also covers the BR and the attribute setting also covers the bare
    // checked, while values keep their case. Empty name and value boxes leave no attribute behind,
    // but the type is still written.
    expectCases({
        { "radio before, described", FormTab::RadioCheck,
            red(Type::RadioButton, DescriptionPlace::BeforeTag, "Red", false), kUpperLower,
            "Red<INPUT type=\"radio\" name=\"colour\" value=\"red\"><BR>\r\n" },
        { "radio after, described", FormTab::RadioCheck,
            red(Type::RadioButton, DescriptionPlace::AfterTag, "Red", false), kUpperLower,
            "<INPUT type=\"radio\" name=\"colour\" value=\"red\">Red<BR>\r\n" },
        { "radio before, no description", FormTab::RadioCheck,
            red(Type::RadioButton, DescriptionPlace::BeforeTag, "", false), kUpperLower,
            "<INPUT type=\"radio\" name=\"colour\" value=\"red\"><BR>\r\n" },
        { "radio after, no description", FormTab::RadioCheck,
            red(Type::RadioButton, DescriptionPlace::AfterTag, "", false), kUpperLower,
            "<INPUT type=\"radio\" name=\"colour\" value=\"red\"><BR>\r\n" },
        { "check box checked", FormTab::RadioCheck,
            red(Type::CheckBox, DescriptionPlace::AfterTag, "Red", true), kUpperLower,
            "<INPUT type=\"checkbox\" name=\"colour\" value=\"red\" checked>Red<BR>\r\n" },
        { "check box, lower-case elements", FormTab::RadioCheck,
            red(Type::CheckBox, DescriptionPlace::BeforeTag, "Red", true), kLowerLower,
            "Red<input type=\"checkbox\" name=\"colour\" value=\"red\" checked><br>\r\n" },
        { "check box, upper-case attributes", FormTab::RadioCheck,
            red(Type::CheckBox, DescriptionPlace::AfterTag, "Red", true), kUpperUpper,
            "<INPUT TYPE=\"checkbox\" NAME=\"colour\" VALUE=\"red\" CHECKED>Red<BR>\r\n" },
        { "radio, both converted", FormTab::RadioCheck,
            red(Type::RadioButton, DescriptionPlace::AfterTag, "Red", false), kLowerUpper,
            "<input TYPE=\"radio\" NAME=\"colour\" VALUE=\"red\">Red<br>\r\n" },
        { "empty boxes drop their attributes", FormTab::RadioCheck, [](FormInputs&) {}, kUpperLower,
            "<INPUT type=\"radio\"><BR>\r\n" },
    });
}

TEST(FormMarkup, SelectionLists)
{
    // With the description in front, the closing tag and the BR share a line. With it behind, the
    // closing tag, the description and the BR each get their own line, and the first two stay on
    // separate lines even when the description is empty.
    expectCases({
        { "before, described, second marked", FormTab::List,
            [](FormInputs& in) {
                in.list = threeEntries();
                in.list.description = QStringLiteral("Size:");
                in.list.markSelected = true;
            },
            kUpperLower,
            "Size:\r\n<SELECT name=\"size\">\r\n\t<OPTION value=\"S\">S\r\n\t<OPTION value=\"M\" "
            "selected>M\r\n"
            "\t<OPTION value=\"L\">L\r\n</SELECT><BR>\r\n" },
        { "after, described, multiple: still one marked", FormTab::List,
            [](FormInputs& in) {
                in.list = threeEntries();
                // multiple adds its attribute to the list but does not widen the selection: one
                // index is highlighted, so one entry is marked.
                in.list.multiple = true;
                in.list.place = DescriptionPlace::AfterTag;
                in.list.description = QStringLiteral("Size");
                in.list.markSelected = true;
                // Index 2 is the last of the three entries, so the mark moves from M to L.
                in.list.highlighted = 2;
            },
            kUpperLower,
            "<SELECT name=\"size\" multiple>\r\n\t<OPTION value=\"S\">S\r\n\t<OPTION value=\"M\">M\r\n"
            "\t<OPTION value=\"L\" selected>L\r\n</SELECT>\r\nSize\r\n<BR>\r\n" },
        { "highlighted but not marked", FormTab::List, [](FormInputs& in) { in.list = threeEntries(); },
            kUpperLower,
            "<SELECT name=\"size\">\r\n\t<OPTION value=\"S\">S\r\n\t<OPTION value=\"M\">M\r\n"
            "\t<OPTION value=\"L\">L\r\n</SELECT><BR>\r\n" },
        { "after, no description: closing tag and break on two lines", FormTab::List,
            [](FormInputs& in) { in.list.place = DescriptionPlace::AfterTag; }, kUpperLower,
            "<SELECT>\r\n</SELECT>\r\n<BR>\r\n" },
        { "both converted", FormTab::List,
            [](FormInputs& in) {
                in.list = threeEntries();
                // An entry serves as both the value and the visible text. Its capitals and its
                // blank stay as typed although the tags around it are converted.
                in.list.entries = QStringList { "Big One" };
                in.list.highlighted = 0;
                in.list.markSelected = true;
                in.list.multiple = true;
            },
            kLowerUpper,
            "<select NAME=\"size\" MULTIPLE>\r\n\t<option VALUE=\"Big One\" SELECTED>Big One\r\n"
            "</select><br>\r\n" },
    });
    // The indent unit is the editor's own, blanks as well as a tab.
    expectCases({ { "two blanks", FormTab::List,
                    [](FormInputs& in) {
                        // The second argument of expectCases replaces the tab, so the option line
                        // must start with exactly two blanks.
                        in.list.entries = QStringList { "a" };
                        in.list.highlighted = 0;
                    },
                    kUpperLower, "<SELECT>\r\n  <OPTION value=\"a\">a\r\n</SELECT><BR>\r\n" } },
        QStringLiteral("  "));
}

TEST(FormMarkup, TextBoxesAndTextAreas)
{
    using Type = TextInputs::Type;
    // Every box filled: each type takes only the boxes that belong to it.
    const auto all = [](Type type, DescriptionPlace place, const char* description) {
        // The values stand in the order of the fields: type, place, description, name, value,
        // maximum length, size, rows, columns and accepted files. The numbers are text because the
        // boxes hand them on as typed.
        return [=](FormInputs& in) {
            in.text
                = { type, place, QLatin1String(description), "who", "me", "20", "10", "3", "40", "image/*" };
        };
    };
    // Text and password boxes take the maximum length and size, a file box adds accept, and a text
    // area takes rows and columns instead. The text area has no value attribute: its value goes
    // between the tags.
    expectCases({
        { "text box before, no description", FormTab::TextBoxArea,
            all(Type::TextBox, DescriptionPlace::BeforeTag, ""), kUpperLower,
            "<INPUT type=\"text\" name=\"who\" value=\"me\" maxlength=\"20\" size=\"10\"><BR>\r\n" },
        { "text box after, no description", FormTab::TextBoxArea,
            all(Type::TextBox, DescriptionPlace::AfterTag, ""), kUpperLower,
            "<INPUT type=\"text\" name=\"who\" value=\"me\" maxlength=\"20\" size=\"10\"><BR>\r\n" },
        { "text box after, described, lower-case elements", FormTab::TextBoxArea,
            all(Type::TextBox, DescriptionPlace::AfterTag, "Name"), kLowerLower,
            "<input type=\"text\" name=\"who\" value=\"me\" maxlength=\"20\" size=\"10\">Name<br>\r\n" },
        { "password", FormTab::TextBoxArea, all(Type::Password, DescriptionPlace::BeforeTag, "Secret: "),
            kUpperLower,
            "Secret: <INPUT type=\"password\" name=\"who\" value=\"me\" maxlength=\"20\" "
            "size=\"10\"><BR>\r\n" },
        { "file with accept", FormTab::TextBoxArea, all(Type::File, DescriptionPlace::BeforeTag, ""),
            kUpperUpper,
            "<INPUT TYPE=\"file\" NAME=\"who\" VALUE=\"me\" MAXLENGTH=\"20\" SIZE=\"10\" "
            "ACCEPT=\"image/*\"><BR>\r\n" },
        { "text area before: the value is its content", FormTab::TextBoxArea,
            all(Type::TextArea, DescriptionPlace::BeforeTag, "Note"), kUpperLower,
            "Note<TEXTAREA name=\"who\" rows=\"3\" cols=\"40\">me</TEXTAREA><BR>\r\n" },
        { "text area after, lower-case elements", FormTab::TextBoxArea,
            all(Type::TextArea, DescriptionPlace::AfterTag, "Note"), kLowerUpper,
            "<textarea NAME=\"who\" ROWS=\"3\" COLS=\"40\">me</textarea>Note<br>\r\n" },
        { "empty text area", FormTab::TextBoxArea, [](FormInputs& in) { in.text.type = Type::TextArea; },
            kUpperLower, "<TEXTAREA></TEXTAREA><BR>\r\n" },
    });
}

TEST(FormMarkup, ButtonsAndHiddenFields)
{
    using Type = ButtonInputs::Type;
    // The picture and the alignment are filled in for each type, so the submit case also proves
    // that a button without a picture ignores them. alignChosen decides whether the alignment is
    // written, even though the word top is there both times.
    const auto button = [](Type type, bool alignChosen) {
        return [=](FormInputs& in) { in.button = { type, "Go", "go.gif", alignChosen, "top" }; };
    };
    // The buttons end with a BR, but a hidden field takes up no room on the page and ends with
    // just the line break in the source.
    expectCases({
        { "submit", FormTab::Button, button(Type::Submit, true), kUpperLower,
            "<INPUT type=\"submit\" value=\"Go\"><BR>\r\n" },
        { "reset without value", FormTab::Button, [](FormInputs& in) { in.button.type = Type::Reset; },
            kLowerLower, "<input type=\"reset\"><br>\r\n" },
        { "image, fresh window: no align", FormTab::Button, button(Type::Graphical, false), kUpperLower,
            "<INPUT type=\"image\" value=\"Go\" src=\"go.gif\"><BR>\r\n" },
        { "image after a clear: align top", FormTab::Button, button(Type::Graphical, true), kUpperUpper,
            "<INPUT TYPE=\"image\" VALUE=\"Go\" SRC=\"go.gif\" ALIGN=\"top\"><BR>\r\n" },
        { "hidden", FormTab::Hidden,
            [](FormInputs& in) {
                // The two values are the name and the value; the case after this one leaves both
                // empty and keeps nothing but the type.
                in.hidden = { "id", "7" };
            },
            kUpperLower, "<INPUT type=\"hidden\" name=\"id\" value=\"7\">\r\n" },
        { "hidden, empty, both converted", FormTab::Hidden, [](FormInputs&) {}, kLowerUpper,
            "<input TYPE=\"hidden\">\r\n" },
    });
}

TEST(FormMarkup, FormBlockAlwaysCarriesItsThreeAttributes)
{
    using In = FormElementInputs;
    // Unlike the other tabs, the form writes its attributes even when there is nothing to put in
    // them, as the empty action shows. The block holds an empty line for the content, and no line
    // break follows the closing tag.
    expectCases({
        { "defaults, empty action", FormTab::Form, [](FormInputs&) {}, kUpperLower,
            "<FORM method=\"post\" enctype=\"application/x-www-form-urlencoded\" "
            "action=\"\">\r\n\r\n</FORM>" },
        { "get, plain text, script, lower-case elements", FormTab::Form,
            [](FormInputs& in) {
                // For a script the address goes into action just as typed, with no prefix.
                in.form
                    = { In::Method::Get, In::Encoding::PlainText, In::Action::CgiScript, "/cgi-bin/Mail.pl" };
            },
            kLowerLower,
            "<form method=\"get\" enctype=\"text/plain\" action=\"/cgi-bin/Mail.pl\">\r\n\r\n</form>" },
        { "mailto, multi-part, upper-case attributes", FormTab::Form,
            [](FormInputs& in) {
                // A mailto action puts mailto: in front of the address and keeps the capitals of
                // the address. The prefix is written even when the address is empty.
                in.form = { In::Method::Post, In::Encoding::MultiPart, In::Action::Mailto, "Me@Example.org" };
            },
            kUpperUpper,
            "<FORM METHOD=\"post\" ENCTYPE=\"multipart/form-data\" ACTION=\"mailto:Me@Example.org\">\r\n\r\n"
            "</FORM>" },
        { "mailto without address", FormTab::Form,
            [](FormInputs& in) { in.form.action = In::Action::Mailto; }, kLowerUpper,
            "<form METHOD=\"post\" ENCTYPE=\"application/x-www-form-urlencoded\" ACTION=\"mailto:\">\r\n\r\n"
            "</form>" },
    });
}

TEST(FormMarkup, TypedTextIsWrittenUnchanged)
{
    // No trimming, escaping or number check; a lone blank is a filled box.
    expectCases({
        { "quotes, brackets and a line break", FormTab::RadioCheck,
            [](FormInputs& in) {
                // The line break and the brackets pass straight into the page text. The blank in
                // name counts as input, so the attribute stays, where an empty box would drop it.
                in.choice.description = QStringLiteral("a <b>\r\nc");
                in.choice.name = QStringLiteral(" ");
                // The quotes are not replaced, so the expected value attribute contains the typed
                // ones inside its own pair.
                in.choice.value = QStringLiteral("say \"hi\"");
            },
            kLowerUpper, "a <b>\r\nc<input TYPE=\"radio\" NAME=\" \" VALUE=\"say \"hi\"\"><br>\r\n" },
        { "sizes that are no numbers", FormTab::TextBoxArea,
            [](FormInputs& in) {
                // Neither value is a number, yet both attributes are written, since the boxes are
                // tested for being empty and nothing more.
                in.text.maxLength = QStringLiteral("lots");
                in.text.size = QStringLiteral(" ");
            },
            kUpperLower, "<INPUT type=\"text\" maxlength=\"lots\" size=\" \"><BR>\r\n" },
        { "list entries and text area content", FormTab::List,
            [](FormInputs& in) {
                // The first and the last entry are the same blank. The mark must land on index 2
                // alone, which shows that the entry is chosen by its position and not by its text.
                in.list.entries = QStringList { " ", "a\"b", " " };
                in.list.highlighted = 2;
                in.list.markSelected = true;
            },
            kUpperLower,
            "<SELECT>\r\n\t<OPTION value=\" \"> \r\n\t<OPTION value=\"a\"b\">a\"b\r\n"
            "\t<OPTION value=\" \" selected> \r\n</SELECT><BR>\r\n" },
        { "an address with quotes", FormTab::Form,
            [](FormInputs& in) { in.form.address = QStringLiteral("x\" onsubmit=\"y"); }, kUpperLower,
            "<FORM method=\"post\" enctype=\"application/x-www-form-urlencoded\" action=\"x\" onsubmit=\"y\">"
            "\r\n\r\n</FORM>" },
    });
}

} // namespace
