#pragma once
// The list editor's text: an ordered or unordered list of the items as typed.
#include "wizards/TableMarkup.h"

#include <span>

// One entry of the numbering or bullet list: the text the drop-down shows
// and the type value it writes ("" writes no type attribute). The list shows
// these very texts and the text is read back against them, so they are one
// set of literals, blanks and all.
struct ListTypeEntry {
    const char* entry;
    const char* value;
};
std::span<const ListTypeEntry> numberingEntries(); // Combo1, "None" first
std::span<const ListTypeEntry> bulletEntries(); // Combo2, "none" first

// The type value of a shown entry; "" for "None", "none" and any text not in the list.
QString listTypeValue(std::span<const ListTypeEntry> entries, const QString& shown);

struct ListOptions {
    bool ordered = true;
    QString typeValue; // "" for no type attribute
    QStringList items; // one per shown box, as typed
};

// The opening tag ("<OL>" or "<OL type=\"a\">", the type value never
// case-converted), one line per item of the indent, "<LI>" and the item's
// text (no closing tag), the closing tag; each line ends with a line feed and
// the block with a further CR LF. Nothing is trimmed or escaped. The caret
// stays behind the block.
GeneratedText listMarkup(const ListOptions& options, const CaseSettings& caseSettings, const QString& indent);
