#include "wizards/Register.h"

#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "wizards/frmFrame.h"
#include "wizards/frmList.h"
#include "wizards/frmQTable.h"
#include "wizards/frmTable.h"

#include <QPointer>

namespace {

// The wizards are always modal with the main window as owner, whichever
// command opens them; each opening starts from the designed state and
// unloads on leaving.
template <typename Window> void registerModal(const char* formName)
{
    WindowRegistry::registerOpener(QLatin1String(formName), [](WindowRegistry::ShowMode) {
        QPointer<Window> window = new Window(EditorForm);
        window->exec();
    });
}

void openModal(const char* formName)
{
    WindowRegistry::open(QLatin1String(formName), WindowRegistry::ShowMode::Modal);
}

} // namespace

void registerWizardsWindows()
{
    registerModal<frmTable>("frmTable");
    registerModal<frmQTable>("frmQTable"); // the Tables toolbar's "Quick Table" button
    registerModal<frmFrame>("frmFrame");
    registerModal<frmList>("frmList");
    // Tools > "&Table Editor" (F6), "F&rame Editor" (F7), "&List Editor" (F12);
    // the Frames and Lists toolbar buttons run these items.
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 7, [] { openModal("frmTable"); });
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 8, [] { openModal("frmFrame"); });
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 12, [] { openModal("frmList"); });
}
