#pragma once
// The operations of the FTP client as small state machines.
//
// Each request of the client becomes one operation object holding its own
// arguments (taken when the request was made, so queued requests are not
// changed by later property writes). The client feeds it the session's
// events; every handler answers in one vocabulary: Continue, Ok or Error.
// A handler reached in a state it does not expect fails the operation.
#include "platform/ftp/FtpReply.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QString>
#include <QStringList>
#include <memory>

namespace ftp {

class FtpDataChannel;
struct FirewallSettings;

enum class Step { Continue, Ok, Error };

// The operation codes of OperationDone.
namespace opcode {
constexpr int ChangeDir = 4;
constexpr int Connect = 5;
constexpr int MakeDir = 6;
constexpr int DeleteFile = 7;
constexpr int RemoveDir = 8;
constexpr int Disconnect = 9;
constexpr int PrintDir = 10;
constexpr int List = 11;
constexpr int GetFile = 12;
constexpr int ChangeDirUp = 14;
constexpr int PutFile = 15;
constexpr int Rename = 19;
constexpr int SendCommand = 22;
} // namespace opcode

// What an operation may ask of the session that runs it.
class FtpDriver {
public:
    virtual ~FtpDriver() = default;
    virtual void send(const QString& command, bool secret = false) = 0;
    virtual void openControl() = 0;
    virtual FtpDataChannel* newDataChannel() = 0;
    virtual bool passive() const = 0;
    virtual QString dataHost() const = 0; // where passive data connections go
    virtual QHostAddress controlPeer() const = 0;
    virtual QHostAddress controlLocal() const = 0;
    virtual QNetworkProxy proxy() const = 0;
    virtual const FirewallSettings& firewall() const = 0;
    virtual QString& currentType() = 0; // the TYPE last agreed with the server
    virtual void setRemoteDirectory(const QString& path) = 0;
    virtual void setListing(QByteArray bytes) = 0;
    virtual void reportProgress(qint64 bytes, bool final) = 0;
};

class FtpOperation {
public:
    explicit FtpOperation(int code)
        : m_code(code)
    {
    }
    virtual ~FtpOperation();

    int code() const { return m_code; }
    int errorCode() const { return m_errorCode; }
    QString text() const { return m_text; }
    virtual bool usesData() const { return false; }
    // Set when the operation object goes away, however it ended.
    void watch(std::shared_ptr<bool> done) { m_done = std::move(done); }

    virtual Step start(FtpDriver& driver) = 0;
    virtual Step onReply(FtpDriver& driver, const FtpReply& reply) = 0;
    virtual Step onControlConnected(FtpDriver&) { return unexpected("control connection"); }
    virtual Step onDataConnected(FtpDriver&) { return unexpected("data connection"); }
    virtual Step onDataFinished(FtpDriver&) { return unexpected("end of data"); }
    virtual Step onDataFailed(FtpDriver&, int code, const QString& text) { return fail(code, text); }
    // Called once when the operation ends; `ok` tells whether it succeeded.
    virtual void finish(bool ok) { (void)ok; }

protected:
    Step fail(int code, const QString& text);
    Step failReply(const FtpReply& reply);
    Step succeed(const QString& text);
    Step unexpected(const char* what);

private:
    int m_code;
    int m_errorCode = 0;
    QString m_text;
    std::shared_ptr<bool> m_done;
};

// One or more commands in a row, each expecting a reply class: CWD, CDUP, PWD,
// MKD, RMD, DELE, RNFR/RNTO and the raw command.
class CommandOperation : public FtpOperation {
public:
    enum class Expect { Done, More, Any };
    struct Command {
        QString line;
        Expect expect = Expect::Done;
        bool readsDirectory = false; // a 257 reply names the working folder
    };
    CommandOperation(int code, QList<Command> commands);

    Step start(FtpDriver& driver) override;
    Step onReply(FtpDriver& driver, const FtpReply& reply) override;

private:
    enum class State { Idle, Waiting, Done };
    QList<Command> m_commands;
    int m_index = 0;
    State m_state = State::Idle;
};

// The quoted path of a 257 reply ("" inside the quotes stands for one ").
QString pathFrom257(const FtpReply& reply);

std::unique_ptr<FtpOperation> makeChangeDir(const QString& dir);
std::unique_ptr<FtpOperation> makeChangeDirUp();
std::unique_ptr<FtpOperation> makePrintDir();
std::unique_ptr<FtpOperation> makeMakeDir(const QString& dir);
std::unique_ptr<FtpOperation> makeRemoveDir(const QString& dir);
std::unique_ptr<FtpOperation> makeDeleteFile(const QString& name);
std::unique_ptr<FtpOperation> makeRename(const QString& from, const QString& to);
std::unique_ptr<FtpOperation> makeRawCommand(const QString& line);

} // namespace ftp
