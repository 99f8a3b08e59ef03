#pragma once
// The main window's close: store the pane folder and the window place, close
// every document with its save prompts (a Cancel keeps the program running),
// delete the preview copies this process wrote, unload the other windows in their fixed order,
// release the validator and end.
#include <QString>
#include <QStringList>
#include <functional>

class EditorWindow;
class QCloseEvent;

namespace Shutdown {

// The windows unloaded one after the other; the validator's three windows are
// not among them (they end with the program, without their own close).
const QStringList& unloadOrder();

inline const QString kPreviewCopyName = QStringLiteral("QUORVEL_TEMP.HTM");

// The close request of either variant. Ignores the event when a prompt was cancelled.
void onCloseRequest(EditorWindow& window, QCloseEvent* event);

// Seams: what ends the program (default: leave the event loop), and a
// recorder that hears the name of each step as it runs.
void setProgramEnd(std::function<void()> end);
void setRecorder(std::function<void(const QString& step)> recorder);

} // namespace Shutdown
