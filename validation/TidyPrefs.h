#pragma once
// The option controls of the validator's preferences as one table, and the
// texts built from the controls' values without a window: the values of the
// built-in option sets, the reading of combo texts and number boxes, and the
// HTML Tidy configuration file the preferences export.
//
// A control's value is its text (a box, a combo) or its state as decimal
// text ("0" clear, "1" ticked), as option sets store it.
#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

enum class TidyControlKind {
    Check, // a check box; its option is true when ticked (or when clear, if inverted)
    Text, // a text box whose option takes its text; the empty text clears
    Number, // a right-aligned box of a whole number of 0 or more
    Combo, // an editable combo whose option is set by its text
};

struct TidyControlRow {
    const char* control; // the control's name
    const char* storedKey; // the key an option set stores its value under
    const char* option; // the engine option the control sets
    TidyControlKind kind;
    int tab; // 1 Markup ... 5 Operation
    const char* caption; // the check box's caption or the box's label
    const char* design; // the value the window is built with
    int maxLength = 0; // for number boxes
    bool inverted = false; // the option is true when the box is clear
    bool exportedWhenEmpty = true; // the configuration file has its line also when the box is empty
};

// The 38 controls in the order option sets store them.
const std::vector<TidyControlRow>& tidyControlTable();
const TidyControlRow* tidyControlRow(const QString& control);

// The six tabs' captions and tips, "General" first.
const QStringList& tidyTabCaptions();
const QStringList& tidyTabTips();
const QStringList& tidyFrameCaptions();

// The entries of the combos' lists.
const QStringList& tidyDoctypeEntries();
const QStringList& tidyEncodingEntries();
const QStringList& tidyIndentEntries();

// The engine's number for a combo's text (exact match); -1 for any other text.
// "latin1" is an encoding, though not in the list.
int tidyEncodingNumber(const QString& text);
int tidyIndentNumber(const QString& text);
// The combo text for an engine number; empty when out of range.
QString tidyEncodingText(int number);
QString tidyIndentText(int number);

// What a number box accepts: decimal digits with at most one decimal point,
// nothing else ("2", "2.5", ".5"; not "", "-1", "1e1", " 2").
bool isTidyNumberText(const QString& text);

// A stored check-box value read as the box's state: a number other than 0 ticks it.
bool isTickedValue(const QString& value);

using TidyControlValues = QMap<QString, QString>; // by control name

// The values of every control as the window is built.
TidyControlValues designControlValues();

// The values a built-in set puts into the controls; empty for any other name.
TidyControlValues builtInControlValues(const QString& name, bool elementsUpper, bool attributesUpper);

// The configuration file the preferences export for these values: the
// two-line header with the date and time of `when` in the locale's short
// forms, an empty line, one line per option; every line ends with CR LF.
QString tidyConfigFileText(const TidyControlValues& values, const QDateTime& when, const QLocale& locale);
// The same as 8-bit text (windows-1252, a character it cannot hold as &#N;).
QByteArray tidyConfigFileBytes(const TidyControlValues& values, const QDateTime& when, const QLocale& locale);
