#pragma once
// The per-user settings store: a tree of named sections, each holding
// key/value pairs, kept in one text file of our own format.
//
// Addressing: application + "\" + section is split on "\" and empty parts are
// dropped, so "Quorvel 2.x\Validator" + "SavedNames" and "Quorvel 2.x" +
// "Validator\SavedNames\" name the same node. Keys are never split (file
// groups use full paths as keys). Every name compares without regard to case
// and keeps the spelling of its first write.
//
// Values are opaque: whatever text is written reads back exactly. Keys keep
// the order of their first write; rewriting a key keeps its place.
//
// Every change is written to disk at once through a temporary file renamed
// over the old one, so a crash never leaves a half-written file; a Batch
// groups many changes into one write.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QIODevice;

struct SettingsResult {
    bool ok = true;
    QString error;
    explicit operator bool() const { return ok; }
    static SettingsResult failure(const QString& text) { return { false, text }; }
};

using SettingPairs = QList<QPair<QString, QString>>;

struct SettingPairsResult {
    SettingPairs pairs;
    bool ok = true;
    QString error;
};

class SettingsStore {
public:
    // Opens the store kept in filePath. A missing file gives an empty store; a
    // file that cannot be read or parsed is renamed to filePath + ".corrupt",
    // the store starts empty and one line goes to stderr.
    explicit SettingsStore(const QString& filePath);
    virtual ~SettingsStore();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The process-wide store under the user's config folder, opened on first use.
    static SettingsStore& defaultStore();
    // Drops the process-wide store so that the next use reads the file again
    // (and picks up a changed config folder). References to the old store
    // must not be kept across this call.
    static void reloadDefault();
    // Where the process-wide store lives.
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }
    // Empty when the file loaded cleanly (or did not exist); otherwise why it was set aside.
    QString loadProblem() const { return m_loadProblem; }

    SettingsResult setValue(
        const QString& application, const QString& section, const QString& key, const QString& value);
    // Nothing when the key (or its section) is missing.
    std::optional<QString> value(
        const QString& application, const QString& section, const QString& key) const;
    QString value(const QString& application, const QString& section, const QString& key,
        const QString& defaultValue) const;

    // Removing what does not exist succeeds and changes nothing.
    SettingsResult removeValue(const QString& application, const QString& section, const QString& key);
    // Removes the section's own pairs; sections nested below it stay.
    SettingsResult removeSection(const QString& application, const QString& section);

    // The section's own pairs in first-written order; a missing section gives none.
    SettingPairsResult allValues(const QString& application, const QString& section) const;
    // Names of the sections directly below, in first-created order.
    QStringList childSections(const QString& application, const QString& section) const;

    // Groups changes into one file write, made when the outermost batch ends.
    class Batch {
    public:
        explicit Batch(SettingsStore& store = SettingsStore::defaultStore());
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends the batch now and reports the write; the destructor does this
        // when it was not called (its failure then stays in lastWriteError()).
        SettingsResult commit();

    private:
        SettingsStore* m_store;
        bool m_open = true;
    };

    // The failure of the most recent write, empty after a good one.
    QString lastWriteError() const { return m_lastWriteError; }

protected:
    // Writes the whole file's bytes to the temporary file; a seam for tests
    // that need a write to fail or to stop half-way.
    virtual bool writeBytes(QIODevice& device, const QByteArray& bytes);

private:
    struct Node;

    SettingsResult changed();
    SettingsResult save();
    void load();
    bool parse(const QByteArray& bytes, QString* problem);
    QByteArray serialise() const;

    Node* find(const QStringList& path) const;
    Node* findOrCreate(const QStringList& path);
    void prune(const QStringList& path);

    QString m_filePath;
    std::unique_ptr<Node> m_root;
    int m_batchDepth = 0;
    bool m_dirty = false;
    QString m_loadProblem;
    QString m_lastWriteError;
};
