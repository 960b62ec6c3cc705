// The secret store of the desktop session: the Secret Service (GNOME Keyring, KWallet) through
// QtKeychain. Nothing is ever written to a plain file when no keyring answers.
#pragma once

#include "platform/SecretStore.h"

#include <memory>

class QDBusServiceWatcher;

class QtKeychainSecretStore final : public SecretStore {
public:
    QtKeychainSecretStore();
    ~QtKeychainSecretStore() override;
    QtKeychainSecretStore(const QtKeychainSecretStore&) = delete;
    QtKeychainSecretStore& operator=(const QtKeychainSecretStore&) = delete;

    static QtKeychainSecretStore& shared();

    void read(const QString& service, const QString& account, ReadCallback done) override;
    void write(const QString& service, const QString& account, const QByteArray& data,
               WriteCallback done) override;
    void remove(const QString& service, const QString& account, WriteCallback done) override;

private:
    std::unique_ptr<QDBusServiceWatcher> keyringRestarts_;
};
