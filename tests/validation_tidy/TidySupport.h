#pragma once
// Shared by the engine tests: fixture pages and running the tidy program.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

class TidyObject;

QByteArray fixtureBytes(const QString& name);

struct ProgramRun {
    bool started = false;
    QByteArray out;
    QStringList errors; // the lines the program printed as errors
    QStringList warnings; // ... and as warnings
    QStringList lines; // every message line it printed
};

// Runs the tidy program over the file with the engine's options written as a
// configuration file.
ProgramRun runTidyProgram(const TidyObject& engine, const QString& filePath);
