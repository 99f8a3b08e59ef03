// Where a save writes, what its temporary is called, and what an interrupted
// save left behind.
#include "platform/TextFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

// A bare name yields "." and a name directly under the root yields "/", so joining the result with
// '/' and another name stays in the same folder.
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray temporaryPrefix(const QByteArray& target)
{
    // Just the last path component is hashed, since the temporary already sits in the target's
    // folder. Eight hash bytes give 16 hex digits, so the prefix keeps one length however long the
    // name is.
    const QByteArray hash = QCryptographicHash::hash(nameOf(target), QCryptographicHash::Sha1);
    return ".qv" + hash.left(8).toHex();
}

} // namespace

int resolveSaveTarget(const QByteArray& path, QByteArray* target)
{
    QByteArray current = path;
    // The file itself also takes a turn, so 40 links in a row still resolve; a 41st link, or a
    // loop, falls out to ELOOP.
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat info { };
        if (::lstat(current.constData(), &info) != 0) {
            if (errno != ENOENT)
                return errno;
            *target = current; // a new file, or the missing end of a link
            return 0;
        }
        if (!S_ISLNK(info.st_mode)) {
            *target = current;
            return 0;
        }
        char link[PATH_MAX];
        const ssize_t length = ::readlink(current.constData(), link, sizeof link - 1);
        if (length < 0)
            return errno;
        const QByteArray next(link, length);
        // A relative link counts from the folder of the link, not from the working directory:
        // "/a/b" pointing to "c/d" becomes "/a/c/d".
        current = next.startsWith('/') ? next : folderOf(current) + '/' + next;
    }
    return ELOOP;
}

QByteArray saveTemporaryTemplate(const QByteArray& target)
{
    return folderOf(target) + '/' + temporaryPrefix(target) + ".XXXXXX";
}

QStringList interruptedSaves(const QString& path)
{
    QByteArray target;
    if (resolveSaveTarget(QFile::encodeName(path), &target) != 0)
        return {};
    const QString folder = QFile::decodeName(folderOf(target));
    const QString prefix = QFile::decodeName(temporaryPrefix(target)) + QLatin1Char('.');
    QDir dir(folder);
    // Hidden is needed because the names start with a dot; Time sorts newest first, an order the
    // returned list keeps.
    const QFileInfoList found = dir.entryInfoList(
        { prefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System, QDir::Time);
    QByteArray current;
    const bool haveCurrent = readFileBytes(QFile::decodeName(target), &current).ok;
    QStringList complete;
    for (const QFileInfo& info : found) {
        const QString name = info.fileName();
        // prefix, six characters of mkstemp, and the suffix when complete
        const qsizetype stem = prefix.size() + 6;
        // The prefix with its dot is 20 characters, so an unfinished temporary has 26 and a
        // complete one 30; sizeof counts the closing NUL, hence the minus 1.
        const bool isComplete = name.size() == stem + qsizetype(sizeof kCompleteSuffix - 1)
            && name.endsWith(QLatin1String(kCompleteSuffix));
        if (name.size() != stem && !isComplete)
            continue; // not one of ours after all
        QByteArray bytes;
        // Unfinished temporaries go without being read. A complete one goes when both files could
        // be read and are equal; if the target is missing or unreadable, it stays on offer.
        if (!isComplete || (haveCurrent && readFileBytes(info.filePath(), &bytes).ok && bytes == current)) {
            QFile::remove(info.filePath());
            continue;
        }
        complete << info.filePath();
    }
    return complete;
}

FileResult finishInterruptedSave(const QString& path, const QString& temporary)
{
    QByteArray bytes;
    if (FileResult read = readFileBytes(temporary, &bytes); !read)
        return read;
    FileResult written = writeFileAtomically(path, bytes);
    // After a failed write the temporary stays, so its text can be offered again.
    if (written)
        QFile::remove(temporary);
    return written;
}

void discardInterruptedSave(const QString& temporary)
{
    QFile::remove(temporary);
}
