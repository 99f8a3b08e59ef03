#include "platform/ftp/FtpClient.h"

#include "platform/LineBreak.h"
#include "platform/ftp/FtpDataChannel.h"
#include "platform/ftp/FtpErrors.h"
#include "platform/ftp/FtpOperation.h"
#include "platform/ftp/FtpSessionOperations.h"
#include "platform/ftp/FtpTransfer.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpSocket>
#include <algorithm>
#include <functional>

namespace ftp {
namespace {
constexpr std::size_t maxQueued = 64;
constexpr int quitWaitMs = 3000;
constexpr int progressEveryMs = 100;

} // namespace

// The session as the operations see it; a thin view onto the client.
class FtpDriverImpl : public FtpDriver {
public:
    explicit FtpDriverImpl(FtpClient* c)
        : m_c(c)
    {
    }
    void send(const QString& command, bool secret) override { m_c->send(command, secret); }
    void openControl() override { m_c->openControl(); }
    FtpDataChannel* newDataChannel() override { return m_c->newDataChannel(); }
    bool passive() const override { return !m_c->m_passiveDisabled || m_c->m_sessionFirewall.isSocks(); }
    QString dataHost() const override
    {
        // Through SOCKS the firewall reaches the server by name; otherwise data
        // goes to the very address the control connection is connected to.
        if (m_c->m_sessionFirewall.isSocks())
            return m_c->m_serverHost;
        return m_c->m_control->peerAddress().toString();
    }
    QHostAddress controlPeer() const override { return m_c->m_control->peerAddress(); }
    QHostAddress controlLocal() const override { return m_c->m_control->localAddress(); }
    QNetworkProxy proxy() const override
    {
        return m_c->m_sessionFirewall.kind() == FirewallKind::Socks5 ? socks5Proxy(m_c->m_sessionFirewall)
                                                                     : QNetworkProxy(QNetworkProxy::NoProxy);
    }
    const FirewallSettings& firewall() const override { return m_c->m_sessionFirewall; }
    QString& currentType() override { return m_c->m_currentType; }
    void setRemoteDirectory(const QString& path) override { m_c->m_remoteDirectory = path; }
    void setListing(QByteArray bytes) override
    {
        m_c->m_listing = FtpListing(std::move(bytes));
        emit m_c->ListingReady();
    }
    void reportProgress(qint64 bytes, bool final) override { m_c->reportProgress(bytes, final); }

private:
    FtpClient* m_c;
};

bool parseHostAddress(const QString& address, QString* host, quint16* port)
{
    const QString a = address.trimmed();
    *port = 21;
    QString portText;
    if (a.startsWith(u'[')) {
        const qsizetype close = a.indexOf(u']');
        if (close < 0)
            return false;
        *host = a.mid(1, close - 1);
        const QString rest = a.mid(close + 1);
        if (!rest.isEmpty() && !rest.startsWith(u':'))
            return false;
        portText = rest.mid(1);
    } else if (a.count(u':') == 1) {
        *host = a.section(u':', 0, 0);
        portText = a.section(u':', 1);
    } else {
        *host = a;
    }
    if (!portText.isEmpty()) {
        bool ok = false;
        const uint p = portText.toUInt(&ok);
        if (!ok || p == 0 || p > 65535)
            return false;
        *port = quint16(p);
    }
    return !host->isEmpty();
}

FtpClient::FtpClient(QObject* parent)
    : QObject(parent)
    , m_driver(std::make_unique<FtpDriverImpl>(this))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FtpClient::onTimeout);
}

FtpClient::~FtpClient()
{
    m_queue.clear();
    m_current.reset();
    closeSession();
}

bool FtpClient::isConnected() const
{
    return m_session == Session::Open;
}

bool FtpClient::isBusy() const
{
    return m_current || m_resyncing || !m_queue.empty();
}

FtpCall FtpClient::enqueue(std::unique_ptr<FtpOperation> op)
{
    if (m_queue.size() >= maxQueued)
        return { err::Busy, QStringLiteral("Too many requests are waiting; try again later.") };
    auto done = std::make_shared<bool>(false);
    op->watch(done);
    m_queue.push_back(std::move(op));
    scheduleNext();
    if (m_synchronous) {
        while (!*done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return {};
}

void FtpClient::scheduleNext()
{
    if (m_startScheduled)
        return;
    m_startScheduled = true;
    QMetaObject::invokeMethod(this, &FtpClient::startNext, Qt::QueuedConnection);
}

void FtpClient::startNext()
{
    m_startScheduled = false;
    if (m_current || m_resyncing || m_queue.empty())
        return;
    std::unique_ptr<FtpOperation> op = std::move(m_queue.front());
    m_queue.pop_front();
    if (op->code() != opcode::Connect && m_session != Session::Open) {
        const int code = op->code();
        op.reset();
        scheduleNext();
        emit OperationDone(code, err::NotConnected, QStringLiteral("Not connected to a server."));
        return;
    }
    m_current = std::move(op);
    startCurrent();
}

void FtpClient::startCurrent()
{
    restartTimer();
    handleStep(int(m_current->start(*m_driver)));
}

void FtpClient::handleStep(int step)
{
    if (!m_current)
        return;
    switch (Step(step)) {
    case Step::Continue:
        restartTimer();
        break;
    case Step::Ok:
        finishCurrent(true);
        break;
    case Step::Error:
        finishCurrent(false);
        break;
    }
}

void FtpClient::finishCurrent(bool ok)
{
    std::unique_ptr<FtpOperation> op = std::move(m_current);
    op->finish(ok);
    const int code = op->code();
    int error = ok ? 0 : op->errorCode();
    QString text = op->text();
    if (op->usesData())
        dropDataChannel();
    if (code == opcode::Disconnect) {
        closeSession();
        error = 0;
        text = QStringLiteral("Disconnected");
    } else if (code == opcode::Connect && !ok) {
        closeSession();
    } else if (!ok && m_outstanding > 0) {
        // The server still owes replies to this operation; they must not be
        // taken for the answers to the next one.
        startResync(op->usesData());
    }
    op.reset();
    if (!m_resyncing)
        m_timer.stop();
    scheduleNext();
    emit OperationDone(code, error, text);
}

void FtpClient::failSession(int code, const QString& text)
{
    const bool wasOpen = m_session == Session::Open;
    closeSession();
    m_queue.clear();
    std::unique_ptr<FtpOperation> op = std::move(m_current);
    if (!op) {
        // Nothing was asked, yet the session is gone (the server's idle
        // timeout, a raw QUIT): say so, or the caller would go on believing
        // it is connected.
        if (wasOpen)
            emit OperationDone(opcode::Disconnect, 0, text.isEmpty() ? QStringLiteral("Disconnected") : text);
        return;
    }
    op->finish(false);
    const int opCode = op->code();
    op.reset();
    if (opCode == opcode::Disconnect)
        emit OperationDone(opCode, 0, QStringLiteral("Disconnected"));
    else
        emit OperationDone(opCode, code, text);
}

void FtpClient::closeSession()
{
    ++m_sessionSerial;
    dropDataChannel();
    if (m_control) {
        m_control->disconnect(this);
        m_control->abort();
        m_control->deleteLater();
        m_control = nullptr;
    }
    if (m_controlSocks4) {
        m_controlSocks4->deleteLater();
        m_controlSocks4 = nullptr;
    }
    m_reader.clear();
    m_session = Session::Closed;
    m_resyncing = false;
    m_outstanding = 0;
    m_currentType.clear();
    m_timer.stop();
}

void FtpClient::startResync(bool abortTransfer)
{
    if (m_session != Session::Open)
        return;
    dropDataChannel();
    if (abortTransfer)
        send(QStringLiteral("ABOR"), false);
    // Replies to ABOR vary between servers (225, 226, or 426 and 226); the
    // NOOP's 200 marks the point after which replies belong to us again.
    send(QStringLiteral("NOOP"), false);
    m_resyncing = true;
    restartTimer();
}

int FtpClient::currentTimeoutMs() const
{
    const bool quitting = m_current && m_current->code() == opcode::Disconnect;
    return quitting ? std::min(m_timeoutMs, quitWaitMs) : m_timeoutMs;
}

void FtpClient::restartTimer()
{
    // A Disconnect ends within its own wait from the QUIT, whatever the
    // server sends meanwhile.
    if (m_current && m_current->code() == opcode::Disconnect && m_quitClock.isValid()) {
        m_timer.start(int(std::max<qint64>(0, currentTimeoutMs() - m_quitClock.elapsed())));
        return;
    }
    m_activity.start();
    m_timer.start(currentTimeoutMs());
}

void FtpClient::onTimeout()
{
    if (m_current && m_current->code() == opcode::Disconnect) {
        finishCurrent(true);
        return;
    }
    // Data moving only notes the time (cheaper than re-arming the timer for
    // every chunk); the timer re-arms itself for what is left.
    const qint64 quiet = m_activity.isValid() ? m_activity.elapsed() : currentTimeoutMs();
    if (quiet < currentTimeoutMs()) {
        m_timer.start(int(currentTimeoutMs() - quiet));
        return;
    }
    if (m_current && m_current->code() == opcode::Disconnect) {
        finishCurrent(true);
        return;
    }
    if (m_current) {
        failSession(err::TimedOut,
            QStringLiteral("The server did not answer within %1 seconds; the connection was closed.")
                .arg(m_timeoutMs / 1000.0));
        return;
    }
    if (m_resyncing)
        failSession(err::TimedOut,
            QStringLiteral("The server did not answer after an abort; the connection was closed."));
}

void FtpClient::openControl()
{
    closeSession();
    m_session = Session::Opening;
    m_control = new QTcpSocket(this);
    const quint64 serial = m_sessionSerial;
    connect(m_control, &QTcpSocket::readyRead, this, [this, serial] {
        if (serial == m_sessionSerial)
            onControlReadyRead();
    });
    // A failure the socket reports inside send()'s flush is handled from the
    // event loop: the operation that is sending is still running there.
    auto whenSafe = [this, serial](const std::function<void()>& handle) {
        if (serial != m_sessionSerial)
            return;
        if (!m_sending) {
            handle();
            return;
        }
        QMetaObject::invokeMethod(
            this,
            [this, serial, handle] {
                if (serial == m_sessionSerial)
                    handle();
            },
            Qt::QueuedConnection);
    };
    connect(m_control, &QTcpSocket::errorOccurred, this, [this, whenSafe](QAbstractSocket::SocketError e) {
        const QString text = m_control->errorString();
        whenSafe([this, e, text] { onControlError(e, text); });
    });
    connect(m_control, &QTcpSocket::disconnected, this,
        [this, whenSafe] { whenSafe([this] { onControlClosed(); }); });
    const FirewallSettings& fw = m_sessionFirewall;
    if (fw.kind() == FirewallKind::Socks4) {
        m_control->setProxy(QNetworkProxy::NoProxy);
        m_controlSocks4 = new Socks4Handshake(m_control, m_serverHost, m_serverPort, fw.user, this);
        connect(m_control, &QTcpSocket::connected, m_controlSocks4, &Socks4Handshake::begin);
        connect(m_controlSocks4, &Socks4Handshake::ready, this, &FtpClient::onControlConnected);
        connect(m_controlSocks4, &Socks4Handshake::failed, this,
            [this](const QString& text) { failSession(err::ConnectionRefused, text); });
        m_control->connectToHost(fw.host, quint16(fw.port));
        return;
    }
    connect(m_control, &QTcpSocket::connected, this, &FtpClient::onControlConnected);
    if (fw.kind() == FirewallKind::Socks5) {
        m_control->setProxy(socks5Proxy(fw));
        m_control->connectToHost(m_serverHost, m_serverPort);
    } else if (fw.connectsToFirewall()) {
        m_control->setProxy(QNetworkProxy::NoProxy);
        m_control->connectToHost(fw.host, fw.port > 0 ? quint16(fw.port) : quint16(21));
    } else {
        m_control->setProxy(QNetworkProxy::NoProxy);
        m_control->connectToHost(m_serverHost, m_serverPort);
    }
}

void FtpClient::onControlConnected()
{
    m_session = Session::Open;
    if (m_current)
        handleStep(int(m_current->onControlConnected(*m_driver)));
    if (m_control && m_control->bytesAvailable() > 0)
        onControlReadyRead();
}

void FtpClient::onControlReadyRead()
{
    if (m_controlSocks4 && m_controlSocks4->isPending())
        return;
    const quint64 serial = m_sessionSerial;
    m_reader.append(m_control->readAll());
    while (serial == m_sessionSerial) {
        QString line;
        bool complete = false;
        const FtpReplyReader::Status status = m_reader.nextLine(&line, &complete);
        if (status == FtpReplyReader::Status::NeedMore)
            return;
        if (status == FtpReplyReader::Status::Error) {
            failSession(err::Refused, m_reader.errorText());
            return;
        }
        emit ProtocolLine(line + kCrLf);
        if (!complete || serial != m_sessionSerial)
            continue;
        const FtpReply reply = m_reader.takeReply();
        // The wait bounds a whole reply, not the gap between its bytes: a
        // server sending one line every few seconds must not hold on for hours.
        restartTimer();
        if (!reply.isPreliminary() && m_outstanding > 0)
            --m_outstanding;
        if (m_resyncing) {
            // Replies come in order and the NOOP went last, so a 200 with at
            // most one command unanswered (a transfer command the server
            // dropped on ABOR) is the NOOP's.
            if (reply.code == 200 && m_outstanding <= 1) {
                m_resyncing = false;
                m_outstanding = 0;
                if (!m_current)
                    m_timer.stop();
                scheduleNext();
            }
            continue;
        }
        // Replies nobody asked for (a late answer, "421 idle timeout") are
        // shown in the protocol and otherwise ignored.
        if (m_current)
            handleStep(int(m_current->onReply(*m_driver, reply)));
    }
}

void FtpClient::onControlError(QAbstractSocket::SocketError e, const QString& text)
{
    if (!m_control)
        return;
    if (e == QAbstractSocket::RemoteHostClosedError) {
        onControlClosed();
        return;
    }
    failSession(socketErrorCode(e), text);
}

void FtpClient::onControlClosed()
{
    if (m_current && m_current->code() == opcode::Disconnect) {
        finishCurrent(true);
        return;
    }
    failSession(err::ConnectionReset, QStringLiteral("The server closed the connection."));
}

void FtpClient::send(const QString& command, bool secret)
{
    if (!m_control)
        return;
    m_control->write((command + kCrLf).toUtf8());
    ++m_outstanding;
    restartTimer();
    // Out now rather than when the event loop next comes round, after
    // whatever runs first (the handlers of ProtocolLine below, the rest of
    // a caller's own handler that started this command).
    m_sending = true;
    m_control->flush();
    m_sending = false;
    // The password never leaves this class in readable form, also when a
    // user types the PASS command as a raw command.
    const bool password
        = secret || command.trimmed().section(u' ', 0, 0).compare(u"PASS", Qt::CaseInsensitive) == 0;
    emit ProtocolLine((password ? QStringLiteral("PASS (hidden)") : command) + kCrLf);
}

FtpDataChannel* FtpClient::newDataChannel()
{
    dropDataChannel();
    m_data = new FtpDataChannel(this);
    FtpDataChannel* channel = m_data;
    auto current = [this, channel] { return channel == m_data && m_current ? m_current.get() : nullptr; };
    connect(channel, &FtpDataChannel::connected, this, [this, current] {
        if (FtpOperation* op = current())
            handleStep(int(op->onDataConnected(*m_driver)));
    });
    connect(channel, &FtpDataChannel::finished, this, [this, current] {
        if (FtpOperation* op = current())
            handleStep(int(op->onDataFinished(*m_driver)));
    });
    connect(channel, &FtpDataChannel::failed, this, [this, current](int code, const QString& text) {
        if (FtpOperation* op = current())
            handleStep(int(op->onDataFailed(*m_driver, code, text)));
    });
    connect(channel, &FtpDataChannel::progressed, this, [this, current](qint64 bytes) {
        FtpOperation* op = current();
        if (!op)
            return;
        m_activity.start();
        if (op->code() != opcode::List)
            reportProgress(bytes, false);
    });
    m_lastProgress = -1;
    m_progressClock.start();
    return channel;
}

void FtpClient::dropDataChannel()
{
    if (!m_data)
        return;
    m_data->disconnect(this);
    m_data->abort();
    m_data->deleteLater();
    m_data = nullptr;
}

void FtpClient::reportProgress(qint64 bytes, bool final)
{
    if (bytes == m_lastProgress)
        return;
    if (!final && m_lastProgress >= 0 && m_progressClock.elapsed() < progressEveryMs)
        return;
    m_lastProgress = bytes;
    m_progressClock.restart();
    emit TransferProgress(bytes);
}

void FtpClient::emitLater(int code, int error, const QString& text)
{
    // Events never fire inside the call that caused them, except that a
    // synchronous call returns only when its event has been delivered.
    if (m_synchronous) {
        emit OperationDone(code, error, text);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, code, error, text] { emit OperationDone(code, error, text); }, Qt::QueuedConnection);
}

} // namespace ftp
