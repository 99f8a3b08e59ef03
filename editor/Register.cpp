#include "editor/Register.h"

#include "core/DocumentSlots.h"
#include "editor/DocumentTabs.h"
#include "editor/EditMenu.h"
#include "editor/EditorWindow.h"
#include "editor/FileMenu.h"
#include "editor/OptionsMenu.h"
#include "editor/TagSettingsMenu.h"
#include "editor/TagsMenu.h"
#include "editor/ToolsMenu.h"
#include "editor/frmUserDef.h"
#include "kit/FormNames.h"
#include "kit/WindowOpener.h"

void registerEditor()
{
    EditMenu::registerHandlers();
    registerFileMenu();
    registerTagsMenu();
    registerTagSettings();
    ToolsMenu::registerHandlers();
    OptionsMenu::registerHandlers();
    registerWindow<frmUserDef>(Forms::frmUserDef, WindowShape::ModalFresh);
    EditorWindow::setMenuHandler(QStringLiteral("mnuViewItem"), 7, [] { NextDocument(); });
    EditorWindow::setMenuHandler(QStringLiteral("mnuViewItem"), 8, [] { PreviousDocument(); });
}
