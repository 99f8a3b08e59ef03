#pragma once
// The Edit menu's commands on the active document's box. The same handlers
// serve the menu bar, the box's pop-up menu, the keyboard shortcuts routed
// by the key handler and the main toolbar's buttons.
namespace EditMenu {

void Undo();
// Cut and Copy put the selection on the clipboard with plain line feeds.
void Cut();
void Copy();
// Replaces the selection by the clipboard's text and re-renders the
// document with the caret after the pasted text and the view kept.
void Paste();
void SelectAll();
// Indent unit at the start of each selected line (only the first one with
// word wrap on); Unindent takes one leading blank or tab from each.
void Indent();
void Unindent();
// Selects the tag around the caret, "<" to ">".
void SelectCurrentTag();

// Sets the items' handlers for every main window.
void registerHandlers();

} // namespace EditMenu
