#pragma once
// The FTP window over an offscreen main window: an empty settings store, the
// secret store in memory, short waits, and helpers to store profiles, open
// the window through Tools > FTP and drive Host Setup.
#include "ftp/frmFtpMain.h"
#include "ftp/frmFtpSetup.h"
#include "platform/SecretStore.h"
#include "testkit/EditorFixture.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#define EXPECT_TEXT(actual, expected)                                                                        \
    EXPECT_EQ(QString(actual).toStdString(), QString(expected).toStdString())

struct StoredProfile {
    StoredProfile(QString name_, QString address_, QString user_, QString password_, QString remoteDir_ = {},
        QString localDir_ = {})
        : name(std::move(name_))
        , address(std::move(address_))
        , user(std::move(user_))
        , password(std::move(password_))
        , remoteDir(std::move(remoteDir_))
        , localDir(std::move(localDir_))
    {
    }
    QString name;
    QString address;
    QString user;
    QString password;
    QString remoteDir;
    QString localDir;
    bool passive = true;
};

class FtpWindowTest : public EditorFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a profile as Save stores it (password in the secret store).
    static void storeProfile(const StoredProfile& profile);
    // Opens the FTP window as Tools > FTP does; nullptr when it did not open.
    frmFtpMain* openFtp();
    // Closes it through its Close button; the events run until it is gone.
    void closeFtp();
    static void click(QWidget* button);
    static bool waitFor(const std::function<bool()>& condition, int ms = 20000);
    // The settings file as bytes.
    static QByteArray settingsFile();

    MemorySecretStore* secrets = nullptr;
    frmFtpMain* ftp = nullptr;
};

// The operation codes the client reports, in the order they arrive.
class CompletionRecorder {
public:
    explicit CompletionRecorder(frmFtpMain* window);
    std::vector<int> codes() const;
    std::vector<std::pair<int, int>> done;
};
