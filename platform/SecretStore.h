#pragma once
// Where passwords live: never in the settings file. Each secret is kept under
// an account name; the settings keep only a marker saying "look it up".
//
// Backends:
// - the desktop keyring (the Secret Service on the user's D-Bus), through
//   QtKeychain, never with its clear-text fallback;
// - where no keyring can be reached, a file of our own, mode 0600 in a 0700
//   folder, written atomically; callers tell the user once where it is;
// - in memory, for tests.
//
// Calls are synchronous for the caller: a keyring job runs while the event
// loop keeps going, bounded by a deadline.
#include <QHash>
#include <QString>
#include <memory>

struct SecretResult {
    enum class Status {
        Ok,
        NotFound, // load only: no secret under that account
        Refused, // the keyring said no: locked, dismissed, access denied
        Failed, // anything else: no answer, a file that cannot be written
    };
    Status status = Status::Ok;
    QString value; // the secret, for a good load
    QString error; // for the user, when not Ok

    bool ok() const { return status == Status::Ok; }
    static SecretResult failure(Status status, const QString& error) { return { status, QString(), error }; }
};

class SecretStore {
public:
    enum class Kind { Keyring, File, Memory };

    virtual ~SecretStore();

    virtual Kind kind() const = 0;
    // Where the secrets are kept, in words for the user (a file path for a file).
    virtual QString place() const = 0;

    virtual SecretResult store(const QString& account, const QString& secret) = 0;
    virtual SecretResult load(const QString& account) = 0;
    // Removing what is not there succeeds.
    virtual SecretResult remove(const QString& account) = 0;

    // The process-wide store: chosen on first use (the keyring when a Secret
    // Service answers on the user's bus, else the file).
    static SecretStore& instance();
    // Replaces the process-wide store (tests); nullptr chooses again on next use.
    static void setInstance(std::unique_ptr<SecretStore> store);
    static std::unique_ptr<SecretStore> chooseBackend();
};

// Whether a Secret Service is registered on the user's D-Bus, or can be
// started there; `why` says what is missing when not.
bool secretServiceReachable(QString* why = nullptr);

class MemorySecretStore : public SecretStore {
public:
    Kind kind() const override { return Kind::Memory; }
    QString place() const override { return QStringLiteral("memory"); }
    SecretResult store(const QString& account, const QString& secret) override;
    SecretResult load(const QString& account) override;
    SecretResult remove(const QString& account) override;

    // What a test can look at, and a way to make the next calls fail as a
    // locked keyring would.
    const QHash<QString, QString>& secrets() const { return m_secrets; }
    void setRefusing(bool refusing) { m_refusing = refusing; }

private:
    QHash<QString, QString> m_secrets;
    bool m_refusing = false;
};

class FileSecretStore : public SecretStore {
public:
    // The file below the user's data folder.
    static QString defaultPath();
    explicit FileSecretStore(QString path = defaultPath());

    Kind kind() const override { return Kind::File; }
    QString place() const override { return m_path; }
    SecretResult store(const QString& account, const QString& secret) override;
    SecretResult load(const QString& account) override;
    SecretResult remove(const QString& account) override;

private:
    bool read(QHash<QString, QString>* secrets, QString* error) const;
    SecretResult write(const QHash<QString, QString>& secrets) const;

    QString m_path;
};

class KeyringSecretStore : public SecretStore {
public:
    explicit KeyringSecretStore(QString service = QStringLiteral("Quorvel"));

    Kind kind() const override { return Kind::Keyring; }
    QString place() const override { return QStringLiteral("the desktop keyring"); }
    SecretResult store(const QString& account, const QString& secret) override;
    SecretResult load(const QString& account) override;
    SecretResult remove(const QString& account) override;

    // How long a job may take; a keyring that asks the user to unlock it waits for them.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

private:
    QString m_service;
    int m_timeoutMs = 120000;
};
