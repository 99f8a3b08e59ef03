/*
 * Passes the program's settings calls on to the process-wide store and runs the folder chooser.
 * saveConfig and configValue fix the section and application and go through the general functions.
 * BrowseForFolder leaves its outcome in BrowseResultPath and BrowseResultOK, where
 * BrowseChosenFolder reads it, so the chooser has to run first.
 */
#include "core/Settings.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"

#include <QFileInfo>
#include <QWidget>

namespace {
constexpr int kBrowseBufferLength = 512;
}

SettingsResult SaveSettingValue(
    const QString& section, const QString& application, const QString& key, const QString& value)
{
    // The store takes the application first; both names are QStrings, so a swapped pair would
    // compile unnoticed.
    return SettingsStore::defaultStore().setValue(application, section, key, value);
}

QString GetSetting(
    const QString& application, const QString& section, const QString& key, const QString& defaultValue)
{
    return SettingsStore::defaultStore().value(application, section, key, defaultValue);
}

SettingsResult saveConfig(const QString& key, const QString& value)
{
    return SaveSettingValue(kConfigSection, kSettingsApp, key, value);
}

QString configValue(const QString& key, const QString& defaultValue)
{
    return GetSetting(kSettingsApp, kConfigSection, key, defaultValue);
}

SettingsResult DeleteSetting(const QString& application, const QString& section)
{
    return SettingsStore::defaultStore().removeSection(application, section);
}

SettingsResult DeleteSetting(const QString& application, const QString& section, const QString& key)
{
    return SettingsStore::defaultStore().removeValue(application, section, key);
}

SettingPairs GetAllSettings(const QString& application, const QString& section)
{
    return SettingsStore::defaultStore().allValues(application, section).pairs;
}

void BrowseForFolder()
{
    Dialogs::FolderRequest request;
    request.title = QStringLiteral("Select directory of files to be added");
    bool numeric = false;
    // Text that is not a decimal number leaves numeric false, and the request then keeps its
    // default owner.
    const qulonglong handle = BrowseOwnerWindow.trimmed().toULongLong(&numeric);
    if (numeric && handle != 0)
        request.owner = QWidget::find(static_cast<WId>(handle));

    const std::optional<QString> chosen = Dialogs::provider().folderDialog(request);
    // The cancelled state is set first, so the early return below leaves no folder from an earlier
    // call.
    BrowseResultPath = QString(kBrowseBufferLength, QLatin1Char(' '));
    BrowseResultOK = 0;
    // Only a real folder counts as chosen, as the caller goes on to list its files.
    if (!chosen || chosen->isEmpty() || !QFileInfo(*chosen).isDir())
        return;
    QString result = *chosen + QChar(0);
    // "/srv/www" takes 8 characters and the NUL one, so 503 blanks follow; a path of 511
    // characters or more gets no filler and is not cut.
    if (result.size() < kBrowseBufferLength)
        result += QString(kBrowseBufferLength - result.size(), QLatin1Char(' '));
    BrowseResultPath = result;
    BrowseResultOK = 1;
}

QString BrowseChosenFolder()
{
    if (BrowseResultOK == 0)
        return QString();
    const qsizetype end = BrowseResultPath.indexOf(QChar(0));
    QString folder = end >= 0 ? BrowseResultPath.left(end) : BrowseResultPath.trimmed();
    if (folder.isEmpty())
        return QString();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // "C:/Site/" becomes "c:/Site/" and "/" stays as it is. The empty check above is what makes
    // index 0 valid.
    folder[0] = folder[0].toLower();
    return folder;
}
