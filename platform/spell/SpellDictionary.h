#pragma once
// A Hunspell dictionary with the session's judgements kept: each word is
// looked up once, "Ignore All" words stay ignored until the program ends, and
// "Add" puts a word into the user's personal list (one word a line, in the
// user's data folder, rewritten whole and atomically) so that later sessions
// know it too.
//
// Words go to Hunspell in the dictionary's own encoding; a word that the
// encoding cannot hold is never offered (it counts as known).
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;

struct DictionaryPaths {
    QString aff;
    QString dic;
    QString personal; // the user's added words
};

class SpellDictionary {
public:
    explicit SpellDictionary(DictionaryPaths paths);
    ~SpellDictionary();
    SpellDictionary(const SpellDictionary&) = delete;
    SpellDictionary& operator=(const SpellDictionary&) = delete;

    // The dictionary the program uses: loaded on first use, kept afterwards.
    static SpellDictionary& shared();
    // Where shared() loads from; the next shared() loads afresh.
    static void setSharedPaths(const DictionaryPaths& paths);
    // /usr/share/hunspell/en_US.aff and .dic, the personal list beside the settings.
    static DictionaryPaths defaultPaths();

    // Loads the dictionary once; false with a message naming the dictionary
    // and its folder when it is missing or damaged.
    bool load();
    bool isLoaded() const { return m_hunspell != nullptr; }
    const QString& error() const { return m_error; }
    const DictionaryPaths& paths() const { return m_paths; }

    bool isKnown(const QString& word);
    QStringList suggestions(const QString& word);
    void ignoreAll(const QString& word);
    // Adds to the personal list; false when the list could not be written
    // (the word is still known for this session).
    bool addWord(const QString& word);

private:
    // The word in the dictionary's encoding; empty when it cannot be held.
    std::string encode(const QString& word) const;
    QString decode(const std::string& bytes) const;

    DictionaryPaths m_paths;
    std::unique_ptr<Hunspell> m_hunspell;
    QString m_error;
    QByteArray m_encoding;
    QHash<QString, bool> m_judged;
    QSet<QString> m_ignored;
    QStringList m_personal;
};
