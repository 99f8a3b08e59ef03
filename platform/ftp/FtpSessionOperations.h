#pragma once
// Opening and closing the session: connect and log in (through a firewall when
// one is set), and the QUIT of a disconnect.
#include "platform/ftp/FtpFirewall.h"
#include "platform/ftp/FtpOperation.h"

namespace ftp {

class ConnectOperation : public FtpOperation {
public:
    explicit ConnectOperation(QList<LoginStep> steps);
    Step start(FtpDriver& driver) override;
    Step onControlConnected(FtpDriver& driver) override;
    Step onReply(FtpDriver& driver, const FtpReply& reply) override;

private:
    enum class State { Idle, Connecting, Greeting, LoggingIn, Done };
    Step sendStep(FtpDriver& driver);

    QList<LoginStep> m_steps;
    int m_index = 0;
    State m_state = State::Idle;
};

// QUIT, then whatever happens the session is closed: a disconnect always
// completes, also when the connection is already dead.
class QuitOperation : public FtpOperation {
public:
    QuitOperation();
    Step start(FtpDriver& driver) override;
    Step onReply(FtpDriver& driver, const FtpReply& reply) override;
};

} // namespace ftp
