#pragma once
// The nine markup toolbar pages (General, Fonts, Tables, Frames, Lists,
// Forms, Style, Scripts, Misc): what each keyed button writes at the caret of
// the active document, or which command or window it opens. The text of the
// writing buttons is built by pure functions, so it is checked without a
// window.
#include "core/CaseHelpers.h"
#include "core/GeneratedText.h"

#include <QString>
#include <QStringList>
#include <optional>

// How a button's text meets the document.
enum class MarkupPlacement {
    Insert, // through InsertGeneratedText (colour coding, undo snapshot)
    HomeThenInsert, // the Home key first (caret to the line start, selection dropped)
    LineStartRule, // Home and the indent unit only when the caret stands at its line's start
    Direct, // straight over the selection, caret after it, nothing else
};

struct MarkupButton {
    int toolbar = 0; // 2 to 10
    QString key;
    MarkupPlacement placement = MarkupPlacement::Insert;
};

// The writing button of a toolbar with that key; nothing for buttons that open
// a command or window, and for keys that toolbar does not have.
std::optional<MarkupButton> markupButton(int toolbar, const QString& key);

// What the writing button `key` of `toolbar` puts over `selection`. `indent`
// is the indent unit; `atLineStart` tells the line-start buttons (Header2,
// Data2, Defterm, Def) that the caret stood at its line's start with nothing
// selected. Nothing for keys that do not write.
std::optional<GeneratedText> markupText(int toolbar, const QString& key, const QString& selection,
    const CaseSettings& settings, const QString& indent, bool atLineStart = false);

// "#RRGGBB" of a colour number 0x00BBGGRR, upper-case hexadecimal digits.
QString hexColorText(int colourNumber);

// The web address in the comment line of the "default" style block.
QString styleBlockAddress();

namespace MarkupToolbars {

// The click of a keyed button of Toolbar2 to Toolbar10 on the main window
// (EditorForm); unknown keys and other toolbars do nothing.
void buttonClick(int toolbar, const QString& key);

// The form names of the windows the buttons open, each once.
QStringList windowForms();

} // namespace MarkupToolbars
