#include "platform/Launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace Launcher {
namespace {

class SystemBackend : public Backend {
public:
    bool startProgram(const QString& program, const QStringList& arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

Backend*& installed()
{
    static Backend* backend = nullptr;
    return backend;
}

Backend& backend()
{
    static SystemBackend system;
    return installed() ? *installed() : system;
}

} // namespace

void setBackend(Backend* b)
{
    installed() = b;
}

bool isExecutableFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

bool startProgram(const QString& program, const QStringList& arguments)
{
    if (!isExecutableFile(program))
        return false;
    return backend().startProgram(QFileInfo(program).absoluteFilePath(), arguments);
}

bool openUrl(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    return backend().openUrl(url);
}

} // namespace Launcher
