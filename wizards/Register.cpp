#include "wizards/Register.h"

#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "kit/FormNames.h"
#include "kit/WindowOpener.h"
#include "wizards/frmTable.h"

void registerWizardsWindows()
{
    // Always modal with the main window as owner, whichever command opens it;
    // each opening starts from the designed state and unloads on leaving.
    registerWindow<frmTable>(Forms::frmTable, WindowShape::ModalFresh);
    // Tools > "&Table Editor" (F6).
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 7,
        [] { WindowRegistry::open(Forms::frmTable, WindowRegistry::ShowMode::Modal); });
}
