// ftp-queue HOST:PORT USER PASS N: N small files sent and fetched through the
// FTP window's queues against a live server, against the client's own cost of
// the same transfers. The client's runs come before and after the window's
// (put, window put, put; get, window get, get), so that a machine whose speed
// drifts during the minutes of a run weighs on both sides alike; its figures
// are the mean of the two: client_per_file_ms up and client_get_per_file_ms
// down (the client's fetch asks for the size first, as a download run does).
// Then the window's time per file up and down, and how the last 100 files of
// each run compare with the first 100, the client's runs too (a queue that
// slows as it grows shows there, and whether the slowing is the window's
// own), headline last.
#include "Bench.h"
#include "core/Register.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/Register.h"
#include "ftp/HostProfiles.h"
#include "ftp/Register.h"
#include "ftp/RemoteList.h"
#include "ftp/frmFtpMain.h"
#include "kit/FormNames.h"
#include "kit/ProgressLabel.h"
#include "platform/SecretStore.h"
#include "platform/SettingsStore.h"
#include "platform/ftp/FtpClient.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Sleeps between events rather than spinning: a spinning loop takes a core
// the server needs, and on a shared machine that shows in every figure.
bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(20);
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Times of each completed transfer of a run, by the progress label's text.
struct RunTimes {
    std::vector<double> ends;
    double total = 0;
    double perFile() const
    {
        return ends.size() < 2 ? 0 : (ends.back() - ends.front()) / double(ends.size() - 1);
    }
    double stretch(size_t from, size_t count) const
    {
        if (ends.size() < from + count + 1)
            return 0;
        return (ends[from + count] - ends[from]) / double(count);
    }
};

// The client alone, connected once for all its runs; each run sends or
// fetches every file one after the other.
class BareClient {
public:
    explicit BareClient(const QStringList& args)
    {
        QObject::connect(&m_client, &ftp::FtpClient::OperationDone, [this](int, int e, const QString&) {
            m_error = e;
            m_done = true;
        });
        m_client.setHostAddress(args[0]);
        m_client.setLoginUser(args[1]);
        m_client.setLoginPassword(args[2]);
        m_client.setConnectOption(1);
        m_client.setTransferType(1);
        m_connected = call([&] { m_client.Connect(); });
    }
    ~BareClient()
    {
        if (m_connected)
            call([&] { m_client.Disconnect(); });
    }
    bool connected() const { return m_connected; }

    // Each file sent as PREFIX + its name; false when one fails.
    bool put(const QStringList& files, const QString& prefix, RunTimes& times)
    {
        const double start = bench::nowMs();
        for (const QString& file : files) {
            m_client.setSourceFile(file);
            m_client.setTargetFile(prefix + QFileInfo(file).fileName());
            if (!call([&] { m_client.PutFile(); }))
                return false;
            times.ends.push_back(bench::nowMs());
        }
        times.total = (bench::nowMs() - start) / files.size();
        return true;
    }

    // Each file sent by put() fetched back into FOLDER.
    bool get(const QStringList& files, const QString& prefix, const QString& folder, RunTimes& times)
    {
        QDir().mkpath(folder);
        const double start = bench::nowMs();
        for (const QString& file : files) {
            m_client.setSourceFile(prefix + QFileInfo(file).fileName());
            m_client.setTargetFile(folder + QLatin1Char('/') + QFileInfo(file).fileName());
            if (!call([&] { m_client.GetFile(); }))
                return false;
            times.ends.push_back(bench::nowMs());
        }
        times.total = (bench::nowMs() - start) / files.size();
        return true;
    }

private:
    bool call(const std::function<void()>& start)
    {
        m_done = false;
        start();
        return waitFor([&] { return m_done; }, 60000) && m_error == 0;
    }

    ftp::FtpClient m_client;
    bool m_done = false;
    int m_error = 0;
    bool m_connected = false;
};

int run(const QStringList& args)
{
    if (args.size() != 4 || args[3].toInt() < 2) {
        std::fprintf(stderr, "usage: ftp-queue HOST:PORT USER PASS N\n");
        return 2;
    }
    const int count = args[3].toInt();
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    SettingsStore::reloadDefault();
    SecretStore::setInstance(std::make_unique<MemorySecretStore>());

    const QString up = home.filePath(QStringLiteral("up"));
    const QString down = home.filePath(QStringLiteral("down"));
    QDir().mkpath(up);
    QDir().mkpath(down);
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/f%2.htm").arg(up).arg(i, 5, 10, QLatin1Char('0'));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(512, 'x')) != 512) {
            std::fprintf(stderr, "ftp-queue: cannot write %s\n", qPrintable(path));
            return 1;
        }
        files << path;
    }
    BareClient client(args);
    RunTimes clientPutsBefore, clientPutsAfter, clientGetsBefore, clientGetsAfter;
    if (!client.connected() || !client.put(files, QStringLiteral("client-"), clientPutsBefore)) {
        std::fprintf(stderr, "ftp-queue: the client could not send the files\n");
        return 1;
    }
    const size_t span = std::min<size_t>(100, size_t(count) / 2);
    auto firstAndLast = [&](const char* name, const RunTimes& times) {
        bench::figure((name + std::string("_first100_ms")).c_str(), times.stretch(0, span), "ms");
        bench::figure((name + std::string("_last100_ms")).c_str(),
            times.stretch(times.ends.size() - span - 1, span), "ms");
    };

    using namespace HostProfiles;
    const QString name = QStringLiteral("Bench");
    SaveSettingValue(kHostsSection, kApplication, name, QStringLiteral("-1"));
    auto put = [&](const char* key, const QString& value) {
        SaveSettingValue(name, kApplication, QLatin1String(key), value);
    };
    put("Hostname", name);
    put("Hostadd", args[0]);
    put("Username", args[1]);
    put("pwd", protectSecret(passwordAccount(name), args[2], nullptr));
    put("optDisablePASV(0)", QStringLiteral("True"));
    put("optDisablePASV(1)", QStringLiteral("False"));
    put("optFirewall(0)", QStringLiteral("True"));
    put("optFirewall(1)", QStringLiteral("False"));

    registerCore();
    registerEditor();
    registerFtpWindows();
    auto window = createEditorWindowForTest();
    if (!window)
        return 1;
    window->mnuToolsItem_Click(18);
    auto* ftp = qobject_cast<frmFtpMain*>(WindowRegistry::find(Forms::frmFtpMain));
    if (!ftp)
        return 1;
    ftp->cmdConnect->click();
    if (!waitFor([&] { return !ftp->cmdConnect->isEnabled() && ftp->Ani1->isHidden(); }, 60000)) {
        std::fprintf(stderr, "ftp-queue: the window did not connect\n");
        return 1;
    }

    RunTimes upTimes, downTimes;
    RunTimes* current = nullptr;
    QObject::connect(ftp->Ftp1, &ftp::FtpClient::OperationDone, ftp, [&](int, int, const QString&) {
        if (current)
            current->ends.push_back(bench::nowMs());
    });

    ftp->dirLocal->setPath(up);
    ftp->filLocal->setPath(up);
    for (int row = 0; row < ftp->filLocal->count(); ++row)
        ftp->filLocal->item(row)->setSelected(true);
    current = &upTimes;
    ftp->startUpload();
    if (!waitFor([&] { return ftp->ProgressBar1[1]->text() == QLatin1String("File sent successfully!"); },
            600000)) {
        std::fprintf(stderr, "ftp-queue: the upload run did not end\n");
        return 1;
    }
    current = nullptr;
    waitFor([&] { return ftp->ListView1->count() >= 2 * count && ftp->Ani1->isHidden(); }, 60000);
    if (!client.put(files, QStringLiteral("client2-"), clientPutsAfter)
        || !client.get(files, QStringLiteral("client-"), home.filePath(QStringLiteral("client-back")),
            clientGetsBefore)) {
        std::fprintf(stderr, "ftp-queue: the client could not send or fetch the files\n");
        return 1;
    }

    ftp->dirLocal->setPath(down);
    ftp->filLocal->setPath(down);
    ftp->ListView1->clearSelection();
    for (int row = 0; row < ftp->ListView1->count(); ++row)
        if (ftp->ListView1->entry(row).name.startsWith(QLatin1Char('f')))
            ftp->ListView1->reportView()->selectionModel()->select(ftp->ListView1->model()->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    current = &downTimes;
    ftp->startDownload();
    if (!waitFor([&] { return ftp->ProgressBar1[1]->text() == QLatin1String("File received successfully!"); },
            600000)) {
        std::fprintf(stderr, "ftp-queue: the download run did not end\n");
        return 1;
    }
    current = nullptr;
    if (!client.get(files, QStringLiteral("client2-"), home.filePath(QStringLiteral("client2-back")),
            clientGetsAfter)) {
        std::fprintf(stderr, "ftp-queue: the client could not fetch the files\n");
        return 1;
    }

    firstAndLast("client_put", clientPutsBefore);
    firstAndLast("client_get", clientGetsBefore);
    bench::figure("client_put_before_ms", clientPutsBefore.total, "ms");
    bench::figure("client_put_after_ms", clientPutsAfter.total, "ms");
    bench::figure("client_get_before_ms", clientGetsBefore.total, "ms");
    bench::figure("client_get_after_ms", clientGetsAfter.total, "ms");
    bench::figure("client_get_per_file_ms", (clientGetsBefore.total + clientGetsAfter.total) / 2, "ms");
    bench::figure("client_per_file_ms", (clientPutsBefore.total + clientPutsAfter.total) / 2, "ms");
    bench::figure("put_per_file_ms", upTimes.perFile(), "ms");
    firstAndLast("put", upTimes);
    firstAndLast("get", downTimes);
    bench::figure("get_files", double(QDir(down).entryList(QDir::Files).size()), "files");
    bench::figure("get_per_file_ms", downTimes.perFile(), "ms");
    ftp->close();
    waitFor([&] { return !WindowRegistry::find(Forms::frmFtpMain); }, 5000);
    window.reset();
    EditorForm = nullptr;
    SecretStore::setInstance(nullptr);
    return 0;
}

} // namespace

QUORVEL_BENCH("ftp-queue", "HOST:PORT USER PASS N  (N small files up and down through the FTP window)", run);
