#pragma once
// The Tags menu: wraps the selection of the active document in one simple
// element, writes a bare start or end tag around it, or puts a paragraph
// mark, a line break or a non-breaking space over it.
#include "core/CaseHelpers.h"

#include <QString>
#include <optional>

struct TagsItemText {
    QString text;
    int caretBack = 0; // how far the caret goes back from the end of the insertion
    bool operator==(const TagsItemText&) const = default;
};

// What item `index` of mnuTagsItem puts over `selection`; nothing for the
// separators, the date and time item and indexes outside the menu.
std::optional<TagsItemText> tagsItemText(int index, const QString& selection, const CaseSettings& settings);

// The Click of mnuTagsItem on the main window.
void mnuTagsItem_Click(int index);

// Plugs every Tags item into the main window's menu handlers.
void registerTagsMenu();
