#pragma once
// One data connection: a listing or a file, in or out.
//
// Downloads are written to the sink as they arrive; uploads are read from the
// source in chunks and only while the socket's send buffer is low, so a file
// is never held in memory whole. "Finished" means the peer closed the
// connection after all data moved; whether the transfer succeeded is still
// the server's reply to decide.
#include "platform/ftp/FtpFirewall.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>

class QIODevice;
class QTcpServer;
class QTcpSocket;

namespace ftp {

class FtpDataChannel : public QObject {
    Q_OBJECT
public:
    explicit FtpDataChannel(QObject* parent = nullptr);
    ~FtpDataChannel() override;

    // Where received bytes go; set before connecting. ASCII turns CR LF into LF.
    // name: what the sink is, for messages ("the listing").
    void setSink(QIODevice* sink, bool ascii, const QString& name = QStringLiteral("the local file"));

    // Passive: connect to the server's data port, through the proxy or the
    // SOCKS 4 firewall when one is given.
    void connectTo(
        const QString& host, quint16 port, const QNetworkProxy& proxy, const FirewallSettings& firewall);

    // Active: listen on `local` for one connection from `expectedPeer`;
    // connections from any other address are turned away.
    bool listen(const QHostAddress& local, const QHostAddress& expectedPeer, QString* error);
    quint16 listenPort() const;

    // Starts an upload from `source` once the server is ready. ASCII turns a
    // lone LF into CR LF.
    void startSending(QIODevice* source, bool ascii);

    bool isConnected() const { return m_connected; }
    bool isFinished() const { return m_finished; }
    qint64 transferred() const { return m_transferred; }
    void abort();

signals:
    void connected();
    void progressed(qint64 bytes);
    void finished();
    void failed(int code, const QString& text);

private:
    void adopt(QTcpSocket* socket);
    void onConnected();
    void onReadyRead();
    void onDisconnected();
    void onSocketError();
    void onNewConnection();
    void pump();
    void fail(int code, const QString& text);
    bool resetByPeer() const;
    void closeWatch();
    void finish();
    bool writeToSink(const char* data, qint64 size);

    QTcpSocket* m_socket = nullptr;
    QTcpServer* m_server = nullptr;
    Socks4Handshake* m_socks4 = nullptr;
    QHostAddress m_expectedPeer;
    QPointer<QIODevice> m_sink;
    QString m_sinkName;
    // A second descriptor of a download's socket: it outlives Qt's, so that
    // after the end the socket's state tells a reset from an orderly close.
    int m_watchFd = -1;
    QPointer<QIODevice> m_source;
    bool m_asciiIn = false;
    bool m_asciiOut = false;
    bool m_heldCR = false; // a CR at the end of the last chunk, waiting for its LF
    bool m_lastWasCR = false; // upload side: the previous byte sent was CR
    bool m_connected = false;
    bool m_sending = false;
    bool m_sourceDone = false;
    bool m_finished = false;
    bool m_failed = false;
    qint64 m_transferred = 0;
    QByteArray m_chunk;
};

} // namespace ftp
