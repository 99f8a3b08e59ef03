#include "platform/tidy/TidyOptions.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

namespace {

TidyDoc doc(TidyDocHandle handle)
{
    return reinterpret_cast<TidyDoc>(handle);
}

// libtidy stops listing messages after this many errors, and after that even
// the warnings; the validator lists every message, so the engine's default
// lifts the limit.
constexpr ulong kShowErrorsLimit = 1000000;

using K = TidyValueKind;
const std::vector<TidyOptionRow> kTable = {
    { "Doctype", "doctype", "doctype", K::Text },
    { "TidyMark", "tidy-mark", "tidy-mark", K::Switch },
    { "HideEndtags", "omit-optional-tags", "hide-endtags", K::Switch },
    { "Enclosetext", "enclose-text", "enclose-text", K::Switch },
    { "EncloseBlockText", "enclose-block-text", "enclose-block-text", K::Switch },
    { "NewEmptyTags", "new-empty-tags", "new-empty-tags", K::Text },
    { "NewInlineTags", "new-inline-tags", "new-inline-tags", K::Text },
    { "NewBlockLevelTags", "new-blocklevel-tags", "new-blocklevel-tags", K::Text },
    { "NewPreTags", "new-pre-tags", "new-pre-tags", K::Text },
    { "Clean", "clean", "clean", K::Switch },
    // 5.6 has no way to drop font and center without a replacement.
    { "DropFontTags", nullptr, "drop-font-tags", K::Switch },
    { "LogicalEmphasis", "logical-emphasis", "logical-emphasis", K::Switch },
    { "DropEmptyParas", "drop-empty-paras", "drop-empty-paras", K::Switch },
    { "Word2000", "word-2000", "word-2000", K::Switch },
    { "FixBadComments", "fix-bad-comments", "fix-bad-comments", K::Switch },
    { "FixBackslash", "fix-backslash", "fix-backslash", K::Switch },
    { "AltText", "alt-text", "alt-text", K::Text },
    { "CharEncoding", "char-encoding", "char-encoding", K::Encoding },
    { "NumericEntities", "numeric-entities", "numeric-entities", K::Switch },
    { "QuoteMarks", "quote-marks", "quote-marks", K::Switch },
    { "QuoteNbsp", "quote-nbsp", "quote-nbsp", K::Switch },
    { "QuoteAmpersand", "quote-ampersand", "quote-ampersand", K::Switch },
    { "Indent", "indent", "indent", K::Indent },
    { "IndentSpaces", "indent-spaces", "indent-spaces", K::Number },
    { "TabSize", "tab-size", "tab-size", K::Number },
    { "Wrap", "wrap", "wrap", K::Number },
    { "IndentAttributes", "indent-attributes", "indent-attributes", K::Switch },
    { "WrapAttributes", "wrap-attributes", "wrap-attributes", K::Switch },
    { "WrapScriptLiterals", "wrap-script-literals", "wrap-script-literals", K::Switch },
    { "WrapAsp", "wrap-asp", "wrap-asp", K::Switch },
    { "WrapJste", "wrap-jste", "wrap-jste", K::Switch },
    { "WrapPhp", "wrap-php", "wrap-php", K::Switch },
    { "BreakBeforeBr", "break-before-br", "break-before-br", K::Switch },
    { "UppercaseTags", "uppercase-tags", "uppercase-tags", K::Switch },
    { "UppercaseAttributes", "uppercase-attributes", "uppercase-attributes", K::Switch },
    { "ShowWarnings", "show-warnings", "show-warnings", K::Switch },
};

const std::vector<TidyLegacyName> kLegacy = {
    { "hide-endtags", "omit-optional-tags" },
    { "drop-font-tags", nullptr },
    { "split", nullptr },
    { "slide-style", nullptr },
};

const TidyOptionRow* rowFor(const QString& property)
{
    for (const auto& row : kTable)
        if (property.compare(QLatin1String(row.property), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

// Values older releases and our own exported files use that 5.6 reads
// differently or not at all.
QByteArray translateValue(const QByteArray& name, const QByteArray& value)
{
    const QByteArray lower = value.trimmed().toLower();
    if (name == "char-encoding" || name == "input-encoding" || name == "output-encoding") {
        if (lower == "macroman")
            return "mac";
        return lower;
    }
    if (name == "doctype" && lower == "loose")
        return "transitional";
    if (name == "indent") {
        if (lower == "no indent")
            return "no";
        if (lower == "indent blocks")
            return "yes";
        if (lower == "auto indent")
            return "auto";
    }
    return value;
}

// Options are set on a document no run ever parses with, so every message
// libtidy raises here is about an option; the last one explains a refusal.
Bool TIDY_CALL prototypeMessage(TidyMessage message)
{
    auto* last = static_cast<QString*>(tidyGetAppData(tidyGetMessageDoc(message)));
    if (last)
        *last = QString::fromUtf8(tidyGetMessageOutput(message));
    return no;
}

void TIDY_CALL appendByte(void* sinkData, byte b)
{
    static_cast<QByteArray*>(sinkData)->append(char(b));
}

// Decimal text or a number; a fraction is cut off. Nothing when negative or not a number.
std::optional<ulong> wholeNumber(const QVariant& value)
{
    bool ok = false;
    double number = 0;
    if (value.typeId() == QMetaType::QString)
        number = value.toString().trimmed().toDouble(&ok);
    else
        number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number) || number < 0 || number > 4.0e9)
        return std::nullopt;
    return ulong(std::floor(number));
}

// Without the ASCII blanks at either end, as libtidy reads a value: other
// spaces (a no-break space) are part of it.
QString blankTrimmed(const QString& text)
{
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\f' || c == u'\v'; };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

// The text options whose reader takes a quoted value's quotes away (the
// lists of names keep them as part of a name), asked of the library once.
bool takesQuotes(TidyOptionId id)
{
    static const QSet<int> ids = [] {
        QSet<int> found;
        TidyDoc probe = tidyCreate();
        for (TidyIterator it = tidyGetOptionList(probe); it;) {
            TidyOption option = tidyGetNextOption(probe, &it);
            if (tidyOptGetType(option) != TidyString)
                continue;
            TidyDoc scratch = tidyCreate();
            tidySetMessageCallback(scratch, [](TidyMessage) -> Bool { return no; }); // refusals are expected
            if (tidyOptParseValue(scratch, tidyOptGetName(option), "\"q\"")
                && qstrcmp(tidyOptGetValue(scratch, tidyOptGetId(option)), "q") == 0)
                found.insert(int(tidyOptGetId(option)));
            tidyRelease(scratch);
        }
        tidyRelease(probe);
        return found;
    }();
    return ids.contains(int(id));
}

// A text value as a configuration file line must hold it. The reader trims
// the line's end and takes a quote at the start as the value's delimiter, so
// a value ending in a blank or starting with a quote goes in quotes where
// the option takes them away; a doctype of the user's own reads as one only
// in quotes. Either quote will do, one the value lacks.
QByteArray textForFile(TidyDoc tdoc, TidyOptionId id, const QByteArray& value)
{
    if (!takesQuotes(id))
        return value;
    const bool user = id == TidyDoctype && tidyOptGetInt(tdoc, TidyDoctypeMode) == TidyDoctypeUser;
    const bool blankAtEnd = !value.isEmpty() && QByteArrayView(" \t\f\v").contains(value.back());
    const bool quoteAtStart = value.startsWith('"') || value.startsWith('\'');
    if (!user && !blankAtEnd && !quoteAtStart)
        return value;
    for (const char quote : { '"', '\'' })
        if (!value.contains(quote))
            return quote + value + quote;
    return value;
}

// Clears a text option. The doctype's text and its kind are two options in
// libtidy: clearing only the text would leave a doctype of the user's own
// without one.
void resetText(TidyDoc tdoc, TidyOptionId id)
{
    tidyOptResetToDefault(tdoc, id);
    if (id == TidyDoctype)
        tidyOptResetToDefault(tdoc, TidyDoctypeMode);
}

} // namespace

const std::vector<TidyOptionRow>& tidyOptionTable()
{
    return kTable;
}
const std::vector<TidyLegacyName>& tidyLegacyNames()
{
    return kLegacy;
}

QByteArray tidyEncodingName(int number)
{
    static const char* names[] = { "raw", "ascii", "latin1", "utf8", "iso2022", "mac" };
    if (number < 0 || number > 5)
        return {};
    return names[number];
}

TidyOptions::TidyOptions()
    : m_doc(reinterpret_cast<TidyDocHandle>(tidyCreate()))
{
    tidySetAppData(doc(m_doc), new QString);
    tidySetMessageCallback(doc(m_doc), prototypeMessage);
    applyEngineDefaults();
}

TidyOptions::~TidyOptions()
{
    delete static_cast<QString*>(tidyGetAppData(doc(m_doc)));
    tidyRelease(doc(m_doc));
}

void TidyOptions::applyEngineDefaults()
{
    tidyOptSetInt(doc(m_doc), TidyShowErrors, kShowErrorsLimit);
}

void TidyOptions::Reset()
{
    tidyOptResetAllToDefault(doc(m_doc));
    applyEngineDefaults();
    m_notes.clear();
    m_pendingError.clear();
    m_dropped.clear();
}

void TidyOptions::note(const QString& line)
{
    if (!m_notes.contains(line))
        m_notes.append(line);
}

TidyOptionResult TidyOptions::parseValue(const char* tidyName, const QByteArray& value)
{
    auto* last = static_cast<QString*>(tidyGetAppData(doc(m_doc)));
    last->clear();
    const bool doctype = qstrcmp(tidyName, "doctype") == 0;
    const QByteArray before = doctype
        ? textForFile(doc(m_doc), TidyDoctype, tidyOptGetValue(doc(m_doc), TidyDoctype))
        : QByteArray();
    if (tidyOptParseValue(doc(m_doc), tidyName, value.constData())) {
        // A blank public identifier leaves libtidy with a doctype of the
        // user's own without text, which it can neither write nor use.
        if (!doctype || tidyOptGetInt(doc(m_doc), TidyDoctypeMode) != TidyDoctypeUser
            || qstrlen(tidyOptGetValue(doc(m_doc), TidyDoctype)) > 0)
            return {};
        tidyOptParseValue(doc(m_doc), tidyName, before.constData());
        *last = QStringLiteral("the public identifier is empty");
    }
    QString why = last->isEmpty() ? QStringLiteral("HTML Tidy refused the value") : *last;
    return TidyOptionResult::failure(
        QStringLiteral("%1: \"%2\": %3").arg(QLatin1String(tidyName), QString::fromUtf8(value), why));
}

TidyOptionResult TidyOptions::setSwitch(const char* tidyName, bool on)
{
    TidyOption option = tidyGetOptionByName(doc(m_doc), tidyName);
    if (!option)
        return TidyOptionResult::failure(QStringLiteral("HTML Tidy has no option %1").arg(tidyName));
    switch (tidyOptGetType(option)) {
    case TidyBoolean:
        tidyOptSetBool(doc(m_doc), tidyOptGetId(option), on ? yes : no);
        return {};
    case TidyInteger: // an auto/yes/no switch or a choice with yes and no in it
        return parseValue(tidyName, on ? "yes" : "no");
    case TidyString:
        break;
    }
    return TidyOptionResult::failure(QStringLiteral("%1 takes text, not yes or no").arg(tidyName));
}

TidyOptionResult TidyOptions::set(const QString& property, const QVariant& value)
{
    const TidyOptionRow* row = rowFor(property);
    if (!row)
        return TidyOptionResult::failure(QStringLiteral("no option named %1").arg(property));
    if (!row->tidyName) {
        const bool on = value.toBool();
        m_dropped[QLatin1String(row->property)] = on;
        // Off is what 5.6 does anyway; only a wish it cannot honour is worth a note.
        if (on)
            note(QStringLiteral("Option %1 is not offered by HTML Tidy %2 and was skipped.")
                     .arg(QLatin1String(row->storedName), QLatin1String(tidyLibraryVersion())));
        return {};
    }
    TidyOption option = tidyGetOptionByName(doc(m_doc), row->tidyName);
    if (!option)
        return TidyOptionResult::failure(QStringLiteral("HTML Tidy has no option %1").arg(row->tidyName));
    const TidyOptionId id = tidyOptGetId(option);

    switch (row->kind) {
    case K::Switch:
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString().trimmed().toLower();
            return setSwitch(row->tidyName, text == "true" || text == "yes" || text == "1" || text == "-1");
        }
        return setSwitch(row->tidyName, value.toBool());
    case K::Text: {
        const QByteArray text = translateValue(row->tidyName, value.toString().toUtf8());
        if (tidyOptGetType(option) == TidyString) {
            // Cleared means back to no value at all: an empty alt-text would
            // still count as set and quietly fill every missing alt.
            if (text.isEmpty()) {
                resetText(doc(m_doc), id);
                return {};
            }
        }
        return parseValue(row->tidyName, text);
    }
    case K::Encoding: {
        bool ok = false;
        const int number = value.toInt(&ok);
        const QByteArray name = ok ? tidyEncodingName(number) : QByteArray();
        if (name.isEmpty())
            return TidyOptionResult::failure(
                QStringLiteral("CharEncoding: %1 is not an encoding number").arg(value.toString()));
        if (tidySetCharEncoding(doc(m_doc), name.constData()) != 0)
            return TidyOptionResult::failure(QStringLiteral("HTML Tidy refused the encoding %1").arg(name));
        return {};
    }
    case K::Indent: {
        bool ok = false;
        const int number = value.toInt(&ok);
        static const char* picks[] = { "no", "yes", "auto" };
        if (!ok || number < 0 || number > 2)
            return TidyOptionResult::failure(
                QStringLiteral("Indent: %1 is not 0, 1 or 2").arg(value.toString()));
        return parseValue(row->tidyName, picks[number]);
    }
    case K::Number: {
        const auto number = wholeNumber(value);
        if (!number || tidyOptGetType(option) != TidyInteger)
            return TidyOptionResult::failure(
                QStringLiteral("%1: \"%2\" is not a number of 0 or more").arg(property, value.toString()));
        tidyOptSetInt(doc(m_doc), id, *number);
        return {};
    }
    }
    return TidyOptionResult::failure(QStringLiteral("no option named %1").arg(property));
}

QVariant TidyOptions::value(const QString& property) const
{
    const TidyOptionRow* row = rowFor(property);
    if (!row)
        return {};
    if (!row->tidyName) {
        const auto it = m_dropped.find(QLatin1String(row->property));
        return it == m_dropped.end() ? QVariant(false) : it->second;
    }
    TidyOption option = tidyGetOptionByName(doc(m_doc), row->tidyName);
    if (!option)
        return {};
    const TidyOptionId id = tidyOptGetId(option);
    switch (row->kind) {
    case K::Switch:
        if (tidyOptGetType(option) == TidyBoolean)
            return bool(tidyOptGetBool(doc(m_doc), id));
        return tidyOptGetInt(doc(m_doc), id) != 0;
    case K::Text: {
        ctmbstr text = tidyOptGetValue(doc(m_doc), id);
        return text ? QString::fromUtf8(text) : QString();
    }
    case K::Encoding: {
        const QByteArray name = tidyOptGetEncName(doc(m_doc), TidyCharEncoding);
        for (int n = 0; n <= 5; ++n)
            if (tidyEncodingName(n) == name)
                return n;
        return -1;
    }
    case K::Indent:
    case K::Number:
        return int(tidyOptGetInt(doc(m_doc), id));
    }
    return {};
}

int TidyOptions::IndentSpaces() const
{
    return value(QStringLiteral("IndentSpaces")).toInt();
}
int TidyOptions::TabSize() const
{
    return value(QStringLiteral("TabSize")).toInt();
}
int TidyOptions::Wrap() const
{
    return value(QStringLiteral("Wrap")).toInt();
}

TidyOptionResult TidyOptions::setByTidyName(const QString& nameText, const QString& valueText)
{
    QByteArray name = nameText.trimmed().toLower().toUtf8();
    for (const auto& legacy : kLegacy) {
        if (name != legacy.oldName)
            continue;
        if (!legacy.newName) {
            note(QStringLiteral("Option %1 is not offered by HTML Tidy %2 and was skipped.")
                     .arg(QString::fromUtf8(name), QLatin1String(tidyLibraryVersion())));
            return {};
        }
        name = legacy.newName;
    }
    if (!tidyGetOptionByName(doc(m_doc), name.constData())) {
        note(QStringLiteral("Unknown option %1 was skipped.").arg(QString::fromUtf8(name)));
        return {};
    }
    const QByteArray value = translateValue(name, blankTrimmed(valueText).toUtf8());
    if (value.isEmpty() && tidyOptGetType(tidyGetOptionByName(doc(m_doc), name.constData())) == TidyString) {
        resetText(doc(m_doc), tidyOptGetIdForName(name.constData()));
        return {};
    }
    return parseValue(name.constData(), value);
}

TidyOptionResult TidyOptions::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_pendingError = QStringLiteral("%1: %2").arg(path, file.errorString());
        return TidyOptionResult::failure(m_pendingError);
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);

    // Gather "name: value" entries first: an indented line continues the value above.
    struct Entry {
        int line;
        QString name;
        QString value;
    };
    std::vector<Entry> entries;
    QStringList problems;
    // Lines end in LF, CR LF or CR alone, as the file's system wrote them.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const QString trimmed = blankTrimmed(line);
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))
            || trimmed.startsWith(QLatin1String("//")))
            continue;
        if (line.at(0).isSpace() && !entries.empty()) {
            entries.back().value += QLatin1Char(' ') + trimmed;
            continue;
        }
        const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        qsizetype cut = colon;
        if (cut < 0 || (equals >= 0 && equals < cut))
            cut = equals;
        if (cut <= 0) {
            problems << QStringLiteral("line %1: \"%2\" is not an option line").arg(i + 1).arg(trimmed);
            continue;
        }
        entries.push_back({ i + 1, blankTrimmed(trimmed.left(cut)), blankTrimmed(trimmed.mid(cut + 1)) });
    }
    for (const auto& entry : entries) {
        const TidyOptionResult result = setByTidyName(entry.name, entry.value);
        if (!result)
            problems << QStringLiteral("line %1: %2").arg(entry.line).arg(result.error);
    }
    if (!problems.isEmpty()) {
        m_pendingError = QStringLiteral("%1: %2").arg(path, problems.join(QStringLiteral("; ")));
        return TidyOptionResult::failure(m_pendingError);
    }
    m_pendingError.clear();
    return {};
}

QString TidyOptions::configText() const
{
    QByteArray bytes;
    TidyOutputSink sink;
    tidyInitSink(&sink, &bytes, appendByte);
    if (tidyOptGetInt(doc(m_doc), TidyDoctypeMode) == TidyDoctypeUser) {
        // libtidy overruns a buffer writing a doctype of the user's own that
        // holds text beyond ASCII, and fails on a blank one: the library's
        // lines come from a copy without it, and the table below writes it.
        TidyDoc copy = tidyCreate();
        tidyOptCopyConfig(copy, doc(m_doc));
        resetText(copy, TidyDoctype);
        tidyOptSaveSink(copy, &sink);
        tidyRelease(copy);
    } else {
        tidyOptSaveSink(doc(m_doc), &sink);
    }
    // libtidy ends these lines as its newline option says; with CR alone a
    // reader that splits at LF would see one long line.
    bytes.replace("\r\n", "\n").replace('\r', '\n');
    // libtidy writes each byte of a text value beyond ASCII as U+FFFF, and
    // no quotes: the lines of such options are left out and written here.
    QList<QByteArray> rewritten;
    for (TidyIterator it = tidyGetOptionList(doc(m_doc)); it;) {
        TidyOption option = tidyGetNextOption(doc(m_doc), &it);
        ctmbstr text = tidyOptGetType(option) == TidyString
            ? tidyOptGetValue(doc(m_doc), tidyOptGetId(option))
            : nullptr;
        if (text && (std::any_of(text, text + qstrlen(text), [](char c) {
                return uchar(c) >= 0x80;
            }) || textForFile(doc(m_doc), tidyOptGetId(option), text) != text))
            rewritten << tidyOptGetName(option);
    }
    if (!rewritten.isEmpty()) {
        QByteArray kept;
        bool skipping = false;
        for (const QByteArray& line : bytes.split('\n')) {
            if (line.isEmpty())
                continue;
            if (line[0] != ' ' && line[0] != '\t') // not a continuation
                skipping = rewritten.contains(line.left(line.indexOf(':')));
            if (!skipping)
                kept += line + '\n';
        }
        bytes = kept;
        for (const QByteArray& name : std::as_const(rewritten)) {
            const bool inTable = std::any_of(kTable.begin(), kTable.end(),
                [&](const TidyOptionRow& row) { return row.tidyName && name == row.tidyName; });
            const TidyOptionId id = tidyOptGetIdForName(name.constData());
            if (!inTable)
                bytes += name + ": " + textForFile(doc(m_doc), id, tidyOptGetValue(doc(m_doc), id)) + '\n';
        }
    }
    // "char-encoding" sets both directions when read back, and libtidy leaves
    // out a direction that holds its default: the two lines that follow it
    // put each direction back as it is.
    for (const TidyOptionId id : { TidyInCharEncoding, TidyOutCharEncoding }) {
        if (ctmbstr name = tidyOptGetEncName(doc(m_doc), id))
            bytes += QByteArray(tidyOptGetName(tidyGetOption(doc(m_doc), id))) + ": " + name + '\n';
    }
    // The engine's own default differs from the library's: the library's
    // value would not be written, and a fresh options object reading the
    // text would keep the engine's.
    const ulong showErrors = tidyOptGetInt(doc(m_doc), TidyShowErrors);
    if (showErrors == tidyOptGetDefaultInt(tidyGetOption(doc(m_doc), TidyShowErrors)))
        bytes += "show-errors: " + QByteArray::number(qulonglong(showErrors)) + '\n';
    // The table's options are written out even where they hold the default:
    // the tidy program reads "indent: yes" without an indent-spaces line as
    // no indentation at all, though the default is two.
    for (const auto& row : kTable) {
        if (!row.tidyName || row.kind == K::Encoding)
            continue;
        TidyOption option = tidyGetOptionByName(doc(m_doc), row.tidyName);
        const TidyOptionId id = tidyOptGetId(option);
        QByteArray value;
        switch (tidyOptGetType(option)) {
        case TidyBoolean:
            value = tidyOptGetBool(doc(m_doc), id) ? "yes" : "no";
            break;
        case TidyInteger:
            if (ctmbstr pick = tidyOptGetCurrPick(doc(m_doc), id))
                value = pick;
            else
                value = QByteArray::number(qulonglong(tidyOptGetInt(doc(m_doc), id)));
            break;
        case TidyString:
            if (ctmbstr text = tidyOptGetValue(doc(m_doc), id))
                value = textForFile(doc(m_doc), id, text);
            break;
        }
        if (!value.isEmpty())
            bytes += QByteArray(row.tidyName) + ": " + value + '\n';
    }
    return QString::fromUtf8(bytes);
}
