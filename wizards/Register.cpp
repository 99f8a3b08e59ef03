#include "wizards/Register.h"

#include "editor/EditorWindow.h"
#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "wizards/frmTable.h"

#include <QPointer>

void registerWizardsWindows()
{
    // Always modal with the main window as owner, whichever command opens it;
    // each opening starts from the designed state and unloads on leaving.
    WindowRegistry::registerOpener(QStringLiteral("frmTable"), [](WindowRegistry::ShowMode) {
        QPointer<frmTable> window = new frmTable(EditorForm);
        window->exec();
    });
    // Tools > "&Table Editor" (F6).
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 7,
        [] { WindowRegistry::open(QStringLiteral("frmTable"), WindowRegistry::ShowMode::Modal); });
}
