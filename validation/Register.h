#pragma once
// Makes the validator reachable by form name from the core's Tools menu
// (core/WindowRegistry.h).
void registerValidationWindows();
