// The validator's engine over a real page with the program's default options.
#include "Bench.h"
#include "platform/tidy/TidyObject.h"
#include "validation/TidyOptionSets.h"

#include <QFile>
#include <cstdio>
#include <ctime>

namespace {

// CPU time of this thread: a fairer comparison with the tidy program's user
// and system time than the wall clock when the machine is busy.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

int runTidy(const QString& path, const QString& outPath)
{
    QString text;
    if (!bench::readPage(path, text))
        return 1;
    TidyObject engine;
    applyBuiltInOptionSet(engine.Options(), kQuorvelDefaultSet, true, false);
    const double cpuStart = threadCpuMs();
    const double start = bench::nowMs();
    const TidyRunResult run = engine.TidyMemToMem(text);
    const double elapsed = bench::nowMs() - start;
    const double cpu = threadCpuMs() - cpuStart;
    if (!run.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(run.error));
        return 1;
    }
    if (!outPath.isEmpty()) {
        QFile out(outPath);
        if (!out.open(QIODevice::WriteOnly) || out.write(run.text.toUtf8()) < 0 || !out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(outPath));
            return 1;
        }
    }
    bench::figure("input_chars", double(text.size()), "chars");
    bench::figure("output_chars", double(run.text.size()), "chars");
    bench::figure("errors", engine.TotalErrors(), "count");
    bench::figure("warnings", engine.TotalWarnings(), "count");
    bench::figure("tidy_cpu_ms", cpu, "ms");
    bench::figure("tidy_ms", elapsed, "ms");
    return 0;
}

} // namespace

QUORVEL_BENCH("tidy", "FILE", [](const QStringList& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: quorvel-bench tidy FILE\n");
        return 2;
    }
    return runTidy(args.at(0), QString());
});

QUORVEL_BENCH("tidy-out", "FILE OUT", [](const QStringList& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: quorvel-bench tidy-out FILE OUT\n");
        return 2;
    }
    return runTidy(args.at(0), args.at(1));
});

// The same option set as a configuration file for the tidy program, so that a
// whole-process comparison runs both with identical options.
QUORVEL_BENCH("tidy-config", "OUT", [](const QStringList& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: quorvel-bench tidy-config OUT\n");
        return 2;
    }
    TidyObject engine;
    applyBuiltInOptionSet(engine.Options(), kQuorvelDefaultSet, true, false);
    QFile out(args.at(0));
    if (!out.open(QIODevice::WriteOnly) || out.write(engine.Options().configText().toUtf8()) < 0 || !out.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(0)));
        return 1;
    }
    return 0;
});
