/*
 * Starts a helper script as a child process and blocks until it prints the port it listens on.
 * Both fixtures only build command lines; starting, pausing and killing are shared in
 * PythonService. A failed start throws nothing: the port stays 0 and the error text is set, so
 * tests check isRunning() first.
 */
#include "support/FtpServerFixture.h"

#include <QDeadlineTimer>
#include <csignal>

PythonService::PythonService(const QString& script, const QStringList& args)
    : m_process(std::make_unique<QProcess>())
{
    // Errors of the script go straight to the test's stderr, leaving stdout for the port line and
    // output().
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(QStringLiteral("/usr/bin/python3"), QStringList { script } + args);
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(script, m_process->errorString());
        return;
    }
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        // Buffered lines are read before the state is checked, so a port printed just before an
        // exit still counts. "PORT 2121" gives 2121; earlier lines are dropped and never reach
        // output().
        if (m_process->canReadLine()) {
            const QByteArray line = m_process->readLine().trimmed();
            if (line.startsWith("PORT ")) {
                m_port = quint16(line.mid(5).toUInt());
                return;
            }
            continue;
        }
        if (m_process->state() != QProcess::Running)
            break;
        // Short waits let the loop notice an exit or the deadline.
        m_process->waitForReadyRead(200);
    }
    m_error = QStringLiteral("%1 did not report its port").arg(script);
}

PythonService::~PythonService()
{
    kill();
}

QString PythonService::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QStringList PythonService::output()
{
    while (m_process->canReadLine())
        m_output << QString::fromUtf8(m_process->readLine().trimmed());
    // A zero timeout collects what has arrived without blocking; the second loop then reads it.
    m_process->waitForReadyRead(0);
    while (m_process->canReadLine())
        m_output << QString::fromUtf8(m_process->readLine().trimmed());
    return m_output;
}

void PythonService::pause()
{
    // The state check matters: processId() is 0 once the process has gone, and kill(0, ...) would
    // signal the test's own process group.
    if (m_process->state() == QProcess::Running) {
        ::kill(pid_t(m_process->processId()), SIGSTOP);
        m_paused = true;
    }
}

void PythonService::resume()
{
    if (m_paused && m_process->state() == QProcess::Running)
        ::kill(pid_t(m_process->processId()), SIGCONT);
    m_paused = false;
}

void PythonService::kill()
{
    if (m_process->state() != QProcess::NotRunning) {
        // Killed as it is: a stopped process woken first could still read
        // and answer what was sent to it.
        m_process->kill();
        m_paused = false;
        m_process->waitForFinished(5000);
    }
}

// Static, because it runs while the PythonService base is still being initialised. Limits of 0 add
// no option.
QStringList FtpServerFixture::arguments(const QString& root, const FtpServerOptions& options)
{
    QStringList args = { "--root", root, "--user", user, "--password", password };
    if (options.throttleBytesPerSecond > 0)
        args << "--throttle" << QString::number(options.throttleBytesPerSecond);
    if (options.refuseDataConnections)
        args << "--refuse-data";
    if (options.maxConnections > 0)
        args << "--max-cons" << QString::number(options.maxConnections);
    if (!options.listing.isEmpty())
        args << "--listing" << options.listing;
    return args;
}

// Bases are destroyed in reverse, so the server is killed before its folder is removed.
FtpServerFixture::FtpServerFixture(FtpServerOptions options)
    : PythonService(QStringLiteral(QUORVEL_SUPPORT_DIR "/ftpserver.py"), arguments(m_root.path(), options))
{
}

// The password is passed on only along with a user name.
FirewallFixture::FirewallFixture(const QString& pipeTo, const QString& user, const QString& password)
    : PythonService(QStringLiteral(QUORVEL_SUPPORT_DIR "/socksrelay.py"),
        (pipeTo.isEmpty() ? QStringList() : QStringList { "--pipe", pipeTo })
            + (user.isEmpty() ? QStringList() : QStringList { "--user", user, "--password", password }))
{
}
