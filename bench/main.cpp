/*
 * Keeps the table of named benchmark commands, gives them their shared clock, page reader and
 * figure printer, and starts the one asked for. Registration objects fill the table; main looks up
 * its first argument there, hands the remaining ones to the command and returns the command's
 * result as the exit code. A missing or unknown name lists the table with each usage text and
 * exits with 2.
 */
#include "Bench.h"
#include "platform/TextFile.h"
#include "platform/tidy/TidyWorker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <map>
#include <string>

namespace bench {
namespace {
struct Entry {
    std::string usage;
    Command run;
};
// A static inside the function is built on first use, so a Registration constructed during static
// start-up in another source file finds the map ready whatever the order.
std::map<std::string, Entry>& registry()
{
    static std::map<std::string, Entry> commands;
    return commands;
}
} // namespace

Registration::Registration(const char* name, const char* usage, Command run)
{
    // A name registered twice keeps the later entry.
    registry()[name] = Entry { usage, std::move(run) };
}

void figure(const char* name, double value, const char* unit)
{
    std::printf("%s %.3f %s\n", name, value, unit);
    // Flushed line by line, so figures already printed reach a pipe even if the command dies
    // later.
    std::fflush(stdout);
}

bool readPage(const QString& path, QString& text)
{
    const ReadTextResult read = readTextFile(path);
    if (!read) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(read.error));
        return false;
    }
    text = read.document.text;
    return true;
}

double nowMs()
{
    // Starts at the first call, so readings mean something only as differences; 1,500,000 ns reads
    // as 1.5.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed() / 1e6;
}

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

} // namespace bench

int main(int argc, char** argv)
{
    // Benchmarks measure the editor's own work, not a display server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen in this constructor, so the variable has to be set before it; a value
    // from the caller's environment is kept.
    QApplication app(argc, argv);
    // The benchmarks live in their own folder, not beside the worker.
    TidyWorker::setProgram(QStringLiteral(QUORVEL_TIDY_WORKER));
    QStringList args = QApplication::arguments();
    args.removeFirst();
    auto& commands = bench::registry();
    if (args.isEmpty() || !commands.count(args.first().toStdString())) {
        std::fprintf(stderr, "usage: quorvel-bench COMMAND [ARGS]\n");
        for (const auto& [name, entry] : commands)
            std::fprintf(stderr, "  %s %s\n", name.c_str(), entry.usage.c_str());
        return 2;
    }
    // takeFirst removes the name, so a command finds its own first argument at args[0].
    const auto& entry = commands.at(args.takeFirst().toStdString());
    return entry.run(args);
}
