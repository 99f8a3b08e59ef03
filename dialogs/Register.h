#pragma once
// The editor's own dialogs and the commands that open them.
void registerDialogs();
