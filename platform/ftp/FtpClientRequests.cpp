// The requests of FtpClient: each checks its arguments, builds its operation
// from the properties as they stand now, and queues it.
#include "platform/ftp/FtpClient.h"
#include "platform/ftp/FtpDataChannel.h"
#include "platform/ftp/FtpErrors.h"
#include "platform/ftp/FtpOperation.h"
#include "platform/ftp/FtpSessionOperations.h"
#include "platform/ftp/FtpTransfer.h"

#include <QCoreApplication>

namespace ftp {
namespace {

bool sendable(std::initializer_list<const QString*> args)
{
    for (const QString* s : args)
        if (s->contains(u'\r') || s->contains(u'\n') || s->contains(QChar(0)))
            return false;
    return true;
}

FtpCall refused()
{
    return { err::Refused,
        QStringLiteral("An argument holds a line break or NUL and cannot be sent to the server.") };
}

} // namespace

FtpCall FtpClient::Connect()
{
    const bool quitting = m_current && m_current->code() == opcode::Disconnect;
    bool connectWaiting = m_current && m_current->code() == opcode::Connect;
    for (const auto& op : m_queue)
        connectWaiting = connectWaiting || op->code() == opcode::Connect;
    if ((m_session != Session::Closed && !quitting) || connectWaiting) {
        emitLater(opcode::Connect, err::AlreadyConnected, QStringLiteral("Already connected to server."));
        return {};
    }
    if (!sendable({ &m_hostAddress, &m_loginUser, &m_loginPassword, &m_firewall.user, &m_firewall.password,
            &m_firewall.host }))
        return refused();
    QString host;
    quint16 port = 21;
    if (!parseHostAddress(m_hostAddress, &host, &port)) {
        emitLater(opcode::Connect, err::HostNotFound,
            QStringLiteral("The server address \"%1\" is not valid.").arg(m_hostAddress));
        return {};
    }
    m_serverHost = host;
    m_serverPort = port;
    m_sessionFirewall = m_firewall;
    if (m_sessionFirewall.kind() != FirewallKind::None && m_sessionFirewall.host.isEmpty()) {
        emitLater(opcode::Connect, err::HostNotFound, QStringLiteral("No firewall host is set."));
        return {};
    }
    if (m_sessionFirewall.port <= 0 && m_sessionFirewall.isSocks())
        m_sessionFirewall.port = 1080;
    return enqueue(std::make_unique<ConnectOperation>(
        loginSteps(m_sessionFirewall, host, port, m_loginUser, m_loginPassword)));
}

FtpCall FtpClient::Disconnect()
{
    m_queue.clear();
    if (m_current && m_current->code() == opcode::Disconnect)
        return {};
    if (m_current) {
        std::unique_ptr<FtpOperation> op = std::move(m_current);
        op->finish(false);
    }
    dropDataChannel();
    m_resyncing = false;
    if (m_session != Session::Open) {
        closeSession();
        emitLater(opcode::Disconnect, 0, QStringLiteral("Disconnected"));
        return {};
    }
    auto done = std::make_shared<bool>(false);
    m_current = std::make_unique<QuitOperation>();
    m_current->watch(done);
    m_quitClock.start();
    startCurrent();
    if (m_synchronous) {
        while (!*done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return {};
}

FtpCall FtpClient::Abort()
{
    if (!m_current || m_current->code() == opcode::Disconnect)
        return {};
    std::unique_ptr<FtpOperation> op = std::move(m_current);
    const bool data = op->usesData();
    const bool connecting = op->code() == opcode::Connect;
    op->finish(false);
    op.reset();
    if (connecting) {
        closeSession();
    } else if (m_session == Session::Open && (m_outstanding > 0 || data)) {
        startResync(data);
    } else {
        dropDataChannel();
        m_timer.stop();
    }
    scheduleNext();
    return {};
}

FtpCall FtpClient::ChangeDir(const QString& folder)
{
    const QString dir = folder.isEmpty() ? m_remoteDirectory : folder;
    if (!sendable({ &dir }))
        return refused();
    return enqueue(makeChangeDir(dir));
}

FtpCall FtpClient::ChangeDirUp()
{
    return enqueue(makeChangeDirUp());
}

FtpCall FtpClient::PrintDir()
{
    return enqueue(makePrintDir());
}

FtpCall FtpClient::List()
{
    if (!sendable({ &m_listArgument }))
        return refused();
    return enqueue(makeList(m_listArgument));
}

FtpCall FtpClient::MakeDir()
{
    if (!sendable({ &m_remoteDirectory }))
        return refused();
    return enqueue(makeMakeDir(m_remoteDirectory));
}

FtpCall FtpClient::RemoveDir()
{
    if (!sendable({ &m_remoteDirectory }))
        return refused();
    return enqueue(makeRemoveDir(m_remoteDirectory));
}

FtpCall FtpClient::DeleteFile()
{
    if (!sendable({ &m_targetFile }))
        return refused();
    return enqueue(makeDeleteFile(m_targetFile));
}

FtpCall FtpClient::Rename(const QString& oldName, const QString& newName)
{
    if (!sendable({ &oldName, &newName }))
        return refused();
    return enqueue(makeRename(oldName, newName));
}

FtpCall FtpClient::GetFile()
{
    if (!sendable({ &m_sourceFile }))
        return refused();
    return enqueue(makeGetFile(m_sourceFile, m_targetFile, m_transferType == 0));
}

FtpCall FtpClient::PutFile()
{
    if (!sendable({ &m_targetFile }))
        return refused();
    return enqueue(makePutFile(m_sourceFile, m_targetFile, m_transferType == 0));
}

FtpCall FtpClient::SendCommand(const QString& command)
{
    const QString line = command.isEmpty() ? m_commandText : command;
    if (!sendable({ &line }))
        return refused();
    return enqueue(makeRawCommand(line));
}

} // namespace ftp
