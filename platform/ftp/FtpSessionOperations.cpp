/*
 * Logs in to the server and ends the session, as two small state machines driven by the events
 * their driver passes in. Connecting goes from opening the control connection to the greeting,
 * then through a prepared list of login steps, with one command outstanding at a time. Each
 * handler returns a Step that tells whether to go on or how the operation ended. Quitting sends
 * one command and waits for its final reply.
 */
#include "platform/ftp/FtpSessionOperations.h"

#include "platform/ftp/FtpErrors.h"

namespace ftp {

ConnectOperation::ConnectOperation(QList<LoginStep> steps)
    : FtpOperation(opcode::Connect)
    , m_steps(std::move(steps))
{
}

Step ConnectOperation::start(FtpDriver& driver)
{
    m_state = State::Connecting;
    driver.openControl();
    return Step::Continue;
}

// Sends nothing here: in FTP the server speaks first, so the first command waits for the greeting.
Step ConnectOperation::onControlConnected(FtpDriver&)
{
    if (m_state != State::Connecting)
        return unexpected("control connection");
    m_state = State::Greeting;
    return Step::Continue;
}

// m_index names the command whose reply is awaited, so onReply() moves it before calling here. An
// empty step list succeeds right after the greeting.
Step ConnectOperation::sendStep(FtpDriver& driver)
{
    if (m_index >= m_steps.size()) {
        m_state = State::Done;
        return succeed(QStringLiteral("Logged in"));
    }
    const LoginStep& s = m_steps[m_index];
    driver.send(s.command, s.secret);
    return Step::Continue;
}

Step ConnectOperation::onReply(FtpDriver& driver, const FtpReply& reply)
{
    switch (m_state) {
    case State::Greeting:
        if (reply.isPreliminary())
            return Step::Continue; // "120 ready in n minutes"
        if (!reply.isPositive())
            return failReply(reply);
        m_state = State::LoggingIn;
        return sendStep(driver);
    case State::LoggingIn: {
        if (reply.isPreliminary())
            return Step::Continue;
        if (reply.isFailure())
            return failReply(reply);
        const LoginStep::Kind kind = m_steps[m_index].kind;
        // 332 is an intermediate reply, so isFailure() lets it through; without this test the next
        // step would be sent as if the login were going on.
        if (reply.code == 332)
            return fail(err::ReplyBase + reply.code,
                QStringLiteral("The server asks for an account, which is not supported: ") + reply.text());
        // With steps User, Pass and one more, a 230 to User moves m_index from 0 to 2 and skips
        // the password, while a 331 moves it to 1 and sends it.
        if (kind == LoginStep::Kind::User && reply.isPositive() && m_index + 1 < m_steps.size()
            && m_steps[m_index + 1].kind == LoginStep::Kind::Pass)
            ++m_index; // logged in without a password
        else if (kind == LoginStep::Kind::Pass && !reply.isPositive())
            return failReply(reply);
        ++m_index;
        return sendStep(driver);
    }
    default:
        return unexpected("reply");
    }
}

QuitOperation::QuitOperation()
    : FtpOperation(opcode::Disconnect)
{
}

Step QuitOperation::start(FtpDriver& driver)
{
    driver.send(QStringLiteral("QUIT"));
    return Step::Continue;
}

// A refusal such as 500 also counts as success, because only a preliminary reply keeps the
// operation waiting.
Step QuitOperation::onReply(FtpDriver&, const FtpReply& reply)
{
    if (reply.isPreliminary())
        return Step::Continue;
    return succeed(reply.lines.join(u' '));
}

} // namespace ftp
