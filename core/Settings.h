#pragma once
// The program's settings functions over the process-wide settings store, and
// the folder chooser with its hand-over globals (core/Globals.h).
#include "platform/SettingsStore.h"

#include <QString>

// Section first, application second. The result carries a store failure
// (empty names, a file that cannot be written) to the caller.
SettingsResult SaveSettingValue(
    const QString& section, const QString& application, const QString& key, const QString& value);

// The stored value, or defaultValue when the key is missing (a stored "" gives "").
QString GetSetting(const QString& application, const QString& section, const QString& key,
    const QString& defaultValue = QString());

// The program's own settings: section "Config" of application "Quorvel 2.x".
SettingsResult saveConfig(const QString& key, const QString& value);
QString configValue(const QString& key, const QString& defaultValue = QString());

// Deletes the section's own pairs (sections below it stay), or one key of it.
SettingsResult DeleteSetting(const QString& application, const QString& section);
SettingsResult DeleteSetting(const QString& application, const QString& section, const QString& key);

// The section's pairs in first-written order; nothing for a missing or unnamed section.
SettingPairs GetAllSettings(const QString& application, const QString& section);

// Shows the folder chooser owned by the window numbered in BrowseOwnerWindow.
// Afterwards BrowseResultOK is non-zero when a folder was chosen, and
// BrowseResultPath holds 512 characters: the path, a NUL and blank filler
// (only blanks after a cancel).
void BrowseForFolder();

// The folder of the last BrowseForFolder: BrowseResultPath cut at the NUL, with
// one "/" at the end (never two, so a root folder gives "/"); empty when
// nothing was chosen.
QString BrowseChosenFolder();
