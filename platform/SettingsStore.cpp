#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The file is line-based UTF-8:
//   ; comment
//   [Quorvel 2.x\Config]
//   key=value
// Inside names and values every character that could be mistaken for
// structure ("%", control characters, and in names "=", "[", "]", ";", "\")
// is written as %XX, so any text round-trips and the reader never has to
// guess. A raw CR or LF can therefore only be a line end.

namespace {

const QByteArray kHeader = "; Quorvel settings, format 1\n";

QString foldName(const QString& name)
{
    return name.toCaseFolded();
}

void escapeBytes(const QByteArray& utf8, bool isName, QByteArray& out);

bool isLoneSurrogate(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text.at(i - 1).isHighSurrogate();
    return false;
}

// UTF-8 with the bytes the file format reserves as "%XX". A UTF-16 unit
// without its partner has no UTF-8 form; it is written as "%uXXXX", which no
// older file holds (a percent sign itself is always "%25").
QByteArray escapeText(const QString& text, bool isName)
{
    QByteArray out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLoneSurrogate(text, i))
            continue;
        escapeBytes(QStringView(text).sliced(from, i - from).toUtf8(), isName, out);
        out += "%u" + QByteArray::number(text.at(i).unicode(), 16).rightJustified(4, '0').toUpper();
        from = i + 1;
    }
    escapeBytes(QStringView(text).sliced(from).toUtf8(), isName, out);
    return out;
}

void escapeBytes(const QByteArray& utf8, bool isName, QByteArray& out)
{
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        const bool special = u < 0x20 || u == 0x7F || c == '%'
            || (isName && (c == '=' || c == '[' || c == ']' || c == ';' || c == '\\'));
        if (special) {
            out += '%';
            out += QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        } else {
            out += c;
        }
    }
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Undoes escapeText; false on a malformed escape or invalid UTF-8.
bool unescapeText(QByteArrayView raw, QString* out)
{
    QByteArray bytes;
    bytes.reserve(raw.size());
    out->clear();
    // A byte-order mark is text like any other, also at the start.
    auto flush = [&] {
        QStringDecoder decoder(
            QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        *out += decoder.decode(bytes);
        bytes.clear();
        return !decoder.hasError();
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%') {
            bytes += raw[i];
            continue;
        }
        if (i + 1 < raw.size() && raw[i + 1] == 'u') {
            bool ok = false;
            const ushort unit = i + 5 < raw.size() ? raw.sliced(i + 2, 4).toByteArray().toUShort(&ok, 16) : 0;
            if (!ok || !QChar::isSurrogate(unit) || !flush())
                return false;
            *out += QChar(unit);
            i += 5;
            continue;
        }
        if (i + 2 >= raw.size())
            return false;
        const int hi = hexDigit(raw[i + 1]);
        const int lo = hexDigit(raw[i + 2]);
        if (hi < 0 || lo < 0)
            return false;
        bytes += char(hi * 16 + lo);
        i += 2;
    }
    return flush();
}

QStringList splitPath(const QString& application, const QString& section)
{
    QStringList parts = application.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    parts += section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return parts;
}

// Refuses what the store cannot address: every write, delete and read-all
// needs a real section name below a real application.
QString addressProblem(const QString& application, const QString& section)
{
    if (application.split(QLatin1Char('\\'), Qt::SkipEmptyParts).isEmpty())
        return QStringLiteral("The application name of a setting is empty.");
    if (section.split(QLatin1Char('\\'), Qt::SkipEmptyParts).isEmpty())
        return QStringLiteral("The section name of a setting is empty.");
    return QString();
}

std::unique_ptr<SettingsStore>& defaultSlot()
{
    static std::unique_ptr<SettingsStore> store;
    return store;
}

} // namespace

struct SettingsStore::Node {
    QString name;
    SettingPairs pairs;
    QHash<QString, qsizetype> keyIndex;
    std::vector<std::unique_ptr<Node>> children;
    QHash<QString, Node*> childIndex;

    qsizetype indexOf(const QString& key) const { return keyIndex.value(foldName(key), -1); }

    Node* child(const QString& childName) const { return childIndex.value(foldName(childName), nullptr); }

    Node* addChild(const QString& childName)
    {
        auto node = std::make_unique<Node>();
        node->name = childName;
        Node* raw = node.get();
        children.push_back(std::move(node));
        childIndex.insert(foldName(childName), raw);
        return raw;
    }

    void set(const QString& key, const QString& value)
    {
        const qsizetype at = indexOf(key);
        if (at >= 0) {
            pairs[at].second = value;
            return;
        }
        keyIndex.insert(foldName(key), pairs.size());
        pairs.append({ key, value });
    }

    bool remove(const QString& key)
    {
        const qsizetype at = indexOf(key);
        if (at < 0)
            return false;
        pairs.removeAt(at);
        reindex();
        return true;
    }

    void reindex()
    {
        keyIndex.clear();
        for (qsizetype i = 0; i < pairs.size(); ++i)
            keyIndex.insert(foldName(pairs[i].first), i);
    }
};

SettingsStore::SettingsStore(const QString& filePath)
    : m_filePath(filePath)
    , m_root(std::make_unique<Node>())
{
    load();
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/settings.conf");
}

SettingsStore& SettingsStore::defaultStore()
{
    auto& slot = defaultSlot();
    if (!slot)
        slot = std::make_unique<SettingsStore>(defaultFilePath());
    return *slot;
}

void SettingsStore::reloadDefault()
{
    defaultSlot().reset();
}

SettingsStore::Node* SettingsStore::find(const QStringList& path) const
{
    Node* node = m_root.get();
    for (const QString& part : path) {
        node = node->child(part);
        if (!node)
            return nullptr;
    }
    return node;
}

SettingsStore::Node* SettingsStore::findOrCreate(const QStringList& path)
{
    Node* node = m_root.get();
    for (const QString& part : path) {
        Node* next = node->child(part);
        node = next ? next : node->addChild(part);
    }
    return node;
}

// Drops nodes along the path that hold neither pairs nor children, so
// deleted sections leave nothing behind in the file.
void SettingsStore::prune(const QStringList& path)
{
    for (qsizetype depth = path.size(); depth > 0; --depth) {
        Node* parent = find(path.mid(0, depth - 1));
        Node* node = parent ? parent->child(path[depth - 1]) : nullptr;
        if (!node || !node->pairs.isEmpty() || !node->children.empty())
            return;
        parent->childIndex.remove(foldName(node->name));
        std::erase_if(parent->children, [node](const std::unique_ptr<Node>& c) { return c.get() == node; });
    }
}

SettingsResult SettingsStore::setValue(
    const QString& application, const QString& section, const QString& key, const QString& value)
{
    if (const QString problem = addressProblem(application, section); !problem.isEmpty())
        return SettingsResult::failure(problem);
    if (key.isEmpty())
        return SettingsResult::failure(QStringLiteral("The key name of a setting is empty."));
    Node* node = findOrCreate(splitPath(application, section));
    const qsizetype at = node->indexOf(key);
    if (at >= 0 && node->pairs[at].second == value)
        return {};
    node->set(key, value);
    return changed();
}

std::optional<QString> SettingsStore::value(
    const QString& application, const QString& section, const QString& key) const
{
    if (!addressProblem(application, section).isEmpty())
        return std::nullopt;
    const Node* node = find(splitPath(application, section));
    if (!node)
        return std::nullopt;
    const qsizetype at = node->indexOf(key);
    if (at < 0)
        return std::nullopt;
    return node->pairs[at].second;
}

QString SettingsStore::value(
    const QString& application, const QString& section, const QString& key, const QString& defaultValue) const
{
    return value(application, section, key).value_or(defaultValue);
}

SettingsResult SettingsStore::removeValue(
    const QString& application, const QString& section, const QString& key)
{
    if (const QString problem = addressProblem(application, section); !problem.isEmpty())
        return SettingsResult::failure(problem);
    const QStringList path = splitPath(application, section);
    Node* node = find(path);
    if (!node || !node->remove(key))
        return {};
    prune(path);
    return changed();
}

SettingsResult SettingsStore::removeSection(const QString& application, const QString& section)
{
    if (const QString problem = addressProblem(application, section); !problem.isEmpty())
        return SettingsResult::failure(problem);
    const QStringList path = splitPath(application, section);
    Node* node = find(path);
    if (!node || node->pairs.isEmpty())
        return {};
    node->pairs.clear();
    node->keyIndex.clear();
    prune(path);
    return changed();
}

SettingPairsResult SettingsStore::allValues(const QString& application, const QString& section) const
{
    SettingPairsResult result;
    if (const QString problem = addressProblem(application, section); !problem.isEmpty()) {
        result.ok = false;
        result.error = problem;
        return result;
    }
    if (const Node* node = find(splitPath(application, section)))
        result.pairs = node->pairs;
    return result;
}

QStringList SettingsStore::childSections(const QString& application, const QString& section) const
{
    QStringList names;
    if (const Node* node = find(splitPath(application, section))) {
        for (const auto& child : node->children)
            names += child->name;
    }
    return names;
}

SettingsResult SettingsStore::changed()
{
    if (m_batchDepth > 0) {
        m_dirty = true;
        return {};
    }
    return save();
}

bool SettingsStore::writeBytes(QIODevice& device, const QByteArray& bytes)
{
    return device.write(bytes) == bytes.size();
}

SettingsResult SettingsStore::save()
{
    m_dirty = false;
    const QFileInfo info(m_filePath);
    const QString folder = info.absolutePath();
    auto fail = [this](const QString& text) {
        m_lastWriteError = QStringLiteral("Cannot write the settings file %1: %2").arg(m_filePath, text);
        return SettingsResult::failure(m_lastWriteError);
    };
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create the folder %1").arg(folder));
    // The settings may name hosts and folders of the user: keep them private.
    ::chmod(QFile::encodeName(folder).constData(), 0700);

    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (::fchmod(file.handle(), 0600) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return fail(reason);
    }
    if (!writeBytes(file, serialise()) || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason.isEmpty() ? QStringLiteral("write failed") : reason);
    }
    if (::fsync(file.handle()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    m_lastWriteError.clear();
    return {};
}

QByteArray SettingsStore::serialise() const
{
    QByteArray out = kHeader;
    // Depth first, parents before children, so each node's path is written
    // with the spelling its parents were first given.
    struct Frame {
        const Node* node;
        QByteArray path;
    };
    std::vector<Frame> stack;
    for (auto it = m_root->children.rbegin(); it != m_root->children.rend(); ++it)
        stack.push_back({ it->get(), escapeText((*it)->name, true) });
    while (!stack.empty()) {
        const Frame frame = stack.back();
        stack.pop_back();
        out += '[' + frame.path + "]\n";
        for (const auto& [key, value] : frame.node->pairs)
            out += escapeText(key, true) + '=' + escapeText(value, false) + '\n';
        const auto& kids = frame.node->children;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back({ it->get(), frame.path + '\\' + escapeText((*it)->name, true) });
    }
    return out;
}

bool SettingsStore::parse(const QByteArray& bytes, QString* problem)
{
    Node* current = nullptr;
    int lineNumber = 0;
    for (const QByteArray& rawLine : bytes.split('\n')) {
        QByteArrayView line(rawLine);
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        auto bad = [&](const char* what) {
            *problem = QStringLiteral("line %1: %2").arg(lineNumber).arg(QLatin1String(what));
            return false;
        };
        if (line.startsWith('[')) {
            if (!line.endsWith(']') || line.size() < 3)
                return bad("malformed section header");
            QStringList path;
            for (const QByteArray& part : line.sliced(1, line.size() - 2).toByteArray().split('\\')) {
                QString name;
                if (part.isEmpty() || !unescapeText(part, &name))
                    return bad("malformed section name");
                path += name;
            }
            current = findOrCreate(path);
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!current)
            return bad("value outside any section");
        if (eq <= 0)
            return bad("malformed key line");
        QString key;
        QString value;
        if (!unescapeText(line.first(eq), &key) || !unescapeText(line.sliced(eq + 1), &value))
            return bad("malformed escape or text");
        current->set(key, value);
    }
    return true;
}

void SettingsStore::load()
{
    QFile file(m_filePath);
    if (!file.exists())
        return;
    QString problem;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
    } else {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            problem = file.errorString();
        else if (!bytes.isEmpty() && !bytes.startsWith(kHeader.chopped(1)))
            problem = QStringLiteral("not a settings file of this program");
        else
            parse(bytes, &problem);
        file.close();
    }
    if (problem.isEmpty())
        return;

    m_root = std::make_unique<Node>();
    const QString aside = m_filePath + QStringLiteral(".corrupt");
    QFile::remove(aside);
    const bool moved = QFile::rename(m_filePath, aside);
    m_loadProblem = problem;
    const QString message = moved
        ? QStringLiteral("Quorvel: the settings file %1 could not be read (%2); it was set aside as %3 "
                         "and the settings start empty.")
              .arg(m_filePath, problem, aside)
        : QStringLiteral("Quorvel: the settings file %1 could not be read (%2) nor set aside; "
                         "the settings start empty.")
              .arg(m_filePath, problem);
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

SettingsStore::Batch::Batch(SettingsStore& store)
    : m_store(&store)
{
    ++m_store->m_batchDepth;
}

SettingsStore::Batch::~Batch()
{
    if (m_open)
        commit();
}

SettingsResult SettingsStore::Batch::commit()
{
    if (!m_open)
        return {};
    m_open = false;
    if (--m_store->m_batchDepth > 0 || !m_store->m_dirty)
        return {};
    return m_store->save();
}
