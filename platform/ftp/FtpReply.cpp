/*
 * Cuts the bytes of the control connection into lines and gathers the lines into FTP replies.
 * nextLine() handles one line per call and sets complete when a reply has ended, at which point
 * takeReply() hands it out. An error sticks: further calls return it until clear() resets the
 * reader.
 */
#include "platform/ftp/FtpReply.h"

namespace ftp {
namespace {

// Returns -1 unless the line starts with three digits.
int leadingCode(const QByteArray& line)
{
    if (line.size() < 3)
        return -1;
    for (int i = 0; i < 3; ++i)
        if (line[i] < '0' || line[i] > '9')
            return -1;
    return (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
}

} // namespace

QString FtpReply::text() const
{
    if (lines.isEmpty())
        return {};
    const QString& last = lines.last();
    // Drops the code and its separator: "226 Done" gives "Done", and a bare "226" gives nothing.
    return last.size() > 4 ? last.mid(4) : QString();
}

void FtpReplyReader::clear()
{
    m_buffer.clear();
    m_scanned = 0;
    m_pending = FtpReply {};
    m_inMultiLine = false;
    m_error.clear();
}

FtpReplyReader::Status FtpReplyReader::nextLine(QString* line, bool* complete)
{
    *complete = false;
    if (!m_error.isEmpty())
        return Status::Error;
    const qsizetype lf = m_buffer.indexOf('\n', m_scanned);
    if (lf < 0) {
        // Bytes already searched are not searched again when more arrive.
        m_scanned = m_buffer.size();
        // A CR waiting for its LF is part of the line end, not of the line:
        // the count must not depend on where a read happened to stop.
        if (m_buffer.size() - (m_buffer.endsWith('\r') ? 1 : 0) > maxLineBytes) {
            m_error = QStringLiteral("The server sent a reply line longer than %1 bytes.").arg(maxLineBytes);
            return Status::Error;
        }
        return Status::NeedMore;
    }
    QByteArray raw = m_buffer.left(lf);
    m_buffer.remove(0, lf + 1);
    m_scanned = 0;
    if (raw.endsWith('\r'))
        raw.chop(1);
    if (raw.size() > maxLineBytes) {
        m_error = QStringLiteral("The server sent a reply line longer than %1 bytes.").arg(maxLineBytes);
        return Status::Error;
    }
    *line = QString::fromUtf8(raw);
    const int code = leadingCode(raw);
    // "226" and "226 Done" end a reply, "226-Done" opens one of several lines.
    const bool last = code >= 0 && (raw.size() == 3 || raw[3] == ' ');
    if (m_inMultiLine) {
        if (m_pending.lines.size() >= maxReplyLines) {
            m_error = QStringLiteral("The server sent a reply of more than %1 lines.").arg(maxReplyLines);
            return Status::Error;
        }
        m_pending.lines.append(*line);
        // Within such a reply only its own code without a hyphen ends it; a line like "150 files"
        // inside a 226 reply is plain text.
        if (last && code == m_pending.code) {
            m_inMultiLine = false;
            *complete = true;
        }
        return Status::Line;
    }
    // A first line must carry a code from 100 to 599 followed by a space, a hyphen or nothing, so
    // "226x" is an error.
    if (code < 100 || code > 599 || (raw.size() > 3 && raw[3] != ' ' && raw[3] != '-')) {
        m_error = QStringLiteral("The server sent a line that is no reply: \"%1\".").arg(line->left(80));
        return Status::Error;
    }
    m_pending = FtpReply { code, { *line } };
    *complete = last;
    m_inMultiLine = !last;
    return Status::Line;
}

FtpReply FtpReplyReader::takeReply()
{
    FtpReply r = std::move(m_pending);
    m_pending = FtpReply {};
    return r;
}

} // namespace ftp
