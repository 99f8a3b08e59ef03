#include "elements/Register.h"

#include "core/CoreHooks.h"
#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "elements/CharacterPalette.h"
#include "elements/frmAnchor.h"
#include "elements/frmAttr.h"
#include "elements/frmBody.h"
#include "elements/frmComment.h"
#include "elements/frmDateTime.h"
#include "elements/frmElementEditor.h"
#include "elements/frmEmail.h"
#include "elements/frmFont.h"
#include "elements/frmFontList.h"
#include "elements/frmHR.h"
#include "elements/frmMeta.h"
#include "elements/frmQImage.h"
#include "kit/FormNames.h"
#include "kit/WindowOpener.h"

#include <utility>

namespace {

void openModal(const QString& formName)
{
    WindowRegistry::open(formName, WindowRegistry::ShowMode::Modal);
}

// The picture the file pane hands to the next quick image dialog.
QString& pictureForQuickImage()
{
    static QString path;
    return path;
}

} // namespace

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

    // ---- quick dialogs ----
    // Modal over the main window whichever command opens them, built afresh
    // for each use. The markup toolbars' buttons ("HRedit" included) and the
    // Tags menu open them by name.
    registerWindow<frmAnchor>(Forms::frmAnchor, WindowShape::ModalFresh);
    registerWindow<frmFont>(Forms::frmFont, WindowShape::ModalFresh);
    // The style sheet editor's font buttons open the font selection by name;
    // the quick font dialog shows it over itself.
    registerWindow<frmFontList>(Forms::frmFontList, WindowShape::ModalFresh);
    registerWindow<frmComment>(Forms::frmComment, WindowShape::ModalFresh);
    registerWindow<frmEmail>(Forms::frmEmail, WindowShape::ModalFresh);
    registerWindow<frmHR>(Forms::frmHR, WindowShape::ModalFresh);
    registerWindow<frmDateTime>(Forms::frmDateTime, WindowShape::ModalFresh);
    // The image dialog opens empty, or filled from a picture the file pane
    // handed over; a picture that cannot be loaded ends the opening.
    registerWindow(Forms::frmQImage, WindowShape::ModalFresh, [](QWidget* owner) -> QWidget* {
        auto* window = new frmQImage(owner);
        const QString picture = std::exchange(pictureForQuickImage(), QString());
        if (!picture.isEmpty() && !window->showForPicture(picture)) {
            delete window;
            return nullptr;
        }
        return window;
    });
    coreHooks().ShowPictureInQuickImage = [](const QString& path) {
        pictureForQuickImage() = path;
        openModal(Forms::frmQImage);
        pictureForQuickImage().clear();
    };
    // Tools > "Quick &Link" (F3), "Quick &Image" (F4), "Quick &Font" (F5),
    // "Co&mment Editor", "&Email Editor".
    const std::pair<int, const QString*> items[] = { { 3, &Forms::frmAnchor }, { 4, &Forms::frmQImage },
        { 5, &Forms::frmFont }, { 13, &Forms::frmComment }, { 14, &Forms::frmEmail } };
    for (const auto& [index, form] : items)
        EditorWindow::setMenuHandler(
            QStringLiteral("mnuToolsItem"), index, [form = *form] { openModal(form); });
    // ---- end of quick dialogs ----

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
