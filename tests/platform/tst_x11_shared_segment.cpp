// The shared segments the X server writes screenshots into: refused by a server that cannot
// open them, small for a single capture, and given back, by the server too, when idle.
#include "platform/ScreenSource.h"
#include "platform/x11/X11ScreenSource.h"
#include "support/ForeignWindow.h"
#include "support/ListedWindow.h"

#include <QFile>
#include <QTest>

#include <atomic>
#include <memory>

namespace {

// The bytes of the System V segments this process made that still exist: a segment marked
// for removal stays listed until the last process, the X server included, has let go of it.
qint64 bytesOfOwnSegments() {
    QFile segments(QStringLiteral("/proc/sysvipc/shm"));
    if (!segments.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    qint64 bytes = 0;
    // Columns: key shmid perms size cpid ...; the first line names them.
    for (const QByteArray& line : segments.readAll().split('\n').mid(1)) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 4 && fields[4] == pid)
            bytes += fields[3].toLongLong();
    }
    return bytes;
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

    // What a single capture and a recording's frames shared with the server goes, on both
    // sides, once no grab has come for the kept time; the next grab sees the screen as ever.
    void givesTheSharedMemoryBackWhenIdle_data() {
        QTest::addColumn<bool>("frames");
        QTest::newRow("single capture") << false;
        QTest::newRow("recording frames") << true;
    }
    void givesTheSharedMemoryBackWhenIdle() {
        QFETCH(bool, frames);
        ScreenSourceOptions options;
        options.keepBufferFor = std::chrono::milliseconds(200);
        const auto source = createScreenSource(options);
        QuadrantsOnScreen quadrants;
        QVERIFY(quadrants.shown());
        const auto& plain = quadrants.plain;
        const QRect area(1200, 300, 400, 300);
        const auto grab = [&] {
            QImage image;
            if (frames)
                (void)source->grabInto(area, image);
            else
                image = source->grab(area).image;
            return image;
        };
        // The server lets go of an earlier source's segments a moment after it has gone.
        QTRY_COMPARE_WITH_TIMEOUT(bytesOfOwnSegments(), 0, 10'000);

        for (int round = 0; round < 2; ++round) {
            // Under load the check may come after the kept time: grab again until it does not.
            QImage grabbed;
            QTRY_VERIFY((grabbed = grab(), bytesOfOwnSegments() > 0));
            QCOMPARE(grabbed, plain->grab(area).image);
            QTRY_COMPARE_WITH_TIMEOUT(bytesOfOwnSegments(), 0, 10'000);
        }
    }

    // A single capture of the whole screen goes through shared memory a small part of its
    // picture's size: a segment as large as the picture cost 30 ms and more to fault in after
    // an idle spell, on both sides, and held 33 MB at 4K in each process while kept.
    void aSingleCaptureSharesLittleMemoryWithTheServer() {
        const auto source = createScreenSource();
        QRect screen;
        for (const DisplayInfo& display : source->displays())
            screen |= display.geometry;
        const qint64 pictureBytes = qint64(screen.width()) * screen.height() * 4;
        // The server lets go of an earlier source's segments a moment after it has gone.
        QTRY_COMPARE_WITH_TIMEOUT(bytesOfOwnSegments(), 0, 10'000);
        const QImage picture = source->grab(screen).image;
        QCOMPARE(picture.size(), screen.size());
        const qint64 shared = bytesOfOwnSegments();
        QVERIFY2(shared > 0 && shared <= pictureBytes / 4, qPrintable(QString::number(shared)));
    }
};

QTEST_MAIN(X11SharedSegmentTest)
#include "tst_x11_shared_segment.moc"
