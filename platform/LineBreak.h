#pragma once
// The line break the program writes: generated markup, reports, protocol
// lines and saved files all end their lines with CR LF.
#include <QString>

inline const QString kCrLf = QStringLiteral("\r\n");
