/*
 * Maps each credential slot to a named keyring item and passes reads and writes to the secret
 * store, which answers through callbacks. A single read turns the store's three outcomes into
 * text, empty text or nullopt, and the list read chains single reads so that one finishes before
 * the next starts. Writes trim and check the value first, so a refused one never reaches the
 * store.
 */
#include "ocr/translation/TranslationKeychain.h"

#include "platform/keychain/QtKeychainSecretStore.h"

#include <QStringDecoder>
#include <QTimer>

#include <memory>

// These names identify the stored items: after changing one, a value saved under the old name
// reads as unset.
QString TranslationKeychain::accountName(Account account) {
    switch (account) {
    case Account::deeplAPIKey:
        return QStringLiteral("deepl.apiKey");
    case Account::baiduAppID:
        return QStringLiteral("baidu.appID");
    case Account::baiduKey:
        return QStringLiteral("baidu.key");
    case Account::bingAPIKey:
        return QStringLiteral("bing.apiKey");
    case Account::bingRegion:
        return QStringLiteral("bing.region");
    }
    return {};
}

TranslationKeychain& TranslationKeychain::shared() {
    static TranslationKeychain keychain(QtKeychainSecretStore::shared());
    return keychain;
}

bool isValidCredential(const QString& value) {
    // Space to tilde passes, so "ab c" is valid while a tab, a line feed or "é" (0xE9) is not.
    // Empty text passes too; write() has dealt with it before asking.
    return std::all_of(value.cbegin(), value.cend(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; });
}

void TranslationKeychain::read(Account account, ReadCallback done) {
    store_.read(service, accountName(account),
                [done = std::move(done)](const SecretStore::ReadResult& result) {
                    switch (result.status) {
                    case SecretStore::ReadStatus::notFound:
                        done(QString());
                        return;
                    case SecretStore::ReadStatus::unavailable:
                        done(std::nullopt);
                        return;
                    case SecretStore::ReadStatus::found:
                        break;
                    }
                    // Undecodable data cannot be a key that was typed: read it as unset.
                    QStringDecoder decoder(QStringDecoder::Utf8);
                    // Decode first: hasError() reports on what the decoder has processed so far.
                    const QString text = decoder.decode(result.data);
                    done(decoder.hasError() ? QString() : text);
                });
}

void TranslationKeychain::read(const QList<Account>& accounts, ReadManyCallback done) {
    struct Pending {
        QList<Account> remaining;
        QStringList values;
        ReadManyCallback done;
    };
    auto pending = std::make_shared<Pending>(Pending{accounts, {}, std::move(done)});
    // The step holds itself only weakly, since a strong capture would be a cycle that never frees
    // it. The callback of the read in progress holds the strong reference that keeps the chain
    // alive between answers.
    auto step = std::make_shared<std::function<void()>>();
    *step = [this, pending, weakStep = std::weak_ptr(step)] {
        // An empty account list lands here at once and gives an empty list, not nullopt.
        if (pending->remaining.isEmpty()) {
            pending->done(pending->values);
            return;
        }
        const Account next = pending->remaining.takeFirst();
        read(next, [pending, step = weakStep.lock()](const std::optional<QString>& value) {
            // Ends the chain: the values gathered so far are dropped and the remaining slots are
            // not read.
            if (!value) {
                pending->done(std::nullopt);
                return;
            }
            pending->values.append(*value);
            (*step)();
        });
    };
    (*step)();
}

void TranslationKeychain::write(const QString& value, Account account, WriteCallback done) {
    // Trimming comes before the check, so a line feed pasted after a key is dropped, not refused.
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty()) {
        store_.remove(service, accountName(account), std::move(done));
        return;
    }
    if (!isValidCredential(trimmed)) {
        // Answer later, as the keyring would, so callers see one order of events.
        QTimer::singleShot(0, [done = std::move(done)] { done(false); });
        return;
    }
    store_.write(service, accountName(account), trimmed.toUtf8(), std::move(done));
}
