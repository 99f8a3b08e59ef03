#include "elements/Register.h"

#include "core/CoreHooks.h"
#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "elements/frmAnchor.h"
#include "elements/frmComment.h"
#include "elements/frmDateTime.h"
#include "elements/frmElementEditor.h"
#include "elements/frmEmail.h"
#include "elements/frmFont.h"
#include "elements/frmFontList.h"
#include "elements/frmHR.h"
#include "elements/frmQImage.h"

#include <QPointer>

namespace {

// The quick dialogs: modal over the main window whichever command opens
// them, loaded for one use and gone after it.
template <typename Window> void registerQuickDialog(const QString& formName)
{
    WindowRegistry::registerOpener(formName, [](WindowRegistry::ShowMode) {
        QPointer<Window> window = new Window(EditorForm);
        WindowRegistry::loaded(window);
        window->exec();
    });
}

void openModal(const char* formName)
{
    WindowRegistry::open(QLatin1String(formName), WindowRegistry::ShowMode::Modal);
}

} // namespace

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
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 0, [] { openModal("frmElementEditor"); });

    registerQuickDialog<frmAnchor>(QStringLiteral("frmAnchor"));
    registerQuickDialog<frmQImage>(QStringLiteral("frmQImage"));
    registerQuickDialog<frmFont>(QStringLiteral("frmFont"));
    registerQuickDialog<frmComment>(QStringLiteral("frmComment"));
    registerQuickDialog<frmEmail>(QStringLiteral("frmEmail"));
    registerQuickDialog<frmHR>(QStringLiteral("frmHR"));
    registerQuickDialog<frmDateTime>(QStringLiteral("frmDateTime"));
    // Tools > "Quick &Link" (F3), "Quick &Image" (F4), "Quick &Font" (F5),
    // "Co&mment Editor", "&Email Editor"; the toolbar buttons call the same items.
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 3, [] { openModal("frmAnchor"); });
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 4, [] { openModal("frmQImage"); });
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 5, [] { openModal("frmFont"); });
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 13, [] { openModal("frmComment"); });
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 14, [] { openModal("frmEmail"); });

    // A picture double-clicked in the file pane opens the image dialog filled in.
    coreHooks().ShowPictureInQuickImage = [](const QString& path) {
        QPointer<frmQImage> window = new frmQImage(EditorForm);
        WindowRegistry::loaded(window);
        if (!window->showForPicture(path)) {
            delete window.data();
            return;
        }
        window->exec();
    };
}
