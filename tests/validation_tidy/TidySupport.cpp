/*
 * Reads fixture pages and runs the tidy program on one of them with an engine's current options.
 * The options travel as a temporary configuration file, and the program's messages are then sorted
 * line by line into errors and warnings.
 */
#include "TidySupport.h"

#include "platform/tidy/TidyObject.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

QByteArray fixtureBytes(const QString& name)
{
    QFile file(QStringLiteral(QUORVEL_TIDY_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

ProgramRun runTidyProgram(const TidyObject& engine, const QString& filePath)
{
    ProgramRun run;
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("options.txt")));
    if (!config.open(QIODevice::WriteOnly))
        return run;
    config.write(engine.Options().configText().toUtf8());
    // Closed before the start, so the program finds the whole text on disk.
    config.close();

    QProcess tidy;
    tidy.start(
        QStringLiteral(QUORVEL_TIDY_PROGRAM), { QStringLiteral("-config"), config.fileName(), filePath });
    // False both when the program cannot start and when it takes over 30 seconds; started then
    // stays false.
    if (!tidy.waitForFinished(30000))
        return run;
    run.started = true;
    run.out = tidy.readAllStandardOutput();
    const QString messages = QString::fromUtf8(tidy.readAllStandardError());
    for (const QString& line : messages.split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            continue;
        run.lines << line;
        // A message about a place in the page has the word in mid-line, others begin with it.
        if (line.contains(QLatin1String(" - Error: ")) || line.startsWith(QLatin1String("Error: ")))
            run.errors << line;
        else if (line.contains(QLatin1String(" - Warning: ")) || line.startsWith(QLatin1String("Warning: ")))
            run.warnings << line;
    }
    return run;
}
