#include "ftp/Register.h"

#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "ftp/FtpDialogs.h"
#include "ftp/frmFtpFirewall.h"
#include "ftp/frmFtpMain.h"
#include "kit/FormNames.h"
#include "kit/WindowOpener.h"

void registerFtpWindows()
{
    // Modeless and without an owner; the opener marks it loaded, so the
    // main window's shut-down unloads it in its order.
    registerWindow<frmFtpMain>(Forms::frmFtpMain, WindowShape::SingleUnowned);
    // Kept loaded, hidden, until Host Setup or the FTP window ends.
    registerWindow<frmFtpFirewall>(Forms::frmFtpFirewall, WindowShape::Single);
    // Built afresh at each opening; they hand back through the FTP window.
    registerWindow<frmFtpAttr>(Forms::frmFtpAttr, WindowShape::ModalFresh);
    registerWindow<frmFtpCommands>(Forms::frmFtpCommands, WindowShape::ModalFresh);
    registerWindow<frmFtpRename>(Forms::frmFtpRename, WindowShape::ModalFresh);
    // Tools > "FTP" (Ctrl+F11).
    EditorWindow::setMenuHandler(QStringLiteral("mnuToolsItem"), 18,
        [] { WindowRegistry::open(Forms::frmFtpMain, WindowRegistry::ShowMode::Modeless); });
}
