// A second start of the program, while one runs, ends at once and leaves the
// first one running.
#include "editor/Startup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

TEST(SingleInstance, SecondStartEndsAtOnceAndTheFirstRunsOn)
{
    // Both processes share this test's runtime folder, and so the lock.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(QUORVEL_PROGRAM), {});
    ASSERT_TRUE(first.waitForStarted());
    const QString lock = Startup::SingleInstance::lockPath();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(lock); }, 20000)) << lock.toStdString();

    QProcess second;
    second.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    second.start(QStringLiteral(QUORVEL_PROGRAM), { QStringLiteral("/tmp/some-page.htm") });
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_LT(clock.elapsed(), 10000);

    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}
