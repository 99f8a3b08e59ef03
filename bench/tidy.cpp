// The validator's engine over a real page with the program's default options,
// run as the validator runs it: in the worker process, its start included.
#include "Bench.h"
#include "platform/tidy/TidyObject.h"
#include "platform/tidy/TidyWorker.h"
#include "validation/TidyOptionSets.h"

#include <QFile>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

// CPU time of this thread and of the finished workers: a fairer comparison
// with the tidy program's user and system time than the wall clock when the
// machine is busy.
double cpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    rusage children {};
    getrusage(RUSAGE_CHILDREN, &children);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6 + ms(children.ru_utime) + ms(children.ru_stime);
}

int runTidy(const QString& path, const QString& outPath)
{
    QString text;
    if (!bench::readPage(path, text))
        return 1;
    TidyObject engine;
    applyBuiltInOptionSet(engine.Options(), kQuorvelDefaultSet, true, false);
    const double cpuStart = cpuMs();
    const double start = bench::nowMs();
    TidyWorker::End end = TidyWorker::End::Finished;
    QString why;
    const TidyRunResult run = TidyWorker::runAndWait(engine, text, &end, &why);
    const double elapsed = bench::nowMs() - start;
    const double cpu = cpuMs() - cpuStart;
    if (end != TidyWorker::End::Finished) {
        std::fprintf(stderr, "the worker did not finish: %s\n", qPrintable(why));
        return 1;
    }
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
    if (!out.open(QIODevice::WriteOnly) || out.write(engine.Options().configText().toUtf8()) < 0
        || !out.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(0)));
        return 1;
    }
    return 0;
});
