// The credentials of the online translation services, one keyring item per slot.
#pragma once

#include "platform/SecretStore.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class TranslationKeychain {
public:
    enum class Account { deeplAPIKey, baiduAppID, baiduKey, bingAPIKey, bingRegion };

    static inline const QString service = QStringLiteral("com.norvexa.vistrel.translation");
    [[nodiscard]] static QString accountName(Account account);

    // The stored value: empty when the slot was never filled; nullopt when the keyring could
    // not be read, which is not the same as an empty slot.
    using ReadCallback = std::function<void(const std::optional<QString>&)>;
    using ReadManyCallback = std::function<void(const std::optional<QStringList>&)>;
    using WriteCallback = SecretStore::WriteCallback;

    explicit TranslationKeychain(SecretStore& store)
        : store_(store) {}

    // The keychain of the desktop session.
    static TranslationKeychain& shared();

    void read(Account account, ReadCallback done);
    // The slots in the given order, one after another; nullopt as soon as one is unreadable.
    void read(const QList<Account>& accounts, ReadManyCallback done);

    // Trims the value; an empty one removes the item. A value with characters outside printable
    // ASCII is refused (it would end up in a request header). The callback says whether the
    // keyring confirmed the change.
    void write(const QString& value, Account account, WriteCallback done);

private:
    SecretStore& store_;
};

// Keys, app ids and regions: printable ASCII only, so none can add a line to a request header.
[[nodiscard]] bool isValidCredential(const QString& value);
