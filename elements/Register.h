#pragma once
// Makes the element tools reachable by form name from the core's menus
// (core/WindowRegistry.h) and plugs in their menu items.
void registerElementsWindows();
