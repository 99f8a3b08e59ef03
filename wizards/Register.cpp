#include "wizards/Register.h"

#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "kit/FormNames.h"
#include "kit/WindowOpener.h"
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
}
