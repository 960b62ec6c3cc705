#include "platform/keychain/QtKeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QLibrary>
#include <QMap>
#include <QObject>

#include <functional>

namespace {

const QString secretServiceName = QStringLiteral("org.freedesktop.secrets");

// libsecret keeps one connection to the Secret Service for the whole process, holding the
// session the daemon opened for it. A restarted daemon knows no such session, so every read
// and write would fail ("The session does not exist") until the process ends; QtKeychain loads
// libsecret itself and never lets go of it. Dropping the connection makes the next call open
// a new one with the daemon that answers now.
void forgetSecretServiceConnection() {
    using Disconnect = void (*)();
    static const auto disconnect = reinterpret_cast<Disconnect>(
        QLibrary::resolve(QStringLiteral("secret-1"), 0, "secret_service_disconnect"));
    if (disconnect)
        disconnect();
}

// QtKeychain would otherwise store the secret in a settings file when no keyring is there.
template <typename Job> Job* makeJob(const QString& service, const QString& account) {
    auto* job = new Job(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
}

// QtKeychain reads through libsecret, which answers a dismissed unlock prompt as if nothing
// were stored. The Secret Service lists locked items by their attributes (QtKeychain's "user"
// and "server"), so a "not found" with such an item left locked is a keyring that stayed shut.
void checkForLockedItem(const QString& service, const QString& account,
                        std::function<void(bool)> done) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        secretServiceName, QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
    static const QMetaType registered = qDBusRegisterMetaType<QMap<QString, QString>>();
    Q_UNUSED(registered);
    QMap<QString, QString> attributes{{QStringLiteral("user"), account},
                                      {QStringLiteral("server"), service}};
    call << QVariant::fromValue(attributes);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher,
        [done = std::move(done)](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusPendingReply<QList<QDBusObjectPath>, QList<QDBusObjectPath>> reply =
                *finished;
            done(!reply.isError() && !reply.argumentAt<1>().isEmpty());
        });
}

} // namespace

QtKeychainSecretStore::QtKeychainSecretStore()
    : keyringRestarts_(
          std::make_unique<QDBusServiceWatcher>(secretServiceName, QDBusConnection::sessionBus(),
                                                QDBusServiceWatcher::WatchForOwnerChange)) {
    QObject::connect(keyringRestarts_.get(), &QDBusServiceWatcher::serviceOwnerChanged,
                     keyringRestarts_.get(),
                     [](const QString&, const QString& oldOwner, const QString&) {
                         if (!oldOwner.isEmpty())
                             forgetSecretServiceConnection();
                     });
}

QtKeychainSecretStore::~QtKeychainSecretStore() = default;

QtKeychainSecretStore& QtKeychainSecretStore::shared() {
    static QtKeychainSecretStore store;
    return store;
}

void QtKeychainSecretStore::read(const QString& service, const QString& account,
                                 ReadCallback done) {
    auto* job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    QObject::connect(
        job, &QKeychain::Job::finished, job,
        [service, account, done = std::move(done)](QKeychain::Job* finished) {
            auto* readJob = static_cast<QKeychain::ReadPasswordJob*>(finished);
            ReadResult result;
            switch (readJob->error()) {
            case QKeychain::NoError:
                result.status = ReadStatus::found;
                result.data = readJob->binaryData();
                break;
            case QKeychain::EntryNotFound:
                checkForLockedItem(service, account, [done](bool locked) {
                    done({locked ? ReadStatus::unavailable : ReadStatus::notFound, {}});
                });
                return;
            default:
                result.status = ReadStatus::unavailable;
                break;
            }
            done(result);
        });
    job->start();
}

void QtKeychainSecretStore::write(const QString& service, const QString& account,
                                  const QByteArray& data, WriteCallback done) {
    auto* job = makeJob<QKeychain::WritePasswordJob>(service, account);
    job->setBinaryData(data);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [done = std::move(done)](QKeychain::Job* finished) {
                         done(finished->error() == QKeychain::NoError);
                     });
    job->start();
}

void QtKeychainSecretStore::remove(const QString& service, const QString& account,
                                   WriteCallback done) {
    auto* job = makeJob<QKeychain::DeletePasswordJob>(service, account);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [done = std::move(done)](QKeychain::Job* finished) {
                         const auto error = finished->error();
                         done(error == QKeychain::NoError || error == QKeychain::EntryNotFound);
                     });
    job->start();
}
