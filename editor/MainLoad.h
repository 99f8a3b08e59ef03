#pragma once
// The main window's load: its steps in their fixed order, each a named call.
// Steps whose work comes from outside the editor call their hooks
// (core/CoreHooks.h).
#include <QString>
#include <QStringList>
#include <functional>

class EditorWindow;

namespace MainLoad {

// The steps' names in the order they run.
const QStringList& stepNames();

// Runs the load on the window (EditorForm already points at it). The window
// shows itself part-way, as its load always did.
void run(EditorWindow& window);

// A recorder hears each step's name as it starts (tests check the order).
void setRecorder(std::function<void(const QString& step)> recorder);

// The absolute path named on the command line; empty for none. Set before the load.
void setCommandLineFile(const QString& absolutePath);
QString commandLineFile();

// The home folder, shown when no pane folder is stored or the stored one is gone.
QString fallbackPaneFolder();

} // namespace MainLoad
