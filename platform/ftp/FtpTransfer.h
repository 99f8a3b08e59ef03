#pragma once
// Operations with a data connection: listing, download and upload.
//
// A transfer is done only when both the server's final reply is positive and
// the data connection has ended cleanly; either alone is not enough (a server
// that dies mid-file closes the data connection too). A binary download also
// has to match the size the server gave beforehand, since a server whose file
// shrank under it ends the transfer early and still reports success. A download is written
// to a temporary file that replaces the target only on success, so a broken
// transfer never leaves a truncated file under the target's name.
#include "platform/ftp/FtpOperation.h"

#include <QBuffer>
#include <QFile>

namespace ftp {

// A listing is held in memory; a peer that never stops sending must not fill it.
class CappedBuffer : public QBuffer {
public:
    void setLimit(qint64 limit) { m_limit = limit; }

protected:
    qint64 writeData(const char* data, qint64 size) override;

private:
    qint64 m_limit = 0;
};

class TransferOperation : public FtpOperation {
public:
    enum class Kind { List, Get, Put };
    TransferOperation(Kind kind, QString remote, QString local, bool ascii);

    bool usesData() const override { return true; }
    Step start(FtpDriver& driver) override;
    Step onReply(FtpDriver& driver, const FtpReply& reply) override;
    Step onDataConnected(FtpDriver& driver) override;
    Step onDataFinished(FtpDriver& driver) override;
    void finish(bool ok) override;

private:
    enum class State {
        Idle,
        AwaitType,
        AwaitSize,
        AwaitMode,
        ConnectingData,
        AwaitStart,
        Transferring,
        Done
    };
    Step askSize(FtpDriver& driver);
    Step sendMode(FtpDriver& driver);
    Step sendTransferCommand(FtpDriver& driver);
    Step openData(FtpDriver& driver, const FtpReply& reply);
    Step complete(FtpDriver& driver);
    QString wantedType() const;

    Kind m_kind;
    QString m_remote;
    QString m_local;
    bool m_ascii;
    State m_state = State::Idle;
    bool m_replyDone = false;
    bool m_dataDone = false;
    bool m_commandSent = false;
    qint64 m_expectedSize = -1; // from SIZE, when the server answers it
    QString m_finalText;
    FtpDataChannel* m_data = nullptr;
    CappedBuffer m_listing;
    QFile m_target; // the partial download, renamed onto the target when complete
    QFile m_source;
    QIODevice* m_sink = nullptr;
    QString m_sinkName = QStringLiteral("the local file"); // for messages
};

std::unique_ptr<FtpOperation> makeList(const QString& argument);
std::unique_ptr<FtpOperation> makeGetFile(const QString& remote, const QString& local, bool ascii);
std::unique_ptr<FtpOperation> makePutFile(const QString& local, const QString& remote, bool ascii);

// The port of a 227 reply ("h1,h2,h3,h4,p1,p2"), or of a 229 reply
// ("(|||port|)"); 0 when the reply holds none.
quint16 passivePort(const FtpReply& reply);

} // namespace ftp
