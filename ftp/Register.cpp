#include "ftp/Register.h"

void registerFtpWindows() { }
