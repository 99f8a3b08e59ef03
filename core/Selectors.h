#pragma once
// The fixed vocabulary of CSS selectors that the style tools offer, and the
// rule skeleton built from a chosen one. Nothing here inserts text: callers
// put SelectorRule over the selection themselves.
#include "core/CaseHelpers.h"

#include <QString>
#include <QStringList>
#include <array>
#include <string_view>

// The 91 selectors in upper case, in list order (ascending character order;
// eight of them element:pseudo).
extern const std::array<std::string_view, 91> kSelectorTable;

// The list as FillSelectorList adds it, each entry through ElementCase.
QStringList selectorEntries(const CaseSettings& settings);

// The rule skeleton for a selector text and a class or id suffix ("" for
// none): an empty text gives the suffix alone; a table entry written wholly
// in upper or wholly in lower case gives the selector in the configured case,
// the suffix, " {", two line breaks, "}" and a line break (the suffix stands
// between element and pseudo name); anything else gives "".
QString selectorRule(const QString& selector, const QString& classSelector, const CaseSettings& settings);

// Appends the selectors to SelectorCombo (without emptying it first).
void FillSelectorList();
// SelectorRule from the text of SelectorCombo and ClassSelector.
void InsertSelectorRule();

// The Click of cboStySelect on the Style toolbar page: puts the rule of the
// chosen selector over the selection of the active document with the caret
// on the empty line inside the braces, then empties the box's text.
void cboStySelect_Click();
