// Saves the two kill-test texts in turn over TARGET through saveTextFile,
// without end, until it is killed. Prints "ready" once the texts are built;
// a save that fails ends it with the error on stderr.
//
// usage: save_turns_child TARGET
#include "KillTexts.h"
#include "platform/TextFile.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const QString target = QFile::decodeName(argv[1]);
    const QString texts[2] = { killText(0), killText(1) };
    std::printf("ready\n");
    std::fflush(stdout);
    for (unsigned turn = 0;; ++turn) {
        const SaveTextResult saved = saveTextFile(target, texts[turn % 2], TextFormat {});
        if (!saved) {
            std::fprintf(stderr, "%s\n", qPrintable(saved.error));
            return 1;
        }
    }
}
