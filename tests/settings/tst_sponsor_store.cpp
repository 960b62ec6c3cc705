/*
 * Runs the sponsor store against a fake purchase service, with the edition and the time supplied
 * by callbacks. A load or purchase puts the store into a waiting state; the test then gives the
 * answer through the fake and reads the products, error text and thank-you flag. Products must be
 * loaded before a purchase, because purchase() is given one that the store holds.
 */
#include "settings/SponsorStore.h"

#include "FakeTipPurchasing.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// A fixed time in UTC keeps the retry tests independent of the machine's clock and zone.
const QDateTime start(QDate(2026, 5, 1), QTime(10, 0), QTimeZone::utc());

// The store comes last because it is given the address of the fake and callbacks that read the
// members above it. They are read at each call, so a test can change the edition or the time
// later.
struct Store {
    FakeTipPurchasing purchasing;
    bool storeEdition = true;
    QDateTime now = start;
    SponsorStore store{&purchasing, [this] { return storeEdition; }, [this] { return now; }};

    void loadWith(const QList<TipProduct>& products) {
        // The load is forced, so it asks even when products are there already or a recent failure
        // would hold it back. The answer needs a request that is waiting.
        store.load(true);
        purchasing.answerProducts(products);
    }
};

const QList<TipProduct> allFour{tipProduct("small", "¥6"), tipProduct("medium", "¥12"),
                                tipProduct("large", "¥30"), tipProduct("huge", "¥68")};

} // namespace

class SponsorStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theEditionComesFromTheChannelThenTheReceipt_data() {
        QTest::addColumn<QVariant>("channel");
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<bool>("storeEdition");
        // A channel of exactly "mas" or "direct" settles the matter, whatever the receipt says.
        // With any other value the receipt decides.
        QTest::newRow("mas without receipt") << QVariant(QStringLiteral("mas")) << false << true;
        QTest::newRow("direct with receipt") << QVariant(QStringLiteral("direct")) << true << false;
        // The comparison is case-sensitive, so "MAS" is an unknown channel and the answer follows
        // the receipt: true here, false in the next row.
        QTest::newRow("capitals, receipt") << QVariant(QStringLiteral("MAS")) << true << true;
        QTest::newRow("capitals, none") << QVariant(QStringLiteral("MAS")) << false << false;
        QTest::newRow("empty, receipt") << QVariant(QString()) << true << true;
        QTest::newRow("number, receipt") << QVariant(1) << true << true;
        // An invalid variant means that the key is left out of the map altogether.
        QTest::newRow("absent, none") << QVariant() << false << false;
    }

    void theEditionComesFromTheChannelThenTheReceipt() {
        QFETCH(QVariant, channel);
        QFETCH(bool, receipt);
        QFETCH(bool, storeEdition);
        QTemporaryDir folder;
        const QString receiptPath = folder.filePath(QStringLiteral("receipt"));
        if (receipt) {
            QFile file(receiptPath);
            // Opening for writing creates an empty file. Its presence is enough, as nothing is
            // written into it.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVariantMap info;
        if (channel.isValid())
            info.insert(QStringLiteral("NXDistributionChannel"), channel);
        QCOMPARE(isAppStoreDistribution(info, receiptPath), storeEdition);
        // This build is the direct edition.
        QVERIFY(!isAppStoreDistribution());
    }

    void theDirectEditionAsksForNothing() {
        Store fixture;
        fixture.storeEdition = false;
        QSignalSpy changes(&fixture.store, &SponsorStore::changed);
        fixture.store.loadIfNeeded();
        // Even a forced load must not get past the edition check.
        fixture.store.load(true);
        QVERIFY(fixture.purchasing.productRequests.isEmpty());
        QVERIFY(!fixture.store.isLoading());
        // No attempt is recorded either, since nothing was asked.
        QVERIFY(!fixture.store.lastLoadAttempt());
        QCOMPARE(changes.count(), 0);

        // The program's own store has no purchase service at all.
        SponsorStore::shared().loadIfNeeded();
        QVERIFY(!SponsorStore::shared().isLoading());
        QVERIFY(!SponsorStore::shared().lastLoadAttempt());
    }

    void productsAreMatchedToTiers() {
        Store fixture;
        fixture.store.loadIfNeeded();
        QVERIFY(fixture.store.isLoading());
        // One request names all the products at once, not one request per tier.
        QCOMPARE(fixture.purchasing.productRequests, QList<QStringList>{allProductIDs()});
        // Three of four, in another order, one twice (the first counts), one unknown.
        fixture.purchasing.answerProducts({tipProduct("huge", "¥68"), tipProduct("small", "¥6"),
                                           tipProduct("small", "¥7"), tipProduct("other", "¥1"),
                                           tipProduct("medium", "¥12")});
        QVERIFY(!fixture.store.isLoading());
        QVERIFY(fixture.store.hasLoaded());
        // Five answers less the second "small" and the unknown "other" leave three.
        QCOMPARE(fixture.store.products().size(), 3);
        QCOMPARE(fixture.store.product(SponsorTier::small)->displayPrice, QStringLiteral("¥6"));
        QVERIFY(!fixture.store.product(SponsorTier::large));

        // Loaded: only a forced load asks again.
        fixture.store.loadIfNeeded();
        // Without the argument load() is not forced and stops at the loaded state, just as
        // loadIfNeeded() does.
        fixture.store.load();
        QCOMPARE(fixture.purchasing.productRequests.size(), 1);
        fixture.loadWith(allFour);
        QCOMPARE(fixture.store.products().size(), 4);
    }

    void anEmptyAnswerStillCountsAsLoaded() {
        Store fixture;
        fixture.loadWith({});
        // Success with no products is still an answer. If it did not count, every later
        // loadIfNeeded() would ask again.
        QVERIFY(fixture.store.hasLoaded());
        QVERIFY(fixture.store.products().isEmpty());
        fixture.store.loadIfNeeded();
        QCOMPARE(fixture.purchasing.productRequests.size(), 1);
    }

    void aFailedLoadIsRetriedAfterThirtySeconds_data() {
        QTest::addColumn<int>("secondsLater");
        QTest::addColumn<bool>("asksAgain");
        QTest::newRow("29 s") << 29 << false;
        // The limit is inclusive: at exactly 30 seconds the store asks again.
        QTest::newRow("30 s") << 30 << true;
        // With the clock set back the elapsed time is -60 seconds, which is below 30, so the store
        // goes on waiting.
        QTest::newRow("clock set back") << -60 << false;
    }

    void aFailedLoadIsRetriedAfterThirtySeconds() {
        QFETCH(int, secondsLater);
        QFETCH(bool, asksAgain);
        Store fixture;
        fixture.store.loadIfNeeded();
        // The second argument makes this a failure, which is not the same as an empty answer.
        fixture.purchasing.answerProducts({}, QStringLiteral("无法连接到 App Store"));
        QCOMPARE(fixture.store.errorMessage(), QStringLiteral("无法连接到 App Store"));
        QVERIFY(!fixture.store.hasLoaded());
        QVERIFY(!fixture.store.isLoading());

        fixture.now = start.addSecs(secondsLater);
        fixture.store.loadIfNeeded();
        QCOMPARE(fixture.purchasing.productRequests.size(), asksAgain ? 2 : 1);
        // A forced load is never held back; its success leaves the old failure text.
        if (!asksAgain) {
            fixture.loadWith(allFour);
            QCOMPARE(fixture.store.products().size(), 4);
            QCOMPARE(fixture.store.errorMessage(), QStringLiteral("无法连接到 App Store"));
        }
    }

    void purchaseOutcomes_data() {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<bool>("thankYou");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("error");
        using O = TipPurchasing::Outcome;
        // Only a verified purchase is finished and thanked for. An unverified or pending one is
        // left unfinished and explains itself in the error text.
        QTest::newRow("verified") << int(O::verified) << QString() << true << true << QString();
        QTest::newRow("unverified") << int(O::unverified) << QString() << false << false
                                    << QStringLiteral("交易校验失败，请稍后重试。");
        // Cancelling is the user's own choice, so no error is shown.
        QTest::newRow("cancelled")
            << int(O::userCancelled) << QString() << false << false << QString();
        QTest::newRow("pending") << int(O::pending) << QString() << false << false
                                 << QStringLiteral("购买需要家长批准，已提交。");
        QTest::newRow("thrown") << int(O::other) << QStringLiteral("网络错误") << false << false
                                << QStringLiteral("网络错误");
    }

    void purchaseOutcomes() {
        QFETCH(int, outcome);
        QFETCH(QString, thrown);
        QFETCH(bool, thankYou);
        QFETCH(bool, finished);
        QFETCH(QString, error);
        Store fixture;
        fixture.store.loadIfNeeded();
        // A failure followed by a forced success leaves the old text in place, so there is
        // something for the purchase to clear.
        fixture.purchasing.answerProducts({}, QStringLiteral("earlier failure"));
        fixture.loadWith(allFour);

        // The product is dereferenced without a check, which relies on the load above having
        // filled all four tiers.
        fixture.store.purchase(*fixture.store.product(SponsorTier::large));
        QVERIFY(fixture.store.isPurchasing());
        QVERIFY(!fixture.store.errorMessage()); // cleared when a purchase begins
        // A second click while the first waits is ignored.
        fixture.store.purchase(*fixture.store.product(SponsorTier::small));
        QCOMPARE(fixture.purchasing.purchases,
                 QList<QString>{QStringLiteral("com.norvexa.vistrel.sponsor.large")});

        // A null string in the row means that nothing was thrown and becomes an empty optional.
        // The text of the last row is passed on as the error.
        fixture.purchasing.answerPurchase(static_cast<TipPurchasing::Outcome>(outcome),
                                          thrown.isNull() ? std::nullopt : std::optional(thrown));
        QVERIFY(!fixture.store.isPurchasing());
        QCOMPARE(fixture.store.thankYou(), thankYou);
        QCOMPARE(!fixture.purchasing.finished.isEmpty(), finished);
        // A missing error and an empty one compare alike here, so rows without an error can use
        // QString().
        QCOMPARE(fixture.store.errorMessage().value_or(QString()), error);
    }

    void theThankYouLastsThroughLaterPurchases() {
        Store fixture;
        fixture.loadWith(allFour);
        fixture.store.purchase(*fixture.store.product(SponsorTier::small));
        fixture.purchasing.answerPurchase(TipPurchasing::Outcome::verified);
        // The same tier can be bought again once the first purchase has been answered.
        fixture.store.purchase(*fixture.store.product(SponsorTier::small));
        fixture.purchasing.answerPurchase(TipPurchasing::Outcome::userCancelled);
        // The second purchase was cancelled, yet the thanks for the first one stay.
        QVERIFY(fixture.store.thankYou());
        QVERIFY(!fixture.store.errorMessage());
    }

    void tiersKeepTheirFixedNames() {
        // Products are matched by these exact identifiers, so a changed spelling would leave its
        // tier without a product. The order is checked as well.
        QCOMPARE(allProductIDs(),
                 (QStringList{QStringLiteral("com.norvexa.vistrel.sponsor.small"),
                              QStringLiteral("com.norvexa.vistrel.sponsor.medium"),
                              QStringLiteral("com.norvexa.vistrel.sponsor.large"),
                              QStringLiteral("com.norvexa.vistrel.sponsor.huge")}));
        QCOMPARE(cupLetter(SponsorTier::huge), QStringLiteral("U"));
        // Raw names are case-sensitive, and an unknown one gives no tier instead of a default.
        QCOMPARE(fromRaw<SponsorTier>(u"Huge"), std::nullopt);
    }
};

QTEST_MAIN(SponsorStoreTest)
#include "tst_sponsor_store.moc"
