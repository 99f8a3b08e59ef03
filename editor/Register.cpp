/*
 * Connects the editor's commands and windows to the menus and registries. Most modules register
 * their own handlers; the moves between documents and a few windows are registered here directly.
 * What is stored are functions that run later, when a menu entry, window or hook is used.
 */
#include "editor/Register.h"

#include "core/CoreHooks.h"
#include "core/DocumentSlots.h"
#include "editor/DocumentTabs.h"
#include "editor/EditMenu.h"
#include "editor/EditorWindow.h"
#include "editor/FileGroups.h"
#include "editor/FileMenu.h"
#include "editor/FilePaneMenus.h"
#include "editor/OptionsMenu.h"
#include "editor/Preview.h"
#include "editor/TagSettingsMenu.h"
#include "editor/TagsMenu.h"
#include "editor/ToolsMenu.h"
#include "editor/frmBrowse.h"
#include "editor/frmSettings.h"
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
    FilePane::registerMenuHandlers();
    FileGroups::registerHooks();
    registerWindow<frmUserDef>(Forms::frmUserDef, WindowShape::ModalFresh);
    EditorWindow::setMenuHandler(QStringLiteral("mnuViewItem"), 7, [] { NextDocument(); });
    EditorWindow::setMenuHandler(QStringLiteral("mnuViewItem"), 8, [] { PreviousDocument(); });
    Preview::registerHandlers();
    // StartBrowser looks this window up by the same name to close it once a browser has been
    // picked.
    registerWindow<frmBrowse>(Forms::frmBrowse, WindowShape::SingleModeless);
    // The settings dialog may be loaded hidden already, as the holder of its values.
    WindowRegistry::registerOpener(
        Forms::frmSettings, [](WindowRegistry::ShowMode) { frmSettings::showModal(); });
    // The returned holder is dropped; the hook calls holder() only for its effect.
    coreHooks().PlaceIndentSettings = [] { frmSettings::holder(); };
}
