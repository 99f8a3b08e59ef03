#pragma once
// Turning the lines of a remote folder listing into entries.
//
// Servers answer LIST with text meant for people: the Unix `ls -l` form or the
// DOS/IIS form. Neither has a grammar, so the parser anchors on what is
// reliable (the permission block, the date) and takes the name as everything
// after the date, byte for byte, so names with blanks and leading blanks stay
// whole. Lines it cannot read are counted and skipped; they never hide the
// entries after them.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ftp {

// The numbers are the icon indexes of the remote list; other code tests them.
enum class RemoteKind : int {
    HelpFile = 1,
    Database = 2,
    Spreadsheet = 3,
    Sound = 4,
    Document = 5,
    WebPage = 6,
    ParentEntry = 7,
    Archive = 8,
    Folder = 9,
    Text = 10,
    OtherFile = 11,
    Picture = 12,
    Script = 13,
    StyleSheet = 14,
    Link = 15,
};

struct RemoteEntry {
    QString name;
    RemoteKind kind = RemoteKind::OtherFile;
    qint64 size = -1; // files only; -1 when the line gives none (folders, devices)
    QString dateText; // as the server wrote it, inner blanks kept
    QDateTime modified; // parsed date, invalid when unreadable
    QString attributes; // first ten characters of a Unix line; empty for DOS/IIS
    QString linkTarget; // links only

    bool isFolderLike() const { return kind == RemoteKind::Folder || kind == RemoteKind::Link; }
    friend bool operator==(const RemoteEntry&, const RemoteEntry&) = default;
};

struct RemoteListing {
    // Folders and links first, then files, each group in listing order.
    QList<RemoteEntry> entries;
    bool dosForm = false; // the last line read was in the DOS/IIS form
    QString lastAttributes; // attributes of the last line read; empty after DOS/IIS
    int skippedLines = 0; // lines that were neither entries nor "total" lines
};

// One line, without or with its CR LF / LF. Returns nothing for "total" lines,
// empty lines and lines that are no entry. `now` decides the year of Unix
// dates that give a time instead of a year.
std::optional<RemoteEntry> parseListingLine(QStringView line, const QDateTime& now);

// A whole listing. A line beginning "TYPE" (a server's reply text leaking into
// the data) ends it; the entries before it are kept.
RemoteListing parseListing(const QStringList& lines, const QDateTime& now);

// The entry kind a file name gets from its extension; an extension counts in
// all lower or all upper case only ("a.TXT" is text, "a.Txt" is not).
RemoteKind kindForFileName(QStringView name);

// The parent entry that heads every remote list.
RemoteEntry parentEntry();

struct LocalPathResult {
    bool ok = false;
    QString path; // absolute, inside the folder
    QString error;
};

// Where a remote name may be written locally: inside `folder`, never above it.
// Refuses empty names, ".", "..", names holding "/", "\", NUL or control
// characters, and an existing symbolic link at that place.
LocalPathResult localPathForRemoteName(const QString& folder, const QString& remoteName);

} // namespace ftp
