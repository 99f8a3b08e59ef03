#pragma once
// Replace All in a file on disk, without a window: the file is read and
// decoded as opening it would, replaced with the one scan (each line's own
// break carried along), and written back as saving it would, atomically.
// The bytes written are what opening the file in the editor, the same
// Replace All and Save would write. Safe to run off the GUI thread.
#include <QString>

struct FileReplaceOutcome {
    enum class Status {
        Replaced, // hits were replaced and the file written
        NoHits, // nothing to replace; the file was not touched
        ReadFailed, // not read (missing, not a regular file, unreadable): never written
        WriteFailed, // read and replaced, but the old file stays as it was
    };
    Status status = Status::NoHits;
    int count = 0;
    // Characters an 8-bit file cannot hold, written as character references.
    int characterReferences = 0;
    QString error;
};

FileReplaceOutcome replaceInFile(
    const QString& path, const QString& find, const QString& replacement, bool matchCase);
