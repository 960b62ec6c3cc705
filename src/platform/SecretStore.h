// Secrets kept by the desktop's keyring, addressed by a service and an account name.
//
// Every operation answers through its callback on the caller's thread, later (never from
// inside the call), so callers can rely on one order whatever the back end does.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class SecretStore {
public:
    enum class ReadStatus {
        found,
        notFound,
        // No keyring answers, it is locked, or it refused: a missing secret cannot be told
        // apart from an unreadable one, so callers must not treat this as "not set".
        unavailable,
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::unavailable;
        QByteArray data;
    };
    using ReadCallback = std::function<void(const ReadResult&)>;
    // True only when the keyring confirmed the change.
    using WriteCallback = std::function<void(bool ok)>;

    virtual ~SecretStore() = default;

    virtual void read(const QString& service, const QString& account, ReadCallback done) = 0;
    // Creates or replaces the item.
    virtual void write(const QString& service, const QString& account, const QByteArray& data,
                       WriteCallback done) = 0;
    // Removing an item that does not exist succeeds.
    virtual void remove(const QString& service, const QString& account, WriteCallback done) = 0;
};
