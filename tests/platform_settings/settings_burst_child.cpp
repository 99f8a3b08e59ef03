// Writes the settings store in PATH again and again, until it is killed:
// each write sets every key of one section to the values of that write, in
// one batch. Prints "ready" before the first write; a failed write ends it
// with the error on stderr.
//
// usage: settings_burst_child PATH FIRST-WRITE
#include "BurstValues.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    SettingsStore store(QFile::decodeName(argv[1]));
    std::printf("ready\n");
    std::fflush(stdout);
    for (int write = std::atoi(argv[2]);; ++write) {
        SettingsStore::Batch batch(store);
        for (int key = 0; key < kBurstKeys; ++key)
            store.setValue(QStringLiteral("Quorvel 2.x"), QStringLiteral("Burst"), burstKey(key),
                burstValue(write, key));
        if (const SettingsResult written = batch.commit(); !written) {
            std::fprintf(stderr, "%s\n", qPrintable(written.error));
            return 1;
        }
    }
}
