#pragma once
// Documents on disk, byte for byte.
//
// Reading takes the whole file in binary and decides its encoding once:
// valid UTF-8 (with or without a byte-order mark) is UTF-8; anything else is
// windows-1252 in a byte-exact form (the five bytes 1252 leaves undefined map
// to U+0081, U+008D, U+008F, U+0090 and U+009D), so every byte sequence
// decodes and encodes back unchanged, NUL bytes included.
//
// The decoded text has a uniform CR LF at every break, as the editing box
// gives it; the break each line had in the file (CR LF, LF or CR) is kept in
// a list beside it, and encoding puts those breaks back. Breaks beyond the
// list (new lines) take the document's most common break.
//
// Saving writes a complete temporary file beside the target and renames it
// over, so a failure at any step leaves the old file as it was.
#include <QByteArray>
#include <QList>
#include <QString>
#include <sys/types.h>

enum class TextEncoding { Utf8, Windows1252 };
enum class LineBreak : quint8 { CrLf, Lf, Cr };

struct TextFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
    // The break ending each line, in order; the last line has none when the
    // text does not end with a break.
    QList<LineBreak> breaks;
    // For breaks beyond the list; new documents use LF.
    LineBreak commonBreak = LineBreak::Lf;
};

struct DecodedText {
    QString text; // every break as CR LF
    TextFormat format;
};

struct EncodedText {
    QByteArray bytes;
    // Characters an 8-bit file cannot hold, written as "&#N;".
    int replacedCharacters = 0;
};

DecodedText decodeText(const QByteArray& bytes);
// CR LF, a lone CR and a lone LF in text each count as one break.
EncodedText encodeText(const QString& text, const TextFormat& format);

// The bytes of a break kind ("\r\n", "\n", "\r").
QByteArray lineBreakBytes(LineBreak kind);

enum class FileErrorKind { None, PermissionDenied, DiskNotReady, ReadOnly, PathNotFound, Other };

struct FileResult {
    bool ok = true;
    FileErrorKind kind = FileErrorKind::None;
    int errnoValue = 0;
    QString error; // the system's text, with the path
    explicit operator bool() const { return ok; }
};

// ENOENT/ENOTDIR: path not found; EACCES/EPERM: permission denied;
// ENOSPC/EIO/ENXIO: disk not ready; EROFS: read-only; the rest: other.
FileErrorKind fileErrorKind(int errnoValue);
FileResult fileFailure(int errnoValue, const QString& path);

// The system calls a save makes, as a seam: tests replace one of them to make
// a save fail at that step (a full disk fails only at flush, for example).
class FileOps {
public:
    virtual ~FileOps() = default;
    virtual int makeTemporary(char* pathTemplate);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int sync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int openForOverwrite(const char* path);
    // Removes the temporary once a save no longer needs it.
    virtual int remove(const char* path);
    // The shared instance of plain system calls.
    static FileOps& system();
};

struct ReadTextResult : FileResult {
    QByteArray bytes;
    DecodedText document;
};

// Reads and decodes a whole file.
ReadTextResult readTextFile(const QString& path);
// The whole bytes of a regular file; anything else (a folder, a FIFO, a
// device) is refused at once, without blocking.
FileResult readFileBytes(const QString& path, QByteArray* bytes);

// True when the file exists and its mode bits allow no one to write it (what
// root cannot see through access()).
bool isReadOnlyByMode(const QString& path);

// Replaces path with bytes. A file whose mode bits forbid writing is refused
// as read-only; the file's mode (and owner, where allowed) is kept; a symbolic
// link is followed and kept (a dangling one creates the file it names, a loop
// is refused with ELOOP); a file with several hard links is rewritten in
// place once a complete temporary copy proved the bytes can be written.
//
// The temporary sits beside the target under a short name of its own
// (saveTemporaryTemplate) and gets the suffix ".new" once it holds every
// byte. A save killed at any moment so leaves the old file whole, or a
// complete temporary that the next open offers (interruptedSaves).
FileResult writeFileAtomically(
    const QString& path, const QByteArray& bytes, FileOps& ops = FileOps::system());

// The file a save of path writes: path itself, or the end of its chain of
// symbolic links. 0, or the errno that refuses the save (ELOOP).
int resolveSaveTarget(const QByteArray& path, QByteArray* target);
// "<folder>/.qv<16 hex digits of the name's hash>.XXXXXX", for mkstemp.
QByteArray saveTemporaryTemplate(const QByteArray& target);
inline constexpr char kCompleteSuffix[] = ".new";

// The complete temporaries that interrupted saves of path (through its links)
// left and whose text differs from the file's, newest first. Temporaries of
// path that were never completed, or that hold what the file holds, are
// removed on the way.
QStringList interruptedSaves(const QString& path);
// Puts a complete temporary's text in place as a save would and removes it.
FileResult finishInterruptedSave(const QString& path, const QString& temporary);
// Removes a temporary the user chose not to keep.
void discardInterruptedSave(const QString& temporary);

struct SaveTextResult : FileResult {
    int replacedCharacters = 0;
};

// Encodes text in format and writes it with writeFileAtomically.
SaveTextResult saveTextFile(
    const QString& path, const QString& text, const TextFormat& format, FileOps& ops = FileOps::system());
