#pragma once
// The Tags menu: wraps the selection of the active document in one simple
// element, writes a bare start or end tag around it, or puts a paragraph
// mark, a line break or a non-breaking space over it.
#include "core/CaseHelpers.h"
#include "core/GeneratedText.h"

#include <QString>
#include <optional>

// What item `index` of mnuTagsItem puts over `selection`; nothing for the
// separators, the date and time item and indexes outside the menu.
std::optional<GeneratedText> tagsItemText(int index, const QString& selection, const CaseSettings& settings);

// The Click of mnuTagsItem on the main window.
void mnuTagsItem_Click(int index);

// Plugs every Tags item into the main window's menu handlers.
void registerTagsMenu();
