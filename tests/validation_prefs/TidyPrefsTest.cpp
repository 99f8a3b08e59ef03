// The option controls' table and the texts built from control values alone.
#include "validation/TidyPrefs.h"

#include "platform/tidy/TidyOptions.h"
#include "validation/TidyOptionSets.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(TidyControlTable, HoldsEveryOptionOnceWithDistinctNamesAndKeys)
{
    QSet<QString> controls, keys, options;
    for (const auto& row : tidyControlTable()) {
        SCOPED_TRACE(row.control);
        EXPECT_FALSE(controls.contains(QLatin1String(row.control)));
        // Keys are compared in lower case, so two that differ only in case count as duplicates.
        EXPECT_FALSE(keys.contains(QString::fromLatin1(row.storedKey).toLower()));
        controls << QLatin1String(row.control);
        keys << QString::fromLatin1(row.storedKey).toLower();
        // Options get no duplicate check: several controls may serve one option, and the set
        // merges them.
        options << QLatin1String(row.option);
        // A key is "tidy" plus the control's name, apart from case: txtWrap belongs to
        // tidytxtwrap.
        EXPECT_EQ(QString::fromLatin1(row.storedKey).toLower(),
            (QStringLiteral("tidy") + QLatin1String(row.control)).toLower());
    }
    EXPECT_EQ(controls.size(), 38);
    // The engine's table and the controls cover the same options.
    QSet<QString> engine;
    for (const auto& row : tidyOptionTable())
        engine << QLatin1String(row.property);
    // Comparing whole sets catches both an option without a control and a control whose option the
    // engine lacks.
    EXPECT_EQ(options, engine);
}

TEST(TidyNumberText, DigitsWithAtMostOnePointAndNothingElse)
{
    struct Case {
        const char* text;
        bool number;
    };
    // The last text is the UTF-8 form of the Arabic-Indic digit three: a digit in Unicode, but not
    // one of 0 to 9, so it is refused.
    const Case cases[] = { { "0", true }, { "66", true }, { "2.5", true }, { ".5", true }, { "5.", true },
        { "", false }, { "-", false }, { "-1", false }, { "1e1", false }, { "1.2.3", false }, { ".", false },
        { " 2", false }, { "2 ", false }, { "&H10", false }, { "+3", false }, { "\xd9\xa3", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isTidyNumberText(QString::fromUtf8(c.text)), c.number);
    }
}

// -1 means no match; case and trailing spaces count. latin1 has a number although the list does
// not offer it.
TEST(TidyComboText, ExactTextsOnlyAndLatin1OutsideTheList)
{
    EXPECT_EQ(tidyEncodingNumber("latin1"), 2);
    EXPECT_FALSE(tidyEncodingEntries().contains("latin1"));
    EXPECT_EQ(tidyEncodingNumber("macroman"), 5);
    EXPECT_EQ(tidyEncodingNumber("ASCII"), -1);
    EXPECT_EQ(tidyEncodingNumber("ascii "), -1);
    EXPECT_EQ(tidyIndentNumber("Auto Indent"), 2);
    EXPECT_EQ(tidyIndentNumber("auto"), -1);
}

TEST(TidyConfigFile, IsWindows1252WithCrLfAndThePublicIdentifierQuoted)
{
    TidyControlValues values = builtInControlValues(kQuorvelDefaultSet, true, false);
    // The identifier reaches the file only with this tick, in the same way as in the window.
    values["chkAltDoctype"] = "1";
    values["txtPubIdent"] = "-//W3C//DTD HTML 4.01//EN";
    values["txtAltText"] = QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac");
    values["txtNewInlineTags"] = "price";
    const QByteArray bytes
        = tidyConfigFileBytes(values, QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QLocale::c());
    // The leading line break in the pattern pins the option to the start of a line.
    EXPECT_TRUE(bytes.contains("\r\ndoctype: \"-//W3C//DTD HTML 4.01//EN\"\r\n"));
    // In Windows-1252 é is the byte E9 and the euro sign is 80.
    EXPECT_TRUE(bytes.contains("\r\nalt-text: caf\xe9 \x80\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nnew-inline-tags: price\r\nclean: no\r\n"));
    EXPECT_TRUE(bytes.endsWith("show-warnings: yes\r\n"));
    // Once all CR LF pairs are removed, any LF left over would be a bare one. replace works in
    // place, hence the copy.
    EXPECT_FALSE(QByteArray(bytes).replace("\r\n", "").contains('\n'));
}
