#pragma once
// One write of the settings kill test, built alike by the test and by the
// child: every key of one section set to a value naming its write.
#include <QString>

inline constexpr int kBurstKeys = 200;

inline QString burstKey(int key)
{
    return QStringLiteral("Key %1").arg(key);
}

inline QString burstValue(int write, int key)
{
    return QStringLiteral("write %1, key %2, with text to make the file some pages long").arg(write).arg(key);
}
