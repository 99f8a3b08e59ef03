// GoogleTest main for every Quorvel test executable.
//
// Each test process gets an offscreen Qt application and its own temporary
// config, data and runtime folders, so the settings store, the single-instance
// lock and anything written under the user's folders never touch the real
// user's files or leak from one test into the next.
#include "platform/tidy/TidyWorker.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);

    QTemporaryDir home;
    if (!home.isValid()) {
        fprintf(stderr, "cannot create a temporary folder for the test\n");
        return 2;
    }
    const QByteArray root = home.path().toLocal8Bit();
    for (const char* sub : { "config", "data", "runtime", "cache" })
        QDir(home.path()).mkpath(QString::fromLatin1(sub));
    setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").constData(), 1);
    setenv("XDG_RUNTIME_DIR", (root + "/runtime").constData(), 1);
    setenv("XDG_CACHE_HOME", (root + "/cache").constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QFile::setPermissions(home.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The browser pane's engine shares GL contexts with the widgets; like the
    // program, tests must say so before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    TidyWorker::setProgram(QStringLiteral(QUORVEL_TIDY_WORKER));
    return RUN_ALL_TESTS();
}
