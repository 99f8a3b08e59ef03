/*
 * Moves the bytes of one FTP data connection between a TCP socket and a QIODevice and tells its
 * owner how it ended. connectTo() dials out and listen() waits for a caller; both routes pass the
 * socket through adopt(), and onConnected() lets data flow, after the SOCKS 4 exchange where there
 * is one. Received bytes go through onReadyRead() to the sink, while pump() refills the socket
 * from the source as earlier bytes leave. The end is reported by finish() or fail(), and the flags
 * m_finished and m_failed keep a second report from following the first.
 */
#include "platform/ftp/FtpDataChannel.h"

#include "platform/ftp/FtpErrors.h"

#include <QIODevice>
#include <QTcpServer>
#include <QTcpSocket>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ftp {
namespace {
constexpr qint64 chunkBytes = 256 * 1024;
// pump() tests this mark before it adds a chunk, so the queue can pass it by one chunk: a binary
// upload holds at most just under 2 MiB plus 256 KiB.
constexpr qint64 sendHighWater = 2 * 1024 * 1024;
} // namespace

FtpDataChannel::FtpDataChannel(QObject* parent)
    : QObject(parent)
{
}

FtpDataChannel::~FtpDataChannel()
{
    abort();
}

void FtpDataChannel::setSink(QIODevice* sink, bool ascii, const QString& name)
{
    m_sink = sink;
    m_asciiIn = ascii;
    m_sinkName = name;
}

void FtpDataChannel::adopt(QTcpSocket* socket)
{
    m_socket = socket;
    // An accepted socket starts out as a child of the server object; from here on it lives and
    // dies with the channel.
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &FtpDataChannel::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &FtpDataChannel::onDisconnected);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &FtpDataChannel::pump);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &FtpDataChannel::onSocketError);
}

void FtpDataChannel::connectTo(
    const QString& host, quint16 port, const QNetworkProxy& proxy, const FirewallSettings& firewall)
{
    auto* socket = new QTcpSocket(this);
    adopt(socket);
    if (firewall.kind() == FirewallKind::Socks4) {
        // Socks4Handshake speaks to the firewall itself, so the socket must reach it directly and
        // not through an application-wide proxy.
        socket->setProxy(QNetworkProxy::NoProxy);
        m_socks4 = new Socks4Handshake(socket, host, port, firewall.user, this);
        // The channel's own readyRead slot was connected first, in adopt(), and returns while
        // m_connected is false. The reply bytes are thus left for the handshake, and onConnected()
        // later picks up any data that arrived right behind them.
        connect(socket, &QTcpSocket::connected, m_socks4, &Socks4Handshake::begin);
        connect(m_socks4, &Socks4Handshake::ready, this, &FtpDataChannel::onConnected);
        connect(m_socks4, &Socks4Handshake::failed, this,
            [this](const QString& text) { fail(err::ConnectionRefused, text); });
        socket->connectToHost(firewall.host, quint16(firewall.port));
        return;
    }
    socket->setProxy(proxy);
    connect(socket, &QTcpSocket::connected, this, &FtpDataChannel::onConnected);
    socket->connectToHost(host, port);
}

bool FtpDataChannel::listen(const QHostAddress& local, const QHostAddress& expectedPeer, QString* error)
{
    m_expectedPeer = expectedPeer;
    m_server = new QTcpServer(this);
    m_server->setProxy(QNetworkProxy::NoProxy);
    connect(m_server, &QTcpServer::newConnection, this, &FtpDataChannel::onNewConnection);
    // Port 0 lets the system choose a free port; listenPort() tells which one it was.
    if (!m_server->listen(local, 0)) {
        *error = QStringLiteral("Cannot listen for the data connection: %1").arg(m_server->errorString());
        return false;
    }
    return true;
}

quint16 FtpDataChannel::listenPort() const
{
    // 0 means not listening: before listen(), and again once the server's connection was accepted
    // and the listener closed.
    return m_server ? m_server->serverPort() : 0;
}

void FtpDataChannel::onNewConnection()
{
    while (QTcpSocket* incoming = m_server->nextPendingConnection()) {
        // Only the server we talk to may deliver data (no third-party injection).
        if (m_socket
            || !incoming->peerAddress().isEqual(m_expectedPeer, QHostAddress::ConvertV4MappedToIPv4)) {
            // Also taken for a second caller once a socket is adopted. The comparison treats an
            // IPv4 peer seen in its IPv6-mapped form as the same address.
            incoming->abort();
            incoming->deleteLater();
            continue;
        }
        adopt(incoming);
        m_server->close();
        onConnected();
        if (m_socket && m_socket->bytesAvailable() > 0)
            onReadyRead();
    }
}

void FtpDataChannel::onConnected()
{
    // Set before connected() is emitted: a handler may call startSending(), and pump() does
    // nothing until this flag is true.
    m_connected = true;
    // Only for receiving: while this copy is open our side never closes, and
    // an upload ends by closing.
    if (m_sink && !m_sending && m_watchFd < 0 && m_socket->socketDescriptor() >= 0)
        m_watchFd = ::fcntl(int(m_socket->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    // Qt buffers at most 1 MiB (4 * 256 KiB) of unread data; beyond that TCP flow control holds
    // the server back.
    m_socket->setReadBufferSize(4 * chunkBytes);
    emit connected();
    if (m_socket && m_socket->bytesAvailable() > 0)
        onReadyRead();
    // In active mode a server may call back only after it was told to store.
    if (m_sending)
        pump();
}

// Repeats short writes until all bytes are taken. A write of 0 bytes counts as failure, otherwise
// a device that accepts nothing would keep the loop running. Without a sink the bytes are dropped
// and the connection is still drained.
bool FtpDataChannel::writeToSink(const char* data, qint64 size)
{
    if (!m_sink)
        return true;
    qint64 done = 0;
    while (done < size) {
        const qint64 n = m_sink->write(data + done, size - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

void FtpDataChannel::onReadyRead()
{
    if (!m_socket || m_failed || (m_socks4 && m_socks4->isPending()) || !m_connected)
        return;
    // The extra byte leaves room for a held CR in front of a full chunk.
    m_chunk.resize(chunkBytes + 1);
    while (m_socket->bytesAvailable() > 0) {
        char* buffer = m_chunk.data();
        qint64 offset = 0;
        // In ASCII mode "ab\r" writes "ab" and holds the CR. If "\ncd" follows, the buffer becomes
        // "\r\ncd" and "\ncd" is written; if "x" follows, "\rx" is written and the CR is kept.
        if (m_heldCR) {
            buffer[0] = '\r';
            offset = 1;
            m_heldCR = false;
        }
        const qint64 n = m_socket->read(buffer + offset, chunkBytes);
        if (n <= 0)
            break;
        // Counts bytes as they came off the network, before CRs are removed. A held CR was counted
        // when it was read, so offset is left out.
        m_transferred += n;
        qint64 size = n + offset;
        if (m_asciiIn) {
            qint64 out = 0;
            for (qint64 i = 0; i < size; ++i) {
                if (buffer[i] == '\r' && i + 1 == size) {
                    m_heldCR = true;
                    break;
                }
                // The test above has dealt with the last byte, so i + 1 is inside the buffer here.
                if (buffer[i] == '\r' && buffer[i + 1] == '\n')
                    continue;
                // Compacts in place: out never runs ahead of i, so no unread byte is overwritten.
                buffer[out++] = buffer[i];
            }
            size = out;
        }
        if (!writeToSink(buffer, size)) {
            fail(err::Refused,
                QStringLiteral("Cannot write %1: %2")
                    .arg(m_sinkName, m_sink ? m_sink->errorString() : QString()));
            return;
        }
    }
    emit progressed(m_transferred);
}

// May come before or after the connection is up; pump() returns at once until then and
// onConnected() calls it again.
void FtpDataChannel::startSending(QIODevice* source, bool ascii)
{
    m_source = source;
    m_asciiOut = ascii;
    m_sending = true;
    if (m_socket)
        m_socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, int(sendHighWater));
    pump();
}

void FtpDataChannel::pump()
{
    if (!m_sending || m_failed || m_sourceDone || !m_socket || !m_connected)
        return;
    bool moved = false;
    while (m_socket->bytesToWrite() < sendHighWater) {
        // A fresh buffer per chunk: the socket keeps a reference to what it
        // is given instead of copying it, so reusing one would copy anyway.
        QByteArray chunk(chunkBytes, Qt::Uninitialized);
        // A source that was destroyed meanwhile reads as -1 and fails the upload instead of ending
        // it as a shorter file.
        const qint64 n = m_source ? m_source->read(chunk.data(), chunkBytes) : -1;
        if (n < 0) {
            fail(err::Refused,
                QStringLiteral("Cannot read the local file: %1")
                    .arg(m_source ? m_source->errorString() : QString()));
            return;
        }
        if (n == 0) {
            // Must be set before the two calls below. flush() can emit bytesWritten and re-enter
            // pump(), and disconnectFromHost() can emit disconnected() at once, which
            // onDisconnected() would otherwise take for an upload cut short.
            m_sourceDone = true;
            // Closing our side tells the server the file is complete. What
            // is still queued goes out now, and the close with it, rather
            // than when the event loop next comes round: the handlers of the
            // progress report below would otherwise hold back the end of
            // every file by as long as they take.
            m_socket->flush();
            m_socket->disconnectFromHost();
            break;
        }
        chunk.truncate(n);
        if (m_asciiOut) {
            QByteArray converted;
            converted.reserve(n + n / 16);
            for (char c : std::as_const(chunk)) {
                // m_lastWasCR lives across chunks, so a CR LF split between two of them gets no
                // second CR. "a\nb\r\n" goes out as "a\r\nb\r\n".
                if (c == '\n' && !m_lastWasCR)
                    converted.append('\r');
                converted.append(c);
                m_lastWasCR = c == '\r';
            }
            m_socket->write(converted);
        } else {
            m_socket->write(chunk);
        }
        // Counts source bytes, without the CRs added, at the time they are queued rather than when
        // they are sent.
        m_transferred += n;
        moved = true;
    }
    if (moved)
        emit progressed(m_transferred);
}

void FtpDataChannel::onDisconnected()
{
    if (m_failed || m_finished)
        return;
    if (m_sending && !m_sourceDone) {
        fail(err::ConnectionAborted,
            QStringLiteral("The server closed the data connection before the file was sent."));
        return;
    }
    // Bytes may still sit in the socket's read buffer after the disconnect; they go to the sink
    // before the end is judged. That write can itself fail, hence the check after it.
    onReadyRead();
    if (m_failed)
        return;
    if (resetByPeer()) {
        fail(err::ConnectionAborted,
            QStringLiteral("The server reset the data connection; the transfer is incomplete."));
        return;
    }
    // No LF can follow any more, so the held CR was data of its own.
    if (m_heldCR) {
        m_heldCR = false;
        if (!writeToSink("\r", 1)) {
            fail(err::Refused, QStringLiteral("Cannot write %1: %2").arg(m_sinkName, m_sink->errorString()));
            return;
        }
    }
    finish();
}

void FtpDataChannel::onSocketError()
{
    if (!m_socket || m_failed || m_finished)
        return;
    const QAbstractSocket::SocketError e = m_socket->error();
    // The peer closing is the normal end of a download, and Qt reports a
    // reset the same way; disconnected() tells them apart.
    if (e == QAbstractSocket::RemoteHostClosedError && !m_sending)
        return;
    if (e == QAbstractSocket::RemoteHostClosedError && m_sourceDone)
        return;
    fail(socketErrorCode(e), QStringLiteral("Data connection: %1").arg(m_socket->errorString()));
}

bool FtpDataChannel::resetByPeer() const
{
    // Without the second descriptor a reset cannot be told apart, and the end counts as orderly.
    if (m_watchFd < 0)
        return false;
    int pending = 0;
    socklen_t length = sizeof pending;
    // Reading SO_ERROR also clears it, so this test can succeed only once per error.
    if (::getsockopt(m_watchFd, SOL_SOCKET, SO_ERROR, &pending, &length) == 0 && pending == ECONNRESET)
        return true;
    // Qt's read may have taken the error already; the state stays. A peer
    // that closed in order leaves the socket waiting for our close.
    tcp_info info {};
    // The first call stored the size of an int in length; it must be set again for the larger
    // structure.
    length = sizeof info;
    return ::getsockopt(m_watchFd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0
        && info.tcpi_state == TCP_CLOSE;
}

void FtpDataChannel::closeWatch()
{
    if (m_watchFd >= 0) {
        ::close(m_watchFd);
        // The number may soon belong to another open file, so a repeated call must not close it
        // again.
        m_watchFd = -1;
    }
}

void FtpDataChannel::finish()
{
    // The server sees our side close only when this copy is gone, so it goes before the handlers
    // of finished() run.
    closeWatch();
    m_finished = true;
    emit finished();
}

void FtpDataChannel::fail(int code, const QString& text)
{
    if (m_failed || m_finished)
        return;
    // Set before the socket is aborted, because abort() can emit disconnected() synchronously and
    // onDisconnected() would then go on to report an end of its own.
    m_failed = true;
    if (m_socket)
        m_socket->abort();
    closeWatch();
    emit failed(code, text);
}

void FtpDataChannel::abort()
{
    m_failed = true;
    if (m_socket) {
        // Cuts the signals first, so the channel ends silently, with neither finished() nor
        // failed(). The destructor relies on this, and repeated calls do no harm.
        m_socket->disconnect(this);
        m_socket->abort();
    }
    if (m_server)
        m_server->close();
    closeWatch();
}

} // namespace ftp
