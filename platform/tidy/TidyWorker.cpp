/*
 * Carries a tidy run across a process boundary: it turns options, page, result and messages into
 * bytes and back, and holds both ends of the exchange. The editor's side frames requestBytes() and
 * reads the answer with unframe() and readResponse(); the worker's side is serve(), which rebuilds
 * the options in a fresh engine, runs it and answers. Each writer has a reader that must take the
 * same fields in the same order, so the two change together.
 */
#include "platform/tidy/TidyWorker.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QProcess>
#include <cerrno>
#include <tidy/tidy.h>
#include <unistd.h>
#include <vector>

namespace {

// Each kind of block opens with its own number, and its reader refuses any other, so bytes of the
// wrong kind are not taken for data.
constexpr quint32 kOptionsMagic = 0x51564f31; // "QVO1"
constexpr quint32 kRequestMagic = 0x51565231; // "QVR1"
constexpr quint32 kResponseMagic = 0x51564131; // "QVA1"
constexpr quint32 kRunMagic = 0x51565331; // "QVS1"
// No page the editor holds comes near this; a length beyond it is garbage.
constexpr quint64 kMaxFrame = quint64(4) << 30;

// An empty path means that no override is set; program() then looks beside the running program.
QString& programOverride()
{
    static QString path;
    return path;
}

TidyDoc tidyDoc(TidyDocHandle handle)
{
    return reinterpret_cast<TidyDoc>(const_cast<_TidyDoc*>(handle));
}

// The position in this list is the byte written to the snapshot, so reordering it changes the
// format. NoString keeps a text option that libtidy reports as null apart from one holding a text.
enum class ValueKind : quint8 { Boolean, Integer, String, NoString };

struct OptionValue {
    QByteArray name;
    ValueKind kind;
    quint64 number = 0;
    QByteArray text;
};

// A pipe may deliver less than was asked for, so the loop goes on until size bytes are in. End of
// input before that counts as failure, as does any error other than an interrupted call.
bool readExactly(int fd, char* data, size_t size)
{
    while (size > 0) {
        const ssize_t got = ::read(fd, data, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= size_t(got);
    }
    return true;
}

// The counterpart of readExactly(): a short write moves the pointer on and the rest is tried
// again.
bool writeExactly(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= size_t(put);
    }
    return true;
}

// Reads the eight bytes with the highest first: a header ending in 1, 2 after six zeros gives 1 *
// 256 + 2 = 258. The cast to quint8 matters where char is signed, since a byte of 0x80 or more
// would otherwise be widened with its sign and set all the higher bits.
quint64 frameLength(const char* header)
{
    quint64 length = 0;
    for (int i = 0; i < 8; ++i)
        length = (length << 8) | quint8(header[i]);
    return length;
}

} // namespace

// ---- The options and the run state as bytes --------------------------------

QByteArray TidyOptions::snapshot() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Both ends name the same stream version, so the encoding does not follow the default of the
    // Qt each was built with.
    out.setVersion(QDataStream::Qt_6_0);
    out << kOptionsMagic << m_notes;
    TidyDoc d = tidyDoc(m_doc);
    std::vector<OptionValue> values;
    // libtidy sets the iterator to null once the last option has been handed out, which ends the
    // loop.
    for (TidyIterator it = tidyGetOptionList(d); it;) {
        TidyOption option = tidyGetNextOption(d, &it);
        const TidyOptionId id = tidyOptGetId(option);
        if (!option || id == TidyUnknownOption)
            continue;
        OptionValue value { tidyOptGetName(option), ValueKind::Boolean, 0, {} };
        switch (tidyOptGetType(option)) {
        case TidyBoolean:
            value.number = tidyOptGetBool(d, id) ? 1 : 0;
            break;
        case TidyInteger:
            value.kind = ValueKind::Integer;
            value.number = tidyOptGetInt(d, id);
            break;
        case TidyString:
            if (ctmbstr text = tidyOptGetValue(d, id)) {
                value.kind = ValueKind::String;
                value.text = text;
            } else {
                value.kind = ValueKind::NoString;
            }
            break;
        }
        values.push_back(value);
    }
    // The count goes ahead of the values, as restoreSnapshot() needs it to know where to stop.
    out << quint32(values.size());
    for (const auto& v : values)
        out << v.name << quint8(v.kind) << v.number << v.text;
    return bytes;
}

bool TidyOptions::restoreSnapshot(const QByteArray& bytes)
{
    // The reset comes before any check, so a false return does not bring the earlier options back.
    // The values themselves reach libtidy only after the whole snapshot has been read without
    // error.
    Reset();
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, count = 0;
    in >> magic >> m_notes >> count;
    if (in.status() != QDataStream::Ok || magic != kOptionsMagic)
        return false;
    std::vector<OptionValue> values;
    // The stream's status is checked in each round, so a count larger than the data ends at the
    // first failed read.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        OptionValue v;
        quint8 kind = 0;
        in >> v.name >> kind >> v.number >> v.text;
        v.kind = ValueKind(kind);
        values.push_back(v);
    }
    if (in.status() != QDataStream::Ok)
        return false;
    TidyDoc d = tidyDoc(m_doc);
    // Text options first and through libtidy's parser, which declares the
    // new tags they name; then the numbers and switches as they were, which
    // also puts back what parsing the doctype changed beside it.
    for (const auto& v : values) {
        // Options travel by name, not by libtidy's number for them. A name this libtidy does not
        // know gives N_TIDY_OPTIONS and is passed over.
        const TidyOptionId id = tidyOptGetIdForName(v.name.constData());
        if (id == N_TIDY_OPTIONS)
            continue;
        // A text equal to the default is put back by a reset instead of the parser. A doctype goes
        // to the parser in quotes: libtidy takes a quoted value as an identifier, while a bare
        // word is compared with keywords such as strict.
        ctmbstr standard = tidyOptGetDefault(tidyGetOption(d, id));
        if (v.kind == ValueKind::NoString || (v.kind == ValueKind::String && standard && v.text == standard))
            tidyOptResetToDefault(d, id);
        else if (v.kind == ValueKind::String)
            tidyOptParseValue(
                d, v.name.constData(), (id == TidyDoctype ? '"' + v.text + '"' : v.text).constData());
    }
    for (const auto& v : values) {
        const TidyOptionId id = tidyOptGetIdForName(v.name.constData());
        if (id == N_TIDY_OPTIONS)
            continue;
        if (v.kind == ValueKind::Integer)
            tidyOptSetInt(d, id, ulong(v.number));
        else if (v.kind == ValueKind::Boolean)
            tidyOptSetBool(d, id, v.number ? yes : no);
    }
    return true;
}

// The order of the fields is the format; restoreRun() reads them back in this same order.
QByteArray TidyObject::saveRun() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kRunMagic << m_errors << m_warnings << m_info << m_doctypeGiven << m_contentLooks << m_config
        << m_summary << m_footnotes << m_comments << qint32(m_referenced) << m_outputEncoding;
    return bytes;
}

// Everything is read into locals first, and the members change only after the status and the
// opening number have passed. A damaged answer therefore leaves the engine's last results in
// place.
bool TidyObject::restoreRun(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    qint32 referenced = 0;
    QStringList errors, warnings, info, config, summary, footnotes;
    QString doctypeGiven, contentLooks, comments;
    QByteArray outputEncoding;
    in >> magic >> errors >> warnings >> info >> doctypeGiven >> contentLooks >> config >> summary
        >> footnotes >> comments >> referenced >> outputEncoding;
    if (in.status() != QDataStream::Ok || magic != kRunMagic)
        return false;
    m_errors = errors;
    m_warnings = warnings;
    m_info = info;
    m_doctypeGiven = doctypeGiven;
    m_contentLooks = contentLooks;
    m_config = config;
    m_summary = summary;
    m_footnotes = footnotes;
    m_comments = comments;
    m_referenced = referenced;
    m_outputEncoding = outputEncoding;
    return true;
}

// ---- Requests, answers and frames -------------------------------------------

namespace TidyWorker {

QString program()
{
    if (!programOverride().isEmpty())
        return programOverride();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kProgramName);
}

void setProgram(const QString& path)
{
    programOverride() = path;
}

// Fills the header from its last byte backwards: for 258 bytes of payload, byte 7 gets 2, byte 6
// gets 1 and the rest stay zero.
QByteArray frame(const QByteArray& payload)
{
    QByteArray bytes(8, '\0');
    quint64 length = quint64(payload.size());
    for (int i = 7; i >= 0; --i, length >>= 8)
        bytes[i] = char(length & 0xff);
    return bytes + payload;
}

// The size must match exactly: a header that says 5 needs 13 bytes in all, and 12 or 14 are both
// refused. On false, payload is left untouched.
bool unframe(const QByteArray& received, QByteArray* payload)
{
    if (received.size() < 8)
        return false;
    const quint64 length = frameLength(received.constData());
    if (length > kMaxFrame || quint64(received.size() - 8) != length)
        return false;
    *payload = received.mid(8);
    return true;
}

// The snapshot goes in as one byte array with its own length, so serve() can lift it out whole and
// leave its content to restoreSnapshot().
QByteArray requestBytes(const TidyObject& engine, const QString& text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kRequestMagic << engine.Options().snapshot() << text;
    return bytes;
}

QByteArray responseBytes(const TidyRunResult& result, const TidyObject& engine)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kResponseMagic << result.ok << result.error << result.hasOutput << result.noOutputReason
        << result.text << engine.saveRun();
    return bytes;
}

bool readResponse(const QByteArray& payload, TidyRunResult* result, TidyObject& engine)
{
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    TidyRunResult r;
    QByteArray run;
    in >> magic >> r.ok >> r.error >> r.hasOutput >> r.noOutputReason >> r.text >> run;
    // restoreRun() stands last in the condition, so the engine is touched only when the rest of
    // the answer has been read well.
    if (in.status() != QDataStream::Ok || magic != kResponseMagic || !engine.restoreRun(run))
        return false;
    *result = r;
    return true;
}

// The return value serves as the exit code: 0 for an answer written, 2 for a request that could
// not be read, 3 for an answer that could not be sent. The calling side reports anything but 0 as
// Crashed.
int serve(int inFd, int outFd)
{
    char header[8];
    if (!readExactly(inFd, header, sizeof header))
        return 2;
    const quint64 length = frameLength(header);
    // The length is checked before the buffer is allocated, since it comes straight from the
    // input.
    if (length > kMaxFrame)
        return 2;
    QByteArray payload(qsizetype(length), Qt::Uninitialized);
    if (!readExactly(inFd, payload.data(), size_t(length)))
        return 2;

    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    QByteArray options;
    QString text;
    in >> magic >> options >> text;
    payload.clear();
    TidyObject engine;
    if (in.status() != QDataStream::Ok || magic != kRequestMagic
        || !engine.Options().restoreSnapshot(options))
        return 2;
    // A run the engine itself reports as failed is still a proper answer: it is sent with ok as
    // false and the exit code stays 0.
    const TidyRunResult result = engine.TidyMemToMem(text);
    const QByteArray answer = frame(responseBytes(result, engine));
    return writeExactly(outFd, answer.constData(), size_t(answer.size())) ? 0 : 3;
}

TidyRunResult runAndWait(TidyObject& engine, const QString& text, End* end, QString* why)
{
    TidyRunResult result;
    result.ok = false;
    // A refused configuration needs no worker: the engine in this process gives the report itself.
    if (!engine.Options().pendingError().isEmpty()) {
        *end = End::Finished;
        return engine.TidyMemToMem(text);
    }
    QProcess process;
    process.setProgram(program());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(-1)) {
        *end = End::NotStarted;
        if (why)
            *why = process.errorString();
        return result;
    }
    process.write(frame(requestBytes(engine, text)));
    process.closeWriteChannel();
    // Waits without a time limit. The wait also moves the queued request out and the answer in, so
    // a large page does not stall on a full pipe. Its return value is not needed, as the exit
    // status and code are read next.
    process.waitForFinished(-1);
    QByteArray payload;
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
        && unframe(process.readAllStandardOutput(), &payload) && readResponse(payload, &result, engine)) {
        *end = End::Finished;
        return result;
    }
    *end = End::Crashed;
    if (why)
        *why = process.exitStatus() == QProcess::CrashExit
            ? process.errorString()
            : QStringLiteral("exit code %1").arg(process.exitCode());
    return TidyRunResult { false, {}, false, {}, {} };
}

} // namespace TidyWorker
