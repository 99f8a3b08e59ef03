// Listing lines from a server: an entry's name is always a piece of its own
// line (never made up, never empty), and every name either is refused as a
// local file name or gives a path directly inside the download folder,
// under that very name.
#include "FuzzCheck.h"
#include "ftp/ListingParser.h"

#include <QFileInfo>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    static const QDateTime now(QDate(2026, 6, 15), QTime(12, 0), Qt::UTC);

    const QStringList lines = QString::fromUtf8(fuzzBytes(data, size)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const std::optional<ftp::RemoteEntry> entry = ftp::parseListingLine(line, now);
        if (!entry)
            continue;
        FUZZ_CHECK(!entry->name.isEmpty(), "an entry without a name");
        FUZZ_CHECK(line.contains(entry->name), "a name that is not part of its line");
        const ftp::LocalPathResult local = ftp::localPathForRemoteName(folder, entry->name);
        if (!local.ok) {
            FUZZ_CHECK(!local.error.isEmpty(), "a name refused without a reason");
            continue;
        }
        const QFileInfo where(local.path);
        FUZZ_CHECK(where.absolutePath() == folder, "a local path outside the folder");
        FUZZ_CHECK(where.fileName() == entry->name, "a local file named otherwise than the remote one");
    }
    const ftp::RemoteListing listing = ftp::parseListing(lines, now);
    for (const ftp::RemoteEntry& entry : listing.entries)
        FUZZ_CHECK(!entry.name.isEmpty(), "a listing entry without a name");
    return 0;
}
