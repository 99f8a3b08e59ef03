#include "elements/Register.h"

#include "editor/EditorWindow.h"
#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "elements/frmElementEditor.h"

void registerElementsWindows()
{
    // Modeless and owned by the main window, whichever command opens it; an
    // open one is brought to the front rather than opened twice.
    WindowRegistry::registerOpener(QStringLiteral("frmElementEditor"), [](WindowRegistry::ShowMode) {
        if (QWidget* open = WindowRegistry::find(QStringLiteral("frmElementEditor"))) {
            open->raise();
            open->activateWindow();
            return;
        }
        auto* window = new frmElementEditor(EditorForm);
        WindowRegistry::loaded(window);
        window->show();
    });
    // Tools > "Tag Editor" (Ctrl+F1).
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 0,
        [] { WindowRegistry::open(QStringLiteral("frmElementEditor"), WindowRegistry::ShowMode::Modeless); });
}
