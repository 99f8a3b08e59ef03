/*
 * Declares the load steps with one shared signature, so that MainLoad::run can keep them in a
 * single table of function pointers. They return nothing and hand results on through the window's
 * controls and the core globals, which is why their order matters. The declarations follow the
 * order of that table, and a new step needs an entry there to run.
 */
#pragma once
// The steps of the main window's load, one function each (core/MainLoad.h
// runs them in their order).
class EditorWindow;

namespace MainLoad::Steps {
void SetCaption(EditorWindow& w);
void SetTabMetrics(EditorWindow& w);
void SetTabColors(EditorWindow& w);
void ReadFontSettings(EditorWindow& w);
// Comes before PrepareTemplateBox, which paints with the colours read here.
void ReadColorSettings(EditorWindow& w);
void PlaceIndentSettings(EditorWindow& w);
void PrepareTemplateBox(EditorWindow& w);
void SetDialogCancelError(EditorWindow& w);
void ReadElementCase(EditorWindow& w);
void ReadAttributeCase(EditorWindow& w);
void ReadWordWrap(EditorWindow& w);
void ApplyEditorFont(EditorWindow& w);
void ReadBrowserPaths(EditorWindow& w);
void RestoreWindowPlace(EditorWindow& w);
void MakeToolbarsFlat(EditorWindow& w);
void CreateUndoTables(EditorWindow& w);
void PlaceSplitter(EditorWindow& w);
void BringContainersToFront(EditorWindow& w);
void PlaceTemplateBox(EditorWindow& w);
void PlaceToolbarContainers(EditorWindow& w);
void SizeControls(EditorWindow& w);
void ShowToolbarContainers(EditorWindow& w);
void AppendEditShortcutCaptions(EditorWindow& w);
void ShowWindow(EditorWindow& w);
void LoadToolbarImages(EditorWindow& w);
void SetTemplateCaptionColor(EditorWindow& w);
// Makes ActiveDocument 1; ShowActivePath, FocusActiveBox and RestoreFilePane index by it
// afterwards.
void CreateFirstDocument(EditorWindow& w);
void PlaceTabScrollBar(EditorWindow& w);
void PlaceGroupPane(EditorWindow& w);
void FillSelectorList(EditorWindow& w);
void SetIndentString(EditorWindow& w);
void SetCategoryTabWidth(EditorWindow& w);
void StartTimer(EditorWindow& w);
void ShowActivePath(EditorWindow& w);
void LoadGroupNames(EditorWindow& w);
void ReadColorLevel(EditorWindow& w);
void FocusActiveBox(EditorWindow& w);
void ResetUndoTables(EditorWindow& w);
void EnablePaste(EditorWindow& w);
void RestoreFilePane(EditorWindow& w);
void OpenCommandLineFile(EditorWindow& w);
} // namespace MainLoad::Steps
