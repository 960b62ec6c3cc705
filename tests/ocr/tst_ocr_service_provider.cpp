#include "ocr/OCRError.h"
#include "ocr/result/TextResultModel.h"
#include "ocr/result/TextResultWindow.h"
#include "ocr/services/HandedImage.h"
#include "ocr/services/OCRServiceProvider.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QTest>
#include <QtConcurrent>

namespace {

QByteArray encoded(const QImage& image, const char* format = "PNG") {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage textImage() {
    QImage image(420, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(36);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(10, 10, 400, 70), Qt::AlignVCenter, QStringLiteral("Hello Vistrel"));
    return image;
}

} // namespace

class ServiceProviderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        for (TextResultWindow* window : TextResultWindow::openWindows())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void bytesWithoutAnImageAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("just some words, no picture");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated png") << encoded(textImage()).left(40);
    }
    void bytesWithoutAnImageAreRefused() {
        QFETCH(QByteArray, bytes);
        OCRServiceProvider provider;
        QCOMPARE(provider.recognizeImage(bytes), QStringLiteral("未在所选内容中找到图片。"));
        QTest::qWait(50);
        QVERIFY(TextResultWindow::openWindows().isEmpty());
    }

    void oversizedImagesAreRefusedBeforeDecoding() {
        QByteArray tooLong(maximumHandedImageBytes + 1, '\0');
        QVERIFY(std::holds_alternative<QString>(decodeHandedImage(tooLong)));
        // A small file that claims a vast canvas: refused from its header alone.
        const QImage wide(20000, 6000, QImage::Format_Mono);
        QVERIFY(!wide.isNull());
        const auto decoded = decodeHandedImage(encoded(wide));
        QVERIFY(std::holds_alternative<QString>(decoded));
        QCOMPARE(std::get<QString>(decoded), QStringLiteral("图片的像素过多，无法识别。"));
    }

    void twoImagesOpenTwoWindowsWithTheirText() {
        OCRServiceProvider provider;
        const QByteArray png = encoded(textImage());
        QVERIFY(!provider.recognizeImage(png));
        QVERIFY(!provider.recognizeImage(encoded(textImage(), "JPEG")));
        QTRY_COMPARE_WITH_TIMEOUT(TextResultWindow::openWindows().size(), 2, 120'000);
        for (TextResultWindow* window : TextResultWindow::openWindows()) {
            QVERIFY(window->isVisible());
            QVERIFY2(window->model().text().contains(QStringLiteral("Vistrel")),
                     qPrintable(window->model().text()));
            QCOMPARE(window->model().sourceImage().size(), QSize(420, 90));
        }
        TextResultWindow::openWindows().first()->close();
        QCOMPARE(TextResultWindow::openWindows().size(), 1);
    }

    void aFailedRecognitionShowsAMessageAndNoWindow() {
        QStringList toasts;
        OCRServiceProvider provider(
            {[](const QImage&) {
                 return QtConcurrent::run(
                     []() -> OCRResult { throw OCRError(QStringLiteral("engine missing")); });
             },
             [](const QImage& image, const OCRResult& result) {
                 showOCRResultWindow(image, result);
             },
             [&toasts](const QString& message) { toasts.append(message); }});
        QVERIFY(!provider.recognizeImage(encoded(textImage())));
        QTRY_COMPARE(toasts, QStringList{QStringLiteral("文字识别失败。")});
        QVERIFY(TextResultWindow::openWindows().isEmpty());
    }
};

QTEST_MAIN(ServiceProviderTest)
#include "tst_ocr_service_provider.moc"
