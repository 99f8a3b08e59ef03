#include "elements/Register.h"

#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "elements/frmBody.h"
#include "elements/frmElementEditor.h"
#include "elements/frmMeta.h"
#include "kit/FormNames.h"
#include "kit/WindowOpener.h"

void registerElementsWindows()
{
    // Modeless and owned by the main window, whichever command opens it.
    registerWindow<frmElementEditor>(Forms::frmElementEditor, WindowShape::SingleModeless);
    // Tools > "Tag Editor" (Ctrl+F1).
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 0,
        [] { WindowRegistry::open(Forms::frmElementEditor, WindowRegistry::ShowMode::Modeless); });

    // ---- page body and meta data editors ----
    // Modal over the main window, built afresh for each use. The markup
    // toolbars' "Body" and "Meta" buttons open them by name.
    registerWindow<frmBody>(Forms::frmBody, WindowShape::ModalFresh);
    registerWindow<frmMeta>(Forms::frmMeta, WindowShape::ModalFresh);
    // Tools > "&Meta Editor".
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 16,
        [] { WindowRegistry::open(Forms::frmMeta, WindowRegistry::ShowMode::Modal); });
    // ---- end of page body and meta data editors ----
}
