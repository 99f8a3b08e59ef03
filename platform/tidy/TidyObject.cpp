#include "platform/tidy/TidyObject.h"

#include "platform/LineBreak.h"
#include "platform/tidy/TidyCharset.h"

#include <QSet>
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

namespace {

// What one run's callback fills. libtidy hands the callback every message,
// also those its own output would leave out, so the callback applies the
// same rules the library applies before printing: muted messages, the
// show-errors limit (counted the way the library counts), quiet, show-info
// and show-warnings. The mute list is read from the options: 5.6 decides a
// message's muted flag only after the callback, which sees an unset value.
struct Collector {
    QStringList errors, warnings, info, config, summary, footnotes;
    QString doctypeGiven, contentLooks;
    QSet<QByteArray> muted;
    ulong showErrors = 6;
    bool quiet = false, showInfo = true, showWarnings = true;
    ulong errorCount = 0;
};

bool visible(const Collector& c, TidyMessage m, TidyReportLevel level, uint code)
{
    if (!c.muted.isEmpty() && c.muted.contains(QByteArray(tidyGetMessageKey(m))))
        return false;
    if (level <= TidyFatal && c.errorCount >= c.showErrors)
        return false;
    if (c.quiet) {
        if (code == STRING_DOCTYPE_GIVEN || code == STRING_CONTENT_LOOKS || code == STRING_NO_SYSID)
            return false;
        if (level == TidyDialogueInfo || level == TidyConfig || level == TidyInfo)
            return false;
        if (level >= TidyDialogueSummary && code != STRING_NEEDS_INTERVENTION)
            return false;
    }
    if (!c.showInfo && (level == TidyInfo || level == TidyDialogueInfo))
        return false;
    if (!c.showWarnings && level == TidyWarning)
        return false;
    return true;
}

Bool TIDY_CALL collect(TidyMessage message)
{
    auto* c = static_cast<Collector*>(tidyGetAppData(tidyGetMessageDoc(message)));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    const uint code = tidyGetMessageCode(message);
    if (level == TidyError)
        ++c->errorCount;
    if (!visible(*c, message, level, code))
        return no;
    // The message object is gone once we return: copy the text now.
    const QString text = QString::fromUtf8(tidyGetMessageOutput(message));
    switch (level) {
    case TidyInfo:
        if (code == STRING_DOCTYPE_GIVEN)
            c->doctypeGiven = text;
        else if (code == STRING_CONTENT_LOOKS)
            c->contentLooks = text;
        else
            c->info << text;
        break;
    case TidyWarning:
    case TidyAccess:
        c->warnings << text;
        break;
    case TidyConfig:
        c->config << text;
        break;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        c->errors << text;
        break;
    case TidyDialogueSummary:
        c->summary << text;
        break;
    default:
        c->footnotes << text;
        break;
    }
    // Nothing goes to libtidy's own error output: the lists are the output.
    return no;
}

QString crlf(QString text)
{
    text.replace(kCrLf, QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), kCrLf);
    return text;
}

QString withoutInfoPrefix(const QString& line)
{
    static const QLatin1String prefix("Info: ");
    return line.startsWith(prefix) ? line.mid(prefix.size()) : line;
}

} // namespace

TidyObject::TidyObject() = default;
TidyObject::~TidyObject() = default;

void TidyObject::clearRun()
{
    m_errors.clear();
    m_warnings.clear();
    m_info.clear();
    m_config.clear();
    m_summary.clear();
    m_footnotes.clear();
    m_doctypeGiven.clear();
    m_contentLooks.clear();
    m_comments.clear();
    m_referenced = 0;
}

TidyRunResult TidyObject::TidyMemToMem(const QString& text)
{
    clearRun();
    TidyRunResult result;
    if (!m_options.pendingError().isEmpty()) {
        result.ok = false;
        result.error
            = QStringLiteral("The configuration file could not be used: %1").arg(m_options.pendingError());
        return result;
    }

    Collector collector;
    TidyDoc tdoc = tidyCreate();
    tidySetAppData(tdoc, &collector);
    tidySetMessageCallback(tdoc, collect);
    if (!tidyOptCopyConfig(tdoc, reinterpret_cast<TidyDoc>(m_options.prototype()))) {
        tidyRelease(tdoc);
        result.ok = false;
        result.error = QStringLiteral("HTML Tidy refused the options.");
        return result;
    }
    collector.showErrors = tidyOptGetInt(tdoc, TidyShowErrors);
    collector.quiet = tidyOptGetBool(tdoc, TidyQuiet);
    collector.showInfo = tidyOptGetBool(tdoc, TidyShowInfo);
    collector.showWarnings = tidyOptGetBool(tdoc, TidyShowWarnings);
    if (ctmbstr mute = tidyOptGetValue(tdoc, TidyMuteReports)) {
        for (const QByteArray& key : QByteArray(mute).replace(',', ' ').split(' '))
            if (!key.isEmpty())
                collector.muted.insert(key.toUpper());
    }

    QByteArray inEncoding = tidyOptGetEncName(tdoc, TidyInCharEncoding);
    QByteArray outEncoding = tidyOptGetEncName(tdoc, TidyOutCharEncoding);
    QStringList runNotes;
    // libtidy writes ISO-2022 by passing each character's low byte through,
    // which mangles everything beyond ASCII; ASCII with references is valid
    // ISO-2022 and keeps every character.
    if (outEncoding == "iso2022") {
        tidySetOutCharEncoding(tdoc, "ascii");
        outEncoding = "ascii";
        runNotes << QStringLiteral("The iso2022 output was written as ascii with character references.");
    }
    QByteArray input = TidyCharset::encode(text, inEncoding, &m_referenced);
    // In big5 and shiftjis libtidy reads references as text, so a character
    // those cannot hold would end up spelled out; such a document goes
    // through as UTF-8 instead.
    if (m_referenced > 0 && (inEncoding == "big5" || inEncoding == "shiftjis")) {
        runNotes << QStringLiteral(
            "The document holds characters %1 cannot; it was read and written as utf8.")
                        .arg(QLatin1String(inEncoding));
        tidySetInCharEncoding(tdoc, "utf8");
        tidySetOutCharEncoding(tdoc, "utf8");
        inEncoding = outEncoding = "utf8";
        input = TidyCharset::encode(text, inEncoding, &m_referenced);
    }
    m_outputEncoding = outEncoding;

    // A buffer rather than a C string: a NUL in the document must not end it.
    TidyBuffer in;
    tidyBufInit(&in);
    tidyBufAttach(&in, reinterpret_cast<byte*>(input.data()), uint(input.size()));
    int status = tidyParseBuffer(tdoc, &in);
    tidyBufDetach(&in);
    if (status >= 0)
        status = tidyCleanAndRepair(tdoc);
    if (status >= 0)
        status = tidyRunDiagnostics(tdoc);
    const bool failed = status < 0;
    bool withheld = false;
    if (status > 1 && !tidyOptGetBool(tdoc, TidyForceOutput)) {
        withheld = true; // errors, and no force-output: the library writes nothing
    }

    QByteArray output;
    bool saved = false;
    if (!failed && !withheld && tidyOptGetBool(tdoc, TidyShowMarkup)) {
        TidyBuffer out;
        tidyBufInit(&out);
        const int saveStatus = tidySaveBuffer(tdoc, &out);
        if (saveStatus >= 0) {
            output = QByteArray(reinterpret_cast<const char*>(out.bp), qsizetype(out.size));
            saved = true;
        } else {
            status = saveStatus;
        }
        tidyBufFree(&out);
    }
    // The summary notes and the general notes, as the tidy program ends its report.
    if (tidyErrorCount(tdoc) + tidyWarningCount(tdoc) > 0)
        tidyErrorSummary(tdoc);
    tidyGeneralInfo(tdoc);
    tidyRelease(tdoc);

    m_errors = collector.errors;
    m_warnings = collector.warnings;
    m_info = collector.info;
    m_config = collector.config;
    m_summary = collector.summary;
    m_footnotes = collector.footnotes;
    m_doctypeGiven = collector.doctypeGiven;
    m_contentLooks = collector.contentLooks;
    m_config = runNotes + m_config;
    buildComments(int(text.size()), inEncoding, outEncoding);

    if (status < 0) {
        result.ok = false;
        result.error = QStringLiteral("HTML Tidy could not process the document (status %1).").arg(status);
        return result;
    }
    result.hasOutput = saved;
    if (saved) {
        result.text = TidyCharset::decode(output, outEncoding);
    } else if (withheld) {
        const int errors = qMax(int(collector.errorCount), TotalErrors());
        result.noOutputReason = QStringLiteral("No corrected text: HTML Tidy found %1 %2 that must be fixed "
                                               "before it writes a corrected version.")
                                    .arg(errors)
                                    .arg(errors == 1 ? QStringLiteral("error") : QStringLiteral("errors"));
    } else {
        result.noOutputReason
            = QStringLiteral("No corrected text: the options ask HTML Tidy not to write markup.");
    }
    return result;
}

void TidyObject::buildComments(int inputLength, const QByteArray& inEncoding, const QByteArray& outEncoding)
{
    // Fixed places: the title fills characters 1 to 27, the details line runs
    // to character 96, the comments start at 97.
    const QString title = QStringLiteral("HTML Tidy %1, %2")
                              .arg(QLatin1String(tidyLibraryVersion()), QLatin1String(tidyReleaseDate()))
                              .leftJustified(27, QLatin1Char(' '), true);
    QString details = QStringLiteral("%1 characters read as %2, written as %3")
                          .arg(inputLength)
                          .arg(QLatin1String(inEncoding), QLatin1String(outEncoding));
    if (m_referenced > 0)
        details += QStringLiteral(", %1 as references").arg(m_referenced);
    details = details.leftJustified(96 - 27 - 4, QLatin1Char(' '), true);

    QStringList body;
    if (!m_doctypeGiven.isEmpty())
        body << withoutInfoPrefix(m_doctypeGiven);
    // The report always names the document's content, so that it can be cut there.
    body << (m_contentLooks.isEmpty() ? QStringLiteral("Document content was not examined.")
                                      : withoutInfoPrefix(m_contentLooks));
    body << m_info;
    body << m_options.notes();
    body << m_config;
    for (const auto& line : m_summary)
        body << line.trimmed();

    QStringList tail;
    tail << QStringLiteral("HTML & CSS specifications are available from https://www.w3.org/");
    for (const auto& note : m_footnotes)
        tail << note.trimmed();

    m_comments = title + kCrLf + details + kCrLf + crlf(body.join(QLatin1Char('\n'))) + kCrLf
        + QLatin1Char('\n') + crlf(tail.join(QLatin1String("\n\n"))) + kCrLf;
}
