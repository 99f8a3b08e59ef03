#pragma once
// What the element list window writes, without the window: the template of a
// picked element and the colour a picked attribute is typed in.
#include "core/CaseHelpers.h"
#include "core/GeneratedText.h"
#include "core/Rtf.h"

#include <QString>
#include <optional>

namespace elements {

// The element editor's template for the entry around `wrapped`, except that a
// line break ends in two line breaks here (the editor adds its second one when
// its text is sent). Nothing when the entry names no element.
std::optional<GeneratedText> elementListTemplate(
    const QString& entry, const QString& wrapped, const CaseSettings& settings);

// Whether `caret` stands inside a tag of `text`: going back from the
// character before it, a "<" comes before any ">". The start of the text
// counts as outside; a caret beyond the end is taken at the end.
bool caretInsideTag(const QString& text, int caret);

// The colour an attribute is typed in (a decimal colour number, as the
// colour globals hold them): inside a tag the level's own colour (None the
// text colour, Minimal the tag colour, Full the attribute colour), else and
// without a level the text colour.
QString attributeTypingColor(bool insideTag, std::optional<ColorCodingLevel> level);

} // namespace elements
