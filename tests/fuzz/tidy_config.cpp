// HTML Tidy configuration files: loading any file never aborts libtidy
// (a setter of the wrong type would), and the configuration text written for
// the options loaded reads back, without a complaint, to the same value of
// every option the library has.
#include "FuzzCheck.h"
#include "platform/tidy/TidyOptions.h"

#include <QFile>
#include <QTemporaryDir>
#include <tidy/tidy.h>

namespace {

TidyDoc docOf(const TidyOptions& options)
{
    return reinterpret_cast<TidyDoc>(const_cast<_TidyDoc*>(options.prototype()));
}

QString optionValue(TidyDoc doc, TidyOption option)
{
    const TidyOptionId id = tidyOptGetId(option);
    switch (tidyOptGetType(option)) {
    case TidyString: {
        ctmbstr text = tidyOptGetValue(doc, id);
        return text ? QStringLiteral("'%1'").arg(QString::fromUtf8(text)) : QStringLiteral("(none)");
    }
    case TidyInteger:
        return QString::number(qulonglong(tidyOptGetInt(doc, id)));
    case TidyBoolean:
        return tidyOptGetBool(doc, id) ? QStringLiteral("yes") : QStringLiteral("no");
    }
    return {};
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input.cfg"));
    const QString written = dir.filePath(QStringLiteral("written.cfg"));
    FUZZ_CHECK(writeFile(input, fuzzBytes(data, size)), "cannot write into a temporary folder");

    TidyOptions loaded;
    loaded.Load(input);
    const QString text = loaded.configText();
    FUZZ_CHECK(writeFile(written, text.toUtf8()), "cannot write into a temporary folder");
    TidyOptions again;
    const TidyOptionResult result = again.Load(written);
    if (!result) {
        std::fprintf(stderr, "%s\n", qPrintable(result.error));
        FUZZ_CHECK(false, "the configuration text written does not load");
    }

    TidyIterator it = tidyGetOptionList(docOf(loaded));
    while (it) {
        TidyOption option = tidyGetNextOption(docOf(loaded), &it);
        const QString before = optionValue(docOf(loaded), option);
        const QString after = optionValue(docOf(again), tidyGetOption(docOf(again), tidyOptGetId(option)));
        // A text that needs quotes (a blank at its end, a quote at its start,
        // a doctype of the user's own) and holds both kinds has no form in a
        // file; neither has a quote or a blank there in a list of names.
        const QString raw = before.mid(1, before.size() - 2);
        const bool needsQuotes = raw.endsWith(u' ') || raw.startsWith(u'"') || raw.startsWith(u'\'')
            || tidyOptGetId(option) == TidyDoctype;
        const bool unwritable = tidyOptGetType(option) == TidyString && needsQuotes && raw.contains(u'"')
            && raw.contains(u'\'');
        if (before != after && !unwritable) {
            std::fprintf(stderr, "%s: %s, read back as %s from:\n%s\n", tidyOptGetName(option),
                qPrintable(before), qPrintable(after), qPrintable(text));
            FUZZ_CHECK(false, "an option reads back with another value");
        }
    }
    return 0;
}
