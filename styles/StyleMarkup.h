#pragma once
// The text of the class and id rule dialog and of the style sheet link dialog.
#include "core/CaseHelpers.h"
#include "core/GeneratedText.h"

#include <QString>

// "." and the name for "class", "#" and the name for any other kind ("id");
// the name as typed.
QString classSelectorFor(const QString& kind, const QString& name);

// The rule skeleton for a class or id suffix: with a selector, the rule of
// that selector from the selector list (the suffix between the element and a
// pseudo-class; "" for a selector the list does not hold); document wide, "*"
// and the suffix. Either way " {", two line breaks, "}" and a line break.
QString classRule(const QString& classSelector, bool withSelector, const QString& selector,
    const CaseSettings& caseSettings);

// One LINK element tying a style sheet to the page: rel, type, href and title
// in that order, the values as typed and never escaped, no line break; the
// caret behind it.
GeneratedText styleLinkMarkup(const QString& href, const QString& title, const CaseSettings& caseSettings);
