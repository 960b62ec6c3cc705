#include "settings/SponsorSettingsView.h"

#include "settings/SponsorQrItem.h"

#include <QLabel>
#include <QTest>

namespace {

SponsorSettingsView& shown(std::unique_ptr<SponsorSettingsView>& view,
                           SponsorSettingsView::ImageSource images) {
    view = std::make_unique<SponsorSettingsView>(nullptr, std::move(images));
    view->show();
    return *view;
}

QImage code(QColor colour) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class SponsorPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsPlaceholdersWithoutQrFiles() {
        std::unique_ptr<SponsorSettingsView> page;
        SponsorSettingsView& view = shown(page, [](const QString&) { return QImage(); });
        QCOMPARE(view.qrItems().size(), 2);
        QCOMPARE(view.qrItems().at(0)->captionLabel()->text(), QStringLiteral("支付宝"));
        QCOMPARE(view.qrItems().at(1)->captionLabel()->text(), QStringLiteral("微信支付"));
        for (const SponsorQrItem* item : view.qrItems()) {
            QVERIFY(!item->code()->hasImage());
            QCOMPARE(item->code()->size(), QSize(164, 164));
        }
        QVERIFY(SponsorSettingsView::resourceImage(QStringLiteral("no-such-code")).isNull());
    }

    void aMissingCodeShowsItsPlaceholderBesideTheOther() {
        std::unique_ptr<SponsorSettingsView> page;
        SponsorSettingsView& view = shown(page, [](const QString& name) {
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
};

QTEST_MAIN(SponsorPageTest)
#include "tst_sponsor_page.moc"
