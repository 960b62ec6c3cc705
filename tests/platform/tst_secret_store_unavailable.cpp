// The keyring store when no Secret Service answers: failures are reported, never confirmed,
// and the secret is not written anywhere else.
#include "platform/keychain/QtKeychainSecretStore.h"
#include "support/AwaitAnswer.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {

// Without a Secret Service the keyring library gives up only after its own bus timeouts.
template <typename Result, typename Start> std::optional<Result> await(Start start) {
    return awaitAnswer<Result>(start, 60'000);
}

} // namespace

class SecretStoreUnavailableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writeFailsAndLeavesNoCopy();
    void readIsUnavailableNotMissing();
};

void SecretStoreUnavailableTest::writeFailsAndLeavesNoCopy() {
    const QByteArray secret = "vistrel-secret-7f3a9c";
    const auto written = await<bool>([&](auto done) {
        QtKeychainSecretStore::shared().write("com.norvexa.vistrel.test", "deepl.apiKey", secret,
                                              done);
    });
    QCOMPARE(written, false);

    // The whole private test home: settings, data, cache and runtime folders.
    const QString root = QFileInfo(QDir::homePath()).absolutePath();
    QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains(secret), qPrintable(file.fileName()));
    }
}

void SecretStoreUnavailableTest::readIsUnavailableNotMissing() {
    const auto read = await<SecretStore::ReadResult>([&](auto done) {
        QtKeychainSecretStore::shared().read("com.norvexa.vistrel.test", "deepl.apiKey", done);
    });
    QVERIFY(read);
    QCOMPARE(read->status, SecretStore::ReadStatus::unavailable);
}

QTEST_GUILESS_MAIN(SecretStoreUnavailableTest)
#include "tst_secret_store_unavailable.moc"
