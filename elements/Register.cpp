#include "elements/Register.h"

#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "elements/frmAttr.h"
#include "elements/frmBody.h"
#include "elements/frmElementEditor.h"
#include "elements/frmMeta.h"
#include "elements/frmSpecChar.h"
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

    // ---- element list and characters palette ----
    // Both stay open beside the main window and write into whichever
    // document is active at the moment; the markup toolbars' "SpecChar"
    // button runs View item 10.
    registerWindow<frmSpecChar>(Forms::frmSpecChar, WindowShape::SingleModeless);
    registerWindow<frmAttr>(Forms::frmAttr, WindowShape::SingleModeless);
    // View > "&Special Characters" (Shift+F3).
    EditorWindow::setMenuHandler(QStringLiteral("mnuViewItem"), 10,
        [] { WindowRegistry::open(Forms::frmSpecChar, WindowRegistry::ShowMode::Modeless); });
    // View > "E&lement / Attribute List" (Shift+F4).
    EditorWindow::setMenuHandler(QStringLiteral("mnuViewItem"), 11,
        [] { WindowRegistry::open(Forms::frmAttr, WindowRegistry::ShowMode::Modeless); });
    // ---- end of element list and characters palette ----
}
