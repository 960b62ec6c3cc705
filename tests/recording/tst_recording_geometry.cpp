// Movie sizes, bit rates and the desktop area a recording grabs.
#include "recording/RecordingGeometry.h"

#include <QTest>

#include <limits>

// Every test here is a pair: the slot ending in _data fills a table and its namesake runs once per
// row, so a new case needs only a new row. The types given to addColumn must match those in
// QFETCH, or the run fails.
class TestRecordingGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void outputSize_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QSize>("expected");
        // 1921.4 rounds to 1921 and falls to 1920, while 1079.5 rounds up to 1080 and is already
        // even. Without the rounding step the height would end at 1078.
        QTest::newRow("fractions round, then fall to even")
            << 1921.4 << 1079.5 << QSize(1920, 1080);
        QTest::newRow("even stays") << 1920.0 << 1080.0 << QSize(1920, 1080);
        QTest::newRow("3 is the smallest odd: 2") << 3.0 << 3.0 << QSize(2, 2);
        QTest::newRow("below 3 is 2") << 0.4 << 1.0 << QSize(2, 2);
        QTest::newRow("half rounds away from zero") << 4.5 << 2.5 << QSize(4, 2);
        QTest::newRow("odd after rounding") << 801.0 << 600.6 << QSize(800, 600);
        // Neither a negative number nor NaN can be a size, so both sides come out as the minimum
        // of 2.
        QTest::newRow("negative and not a number")
            << -10.0 << std::numeric_limits<double>::quiet_NaN() << QSize(2, 2);
        // A huge finite width is capped at 65536 before it becomes an int, but infinity is treated
        // like NaN and gives 2, not the cap.
        QTest::newRow("absurdly large stays an int")
            << 1e300 << std::numeric_limits<double>::infinity() << QSize(65536, 2);
    }

    void outputSize() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QSize, expected);
        QCOMPARE(RecordingGeometry::evenOutputSize(width, height), expected);
    }

    void bitRate_data() {
        QTest::addColumn<RecordingCodec>("codec");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("expected");
        // H.264 gets 4 bits per second for each pixel: 1920 × 1080 = 2073600, times 4 is 8294400.
        // HEVC gets 2, half as much.
        QTest::newRow("H.264 1080p")
            << RecordingCodec::h264 << QSize(1920, 1080) << qint64(8294400);
        QTest::newRow("HEVC 1080p") << RecordingCodec::hevc << QSize(1920, 1080) << qint64(4147200);
        QTest::newRow("H.264 floor at 640x480")
            << RecordingCodec::h264 << QSize(640, 480) << qint64(2000000);
        QTest::newRow("HEVC floor at 640x480")
            << RecordingCodec::hevc << QSize(640, 480) << qint64(1200000);
        // 800 × 626 is 500800 pixels, times 4 is 2003200, only 3200 over the floor of 2000000, so
        // the computed rate must win here.
        QTest::newRow("H.264 just above the floor")
            << RecordingCodec::h264 << QSize(800, 626) << qint64(2003200);
        QTest::newRow("HEVC 4K") << RecordingCodec::hevc << QSize(3840, 2160) << qint64(16588800);
    }

    void bitRate() {
        QFETCH(RecordingCodec, codec);
        QFETCH(QSize, size);
        QFETCH(qint64, expected);
        QCOMPARE(RecordingGeometry::videoBitRate(codec, size), expected);
    }

    void captureArea_data() {
        QTest::addColumn<QRect>("display");
        QTest::addColumn<std::optional<QRectF>>("sourceRect");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("whole display")
            << QRect(0, 0, 1920, 1080) << std::optional<QRectF>() << 1.0 << QRect(0, 0, 1920, 1080);
        QTest::newRow("whole second display")
            << QRect(1440, 0, 1920, 1080) << std::optional<QRectF>() << 1.0
            << QRect(1440, 0, 1920, 1080);
        // The region is relative to its display and in unscaled units, so position and size are
        // both doubled.
        QTest::newRow("region at scale 2")
            << QRect(0, 0, 2880, 1800) << std::optional(QRectF(100, 50, 400, 300)) << 2.0
            << QRect(200, 100, 800, 600);
        QTest::newRow("region on a second screen at x=1440")
            << QRect(1440, 0, 1920, 1080) << std::optional(QRectF(100, 50, 400, 300)) << 1.0
            << QRect(1540, 50, 400, 300);
        // Only the region is scaled, not the display's origin: the top is 1080 + 20 × 2 = 1120.
        // The height of 50.25 × 2 = 100.5 comes out as 101.
        QTest::newRow("region below a screen at y=1080, scale 2")
            << QRect(0, 1080, 3840, 2160) << std::optional(QRectF(10.5, 20, 100, 50.25)) << 2.0
            << QRect(21, 1120, 200, 101);
        // The left edge lands at 1440 + 1800 = 3240 and the display ends at 3360, which leaves
        // 120; in height 1080 - 1000 leaves 80.
        QTest::newRow("region past the edge is cut at the display")
            << QRect(1440, 0, 1920, 1080) << std::optional(QRectF(1800, 1000, 400, 300)) << 1.0
            << QRect(3240, 1000, 120, 80);
        QTest::newRow("a scale that is not a number counts as 1")
            << QRect(0, 0, 1920, 1080) << std::optional(QRectF(10, 10, 20, 20))
            << std::numeric_limits<double>::quiet_NaN() << QRect(10, 10, 20, 20);
    }

    void captureArea() {
        QFETCH(QRect, display);
        QFETCH(std::optional<QRectF>, sourceRect);
        QFETCH(double, scale);
        QFETCH(QRect, expected);
        QCOMPARE(RecordingGeometry::captureArea(display, sourceRect, scale), expected);
    }
};

// Only value types from QtCore are used, so the test runs without a display.
QTEST_GUILESS_MAIN(TestRecordingGeometry)
#include "tst_recording_geometry.moc"
