/*
 * Runs the operations that need only the control connection and supplies the result helpers the
 * operation classes share. The make functions turn a request into a list of commands;
 * CommandOperation sends the first from start() and each further one from onReply(), once the
 * reply before it has fitted. fail() and succeed() store code and text for the owner to read after
 * the returned Step.
 */
#include "platform/ftp/FtpOperation.h"

#include "platform/ftp/FtpErrors.h"

namespace ftp {

FtpOperation::~FtpOperation()
{
    // The flag is shared, so whoever passed it to watch() can learn that the object is gone
    // without touching it.
    if (m_done)
        *m_done = true;
}

Step FtpOperation::fail(int code, const QString& text)
{
    m_errorCode = code;
    m_text = text;
    return Step::Error;
}

Step FtpOperation::failReply(const FtpReply& reply)
{
    // A 550 reply is reported as 20550.
    return fail(err::ReplyBase + reply.code, reply.lines.isEmpty() ? QString() : reply.lines.join(u' '));
}

Step FtpOperation::succeed(const QString& text)
{
    m_errorCode = 0;
    m_text = text;
    return Step::Ok;
}

Step FtpOperation::unexpected(const char* what)
{
    return fail(err::Refused, QStringLiteral("Unexpected %1 during the operation.").arg(QLatin1String(what)));
}

// The text "/a""b" is current yields /a"b. Without a quote the whole text is taken, trimmed;
// without a closing quote, everything after the opening one.
QString pathFrom257(const FtpReply& reply)
{
    const QString text = reply.text();
    const qsizetype open = text.indexOf(u'"');
    if (open < 0)
        return text.trimmed();
    QString path;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        if (text[i] == u'"') {
            if (i + 1 < text.size() && text[i + 1] == u'"') {
                path.append(u'"');
                ++i;
                continue;
            }
            return path;
        }
        path.append(text[i]);
    }
    return path;
}

CommandOperation::CommandOperation(int code, QList<Command> commands)
    : FtpOperation(code)
    , m_commands(std::move(commands))
{
}

Step CommandOperation::start(FtpDriver& driver)
{
    if (m_commands.isEmpty())
        return unexpected("empty command list");
    m_state = State::Waiting;
    driver.send(m_commands[0].line);
    return Step::Continue;
}

Step CommandOperation::onReply(FtpDriver& driver, const FtpReply& reply)
{
    if (m_state != State::Waiting)
        return unexpected("reply");
    // A preliminary reply announces another one, so the same command stays current.
    if (reply.isPreliminary())
        return Step::Continue;
    if (reply.isFailure())
        return failReply(reply);
    const Command& c = m_commands[m_index];
    const bool fits = (c.expect == Expect::Done && reply.isPositive())
        || (c.expect == Expect::More && reply.isIntermediate())
        || (c.expect == Expect::Any && (reply.isPositive() || reply.isIntermediate()));
    // A reply that is no failure can still be of the wrong class: 250 to RNFR, which expects More,
    // ends the operation with 20250 and RNTO is never sent.
    if (!fits)
        return fail(err::ReplyBase + reply.code, reply.lines.join(u' '));
    // Another positive code passes the check above but carries no path, so the folder is left as
    // it was.
    if (c.readsDirectory && reply.code == 257)
        driver.setRemoteDirectory(pathFrom257(reply));
    if (++m_index < m_commands.size()) {
        driver.send(m_commands[m_index].line);
        return Step::Continue;
    }
    // Any later reply is now answered by unexpected().
    m_state = State::Done;
    return succeed(reply.lines.join(u' '));
}

namespace {
using Expect = CommandOperation::Expect;

std::unique_ptr<FtpOperation> commands(int code, QList<CommandOperation::Command> list)
{
    return std::make_unique<CommandOperation>(code, std::move(list));
}
} // namespace

std::unique_ptr<FtpOperation> makeChangeDir(const QString& dir)
{
    // PWD asks the server for its own name of the new folder. If only PWD fails, the operation
    // fails although the folder has already changed.
    return commands(opcode::ChangeDir, { { "CWD " + dir }, { "PWD", Expect::Done, true } });
}

std::unique_ptr<FtpOperation> makeChangeDirUp()
{
    return commands(opcode::ChangeDirUp, { { "CDUP" } });
}

std::unique_ptr<FtpOperation> makePrintDir()
{
    return commands(opcode::PrintDir, { { "PWD", Expect::Done, true } });
}

std::unique_ptr<FtpOperation> makeMakeDir(const QString& dir)
{
    return commands(opcode::MakeDir, { { "MKD " + dir } });
}

std::unique_ptr<FtpOperation> makeRemoveDir(const QString& dir)
{
    return commands(opcode::RemoveDir, { { "RMD " + dir } });
}

std::unique_ptr<FtpOperation> makeDeleteFile(const QString& name)
{
    return commands(opcode::DeleteFile, { { "DELE " + name } });
}

std::unique_ptr<FtpOperation> makeRename(const QString& from, const QString& to)
{
    return commands(opcode::Rename, { { "RNFR " + from, Expect::More }, { "RNTO " + to } });
}

std::unique_ptr<FtpOperation> makeRawCommand(const QString& line)
{
    // The line goes out as given; with Expect::Any a positive or an intermediate reply completes
    // it.
    return commands(opcode::SendCommand, { { line, Expect::Any } });
}

} // namespace ftp
