#pragma once
// Case of element and attribute names in generated markup. Callers pass
// whole literals with their brackets, slashes, blanks, "=" and punctuation
// ("<TABLE", " border=", "</UL>"); only letters change, one character for
// one character, so offsets into the text stay valid ("ß" never becomes "SS").
#include <QString>

// The two marks of Options > Tag Settings, as pure generators take them.
struct CaseSettings {
    bool elementsUpper = true; // "Elements &UpperCase" checked: element pieces as written
    bool attributesLower = true; // "Attributes L&owerCase" checked: attribute pieces as written

    // The marks as the menus have set them right now (ElementsUpper, AttributesLower).
    static CaseSettings current();
};

// Letter-only, length-preserving case mapping over ASCII and Latin-1 letters;
// every other character is left as it is.
QString upperLetters(const QString& text);
// The same mapping for one character, for scans that fold as they go.
QChar upperLetter(QChar c);
QString lowerLetters(const QString& text);

// Unchanged when elements are upper case, else lower-cased.
QString ElementCase(const QString& text, const CaseSettings& settings);
// Unchanged when attributes are lower case, else upper-cased.
QString AttributeCase(const QString& text, const CaseSettings& settings);

// The same, reading the globals ElementsUpper and AttributesLower.
QString ElementCase(const QString& text);
QString AttributeCase(const QString& text);

// Where `needle` (upper-case ASCII) first stands in upperLetters(text) at or
// after `from`, or -1: the same positions, without building the upper-cased
// copy (no letter outside ASCII upper-cases to an ASCII one), so a search of
// a large page costs no copy of it.
qsizetype indexOfUpperLetters(QStringView text, QLatin1StringView needle, qsizetype from = 0);
