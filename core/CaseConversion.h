#pragma once
// Options > Tag Settings: the two case marks, and the three commands that
// rewrite the names already in the active document in the chosen case.
//
// The scans change only letters, one character for one character, so every
// position found while scanning the original text is still valid in the
// converted one; a span is never re-measured after it was converted. The
// contents of script and style elements are program text and never change.
#include "core/CaseHelpers.h"

#include <QString>

// The rewrites as pure functions of the text. Element spans are upper-cased
// when settings.elementsUpper is set (else lower-cased); attribute spans are
// upper-cased when settings.attributesLower is NOT set (else lower-cased).
//
// Elements: every "<" not followed by "!" starts a span up to the next blank,
// "=" or ">" (so the bracket, an end tag's slash and the name).
QString convertedElementCase(const QString& text, const CaseSettings& settings);
// Attributes: inside a tag, outside comments and double-quoted values, a blank
// starts a span up to the next "=" or ">".
QString convertedAttributeCase(const QString& text, const CaseSettings& settings);
// Both, in one scan; element names inside comments are left alone.
QString convertedTagCase(const QString& text, const CaseSettings& settings);

// The commands over the active document. Each shows the wait window, rewrites
// the text through RecolorDocument with the caret and view put back, and
// marks the document modified when the text changed (and only then).
void ConvertElementCase();
void ConvertAttributeCase();
void ConvertTagCase();

// The Click of mnuOptionsTagItem on the main window.
void mnuOptionsTagItem_Click(int index);

// Plugs the Tag Settings items into the main window's menu handlers.
void registerTagSettings();
