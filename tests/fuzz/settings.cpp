// The settings file: any bytes are either loaded or set aside whole as
// corrupt (the store then starts empty); a loaded tree, saved and loaded
// again, is the same tree, and saving that again writes the same bytes.
#include "FuzzCheck.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

namespace {

// A store that keeps the bytes of its last write.
class WatchedStore : public SettingsStore {
public:
    using SettingsStore::SettingsStore;
    QByteArray written;

protected:
    bool writeBytes(QIODevice& device, const QByteArray& bytes) override
    {
        written = bytes;
        return SettingsStore::writeBytes(device, bytes);
    }
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The tree as the store's readers show it: every section by its path, with
// its children's names and, where a section can be addressed, its pairs.
QStringList walk(const SettingsStore& store)
{
    QStringList out;
    std::vector<QStringList> pending { {} };
    while (!pending.empty()) {
        const QStringList path = pending.back();
        pending.pop_back();
        const QString application = path.value(0);
        const QString section = path.mid(1).join(QLatin1Char('\\'));
        const QStringList children = store.childSections(application, section);
        out << QStringLiteral("[%1] %2").arg(path.join(QLatin1Char('\\')), children.join(QLatin1Char('|')));
        if (path.size() >= 2) {
            for (const auto& [key, value] : store.allValues(application, section).pairs)
                out << key + QLatin1Char('=') + value;
        }
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back(path + QStringList { *it });
    }
    return out;
}

// A write that leaves the tree as it was: a value set in a section of a
// new name and removed again, which prunes that section.
QByteArray saveUnchanged(WatchedStore& store)
{
    const QStringList top = store.childSections(QString(), QString());
    QString probe = QStringLiteral("probe");
    while (top.contains(probe, Qt::CaseInsensitive))
        probe += QLatin1Char('x');
    FUZZ_CHECK(store.setValue(probe, QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")).ok,
        "a write into a temporary folder failed");
    FUZZ_CHECK(store.removeValue(probe, QStringLiteral("s"), QStringLiteral("k")).ok,
        "a write into a temporary folder failed");
    return store.written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.conf"));
    const QString aside = path + QStringLiteral(".corrupt");
    const QByteArray bytes = fuzzBytes(data, size);
    QFile::remove(aside);
    FUZZ_CHECK(writeFile(path, bytes), "cannot write into a temporary folder");

    QStringList first;
    QByteArray saved;
    {
        WatchedStore store(path);
        if (!store.loadProblem().isEmpty()) {
            FUZZ_CHECK(!QFile::exists(path), "a corrupt file was left in place");
            FUZZ_CHECK(fileBytes(aside) == bytes, "the corrupt file was not set aside whole");
            FUZZ_CHECK(store.childSections(QString(), QString()).isEmpty(), "a corrupt file left settings");
            return 0;
        }
        FUZZ_CHECK(fileBytes(path) == bytes && !QFile::exists(aside), "a file that loaded was changed");
        first = walk(store);
        saved = saveUnchanged(store);
        FUZZ_CHECK(walk(store) == first, "saving changed the tree");
    }
    WatchedStore again(path);
    FUZZ_CHECK(again.loadProblem().isEmpty(), "a file the store wrote does not load");
    FUZZ_CHECK(walk(again) == first, "the tree read back differs from the tree saved");
    FUZZ_CHECK(saveUnchanged(again) == saved, "saving the tree read back wrote other bytes");
    return 0;
}
