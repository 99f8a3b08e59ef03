#include "styles/Register.h"

#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "kit/FormNames.h"
#include "kit/WindowOpener.h"
#include "styles/frmStyClass.h"
#include "styles/frmStyLink.h"
#include "styles/frmStyles.h"

void registerStylesWindows()
{
    // One style sheet editor at a time, in the mode its command asks: the
    // Style toolbar's "editor" button opens it modeless, Tools > "&Style
    // Editor" (F9) modal. A second opening brings the open one forward.
    registerWindow<frmStyles>(Forms::frmStyles, WindowShape::Single);
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 10,
        [] { WindowRegistry::open(Forms::frmStyles, WindowRegistry::ShowMode::Modal); });
    // The Style toolbar's "link", "class" and "id" buttons (ClassKind set first).
    registerWindow<frmStyLink>(Forms::frmStyLink, WindowShape::ModalFresh);
    registerWindow<frmStyClass>(Forms::frmStyClass, WindowShape::ModalFresh);
}
