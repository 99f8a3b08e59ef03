#pragma once
// The program's own asynchronous FTP client: one session with one server,
// one operation at a time, results through events.
//
// Requests made while an operation runs wait in a queue and run in order;
// each ends in exactly one OperationDone, except an aborted one, which ends
// silently. Disconnect goes ahead of the queue and always completes; it and a
// lost session drop the waiting requests without events. A session the
// server ends while idle is reported as a completed Disconnect. Methods
// refuse at once (returned, no event) only what can never be sent: an
// argument holding CR, LF or NUL, or a queue that is full (20603).
//
// Error codes in OperationDone: Windows Sockets numbers for the network
// (10054 the server dropped the session, 10053 a data connection broke off,
// 10060 the server stayed silent past timeoutMs(), 10061 refused, 11001 host
// not found), 20000 + the reply code for a refusal by the server, 20601 for
// what the client refused (local file, protocol violation, short download),
// 20602 for Connect while connected.
#include "platform/ftp/FtpFirewall.h"
#include "platform/ftp/FtpListing.h"
#include "platform/ftp/FtpReply.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <memory>

class QTcpSocket;

namespace ftp {

class FtpDataChannel;
class FtpDriverImpl;
class FtpOperation;

// A request refused at once; code 0 means it was accepted.
struct FtpCall {
    int code = 0;
    QString text;
    explicit operator bool() const { return code == 0; }
};

// "host", "host:port", "[v6]:port" or a bare IPv6 address; port 21 by default.
bool parseHostAddress(const QString& address, QString* host, quint16* port);

class FtpClient : public QObject {
    Q_OBJECT
public:
    explicit FtpClient(QObject* parent = nullptr);
    ~FtpClient() override;

    QString HostAddress() const { return m_hostAddress; }
    void setHostAddress(const QString& v) { m_hostAddress = v; }
    QString LoginUser() const { return m_loginUser; }
    void setLoginUser(const QString& v) { m_loginUser = v; }
    QString LoginPassword() const { return m_loginPassword; }
    void setLoginPassword(const QString& v) { m_loginPassword = v; }
    // Kept for callers that set it; connecting always means connect and log in.
    qint16 ConnectOption() const { return m_connectOption; }
    void setConnectOption(qint16 v) { m_connectOption = v; }
    // True: each request returns once its OperationDone has been delivered
    // (events keep flowing meanwhile); false: requests return at once.
    bool Synchronous() const { return m_synchronous; }
    void setSynchronous(bool v) { m_synchronous = v; }
    // Through a SOCKS firewall transfers are always passive.
    bool PassiveDisabled() const { return m_passiveDisabled; }
    void setPassiveDisabled(bool v) { m_passiveDisabled = v; }
    QString RemoteDirectory() const { return m_remoteDirectory; }
    void setRemoteDirectory(const QString& v) { m_remoteDirectory = v; }
    QString SourceFile() const { return m_sourceFile; }
    void setSourceFile(const QString& v) { m_sourceFile = v; }
    QString TargetFile() const { return m_targetFile; }
    void setTargetFile(const QString& v) { m_targetFile = v; }
    qint32 TransferType() const { return m_transferType; }
    void setTransferType(qint32 v) { m_transferType = v; }
    QString ListArgument() const { return m_listArgument; }
    void setListArgument(const QString& v) { m_listArgument = v; }
    QString CommandText() const { return m_commandText; }
    void setCommandText(const QString& v) { m_commandText = v; }
    qint32 ListingCount() const { return qint32(m_listing.size()); }
    QString ListingLine(qint32 index) const { return m_listing.line(index); }
    qint32 FirewallType() const { return m_firewall.type; }
    void setFirewallType(qint32 v) { m_firewall.type = v; }
    QString FirewallHost() const { return m_firewall.host; }
    void setFirewallHost(const QString& v) { m_firewall.host = v; }
    qint16 FirewallPort() const { return qint16(m_firewall.port); }
    void setFirewallPort(qint16 v) { m_firewall.port = quint16(v); }
    QString FirewallUser() const { return m_firewall.user; }
    void setFirewallUser(const QString& v) { m_firewall.user = v; }
    QString FirewallPassword() const { return m_firewall.password; }
    void setFirewallPassword(const QString& v) { m_firewall.password = v; }

    // How long the server may stay silent while it owes an answer or data.
    int timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    bool isConnected() const;
    bool isBusy() const;

    FtpCall Connect();
    FtpCall Disconnect();
    FtpCall ChangeDir(const QString& folder = QString());
    FtpCall ChangeDirUp();
    FtpCall PrintDir();
    FtpCall List();
    FtpCall MakeDir();
    FtpCall RemoveDir();
    FtpCall DeleteFile();
    FtpCall Rename(const QString& oldName, const QString& newName);
    FtpCall GetFile();
    FtpCall PutFile();
    FtpCall Abort();
    FtpCall SendCommand(const QString& command = QString());

signals:
    void OperationDone(int OperationCode, int ErrorCode, const QString& text);
    void ProtocolLine(const QString& line);
    void ListingReady();
    void TransferProgress(qint64 bytes);

private:
    friend class FtpDriverImpl;
    enum class Session { Closed, Opening, Open };

    FtpCall enqueue(std::unique_ptr<FtpOperation> op);
    void scheduleNext();
    void startNext();
    void startCurrent();
    void handleStep(int step);
    void finishCurrent(bool ok);
    void failSession(int code, const QString& text);
    void closeSession();
    void startResync(bool abortTransfer);
    int currentTimeoutMs() const;
    void restartTimer();
    void onTimeout();
    void openControl();
    void onControlConnected();
    void onControlReadyRead();
    void onControlError(QAbstractSocket::SocketError error, const QString& text);
    void onControlClosed();
    void send(const QString& command, bool secret);
    FtpDataChannel* newDataChannel();
    void dropDataChannel();
    void reportProgress(qint64 bytes, bool final);
    void emitLater(int code, int error, const QString& text);

    QString m_hostAddress, m_loginUser, m_loginPassword;
    qint16 m_connectOption = 0;
    bool m_synchronous = false;
    bool m_passiveDisabled = false;
    QString m_remoteDirectory, m_sourceFile, m_targetFile, m_listArgument, m_commandText;
    qint32 m_transferType = 1;
    FirewallSettings m_firewall;
    FtpListing m_listing;

    // The session in use, fixed when it was opened.
    QString m_serverHost;
    quint16 m_serverPort = 21;
    FirewallSettings m_sessionFirewall;
    QString m_currentType;

    Session m_session = Session::Closed;
    quint64 m_sessionSerial = 0;
    QTcpSocket* m_control = nullptr;
    FtpReplyReader m_reader;
    Socks4Handshake* m_controlSocks4 = nullptr;
    FtpDataChannel* m_data = nullptr;
    std::unique_ptr<FtpDriverImpl> m_driver;
    std::unique_ptr<FtpOperation> m_current;
    std::deque<std::unique_ptr<FtpOperation>> m_queue;
    bool m_startScheduled = false;
    bool m_resyncing = false;
    bool m_sending = false; // inside send()'s flush of the control socket
    int m_outstanding = 0; // commands sent whose final reply has not come
    QTimer m_timer;
    QElapsedTimer m_quitClock; // since the last Disconnect began
    int m_timeoutMs = 30000;
    QElapsedTimer m_progressClock;
    QElapsedTimer m_activity; // last sign of life from the server
    qint64 m_lastProgress = -1;
};

} // namespace ftp
