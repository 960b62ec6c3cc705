/*
 * Builds the sponsor page from an image source supplied by the test and checks that a code appears
 * only where the source returns an image. A null image stands for a code that is absent.
 */
#include "settings/SponsorSettingsView.h"

#include "settings/SponsorQrItem.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {

// The caller's pointer owns the view, and the returned reference is good only as long as that
// pointer keeps it.
SponsorSettingsView& shown(std::unique_ptr<SponsorSettingsView>& view,
                           SponsorSettingsView::ImageSource images) {
    view = std::make_unique<SponsorSettingsView>(nullptr, std::move(images));
    view->show();
    return *view;
}

// One flat colour, so scaling the image up cannot change the colour of a pixel inside it.
QImage code(QColor colour) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class SponsorPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Builds without the maker's codes show the page, not two empty squares.
    void showsNoCodesWithoutQrFiles() {
        std::unique_ptr<SponsorSettingsView> page;
        SponsorSettingsView& view = shown(page, [](const QString&) { return QImage(); });
        QVERIFY(view.qrItems().isEmpty());
        QVERIFY(!view.findChild<SponsorQrCode*>());
        // A single group title shows that no empty frame is left for the codes.
        QStringList titles;
        for (const QGroupBox* group : view.findChildren<QGroupBox*>())
            titles.append(group->title());
        QCOMPARE(titles, QStringList{QStringLiteral("赞助开发者")});
        QVERIFY(SponsorSettingsView::resourceImage(QStringLiteral("no-such-code")).isNull());
    }

    void showsTheCodesThereAre() {
        std::unique_ptr<SponsorSettingsView> page;
        SponsorSettingsView& view = shown(page, [](const QString& name) {
            return name == QLatin1StringView("wepay-qr") ? code(Qt::black) : QImage();
        });
        QCOMPARE(view.qrItems().size(), 1);
        QCOMPARE(view.qrItems().at(0)->captionLabel()->text(), QStringLiteral("微信支付"));
        QCOMPARE(view.qrItems().at(0)->code()->size(), QSize(164, 164));

        // The code is drawn sharp inside its white margin.
        const QImage drawn = view.qrItems().at(0)->code()->grab().toImage();
        // Row 82 is the middle of the 164 pixels. Column 12 already lies in the code, column 4
        // still in the margin.
        QCOMPARE(drawn.pixelColor(12, 82), QColor(Qt::black));
        QCOMPARE(drawn.pixelColor(4, 82), QColor(Qt::white));
    }
};

QTEST_MAIN(SponsorPageTest)
#include "tst_sponsor_page.moc"
