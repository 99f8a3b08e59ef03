/*
 * Adapts the dictionary's templates for the element list window, and picks a typing colour from
 * the caret's place in the text and the colour level.
 */
#include "elements/ElementListText.h"

#include "core/Globals.h"
#include "elements/Dictionary.h"
#include "platform/LineBreak.h"

#include <algorithm>

namespace elements {

std::optional<GeneratedText> elementListTemplate(
    const QString& entry, const QString& wrapped, const CaseSettings& settings)
{
    std::optional<GeneratedText> made = elementTemplate(entry, wrapped, settings);
    const ElementRow* row = made ? findElement(entry) : nullptr;
    // The template already ends in one CR LF, so "x" becomes "x<BR>" followed by two.
    if (row && row->kind == TemplateKind::BreakLine)
        made->text += kCrLf;
    return made;
}

bool caretInsideTag(const QString& text, int caret)
{
    // The caret is clamped to the text first. At 0 or below the index starts at -1, so the loop
    // never runs and the answer is outside.
    for (qsizetype i = std::min<qsizetype>(std::max(caret, 0), text.size()) - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<'))
            return true;
        if (c == QLatin1Char('>'))
            return false;
    }
    return false;
}

QString attributeTypingColor(bool insideTag, std::optional<ColorCodingLevel> level)
{
    if (!insideTag || !level)
        return TextColor;
    switch (*level) {
    case ColorCodingLevel::None:
        return TextColor;
    case ColorCodingLevel::Minimal:
        return TagColor;
    case ColorCodingLevel::Full:
        return AttributeColor;
    }
    return TextColor;
}

} // namespace elements
