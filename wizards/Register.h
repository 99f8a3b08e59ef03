#pragma once
// Makes the page-structure wizards reachable by form name from the core's
// menus and toolbars (core/WindowRegistry.h).
void registerWizardsWindows();
