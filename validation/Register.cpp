#include "validation/Register.h"

#include "editor/EditorWindow.h"
#include "core/WindowRegistry.h"
#include "validation/frmTidyValidate.h"

#include <QPointer>

void registerValidationWindows()
{
    // Modeless and without an owner, whichever command opens it; a second
    // opening brings the open validator to the front. The main window's
    // shut-down does not unload it one by one, so it is not listed there.
    WindowRegistry::registerOpener(QStringLiteral("frmTidyValidate"), [](WindowRegistry::ShowMode) {
        static QPointer<frmTidyValidate> open;
        if (!open) {
            open = new frmTidyValidate(nullptr);
            open->setAttribute(Qt::WA_DeleteOnClose);
        }
        open->show();
        open->raise();
        open->activateWindow();
    });
    // Tools > "HTML Tidy".
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 20,
        [] { WindowRegistry::open(QStringLiteral("frmTidyValidate"), WindowRegistry::ShowMode::Modeless); });
}
