// The shared segment the X server writes screenshots into: refused by a server that cannot
// open it, given back when idle, never waited for by a capture, and made at once by the
// warm-up's screenshot unless a capture comes meanwhile.
#include "platform/ScreenSource.h"
#include "platform/x11/X11ScreenSource.h"
#include "support/ForeignWindow.h"
#include "support/ListedWindow.h"

#include <QFile>
#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// How many shared memory segments of `bytes` (rounded up to whole pages) this process has
// mapped: the X server writes screen images into such a segment.
int mappedSharedSegments(qint64 bytes) {
    constexpr qint64 page = 4096;
    const qint64 mapped = (bytes + page - 1) / page * page;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (!line.contains("/SYSV"))
            continue;
        const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
        if (range.size() == 2 &&
            range[1].toLongLong(nullptr, 16) - range[0].toLongLong(nullptr, 16) == mapped)
            ++count;
    }
    return count;
}

// A quadrants window on the right of the screen and the plain request the shared roads are
// compared with.
struct QuadrantsOnScreen {
    std::shared_ptr<ScreenSource> plain = createScreenSource({false});
    ForeignWindow window{QStringLiteral("quadrants"), QRect(1200, 300, 400, 300),
                         QStringLiteral("frameless")};

    [[nodiscard]] bool shown() const {
        return window.id() &&
               QTest::qWaitFor([this] { return findWindow(*plain, window.id()).has_value(); });
    }
};

} // namespace

class X11SharedSegmentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY")); }

    // A server on another machine, or one that may not open our segment, refuses it: every
    // capture then comes through the plain request, the same pixels, and the server is asked
    // for the segment only once.
    void aRefusedSegmentFallsBackToThePlainRequest() {
        auto attempts = std::make_shared<std::atomic<int>>(0);
        auto refusals = std::make_shared<std::atomic<int>>(0);
        X11ScreenSource::Options options;
        options.attachSegment = [attempts, refusals](xcb_connection_t* connection,
                                                     xcb_shm_seg_t segment, uint32_t) {
            ++*attempts;
            // A segment id that names no segment: the server's own refusal, not a pretended one.
            const bool attached =
                X11SharedImageBuffer::attachSegment(connection, segment, 0x7fffffff);
            if (!attached)
                ++*refusals;
            return attached;
        };
        const auto refused = X11ScreenSource::connect(options);
        QVERIFY(refused);
        QuadrantsOnScreen quadrants;
        QVERIFY(quadrants.shown());
        const auto& plain = quadrants.plain;

        for (const QRect& area : {QRect(1200, 300, 400, 300), QRect(1300, 350, 120, 80)}) {
            const ScreenGrab grab = refused->grab(area);
            QVERIFY2(!grab.image.isNull(), qPrintable(grab.error));
            QCOMPARE(grab.image, plain->grab(area).image);
        }
        QImage reused;
        QVERIFY(refused->grabInto(QRect(1200, 300, 400, 300), reused).isEmpty());
        QCOMPARE(QColor(reused.pixel(10, 10)), QColor(255, 0, 0));
        QCOMPARE(attempts->load(), 1);
        QCOMPARE(refusals->load(), 1);
    }

    // The segment the server writes into is given back once no grab has come for the kept
    // time, and made again by the next grab, which sees the screen as ever.
    void givesTheSharedSegmentBackWhenIdle() {
        ScreenSourceOptions options;
        options.keepBufferFor = std::chrono::milliseconds(200);
        const auto source = createScreenSource(options);
        QuadrantsOnScreen quadrants;
        QVERIFY(quadrants.shown());
        const auto& plain = quadrants.plain;
        // An odd size, so that no other segment of this process has it.
        const QRect area(1201, 301, 397, 293);
        const qint64 bytes = qint64(area.width()) * area.height() * 4;
        QCOMPARE(mappedSharedSegments(bytes), 0);

        for (int round = 0; round < 2; ++round) {
            // Under load the check may come after the kept time: grab again until it does not.
            QImage grabbed;
            QTRY_VERIFY((grabbed = source->grab(area).image, mappedSharedSegments(bytes) == 1));
            QCOMPARE(grabbed, plain->grab(area).image);
            QTRY_COMPARE_WITH_TIMEOUT(mappedSharedSegments(bytes), 0, 10'000);
        }
    }

    // A grab that finds no segment (the first, or the first after an idle spell) never waits
    // for a new one to be made and faulted in page by page, which took seconds at 4K on a
    // busy machine: it takes the plain request, and the segment is made behind it for the
    // grabs that follow.
    void aGrabNeverWaitsForANewSegment() {
        ScreenSourceOptions options;
        options.keepBufferFor = std::chrono::milliseconds(1500);
        const auto source = createScreenSource(options);
        QuadrantsOnScreen quadrants;
        QVERIFY(quadrants.shown());
        const auto& plain = quadrants.plain;
        // An odd size, so that no other segment of this process has it.
        const QRect area(1203, 303, 391, 287);
        const qint64 bytes = qint64(area.width()) * area.height() * 4;

        for (int round = 0; round < 2; ++round) {
            QCOMPARE(mappedSharedSegments(bytes), 0);
            const QImage first = source->grab(area).image;
            QCOMPARE(mappedSharedSegments(bytes), 0);
            QCOMPARE(first, plain->grab(area).image);
            QTRY_COMPARE_WITH_TIMEOUT(mappedSharedSegments(bytes), 1, 15'000);
            QCOMPARE(source->grab(area).image, plain->grab(area).image);
            QTRY_COMPARE_WITH_TIMEOUT(mappedSharedSegments(bytes), 0, 10'000);
        }
    }

    // A program that has just started takes its warm-up screenshot with the segment made at
    // once, so that a capture a fraction of a second later finds it; the next grab uses it.
    void aWarmUpGrabMakesTheSegmentAtOnce() {
        const auto source = createScreenSource();
        QuadrantsOnScreen quadrants;
        QVERIFY(quadrants.shown());
        const auto& plain = quadrants.plain;
        // An odd size, so that no other segment of this process has it.
        const QRect area(1205, 305, 389, 281);
        const qint64 bytes = qint64(area.width()) * area.height() * 4;

        const ScreenGrab warmUp = source->grabPreparingNext(area);
        QCOMPARE(mappedSharedSegments(bytes), 1);
        QCOMPARE(warmUp.image, plain->grab(area).image);
        QCOMPARE(source->grab(area).image, plain->grab(area).image);
        QCOMPARE(mappedSharedSegments(bytes), 1);
    }

    // A capture asked for while the warm-up's segment is being made (a capture at the very
    // start) does not take turns with it on the server: the making stops at its next strip and
    // the warm-up gives up without pixels, the capture has its own, and the segment is made
    // behind it as after an idle spell.
    void aCaptureStopsTheWarmUpsMaking() {
        QuadrantsOnScreen quadrants;
        QVERIFY(quadrants.shown());
        const auto& plain = quadrants.plain;
        // An odd size, so that no other segment of this process has it.
        const QRect area(1207, 307, 383, 277);
        const qint64 bytes = qint64(area.width()) * area.height() * 4;
        // The server attaches the warm-up's segment once the capture has been asked for; it
        // waits no longer than that for a capture that never comes.
        const auto makingStarted = std::make_shared<QSemaphore>();
        const auto captureAsked = std::make_shared<QSemaphore>();
        X11ScreenSource::Options options;
        options.attachSegment = [makingStarted, captureAsked](xcb_connection_t* connection,
                                                              xcb_shm_seg_t segment,
                                                              uint32_t shmid) {
            makingStarted->release();
            (void)captureAsked->tryAcquire(1, 10'000);
            return X11SharedImageBuffer::attachSegment(connection, segment, shmid);
        };
        const std::shared_ptr<ScreenSource> source = X11ScreenSource::connect(options);
        QVERIFY(source);

        ScreenGrab warmUp;
        std::thread warming([&] { warmUp = source->grabPreparingNext(area); });
        const bool started = makingStarted->tryAcquire(1, 10'000);
        const QImage captured = started ? source->grab(area).image : QImage();
        captureAsked->release();
        warming.join();
        QVERIFY(started);
        QVERIFY(warmUp.image.isNull());
        QCOMPARE(captured, plain->grab(area).image);
        QCOMPARE(mappedSharedSegments(bytes), 0);
        QTRY_COMPARE_WITH_TIMEOUT(mappedSharedSegments(bytes), 1, 15'000);
        QCOMPARE(source->grab(area).image, plain->grab(area).image);
    }
};

QTEST_MAIN(X11SharedSegmentTest)
#include "tst_x11_shared_segment.moc"
