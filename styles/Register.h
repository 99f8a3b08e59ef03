#pragma once
// The style sheet editor's windows and the commands that open them.
void registerStylesWindows();
