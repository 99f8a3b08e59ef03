#pragma once
// A real FTP server for a test: Debian's pyftpdlib on 127.0.0.1, a port the
// system picks, a temporary root folder, one user with a password. The
// server is killed when the fixture goes away.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

struct FtpServerOptions {
    int throttleBytesPerSecond = 0; // 0: full speed
    bool refuseDataConnections = false;
    int maxConnections = 0;
};

class FtpServerFixture {
public:
    static constexpr const char* user = "webmaster";
    static constexpr const char* password = "s3cret-Pa55";

    explicit FtpServerFixture(FtpServerOptions options = {});
    ~FtpServerFixture();

    bool isRunning() const { return m_port != 0; }
    QString error() const { return m_error; }
    quint16 port() const { return m_port; }
    QString address() const; // "127.0.0.1:port"
    QString root() const { return m_root.path(); }
    QString rootPath(const QString& relative) const { return m_root.filePath(relative); }

    void pause(); // the process stops answering (SIGSTOP)
    void resume();
    void kill(); // all its connections drop at once

private:
    QTemporaryDir m_root;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QString m_error;
    bool m_paused = false;
};
