#pragma once
// Host profiles as the settings store keeps them, and the host lists built
// from them.
//
// Application "Quorvel 2.x\Ftp": section "Hosts" lists each profile's name
// with the value "-1"; a section of the same name holds the profile's keys.
// Passwords never reach the settings file: "pwd" and "FWpass" hold "" (no
// password) or a marker, and the password itself lives in the secret store
// under the profile name lower-cased followed by "pwd" or "FWpass".
//
// A list item's text is the fixed 90-column layout (the name from column 1,
// the key from column 60); the full key also travels as the item's data, so
// a long name still finds its section.
#include "platform/SecretStore.h"

#include <QList>
#include <QString>
#include <optional>

class QComboBox;
class QListWidget;

namespace HostProfiles {

inline const QString kApplication = QStringLiteral("Quorvel 2.x\\Ftp");
inline const QString kHostsSection = QStringLiteral("Hosts");
// The FTP window's own values: application "Quorvel 2.x", this section.
inline const QString kWindowSection = QStringLiteral("Ftp");
inline const QString kHostStartupKey = QStringLiteral("Host startup");
// The password the Host Setup dialog starts with before any profile exists.
inline const QString kInitialPasswordKey = QStringLiteral("Initial password");
inline const QString kInitialPassword = QStringLiteral("plonk");
// What "pwd" and "FWpass" hold when the password is in the secret store.
inline const QString kSecretMarker = QStringLiteral("(kept in the secret store)");

constexpr int kItemWidth = 90;
constexpr int kKeyColumn = 60;
constexpr int kNameColumns = 59;

// Overwrites `buffer` from the 1-based `column` with `text`; the length never
// changes, so what falls beyond the end is dropped. An empty text changes nothing.
void PutTextAt(QString& buffer, const QString& text, int column);

// The 90-column item for a profile.
QString itemText(const QString& hostname, const QString& key);
// Columns 1 to 59, trimmed: the name as the dialog reads it.
QString itemName(const QString& item);
// From column 60, trimmed: the key as far as the item holds it.
QString itemKey(const QString& item);

struct ListedHost {
    QString text; // the 90-column item
    QString key; // the full "Hosts" key, also the section's name
    QString hostname; // the full "Hostname" value
};

// The listed profiles in stored order: "Hosts" entries whose value reads as
// -1 and whose section has a "Hostname". An entry whose section is missing
// stops the listing; `error` then says which (what was listed before stays).
QList<ListedHost> listedHosts(const QString& application, const QString& section, QString* error);

// Appends one item per listed profile (the caller empties the target). A
// failure is shown as the "GetAllSettingsErr:" message. A combo box is left
// without a selection, as a freshly filled drop-down list is.
void FillHostList(QListWidget* target, const QString& application, const QString& section);
void FillHostList(QComboBox* target, const QString& application, const QString& section);

// The full key of list entry `row` (its data, else what its text holds).
QString keyOf(const QListWidget* list, int row);
QString keyOf(const QComboBox* combo, int index);

// The secret store accounts of a profile.
QString passwordAccount(const QString& profileName);
QString firewallPasswordAccount(const QString& profileName);

// What the settings keep for a password: "" for none, else the marker once
// the secret store holds it. A store that refuses keeps nothing: the result
// is "" and `outcome` says why.
QString protectSecret(const QString& account, const QString& plain, SecretResult* outcome);
// The password back from what the settings keep: the marker is looked up in
// the secret store, "" is no password, and any other text (a store edited by
// hand) is taken as the password itself.
QString restoreSecret(const QString& account, const QString& stored, SecretResult* outcome);

// Reads "True"/"False" (any case) and numbers (non-zero is true); nothing for
// any other text, which then leaves a control as it was.
std::optional<bool> readFlag(const QString& value);

// Why a name cannot be saved as a profile, or empty: blanks only, a "\"
// (it would name a section below another), or the index section's own name.
QString refusedNameReason(const QString& name);

// Removes a profile: its section, its "Hosts" entry and its secrets.
void removeProfile(const QString& name);

} // namespace HostProfiles
