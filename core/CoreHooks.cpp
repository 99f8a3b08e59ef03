/*
 * Keeps one shared set of hooks, created on first use.
 */
#include "core/CoreHooks.h"

CoreHooks& coreHooks()
{
    static CoreHooks hooks;
    return hooks;
}
