#pragma once
// The benchmark driver: each job registers a subcommand with its usage line.
// Jobs print their figures as "name value unit" lines, the headline last.
#include <QString>
#include <QStringList>
#include <functional>

namespace bench {

using Command = std::function<int(const QStringList& args)>;

struct Registration {
    Registration(const char* name, const char* usage, Command run);
};

// Prints one figure line: "name value unit".
void figure(const char* name, double value, const char* unit);

// Milliseconds since an arbitrary start, monotonic.
double nowMs();

// The process's resident memory (VmRSS) in MiB; 0 when it cannot be read.
double residentMb();

// A page as the editor opens it (platform/TextFile: UTF-8 when it is, else
// windows-1252, every break as CR LF). False, with the reason on stderr, when
// it cannot be read.
bool readPage(const QString& path, QString& text);

} // namespace bench

#define QUORVEL_BENCH_CAT2(a, b) a##b
#define QUORVEL_BENCH_CAT(a, b) QUORVEL_BENCH_CAT2(a, b)
#define QUORVEL_BENCH(name, usage, fn)                                                                       \
    static ::bench::Registration QUORVEL_BENCH_CAT(s_benchReg_, __LINE__)(name, usage, fn)
