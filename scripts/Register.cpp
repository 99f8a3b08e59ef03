#include "scripts/Register.h"

#include "editor/EditorWindow.h"
#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "scripts/frmScript.h"

#include <QPointer>

namespace {

void openScriptWindow(WindowRegistry::ShowMode mode)
{
    // One window at a time: a second opening brings the loaded one forward
    // rather than losing what was filled in.
    if (QWidget* loaded = WindowRegistry::find(QStringLiteral("frmScript"))) {
        loaded->show();
        loaded->raise();
        loaded->activateWindow();
        return;
    }
    auto* window = new frmScript(EditorForm);
    WindowRegistry::loaded(window);
    if (mode == WindowRegistry::ShowMode::Modal) {
        window->exec();
        return;
    }
    window->setModal(false);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void registerScriptsWindows()
{
    WindowRegistry::registerOpener(QStringLiteral("frmScript"), openScriptWindow);
    // Tools > "S&cript Editor" (F11) shows it modally; the Scripts toolbar
    // page opens the same window modeless.
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 11,
        [] { WindowRegistry::open(QStringLiteral("frmScript"), WindowRegistry::ShowMode::Modal); });
}
