#include "platform/keychain/QtKeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QObject>

namespace {

// QtKeychain would otherwise store the secret in a settings file when no keyring is there.
template <typename Job> Job* makeJob(const QString& service, const QString& account) {
    auto* job = new Job(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
}

} // namespace

QtKeychainSecretStore& QtKeychainSecretStore::shared() {
    static QtKeychainSecretStore store;
    return store;
}

void QtKeychainSecretStore::read(const QString& service, const QString& account,
                                 ReadCallback done) {
    auto* job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [done = std::move(done)](QKeychain::Job* finished) {
                         auto* readJob = static_cast<QKeychain::ReadPasswordJob*>(finished);
                         ReadResult result;
                         switch (readJob->error()) {
                         case QKeychain::NoError:
                             result.status = ReadStatus::found;
                             result.data = readJob->binaryData();
                             break;
                         case QKeychain::EntryNotFound:
                             result.status = ReadStatus::notFound;
                             break;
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
