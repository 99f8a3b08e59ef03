#pragma once
// The main window as tests and benchmarks build it: offscreen, its load run,
// EditorForm pointing at it, and a stand-in for the web engine when the
// variant with the browser pane is wanted.
#include "editor/BrowserView.h"

#include <QString>
#include <memory>

class EditorWindow;
class QWidget;

// withPane gives frmEditor with a stand-in view (no web engine), else
// frmEditor_nb. The caller owns the window; EditorForm is cleared first.
std::unique_ptr<EditorWindow> createEditorWindowForTest(bool withPane = false);

// A stand-in browser view that records where it was sent.
std::unique_ptr<BrowserView> createFakeBrowserView(QWidget* parent);

// Where the build put the browser pane plugin; empty when the web engine was
// not found at configure time.
QString webPaneBuildPath();
// The program's own plugin factory, also looking where the build put the
// plugin (tests and benchmarks run from other folders than the program).
PaneFactory builtPluginPaneFactory();
