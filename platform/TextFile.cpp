// Reading and replacing files with every system call checked, so each
// failure reaches the caller with its errno, and a failed save never
// touches the old file.
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

QString parentFolder(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QStringLiteral(".");
    if (slash == 0)
        return QStringLiteral("/");
    return QFile::decodeName(path.left(slash));
}

FileResult readOnlyFailure(const QString& path)
{
    FileResult result;
    result.ok = false;
    result.kind = FileErrorKind::ReadOnly;
    result.errnoValue = EROFS;
    result.error = QStringLiteral("%1: the file is read-only").arg(path);
    return result;
}

// Writes all of bytes, going on after short writes and interruptions.
bool writeAll(FileOps& ops, int fd, const QByteArray& bytes, int* error)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ops.write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        if (written == 0) {
            *error = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The last step of every write: data on the disk, and a close that succeeded
// (network file systems report failures only there).
bool syncAndClose(FileOps& ops, int fd, int* error)
{
    if (ops.sync(fd) != 0) {
        *error = errno;
        ops.close(fd);
        return false;
    }
    if (ops.close(fd) != 0) {
        *error = errno;
        return false;
    }
    return true;
}

} // namespace

FileErrorKind fileErrorKind(int errnoValue)
{
    switch (errnoValue) {
    case 0:
        return FileErrorKind::None;
    case ENOENT:
    case ENOTDIR:
        return FileErrorKind::PathNotFound;
    case EACCES:
    case EPERM:
        return FileErrorKind::PermissionDenied;
    case ENOSPC:
    case EIO:
    case ENXIO:
    case EDQUOT:
        return FileErrorKind::DiskNotReady;
    case EROFS:
        return FileErrorKind::ReadOnly;
    default:
        return FileErrorKind::Other;
    }
}

FileResult fileFailure(int errnoValue, const QString& path)
{
    FileResult result;
    result.ok = false;
    result.errnoValue = errnoValue;
    result.kind = fileErrorKind(errnoValue);
    if (result.kind == FileErrorKind::None)
        result.kind = FileErrorKind::Other;
    result.error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errnoValue)));
    return result;
}

int FileOps::makeTemporary(char* pathTemplate)
{
    return ::mkstemp(pathTemplate);
}
ssize_t FileOps::write(int fd, const void* data, size_t size)
{
    return ::write(fd, data, size);
}
int FileOps::sync(int fd)
{
    return ::fsync(fd);
}
int FileOps::close(int fd)
{
    return ::close(fd);
}
int FileOps::rename(const char* from, const char* to)
{
    return ::rename(from, to);
}
int FileOps::openForOverwrite(const char* path)
{
    return ::open(path, O_WRONLY | O_TRUNC | O_CLOEXEC);
}
int FileOps::remove(const char* path)
{
    return ::unlink(path);
}

FileOps& FileOps::system()
{
    static FileOps ops;
    return ops;
}

FileResult readFileBytes(const QString& path, QByteArray* bytes)
{
    bytes->clear();
    const QByteArray native = nativePath(path);
    // Non-blocking, so that a FIFO without a writer cannot hang the open;
    // only a regular file is read (a FIFO, a device or a socket could block
    // or never end).
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fileFailure(errno, path);
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return fileFailure(error, path);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        if (S_ISDIR(info.st_mode))
            return fileFailure(EISDIR, path);
        FileResult refused = fileFailure(EINVAL, path);
        refused.error = QStringLiteral("%1: not a regular file").arg(path);
        return refused;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (info.st_size > 0)
        bytes->reserve(qsizetype(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            bytes->clear();
            return fileFailure(error, path);
        }
        if (got == 0)
            break;
        bytes->append(buffer, got);
    }
    ::close(fd);
    return {};
}

ReadTextResult readTextFile(const QString& path)
{
    ReadTextResult result;
    static_cast<FileResult&>(result) = readFileBytes(path, &result.bytes);
    if (result.ok)
        result.document = decodeText(result.bytes);
    return result;
}

bool isReadOnlyByMode(const QString& path)
{
    struct stat info { };
    if (::stat(nativePath(path).constData(), &info) != 0)
        return false;
    return (info.st_mode & 0222) == 0;
}

FileResult writeFileAtomically(const QString& path, const QByteArray& bytes, FileOps& ops)
{
    // A symbolic link stays a link: the file it points to is the one
    // written, also when that file does not exist yet.
    QByteArray target;
    if (const int error = resolveSaveTarget(nativePath(path), &target))
        return fileFailure(error, path);
    struct stat info { };
    bool exists = false;
    if (::stat(target.constData(), &info) == 0) {
        exists = true;
        if (!S_ISREG(info.st_mode))
            return fileFailure(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, path);
    } else if (errno != ENOENT) {
        return fileFailure(errno, path);
    }
    if (exists && (info.st_mode & 0222) == 0)
        return readOnlyFailure(path);

    const QString folder = parentFolder(target);
    struct stat folderInfo { };
    if (::stat(nativePath(folder).constData(), &folderInfo) != 0)
        return fileFailure(errno, path);
    if (!S_ISDIR(folderInfo.st_mode))
        return fileFailure(ENOTDIR, path);
    // Root passes every permission check; the mode bits still say what the
    // owner meant, so a folder nobody may write is refused as for anyone.
    if ((folderInfo.st_mode & 0222) == 0)
        return fileFailure(EACCES, path);

    // The temporary's name is short whatever the target's (a name of 255
    // bytes must save) and says whose it is, so that the next open finds it.
    QByteArray temporary = saveTemporaryTemplate(target);
    const int fd = ops.makeTemporary(temporary.data());
    if (fd < 0)
        return fileFailure(errno, path);
    auto abandon = [&](int error) {
        ::unlink(temporary.constData());
        return fileFailure(error, path);
    };

    int error = 0;
    if (!writeAll(ops, fd, bytes, &error)) {
        ops.close(fd);
        return abandon(error);
    }
    mode_t mode = 0666;
    if (exists) {
        mode = info.st_mode & 07777;
        // Keeping the owner needs privileges; without them the file becomes ours.
        [[maybe_unused]] const int owned = ::fchown(fd, info.st_uid, info.st_gid);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    if (::fchmod(fd, mode) != 0) {
        error = errno;
        ops.close(fd);
        return abandon(error);
    }
    if (!syncAndClose(ops, fd, &error))
        return abandon(error);
    // From here on the temporary holds the whole new text, and its name says
    // so: a save killed after this point leaves it for the next open to offer.
    const QByteArray complete = temporary + kCompleteSuffix;
    if (::rename(temporary.constData(), complete.constData()) != 0)
        return abandon(errno);
    temporary = complete;

    if (exists && info.st_nlink > 1) {
        // Renaming would cut the file off from its other names; the copy
        // just written proved the disk takes the bytes, so write in place.
        // Should that still fail half-way, the old bytes are put back.
        QByteArray old;
        if (FileResult read = readFileBytes(QFile::decodeName(target), &old); !read)
            return abandon(read.errnoValue);
        const int inPlace = ops.openForOverwrite(target.constData());
        if (inPlace < 0)
            return abandon(errno);
        bool written = writeAll(ops, inPlace, bytes, &error);
        if (!written)
            ops.close(inPlace);
        else
            written = syncAndClose(ops, inPlace, &error);
        if (!written) {
            const int restore = ::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (restore >= 0) {
                int ignored = 0;
                if (writeAll(FileOps::system(), restore, old, &ignored))
                    ::fsync(restore);
                ::close(restore);
            }
            return abandon(error);
        }
        ops.remove(temporary.constData());
        return {};
    }

    if (ops.rename(temporary.constData(), target.constData()) != 0)
        return abandon(errno);
    // The rename itself reaches the disk with the folder.
    const int folderFd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

SaveTextResult saveTextFile(const QString& path, const QString& text, const TextFormat& format, FileOps& ops)
{
    const EncodedText encoded = encodeText(text, format);
    SaveTextResult result;
    static_cast<FileResult&>(result) = writeFileAtomically(path, encoded.bytes, ops);
    result.replacedCharacters = encoded.replacedCharacters;
    return result;
}
