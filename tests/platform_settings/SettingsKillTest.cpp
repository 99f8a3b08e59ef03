// The store killed with SIGKILL in the middle of a burst of writes, in a
// child process of its own: the file always loads cleanly with the values of
// one whole write.
#include "BurstValues.h"
#include "platform/SettingsStore.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

const QString App = QStringLiteral("Quorvel 2.x");
const QString Section = QStringLiteral("Burst");

// Where the random kill moments start from; QUORVEL_KILL_SEED repeats a run's moments.
quint32 killSeed()
{
    bool ok = false;
    const quint32 fixed = qEnvironmentVariable("QUORVEL_KILL_SEED").toUInt(&ok);
    return ok ? fixed : QRandomGenerator::global()->generate();
}

void writeAll(SettingsStore& store, int write)
{
    SettingsStore::Batch batch(store);
    for (int key = 0; key < kBurstKeys; ++key)
        store.setValue(App, Section, burstKey(key), burstValue(write, key));
    ASSERT_TRUE(batch.commit().ok);
}

// The write whose values the section holds; -1 when it holds a mix, too few
// or too many.
int wholeWrite(const SettingPairs& pairs)
{
    if (pairs.size() != kBurstKeys)
        return -1;
    const int write = pairs.first().second.section(QLatin1Char(','), 0, 0).mid(6).toInt();
    for (int key = 0; key < kBurstKeys; ++key)
        if (pairs[key].first != burstKey(key) || pairs[key].second != burstValue(write, key))
            return -1;
    return write;
}

} // namespace

TEST(SettingsStoreKill, KilledInABurstOfWritesLeavesOneWholeWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("conf/settings.conf"));
    int writeMs = 1;
    {
        SettingsStore store(path);
        writeAll(store, 0);
        QElapsedTimer clock;
        clock.start();
        writeAll(store, 1);
        writeMs = int(std::max<qint64>(clock.elapsed(), 1));
    }

    const quint32 seed = killSeed();
    SCOPED_TRACE(testing::Message() << "kill moments of seed " << seed << " (QUORVEL_KILL_SEED=" << seed
                                    << " repeats them)");
    QRandomGenerator random(seed);
    int last = 1;
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        const int first = (kill + 1) * 1000000;
        QProcess child;
        child.start(QStringLiteral(QUORVEL_SETTINGS_BURST_CHILD), { path, QString::number(first) });
        ASSERT_TRUE(child.waitForReadyRead(30000)) << child.readAllStandardError().toStdString();
        QThread::msleep(random.bounded(8 * writeMs + 2));
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(30000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
            << "the child stopped by itself: " << child.readAllStandardError().toStdString();

        const SettingsStore store(path);
        ASSERT_TRUE(store.loadProblem().isEmpty()) << store.loadProblem().toStdString();
        const int write = wholeWrite(store.allValues(App, Section).pairs);
        ASSERT_NE(write, -1) << "the file holds no whole write";
        EXPECT_TRUE(write == last || write >= first) << "write " << write << " after " << last;
        last = write;
    }
}
