#include "ftp/HostProfiles.h"

#include "core/Settings.h"
#include "platform/Dialogs.h"
#include "platform/VbNumbers.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace HostProfiles {

void PutTextAt(QString& buffer, const QString& text, int column)
{
    if (text.isEmpty() || column < 1)
        return;
    const int start = column - 1;
    for (int i = 0; i < text.size() && start + i < buffer.size(); ++i)
        buffer[start + i] = text[i];
}

QString itemText(const QString& hostname, const QString& key)
{
    QString item(kItemWidth, QLatin1Char(' '));
    PutTextAt(item, hostname, 1);
    PutTextAt(item, key, kKeyColumn);
    return item;
}

QString itemName(const QString& item)
{
    return item.left(kNameColumns).trimmed();
}

QString itemKey(const QString& item)
{
    return item.mid(kKeyColumn - 1).trimmed();
}

QList<ListedHost> listedHosts(const QString& application, const QString& section, QString* error)
{
    QList<ListedHost> hosts;
    const SettingPairs index = GetAllSettings(application, section);
    for (const auto& [key, value] : index) {
        // Only entries that read as the number -1 are profiles.
        if (!vbIsNumeric(value) || vbVal(value) != -1.0)
            continue;
        const SettingPairs pairs = GetAllSettings(application, key);
        if (pairs.isEmpty()) {
            if (error)
                *error = QStringLiteral("No settings are stored for the host \"%1\".").arg(key);
            return hosts;
        }
        for (const auto& [name, hostname] : pairs) {
            if (name.compare(QLatin1String("HOSTNAME"), Qt::CaseInsensitive) == 0) {
                hosts.append({ itemText(hostname, key), key, hostname });
                break;
            }
        }
    }
    return hosts;
}

namespace {

QList<ListedHost> listOrSay(const QString& application, const QString& section)
{
    QString error;
    const QList<ListedHost> hosts = listedHosts(application, section, &error);
    if (!error.isEmpty())
        Dialogs::MsgBox(QStringLiteral("GetAllSettingsErr:") + error);
    return hosts;
}

} // namespace

void FillHostList(QListWidget* target, const QString& application, const QString& section)
{
    const QList<ListedHost> hosts = listOrSay(application, section);
    const QSignalBlocker quiet(target);
    for (const ListedHost& host : hosts) {
        auto* item = new QListWidgetItem(host.text, target);
        item->setData(Qt::UserRole, host.key);
        item->setData(Qt::UserRole + 1, host.hostname);
        item->setToolTip(host.hostname);
    }
}

void FillHostList(QComboBox* target, const QString& application, const QString& section)
{
    const QList<ListedHost> hosts = listOrSay(application, section);
    const QSignalBlocker quiet(target);
    const int before = target->currentIndex();
    for (const ListedHost& host : hosts)
        target->addItem(host.text, host.key);
    if (before < 0)
        target->setCurrentIndex(-1);
}

QString keyOf(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    if (!item)
        return QString();
    const QString key = item->data(Qt::UserRole).toString();
    return key.isEmpty() ? itemKey(item->text()) : key;
}

QString keyOf(const QComboBox* combo, int index)
{
    if (index < 0 || index >= combo->count())
        return QString();
    const QString key = combo->itemData(index).toString();
    return key.isEmpty() ? itemKey(combo->itemText(index)) : key;
}

QString passwordAccount(const QString& profileName)
{
    return profileName.toLower() + QStringLiteral("pwd");
}

QString firewallPasswordAccount(const QString& profileName)
{
    return profileName.toLower() + QStringLiteral("FWpass");
}

QString protectSecret(const QString& account, const QString& plain, SecretResult* outcome)
{
    SecretStore& store = SecretStore::instance();
    SecretResult result = plain.isEmpty() ? store.remove(account) : store.store(account, plain);
    if (outcome)
        *outcome = result;
    if (plain.isEmpty() || !result.ok())
        return QString();
    return kSecretMarker;
}

QString restoreSecret(const QString& account, const QString& stored, SecretResult* outcome)
{
    if (outcome)
        *outcome = SecretResult();
    if (stored != kSecretMarker)
        return stored;
    SecretResult result = SecretStore::instance().load(account);
    if (result.status == SecretResult::Status::NotFound)
        result = SecretResult();
    if (outcome)
        *outcome = result;
    return result.ok() ? result.value : QString();
}

std::optional<bool> readFlag(const QString& value)
{
    const QString text = value.trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (vbIsNumeric(text))
        return vbVal(text) != 0.0;
    return std::nullopt;
}

QString refusedNameReason(const QString& name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("A Host Name needs more than blanks.");
    if (name.contains(QLatin1Char('\\')))
        return QStringLiteral("A Host Name cannot hold \"\\\".");
    if (name.trimmed().compare(kHostsSection, Qt::CaseInsensitive) == 0)
        return QStringLiteral("\"%1\" is the name of the host list itself.").arg(name.trimmed());
    return QString();
}

void removeProfile(const QString& name)
{
    DeleteSetting(kApplication, name);
    DeleteSetting(kApplication, kHostsSection, name);
    SecretStore& store = SecretStore::instance();
    store.remove(passwordAccount(name));
    store.remove(firewallPasswordAccount(name));
}

} // namespace HostProfiles
