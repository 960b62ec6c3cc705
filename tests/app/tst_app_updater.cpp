/*
 * Checks when the updater counts as configured: the data rows fill the main dictionary with
 * different feeds and keys, and only the one with two non-empty strings expects true. The last
 * test asks the same of the running build, without a dictionary.
 */
#include "app/AppUpdater.h"

#include <QTest>

class AppUpdaterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void needsBothKeysAsNonEmptyStrings_data() {
        QTest::addColumn<QVariant>("feed");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<bool>("configured");
        const QVariant url(QStringLiteral("https://example.org/appcast.xml"));
        const QVariant key(QStringLiteral("c2lnbmluZyBrZXk="));
        QTest::newRow("both") << url << key << true;
        QTest::newRow("empty key") << url << QVariant(QString()) << false;
        QTest::newRow("missing key") << url << QVariant() << false;
        QTest::newRow("empty feed") << QVariant(QString()) << key << false;
        // QVariant would turn 42, and the one-element list below, into a non-empty string, so the
        // type has to be checked too.
        QTest::newRow("feed not a string") << QVariant(42) << key << false;
        QTest::newRow("key not a string")
            << url << QVariant(QStringList{QStringLiteral("k")}) << false;
    }
    void needsBothKeysAsNonEmptyStrings() {
        QFETCH(QVariant, feed);
        QFETCH(QVariant, key);
        QFETCH(bool, configured);
        InfoDictionaries info;
        // An invalid variant leaves the entry out, unlike an empty string.
        if (feed.isValid())
            info.main.insert(QStringLiteral("SUFeedURL"), feed);
        if (key.isValid())
            info.main.insert(QStringLiteral("SUPublicEDKey"), key);
        QCOMPARE(AppUpdater::isConfigured(info), configured);
    }

    void thisBuildShipsNoUpdater() { QVERIFY(!AppUpdater::isConfigured()); }
};

QTEST_GUILESS_MAIN(AppUpdaterTest)
#include "tst_app_updater.moc"
