/*
 * Checks the free settings functions against the default store, by saving values and reading them
 * back, in the first test after a reload. Saving takes the section before the application, while
 * reading and deleting take the application first, so the arguments swap places between the calls.
 * Both tests work on the same default file but in different sections, so neither depends on the
 * other having run.
 */
#include "core/Settings.h"

#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(SettingsFunctions, SaveSettingValueTakesSectionFirstAndSurvivesReload)
{
    SettingsStore::reloadDefault();
    ASSERT_TRUE(SaveSettingValue(QStringLiteral("Group List"), QStringLiteral("Quorvel 2.x\\Groups"),
        QStringLiteral("My Site"), QStringLiteral("-1")));
    // The nested part moves from the section to the application when read back: both spellings
    // lead to Quorvel 2.x, Validator, SavedNames, and the backslash at the end adds nothing.
    ASSERT_TRUE(SaveSettingValue(QStringLiteral("Validator\\SavedNames\\"), QStringLiteral("Quorvel 2.x"),
        QStringLiteral("Strict"), QStringLiteral("-1")));
    EXPECT_TRUE(SettingsStore::defaultFilePath().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    EXPECT_TRUE(QFile::exists(SettingsStore::defaultFilePath()));

    SettingsStore::reloadDefault();
    EXPECT_EQ(QStringLiteral("-1"),
        GetSetting(
            QStringLiteral("Quorvel 2.x\\Groups"), QStringLiteral("Group List"), QStringLiteral("my site")));
    EXPECT_EQ(QStringLiteral("-1"),
        GetSetting(QStringLiteral("Quorvel 2.x\\Validator"), QStringLiteral("SavedNames"),
            QStringLiteral("Strict")));
    // A missing key gives the caller's default, or an empty string when none is passed.
    EXPECT_EQ(QStringLiteral("x"),
        GetSetting(QStringLiteral("Quorvel 2.x"), QStringLiteral("Config"), QStringLiteral("Nothing"),
            QStringLiteral("x")));
    EXPECT_EQ(QString(),
        GetSetting(QStringLiteral("Quorvel 2.x"), QStringLiteral("Config"), QStringLiteral("Nothing")));
}

TEST(SettingsFunctions, WritingTheSameKeyTwiceKeepsOnlyTheSecondValue)
{
    SettingsStore::reloadDefault();
    ASSERT_TRUE(SaveSettingValue(
        QStringLiteral("Config"), QStringLiteral("Quorvel 2.x"), QStringLiteral("A"), QStringLiteral("1")));
    ASSERT_TRUE(SaveSettingValue(
        QStringLiteral("Config"), QStringLiteral("Quorvel 2.x"), QStringLiteral("B"), QStringLiteral("2")));
    // Names ignore case, so "a" hits the entry "A": its value becomes 3, while its spelling and
    // its place before B stay.
    ASSERT_TRUE(SaveSettingValue(
        QStringLiteral("Config"), QStringLiteral("Quorvel 2.x"), QStringLiteral("a"), QStringLiteral("3")));
    const SettingPairs expected { { QStringLiteral("A"), QStringLiteral("3") },
        { QStringLiteral("B"), QStringLiteral("2") } };
    EXPECT_EQ(expected, GetAllSettings(QStringLiteral("Quorvel 2.x"), QStringLiteral("Config")));

    ASSERT_TRUE(DeleteSetting(QStringLiteral("Quorvel 2.x"), QStringLiteral("Config"), QStringLiteral("A")));
    EXPECT_EQ(1, GetAllSettings(QStringLiteral("Quorvel 2.x"), QStringLiteral("Config")).size());
    // Without a key the whole section goes, here with B still in it.
    ASSERT_TRUE(DeleteSetting(QStringLiteral("Quorvel 2.x"), QStringLiteral("Config")));
    EXPECT_TRUE(GetAllSettings(QStringLiteral("Quorvel 2.x"), QStringLiteral("Config")).isEmpty());
    // An empty section name is refused, though the application and key are good.
    EXPECT_FALSE(
        SaveSettingValue(QString(), QStringLiteral("Quorvel 2.x"), QStringLiteral("A"), QStringLiteral("1"))
            .ok);
}
