// An in-memory keyring for tests: answers later like a real one, and can be made unreadable or
// made to refuse writes.
#pragma once

#include "platform/SecretStore.h"

#include <QHash>
#include <QTimer>

// Keeps secrets in a hash keyed by service and account. Reads, writes and removals act on the hash
// at once, but their callbacks run from a zero timer, so a caller gets its answer only when the
// event loop turns. While `available` is false, reads report unavailable, and writes and removals
// answer false and leave the hash as it was.
class FakeSecretStore final : public SecretStore {
public:
    bool available = true;
    QHash<QString, QByteArray> items; // "service/account" -> data

    [[nodiscard]] static QString itemKey(const QString& service, const QString& account) {
        return service + u'/' + account;
    }

    void read(const QString& service, const QString& account, ReadCallback done) override {
        ReadResult result;
        if (!available)
            result.status = ReadStatus::unavailable;
        else if (const auto it = items.constFind(itemKey(service, account)); it != items.cend())
            result = {ReadStatus::found, *it};
        else
            result.status = ReadStatus::notFound;
        // The result is captured by value, so changing the items before the loop turns does not
        // alter this answer.
        QTimer::singleShot(0, [done = std::move(done), result] { done(result); });
    }
    void write(const QString& service, const QString& account, const QByteArray& data,
               WriteCallback done) override {
        if (available)
            items.insert(itemKey(service, account), data);
        QTimer::singleShot(0, [done = std::move(done), ok = available] { done(ok); });
    }
    void remove(const QString& service, const QString& account, WriteCallback done) override {
        if (available)
            items.remove(itemKey(service, account));
        QTimer::singleShot(0, [done = std::move(done), ok = available] { done(ok); });
    }
};
