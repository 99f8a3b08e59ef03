// The FTP window by eye, connected to a real server on 127.0.0.1 with a few
// files: ftp_window_viewer main|setup|empty|attr|commands|rename|firewall|download
// (download: every file fetched into an empty folder, the window left as the run ends)
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/Register.h"
#include "ftp/HostProfiles.h"
#include "ftp/Register.h"
#include "ftp/frmFtpMain.h"
#include "ftp/frmFtpSetup.h"
#include "kit/FormNames.h"
#include "support/FtpServerFixture.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

// Builds a throwaway setting, a local FTP server with sample files and one stored host profile,
// then hands over to the event loop, where timers drive the FTP window. The first argument picks
// the scene. The order matters: environment variables come before the application object, the
// secret store before the password is stored, and the registrations before a window is made. After
// connecting, each scene runs on its own timer, and a name matching no scene just leaves the
// window connected, as "main" does.
int main(int argc, char** argv)
{
    QTemporaryDir home;
    // What is looked up through these variables lands in the temporary folder, which is deleted
    // when main returns.
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("main");
    SecretStore::setInstance(std::make_unique<MemorySecretStore>());

    FtpServerFixture server;
    if (!server.isRunning()) {
        fprintf(stderr, "%s\n", qPrintable(server.error()));
        return 1;
    }
    QDir(server.root()).mkpath(QStringLiteral("images"));
    QDir(server.root()).mkpath(QStringLiteral("cgi-bin"));
    for (const char* name :
        { "index.htm", "about us.html", "style.css", "menu.js", "logo.gif", "notes.txt", "archive.zip" }) {
        QFile f(server.rootPath(QLatin1String(name)));
        f.open(QIODevice::WriteOnly);
        // The size follows the name's length, so the rows differ: "menu.js" has 7 characters and
        // gets 679 bytes, "about us.html" has 13 and gets 1261.
        f.write(QByteArray(int(qstrlen(name)) * 97, 'x'));
    }

    registerCore();
    registerEditor();
    registerFtpWindows();
    auto window = createEditorWindowForTest();
    window->resize(1000, 700);
    window->show();

    if (which != QLatin1String("empty")) {
        using namespace HostProfiles;
        const QString name = QStringLiteral("Test server");
        // The same name is the key in the hosts section and the section holding the host's own
        // values, so both must stay identical.
        SaveSettingValue(kHostsSection, kApplication, name, QStringLiteral("-1"));
        SaveSettingValue(name, kApplication, QStringLiteral("Hostname"), name);
        SaveSettingValue(name, kApplication, QStringLiteral("Hostadd"), server.address());
        SaveSettingValue(
            name, kApplication, QStringLiteral("Username"), QString::fromLatin1(FtpServerFixture::user));
        // What is stored is the result of protectSecret, not the password as the server knows it.
        SaveSettingValue(name, kApplication, QStringLiteral("pwd"),
            protectSecret(passwordAccount(name), QString::fromLatin1(FtpServerFixture::password), nullptr));
        SaveSettingValue(name, kApplication, QStringLiteral("optDisablePASV(0)"), QStringLiteral("True"));
        SaveSettingValue(name, kApplication, QStringLiteral("optDisablePASV(1)"), QStringLiteral("False"));
    }
    QTimer::singleShot(300, [which] {
        EditorForm->mnuToolsItem_Click(18);
        auto* ftp = qobject_cast<frmFtpMain*>(WindowRegistry::find(Forms::frmFtpMain));
        // Past this point ftp is known to be non-null, and the timers below use it unchecked.
        if (!ftp || which == QLatin1String("empty"))
            return;
        ftp->cmdConnect->click();
        // The small dialogs once the listing is in.
        const QString dialogs[][2] = { { QStringLiteral("attr"), Forms::frmFtpAttr },
            { QStringLiteral("commands"), Forms::frmFtpCommands },
            { QStringLiteral("rename"), Forms::frmFtpRename } };
        for (const auto& d : dialogs)
            if (which == d[0]) {
                // Copied because the dialogs array is gone when the timer fires. With ftp as
                // context object, the timer is dropped if the window is destroyed first.
                const QString form = d[1];
                QTimer::singleShot(1500, ftp, [ftp, form] {
                    ftp->ChmodAttributes = QStringLiteral("drwxr-x---");
                    RenameOldName = QStringLiteral("about us.html");
                    WindowRegistry::open(form, WindowRegistry::ShowMode::Modal);
                });
            }
        if (which == QLatin1String("firewall"))
            QTimer::singleShot(1500, ftp, [ftp] { ftp->showSetup(); });
        // A timer of its own, half a second after the other, so it can still fire if showSetup is
        // then running a nested event loop.
        if (which == QLatin1String("firewall"))
            QTimer::singleShot(2000, ftp, [ftp] {
                if (frmFtpSetup* s = ftp->loadedSetup()) {
                    s->optFirewall[1]->setChecked(true);
                    s->cmdAdvanced_Click();
                }
            });
        if (which == QLatin1String("download"))
            QTimer::singleShot(1500, ftp, [ftp] {
                // Static, so the folder outlives this lambda; a local one would be deleted as soon
                // as startDownload returned.
                static QTemporaryDir into;
                ftp->dirLocal->setPath(into.path());
                ftp->filLocal->setPath(into.path());
                // Each call adds a row to the selection. The dot test leaves out "images" and
                // "cgi-bin" and keeps the seven files.
                for (int row = 0; row < ftp->ListView1->count(); ++row)
                    if (ftp->ListView1->entry(row).kind != ftp::RemoteKind::ParentEntry
                        && ftp->ListView1->entry(row).name.contains(QLatin1Char('.')))
                        ftp->ListView1->reportView()->selectionModel()->select(
                            ftp->ListView1->model()->index(row, 0),
                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
                ftp->startDownload();
            });
        if (which == QLatin1String("setup"))
            QTimer::singleShot(1500, ftp, [ftp] {
                ftp->cmdDisconnect->click();
                QTimer::singleShot(500, ftp, [ftp] { ftp->cmdSetup_Click(); });
            });
    });
    return app.exec();
}
