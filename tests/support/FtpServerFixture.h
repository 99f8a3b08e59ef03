#pragma once
// Real peers for the FTP tests, each a python process on 127.0.0.1
// with a port the system picks, killed when the fixture goes away:
// - FtpServerFixture: Debian's pyftpdlib with a temporary root folder and one
//   user with a password;
// - FirewallFixture: a SOCKS 4/5 firewall or a plain forwarding pipe.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class PythonService {
public:
    PythonService(const QString& script, const QStringList& args);
    ~PythonService();

    bool isRunning() const { return m_port != 0; }
    QString error() const { return m_error; }
    quint16 port() const { return m_port; }
    QString address() const; // "127.0.0.1:port"
    QStringList output(); // lines printed after the port

    void pause(); // the process stops answering (SIGSTOP)
    void resume();
    void kill(); // all its connections drop at once

private:
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QString m_error;
    QStringList m_output;
    bool m_paused = false;
};

struct FtpServerOptions {
    int throttleBytesPerSecond = 0; // 0: full speed
    bool refuseDataConnections = false;
    int maxConnections = 0;
    // Not empty: LIST answers with these lines ("\n" between them) and RETR
    // of a name the root does not hold with a few bytes.
    QString listing = QString();
};

// Comes first among the bases so the folder exists before the server starts.
struct FtpServerRoot {
    QTemporaryDir m_root;
};

class FtpServerFixture : private FtpServerRoot, public PythonService {
public:
    static constexpr const char* user = "webmaster";
    static constexpr const char* password = "s3cret-Pa55";

    explicit FtpServerFixture(FtpServerOptions options = {});

    QString root() const { return m_root.path(); }
    QString rootPath(const QString& relative) const { return m_root.filePath(relative); }

private:
    static QStringList arguments(const QString& root, const FtpServerOptions& options);
};

class FirewallFixture : public PythonService {
public:
    // Empty `pipeTo`: SOCKS; otherwise every connection goes to that host:port.
    explicit FirewallFixture(
        const QString& pipeTo = {}, const QString& user = {}, const QString& password = {});
};
