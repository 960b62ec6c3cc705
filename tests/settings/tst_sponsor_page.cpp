#include "settings/SponsorSettingsView.h"

#include "settings/SponsorQrItem.h"
#include "settings/SponsorStore.h"
#include "settings/SponsorTierCard.h"

#include "FakeTipPurchasing.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

struct SponsorPage {
    FakeTipPurchasing purchasing;
    bool storeEdition;
    SponsorStore store{&purchasing, [this] { return storeEdition; }};
    QList<QUrl> opened;
    std::unique_ptr<SponsorSettingsView> view;

    explicit SponsorPage(bool edition)
        : storeEdition(edition) {}

    SponsorSettingsView&
    open(SponsorSettingsView::ImageSource images = &SponsorSettingsView::resourceImage) {
        view = std::make_unique<SponsorSettingsView>(
            store, storeEdition,
            [this](const QUrl& url) {
                opened.append(url);
                return true;
            },
            nullptr, std::move(images));
        view->show();
        return *view;
    }

    [[nodiscard]] QStringList prices() const {
        QStringList texts;
        for (const SponsorTierCard* card : view->cards())
            texts.append(card->priceText());
        return texts;
    }
    [[nodiscard]] QList<bool> clickable() const {
        QList<bool> enabled;
        for (const SponsorTierCard* card : view->cards())
            enabled.append(card->isEnabled());
        return enabled;
    }
};

QImage code(QColor colour) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class SponsorPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theDirectEditionShowsPlaceholdersWithoutQrFiles() {
        SponsorPage page(false);
        SponsorSettingsView& view = page.open([](const QString&) { return QImage(); });
        QVERIFY(view.cards().isEmpty());
        QCOMPARE(view.qrItems().size(), 2);
        QCOMPARE(view.qrItems().at(0)->captionLabel()->text(), QStringLiteral("支付宝"));
        QCOMPARE(view.qrItems().at(1)->captionLabel()->text(), QStringLiteral("微信支付"));
        for (const SponsorQrItem* item : view.qrItems()) {
            QVERIFY(!item->code()->hasImage());
            QCOMPARE(item->code()->size(), QSize(164, 164));
        }
        // Showing the page asked the store, which asks nothing in this edition.
        QVERIFY(page.purchasing.productRequests.isEmpty());
        QVERIFY(page.purchasing.purchases.isEmpty());
        QVERIFY(!view.thankYouLabel()->isVisible());
        QVERIFY(!view.errorLabel()->isVisible());
        QVERIFY(SponsorSettingsView::resourceImage(QStringLiteral("no-such-code")).isNull());
    }

    void aMissingCodeShowsItsPlaceholderBesideTheOther() {
        SponsorPage page(false);
        SponsorSettingsView& view = page.open([](const QString& name) {
            return name == QLatin1StringView("alipay-qr") ? code(Qt::black) : QImage();
        });
        QVERIFY(view.qrItems().at(0)->code()->hasImage());
        QVERIFY(!view.qrItems().at(1)->code()->hasImage());
        QCOMPARE(view.qrItems().at(0)->code()->size(), view.qrItems().at(1)->code()->size());

        // The code is drawn sharp inside its white margin.
        const QImage drawn = view.qrItems().at(0)->code()->grab().toImage();
        QCOMPARE(drawn.pixelColor(12, 82), QColor(Qt::black));
        QCOMPARE(drawn.pixelColor(4, 82), QColor(Qt::white));
    }

    void cardsFollowTheStoreInTheStoreEdition() {
        SponsorPage page(true);
        SponsorSettingsView& view = page.open();
        // Shown: the load began.
        QCOMPARE(page.purchasing.productRequests.size(), 1);
        QCOMPARE(view.cards().size(), 4);
        QCOMPARE(page.prices(), QStringList(4, QStringLiteral("加载中…")));
        QVERIFY(view.loadingRow()->isVisible());
        QVERIFY(!view.failureRow()->isVisible());

        page.purchasing.answerProducts({}, QStringLiteral("无法连接"));
        QCOMPARE(page.prices(), QStringList(4, QStringLiteral("暂不可用")));
        QCOMPARE(page.clickable(), QList<bool>(4, false));
        QVERIFY(view.failureRow()->isVisible());
        QVERIFY(view.errorLabel()->isVisible());
        QCOMPARE(view.errorLabel()->text(), QStringLiteral("无法连接"));

        QTest::mouseClick(view.reloadButton(), Qt::LeftButton);
        QCOMPARE(page.purchasing.productRequests.size(), 2);
        page.purchasing.answerProducts(
            {tipProduct("small", "¥6"), tipProduct("medium", "¥12"), tipProduct("huge", "¥68")});
        QCOMPARE(page.prices(), (QStringList{QStringLiteral("¥6"), QStringLiteral("¥12"),
                                             QStringLiteral("暂不可用"), QStringLiteral("¥68")}));
        QCOMPARE(page.clickable(), (QList<bool>{true, true, false, true}));
        QVERIFY(!view.failureRow()->isVisible());
        QVERIFY(!view.loadingRow()->isVisible());

        // A click buys once; while it runs no card can be clicked.
        QTest::mouseClick(view.cards().at(1), Qt::LeftButton);
        QCOMPARE(page.purchasing.purchases,
                 QList<QString>{QStringLiteral("com.norvexa.vistrel.sponsor.medium")});
        QCOMPARE(page.clickable(), QList<bool>(4, false));
        QTest::mouseClick(view.cards().at(0), Qt::LeftButton);
        QCOMPARE(page.purchasing.purchases.size(), 1);

        page.purchasing.answerPurchase(TipPurchasing::Outcome::verified);
        QVERIFY(view.thankYouLabel()->isVisible());
        QVERIFY(!view.errorLabel()->isVisible());

        // The store outlives the page: a new page still thanks.
        SponsorSettingsView& again = page.open();
        QVERIFY(again.thankYouLabel()->isVisible());
    }

    void theFailureRowLinksToTheSponsorPage() {
        SponsorPage page(true);
        page.store.load();
        page.purchasing.answerProducts({}, QStringLiteral("无法连接"));
        SponsorSettingsView& view = page.open();
        const auto buttons = view.failureRow()->findChildren<QPushButton*>();
        for (QPushButton* button : buttons) {
            if (button != view.reloadButton())
                QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(page.opened, QList<QUrl>{sponsorPageURL()});
    }
};

QTEST_MAIN(SponsorPageTest)
#include "tst_sponsor_page.moc"
