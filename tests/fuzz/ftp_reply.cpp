// The FTP reply reader: the same bytes give the same lines, replies and
// error however the reads split them (whole, byte by byte, or at points
// picked from the bytes themselves), and nothing it hands on is over its
// caps.
#include "FuzzCheck.h"
#include "platform/ftp/FtpReply.h"

#include <vector>

namespace {

using ftp::FtpReplyReader;

struct Outcome {
    QStringList lines;
    std::vector<std::pair<int, QStringList>> replies;
    QString error;
    bool operator==(const Outcome&) const = default;
};

// Reads until the reader needs more; false once it stopped on an error.
bool drain(FtpReplyReader& reader, Outcome& out)
{
    for (;;) {
        QString line;
        bool complete = false;
        switch (reader.nextLine(&line, &complete)) {
        case FtpReplyReader::Status::NeedMore:
            return true;
        case FtpReplyReader::Status::Error:
            out.error = reader.errorText();
            FUZZ_CHECK(!out.error.isEmpty(), "an error without a text");
            return false;
        case FtpReplyReader::Status::Line:
            break;
        }
        FUZZ_CHECK(line.size() <= FtpReplyReader::maxLineBytes, "a line over the cap was handed on");
        out.lines << line;
        if (complete) {
            const ftp::FtpReply reply = reader.takeReply();
            FUZZ_CHECK(reply.lines.size() <= FtpReplyReader::maxReplyLines, "a reply over the line cap");
            FUZZ_CHECK(!reply.lines.isEmpty() && reply.lines.last() == line, "a reply without its last line");
            FUZZ_CHECK(reply.code >= 100 && reply.code <= 599, "a reply code out of range");
            out.replies.emplace_back(reply.code, reply.lines);
        }
    }
}

Outcome readInPieces(const QByteArray& bytes, const std::vector<qsizetype>& cuts)
{
    FtpReplyReader reader;
    Outcome out;
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
        reader.append(bytes.mid(from, cut - from));
        from = cut;
        if (!drain(reader, out))
            return out;
    }
    reader.append(bytes.mid(from));
    drain(reader, out);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const Outcome whole = readInPieces(bytes, {});

    std::vector<qsizetype> everyByte;
    for (qsizetype i = 1; i < bytes.size(); ++i)
        everyByte.push_back(i);
    FUZZ_CHECK(readInPieces(bytes, everyByte) == whole, "byte-by-byte reads gave another outcome");

    // Cuts after each byte whose low bits are set, and after every CR.
    std::vector<qsizetype> picked;
    for (qsizetype i = 1; i < bytes.size(); ++i)
        if ((bytes[i - 1] & 3) == 3 || bytes[i - 1] == '\r')
            picked.push_back(i);
    FUZZ_CHECK(readInPieces(bytes, picked) == whole, "reads split at other points gave another outcome");
    return 0;
}
