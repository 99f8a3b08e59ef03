#pragma once
// A listing as the server sent it: the bytes once, and where each line
// starts. A line becomes text only when it is asked for, so a listing of
// millions of short lines costs its bytes and four more per line, not a
// string object per line.
#include <QByteArray>
#include <QString>
#include <vector>

namespace ftp {

class FtpListing {
public:
    FtpListing() = default;
    // Lines end at LF; a CR before it is dropped; an empty last line is no line.
    explicit FtpListing(QByteArray bytes);

    qint32 size() const { return qint32(m_starts.size()); }
    // Line i as UTF-8 text; empty outside the range.
    QString line(qint32 index) const;

private:
    QByteArray m_bytes;
    std::vector<quint32> m_starts; // a listing is capped far below 4 GiB
};

} // namespace ftp
