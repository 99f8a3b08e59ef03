#include "core/Register.h"

#include "core/StatusLine.h"

void registerCore()
{
    // Paste follows the clipboard from the first tick of the timer on.
    StatusLine::watchClipboard();
}
