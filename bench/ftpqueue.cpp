// ftp-queue HOST:PORT USER PASS N: N small files sent and fetched through the
// FTP window's queues against a live server, against the client's own cost of
// the same transfers. Prints the client's time per file up (client_per_file_ms)
// and down (client_get_per_file_ms: the client's fetch asks for the size first,
// as a download run does), the window's time per file up and down, and how the
// last 100 files of each run compare with the first 100, the client's runs
// too (a queue that slows as it grows shows there, and whether the slowing is
// the window's own), headline last.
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

// The client alone: connect once, then each file put one after the other.
double clientPerFile(const QStringList& args, const QStringList& files, RunTimes& puts, RunTimes& gets)
{
    ftp::FtpClient client;
    bool done = false;
    int error = 0;
    QObject::connect(&client, &ftp::FtpClient::OperationDone, [&](int, int e, const QString&) {
        error = e;
        done = true;
    });
    auto run = [&](const std::function<void()>& call) {
        done = false;
        call();
        return waitFor([&] { return done; }, 60000) && error == 0;
    };
    client.setHostAddress(args[0]);
    client.setLoginUser(args[1]);
    client.setLoginPassword(args[2]);
    client.setConnectOption(1);
    client.setTransferType(1);
    if (!run([&] { client.Connect(); }))
        return -1;
    const double start = bench::nowMs();
    for (const QString& file : files) {
        client.setSourceFile(file);
        client.setTargetFile(QStringLiteral("client-") + QFileInfo(file).fileName());
        if (!run([&] { client.PutFile(); }))
            return -1;
        puts.ends.push_back(bench::nowMs());
    }
    const double perFile = (bench::nowMs() - start) / files.size();
    // And each fetched back, as a download run asks for it (size first).
    const QString back = QFileInfo(files.first()).absolutePath() + QStringLiteral("/../client-back");
    QDir().mkpath(back);
    const double fetchStart = bench::nowMs();
    for (const QString& file : files) {
        client.setSourceFile(QStringLiteral("client-") + QFileInfo(file).fileName());
        client.setTargetFile(back + QLatin1Char('/') + QFileInfo(file).fileName());
        if (!run([&] { client.GetFile(); }))
            return -1;
        gets.ends.push_back(bench::nowMs());
    }
    gets.total = (bench::nowMs() - fetchStart) / files.size();
    run([&] { client.Disconnect(); });
    return perFile;
}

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
    RunTimes clientPuts, clientGets;
    const double client = clientPerFile(args, files, clientPuts, clientGets);
    if (client < 0) {
        std::fprintf(stderr, "ftp-queue: the client could not send the files\n");
        return 1;
    }
    const size_t span = std::min<size_t>(100, size_t(count) / 2);
    auto firstAndLast = [&](const char* name, const RunTimes& times) {
        bench::figure((name + std::string("_first100_ms")).c_str(), times.stretch(0, span), "ms");
        bench::figure((name + std::string("_last100_ms")).c_str(),
            times.stretch(times.ends.size() - span - 1, span), "ms");
    };
    firstAndLast("client_put", clientPuts);
    firstAndLast("client_get", clientGets);
    bench::figure("client_get_per_file_ms", clientGets.total, "ms");
    bench::figure("client_per_file_ms", client, "ms");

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
