#pragma once
// Outside programs and desktop documents. A program is started directly with
// its arguments, never through a shell, so no character of a path or address
// can change the command; a document or web address goes to the desktop's
// own handler. Tests install a backend that records instead of starting.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Launcher {

class Backend {
public:
    virtual ~Backend() = default;
    // Starts `program` detached with exactly these arguments; false when it could not start.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Hands a document or address to the desktop; false when nothing took it.
    virtual bool openUrl(const QUrl& url) = 0;
};

// Installs a backend (not owned); nullptr restores the real one.
void setBackend(Backend* backend);

// `program` must name an executable file: anything else is refused without a try.
bool startProgram(const QString& program, const QStringList& arguments);
bool openUrl(const QUrl& url);

// Whether the path names a file the user may run (not a folder).
bool isExecutableFile(const QString& path);

} // namespace Launcher
