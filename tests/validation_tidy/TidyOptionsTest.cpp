// The options object: the table against libtidy, each kind of value, and the
// names and values that HTML Tidy 5.6 renamed or dropped.
#include "platform/tidy/TidyOptions.h"

#include "core/Globals.h"
#include "platform/SettingsStore.h"
#include "platform/tidy/TidyObject.h"
#include "validation/TidyOptionSets.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tidy/tidy.h>

namespace {

// Opened without text mode, so the CR and CR LF endings that tests pass in reach the loader
// unchanged. The local QFile closes on return, which flushes the bytes before the caller loads the
// returned path. Opening for writing also truncates, so a name used again in the same directory
// holds just the new content. A failed open is an EXPECT because gtest's ASSERT macros need a
// function returning void.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

} // namespace

TEST(TidyOptionTable, EveryRowResolvesInTheLibraryAndNoPropertyRepeats)
{
    // Created only to look names up. The checks below are all EXPECT rather than ASSERT, so a
    // failing row cannot skip the tidyRelease at the end.
    TidyDoc doc = tidyCreate();
    QStringList seen;
    for (const auto& row : tidyOptionTable()) {
        SCOPED_TRACE(row.property);
        // Compared before the append, so a repeated property fails on its second row. It is still
        // appended, which means the size below counts rows, not distinct names.
        EXPECT_FALSE(seen.contains(QLatin1String(row.property)));
        seen << QLatin1String(row.property);
        if (row.tidyName) {
            EXPECT_NE(tidyGetOptionByName(doc, row.tidyName), nullptr) << row.tidyName;
        } else { // a row without a 5.6 name must be one the library really dropped
            EXPECT_EQ(tidyGetOptionByName(doc, row.storedName), nullptr) << row.storedName;
        }
    }
    // Pins the table's length: whoever adds or removes a row has to change this number too.
    EXPECT_EQ(seen.size(), 36);
    // An old name must be unknown to the library, or translating it would hide a real option. A
    // null newName marks an option with no successor, so there is nothing further to resolve.
    for (const auto& legacy : tidyLegacyNames()) {
        SCOPED_TRACE(legacy.oldName);
        EXPECT_EQ(tidyGetOptionByName(doc, legacy.oldName), nullptr);
        if (legacy.newName) {
            EXPECT_NE(tidyGetOptionByName(doc, legacy.newName), nullptr);
        }
    }
    tidyRelease(doc);
}

TEST(TidyOptionTable, EveryRowTakesItsValuesWithoutRefusal)
{
    // Whatever type libtidy gives the option, the setter chosen for it must
    // accept every form the preferences write.
    TidyOptions options;
    // One object serves all rows, so each setter also runs with the values of the earlier rows in
    // place.
    for (const auto& row : tidyOptionTable()) {
        SCOPED_TRACE(row.property);
        const QString name = QLatin1String(row.property);
        switch (row.kind) {
        case TidyValueKind::Switch:
            // Set both ways because defaults differ from switch to switch: whichever one a row
            // starts with, one of the two calls has to change it.
            EXPECT_TRUE(options.set(name, true).ok);
            EXPECT_EQ(options.value(name), QVariant(true));
            EXPECT_TRUE(options.set(name, false).ok);
            EXPECT_EQ(options.value(name), QVariant(false));
            break;
        case TidyValueKind::Text:
            // Doctype does not get the free text x but a keyword it accepts. Just the acceptance
            // is checked here; reading texts back is covered by the tests further down.
            EXPECT_TRUE(
                options.set(name, name == "Doctype" ? QStringLiteral("strict") : QStringLiteral("x")).ok);
            break;
        case TidyValueKind::Encoding:
        case TidyValueKind::Indent:
        case TidyValueKind::Number:
            // The value 2 suits all three kinds: it lies within the encodings 0 to 5 and the
            // indent schemes 0 to 2, and it is a valid plain number.
            EXPECT_TRUE(options.set(name, 2).ok);
            EXPECT_EQ(options.value(name), QVariant(2));
            break;
        }
    }
}

TEST(TidyOptions, SwitchesReachTheLibraryWhateverTheirTypeThere)
{
    TidyOptions options;
    ASSERT_TRUE(options.set("TidyMark", false).ok); // a plain boolean
    ASSERT_TRUE(options.set("FixBadComments", false).ok); // an auto/yes/no switch in 5.6
    ASSERT_TRUE(options.set("UppercaseAttributes", true).ok); // a no/yes/preserve choice in 5.6
    // A switch also accepts text: "True" must come out as yes, just like the boolean true.
    ASSERT_TRUE(options.set("Word2000", QStringLiteral("True")).ok);
    // The configuration text shows what the library was really given. Reading through value()
    // would show only the component's view, in which all four are the same kind of switch.
    const QString config = options.configText();
    EXPECT_TRUE(config.contains("tidy-mark: no")) << config.toStdString();
    EXPECT_TRUE(config.contains("fix-bad-comments: no")) << config.toStdString();
    EXPECT_TRUE(config.contains("uppercase-attributes: yes")) << config.toStdString();
    EXPECT_TRUE(config.contains("word-2000: yes")) << config.toStdString();
}

TEST(TidyOptions, TextOptionsSetAndTheEmptyTextClears)
{
    TidyOptions options;
    ASSERT_TRUE(options.set("AltText", QStringLiteral("picture")).ok);
    EXPECT_EQ(options.value("AltText").toString(), "picture");
    // A null QString is a valid value for a text option and means clear it, so the call succeeds
    // and the option reads back as empty text. Number options differ: Wrap refuses empty text.
    ASSERT_TRUE(options.set("AltText", QString()).ok);
    EXPECT_EQ(options.value("AltText").toString(), "");
    ASSERT_TRUE(options.set("NewInlineTags", QStringLiteral("price, vat")).ok);
    EXPECT_EQ(options.value("NewInlineTags").toString(), "price, vat");
    // Tag lists are cleared separately from plain texts here, to show that no declared tag name
    // survives in the list.
    ASSERT_TRUE(options.set("NewInlineTags", QString()).ok);
    EXPECT_EQ(options.value("NewInlineTags").toString(), "");
}

TEST(TidyOptions, DoctypeTakesKeywordsTheOldLooseNameAndAPublicIdentifier)
{
    TidyOptions options;
    ASSERT_TRUE(options.set("Doctype", QStringLiteral("strict")).ok);
    EXPECT_EQ(options.value("Doctype").toString(), "strict");
    // The old keyword is translated on the way in, so it reads back under the library's name:
    // loose goes in, transitional comes out.
    ASSERT_TRUE(options.set("Doctype", QStringLiteral("loose")).ok);
    EXPECT_EQ(options.value("Doctype").toString(), "transitional");
    // The identifier goes in with its surrounding quotes and reads back without them. A caller
    // comparing the two must not expect the same text.
    ASSERT_TRUE(options.set("Doctype", QStringLiteral("\"-//W3C//DTD HTML 4.01//EN\"")).ok);
    EXPECT_EQ(options.value("Doctype").toString(), "-//W3C//DTD HTML 4.01//EN");
}

TEST(TidyOptions, EncodingNumbersAreTheComponentsNotTheLibrarys)
{
    // The component counts from 0 to 5 in its own order. Its utf8 is 3, while the library's own
    // number for utf8 is 4, as the output-encoding case further down expects, so the two must
    // never be mixed.
    struct Case {
        int number;
        const char* tidyName;
    };
    const Case cases[]
        = { { 0, "raw" }, { 1, "ascii" }, { 2, "latin1" }, { 3, "utf8" }, { 4, "iso2022" }, { 5, "mac" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // A fresh object for each number, so no encoding set by an earlier case can make a later
        // one pass.
        TidyOptions options;
        ASSERT_TRUE(options.set("CharEncoding", c.number).ok);
        EXPECT_EQ(options.value("CharEncoding").toInt(), c.number);
        EXPECT_TRUE(options.configText().contains(QStringLiteral("char-encoding: %1").arg(c.tidyName))
            || QLatin1String(c.tidyName) == QLatin1String("utf8")); // utf8 is the library's default
    }
    TidyOptions options;
    // The nearest numbers outside the range on either side. Both are refused without touching the
    // option, so it still reads 3, the default.
    EXPECT_FALSE(options.set("CharEncoding", 6).ok);
    EXPECT_FALSE(options.set("CharEncoding", -1).ok);
    EXPECT_EQ(options.value("CharEncoding").toInt(), 3);
}

TEST(TidyOptions, IndentSchemeAndNumbers)
{
    TidyOptions options;
    // Indent is a three-way choice, not a switch: 1 stands for yes, 2 for auto, and 3 is already
    // out of range.
    ASSERT_TRUE(options.set("Indent", 2).ok);
    EXPECT_TRUE(options.configText().contains("indent: auto"));
    EXPECT_FALSE(options.set("Indent", 3).ok);

    // Numbers may arrive as typed text; "72" has to be stored as the integer 72.
    ASSERT_TRUE(options.set("Wrap", QStringLiteral("72")).ok);
    EXPECT_EQ(options.Wrap(), 72);
    ASSERT_TRUE(options.set("IndentSpaces", QStringLiteral("3.7")).ok); // the typed text, fraction cut off
    EXPECT_EQ(options.IndentSpaces(), 3);
    ASSERT_TRUE(options.set("TabSize", 8).ok);
    EXPECT_EQ(options.TabSize(), 8);
    // Each refusal must leave the earlier 72 in place, which is why Wrap is set first. The empty
    // text is no way to say zero or default here.
    for (const char* bad : { "-1", "abc", "" }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(options.set("Wrap", QString::fromLatin1(bad)).ok);
        EXPECT_EQ(options.Wrap(), 72);
    }
    EXPECT_FALSE(options.set("NoSuchOption", 1).ok);
}

TEST(TidyOptions, RenamedHideEndtagsSetsOmitOptionalTags)
{
    TidyOptions options;
    // The property keeps its old name for callers while the library is given the new one. Since
    // the setting still takes effect, a rename leaves no note.
    ASSERT_TRUE(options.set("HideEndtags", true).ok);
    EXPECT_EQ(options.value("HideEndtags"), QVariant(true));
    EXPECT_TRUE(options.configText().contains("omit-optional-tags: yes"));
    EXPECT_TRUE(options.notes().isEmpty());
}

TEST(TidyOptions, DroppedDropFontTagsIsKeptAndNotedOnlyWhenAskedFor)
{
    TidyOptions options;
    // Switching a dropped option off asks for nothing the library cannot do, so no note is due.
    ASSERT_TRUE(options.set("DropFontTags", false).ok);
    EXPECT_TRUE(options.notes().isEmpty());
    // Set twice on purpose: the same note must not pile up, so the list still holds one entry
    // afterwards.
    ASSERT_TRUE(options.set("DropFontTags", true).ok);
    ASSERT_TRUE(options.set("DropFontTags", true).ok);
    // The library has no place for this value, so the options object has to remember it itself for
    // callers that read it back.
    EXPECT_EQ(options.value("DropFontTags"), QVariant(true));
    ASSERT_EQ(options.notes().size(), 1);
    EXPECT_EQ(
        options.notes().first(), "Option drop-font-tags is not offered by HTML Tidy 5.6.0 and was skipped.");
    // Reset has to clear the remembered value and the notes as well as the library's options;
    // otherwise a stale note would show up after a fresh start.
    options.Reset();
    EXPECT_TRUE(options.notes().isEmpty());
    EXPECT_EQ(options.value("DropFontTags"), QVariant(false));
}

TEST(TidyOptions, ConfigurationFileWithOldNamesAndOurExportedValuesLoads)
{
    QTemporaryDir dir;
    // Display names are mixed with library keywords: macroman must become encoding 5 and Auto
    // Indent must become 2. The indented vat line continues the tag list above it, so the two
    // lines join to "price, vat". Lines starting with // and the blank line carry no option.
    const QString path = writeFile(dir, "TidyConfig.txt",
        "// Configuration file created from Quorvel for HTMLTidy Validator\r\n"
        "// Created on 1/2/2003 at 10:00\r\n"
        "\r\n"
        "doctype: loose\r\n"
        "hide-endtags: yes\r\n"
        "drop-font-tags: yes\r\n"
        "char-encoding: macroman\r\n"
        "indent: Auto Indent\r\n"
        "new-inline-tags: price,\r\n"
        "  vat\r\n"
        "wrap: 66\r\n");
    TidyOptions options;
    const TidyOptionResult result = options.Load(path);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(options.value("Doctype").toString(), "transitional");
    EXPECT_EQ(options.value("HideEndtags"), QVariant(true));
    EXPECT_EQ(options.value("CharEncoding").toInt(), 5);
    EXPECT_EQ(options.value("Indent").toInt(), 2);
    EXPECT_EQ(options.value("NewInlineTags").toString(), "price, vat");
    EXPECT_EQ(options.Wrap(), 66);
    // A dropped option in a file is a note, not an error: the load above still succeeds.
    EXPECT_EQ(options.notes(),
        QStringList { "Option drop-font-tags is not offered by HTML Tidy 5.6.0 and was skipped." });
    EXPECT_TRUE(options.pendingError().isEmpty());
}

// What the configuration text holds must read back as it was: whatever line
// ends the newline option asks for, text beyond ASCII, quotes, blanks at the
// end, the engine's own show-errors default.
TEST(TidyOptions, ConfigurationTextReadsBackToTheSameOptions)
{
    // The option is given by its library name, not by a property name. The expected value is the
    // library's own: the bytes of a string option, or the decimal number for other types.
    struct Case {
        const char* what;
        const char* file; // loaded first; its options are written and read back
        const char* option;
        const char* expected;
    };
    // Each row holds a value that careless writing would change. For example, alt-text: "ab "
    // needs its outer quotes to keep the last blank, and the value itself is the three characters
    // ab and a blank. The bytes C3 A0 are a single letter in UTF-8, yet A0 taken alone is a
    // no-break space in Latin-1, so trimming must not work byte by byte.
    const Case cases[] = {
        { "lines ending in CR", "newline: CR\nshow-errors: 3\n", "show-errors", "3" },
        { "lines ending in CR LF", "newline: CRLF\nshow-errors: 3\n", "show-errors", "3" },
        { "the library's default of a value the engine sets", "show-errors: 6\n", "show-errors", "6" },
        { "text beyond ASCII", "mute: caf\xc3\xa9\n", "mute", "caf\xc3\xa9" },
        { "quotes and a slash", "alt-text: *\"a/b\"\n", "alt-text", "*\"a/b\"" },
        { "a tag list with a slash", "new-inline-tags: price/\n  vat\n", "new-inline-tags", "price/, vat" },
        { "a tag ending in a character beyond ASCII", "new-inline-tags: \xc3\xa0\n", "new-inline-tags",
            "\xc3\xa0" },
        { "a blank at the end", "alt-text: \"ab \"\n", "alt-text", "ab " },
        { "a blank at the end after a quote", "alt-text: '!\"a '\n", "alt-text", "!\"a " },
        { "a quote at the start", "alt-text: '\"a\"b\n", "alt-text", "\"a\"b" },
        { "a quote at the start of a list of names", "mute: \"X\n", "mute", "\"X" },
        { "a no-break space at the end", "new-inline-tags: pr\xc2\xa0\n", "new-inline-tags", "pr\xc2\xa0" },
        { "a doctype of the user's own", "doctype: \"html\"\n", "doctype", "html" },
        { "an output encoding at its default after char-encoding",
            "char-encoding: mac\noutput-encoding: utf8\n", "output-encoding", "4" },
        { "a doctype of the user's own beyond ASCII", "doctype: \"htmdoc\xc3\x98type: \"\n", "doctype",
            "htmdoc\xc3\x98type: " },
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TidyOptions options;
        ASSERT_TRUE(options.Load(writeFile(dir, "in.txt", c.file)).ok);
        TidyOptions again;
        // The round trip: the first object's text goes through a real file into a second,
        // untouched object, so a value can get there only by way of the text.
        const TidyOptionResult loaded = again.Load(writeFile(dir, "out.txt", options.configText().toUtf8()));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        // The cast turns the const pointer from prototype() into the handle the C functions take.
        // It is used just for reading and is not released here.
        TidyDoc doc = reinterpret_cast<TidyDoc>(const_cast<_TidyDoc*>(again.prototype()));
        const TidyOption option = tidyGetOptionByName(doc, c.option);
        // String and numeric options need different getters. An unset string gives a null pointer,
        // which QByteArray turns into an empty value.
        const QByteArray value = tidyOptGetType(option) == TidyString
            ? QByteArray(tidyOptGetValue(doc, tidyOptGetId(option)))
            : QByteArray::number(qulonglong(tidyOptGetInt(doc, tidyOptGetId(option))));
        EXPECT_EQ(value.toStdString(), std::string(c.expected));
    }
    TidyOptions options;
    // A lone CR must end a line too. Otherwise the whole file would be one wrap line, and indent
    // would never be set.
    const TidyOptionResult loaded = options.Load(writeFile(dir, "cr.txt", "wrap: 66\rindent: yes\r"));
    ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
    EXPECT_EQ(options.Wrap(), 66);
    EXPECT_EQ(options.value("Indent").toInt(), 1);

    // A blank public identifier is no doctype anything can write: refused.
    const TidyOptionResult blank
        = options.Load(writeFile(dir, "blank.txt", "doctype: strict\ndoctype: \" \"\n"));
    EXPECT_FALSE(blank.ok);
    EXPECT_TRUE(blank.error.contains("doctype")) << blank.error.toStdString();
    EXPECT_EQ(options.value("Doctype").toString(), "strict");

    // Cleared, a doctype of the user's own is the default again, text and kind.
    for (const bool fromFile : { true, false }) {
        SCOPED_TRACE(fromFile ? "from a file" : "from the window");
        TidyOptions cleared;
        ASSERT_TRUE(cleared.set("Doctype", "\"-//W3C//DTD HTML 4.01//EN\"").ok);
        // Both ways of clearing are tried on a public identifier: a doctype line without a value,
        // and a null text from the setter. Either must bring back auto, not an empty identifier.
        ASSERT_TRUE(fromFile ? cleared.Load(writeFile(dir, "clear.txt", "doctype:\n")).ok
                             : cleared.set("Doctype", QString()).ok);
        EXPECT_EQ(cleared.value("Doctype").toString(), "auto");
    }
}

TEST(TidyOptions, BadConfigurationFileFailsAndTheNextRunReportsIt)
{
    QTemporaryDir dir;
    // Two different faults, an unusable number and a line with no option in it. Both line numbers
    // must be reported, so loading has to go on after the first fault.
    const QString path = writeFile(dir, "bad.txt", "wrap: lots\nthis line is no option\n");
    TidyObject engine;
    const TidyOptionResult result = engine.Options().Load(path);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("line 1")) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains("line 2")) << result.error.toStdString();
    // The page itself is harmless; the run fails because the failed load left an error pending on
    // the engine's options. A caller who ignores the result of Load still hears of it this way.
    const TidyRunResult run = engine.TidyMemToMem(QStringLiteral("<p>x</p>"));
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.error.contains("configuration file")) << run.error.toStdString();

    EXPECT_FALSE(engine.Options().Load(dir.filePath("missing.txt")).ok);
    // Reset drops the pending error, after which the same page runs normally.
    engine.Options().Reset();
    EXPECT_TRUE(engine.TidyMemToMem(QStringLiteral("<p>x</p>")).ok);
}

TEST(TidyOptionSets, BuiltInSetsDifferWhereTheyShould)
{
    TidyOptions options;
    // The two flags are upper-case tags and upper-case attributes, in that order. They are given
    // different values so that swapping them would fail the next two checks.
    ASSERT_TRUE(applyBuiltInOptionSet(options, kQuorvelDefaultSet, true, false).ok);
    EXPECT_EQ(options.value("UppercaseTags"), QVariant(true));
    EXPECT_EQ(options.value("UppercaseAttributes"), QVariant(false));
    EXPECT_EQ(options.value("TidyMark"), QVariant(false));
    EXPECT_EQ(options.Wrap(), 0);
    EXPECT_EQ(options.value("HideEndtags"), QVariant(true));
    EXPECT_EQ(options.value("CharEncoding").toInt(), 1);
    EXPECT_EQ(options.value("ShowWarnings"), QVariant(true));
    EXPECT_TRUE(options.notes().isEmpty());

    // Applied over the first set without a reset between them, so each value the first set changed
    // must be put back: Wrap goes from 0 to 66 and HideEndtags from true to false. Both case flags
    // are true, yet both options read false, because this set ignores them.
    ASSERT_TRUE(applyBuiltInOptionSet(options, kTidyDefaultSet, true, true).ok);
    EXPECT_EQ(options.value("UppercaseTags"), QVariant(false));
    EXPECT_EQ(options.value("UppercaseAttributes"), QVariant(false));
    EXPECT_EQ(options.value("TidyMark"), QVariant(true));
    EXPECT_EQ(options.Wrap(), 66);
    EXPECT_EQ(options.value("HideEndtags"), QVariant(false));
    // A name that is not built in gives an empty set rather than falling back to a default.
    EXPECT_TRUE(builtInOptionSet("My set", true, false).isEmpty());
}

TEST(TidyOptionSets, DefaultSetFollowsTheEditorsTagCaseSettings)
{
    auto& store = SettingsStore::defaultStore();
    TidyOptions options;
    // Has to come before the writes below, since it checks what applies while the store holds
    // neither setting.
    ASSERT_TRUE(applyDefaultOptionSet(options).ok); // nothing stored: upper-case tags, attributes as written
    EXPECT_EQ(options.value("UppercaseTags"), QVariant(true));
    EXPECT_EQ(options.value("UppercaseAttributes"), QVariant(false));

    // TagInfo1 governs tags and TagInfo2 attributes, both stored as text. Each gets the opposite
    // of its default, so ignoring or swapping the settings would fail.
    ASSERT_TRUE(store.setValue(kSettingsApp, kConfigSection, "TagInfo1", "False").ok);
    ASSERT_TRUE(store.setValue(kSettingsApp, kConfigSection, "TagInfo2", "True").ok);
    ASSERT_TRUE(applyDefaultOptionSet(options).ok);
    EXPECT_EQ(options.value("UppercaseTags"), QVariant(false));
    EXPECT_EQ(options.value("UppercaseAttributes"), QVariant(true));
}
