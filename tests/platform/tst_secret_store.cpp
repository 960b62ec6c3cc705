// The keyring store against a real Secret Service (GNOME Keyring on a private bus).
#include "platform/keychain/QtKeychainSecretStore.h"
#include "support/AwaitAnswer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTest>

namespace {

const QString service = QStringLiteral("com.norvexa.vistrel.test");

std::optional<SecretStore::ReadResult> readItem(const QString& account) {
    return awaitAnswer<SecretStore::ReadResult>(
        [&](auto done) { QtKeychainSecretStore::shared().read(service, account, done); });
}

std::optional<bool> writeItem(const QString& account, const QByteArray& data) {
    return awaitAnswer<bool>(
        [&](auto done) { QtKeychainSecretStore::shared().write(service, account, data, done); });
}

std::optional<bool> removeItem(const QString& account) {
    return awaitAnswer<bool>(
        [&](auto done) { QtKeychainSecretStore::shared().remove(service, account, done); });
}

} // namespace

class SecretStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingItemIsNotFound();
    void writeReplaceRemove();
    void accountsAreIndependent();
    // Last: it leaves the keyring locked.
    void lockedKeyringWhoseUnlockIsDismissedIsUnavailable();
};

void SecretStoreTest::missingItemIsNotFound() {
    const auto read = readItem("never.written");
    QVERIFY(read);
    QCOMPARE(read->status, SecretStore::ReadStatus::notFound);
    QCOMPARE(removeItem("never.written"), true);
}

void SecretStoreTest::writeReplaceRemove() {
    QCOMPARE(writeItem("slot", "first value"), true);
    auto read = readItem("slot");
    QVERIFY(read);
    QCOMPARE(read->status, SecretStore::ReadStatus::found);
    QCOMPARE(read->data, "first value");

    QCOMPARE(writeItem("slot", "second"), true);
    read = readItem("slot");
    QVERIFY(read);
    QCOMPARE(read->data, "second");

    QCOMPARE(removeItem("slot"), true);
    read = readItem("slot");
    QVERIFY(read);
    QCOMPARE(read->status, SecretStore::ReadStatus::notFound);
}

void SecretStoreTest::accountsAreIndependent() {
    QCOMPARE(writeItem("a", "value a"), true);
    QCOMPARE(writeItem("b", "value b"), true);
    QCOMPARE(removeItem("a"), true);
    const auto b = readItem("b");
    QVERIFY(b);
    QCOMPARE(b->data, "value b");
    QCOMPARE(readItem("a")->status, SecretStore::ReadStatus::notFound);
}

void SecretStoreTest::lockedKeyringWhoseUnlockIsDismissedIsUnavailable() {
    QCOMPARE(writeItem("locked.slot", "kept"), true);
    const auto secrets = [](const QString& method, const QVariantList& arguments) {
        QDBusMessage call =
            QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                           "org.freedesktop.Secret.Service", method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call);
    };
    const QDBusMessage alias = secrets("ReadAlias", {QStringLiteral("default")});
    QCOMPARE(alias.type(), QDBusMessage::ReplyMessage);
    const QDBusObjectPath collection = alias.arguments().value(0).value<QDBusObjectPath>();
    const QDBusMessage locked =
        secrets("Lock", {QVariant::fromValue(QList<QDBusObjectPath>{collection})});
    QCOMPARE(locked.type(), QDBusMessage::ReplyMessage);

    // The unlock prompt cannot show here and ends as a dismissed one does: the item is there
    // but could not be read, which is not "never written".
    const auto read = readItem("locked.slot");
    QVERIFY(read);
    QCOMPARE(read->status, SecretStore::ReadStatus::unavailable);
    const auto missing = readItem("never.written");
    QVERIFY(missing);
    QCOMPARE(missing->status, SecretStore::ReadStatus::notFound);
}

QTEST_GUILESS_MAIN(SecretStoreTest)
#include "tst_secret_store.moc"
