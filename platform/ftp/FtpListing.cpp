/*
 * Indexes a listing once by the offset of each line and cuts single lines out of the bytes on
 * request.
 */
#include "platform/ftp/FtpListing.h"

namespace ftp {

FtpListing::FtpListing(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    // "a\r\nb\n" gives the starts 0 and 3, so two lines: the loop ends when start reaches the
    // size. A last line without LF still counts.
    qsizetype start = 0;
    while (start < m_bytes.size()) {
        m_starts.push_back(quint32(start));
        const qsizetype lf = m_bytes.indexOf('\n', start);
        if (lf < 0)
            break;
        start = lf + 1;
    }
    m_starts.shrink_to_fit();
}

QString FtpListing::line(qint32 index) const
{
    if (index < 0 || index >= size())
        return {};
    const qsizetype start = m_starts[size_t(index)];
    const qsizetype next
        = size_t(index) + 1 < m_starts.size() ? qsizetype(m_starts[size_t(index) + 1]) : m_bytes.size();
    qsizetype length = next - start;
    if (length > 0 && m_bytes.at(start + length - 1) == '\n')
        --length;
    if (length > 0 && m_bytes.at(start + length - 1) == '\r')
        --length;
    return QString::fromUtf8(m_bytes.constData() + start, length);
}

} // namespace ftp
