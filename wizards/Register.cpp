#include "wizards/Register.h"

#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "kit/FormNames.h"
#include "kit/WindowOpener.h"
#include "wizards/frmForms.h"
#include "wizards/frmFrame.h"
#include "wizards/frmList.h"
#include "wizards/frmQTable.h"
#include "wizards/frmTable.h"

void registerWizardsWindows()
{
    // The wizards are modal with the main window as owner, whichever command
    // opens them; each opening starts from the designed state and unloads on
    // leaving.
    registerWindow<frmTable>(Forms::frmTable, WindowShape::ModalFresh);
    registerWindow<frmQTable>(Forms::frmQTable, WindowShape::ModalFresh); // the "Quick Table" button
    registerWindow<frmFrame>(Forms::frmFrame, WindowShape::ModalFresh);
    registerWindow<frmList>(Forms::frmList, WindowShape::ModalFresh);

    // Tools > "&Table Editor" (F6), "F&rame Editor" (F7), "&List Editor" (F12);
    // the Frames and Lists toolbar buttons run these items.
    const struct {
        int item;
        const QString& form;
    } items[] = { { 7, Forms::frmTable }, { 8, Forms::frmFrame }, { 12, Forms::frmList } };
    for (const auto& i : items) {
        const QString form = i.form;
        EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), i.item,
            [form] { WindowRegistry::open(form, WindowRegistry::ShowMode::Modal); });
    }

    // ---- form editor ----
    // Modeless beside the main window, so the user goes on editing and
    // switching documents while building a form; a second opening raises it.
    // Tools > "&Form Editor" (F8); the Forms toolbar button runs that item.
    registerWindow<frmForms>(Forms::frmForms, WindowShape::SingleModeless);
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 9,
        [] { WindowRegistry::open(Forms::frmForms, WindowRegistry::ShowMode::Modeless); });
    // ---- end of form editor ----
}
