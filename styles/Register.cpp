#include "styles/Register.h"

void registerStylesWindows() { }
