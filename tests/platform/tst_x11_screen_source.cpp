// What a screen source grabs: true pixels, through shared memory or the plain request, cut to
// the screen, into a reused image where that is safe, and lent to a recorder without a copy.
#include "platform/ProcessMemory.h"
#include "platform/ScreenSource.h"
#include "support/CoordinateColour.h"
#include "support/ForeignWindow.h"
#include "support/ListedWindow.h"

#include <QFile>
#include <QPainter>
#include <QTest>

#include <thread>
#include <vector>

namespace {

// Whether any mapping of this process holds the address.
bool isMapped(const void* address) {
    const auto at = reinterpret_cast<quintptr>(address);
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
        if (range.size() == 2 && range[0].toULongLong(nullptr, 16) <= at &&
            at < range[1].toULongLong(nullptr, 16))
            return true;
    }
    return false;
}

} // namespace

class X11ScreenSourceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY")); }

    void grabsWindowPixelTrue_data() {
        QTest::addColumn<bool>("sharedMemory");
        QTest::newRow("MIT-SHM") << true;
        QTest::newRow("plain GetImage") << false;
    }

    void grabsWindowPixelTrue() {
        QFETCH(bool, sharedMemory);
        const auto source = createScreenSource({sharedMemory});
        ForeignWindow window(QStringLiteral("quadrants"), QRect(301, 203, 400, 300),
                             QStringLiteral("frameless"));
        QVERIFY(window.id() != 0);
        QTRY_VERIFY(findWindow(*source, window.id()).has_value());
        const WindowInfo info = *findWindow(*source, window.id());
        QCOMPARE(info.frame.size(), QSize(400, 300));

        const QImage image = source->grab(info.frame).image;
        QCOMPARE(image.size(), QSize(400, 300));
        // Each quadrant up to its last pixel, and the first pixel of its neighbours.
        const QList<std::pair<QPoint, QRgb>> samples{
            {{0, 0}, qRgb(255, 0, 0)},       {{199, 149}, qRgb(255, 0, 0)},
            {{200, 0}, qRgb(0, 255, 0)},     {{399, 149}, qRgb(0, 255, 0)},
            {{0, 150}, qRgb(0, 0, 255)},     {{199, 299}, qRgb(0, 0, 255)},
            {{200, 150}, qRgb(255, 255, 0)}, {{399, 299}, qRgb(255, 255, 0)},
        };
        for (const auto& [point, colour] : samples)
            QCOMPARE(QColor(image.pixel(point)), QColor(colour));

        // Drawn onto a layer with alpha the capture stays opaque.
        QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter(&layer).drawImage(0, 0, image);
        QCOMPARE(qAlpha(layer.pixel(10, 10)), 255);
        QCOMPARE(qAlpha(layer.pixel(390, 290)), 255);
    }

    void sharedMemoryGivesWhatThePlainRequestGives() {
        const auto shared = createScreenSource({true});
        const auto plain = createScreenSource({false});
        ForeignWindow window(QStringLiteral("quadrants"), QRect(1000, 700, 400, 300),
                             QStringLiteral("frameless"));
        QVERIFY(window.id() != 0);
        QTRY_VERIFY(findWindow(*shared, window.id()).has_value());
        // The kept segment grows for the whole screen and is reused for smaller areas after.
        for (const QRect& area : {QRect(1100, 750, 50, 40), QRect(0, 0, 3840, 2160),
                                  QRect(1150, 780, 300, 200), QRect(1000, 700, 400, 300)}) {
            const QImage viaShared = shared->grab(area).image;
            QCOMPARE(viaShared.size(), area.size());
            QCOMPARE(viaShared, plain->grab(area).image);
        }
        // Captures from several threads at once each get their own, whole image.
        std::vector<std::thread> threads;
        std::vector<QImage> images(4);
        for (std::size_t i = 0; i < images.size(); ++i)
            threads.emplace_back(
                [&, i] { images[i] = shared->grab(QRect(1000, 700, 400, 300)).image; });
        for (std::thread& thread : threads)
            thread.join();
        const QImage expected = plain->grab(QRect(1000, 700, 400, 300)).image;
        for (const QImage& image : images)
            QCOMPARE(image, expected);
    }

    // A capture reads a large area in strips, a few on their way at a time, through the few
    // strips of memory shared with the server or over the connection: every row lands in its
    // place, also in the last, shorter strip and in those written where an earlier one was.
    void aGrabPutsEveryStripInItsPlace_data() {
        QTest::addColumn<bool>("sharedMemory");
        QTest::newRow("shared strips") << true;
        QTest::newRow("plain request") << false;
    }
    void aGrabPutsEveryStripInItsPlace() {
        QFETCH(bool, sharedMemory);
        ForeignWindow desktop(QStringLiteral("coordinates"), QRect(0, 0, 3840, 2160),
                              QStringLiteral("coordinates"));
        QVERIFY(desktop.id());
        for (const QRect& area : {QRect(0, 0, 3840, 2160), QRect(17, 5, 2001, 1203)}) {
            const auto source = createScreenSource({sharedMemory});
            const QImage image = source->grab(area).image;
            QCOMPARE(image.size(), area.size());
            qsizetype wrong = 0;
            for (int y = 0; y < image.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    wrong += line[x] != coordinateColour(area.x() + x, area.y() + y);
            }
            QCOMPARE(wrong, qsizetype(0));
        }
    }

    void cutsTheAreaToTheScreen_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("size");
        QTest::newRow("inside") << QRect(10, 20, 30, 40) << QSize(30, 40);
        QTest::newRow("over the bottom right corner")
            << QRect(3800, 2100, 100, 100) << QSize(40, 60);
        QTest::newRow("over the top left corner") << QRect(-50, -60, 100, 100) << QSize(50, 40);
        QTest::newRow("off the screen") << QRect(4000, 0, 100, 100) << QSize();
        QTest::newRow("empty") << QRect(10, 10, 0, 0) << QSize();
    }

    void cutsTheAreaToTheScreen() {
        QFETCH(QRect, area);
        QFETCH(QSize, size);
        const ScreenGrab grab = createScreenSource()->grab(area);
        if (size.isValid()) {
            QCOMPARE(grab.image.size(), size);
        } else {
            QVERIFY(grab.image.isNull());
            QVERIFY(!grab.error.isEmpty());
        }
    }

    // A recorder grabs into the same image again and again: its memory is reused while no
    // one else holds it, and a frame still held elsewhere is never written through.
    void grabIntoReusesOnlyUnsharedImages_data() {
        QTest::addColumn<bool>("sharedMemory");
        QTest::newRow("MIT-SHM") << true;
        QTest::newRow("plain request") << false;
    }

    void grabIntoReusesOnlyUnsharedImages() {
        QFETCH(bool, sharedMemory);
        const auto source = createScreenSource({sharedMemory});
        const QRect area(100, 100, 64, 48);
        QImage image;
        QVERIFY(source->grabInto(area, image).isEmpty());
        QCOMPARE(image.size(), area.size());
        QCOMPARE(image.pixel(0, 0) >> 24, 0xffu);
        image.fill(Qt::magenta);
        const QImage held = image;
        QVERIFY(source->grabInto(area, image).isEmpty());
        QCOMPARE(held.pixel(0, 0), QColor(Qt::magenta).rgb());
        QVERIFY(image.constBits() != held.constBits());
        if (sharedMemory) {
            const uchar* memory = image.constBits();
            QVERIFY(source->grabInto(area, image).isEmpty());
            QCOMPARE(image.constBits(), memory);
        }
        QVERIFY(!source->grabInto(QRect(5000, 0, 10, 10), image).isEmpty());
        QVERIFY(image.isNull());
    }

    // A capture's picture goes into the memory of the last one's once nothing holds that any
    // more (fresh memory for a 4K picture cost up to 200 ms), never into a picture still held
    // (an editor showing the last capture), and the kept memory goes once no capture comes.
    void aGrabReusesTheLastGrabsMemoryOnceLetGo_data() {
        QTest::addColumn<bool>("sharedMemory");
        QTest::newRow("MIT-SHM") << true;
        QTest::newRow("plain request") << false;
    }

    void aGrabReusesTheLastGrabsMemoryOnceLetGo() {
        QFETCH(bool, sharedMemory);
        ScreenSourceOptions options{sharedMemory};
        options.keepBufferFor = std::chrono::milliseconds(1500);
        const auto source = createScreenSource(options);
        const auto plain = createScreenSource({false});
        const QRect area(100, 100, 640, 480);

        const QImage held = source->grab(area).image;
        QVERIFY(!held.isNull());
        QImage next = source->grab(area).image;
        QVERIFY(next.constBits() != held.constBits());
        const uchar* memory = next.constBits();
        next = QImage();
        // Fresh memory taken meanwhile lands where the last picture was, had it been freed.
        const QImage elsewhere = imageInHugePages(area.size(), QImage::Format_RGB32);
        QImage reused = source->grab(area).image;
        QCOMPARE(reused.constBits(), memory);
        QCOMPARE(reused, plain->grab(area).image);

        reused = QImage();
        QVERIFY(isMapped(memory));
        QTRY_VERIFY_WITH_TIMEOUT(!isMapped(memory), 10'000);
    }

    // A recorder reads each frame where the server wrote it and draws the pointer in: it sees
    // what a grab sees, what it draws is gone by the next grab, and an area off the screen
    // is refused without a reading.
    void lendsThePixelsOfAGrab_data() {
        QTest::addColumn<bool>("sharedMemory");
        QTest::newRow("MIT-SHM") << true;
        QTest::newRow("plain request") << false;
    }

    void lendsThePixelsOfAGrab() {
        QFETCH(bool, sharedMemory);
        const auto source = createScreenSource({sharedMemory});
        ForeignWindow window(QStringLiteral("quadrants"), QRect(1500, 900, 400, 300),
                             QStringLiteral("frameless"));
        QVERIFY(window.id() != 0);
        const QRect area(1450, 850, 500, 400);
        const QPoint redQuadrant(100, 100);
        QTRY_COMPARE(QColor(source->grab(area).image.pixel(redQuadrant)), QColor(Qt::red));

        for (int round = 0; round < 2; ++round) {
            QImage lent;
            const QString error = source->lendGrab(area, [&](QImage& image) {
                lent = image.copy();
                image.fill(Qt::magenta);
            });
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const QImage grabbed = source->grab(area).image;
            QCOMPARE(lent.size(), grabbed.size());
            for (int y = 0; y < lent.height(); ++y) {
                for (int x = 0; x < lent.width(); ++x)
                    QCOMPARE(lent.pixel(x, y) & 0xffffffu, grabbed.pixel(x, y) & 0xffffffu);
            }
        }

        bool read = false;
        QVERIFY(!source->lendGrab(QRect(5000, 0, 10, 10), [&](QImage&) { read = true; }).isEmpty());
        QVERIFY(!read);
    }
};

QTEST_MAIN(X11ScreenSourceTest)
#include "tst_x11_screen_source.moc"
