#pragma once
// The validator's way to the worker (platform/TidyWorker.h): one run at a
// time, without blocking the window that asked.
#include "platform/tidy/TidyWorker.h"

#include <QObject>
#include <functional>

class QProcess;

// done is called once the run ends: from the event loop, or at once when the
// run is cancelled or the engine refuses its configuration.
class TidyRunner : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(TidyWorker::End end, const TidyRunResult& result, const QString& why)>;

    explicit TidyRunner(QObject* parent = nullptr);
    ~TidyRunner() override;

    // The engine's results are replaced only when the run finishes; a
    // configuration the engine refuses is reported without starting the worker.
    void start(TidyObject& engine, const QString& text, Done done);
    // Ends the worker at once; done is called with Cancelled.
    void cancel();
    bool isRunning() const { return m_process != nullptr; }

private:
    void finish(TidyWorker::End end, const TidyRunResult& result, const QString& why);

    QProcess* m_process = nullptr;
    TidyObject* m_engine = nullptr;
    QByteArray m_received;
    Done m_done;
};
