#include "scripts/Register.h"

#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "kit/FormNames.h"
#include "kit/WindowOpener.h"
#include "scripts/frmScript.h"

void registerScriptsWindows()
{
    // One window at a time: a second opening brings the loaded one forward
    // rather than losing what was filled in.
    registerWindow<frmScript>(Forms::frmScript, WindowShape::Single);
    // Tools > "S&cript Editor" (F11) shows it modally; the Scripts toolbar
    // page opens the same window modeless.
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 11,
        [] { WindowRegistry::open(Forms::frmScript, WindowRegistry::ShowMode::Modal); });
}
