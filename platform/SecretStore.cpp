#include "platform/SecretStore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <functional>
#include <qt6keychain/keychain.h>

namespace {

std::unique_ptr<SecretStore>& current()
{
    static std::unique_ptr<SecretStore> store;
    return store;
}

const QString kSecretService = QStringLiteral("org.freedesktop.secrets");

} // namespace

SecretStore::~SecretStore() = default;

SecretStore& SecretStore::instance()
{
    if (!current())
        current() = chooseBackend();
    return *current();
}

void SecretStore::setInstance(std::unique_ptr<SecretStore> store)
{
    current() = std::move(store);
}

std::unique_ptr<SecretStore> SecretStore::chooseBackend()
{
    if (secretServiceReachable())
        return std::make_unique<KeyringSecretStore>();
    return std::make_unique<FileSecretStore>();
}

bool secretServiceReachable(QString* why)
{
    auto say = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    // A private connection, dropped afterwards: the shared one would keep
    // whatever bus it found first for the life of the process.
    const QString name = QStringLiteral("quorvel-secret-probe");
    bool reachable = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        if (!bus.isConnected()) {
            QDBusConnection::disconnectFromBus(name);
            return say(QStringLiteral("no D-Bus user bus"));
        }
        QDBusConnectionInterface* daemon = bus.interface();
        if (daemon && daemon->isServiceRegistered(kSecretService).value()) {
            reachable = true;
        } else {
            const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
                QStringLiteral("ListActivatableNames"));
            const QDBusReply<QStringList> names = bus.call(call, QDBus::Block, 5000);
            reachable = names.isValid() && names.value().contains(kSecretService);
        }
    }
    QDBusConnection::disconnectFromBus(name);
    if (!reachable)
        return say(QStringLiteral("no Secret Service on the user bus"));
    return true;
}

// ---------------------------------------------------------------------------

SecretResult MemorySecretStore::store(const QString& account, const QString& secret)
{
    if (m_refusing)
        return SecretResult::failure(SecretResult::Status::Refused, QStringLiteral("The keyring is locked."));
    m_secrets.insert(account, secret);
    return {};
}

SecretResult MemorySecretStore::load(const QString& account)
{
    if (m_refusing)
        return SecretResult::failure(SecretResult::Status::Refused, QStringLiteral("The keyring is locked."));
    const auto it = m_secrets.constFind(account);
    if (it == m_secrets.constEnd())
        return SecretResult::failure(SecretResult::Status::NotFound, QStringLiteral("No such secret."));
    return { SecretResult::Status::Ok, *it, QString() };
}

SecretResult MemorySecretStore::remove(const QString& account)
{
    if (m_refusing)
        return SecretResult::failure(SecretResult::Status::Refused, QStringLiteral("The keyring is locked."));
    m_secrets.remove(account);
    return {};
}

// ---------------------------------------------------------------------------

QString FileSecretStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/secrets");
}

FileSecretStore::FileSecretStore(QString path)
    : m_path(std::move(path))
{
}

// One secret a line: the account and the secret, each in base64, a blank between.
bool FileSecretStore::read(QHash<QString, QString>* secrets, QString* error) const
{
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("[%1] cannot be read: %2").arg(m_path, file.errorString());
        return false;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const int blank = int(line.indexOf(' '));
        if (line.startsWith('#') || blank <= 0)
            continue;
        secrets->insert(QString::fromUtf8(QByteArray::fromBase64(line.left(blank))),
            QString::fromUtf8(QByteArray::fromBase64(line.mid(blank + 1).trimmed())));
    }
    return true;
}

SecretResult FileSecretStore::write(const QHash<QString, QString>& secrets) const
{
    const QFileInfo info(m_path);
    QDir folder = info.dir();
    if (!folder.exists() && !folder.mkpath(QStringLiteral(".")))
        return SecretResult::failure(
            SecretResult::Status::Failed, QStringLiteral("[%1] cannot be created").arg(folder.path()));
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QByteArray bytes = "# Quorvel passwords: account and secret, base64\n";
    QStringList accounts = secrets.keys();
    accounts.sort();
    for (const QString& account : accounts)
        bytes += account.toUtf8().toBase64() + ' ' + secrets.value(account).toUtf8().toBase64() + '\n';

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return SecretResult::failure(SecretResult::Status::Failed,
            QStringLiteral("[%1] cannot be written: %2").arg(m_path, file.errorString()));
    // The temporary file gets the mode before a byte is written into it.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return SecretResult::failure(SecretResult::Status::Failed,
            QStringLiteral("[%1] cannot be written: %2").arg(m_path, file.errorString()));
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    return {};
}

SecretResult FileSecretStore::store(const QString& account, const QString& secret)
{
    QHash<QString, QString> secrets;
    QString error;
    if (!read(&secrets, &error))
        return SecretResult::failure(SecretResult::Status::Failed, error);
    secrets.insert(account, secret);
    return write(secrets);
}

SecretResult FileSecretStore::load(const QString& account)
{
    QHash<QString, QString> secrets;
    QString error;
    if (!read(&secrets, &error))
        return SecretResult::failure(SecretResult::Status::Failed, error);
    const auto it = secrets.constFind(account);
    if (it == secrets.constEnd())
        return SecretResult::failure(SecretResult::Status::NotFound, QStringLiteral("No such secret."));
    return { SecretResult::Status::Ok, *it, QString() };
}

SecretResult FileSecretStore::remove(const QString& account)
{
    QHash<QString, QString> secrets;
    QString error;
    if (!read(&secrets, &error))
        return SecretResult::failure(SecretResult::Status::Failed, error);
    if (!secrets.remove(account))
        return {};
    return write(secrets);
}

// ---------------------------------------------------------------------------

namespace {

// Runs a keyring job to its end or to the deadline, the event loop running.
// A job that outlives the deadline deletes itself whenever it ends.
SecretResult runJob(QKeychain::Job* job, int timeoutMs, const std::function<void(QKeychain::Job*)>& take = {})
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QPointer<QKeychain::Job> guard = job;
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    job->start();
    if (!finished)
        loop.exec();
    if (!guard)
        return SecretResult::failure(SecretResult::Status::Failed, QStringLiteral("The keyring went away."));
    if (!finished) {
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
        return SecretResult::failure(
            SecretResult::Status::Failed, QStringLiteral("The keyring did not answer."));
    }
    const std::unique_ptr<QKeychain::Job> owned(job);
    switch (job->error()) {
    case QKeychain::NoError:
        if (take)
            take(job);
        return {};
    case QKeychain::EntryNotFound:
        return SecretResult::failure(SecretResult::Status::NotFound, job->errorString());
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return SecretResult::failure(SecretResult::Status::Refused, job->errorString());
    default:
        return SecretResult::failure(SecretResult::Status::Failed, job->errorString());
    }
}

} // namespace

KeyringSecretStore::KeyringSecretStore(QString service)
    : m_service(std::move(service))
{
}

SecretResult KeyringSecretStore::store(const QString& account, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(account);
    job->setTextData(secret);
    SecretResult result = runJob(job, m_timeoutMs);
    // A keyring that will not take the secret is a refusal whatever it calls it.
    if (!result.ok())
        result.status = SecretResult::Status::Refused;
    return result;
}

SecretResult KeyringSecretStore::load(const QString& account)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(account);
    QString value;
    SecretResult result = runJob(job, m_timeoutMs,
        [&](QKeychain::Job* done) { value = static_cast<QKeychain::ReadPasswordJob*>(done)->textData(); });
    result.value = value;
    return result;
}

SecretResult KeyringSecretStore::remove(const QString& account)
{
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(account);
    SecretResult result = runJob(job, m_timeoutMs);
    if (result.status == SecretResult::Status::NotFound)
        return {};
    return result;
}
