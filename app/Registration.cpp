/*
 * Calls each library's registration function once, in a fixed sequence with the core first and the
 * FTP windows last, so that an entry point needs one call.
 */
#include "app/Registration.h"

#include "core/Register.h"
#include "dialogs/Register.h"
#include "editor/Register.h"
#include "elements/Register.h"
#include "ftp/Register.h"
#include "scripts/Register.h"
#include "styles/Register.h"
#include "validation/Register.h"
#include "wizards/Register.h"

void registerAll()
{
    registerCore();
    registerEditor();
    registerDialogs();
    registerElementsWindows();
    registerWizardsWindows();
    registerStylesWindows();
    registerScriptsWindows();
    registerValidationWindows();
    registerFtpWindows();
}
