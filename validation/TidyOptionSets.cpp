/*
 * Builds the two built-in sets of Tidy options as lists of property name and value, and puts them
 * into a TidyOptions object. applyDefaultOptionSet reads two letter case settings from the store
 * and passes them on to applyBuiltInOptionSet, which resets the options and assigns the list from
 * builtInOptionSet one entry at a time. Failures are not thrown but come back as a
 * TidyOptionResult.
 */
#include "validation/TidyOptionSets.h"

#include "core/Globals.h"
#include "platform/SettingsStore.h"
#include "platform/tidy/TidyOptions.h"

// A name that matches neither set gives an empty list. The two letter case flags count for
// kQuorvelDefaultSet alone; for kTidyDefaultSet both case options come out false whatever is
// passed.
TidyAssignments builtInOptionSet(const QString& name, bool elementsUpper, bool attributesUpper)
{
    const bool ours = name == kQuorvelDefaultSet;
    if (!ours && name != kTidyDefaultSet)
        return {};
    TidyAssignments set;
    // Where the two differ first, then what they share.
    set << qMakePair(QStringLiteral("UppercaseTags"), QVariant(ours && elementsUpper))
        << qMakePair(QStringLiteral("UppercaseAttributes"), QVariant(ours && attributesUpper))
        << qMakePair(QStringLiteral("TidyMark"), QVariant(!ours))
        << qMakePair(QStringLiteral("Wrap"), QVariant(ours ? 0 : 66))
        << qMakePair(QStringLiteral("HideEndtags"), QVariant(ours));
    set << qMakePair(QStringLiteral("Doctype"), QVariant(QStringLiteral("auto")))
        << qMakePair(QStringLiteral("Enclosetext"), QVariant(false))
        << qMakePair(QStringLiteral("EncloseBlockText"), QVariant(false))
        << qMakePair(QStringLiteral("NewEmptyTags"), QVariant(QString()))
        << qMakePair(QStringLiteral("NewInlineTags"), QVariant(QString()))
        << qMakePair(QStringLiteral("NewBlockLevelTags"), QVariant(QString()))
        << qMakePair(QStringLiteral("NewPreTags"), QVariant(QString()))
        << qMakePair(QStringLiteral("Clean"), QVariant(false))
        << qMakePair(QStringLiteral("DropFontTags"), QVariant(false))
        << qMakePair(QStringLiteral("LogicalEmphasis"), QVariant(false))
        << qMakePair(QStringLiteral("DropEmptyParas"), QVariant(true))
        << qMakePair(QStringLiteral("Word2000"), QVariant(false))
        << qMakePair(QStringLiteral("FixBadComments"), QVariant(true))
        << qMakePair(QStringLiteral("FixBackslash"), QVariant(true))
        << qMakePair(QStringLiteral("AltText"), QVariant(QString()))
        << qMakePair(QStringLiteral("CharEncoding"), QVariant(1))
        << qMakePair(QStringLiteral("NumericEntities"), QVariant(false))
        << qMakePair(QStringLiteral("QuoteMarks"), QVariant(false))
        << qMakePair(QStringLiteral("QuoteNbsp"), QVariant(true))
        << qMakePair(QStringLiteral("QuoteAmpersand"), QVariant(true))
        << qMakePair(QStringLiteral("Indent"), QVariant(0))
        << qMakePair(QStringLiteral("IndentSpaces"), QVariant(2))
        << qMakePair(QStringLiteral("TabSize"), QVariant(4))
        << qMakePair(QStringLiteral("IndentAttributes"), QVariant(false))
        << qMakePair(QStringLiteral("WrapAttributes"), QVariant(false))
        << qMakePair(QStringLiteral("WrapScriptLiterals"), QVariant(false))
        << qMakePair(QStringLiteral("WrapAsp"), QVariant(true))
        << qMakePair(QStringLiteral("WrapJste"), QVariant(true))
        << qMakePair(QStringLiteral("WrapPhp"), QVariant(true))
        << qMakePair(QStringLiteral("BreakBeforeBr"), QVariant(false))
        << qMakePair(QStringLiteral("ShowWarnings"), QVariant(true));
    return set;
}

// A failed assignment does not stop the rest, and the first failure is the one returned: if the
// second and fifth entries fail, the caller gets the second. An unknown name still resets the
// options and reports success, as there is nothing to assign.
TidyOptionResult applyBuiltInOptionSet(
    TidyOptions& options, const QString& name, bool elementsUpper, bool attributesUpper)
{
    options.Reset();
    TidyOptionResult first;
    for (const auto& [property, value] : builtInOptionSet(name, elementsUpper, attributesUpper)) {
        const TidyOptionResult result = options.set(property, value);
        // The result starts out as a success, so testing it keeps a later failure from replacing
        // the first.
        if (!result && first)
            first = result;
    }
    return first;
}

TidyOptionResult applyDefaultOptionSet(TidyOptions& options)
{
    auto& store = SettingsStore::defaultStore();
    // Only the word True counts, in any letter case. Other texts, such as "1" or an empty value,
    // are read as false.
    const auto isTrue
        = [](const QString& text) { return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0; };
    // With nothing stored, elements are upper case and attributes are not. The store is read on
    // every call, so a changed setting takes effect the next time the set is applied.
    const bool elementsUpper = isTrue(
        store.value(kSettingsApp, kConfigSection, QStringLiteral("TagInfo1"), QStringLiteral("True")));
    const bool attributesUpper = isTrue(
        store.value(kSettingsApp, kConfigSection, QStringLiteral("TagInfo2"), QStringLiteral("False")));
    return applyBuiltInOptionSet(options, kQuorvelDefaultSet, elementsUpper, attributesUpper);
}
