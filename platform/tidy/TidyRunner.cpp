/*
 * Runs one tidy job at a time in a child process and hands the outcome to a callback. start()
 * sends the request and returns; the process's signals gather the answer in m_received, and
 * finish() closes the run after an answer, a crash, a failed start or cancel(). The engine is kept
 * by pointer until then, so it must outlive the run.
 */
#include "platform/tidy/TidyRunner.h"

#include <QProcess>

// ---- The runner --------------------------------------------------------------

TidyRunner::TidyRunner(QObject* parent)
    : QObject(parent)
{
}

TidyRunner::~TidyRunner()
{
    // Signals are cut before the kill, so done is not called for a run that ends with its runner.
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(2000);
    }
}

void TidyRunner::start(TidyObject& engine, const QString& text, Done done)
{
    cancel();
    if (!engine.Options().pendingError().isEmpty()) {
        done(TidyWorker::End::Finished, engine.TidyMemToMem(text), QString());
        return;
    }
    m_engine = &engine;
    m_done = std::move(done);
    m_received.clear();
    m_process = new QProcess(this);
    m_process->setProgram(TidyWorker::program());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardOutput, this,
        [this] { m_received += m_process->readAllStandardOutput(); });
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        m_received += m_process->readAllStandardOutput();
        QByteArray payload;
        TidyRunResult result;
        if (status == QProcess::NormalExit && exitCode == 0 && TidyWorker::unframe(m_received, &payload)
            && TidyWorker::readResponse(payload, &result, *m_engine)) {
            finish(TidyWorker::End::Finished, result, QString());
            return;
        }
        finish(TidyWorker::End::Crashed, TidyRunResult { false, {}, false, {}, {} },
            status == QProcess::CrashExit ? m_process->errorString()
                                          : QStringLiteral("exit code %1").arg(exitCode));
    });
    // QProcess sends no finished() for a program that could not start, so that case ends here; a
    // crash also raises finished(), which reports it.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(TidyWorker::End::NotStarted, TidyRunResult { false, {}, false, {}, {} },
                m_process->errorString());
    });
    m_process->start();
    // A start that fails at once may already have gone through finish(), which sets m_process to
    // null.
    if (m_process)
        m_process->write(TidyWorker::frame(TidyWorker::requestBytes(engine, text)));
    if (m_process)
        m_process->closeWriteChannel();
}

void TidyRunner::cancel()
{
    if (!m_process)
        return;
    finish(TidyWorker::End::Cancelled, TidyRunResult { false, {}, false, {}, {} }, QString());
}

void TidyRunner::finish(TidyWorker::End end, const TidyRunResult& result, const QString& why)
{
    QProcess* process = m_process;
    m_process = nullptr;
    if (process) {
        process->disconnect(this);
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(2000);
        }
        // This can run inside one of the process's own signals, so the deletion waits for the
        // event loop.
        process->deleteLater();
    }
    m_received.clear();
    // The callback is moved out first, so done may call start() again from inside.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(end, result, why);
}
