#pragma once
// The rewrites of element and attribute names already in a text into the
// chosen case.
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
