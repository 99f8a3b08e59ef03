#include "validation/Register.h"

#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "kit/FormNames.h"
#include "kit/WindowOpener.h"
#include "validation/frmTidyValidate.h"

void registerValidationWindows()
{
    // Modeless and without an owner, whichever command opens it. The main
    // window's shut-down does not unload it one by one, so it is not listed there.
    registerWindow<frmTidyValidate>(Forms::frmTidyValidate, WindowShape::SingleUnowned);
    // Tools > "HTML Tidy".
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 20,
        [] { WindowRegistry::open(Forms::frmTidyValidate, WindowRegistry::ShowMode::Modeless); });
}
