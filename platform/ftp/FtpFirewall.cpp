/*
 * Builds what a firewall adds to an FTP session: the list of login commands, the proxy object for
 * SOCKS 5 and the SOCKS 4 exchange. loginSteps() only composes text and sends nothing.
 * Socks4Handshake works on a socket it does not own: begin() writes the request, onReadyRead()
 * takes the reply, and one of two signals passes the result on.
 */
#include "platform/ftp/FtpFirewall.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QtEndian>

namespace ftp {

QList<LoginStep> loginSteps(const FirewallSettings& firewall, const QString& host, quint16 port,
    const QString& user, const QString& password)
{
    using K = LoginStep::Kind;
    // Port 21 gives "host", port 2121 gives "host:2121".
    const QString target = port == 21 ? host : QStringLiteral("%1:%2").arg(host).arg(port);
    QList<LoginStep> steps;
    auto logOnToFirewall = [&] {
        // With no firewall user the firewall's own login is left out and the list starts with the
        // step that names the server.
        if (firewall.user.isEmpty())
            return;
        steps.append({ K::User, QStringLiteral("USER ") + firewall.user, false });
        steps.append({ K::Pass, QStringLiteral("PASS ") + firewall.password, true });
    };
    switch (firewall.kind()) {
    case FirewallKind::ProxyUser:
        logOnToFirewall();
        steps.append({ K::User, QStringLiteral("USER %1@%2").arg(user, target), false });
        break;
    case FirewallKind::ProxySite:
        logOnToFirewall();
        steps.append({ K::Command, QStringLiteral("SITE ") + target, false });
        steps.append({ K::User, QStringLiteral("USER ") + user, false });
        break;
    case FirewallKind::ProxyProxy:
        logOnToFirewall();
        steps.append({ K::Command, QStringLiteral("PROXY ") + target, false });
        steps.append({ K::User, QStringLiteral("USER ") + user, false });
        break;
    case FirewallKind::ProxyOpen:
        logOnToFirewall();
        steps.append({ K::Command, QStringLiteral("OPEN ") + target, false });
        steps.append({ K::User, QStringLiteral("USER ") + user, false });
        break;
    // No firewall, both SOCKS kinds and Pipe log in to the server directly, since the commands
    // themselves do not change.
    default:
        steps.append({ K::User, QStringLiteral("USER ") + user, false });
        break;
    }
    steps.append({ K::Pass, QStringLiteral("PASS ") + password, true });
    return steps;
}

QNetworkProxy socks5Proxy(const FirewallSettings& firewall)
{
    return QNetworkProxy(
        QNetworkProxy::Socks5Proxy, firewall.host, quint16(firewall.port), firewall.user, firewall.password);
}

Socks4Handshake::Socks4Handshake(
    QTcpSocket* socket, QString host, quint16 port, QString user, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_host(std::move(host))
    , m_port(port)
    , m_user(std::move(user))
{
    // Connected from the start, but replies are ignored until begin() sets m_pending.
    connect(m_socket, &QTcpSocket::readyRead, this, &Socks4Handshake::onReadyRead);
}

void Socks4Handshake::begin()
{
    m_pending = true;
    QByteArray request;
    // Protocol version 4, command 1 (CONNECT). Port and address follow in network byte order: port
    // 2121 is sent as 08 49 hex.
    request.append(char(4)).append(char(1));
    char port[2];
    qToBigEndian(m_port, port);
    request.append(port, 2);
    const QHostAddress literal(m_host);
    bool v4 = false;
    // v4 stays false for a host name, which is then sent as text after the user.
    const quint32 ip = literal.toIPv4Address(&v4);
    char address[4];
    // 0.0.0.1 asks the firewall to resolve the name that follows (SOCKS 4a).
    qToBigEndian(v4 ? ip : quint32(1), address);
    request.append(address, 4);
    // The user field ends at its NUL, which is needed even when the user is empty. An IPv4 target
    // with user "bob" makes 8 + 4 = 12 bytes.
    request.append(m_user.toUtf8()).append('\0');
    if (!v4)
        request.append(m_host.toUtf8()).append('\0');
    m_socket->write(request);
}

void Socks4Handshake::onReadyRead()
{
    // A partial reply stays in the socket until the next readyRead brings the rest.
    if (!m_pending || m_socket->bytesAvailable() < 8)
        return;
    const QByteArray reply = m_socket->read(8);
    // Must be cleared before ready() is emitted: the data channel reads waiting bytes from within
    // that signal and refuses to while isPending() is true.
    m_pending = false;
    if (reply[1] == char(90))
        emit ready();
    else
        emit failed(QStringLiteral("The SOCKS 4 firewall refused the connection (code %1).")
                        .arg(int(static_cast<unsigned char>(reply[1]))));
}

} // namespace ftp
