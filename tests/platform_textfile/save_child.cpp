// A save in a process of its own, for the tests that kill a save: it writes
// the bytes of SOURCE to TARGET with writeFileAtomically and, when told,
// sends itself SIGKILL at one step of the save.
//
// usage: save_child TARGET SOURCE [temporary-write:N | rename | in-place-write:N | remove | slow]
//   temporary-write:N  the N-th write into the temporary, after half its bytes
//   rename             just before the temporary replaces the target
//   in-place-write:N   the N-th write into a hard-linked target, after half its bytes
//   remove             just before a hard-linked save removes its temporary
//   slow               no kill, but writes in small pieces so that a kill from outside lands mid-save
#include "platform/TextFile.h"

#include <QByteArray>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

class KillingOps : public FileOps {
public:
    std::string step;
    int at = 0;
    int temporaryWrites = 0;
    int inPlaceWrites = 0;
    int inPlaceFd = -1;
    size_t piece = 1 << 16;

    ssize_t write(int fd, const void* data, size_t size) override
    {
        size = std::min(size, piece);
        const bool inPlace = fd == inPlaceFd;
        const int n = inPlace ? ++inPlaceWrites : ++temporaryWrites;
        if ((step == "temporary-write" && !inPlace && n == at)
            || (step == "in-place-write" && inPlace && n == at)) {
            FileOps::write(fd, data, size / 2);
            std::raise(SIGKILL);
        }
        return FileOps::write(fd, data, size);
    }
    int rename(const char* from, const char* to) override
    {
        if (step == "rename")
            std::raise(SIGKILL);
        return FileOps::rename(from, to);
    }
    int openForOverwrite(const char* path) override
    {
        inPlaceFd = FileOps::openForOverwrite(path);
        return inPlaceFd;
    }
    int remove(const char* path) override
    {
        if (step == "remove")
            std::raise(SIGKILL);
        return FileOps::remove(path);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    QFile source(QFile::decodeName(argv[2]));
    if (!source.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = source.readAll();
    KillingOps ops;
    if (argc > 3) {
        const std::string mode = argv[3];
        const size_t colon = mode.find(':');
        ops.step = mode.substr(0, colon);
        if (colon != std::string::npos)
            ops.at = std::stoi(mode.substr(colon + 1));
        if (ops.step == "slow")
            ops.piece = 4096;
    }
    const FileResult result = writeFileAtomically(QFile::decodeName(argv[1]), bytes, ops);
    if (!result) {
        std::fprintf(stderr, "%s\n", qPrintable(result.error));
        return 1;
    }
    return 0;
}
