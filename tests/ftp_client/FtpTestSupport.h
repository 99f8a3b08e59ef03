/*
 * Collects the signals of an FtpClient into lists and lets a test wait on them while Qt events are
 * processed, so that completions can arrive during the wait. A ClientRecorder has to be built
 * before the client is given work, as it sees only what is emitted after its constructor has
 * connected. Tests then take completions one at a time with next(), in order of arrival, and
 * compare the other lists afterwards.
 */
#pragma once
// Records what an FtpClient reports and waits for it without fixed sleeps.
#include "platform/ftp/FtpClient.h"
#include "support/FtpServerFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

struct Done {
    // -1 stands for "nothing arrived"; next() returns it in both codes when its time runs out.
    int op = -1;
    int error = -1;
    QString text;
    std::pair<int, int> codes() const { return { op, error }; }
};

inline std::ostream& operator<<(std::ostream& os, const Done& d)
{
    return os << "OperationDone(" << d.op << ", " << d.error << ", \"" << d.text.toStdString() << "\")";
}

class ClientRecorder {
public:
    explicit ClientRecorder(ftp::FtpClient& client)
    {
        // No context object is passed to these connections, so they last as long as the client
        // does. The lambdas write through `this`: the recorder must outlive every signal of the
        // client.
        QObject::connect(
            &client, &ftp::FtpClient::OperationDone, [this](int op, int error, const QString& text) {
                done.push_back({ op, error, text });
                sequence.push_back(QStringLiteral("done %1").arg(op));
            });
        QObject::connect(&client, &ftp::FtpClient::ProtocolLine, [this](const QString& line) {
            protocol << line;
            if (qEnvironmentVariableIsSet("QUORVEL_FTP_TRACE"))
                fprintf(stderr, "  %s", qPrintable(line));
        });
        QObject::connect(&client, &ftp::FtpClient::ListingReady, [this] { sequence.push_back("listing"); });
        QObject::connect(&client, &ftp::FtpClient::TransferProgress, [this](qint64 bytes) {
            // A repeated byte count is kept in `progress` but adds no step to `sequence`: 0, 512,
            // 512 gives three values and two "progress" steps.
            if (progress.empty() || progress.back() != bytes)
                sequence.push_back("progress");
            progress.push_back(bytes);
        });
    }

    static bool waitUntil(const std::function<bool()>& condition, int ms)
    {
        const QDeadlineTimer deadline(ms);
        // The condition is tested before the deadline, so one that already holds succeeds even
        // with 0 ms, and the last round of events is still taken into account.
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        return true;
    }

    // The next OperationDone not yet taken; op -1 when none came in time.
    Done next(int ms = 30000)
    {
        // On a timeout `taken` stays where it is, so a completion that comes late is what the
        // following call returns.
        if (!waitUntil([this] { return done.size() > taken; }, ms))
            return Done { -1, -1, QStringLiteral("no OperationDone within %1 ms").arg(ms) };
        if (qEnvironmentVariableIsSet("QUORVEL_FTP_TRACE"))
            fprintf(
                stderr, "done %d %d %s\n", done[taken].op, done[taken].error, qPrintable(done[taken].text));
        return done[taken++];
    }

    // Gives false as soon as a completion is waiting, including an earlier one not yet taken; true
    // costs the full time.
    bool nothingMoreFor(int ms)
    {
        return !waitUntil([this] { return done.size() > taken; }, ms);
    }

    std::vector<Done> done;
    std::size_t taken = 0;
    QStringList protocol;
    std::vector<QString> sequence;
    std::vector<qint64> progress;
};

inline void setUpLogin(ftp::FtpClient& client, const FtpServerFixture& server, bool passive)
{
    client.setHostAddress(server.address());
    client.setLoginUser(FtpServerFixture::user);
    client.setLoginPassword(FtpServerFixture::password);
    client.setConnectOption(1);
    client.setPassiveDisabled(!passive);
}

inline QByteArray readAll(const QString& path)
{
    // The marker keeps a file that cannot be opened apart from an empty one.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}
