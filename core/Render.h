#pragma once
// The one road by which generated markup and whole-document rewrites reach an
// editing box: the text is colour-coded at a level, handed to the box in one
// change with redraw off (RedrawGuard, so it always comes back on), and the caret, view and modified mark end
// where the callers rely on them to be.
//
// The work is done on a given box (the functions in the first group), so the
// validator's result view and the tests use it without the main window; the
// routines of the second group run it over WorkText, CaretBackOffset and the
// active document of the main window.
#include "core/GeneratedText.h"
#include "core/Rtf.h"

#include <optional>

class RichTextBox;

// True while RecolorDocument replaces a document; the box's change handler
// skips its line-status update meanwhile.
extern bool ColoringBusy;

// ---- on a given box ----

// Puts `text` over the selection, coded at `level` (as plain text when there
// is no level or the RTF could not be built), sets the typing colour to the
// style's text colour and puts the caret `caretBackOffset` positions before
// the end of the insertion, within [0, end of text]. Returns the caret.
int insertCodedText(RichTextBox& box, const QString& text, std::optional<ColorCodingLevel> level,
    int caretBackOffset, const RtfStyle& style);

// Replaces the whole text, coded at `level` (plain text when there is no
// level or the RTF could not be built, so no line break is ever lost), sets
// the typing colour; caret at 0 and view at the top afterwards.
void setCodedText(
    RichTextBox& box, const QString& text, std::optional<ColorCodingLevel> level, const RtfStyle& style);

// As setCodedText, but the caret, the selection and the first visible line
// are put back as they were (clamped to the new text).
void rerenderCodedText(
    RichTextBox& box, const QString& text, std::optional<ColorCodingLevel> level, const RtfStyle& style);

// Re-colours the lines edited since the box was last coloured at `level`
// with `style`, from the first of them on until a line starts in the state
// it had before; the text, caret and view are untouched. False when the box
// holds no colouring of that level and style to go on from (the caller then
// renders the whole text).
bool recolourChangedLines(RichTextBox& box, ColorCodingLevel level, const RtfStyle& style);

// Makes the box's text `text` by replacing only the stretch where it differs
// from `current` (the box's text now) and re-colouring the lines that
// changed, as recolourChangedLines does. False, with nothing done, when the
// box holds no colouring of that level and style to go on from.
bool replaceDifference(RichTextBox& box, const QString& current, const QString& text, ColorCodingLevel level,
    const RtfStyle& style);

// Scrolls the box so that `line` (0-based) is its first visible line.
void scrollToFirstVisibleLine(RichTextBox& box, int line);

// ---- over the active document ----

// The box of the active document; nullptr without a main window.
RichTextBox* activeDocumentBox();

// The level that the Options > Color Coding marks choose (the first ticked of
// None, Minimal, Full); nothing when none is ticked or there is no main window.
std::optional<ColorCodingLevel> ColorLevel();

// Inserts WorkText at the caret of the active document (over its selection)
// at the menu's level; the caret ends CaretBackOffset positions before the
// end of the insertion. Snapshots the text before the insertion (so Undo
// returns to it) and after it, each with its caret; enables Undo and updates
// the line status. WorkText and CaretBackOffset are left as they are; the
// box's change event marks the document modified.
void InsertGeneratedText();

// The way windows insert: puts the text and its caret offset into WorkText and
// CaretBackOffset and runs InsertGeneratedText().
void InsertGeneratedText(const GeneratedText& generated);

// Replaces the active document's text by WorkText at the menu's level (plain
// text at None) after a snapshot of the text it replaces. The caret ends at 0
// and the view at the top; the tab's modified mark stays as it was; the Undo
// controls follow the history.
void RecolorDocument();
// The same without the snapshot: Undo showing a text of the history.
void RecolorDocumentWithoutSnapshot();
// RecolorDocumentWithoutSnapshot when the active box holds `current`: only
// the stretch where WorkText differs from it is replaced and re-coloured when
// the box's colouring can be carried on. The caret and view are the caller's.
void RecolorDocumentFrom(const QString& current);

// Puts `text` into WorkText and runs RecolorDocument(): the way a window
// replaces the whole active document.
void RecolorDocument(const QString& text);

// RecolorDocument with the caret, selection and first visible line put back.
void RecolorDocumentKeepingView();

// The re-render after typing when the caret went to another line: as
// RecolorDocumentKeepingView of the box's own text (a snapshot first, the
// caret and view kept), but only the lines edited since the last colouring,
// and those an edit recoloured, are coloured again when the box's colouring
// can be carried on; WorkText is then not read or written. Otherwise the
// whole text goes through WorkText as before.
void RecolorEditsKeepingView();

// Replace the active document's text by WorkText with the named level,
// whatever the menu says, keeping the caret, the view and the modified mark.
// No snapshot.
void RenderNone();
void RenderMinimal();
void RenderFull();
