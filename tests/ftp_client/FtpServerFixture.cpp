/*
 * Runs a Python FTP server as a child process on a temporary root and stops it with the fixture.
 * The constructor returns only when the server has printed its port or an error is set, so callers
 * check for that before using the address.
 */
#include "FtpServerFixture.h"

#include <QDeadlineTimer>
#include <csignal>

FtpServerFixture::FtpServerFixture(FtpServerOptions options)
    : m_process(std::make_unique<QProcess>())
{
    QStringList args = { QStringLiteral(QUORVEL_FTP_SERVER_SCRIPT), "--root", m_root.path(), "--user", user,
        "--password", password };
    if (options.throttleBytesPerSecond > 0)
        args << "--throttle" << QString::number(options.throttleBytesPerSecond);
    if (options.refuseDataConnections)
        args << "--refuse-data";
    if (options.maxConnections > 0)
        args << "--max-cons" << QString::number(options.maxConnections);
    // The server's error output goes straight to the test's own, leaving only standard output to
    // be searched for the port.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("cannot start the test FTP server: ") + m_process->errorString();
        return;
    }
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        if (m_process->canReadLine()) {
            const QByteArray line = m_process->readLine().trimmed();
            if (line.startsWith("PORT ")) {
                m_port = quint16(line.mid(5).toUInt());
                return;
            }
            // Other output before the port line is skipped.
            continue;
        }
        if (m_process->state() != QProcess::Running)
            break;
        // Waits in short slices, so that a server that exits early is noticed well before the 15
        // seconds are over.
        m_process->waitForReadyRead(200);
    }
    m_error = QStringLiteral("the test FTP server did not report its port");
}

FtpServerFixture::~FtpServerFixture()
{
    kill();
}

QString FtpServerFixture::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void FtpServerFixture::pause()
{
    // The global ::kill has to be named in full, as the member kill() hides it.
    if (m_process->state() == QProcess::Running) {
        ::kill(pid_t(m_process->processId()), SIGSTOP);
        m_paused = true;
    }
}

void FtpServerFixture::resume()
{
    if (m_paused && m_process->state() == QProcess::Running)
        ::kill(pid_t(m_process->processId()), SIGCONT);
    m_paused = false;
}

void FtpServerFixture::kill()
{
    // Does nothing once the process has ended, so the destructor can follow an earlier kill().
    if (m_process->state() != QProcess::NotRunning) {
        resume();
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}
