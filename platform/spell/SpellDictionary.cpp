/*
 * Checks spelling through Hunspell and keeps one dictionary object for the whole program, built
 * when first asked for. Lookups, suggestions and additions all start with load(), which settles
 * the encoding that encode() and decode() then use for text going to and from Hunspell. Verdicts
 * are cached per word, and ignoring or adding a word overwrites its cached verdict. If loading
 * fails, words count as known and error() holds the reason.
 */
#include "platform/spell/SpellDictionary.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <hunspell/hunspell.hxx>

namespace {

// Filled at the first call, not at program start, because the personal folder in the defaults
// depends on the application name, which has to be set by then.
DictionaryPaths& sharedPaths()
{
    static DictionaryPaths paths = SpellDictionary::defaultPaths();
    return paths;
}

std::unique_ptr<SpellDictionary>& sharedDictionary()
{
    static std::unique_ptr<SpellDictionary> dictionary;
    return dictionary;
}

// Spellings are folded before comparing: "iso-8859-1" and "ISO8859-1" both become ISO88591, while
// ISO8859-15 becomes ISO885915 and does not match.
bool isLatin1(const QByteArray& encoding)
{
    const QByteArray e = encoding.toUpper().replace('-', "").replace('_', "");
    return e == "ISO88591" || e == "LATIN1";
}

bool isUtf8(const QByteArray& encoding)
{
    const QByteArray e = encoding.toUpper().replace('-', "");
    return e.isEmpty() || e == "UTF8";
}

// The dictionary's encoding as its affix file's SET line names it.
QByteArray affixEncoding(const QByteArray& aff)
{
    for (const QByteArray& raw : aff.split('\n')) {
        // Trimming also drops the carriage return of a file with Windows line ends. The first SET
        // line wins.
        const QByteArray line = raw.trimmed();
        if (line.startsWith("SET ") || line.startsWith("SET\t"))
            return line.mid(4).trimmed();
    }
    return "ISO8859-1"; // Hunspell's own default
}

// A .dic file starts with its word count; anything else is no dictionary.
bool looksLikeWordList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray first = file.readLine(256).trimmed();
    // A UTF-8 byte order mark would make the number parse fail, so it is cut off first.
    if (first.startsWith("\xEF\xBB\xBF"))
        first = first.mid(3);
    bool ok = false;
    const long long count = first.toLongLong(&ok);
    return ok && count >= 0;
}

} // namespace

SpellDictionary::SpellDictionary(DictionaryPaths paths)
    : m_paths(std::move(paths))
{
}

// Defined here because the unique_ptr needs the complete Hunspell type, which the header only
// declares.
SpellDictionary::~SpellDictionary() = default;

SpellDictionary& SpellDictionary::shared()
{
    auto& dictionary = sharedDictionary();
    if (!dictionary)
        dictionary = std::make_unique<SpellDictionary>(sharedPaths());
    return *dictionary;
}

// Destroys the current shared object along with its ignored words and verdicts, so references
// obtained earlier from shared() must not be used afterwards.
void SpellDictionary::setSharedPaths(const DictionaryPaths& paths)
{
    sharedPaths() = paths;
    sharedDictionary().reset();
}

DictionaryPaths SpellDictionary::defaultPaths()
{
    const QString folder = QStringLiteral("/usr/share/hunspell");
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return { folder + QStringLiteral("/en_US.aff"), folder + QStringLiteral("/en_US.dic"),
        data.isEmpty() ? QString() : data + QStringLiteral("/personal.dic") };
}

bool SpellDictionary::load()
{
    // Only success is remembered: after a failure m_hunspell stays null and the next call tries
    // the files again.
    if (m_hunspell)
        return true;
    const QFileInfo dic(m_paths.dic);
    const QString name = dic.completeBaseName();
    const QString folder = QDir::toNativeSeparators(dic.absolutePath());
    QFile aff(m_paths.aff);
    if (!dic.isFile() || !aff.exists()) {
        m_error = QStringLiteral("The spelling dictionary \"%1\" was not found in %2.").arg(name, folder);
        return false;
    }
    if (!aff.open(QIODevice::ReadOnly) || !looksLikeWordList(m_paths.dic)) {
        m_error = QStringLiteral("The spelling dictionary \"%1\" in %2 cannot be read.").arg(name, folder);
        return false;
    }
    m_encoding = affixEncoding(aff.readAll());
    if (!isUtf8(m_encoding) && !isLatin1(m_encoding) && !QStringEncoder(m_encoding.constData()).isValid()) {
        m_error = QStringLiteral("The spelling dictionary \"%1\" in %2 uses the unknown encoding %3.")
                      .arg(name, folder, QString::fromLatin1(m_encoding));
        return false;
    }
    m_hunspell = std::make_unique<Hunspell>(
        QFile::encodeName(m_paths.aff).constData(), QFile::encodeName(m_paths.dic).constData());
    // Hunspell's own reading of the SET line is the one that counts.
    m_encoding = QByteArray::fromStdString(m_hunspell->get_dict_encoding());
    m_error.clear();

    if (!m_paths.personal.isEmpty()) {
        QFile personal(m_paths.personal);
        if (personal.open(QIODevice::ReadOnly)) {
            for (const QString& word : QString::fromUtf8(personal.readAll()).split(QLatin1Char('\n'))) {
                const QString w = word.trimmed();
                if (w.isEmpty() || m_personal.contains(w))
                    continue;
                // Listed even when the encoding cannot hold the word, since addWord() rewrites the
                // file from this list and would otherwise drop it.
                m_personal.append(w);
                const std::string bytes = encode(w);
                if (!bytes.empty())
                    m_hunspell->add(bytes);
            }
        }
    }
    return true;
}

std::string SpellDictionary::encode(const QString& word) const
{
    if (isUtf8(m_encoding))
        return word.toStdString();
    if (isLatin1(m_encoding)) {
        // toLatin1() would silently replace what it cannot hold, so the word is refused first:
        // U+0153 is above 0xFF and gives an empty result.
        for (QChar c : word)
            if (c.unicode() > 0xFF)
                return {};
        return word.toLatin1().toStdString();
    }
    QStringEncoder encoder(m_encoding.constData());
    const QByteArray bytes = encoder.encode(word);
    // Decoding back catches a character the encoder replaced without reporting an error.
    if (encoder.hasError() || decode(bytes.toStdString()) != word)
        return {};
    return bytes.toStdString();
}

QString SpellDictionary::decode(const std::string& bytes) const
{
    const QByteArray raw = QByteArray::fromStdString(bytes);
    if (isUtf8(m_encoding))
        return QString::fromUtf8(raw);
    if (isLatin1(m_encoding))
        return QString::fromLatin1(raw);
    QStringDecoder decoder(m_encoding.constData());
    return decoder.decode(raw);
}

bool SpellDictionary::isKnown(const QString& word)
{
    // Returns before the cache is touched, so no verdict is stored for a word that was never
    // looked up.
    if (!load())
        return true;
    const auto judged = m_judged.constFind(word);
    if (judged != m_judged.constEnd())
        return *judged;
    bool known = m_ignored.contains(word);
    if (!known) {
        const std::string bytes = encode(word);
        known = bytes.empty() || m_hunspell->spell(bytes);
    }
    m_judged.insert(word, known);
    return known;
}

QStringList SpellDictionary::suggestions(const QString& word)
{
    QStringList list;
    if (!load())
        return list;
    const std::string bytes = encode(word);
    if (bytes.empty())
        return list;
    for (const std::string& s : m_hunspell->suggest(bytes))
        list.append(decode(s));
    return list;
}

void SpellDictionary::ignoreAll(const QString& word)
{
    m_ignored.insert(word);
    m_judged.insert(word, true);
}

bool SpellDictionary::addWord(const QString& word)
{
    m_judged.insert(word, true);
    if (!load())
        return false;
    const std::string bytes = encode(word);
    if (!bytes.empty())
        m_hunspell->add(bytes);
    if (m_personal.contains(word))
        return true;
    // load() has already put the file's words in this list, so the rewrite below keeps them.
    m_personal.append(word);
    if (m_paths.personal.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(m_paths.personal).absolutePath());
    // Words "foo" and "bar" are written as "foo\nbar\n"; the empty piece after the last newline is
    // skipped by load().
    return bool(writeFileAtomically(
        m_paths.personal, (m_personal.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()));
}
