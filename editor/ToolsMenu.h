#pragma once
// The Tools menu's own items: the page skeleton (Quick Start), a colour value
// from the colour dialog (Color Editor) and the spell check. The items that
// open windows are wired by the windows' subsystems.
#include "core/CaseHelpers.h"
#include "core/GeneratedText.h"

#include <QString>

namespace ToolsMenu {

// The page skeleton with CR LF breaks, element and attribute pieces cased as
// the settings say; the caret goes back into the empty lines of the body.
GeneratedText quickStartText(const CaseSettings& settings, const QString& indent);
// "#RRGGBB" of a colour number 0x00BBGGRR, upper-case digits.
QString colorValueText(int colourNumber);

void QuickStart();
void ColorValue();
void SpellCheck();

void registerHandlers();

} // namespace ToolsMenu
