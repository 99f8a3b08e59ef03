/*
 * Turns the preference controls' values, held as text by control name, into other forms without
 * needing a window. One constant table ties each control to its engine option, and the functions
 * walk it in order: designControlValues and builtInControlValues fill a map of values, while
 * tidyConfigFileText reads such a map back into option lines. The small converters between combo
 * texts and engine numbers work by list position, so the order of those lists is part of their
 * meaning. No function keeps state between calls.
 */
#include "validation/TidyPrefs.h"

#include "platform/LineBreak.h"
#include "platform/VbNumbers.h"
#include "platform/tidy/TidyCharset.h"
#include "platform/tidy/TidyOptions.h"
#include "validation/TidyOptionSets.h"

namespace {

using K = TidyControlKind;

// Stored keys keep the spelling sets have always been written with; the
// store matches them without regard to case.
const std::vector<TidyControlRow> kControls = {
    { "cboDoctype", "tidycboDocType", "Doctype", K::Combo, 1, "Doctype Declaration:", "auto" },
    { "chkAltDoctype", "tidychkAltDocType", "Doctype", K::Check, 1, "Use Formal Public Identifier:", "0" },
    { "txtPubIdent", "tidytxtPubIdent", "Doctype", K::Text, 1, "", "" },
    { "chkTidyMark", "tidychkTidyMark", "TidyMark", K::Check, 1,
        "Add HTMLTidy TidyMark meta statement to file", "0" },
    { "chkHideEndtags", "tidychkHideEndtags", "HideEndtags", K::Check, 1,
        "Omit optional end tags when validating file", "0" },
    { "chkEnclosetext", "tidychkEncloseText", "Enclosetext", K::Check, 1,
        "Enclose all text in <P> element within <BODY> elements", "0" },
    { "chkEncloseBlockText", "tidychkEncloseBlockText", "EncloseBlockText", K::Check, 1,
        "Enclose all text in <P> element within elements that allow mixed content", "0" },
    { "txtNewEmptyTags", "tidytxtNewEmptyTags", "NewEmptyTags", K::Text, 1,
        "Declare new empty inline tags:", "", 0, false, false },
    { "txtNewInlineTags", "tidytxtNewInlineTags", "NewInlineTags", K::Text, 1,
        "Declare new non-empty inline tags:", "", 0, false, false },
    { "txtNewBlockLevelTags", "tidytxtNewBlocklevelTags", "NewBlockLevelTags", K::Text, 1,
        "Declare new block-level tags:", "", 0, false, false },
    { "txtNewPreTags", "tidytxtNewPreTags", "NewPreTags", K::Text, 1, "Declare new <PRE> style tags:", "", 0,
        false, false },
    { "chkClean", "tidychkClean", "Clean", K::Check, 2,
        "Strip surplus presentational tags and attributes and replace with style rules", "0" },
    { "chkDropFontTags", "tidychkDropFontTags", "DropFontTags", K::Check, 2,
        "Discard <FONT> and <CENTER> tags without replacing with style rules", "0" },
    { "chkLogicalEmphasis", "tidychkLogicalEmphasis", "LogicalEmphasis", K::Check, 2,
        "Replace all <I> with <EM> and all <B> with <STRONG>", "0" },
    { "chkDropEmptyParas", "tidychkDropEmptyParas", "DropEmptyParas", K::Check, 2, "Drop empty <P> elements",
        "0" },
    { "chkWord2000", "tidychkWord2000", "Word2000", K::Check, 2,
        "Strip surplus Microsoft Word 2000 inserted tags and presentational markup", "0" },
    { "chkFixBadComments", "tidychkFixBadComments", "FixBadComments", K::Check, 2, "Fix bad comment syntax",
        "0" },
    { "chkFixBackslash", "tidychkFixBackslash", "FixBackslash", K::Check, 2,
        "Replace incorrect back slashes (\\) in URL's with forward slashes (/)", "0" },
    { "txtAltText", "tidytxtAltText", "AltText", K::Text, 2, "Default ALT phrase:", "", 0, false, false },
    { "cboCharEncoding", "tidycboCharEncoding", "CharEncoding", K::Combo, 3, "Character encoding:", "ascii" },
    { "chkNumericEntities", "tidychkNumericEntities", "NumericEntities", K::Check, 3,
        "Force entities to be written in numeric rather than named entity form", "0" },
    { "chkQuoteMarks", "tidychkQuoteMarks", "QuoteMarks", K::Check, 3,
        "Force quotes to &&quot and apostrophes to &&#39", "0" },
    { "chkQuoteNbsp", "tidychkQuoteNbsp", "QuoteNbsp", K::Check, 3, "Force non-breaking spaces to &&nbsp",
        "1" },
    { "chkQuoteAmpersand", "tidychkQuoteAmpersand", "QuoteAmpersand", K::Check, 3,
        "Force all unadorned ampersand characters to &&amp", "1" },
    { "cboIndent", "tidycboIndent", "Indent", K::Combo, 4, "Indent scheme:", "No Indent" },
    { "txtIndentSpaces", "tidytxtIndentSpaces", "IndentSpaces", K::Number, 4,
        "Number of spaces to indent:", "2", 2 },
    { "txtWrap", "tidytxtWrap", "Wrap", K::Number, 4, "Right margin for line wrapping:", "0", 3, false,
        false },
    { "txtTabSize", "tidytxtTabSize", "TabSize", K::Number, 4, "Spaces for tab stop:", "4", 2, false, false },
    { "chkIndentAttributes", "tidychkIndentAttributes", "IndentAttributes", K::Check, 4,
        "Indent attributes on a new line", "0" },
    { "chkWrapAttributes", "tidychkWrapAttributes", "WrapAttributes", K::Check, 4,
        "Wrap attribute values across lines", "0" },
    { "chkWrapScriptLiterals", "tidychkWrapScriptLiterals", "WrapScriptLiterals", K::Check, 4,
        "Allow lines to be wrapped within string literals of scripts", "0" },
    { "chkWrapAsp", "tidychkWrapAsp", "WrapAsp", K::Check, 4,
        "Prevent wrap from occuring within ASP pseudo elements", "1" },
    { "chkWrapJste", "tidychkWrapJste", "WrapJste", K::Check, 4,
        "Prevent wrap from occuring within JSTE pseudo elements", "1" },
    { "chkWrapPhp", "tidychkWrapPhp", "WrapPhp", K::Check, 4,
        "Prevent wrap from occuring within PHP pseudo elements", "1" },
    { "chkBreakBeforeBr", "tidychkBreakBeforeBr", "BreakBeforeBr", K::Check, 4,
        "Output a line break before each <BR>", "0" },
    { "chkUppercaseTags", "tidychkUppercaseTags", "UppercaseTags", K::Check, 4, "Output uppercase tags",
        "0" },
    { "chkUppercaseAttributes", "tidychkUppercaseAttributes", "UppercaseAttributes", K::Check, 4,
        "Output uppercase attributes", "0" },
    { "chkShowWarnings", "tidychkShowWarnings", "ShowWarnings", K::Check, 5,
        "Show errors only, suppressing warnings ", "0", 0, true },
};

// The position of a name is the engine's number for it, so entries may not be reordered. This list
// is kept apart from tidyEncodingEntries because "latin1" stands here and not there: "utf8" is
// number 3 here but entry 2 of the combo's list.
const QStringList kEncodings = { "raw", "ascii", "latin1", "utf8", "iso2022", "macroman" };

} // namespace

const std::vector<TidyControlRow>& tidyControlTable()
{
    return kControls;
}

// Finds a row by a linear search with an exact, case-sensitive match. The pointer refers into the
// constant table, so the caller does not own it; an unknown name gives null and has to be checked
// for.
const TidyControlRow* tidyControlRow(const QString& control)
{
    for (const auto& row : kControls)
        if (control == QLatin1String(row.control))
            return &row;
    return nullptr;
}

// Index 0 is the General tab, and indexes 1 to 5 match the tab number in the table's rows. The
// tips and the frame captions run parallel to this list, so all three have to change together.
const QStringList& tidyTabCaptions()
{
    static const QStringList captions = { "General", "Markup", "Cleanup", "Encoding", "Layout", "Operation" };
    return captions;
}

const QStringList& tidyTabTips()
{
    static const QStringList tips = { "Sets general options", "Set markup options", "Set cleanup options",
        "Set encoding options", "Set layout options", "Set operation options" };
    return tips;
}

const QStringList& tidyFrameCaptions()
{
    static const QStringList captions = { "Validation Options and Configurations", "Markup Options",
        "Cleanup Options", "Encoding Options", "Layout Options", "Operation Options" };
    return captions;
}

const QStringList& tidyDoctypeEntries()
{
    static const QStringList entries = { "auto", "omit", "strict", "loose" };
    return entries;
}

// Holds only what the drop-down offers. From "utf8" onwards a position in this list differs from
// the engine's number, so a chosen entry is converted by its text through tidyEncodingNumber.
const QStringList& tidyEncodingEntries()
{
    static const QStringList entries = { "raw", "ascii", "utf8", "iso2022", "macroman" };
    return entries;
}

// Doubles as the number table: "No Indent" is 0, "Indent Blocks" 1 and "Auto Indent" 2, so
// rewording an entry also changes which texts tidyIndentNumber recognizes.
const QStringList& tidyIndentEntries()
{
    static const QStringList entries = { "No Indent", "Indent Blocks", "Auto Indent" };
    return entries;
}

int tidyEncodingNumber(const QString& text)
{
    return int(kEncodings.indexOf(text));
}

int tidyIndentNumber(const QString& text)
{
    return int(tidyIndentEntries().indexOf(text));
}

QString tidyEncodingText(int number)
{
    return kEncodings.value(number);
}

QString tidyIndentText(int number)
{
    return tidyIndentEntries().value(number);
}

bool isTidyNumberText(const QString& text)
{
    int digits = 0;
    int points = 0;
    // Digits are compared as ASCII characters, so digits of other scripts, signs and spaces end
    // the scan at once. "2.5" counts two digits and one point and passes; "." has no digit and
    // "1.2.3" has two points, so both fail.
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.'))
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

bool isTickedValue(const QString& value)
{
    // The numeric test comes first, so a text that is not a number as a whole counts as clear,
    // whatever vbVal would read from its beginning.
    return vbIsNumeric(value) && vbVal(value) != 0;
}

TidyControlValues designControlValues()
{
    TidyControlValues values;
    for (const auto& row : kControls)
        values.insert(QLatin1String(row.control), QLatin1String(row.design));
    return values;
}

// Translates a set from engine values into control texts by matching each assignment against the
// rows' option names. An assignment without a control adds nothing, and a control whose option the
// set does not assign is absent from the result, unlike in designControlValues. If an option is
// assigned twice, the later value wins.
TidyControlValues builtInControlValues(const QString& name, bool elementsUpper, bool attributesUpper)
{
    const TidyAssignments set = builtInOptionSet(name, elementsUpper, attributesUpper);
    if (set.isEmpty())
        return {};
    TidyControlValues values;
    // Three controls share the option Doctype. The set's value belongs in the combo, so the check
    // box is put to clear and the identifier to empty here, and the loop passes both over;
    // otherwise a value such as "auto" would convert to true and tick the box.
    values.insert(QStringLiteral("chkAltDoctype"), QStringLiteral("0"));
    values.insert(QStringLiteral("txtPubIdent"), QString());
    for (const auto& [option, value] : set) {
        for (const auto& row : kControls) {
            if (option != QLatin1String(row.option)
                || QLatin1String(row.control) == QLatin1String("chkAltDoctype")
                || QLatin1String(row.control) == QLatin1String("txtPubIdent"))
                continue;
            QString text;
            // An inverted row swaps the state: for ShowWarnings the value true gives true != true,
            // hence "0", a clear box, and false gives "1".
            if (row.kind == K::Check)
                text = (value.toBool() != row.inverted) ? QStringLiteral("1") : QStringLiteral("0");
            else if (option == QLatin1String("CharEncoding"))
                text = tidyEncodingText(value.toInt());
            else if (option == QLatin1String("Indent"))
                text = tidyIndentText(value.toInt());
            else
                text = value.toString();
            values.insert(QLatin1String(row.control), text);
        }
    }
    return values;
}

QString tidyConfigFileText(const TidyControlValues& values, const QDateTime& when, const QLocale& locale)
{
    QString text = QStringLiteral("// Configuration file created from Quorvel for HTMLTidy Validator") + kCrLf
        + QStringLiteral("// Created on ") + locale.toString(when.date(), QLocale::ShortFormat)
        + QStringLiteral(" at ") + locale.toString(when.time(), QLocale::ShortFormat) + kCrLf + kCrLf;
    const auto valueOf = [&](const char* control) { return values.value(QLatin1String(control)); };
    // One line per option, in the engine table's order, under the name the
    // files have always used for it.
    for (const auto& option : tidyOptionTable()) {
        const QString name = QLatin1String(option.storedName);
        QString value;
        // Doctype is written apart from the loop below, since its value comes from one of two
        // boxes chosen by a third. The formal identifier is put in quotation marks; the combo's
        // keyword is not.
        if (QLatin1String(option.property) == QLatin1String("Doctype")) {
            value = isTickedValue(valueOf("chkAltDoctype"))
                ? QLatin1Char('"') + valueOf("txtPubIdent") + QLatin1Char('"')
                : valueOf("cboDoctype");
            text += name + QStringLiteral(": ") + value + kCrLf;
            continue;
        }
        // The first row for the option supplies the line and ends the search. An option that no
        // control sets gets no line at all.
        for (const auto& row : kControls) {
            if (QLatin1String(row.option) != QLatin1String(option.property))
                continue;
            const QString shown = valueOf(row.control);
            if (row.kind == K::Check) {
                value = isTickedValue(shown) != row.inverted ? QStringLiteral("yes") : QStringLiteral("no");
            } else {
                // Leaves the option out altogether: an empty txtAltText writes no line, whereas an
                // empty txtIndentSpaces still writes its name with no value after the colon.
                if (shown.isEmpty() && !row.exportedWhenEmpty)
                    break;
                value = shown;
            }
            text += name + QStringLiteral(": ") + value + kCrLf;
            break;
        }
    }
    return text;
}

QByteArray tidyConfigFileBytes(const TidyControlValues& values, const QDateTime& when, const QLocale& locale)
{
    return TidyCharset::encode(tidyConfigFileText(values, when, locale), "win1252");
}
