#pragma once
// Records what the program would start or hand to the desktop, instead of
// doing it. Installed for its lifetime; the real launcher comes back after.
#include "platform/Launcher.h"

#include <QList>
#include <QStringList>
#include <QUrl>

class FakeLauncher : public Launcher::Backend {
public:
    FakeLauncher() { Launcher::setBackend(this); }
    ~FakeLauncher() override { Launcher::setBackend(nullptr); }
    FakeLauncher(const FakeLauncher&) = delete;
    FakeLauncher& operator=(const FakeLauncher&) = delete;

    struct Started {
        QString program;
        QStringList arguments;
    };
    bool startProgram(const QString& program, const QStringList& arguments) override
    {
        started.append({ program, arguments });
        return startSucceeds;
    }
    bool openUrl(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }

    QList<Started> started;
    QList<QUrl> opened;
    bool startSucceeds = true;
};
