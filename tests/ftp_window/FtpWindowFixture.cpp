/*
 * Gives the FTP window tests a clean start: no settings file, secrets held in memory and a wait of
 * 40 ms for each second the window would count. A test stores its profiles first and then opens
 * the window, which finds them in the settings and the secret store. The open window is kept in a
 * member that closing resets, and teardown closes a window the test left open before it takes the
 * stores away. The recorder attaches to an open window and notes the results its client reports.
 */
#include "FtpWindowFixture.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "ftp/HostProfiles.h"
#include "ftp/Register.h"
#include "kit/FormNames.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>

void FtpWindowTest::SetUp()
{
    // The file goes before the reload, so that the reload finds nothing an earlier test saved.
    QFile::remove(SettingsStore::defaultFilePath());
    SettingsStore::reloadDefault();
    auto store = std::make_unique<MemorySecretStore>();
    // The pointer is taken before the move; from then on SecretStore owns the object and this
    // member just looks at it.
    secrets = store.get();
    SecretStore::setInstance(std::move(store));
    frmFtpMain::setWaitMsPerSecond(40);
    EditorFixture::SetUp();
    registerFtpWindows();
}

void FtpWindowTest::TearDown()
{
    if (WindowRegistry::isLoaded(Forms::frmFtpMain))
        closeFtp();
    EditorFixture::TearDown();
    SecretStore::setInstance(nullptr);
    // The memory store went with the line above, so the pointer must not outlive it.
    secrets = nullptr;
    frmFtpMain::setWaitMsPerSecond(1000);
}

void FtpWindowTest::storeProfile(const StoredProfile& p)
{
    using namespace HostProfiles;
    SaveSettingValue(kHostsSection, kApplication, p.name, QStringLiteral("-1"));
    auto put = [&](const char* key, const QString& value) {
        SaveSettingValue(p.name, kApplication, QLatin1String(key), value);
    };
    put("Hostname", p.name);
    put("Hostadd", p.address);
    put("Username", p.user);
    put("pwd", protectSecret(passwordAccount(p.name), p.password, nullptr));
    put("MailAddr", QString());
    put("RemoteDir", p.remoteDir);
    put("LocalDir", p.localDir);
    // The two options are a pair with opposite values: a passive profile stores True for index 0
    // and False for index 1.
    put("optDisablePASV(0)", p.passive ? QStringLiteral("True") : QStringLiteral("False"));
    put("optDisablePASV(1)", p.passive ? QStringLiteral("False") : QStringLiteral("True"));
    put("optFirewall(0)", QStringLiteral("True"));
    put("optFirewall(1)", QStringLiteral("False"));
    put("optSync(0)", QStringLiteral("False"));
    put("optSync(1)", QStringLiteral("True"));
}

frmFtpMain* FtpWindowTest::openFtp()
{
    EditorForm->mnuToolsItem_Click(18);
    ftp = qobject_cast<frmFtpMain*>(WindowRegistry::find(Forms::frmFtpMain));
    QApplication::processEvents();
    return ftp;
}

void FtpWindowTest::closeFtp()
{
    // QPointer turns null when the window is destroyed, and that is what the wait below checks for
    // up to 5000 ms.
    QPointer<QWidget> window = WindowRegistry::find(Forms::frmFtpMain);
    if (!window)
        return;
    // As its Close button does, also while Host Setup stands over it.
    window->close();
    waitFor([&] { return window.isNull(); }, 5000);
    ftp = nullptr;
}

void FtpWindowTest::click(QWidget* button)
{
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    // Carries out pending deleteLater calls, so a dialog closed by the click is gone when the test
    // looks for it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool FtpWindowTest::waitFor(const std::function<bool()>& condition, int ms)
{
    return QTest::qWaitFor(condition, ms);
}

QByteArray FtpWindowTest::settingsFile()
{
    QFile file(SettingsStore::defaultFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

CompletionRecorder::CompletionRecorder(frmFtpMain* window)
{
    // The window handles completions queued, so this sees them as they come.
    QObject::connect(
        window->Ftp1, &ftp::FtpClient::OperationDone, window, [this](int op, int error, const QString&) {
            // The window is the connection's context, so recording ends when it is destroyed; the
            // recorder has to live that long.
            done.push_back({ op, error });
        });
}

std::vector<int> CompletionRecorder::codes() const
{
    std::vector<int> result;
    for (const auto& [op, error] : done)
        result.push_back(op);
    return result;
}
