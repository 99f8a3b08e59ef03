/*
 * Runs one listing, download or upload as a state machine fed by control replies and data
 * connection events. The path is TYPE if needed, SIZE for a binary download, PASV, EPSV, PORT or
 * EPRT, then the transfer command. After that the final reply and the end of the data may come in
 * either order, and whichever is second calls complete(). Received bytes go to m_sink, which is
 * the capped memory buffer or the partial file, while an upload reads from m_source. finish()
 * closes the files and drops a partial download that failed.
 */
#include "platform/ftp/FtpTransfer.h"

#include "platform/ftp/FtpDataChannel.h"
#include "platform/ftp/FtpErrors.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cstdio>

namespace ftp {
namespace {
// 64 MiB, or 67108864 bytes; a listing of exactly this size still fits.
constexpr qint64 maxListingBytes = 64 * 1024 * 1024;

int opcodeFor(TransferOperation::Kind kind)
{
    switch (kind) {
    case TransferOperation::Kind::List:
        return opcode::List;
    case TransferOperation::Kind::Get:
        return opcode::GetFile;
    case TransferOperation::Kind::Put:
        return opcode::PutFile;
    }
    return 0;
}
} // namespace

// A block that would pass the limit is refused whole, not cut to fit. The -1 tells the writer that
// the write failed, and the error string gives the reason.
qint64 CappedBuffer::writeData(const char* data, qint64 size)
{
    if (buffer().size() + size > m_limit) {
        setErrorString(QStringLiteral("The listing is larger than %1 bytes; it was not kept.").arg(m_limit));
        return -1;
    }
    return QBuffer::writeData(data, size);
}

// For 229 the first character after the bracket is taken as the delimiter and must repeat, so
// "(|||50000|)" gives 50000. For other codes the last two of six numbers make the port:
// "10,0,0,5,195,80" gives 195 * 256 + 80 = 50000. A number over 255, or a port outside 1 to 65535,
// ends up as 0, which openData() reports as a failure.
quint16 passivePort(const FtpReply& reply)
{
    const QString text = reply.lines.join(u' ');
    if (reply.code == 229) {
        static const QRegularExpression epsv(QStringLiteral("\\((.)\\1\\1(\\d{1,5})\\1\\)"));
        const QRegularExpressionMatch m = epsv.match(text);
        const int port = m.hasMatch() ? m.captured(2).toInt() : 0;
        return port > 0 && port < 65536 ? quint16(port) : 0;
    }
    static const QRegularExpression pasv(
        QStringLiteral("(\\d{1,3}),(\\d{1,3}),(\\d{1,3}),(\\d{1,3}),(\\d{1,3}),(\\d{1,3})"));
    const QRegularExpressionMatch m = pasv.match(text);
    if (!m.hasMatch())
        return 0;
    for (int i = 1; i <= 6; ++i)
        if (m.captured(i).toInt() > 255)
            return 0;
    // The address in the reply is ignored: data goes to the server we are
    // talking to, never to a host the reply names.
    return quint16(m.captured(5).toInt() * 256 + m.captured(6).toInt());
}

TransferOperation::TransferOperation(Kind kind, QString remote, QString local, bool ascii)
    : FtpOperation(opcodeFor(kind))
    , m_kind(kind)
    , m_remote(std::move(remote))
    , m_local(std::move(local))
    , m_ascii(ascii)
{
}

// Empty means that a listing has no wish about the type, so start() sends no TYPE for it and
// leaves the session's type alone.
QString TransferOperation::wantedType() const
{
    if (m_kind == Kind::List)
        return {};
    return m_ascii ? QStringLiteral("A") : QStringLiteral("I");
}

// Local files are opened before the first command, so a path that cannot be used fails without
// troubling the server.
Step TransferOperation::start(FtpDriver& driver)
{
    switch (m_kind) {
    case Kind::List:
        m_listing.setLimit(maxListingBytes);
        m_listing.open(QIODevice::WriteOnly);
        m_sink = &m_listing;
        m_sinkName = QStringLiteral("the listing");
        break;
    case Kind::Get: {
        const QFileInfo info(m_local);
        if (info.exists() && !info.isFile()) {
            // Opening a pipe would wait for a reader, and a folder or device
            // cannot be replaced by the download: only a file or a new name.
            return fail(
                err::Refused, QStringLiteral("Cannot write \"%1\": it is not a regular file.").arg(m_local));
        } else {
            // The partial file sits next to the target, so the final rename
            // stays on one file system and replaces the target in one step.
            // Its name is short whatever the target's (a name may use all
            // 255 bytes the system allows).
            const QString part = info.absolutePath()
                + QStringLiteral("/.qv%1.part")
                      .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
            m_target.setFileName(part);
            // The rename puts a new file in place of the old one, so the old permissions have to
            // be asked for here. A new target asks for read and write for everyone, which the
            // system may narrow by its own mask.
            const QFileDevice::Permissions mode = info.exists()
                ? info.permissions()
                : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                    | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
            // NewOnly makes the open fail if the random name is already taken, rather than
            // truncate a file that belongs to something else.
            if (!m_target.open(QIODevice::WriteOnly | QIODevice::NewOnly, mode))
                return fail(err::Refused,
                    QStringLiteral("Cannot write \"%1\": %2").arg(m_local, m_target.errorString()));
            m_sink = &m_target;
        }
        break;
    }
    case Kind::Put:
        m_source.setFileName(m_local);
        if (!m_source.open(QIODevice::ReadOnly))
            return fail(
                err::Refused, QStringLiteral("Cannot read \"%1\": %2").arg(m_local, m_source.errorString()));
        break;
    }
    const QString type = wantedType();
    // The type lasts for the session, so a second binary transfer in a row skips this round trip.
    if (!type.isEmpty() && driver.currentType() != type) {
        m_state = State::AwaitType;
        driver.send(QStringLiteral("TYPE ") + type);
        return Step::Continue;
    }
    return askSize(driver);
}

Step TransferOperation::askSize(FtpDriver& driver)
{
    // SIZE is defined for binary transfers only.
    if (m_kind != Kind::Get || m_ascii)
        return sendMode(driver);
    m_state = State::AwaitSize;
    driver.send(QStringLiteral("SIZE ") + m_remote);
    return Step::Continue;
}

// The data channel is made and given its sink before the server is told anything, since data may
// arrive soon after. Line end conversion is asked of the sink for ASCII downloads only; for
// uploads m_sink is null and startSending() gets the ASCII flag instead.
Step TransferOperation::sendMode(FtpDriver& driver)
{
    m_data = driver.newDataChannel();
    m_data->setSink(m_sink, m_ascii && m_kind == Kind::Get, m_sinkName);
    m_state = State::AwaitMode;
    const QHostAddress peer = driver.controlPeer();
    bool v4 = false;
    peer.toIPv4Address(&v4);
    if (driver.passive()) {
        // PASV can only describe an IPv4 address, so an IPv6 peer gets EPSV. An unknown peer
        // address falls back to PASV.
        driver.send(v4 || peer.isNull() ? QStringLiteral("PASV") : QStringLiteral("EPSV"));
        return Step::Continue;
    }
    QString error;
    // Listening has to come before PORT or EPRT, because the port to announce is known only once
    // the socket is bound.
    if (!m_data->listen(driver.controlLocal(), peer, &error))
        return fail(err::Refused, error);
    const quint16 port = m_data->listenPort();
    bool localV4 = false;
    const quint32 ip = driver.controlLocal().toIPv4Address(&localV4);
    if (localV4) {
        driver.send(QStringLiteral("PORT %1,%2,%3,%4,%5,%6")
                        .arg(ip >> 24)
                        .arg((ip >> 16) & 0xff)
                        .arg((ip >> 8) & 0xff)
                        .arg(ip & 0xff)
                        .arg(port >> 8)
                        .arg(port & 0xff));
    } else {
        // The 2 is the protocol number EPRT uses for IPv6.
        driver.send(QStringLiteral("EPRT |2|%1|%2|").arg(driver.controlLocal().toString()).arg(port));
    }
    return Step::Continue;
}

// Passive mode only. The transfer command is held back until onDataConnected() reports the
// connection.
Step TransferOperation::openData(FtpDriver& driver, const FtpReply& reply)
{
    const quint16 port = passivePort(reply);
    if (port == 0)
        return fail(
            err::Refused, QStringLiteral("The server's passive reply holds no port: ") + reply.text());
    m_state = State::ConnectingData;
    m_data->connectTo(driver.dataHost(), port, driver.proxy(), driver.firewall());
    return Step::Continue;
}

Step TransferOperation::sendTransferCommand(FtpDriver& driver)
{
    m_state = State::AwaitStart;
    // From here on the end of the data connection is a normal event; onDataFinished() treats an
    // earlier one as an abort.
    m_commandSent = true;
    switch (m_kind) {
    case Kind::List:
        driver.send(m_remote.isEmpty() ? QStringLiteral("LIST") : QStringLiteral("LIST ") + m_remote);
        break;
    case Kind::Get:
        driver.send(QStringLiteral("RETR ") + m_remote);
        break;
    case Kind::Put:
        driver.send(QStringLiteral("STOR ") + m_remote);
        break;
    }
    return Step::Continue;
}

Step TransferOperation::onReply(FtpDriver& driver, const FtpReply& reply)
{
    switch (m_state) {
    case State::AwaitType:
        if (!reply.isPositive())
            return failReply(reply);
        // Recorded only after the server agreed; set any sooner, a refused TYPE would make the
        // next transfer skip the command and run in the wrong mode.
        driver.currentType() = wantedType();
        return askSize(driver);
    case State::AwaitSize:
        if (reply.isPreliminary())
            return Step::Continue;
        if (reply.code == 213) {
            bool ok = false;
            const qint64 size = reply.text().trimmed().toLongLong(&ok);
            // Text that is not a number, or is negative, leaves -1, which turns off the size check
            // in complete(). Zero is a real size and is checked.
            m_expectedSize = ok && size >= 0 ? size : -1;
        }
        // A server without SIZE still serves the file.
        return sendMode(driver);
    case State::AwaitMode:
        if (!reply.isPositive())
            return failReply(reply);
        // In passive mode this reply carries the port to connect to. In active mode it only
        // accepts the announced address, so the transfer command can go out at once.
        if (driver.passive())
            return openData(driver, reply);
        return sendTransferCommand(driver);
    case State::AwaitStart:
        if (reply.isPreliminary()) {
            m_state = State::Transferring;
            // An upload starts only on the preliminary reply, which is the server's word that it
            // is ready to take the file.
            if (m_kind == Kind::Put)
                m_data->startSending(&m_source, m_ascii);
            return Step::Continue;
        }
        if (!reply.isPositive())
            return failReply(reply);
        // Some servers answer an empty listing with 226 alone.
        m_state = State::Transferring;
        [[fallthrough]];
    case State::Transferring:
        if (reply.isPreliminary())
            return Step::Continue;
        if (!reply.isPositive())
            return failReply(reply);
        // The text is kept because the data may still be arriving; complete() then runs from
        // onDataFinished() and no longer has the reply at hand.
        m_replyDone = true;
        m_finalText = reply.lines.join(u' ');
        return m_dataDone ? complete(driver) : Step::Continue;
    default:
        return unexpected("reply");
    }
}

Step TransferOperation::onDataConnected(FtpDriver& driver)
{
    if (m_state == State::ConnectingData)
        return sendTransferCommand(driver);
    // Active mode: the server calls back when it gets PORT (some before
    // answering it) or when it gets the transfer command.
    if (m_state == State::AwaitMode || m_state == State::AwaitStart || m_state == State::Transferring)
        return Step::Continue;
    return unexpected("data connection");
}

// The end of the data alone does not finish the transfer: the server may still send a failure
// reply, such as 426 or 451.
Step TransferOperation::onDataFinished(FtpDriver& driver)
{
    if (!m_commandSent)
        return fail(err::ConnectionAborted,
            QStringLiteral("The server closed the data connection before the transfer."));
    m_dataDone = true;
    return m_replyDone ? complete(driver) : Step::Continue;
}

// Reached once both m_replyDone and m_dataDone are set. It can still fail for a download, and the
// target is untouched until the rename succeeds.
Step TransferOperation::complete(FtpDriver& driver)
{
    m_state = State::Done;
    switch (m_kind) {
    case Kind::List: {
        QByteArray bytes = std::move(m_listing.buffer());
        m_listing.close();
        driver.setListing(std::move(bytes));
        break;
    }
    case Kind::Get:
        // Must come before the rename, or a short file would already have replaced the target.
        // With 1000 bytes expected and 900 received, the old file stays as it was.
        if (m_expectedSize >= 0 && m_data->transferred() != m_expectedSize)
            return fail(err::Refused,
                QStringLiteral("The download of \"%1\" ended after %2 of %3 bytes.")
                    .arg(m_remote)
                    .arg(m_data->transferred())
                    .arg(m_expectedSize));
        if (m_sink == &m_target) {
            // Closing writes out what is still buffered, so a full disk may show only now; the
            // error is therefore read after the close. The C rename() is used because
            // QFile::rename() refuses to overwrite an existing file.
            m_target.close();
            if (m_target.error() != QFileDevice::NoError
                || ::rename(QFile::encodeName(m_target.fileName()).constData(),
                       QFile::encodeName(m_local).constData())
                    != 0)
                return fail(err::Refused, QStringLiteral("Cannot save \"%1\".").arg(m_local));
        }
        driver.reportProgress(m_data->transferred(), true);
        break;
    case Kind::Put:
        driver.reportProgress(m_data->transferred(), true);
        break;
    }
    return succeed(m_finalText);
}

// An empty target name means that no partial file was ever named, as in a listing, an upload or a
// download refused early. After a successful download the partial name no longer exists, so only a
// failure removes it.
void TransferOperation::finish(bool ok)
{
    if (!ok && !m_target.fileName().isEmpty()) {
        m_target.close();
        m_target.remove();
    }
    m_source.close();
}

std::unique_ptr<FtpOperation> makeList(const QString& argument)
{
    return std::make_unique<TransferOperation>(TransferOperation::Kind::List, argument, QString(), false);
}

std::unique_ptr<FtpOperation> makeGetFile(const QString& remote, const QString& local, bool ascii)
{
    return std::make_unique<TransferOperation>(TransferOperation::Kind::Get, remote, local, ascii);
}

std::unique_ptr<FtpOperation> makePutFile(const QString& local, const QString& remote, bool ascii)
{
    return std::make_unique<TransferOperation>(TransferOperation::Kind::Put, remote, local, ascii);
}

} // namespace ftp
