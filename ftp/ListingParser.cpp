#include "ftp/ListingParser.h"

#include <QDir>
#include <QFileInfo>
#include <array>

namespace ftp {
namespace {

struct Token {
    qsizetype begin = 0;
    qsizetype end = 0;
};

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Splits the start of a line into blank-separated tokens, keeping their
// positions so that the name can later be cut from the raw text.
int tokenize(QStringView line, Token* out, int maxTokens)
{
    int count = 0;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (count < maxTokens) {
        while (i < n && isBlank(line[i]))
            ++i;
        if (i >= n)
            break;
        const qsizetype begin = i;
        while (i < n && !isBlank(line[i]))
            ++i;
        out[count++] = Token { begin, i };
    }
    return count;
}

QStringView text(QStringView line, const Token& t)
{
    return line.mid(t.begin, t.end - t.begin);
}

bool allDigits(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

std::optional<qint64> toSize(QStringView s)
{
    if (!allDigits(s) || s.size() > 18)
        return std::nullopt;
    qint64 v = 0;
    for (QChar c : s)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

int twoDigits(QStringView s, qsizetype at)
{
    if (at + 2 > s.size() || !s[at].isDigit() || !s[at + 1].isDigit())
        return -1;
    return (s[at].unicode() - u'0') * 10 + (s[at + 1].unicode() - u'0');
}

int monthNumber(QStringView s)
{
    static const std::array<const char16_t*, 12> names
        = { u"jan", u"feb", u"mar", u"apr", u"may", u"jun", u"jul", u"aug", u"sep", u"oct", u"nov", u"dec" };
    if (s.size() != 3)
        return 0;
    for (int m = 0; m < 12; ++m)
        if (s.compare(QStringView(names[m]), Qt::CaseInsensitive) == 0)
            return m + 1;
    return 0;
}

// "10:12" or "10:12:33"
bool parseClock(QStringView s, QTime* time)
{
    if (s.size() != 5 && s.size() != 8)
        return false;
    const int h = twoDigits(s, 0), m = twoDigits(s, 3);
    const int sec = s.size() == 8 ? twoDigits(s, 6) : 0;
    if (h < 0 || m < 0 || sec < 0 || s[2] != u':' || (s.size() == 8 && s[5] != u':'))
        return false;
    *time = QTime(h, m, sec);
    return time->isValid();
}

struct UnixDate {
    int tokenCount = 0; // tokens the date takes
    QDateTime when;
};

// Month, day and either a time (this year or last) or a year; or an ISO date
// and time as `ls --time-style=long-iso` writes it.
std::optional<UnixDate> readUnixDate(QStringView line, const Token* t, int i, int n, const QDateTime& now)
{
    if (i + 1 < n) {
        const QStringView iso = text(line, t[i]);
        QTime clock;
        if (iso.size() == 10 && iso[4] == u'-' && iso[7] == u'-'
            && parseClock(text(line, t[i + 1]), &clock)) {
            const QDate d = QDate::fromString(iso.toString(), Qt::ISODate);
            if (d.isValid())
                return UnixDate { 2, QDateTime(d, clock, now.timeSpec()) };
        }
    }
    if (i + 2 >= n)
        return std::nullopt;
    const int month = monthNumber(text(line, t[i]));
    const QStringView dayText = text(line, t[i + 1]);
    if (month == 0 || dayText.size() > 2 || !allDigits(dayText))
        return std::nullopt;
    const int day = dayText.toInt();
    if (day < 1 || day > 31)
        return std::nullopt;
    const QStringView last = text(line, t[i + 2]);
    QTime clock;
    if (parseClock(last, &clock)) {
        // A time instead of a year means "within the last six months":
        // a date that would lie ahead of now belongs to last year.
        int year = now.date().year();
        QDateTime when(QDate(year, month, day), clock, now.timeSpec());
        if (!when.isValid() || when > now.addDays(1)) {
            --year;
            when = QDateTime(QDate(year, month, day), clock, now.timeSpec());
        }
        return UnixDate { 3, when };
    }
    if (last.size() == 4 && allDigits(last))
        return UnixDate { 3, QDateTime(QDate(last.toInt(), month, day), QTime(0, 0), now.timeSpec()) };
    return std::nullopt;
}

bool isUnixPermissions(QStringView p)
{
    if (p.size() < 10 || p.size() > 11)
        return false;
    if (!QStringView(u"-dlcbpsD").contains(p[0]))
        return false;
    for (int k = 1; k < 10; ++k)
        if (!QStringView(u"rwxsStTlL-?").contains(p[k]))
            return false;
    // ACL, extended-attribute and security-context marks.
    return p.size() == 10 || QStringView(u"+@.").contains(p[10]);
}

std::optional<RemoteEntry> parseUnix(QStringView line, const QDateTime& now)
{
    constexpr int maxTokens = 12;
    Token t[maxTokens];
    const int n = tokenize(line, t, maxTokens);
    if (n < 5 || !isUnixPermissions(text(line, t[0])))
        return std::nullopt;
    const QChar type = line[0];
    const bool device = type == u'c' || type == u'b';
    // The date is the anchor: owner, group and link count are optional in the
    // wild, and device lines carry "major, minor" where the size would be.
    for (int i = 2; i + 2 < n && i <= 7; ++i) {
        const auto date = readUnixDate(line, t, i, n, now);
        if (!date)
            continue;
        const Token& dateEnd = t[i + date->tokenCount - 1];
        const std::optional<qint64> size = toSize(text(line, t[i - 1]));
        if (!device && !size)
            continue;
        // ls separates the name from the date with one blank; whatever follows
        // belongs to the name, leading blanks included.
        QString name = line.mid(dateEnd.end + 1).toString();
        if (name.isEmpty())
            return std::nullopt;
        RemoteEntry e;
        e.attributes = line.left(10).trimmed().toString();
        e.dateText = line.mid(t[i].begin, dateEnd.end - t[i].begin).toString();
        e.modified = date->when;
        if (type == u'd') {
            e.kind = RemoteKind::Folder;
        } else if (type == u'l') {
            e.kind = RemoteKind::Link;
            const qsizetype arrow = name.indexOf(QLatin1String(" -> "));
            if (arrow > 0) {
                e.linkTarget = name.mid(arrow + 4);
                name.truncate(arrow);
            }
        } else {
            e.kind = kindForFileName(name);
            e.size = device ? -1 : *size;
        }
        e.name = name;
        return e;
    }
    return std::nullopt;
}

// "03-15-01" or "03-15-2001" (also with "/"), month first.
QDate parseDosDate(QStringView s)
{
    if ((s.size() != 8 && s.size() != 10) || (s[2] != u'-' && s[2] != u'/') || s[5] != s[2])
        return {};
    const int month = twoDigits(s, 0), day = twoDigits(s, 3);
    int year = -1;
    if (s.size() == 8) {
        year = twoDigits(s, 6);
        if (year >= 0)
            year += year < 70 ? 2000 : 1900;
    } else if (allDigits(s.mid(6))) {
        year = s.mid(6).toInt();
    }
    if (month < 0 || day < 0 || year < 0)
        return {};
    return QDate(year, month, day);
}

// "10:30AM", "10:30PM" or "22:30".
bool parseDosTime(QStringView s, QTime* time)
{
    if (s.size() != 5 && s.size() != 7)
        return false;
    int h = twoDigits(s, 0);
    const int m = twoDigits(s, 3);
    if (h < 0 || m < 0 || s[2] != u':')
        return false;
    if (s.size() == 7) {
        const QStringView half = s.mid(5);
        const bool pm = half.compare(u"PM", Qt::CaseInsensitive) == 0;
        if (!pm && half.compare(u"AM", Qt::CaseInsensitive) != 0)
            return false;
        if (h < 1 || h > 12)
            return false;
        h = h % 12 + (pm ? 12 : 0);
    }
    *time = QTime(h, m);
    return time->isValid();
}

std::optional<RemoteEntry> parseDos(QStringView line)
{
    Token t[3];
    if (tokenize(line, t, 3) < 3)
        return std::nullopt;
    const QDate date = parseDosDate(text(line, t[0]));
    QTime clock;
    if (!date.isValid() || !parseDosTime(text(line, t[1]), &clock))
        return std::nullopt;
    const QStringView third = text(line, t[2]);
    const bool folder = third.compare(u"<DIR>", Qt::CaseInsensitive) == 0;
    std::optional<qint64> size;
    if (!folder) {
        QString digits = third.toString();
        digits.remove(u',');
        size = toSize(digits);
        if (!size)
            return std::nullopt;
    }
    // IIS writes the name at a fixed column, 22 characters after the time;
    // there a leading blank belongs to the name. Other servers are read by
    // skipping the run of blanks.
    const qsizetype column = t[1].end + 22;
    qsizetype start = t[2].end;
    // A size wide enough to reach the column pushes the name past it.
    bool fixed = line.size() > column && t[2].end < column;
    for (qsizetype k = start; fixed && k < column; ++k)
        fixed = isBlank(line[k]);
    if (fixed) {
        start = column;
    } else {
        while (start < line.size() && isBlank(line[start]))
            ++start;
    }
    const QString name = line.mid(start).toString();
    if (name.trimmed().isEmpty())
        return std::nullopt;
    RemoteEntry e;
    e.name = name;
    e.kind = folder ? RemoteKind::Folder : kindForFileName(name);
    e.size = folder ? -1 : *size;
    e.dateText = line.mid(t[0].begin, t[1].end - t[0].begin).toString();
    e.modified = QDateTime(date, clock);
    return e;
}

QStringView withoutLineEnd(QStringView line)
{
    while (!line.isEmpty() && (line.back() == u'\n' || line.back() == u'\r'))
        line.chop(1);
    return line;
}

bool isTotalLine(QStringView line)
{
    return line.startsWith(u"total", Qt::CaseInsensitive);
}

bool endsWithOneCase(QStringView name, QStringView lower)
{
    if (name.size() < lower.size())
        return false;
    const QStringView tail = name.right(lower.size());
    if (tail == lower)
        return true;
    for (qsizetype k = 0; k < tail.size(); ++k)
        if (tail[k] != lower[k].toUpper())
            return false;
    return true;
}

} // namespace

RemoteKind kindForFileName(QStringView name)
{
    struct Rule {
        const char16_t* ending;
        RemoteKind kind;
    };
    static const Rule rules[] = {
        { u".hlp", RemoteKind::HelpFile },
        { u".mdb", RemoteKind::Database },
        { u".xls", RemoteKind::Spreadsheet },
        { u".wav", RemoteKind::Sound },
        { u".mid", RemoteKind::Sound },
        { u".doc", RemoteKind::Document },
        { u"html", RemoteKind::WebPage },
        { u".htm", RemoteKind::WebPage },
        { u".zip", RemoteKind::Archive },
        { u".txt", RemoteKind::Text },
        { u".gif", RemoteKind::Picture },
        { u".jpg", RemoteKind::Picture },
        { u".js", RemoteKind::Script },
        { u".css", RemoteKind::StyleSheet },
    };
    for (const Rule& r : rules)
        if (endsWithOneCase(name, QStringView(r.ending)))
            return r.kind;
    return RemoteKind::OtherFile;
}

std::optional<RemoteEntry> parseListingLine(QStringView raw, const QDateTime& now)
{
    const QStringView line = withoutLineEnd(raw);
    if (line.isEmpty() || isTotalLine(line))
        return std::nullopt;
    if (line[0].isDigit())
        return parseDos(line);
    return parseUnix(line, now);
}

RemoteListing parseListing(const QStringList& lines, const QDateTime& now)
{
    RemoteListing listing;
    QList<RemoteEntry> files;
    for (const QString& raw : lines) {
        const QStringView line = withoutLineEnd(raw);
        if (line.startsWith(u"TYPE"))
            break;
        if (line.trimmed().isEmpty())
            continue;
        if (isTotalLine(line)) {
            listing.dosForm = false;
            continue;
        }
        std::optional<RemoteEntry> entry = parseListingLine(line, now);
        if (!entry) {
            ++listing.skippedLines;
            continue;
        }
        listing.dosForm = line[0].isDigit();
        listing.lastAttributes = entry->attributes;
        if (entry->isFolderLike())
            listing.entries.append(std::move(*entry));
        else
            files.append(std::move(*entry));
    }
    listing.entries.append(files);
    return listing;
}

RemoteEntry parentEntry()
{
    RemoteEntry e;
    e.name = QStringLiteral(". .");
    e.kind = RemoteKind::ParentEntry;
    return e;
}

LocalPathResult localPathForRemoteName(const QString& folder, const QString& remoteName)
{
    LocalPathResult r;
    if (remoteName.isEmpty() || remoteName == u"." || remoteName == u"..") {
        r.error
            = QStringLiteral("The remote name \"%1\" cannot be used as a local file name.").arg(remoteName);
        return r;
    }
    for (QChar c : remoteName) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f) {
            r.error
                = QStringLiteral("The remote name \"%1\" holds a character that is not allowed in a local "
                                 "file name.")
                      .arg(QString(remoteName).replace(QChar(0), u'?'));
            return r;
        }
    }
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const QString path = QDir::cleanPath(base + u'/' + remoteName);
    if (QFileInfo(path).absolutePath() != base) {
        r.error = QStringLiteral("The remote name \"%1\" would leave the chosen folder.").arg(remoteName);
        return r;
    }
    if (QFileInfo(path).isSymLink()) {
        r.error = QStringLiteral("\"%1\" is a symbolic link in the chosen folder; it is not overwritten.")
                      .arg(path);
        return r;
    }
    r.ok = true;
    r.path = path;
    return r;
}

} // namespace ftp
