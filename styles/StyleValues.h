#pragma once
// The values the style sheet editor offers: its value lists, by the name of
// the list that shows them, and the sixteen colour names with their colour
// numbers. The window fills its lists from here, and tests read the same rows.
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

struct StyleValueList {
    const char* list; // the combo box's name ("cboFontAbs"; arrays without their index)
    QStringList items;
};

// Every value list in the window, each once.
std::span<const StyleValueList> styleValueLists();
// The items of a list by its name; empty for a name that is none.
QStringList styleValues(const QString& list);

struct NamedColour {
    const char* name;
    int number; // 0x00BBGGRR
};

// The sixteen colour names of HTML 4, in the order of the colour lists.
std::span<const NamedColour> namedColours();
// The colour number of a name from the list as it is shown; nothing for any other text.
std::optional<int> namedColourNumber(const QString& name);

// "#" and two upper-case hexadecimal digits each of red, green and blue of a
// colour number (the low three bytes, red lowest).
QString hexColour(int number);
