#include "dialogs/Register.h"

void registerDialogs() { }
