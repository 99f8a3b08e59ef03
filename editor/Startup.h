#pragma once
// Start-up: one instance per user, the choice of the main window's variant,
// the fall-back to the window without the pane, and the command line.
#include "editor/BrowserView.h"

#include <QString>
#include <QStringList>
#include <memory>

class EditorWindow;
class QLockFile;

namespace Startup {

// Holds the single-instance lock (a lock file in the user's runtime folder)
// for as long as it lives.
class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    // False when another running instance holds the lock.
    bool acquire();
    static QString lockPath();

private:
    std::unique_ptr<QLockFile> m_lock;
};

enum class Variant { WithPane, WithoutPane };
// From "Option3(0)": empty or true keeps the pane; false, or a value that
// cannot be read as true or false, leaves it out.
Variant chosenVariant();

// The pane from the plugin found beside the program (or in its lib/quorvel
// folder). The factory gives nullptr when the plugin cannot be loaded or
// cannot make a view.
PaneFactory pluginPaneFactory();
// Where the plugin is looked for, and the last load error (for diagnosis).
QStringList pluginCandidates();
// One more place to look, after the program's own; it counts only before the
// plugin's first load (a program started from elsewhere than its folder).
void addPluginCandidate(const QString& path);
QString pluginLoadError();

// Creates the main window of the chosen variant, sets EditorForm to it and
// runs its load (the window shows itself). With the pane chosen but no view
// to be had, the half-built window is dropped and the one without the pane
// loads instead, without a message. Returns EditorForm; nullptr only when no
// window could be made. The caller owns the window.
EditorWindow* loadMainWindow(const PaneFactory& paneFactory);

// The one file named on the command line (the first argument after the
// program), made absolute; empty when none is given.
QString commandLineFile(const QStringList& arguments);

} // namespace Startup
