#pragma once
// What the firewall types change about a session: where the control
// connection goes, how the data connection is reached and which commands log
// in. SOCKS 5 goes through QNetworkProxy; SOCKS 4 and the login-type
// firewalls are spoken here.
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QString>

class QTcpSocket;

namespace ftp {

enum class FirewallKind : int {
    None = 0,
    Socks4 = 1,
    Socks5 = 2,
    ProxyUser = 3, // USER user@host on the firewall
    ProxySite = 4, // log in to the firewall, then SITE host
    ProxyProxy = 5, // log in to the firewall, then PROXY host
    ProxyOpen = 6, // log in to the firewall, then OPEN host
    Pipe = 7, // the firewall forwards the connection unchanged
};

struct FirewallSettings {
    int type = 0;
    QString host;
    int port = 0;
    QString user;
    QString password;

    FirewallKind kind() const { return type >= 0 && type <= 7 ? FirewallKind(type) : FirewallKind::None; }
    bool isSocks() const { return kind() == FirewallKind::Socks4 || kind() == FirewallKind::Socks5; }
    // The control connection goes to the firewall instead of the server.
    bool connectsToFirewall() const { return kind() >= FirewallKind::ProxyUser; }
};

struct LoginStep {
    enum class Kind { User, Pass, Command };
    Kind kind = Kind::Command;
    QString command; // the full command line, without CR LF
    bool secret = false; // shown as "PASS (hidden)" in the protocol log
};

// The commands that log in through `firewall` to `host` (with ":port" when it
// is not 21). A User step answered with 230 skips the Pass step after it.
QList<LoginStep> loginSteps(const FirewallSettings& firewall, const QString& host, quint16 port,
    const QString& user, const QString& password);

QNetworkProxy socks5Proxy(const FirewallSettings& firewall);

// The SOCKS 4 (4a for host names) CONNECT exchange on a freshly connected socket.
// It reads exactly the eight reply bytes, so what the peer sends after them is
// left in the socket for its owner.
class Socks4Handshake : public QObject {
    Q_OBJECT
public:
    Socks4Handshake(QTcpSocket* socket, QString host, quint16 port, QString user, QObject* parent = nullptr);
    void begin();
    bool isPending() const { return m_pending; }

signals:
    void ready();
    void failed(const QString& text);

private:
    void onReadyRead();

    QTcpSocket* m_socket;
    QString m_host;
    quint16 m_port;
    QString m_user;
    bool m_pending = false;
};

} // namespace ftp
