#pragma once
// Reading server replies off the control connection.
//
// The peer is not trusted: lines are capped in length, multi-line replies in
// line count, and anything that is not "DDD text", "DDD-text" ... "DDD text"
// ends the session rather than being guessed at.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ftp {

struct FtpReply {
    int code = 0;
    QStringList lines; // every line of the reply, without line ends

    // 1 preliminary, 2 done, 3 more needed, 4 transient failure, 5 permanent failure
    int kind() const { return code / 100; }
    bool isPreliminary() const { return kind() == 1; }
    bool isPositive() const { return kind() == 2; }
    bool isIntermediate() const { return kind() == 3; }
    bool isFailure() const { return kind() == 4 || kind() == 5; }
    // The text of the last line, after the code.
    QString text() const;
};

class FtpReplyReader {
public:
    static constexpr int maxLineBytes = 8192;
    static constexpr int maxReplyLines = 2000;

    enum class Status { NeedMore, Line, Error };

    void append(const QByteArray& bytes) { m_buffer.append(bytes); }
    void clear();

    // Takes the next whole line into `line` (without its line end). When the
    // line completes a reply, `*complete` is set and takeReply() gives it.
    Status nextLine(QString* line, bool* complete);
    FtpReply takeReply();
    QString errorText() const { return m_error; }

private:
    QByteArray m_buffer;
    qsizetype m_scanned = 0;
    FtpReply m_pending;
    bool m_inMultiLine = false;
    QString m_error;
};

} // namespace ftp
