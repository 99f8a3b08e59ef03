#pragma once
// HTML Tidy in a process of its own.
//
// libtidy recurses once per nesting level and some pages take it minutes, so
// a run inside the editor could end it (a stack overflow takes every unsaved
// tab with it) or freeze it. The worker program (tidyworker/) reads one
// request on its standard input: the options as a snapshot of the engine's
// and the page; it runs the same TidyObject the editor has and writes the
// result and the run's messages back on its standard output. Both are one
// frame: eight bytes of length, big-endian, then that many bytes of a
// QDataStream. A worker that dies or is cancelled leaves the engine's last
// results and the document as they were.
//
// The worker is looked for beside the running program; setProgram() points
// elsewhere (the tests and benchmarks, which live in other folders).
#include "platform/tidy/TidyObject.h"

#include <QByteArray>
#include <QString>

namespace TidyWorker {

// The worker program's file name beside the program.
inline constexpr const char* kProgramName = "quorvel-tidy-worker";

QString program();
void setProgram(const QString& path);

// How a run through the worker ended.
enum class End {
    Finished, // the engine ran; the result says how (it may report a failure of its own)
    Crashed, // the worker died or answered nonsense
    Cancelled,
    NotStarted, // the worker program could not be started
};

QByteArray requestBytes(const TidyObject& engine, const QString& text);
// The result of a run in the worker, with the engine's run state.
QByteArray responseBytes(const TidyRunResult& result, const TidyObject& engine);
bool readResponse(const QByteArray& payload, TidyRunResult* result, TidyObject& engine);

// Frames: the length, then the payload.
QByteArray frame(const QByteArray& payload);
// The payload once a whole frame has arrived; false while more is due.
bool unframe(const QByteArray& received, QByteArray* payload);

// The worker program's whole work: one request from inFd, one answer to outFd.
int serve(int inFd, int outFd);

// Runs and waits (for callers without an event loop to return to).
TidyRunResult runAndWait(TidyObject& engine, const QString& text, End* end, QString* why = nullptr);

} // namespace TidyWorker
