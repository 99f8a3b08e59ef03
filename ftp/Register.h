#pragma once
// The FTP window and the command that opens it.
void registerFtpWindows();
