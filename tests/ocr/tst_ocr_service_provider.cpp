/*
 * Feeds encoded image bytes to the service provider and follows each request until it ends in a
 * result window or in a problem text. The provider answers through a callback, which fills a
 * shared record while the test keeps the event loop turning. Some tests pass their own functions
 * for recognising, showing and reporting, while others run the provider as it is by default; the
 * size limits are checked on the decoder directly. Open windows belong to the whole process, so
 * they are closed after each test, which lets the next one count from zero.
 */
#include "ocr/OCRError.h"
#include "ocr/result/TextResultModel.h"
#include "ocr/result/TextResultWindow.h"
#include "ocr/services/HandedImage.h"
#include "ocr/services/OCRServiceProvider.h"
#include "support/EarlierEvents.h"
#include "support/TestImages.h"

#include <QApplication>
#include <QTest>
#include <QtConcurrentRun>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// The 420 by 90 canvas is compared again after recognition and in the result windows, so a change
// of size here must be made there too.
QImage helloImage() {
    return textImage({420, 90}, {10, 10, 400, 70}, 36, QStringLiteral("Hello Vistrel"));
}

// How the provider answered that the request ended, once it answered.
struct StartAnswer {
    // Kept apart from the problem because a success carries no problem: without this flag it would
    // look like a request still running.
    bool answered = false;
    std::optional<QString> problem;
};

// The callback shares ownership of the answer, so one that comes after the waiting test has given
// up still writes to live memory.
std::shared_ptr<StartAnswer> startRecognition(OCRServiceProvider& provider,
                                              const QByteArray& bytes) {
    auto answer = std::make_shared<StartAnswer>();
    provider.recognizeImage(bytes, [answer](const std::optional<QString>& problem) {
        answer->answered = true;
        answer->problem = problem;
    });
    return answer;
}

// Shown, or the reason it was not.
std::optional<QString> startAndWait(OCRServiceProvider& provider, const QByteArray& bytes) {
    const auto answer = startRecognition(provider, bytes);
    // Waiting this way processes events, which the answer needs to arrive. A timeout becomes a
    // problem text of its own, so it matches neither a success nor an expected message.
    if (!QTest::qWaitFor([&] { return answer->answered; }, 120'000))
        return QStringLiteral("no answer");
    return answer->problem;
}

} // namespace

class ServiceProviderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        for (TextResultWindow* window : TextResultWindow::openWindows())
            window->close();
        // Deferred deletions normally wait until control returns to an event loop. Asking for that
        // event type delivers them here, before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void bytesWithoutAnImageAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("just some words, no picture");
        QTest::newRow("empty") << QByteArray();
        // Forty bytes keep the 8-byte PNG signature and the 25-byte header chunk but no pixels, so
        // the data begins like a real picture and then breaks off.
        QTest::newRow("truncated png") << encoded(helloImage()).left(40);
    }
    void bytesWithoutAnImageAreRefused() {
        QFETCH(QByteArray, bytes);
        OCRServiceProvider provider;
        QCOMPARE(startAndWait(provider, bytes), QStringLiteral("未在所选内容中找到图片。"));
        // Checked before the windows: while work still runs, an empty list could be read just
        // before a window opens.
        QVERIFY(backgroundWorkHasSettled());
        QVERIFY(TextResultWindow::openWindows().isEmpty());
    }

    void oversizedImagesAreRefusedBeforeDecoding() {
        QByteArray tooLong(maximumHandedImageBytes + 1, '\0');
        // The decoder returns either the image or the text of the problem, never both.
        QVERIFY(std::holds_alternative<QString>(decodeHandedImage(tooLong)));
        // A small file that claims a vast canvas: refused from its header alone.
        const QImage wide(20000, 6000, QImage::Format_Mono);
        // The canvas has 120,000,000 pixels, yet at one bit each it takes only 15 MB here. The
        // check tells a failed allocation apart from a refusal by the decoder.
        QVERIFY(!wide.isNull());
        const auto decoded = decodeHandedImage(encoded(wide));
        QVERIFY(std::holds_alternative<QString>(decoded));
        QCOMPARE(std::get<QString>(decoded), QStringLiteral("图片的像素过多，无法识别。"));
    }

    // Qt refuses images over 128 MB unless its limit for the whole process is raised; handed
    // images are bounded by their own pixel count instead, whatever ran before.
    void imagesUpToTheirPixelBoundDecode_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("problem");
        // 11520 by 3240 at four bytes a pixel is 149,299,200 bytes, above Qt's own limit. The next
        // two rows sit on either side of the bound: 100,000,000 pixels pass and 100,010,000 do
        // not.
        QTest::newRow("three wide screens") << QSize(11520, 3240) << QString();
        QTest::newRow("at the bound") << QSize(10000, 10000) << QString();
        QTest::newRow("past the bound")
            << QSize(10001, 10000) << QStringLiteral("图片的像素过多，无法识别。");
    }
    void imagesUpToTheirPixelBoundDecode() {
        QFETCH(QSize, size);
        QFETCH(QString, problem);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QByteArray png = encoded(image);
        // Frees the source, 400 MB at the bound, before decoding allocates as much again.
        image = QImage();
        const auto decoded = decodeHandedImage(png);
        if (problem.isEmpty()) {
            // The message asks get_if first, since std::get throws when the variant holds the
            // image.
            QVERIFY2(std::holds_alternative<QImage>(decoded),
                     qPrintable(std::get_if<QString>(&decoded) ? std::get<QString>(decoded)
                                                               : QString()));
            QCOMPARE(std::get<QImage>(decoded).size(), size);
        } else {
            QCOMPARE(std::get<QString>(decoded), problem);
        }
    }

    // The decoding of a large screenshot does not hold up the interface: the provider answers
    // through the event loop, never inside the call.
    void theImageIsDecodedOffTheInterfaceThread() {
        QList<QImage> recognised;
        OCRServiceProvider provider({[&recognised](const QImage& image) {
                                         recognised.append(image);
                                         return QtConcurrent::run([] { return OCRResult(); });
                                     },
                                     [](const QImage&, const OCRResult&) {},
                                     [](const QString&) {}});
        const auto answer = startRecognition(provider, encoded(helloImage()));
        // Both checks must follow the call directly, before any event is processed, or they would
        // no longer show that the call itself returned without an answer.
        QVERIFY(!answer->answered);
        QVERIFY(recognised.isEmpty());
        QTRY_VERIFY(answer->answered);
        QCOMPARE(answer->problem, std::nullopt);
        QCOMPARE(recognised.size(), 1);
        QCOMPARE(recognised.first().size(), QSize(420, 90));
    }

    void twoImagesOpenTwoWindowsWithTheirText() {
        OCRServiceProvider provider;
        const QByteArray png = encoded(helloImage());
        QCOMPARE(startAndWait(provider, png), std::nullopt);
        QCOMPARE(startAndWait(provider, encoded(helloImage(), "JPEG")), std::nullopt);
        // Polled rather than read once, so a window that appears after its answer still counts.
        QTRY_COMPARE_WITH_TIMEOUT(TextResultWindow::openWindows().size(), 2, 120'000);
        for (TextResultWindow* window : TextResultWindow::openWindows()) {
            QVERIFY(window->isVisible());
            // Only one word has to be right, so a misread letter elsewhere in the line does not
            // fail the test.
            QVERIFY2(window->model().text().contains(QStringLiteral("Vistrel")),
                     qPrintable(window->model().text()));
            QCOMPARE(window->model().sourceImage().size(), QSize(420, 90));
        }
        TextResultWindow::openWindows().first()->close();
        // Read without processing events: a closed window must leave the list at once, not when it
        // is deleted.
        QCOMPARE(TextResultWindow::openWindows().size(), 1);
    }

    // The caller hears what the message at the pointer says, so "vistrel ocr FILE" fails with
    // the packages to install when the engine is missing, as the editor says.
    void aFailedRecognitionIsAnsweredAndShownInTheSameWords_data() {
        QTest::addColumn<bool>("engineReason");
        QTest::addColumn<QString>("said");
        QTest::newRow("the engine's reason")
            << true << QStringLiteral("文字识别引擎无法载入，请安装 libtesseract5 软件包后重试");
        QTest::newRow("no reason given") << false << QStringLiteral("文字识别失败。");
    }
    void aFailedRecognitionIsAnsweredAndShownInTheSameWords() {
        QFETCH(bool, engineReason);
        QFETCH(QString, said);
        QStringList toasts;
        OCRServiceProvider provider(
            {[engineReason, said](const QImage&) {
                 // The exception is thrown on a pool thread and travels inside the future. The
                 // words of an OCRError come through unchanged, while "out of memory" is replaced
                 // by the general sentence.
                 return QtConcurrent::run([engineReason, said]() -> OCRResult {
                     if (engineReason)
                         throw OCRError(said);
                     throw std::runtime_error("out of memory");
                 });
             },
             [](const QImage& image, const OCRResult& result) {
                 showOCRResultWindow(image, result);
             },
             [&toasts](const QString& message) { toasts.append(message); }});
        QCOMPARE(startAndWait(provider, encoded(helloImage())), said);
        QCOMPARE(toasts, QStringList{said});
        QVERIFY(TextResultWindow::openWindows().isEmpty());
    }
};

QTEST_MAIN(ServiceProviderTest)
#include "tst_ocr_service_provider.moc"
