#include "core/Register.h"

#include "core/OpenDocument.h"
#include "core/Render.h"
#include "core/SaveDocument.h"
#include "core/Selectors.h"
#include "core/StatusLine.h"
#include "core/Undo.h"

void registerCore()
{
    registerColourHooks();
    registerUndoHooks();
    StatusLine::registerHooks();
    registerSelectorList();
}
