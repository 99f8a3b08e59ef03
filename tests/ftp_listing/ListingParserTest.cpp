/*
 * Tests the listing parser on single lines, on whole listings and on randomly damaged lines. The
 * table in rows() feeds both the exact comparison and the damage test, so a row added there is
 * exercised by both. Dates are read against the fixed kNow, which keeps the year guessed for a
 * line without one independent of the day the tests run. PrintTo stands in the namespace of
 * RemoteEntry because gtest finds it by argument-dependent lookup.
 */
#include "ftp/ListingParser.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <ostream>

namespace ftp {
// gtest prints both sides of a failed comparison with this.
void PrintTo(const RemoteEntry& e, std::ostream* os)
{
    *os << "{name=\"" << e.name.toStdString() << "\" kind=" << int(e.kind) << " size=" << e.size << " date=\""
        << e.dateText.toStdString() << "\" when=" << e.modified.toString(Qt::ISODate).toStdString()
        << " attr=\"" << e.attributes.toStdString() << "\" target=\"" << e.linkTarget.toStdString() << "\"}";
}
} // namespace ftp

namespace {

using ftp::RemoteEntry;
using ftp::RemoteKind;

// The middle of a year, so that dates without a year fall on both sides of it: "Jan  5 10:12" lies
// in the past and becomes 2026, while "Dec 24 18:30" would still be to come and therefore becomes
// 2025.
const QDateTime kNow(QDate(2026, 6, 15), QTime(12, 0), Qt::UTC);

// Expected time of a Unix line, in UTC. Lines that carry a year instead of a clock time use the
// defaults: "Feb 11  2001" means midnight of that day.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}
// Expected time of a DOS line. Without a time spec QDateTime takes local time, so these rows
// follow the zone of the machine, unlike the Unix rows.
QDateTime dosAt(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

// Builds an expected entry in the column order of the table. A size of -1 means that the entry has
// none, as for folders, links and devices; the target stays empty except for links.
RemoteEntry entry(QString name, RemoteKind kind, qint64 size, QString date, QDateTime when, QString attr,
    QString target = {})
{
    RemoteEntry e;
    e.name = std::move(name);
    e.kind = kind;
    e.size = size;
    e.dateText = std::move(date);
    e.modified = std::move(when);
    e.attributes = std::move(attr);
    e.linkTarget = std::move(target);
    return e;
}

// One line of input with its result. The line is UTF-8, and line endings are part of it where a
// row tests them.
struct Row {
    const char* what; // the form and the quirk
    const char* line;
    // std::nullopt: the parser must give no entry for this line.
    std::optional<RemoteEntry> expected;
};

// In the Unix rows the date text keeps its blanks as sent, and the 4096 of a folder is dropped in
// favour of -1. One blank ends the time column, so a second one belongs to the name, as in "
// lead.txt". The "+" after the permissions does not reach the attributes. An arrow splits name and
// target only when the line is that of a link; "a -> b.wav" on a plain file stays whole.
const std::vector<Row>& rows()
{
    // In the DOS rows the attributes are empty. Two-digit years fall into either century: 01 gives
    // 2001 and 99 gives 1999. 03:19PM becomes 15:19, and a size may hold thousands separators, so
    // 1,234,567,890,123 is read as 1234567890123. The folder "lead dir" has one more blank before
    // its name than "images", and that blank is kept. The table is built on the first call and
    // lives until the program ends, so references to its rows stay valid.
    static const std::vector<Row> table = {
        { "unix folder, recent date", "drwxr-xr-x   2 web      web          4096 Jan  5 10:12 images",
            entry("images", RemoteKind::Folder, -1, "Jan  5 10:12", at(2026, 1, 5, 10, 12), "drwxr-xr-x") },
        { "unix file, old date with year", "-rw-r--r--   1 web      web          1534 Feb 11  2001 index.htm",
            entry("index.htm", RemoteKind::WebPage, 1534, "Feb 11  2001", at(2001, 2, 11), "-rw-r--r--") },
        { "unix recent date later in the year belongs to last year",
            "-rw-r--r--   1 web      web            10 Dec 24 18:30 xmas.txt",
            entry("xmas.txt", RemoteKind::Text, 10, "Dec 24 18:30", at(2025, 12, 24, 18, 30), "-rw-r--r--") },
        { "unix size above 4 GiB", "-rw-r--r--   1 web      web    5368709120 Mar  3  2024 backup.zip",
            entry("backup.zip", RemoteKind::Archive, 5368709120LL, "Mar  3  2024", at(2024, 3, 3),
                "-rw-r--r--") },
        { "unix file name with inner blanks",
            "-rw-r--r--   1 web      web           200 Jun  1 09:00 my page.html",
            entry("my page.html", RemoteKind::WebPage, 200, "Jun  1 09:00", at(2026, 6, 1, 9, 0),
                "-rw-r--r--") },
        { "unix folder name with blanks", "drwxr-xr-x   2 web      web          4096 Jun  1 09:00 My Docs",
            entry("My Docs", RemoteKind::Folder, -1, "Jun  1 09:00", at(2026, 6, 1, 9, 0), "drwxr-xr-x") },
        { "unix name with a leading blank",
            "-rw-r--r--   1 web      web             7 Jun  1 09:00  lead.txt",
            entry(" lead.txt", RemoteKind::Text, 7, "Jun  1 09:00", at(2026, 6, 1, 9, 0), "-rw-r--r--") },
        { "unix symlink", "lrwxrwxrwx   1 web      web            11 Jan  5 10:12 www -> public_html",
            entry("www", RemoteKind::Link, -1, "Jan  5 10:12", at(2026, 1, 5, 10, 12), "lrwxrwxrwx",
                "public_html") },
        { "unix symlink with blanks on both sides",
            "lrwxrwxrwx 1 web web 11 Jan  5 10:12 My Site -> /srv/my site",
            entry("My Site", RemoteKind::Link, -1, "Jan  5 10:12", at(2026, 1, 5, 10, 12), "lrwxrwxrwx",
                "/srv/my site") },
        { "unix total line", "total 24", std::nullopt },
        { "unix character device has no size", "crw-rw-rw-   1 root     root       1,   3 Jan  5 10:12 null",
            entry("null", RemoteKind::OtherFile, -1, "Jan  5 10:12", at(2026, 1, 5, 10, 12), "crw-rw-rw-") },
        { "unix ACL mark after permissions", "-rw-r--r--+  1 web      web           300 Jan  5 10:12 acl.css",
            entry("acl.css", RemoteKind::StyleSheet, 300, "Jan  5 10:12", at(2026, 1, 5, 10, 12),
                "-rw-r--r--") },
        { "unix missing group column", "-rw-r--r--   1 web           300 Jan  5 10:12 nogroup.js",
            entry("nogroup.js", RemoteKind::Script, 300, "Jan  5 10:12", at(2026, 1, 5, 10, 12),
                "-rw-r--r--") },
        { "unix UTF-8 name", "-rw-r--r--   1 web      web           300 Jan  5 10:12 Übersicht – März.gif",
            entry("Übersicht – März.gif", RemoteKind::Picture, 300, "Jan  5 10:12", at(2026, 1, 5, 10, 12),
                "-rw-r--r--") },
        { "unix line ending in CR LF", "-rw-r--r--   1 web      web           300 Jan  5 10:12 crlf.doc\r\n",
            entry("crlf.doc", RemoteKind::Document, 300, "Jan  5 10:12", at(2026, 1, 5, 10, 12),
                "-rw-r--r--") },
        { "unix line ending in LF", "-rw-r--r--   1 web      web           300 Jan  5 10:12 lf.mdb\n",
            entry(
                "lf.mdb", RemoteKind::Database, 300, "Jan  5 10:12", at(2026, 1, 5, 10, 12), "-rw-r--r--") },
        { "unix long-iso time style", "-rw-r--r-- 1 web web 42 2025-11-02 08:15 iso.xls",
            entry("iso.xls", RemoteKind::Spreadsheet, 42, "2025-11-02 08:15", at(2025, 11, 2, 8, 15),
                "-rw-r--r--") },
        { "unix upper-case extension counts",
            "-rw-r--r--   1 web      web           300 Jan  5 10:12 README.TXT",
            entry(
                "README.TXT", RemoteKind::Text, 300, "Jan  5 10:12", at(2026, 1, 5, 10, 12), "-rw-r--r--") },
        { "unix mixed-case extension does not count", "-rw-r--r--   1 web  web  300 Jan  5 10:12 Notes.Txt",
            entry("Notes.Txt", RemoteKind::OtherFile, 300, "Jan  5 10:12", at(2026, 1, 5, 10, 12),
                "-rw-r--r--") },
        { "unix name holding an arrow is no link", "-rw-r--r--   1 web web 3 Jan  5 10:12 a -> b.wav",
            entry("a -> b.wav", RemoteKind::Sound, 3, "Jan  5 10:12", at(2026, 1, 5, 10, 12), "-rw-r--r--") },
        { "iis folder, two-digit year", "03-15-01  10:30AM       <DIR>          images",
            entry("images", RemoteKind::Folder, -1, "03-15-01  10:30AM", dosAt(2001, 3, 15, 10, 30), "") },
        { "iis file name with blank", "03-15-01  10:30AM                 2048 my page.htm",
            entry("my page.htm", RemoteKind::WebPage, 2048, "03-15-01  10:30AM", dosAt(2001, 3, 15, 10, 30),
                "") },
        { "iis file, afternoon, four-digit year", "11-02-2019  03:19PM                 1973 readme.txt",
            entry("readme.txt", RemoteKind::Text, 1973, "11-02-2019  03:19PM", dosAt(2019, 11, 2, 15, 19),
                "") },
        { "iis folder with a leading blank", "03-15-01  10:30AM       <DIR>           lead dir",
            entry(" lead dir", RemoteKind::Folder, -1, "03-15-01  10:30AM", dosAt(2001, 3, 15, 10, 30), "") },
        { "iis file whose size reaches the name column", "03-15-01  10:30AM     1,234,567,890,123 x.txt",
            entry("x.txt", RemoteKind::Text, 1234567890123LL, "03-15-01  10:30AM", dosAt(2001, 3, 15, 10, 30),
                "") },
        { "iis file above 2 GiB", "12-31-99  11:59PM           3000000000 big.mid",
            entry("big.mid", RemoteKind::Sound, 3000000000LL, "12-31-99  11:59PM",
                dosAt(1999, 12, 31, 23, 59), "") },
        { "dos-like, 24-hour clock, loose columns", "01-02-23 22:05 512 x.hlp",
            entry("x.hlp", RemoteKind::HelpFile, 512, "01-02-23 22:05", dosAt(2023, 1, 2, 22, 5), "") },
        { "garbage: words", "this is not a listing line", std::nullopt },
        { "garbage: size not a number", "-rw-r--r--   1 web      web           12x Jan  5 10:12 bad.txt",
            std::nullopt },
        { "garbage: date without name", "-rw-r--r--   1 web      web           12 Jan  5 10:12",
            std::nullopt },
        { "garbage: dos date, no time", "03-15-01 2048 half.txt", std::nullopt },
        { "garbage: no blank at all", "-rw-r--r--", std::nullopt },
        { "empty line", "", std::nullopt },
    };
    return table;
}

TEST(ListingParser, EveryTableRowGivesItsExpectedEntry)
{
    for (const Row& row : rows()) {
        // Names the row in each failure message, since all rows share the same assertion lines.
        SCOPED_TRACE(row.what);
        // fromUtf8 is needed for the rows with non-ASCII names; read as Latin-1, each of those
        // letters would turn into several.
        const std::optional<RemoteEntry> actual = ftp::parseListingLine(QString::fromUtf8(row.line), kNow);
        // Fatal on purpose: the comparison below dereferences both optionals after testing only
        // one, which holds only when both are set or both empty. It also means that the first row
        // to fail here ends the whole test.
        ASSERT_EQ(actual.has_value(), row.expected.has_value()) << "line: " << row.line;
        if (actual) {
            EXPECT_EQ(*actual, *row.expected) << "line: " << row.line;
        }
    }
}

TEST(ListingParser, FoldersAndLinksComeBeforeFilesAndGarbageIsSkipped)
{
    // The folder and the link stand behind two files here, so they come first in the result only
    // if the parser moves them. The bad lines stand between good ones to show that parsing goes on
    // after them.
    const QStringList lines = {
        "total 12",
        "-rw-r--r--   1 web web 5368709120 Jan  5 10:12 huge.zip",
        "garbage line that means nothing",
        "-rw-r--r--   1 web web 10 Jan  5 10:12 after huge.txt",
        "drwxr-xr-x   2 web web 4096 Jan  5 10:12 My Docs",
        "lrwxrwxrwx   1 web web 11 Jan  5 10:12 www -> public_html",
        "-rw-r--r--   1 web web 1x Jan  5 10:12 bad size.txt",
        "-rw-r--r--   1 web web 20 Jan  5 10:12 last.css",
    };
    const ftp::RemoteListing listing = ftp::parseListing(lines, kNow);
    QStringList names;
    for (const RemoteEntry& e : listing.entries)
        names << e.name;
    // Within the files the order of the server is kept: huge.zip, after huge.txt, last.css.
    // Nothing is sorted by name.
    EXPECT_EQ(names, QStringList({ "My Docs", "www", "huge.zip", "after huge.txt", "last.css" }));
    // Eight lines go in and five entries come out. Only the garbage line and the one with the size
    // "1x" count as skipped; "total 12" is an expected part of a listing and is left out of the
    // count.
    EXPECT_EQ(listing.skippedLines, 2);
    // The value of a file line, not that of the folder or the link, although these are listed too.
    EXPECT_EQ(listing.lastAttributes, QString("-rw-r--r--"));
    EXPECT_FALSE(listing.dosForm);
}

TEST(ListingParser, DosListingLeavesNoAttributesForPermissions)
{
    // The lines still carry their CR LF, which must not end up in the names.
    const ftp::RemoteListing listing
        = ftp::parseListing({ "03-15-01  10:30AM       <DIR>          images\r\n",
                                "03-15-01  10:30AM                 2048 my page.htm\r\n" },
            kNow);
    // Fatal, because the checks below index the list.
    ASSERT_EQ(listing.entries.size(), 2);
    EXPECT_EQ(listing.entries[0].kind, RemoteKind::Folder);
    EXPECT_EQ(listing.entries[1].name, QString("my page.htm"));
    EXPECT_TRUE(listing.dosForm);
    // Qt treats a null and an empty string as equal, so this accepts either.
    EXPECT_EQ(listing.lastAttributes, QString());
}

TEST(ListingParser, TypeLineEndsTheListingKeepingWhatCameBefore)
{
    // Both file lines are well formed. The second is lost only because of its place after the TYPE
    // line, which stops the parser, whereas a garbage line is merely passed over.
    const ftp::RemoteListing listing
        = ftp::parseListing({ "-rw-r--r-- 1 w w 1 Jan  5 10:12 a.txt", "TYPE is now ASCII",
                                "-rw-r--r-- 1 w w 1 Jan  5 10:12 b.txt" },
            kNow);
    // Fatal, so that entries[0] exists below.
    ASSERT_EQ(listing.entries.size(), 1);
    EXPECT_EQ(listing.entries[0].name, QString("a.txt"));
}

TEST(ListingParser, EmptyListingHasNoEntries)
{
    const ftp::RemoteListing listing = ftp::parseListing({}, kNow);
    // The parser does not add the parent entry itself, not even to an empty listing; it comes from
    // parentEntry().
    EXPECT_TRUE(listing.entries.isEmpty());
    // The name has a blank between the dots, which keeps it distinct from a real ".." sent by a
    // server.
    EXPECT_EQ(ftp::parentEntry().name, QString(". ."));
    EXPECT_EQ(ftp::parentEntry().kind, RemoteKind::ParentEntry);
}

TEST(ListingParser, KindTableFollowsExtensionsInOneCase)
{
    // An extension counts in all lower or all upper case: "a.HTM" is a web page, "a.Html" is not.
    // "foohtml" shows that the ending "html" is enough without a dot. An extension without a kind
    // of its own, such as png, gives OtherFile.
    const std::vector<std::pair<const char*, RemoteKind>> cases = {
        { "a.hlp", RemoteKind::HelpFile },
        { "a.HLP", RemoteKind::HelpFile },
        { "a.mdb", RemoteKind::Database },
        { "a.xls", RemoteKind::Spreadsheet },
        { "a.wav", RemoteKind::Sound },
        { "a.MID", RemoteKind::Sound },
        { "a.doc", RemoteKind::Document },
        { "a.html", RemoteKind::WebPage },
        { "foohtml", RemoteKind::WebPage },
        { "a.HTM", RemoteKind::WebPage },
        { "a.Html", RemoteKind::OtherFile },
        { "a.zip", RemoteKind::Archive },
        { "a.txt", RemoteKind::Text },
        { "a.gif", RemoteKind::Picture },
        { "a.JPG", RemoteKind::Picture },
        { "a.js", RemoteKind::Script },
        { "a.css", RemoteKind::StyleSheet },
        { "a.png", RemoteKind::OtherFile },
    };
    // Compared as int so that a failure prints the two numbers; the file name is added because all
    // cases share this line.
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(int(ftp::kindForFileName(QString::fromLatin1(name))), int(kind)) << name;
}

// Every row, mangled at random: cut short, characters replaced, blanks
// doubled. The parser must neither crash nor invent entries out of nothing
// it cannot back with a name, and a parsed entry's name must come from the line.
TEST(ListingParser, SeededMangledRowsNeverCrashOrInventNames)
{
    // The fixed seed makes each run damage the rows in the same way, so a failure can be repeated.
    // Adding or moving a row, or drawing one number more, changes the edits of whatever follows.
    QRandomGenerator rng(20260615);
    // Pieces of real listing lines: digits, date separators, "<DIR>", permission letters, month
    // and PM letters. Replacements drawn from them tend to give lines that are nearly valid and
    // get far into the parser. QStringLiteral takes its length from the array, so the final NUL
    // counts and can be drawn as well.
    const QString junk = QStringLiteral(" \t-:>0123456789<DIR>drwxlJanPM,\r\n\xe4\0");
    for (const Row& row : rows()) {
        const QString original = QString::fromUtf8(row.line);
        for (int round = 0; round < 300; ++round) {
            QString line = original;
            // bounded(4) gives 0 to 3, hence one to four edits.
            const int edits = 1 + int(rng.bounded(4));
            // The edits build on one another, and cutting at position 0 leaves nothing. The loop
            // then has to stop, as an empty line has no position to draw.
            for (int k = 0; k < edits && !line.isEmpty(); ++k) {
                // From 0 to size - 1, so the position names an existing character for each of the
                // four edits.
                const int pos = int(rng.bounded(quint32(line.size())));
                switch (rng.bounded(4)) {
                case 0:
                    line.truncate(pos);
                    break;
                case 1:
                    line[pos] = junk[int(rng.bounded(quint32(junk.size())))];
                    break;
                case 2:
                    // The blank may land anywhere, so besides doubling a gap it can split a
                    // number, a date or a name.
                    line.insert(pos, u' ');
                    break;
                default:
                    line.remove(pos, 1);
                    break;
                }
            }
            const std::optional<RemoteEntry> e = ftp::parseListingLine(line, kNow);
            if (e) {
                EXPECT_FALSE(e->name.isEmpty()) << line.toStdString();
                // The name must appear in the line as one unbroken piece. A name put together
                // again from split words would fail as soon as it held two blanks in a row.
                EXPECT_TRUE(line.contains(e->name)) << line.toStdString();
                // -1 is the mark for "no size"; anything below it would be a number that went
                // wrong, for instance by overflow.
                EXPECT_GE(e->size, -1) << line.toStdString();
            }
        }
    }
}

} // namespace
