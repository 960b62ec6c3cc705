// The keyring store against a real Secret Service (GNOME Keyring on a private bus).
#include "platform/keychain/QtKeychainSecretStore.h"
#include "support/AwaitAnswer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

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

const QString secretsName = QStringLiteral("org.freedesktop.secrets");

// Starts a new keyring daemon in place of the one the test's bus runs, on the same files and
// unlocked with the same password, as a desktop does when the daemon crashes or is updated.
// It takes the old one's environment (the test process has a home of its own), and replaces
// it in one step so the bus never starts a locked one on demand in between.
bool restartKeyringDaemon() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    const QDBusReply<uint> pid = bus->servicePid(secretsName);
    if (!pid.isValid() || pid.value() == 0)
        return false;
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid.value()));
    if (!environ.open(QIODevice::ReadOnly))
        return false;
    QProcessEnvironment environment;
    for (const QByteArray& entry : environ.readAll().split('\0')) {
        if (const qsizetype equals = entry.indexOf('='); equals > 0)
            environment.insert(QString::fromLocal8Bit(entry.left(equals)),
                               QString::fromLocal8Bit(entry.mid(equals + 1)));
    }
    QProcess daemon;
    daemon.setProcessEnvironment(environment);
    daemon.start(QStringLiteral("gnome-keyring-daemon"),
                 {QStringLiteral("--replace"), QStringLiteral("--unlock"),
                  QStringLiteral("--components=secrets")});
    daemon.write("vistrel-test");
    daemon.closeWriteChannel();
    // The daemon forks; its first process ends once the new one answers on the bus.
    if (!daemon.waitForFinished(20'000) || daemon.exitCode() != 0)
        return false;
    return QTest::qWaitFor(
        [&] {
            const QDBusReply<uint> now = bus->servicePid(secretsName);
            return now.isValid() && now.value() != pid.value() &&
                   ::kill(pid_t(pid.value()), 0) != 0;
        },
        20'000);
}

} // namespace

class SecretStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingItemIsNotFound();
    void writeReplaceRemove();
    void accountsAreIndependent();
    void keepsWorkingAfterTheKeyringDaemonRestarts();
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

void SecretStoreTest::keepsWorkingAfterTheKeyringDaemonRestarts() {
    QCOMPARE(writeItem("restart.slot", "before"), true);
    QCOMPARE(readItem("restart.slot")->data, "before");
    QVERIFY(restartKeyringDaemon());

    const auto kept = readItem("restart.slot");
    QVERIFY(kept);
    QCOMPARE(kept->status, SecretStore::ReadStatus::found);
    QCOMPARE(kept->data, "before");
    QCOMPARE(writeItem("restart.slot", "after"), true);
    QCOMPARE(readItem("restart.slot")->data, "after");
    QCOMPARE(removeItem("restart.slot"), true);
    QCOMPARE(readItem("restart.slot")->status, SecretStore::ReadStatus::notFound);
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
