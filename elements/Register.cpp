#include "elements/Register.h"

#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "elements/frmElementEditor.h"
#include "kit/FormNames.h"
#include "kit/WindowOpener.h"

void registerElementsWindows()
{
    // Modeless and owned by the main window, whichever command opens it.
    registerWindow<frmElementEditor>(Forms::frmElementEditor, WindowShape::SingleModeless);
    // Tools > "Tag Editor" (Ctrl+F1).
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 0,
        [] { WindowRegistry::open(Forms::frmElementEditor, WindowRegistry::ShowMode::Modeless); });
}
