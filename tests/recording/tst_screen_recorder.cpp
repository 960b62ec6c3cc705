// The recorder's life cycle and failures, with a screen that is only a picture in memory.
#include "recording/ScreenRecorder.h"

#include "recording/FrameCaptureLoop.h"
#include "recording/SampleQueue.h"

#include "support/MovieProbe.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace {

// A desktop whose every grab is dark cyan in its left half and yellow in its right; after
// `workingGrabs` grabs every further grab fails, as when the display goes away.
class PictureScreen final : public ScreenSource {
public:
    explicit PictureScreen(int workingGrabs = std::numeric_limits<int>::max())
        : workingGrabs_(workingGrabs) {}

    static constexpr QRgb left = 0xff008080;
    static constexpr QRgb right = 0xffffff00;

    [[nodiscard]] bool hasCaptureAccess() const override { return true; }
    void requestCaptureAccess() const override {}
    [[nodiscard]] QList<DisplayInfo> displays() const override { return {display()}; }
    [[nodiscard]] std::optional<QPoint> pointerPosition() const override { return {}; }
    [[nodiscard]] QList<WindowInfo> windows() const override { return {}; }
    [[nodiscard]] std::optional<quint32> activeWindow() const override { return {}; }
    // A copy of the screen that the caller keeps.
    [[nodiscard]] ScreenGrab grab(const QRect& area) const override {
        ++copies_;
        return picture(area);
    }
    QString lendGrab(const QRect& area, const std::function<void(QImage&)>& read) const override {
        ScreenGrab lent = picture(area);
        if (lent.image.isNull())
            return lent.error;
        read(lent.image);
        return {};
    }

    [[nodiscard]] static DisplayInfo display() { return {1, "fake", QRect(0, 0, 320, 240), true}; }
    // Every look at the screen, lent or copied.
    [[nodiscard]] int grabs() const { return grabs_; }
    [[nodiscard]] int copies() const { return copies_; }

private:
    ScreenGrab picture(const QRect& area) const {
        if (grabs_++ >= workingGrabs_)
            return {{}, QStringLiteral("显示器已断开。")};
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(left);
        QPainter(&image).fillRect(area.width() / 2, 0, area.width(), area.height(), QColor(right));
        return {image, {}};
    }

    const int workingGrabs_;
    mutable std::atomic<int> grabs_ = 0;
    mutable std::atomic<int> copies_ = 0;
};

ScreenRecorder::Sources pictureSources(int workingGrabs = std::numeric_limits<int>::max()) {
    return {std::make_shared<PictureScreen>(workingGrabs), nullptr, nullptr, "libx265"};
}

ScreenRecorder::StartRequest wholeDisplay() {
    ScreenRecorder::StartRequest request;
    request.display = PictureScreen::display();
    request.width = 320;
    request.height = 240;
    return request;
}

RecorderError::Kind kindOf(const std::variant<QString, RecorderError>& result) {
    return std::get<RecorderError>(result).kind;
}

} // namespace

class TestScreenRecorder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondStartLeavesTheRecordingAlone() {
        QTemporaryDir folder;
        const QString path = folder.filePath("movie.mp4");
        ScreenRecorder recorder(path, RecordingCodec::h264, RecordingContainer::mp4,
                                pictureSources());
        QCOMPARE(recorder.status(), ScreenRecorder::Status::created);
        QVERIFY(!recorder.start(wholeDisplay()));
        QCOMPARE(recorder.status(), ScreenRecorder::Status::running);
        const auto again = recorder.start(wholeDisplay());
        QVERIFY(again && again->kind == RecorderError::Kind::alreadyRunning);
        QCOMPARE(again->description(), QStringLiteral("录制已在进行中。"));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.capturedFrames() > 5, 30'000);
        const auto result = recorder.stop();
        QVERIFY(std::holds_alternative<QString>(result));
        QCOMPARE(std::get<QString>(result), path);
        QCOMPARE(recorder.status(), ScreenRecorder::Status::finished);
        QVERIFY(recorder.capturedFrames() > 5);
        const auto probe = probeMovie(path);
        QVERIFY(probe && probe->video && !probe->audio);
    }

    void stopWithoutRecordingHasNoFrames() {
        QTemporaryDir folder;
        ScreenRecorder never(folder.filePath("never.mp4"), RecordingCodec::h264,
                             RecordingContainer::mp4, pictureSources());
        const auto result = never.stop();
        QCOMPARE(kindOf(result), RecorderError::Kind::noFrames);
        QCOMPARE(std::get<RecorderError>(result).description(),
                 QStringLiteral("没有采集到画面，录制未生成文件。"));

        ScreenRecorder twice(folder.filePath("twice.mp4"), RecordingCodec::h264,
                             RecordingContainer::mp4, pictureSources());
        QVERIFY(!twice.start(wholeDisplay()));
        QTRY_VERIFY_WITH_TIMEOUT(twice.capturedFrames() > 0, 30'000);
        QVERIFY(std::holds_alternative<QString>(twice.stop()));
        QCOMPARE(kindOf(twice.stop()), RecorderError::Kind::noFrames);
        QVERIFY(QFile::exists(folder.filePath("twice.mp4")));
    }

    // The display stops answering right after the start: the error is reported once while
    // the recording still runs, and stop hands it back without leaving a file.
    void displayThatGoesAwayIsReportedAndLeavesNoFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath("movie.mp4");
        ScreenRecorder recorder(path, RecordingCodec::h264, RecordingContainer::mp4,
                                pictureSources(1));
        std::atomic<int> reports = 0;
        recorder.onError = [&reports](const RecorderError& error) {
            QCOMPARE(error.kind, RecorderError::Kind::captureFailed);
            ++reports;
        };
        QVERIFY(!recorder.start(wholeDisplay()));
        QTRY_COMPARE_WITH_TIMEOUT(reports.load(), 1, 5000);
        QCOMPARE(recorder.status(), ScreenRecorder::Status::running);
        const auto result = recorder.stop();
        QCOMPARE(kindOf(result), RecorderError::Kind::captureFailed);
        QCOMPARE(std::get<RecorderError>(result).description(), QStringLiteral("显示器已断开。"));
        QCOMPARE(reports.load(), 1);
        QVERIFY(!QFile::exists(path));
    }

    void startFailuresLeaveTheRecorderIdle() {
        QTemporaryDir folder;
        ScreenRecorder blind(folder.filePath("blind.mp4"), RecordingCodec::h264,
                             RecordingContainer::mp4, pictureSources(0));
        const auto unreadable = blind.start(wholeDisplay());
        QVERIFY(unreadable && unreadable->kind == RecorderError::Kind::writerFailed);
        // The alert it goes to is headed "录制失败": the text does not say it again.
        QCOMPARE(unreadable->description(), QStringLiteral("显示器已断开。"));
        QCOMPARE(blind.status(), ScreenRecorder::Status::created);

        ScreenRecorder homeless("/proc/no-such-folder/movie.mp4", RecordingCodec::h264,
                                RecordingContainer::mp4, pictureSources());
        const auto unwritable = homeless.start(wholeDisplay());
        QVERIFY(unwritable && unwritable->kind == RecorderError::Kind::writerFailed);
        QVERIFY2(unwritable->description().startsWith(QStringLiteral("无法创建影片文件")),
                 qPrintable(unwritable->description()));
        QCOMPARE(kindOf(homeless.stop()), RecorderError::Kind::noFrames);
    }

    // The movie shows the screen as it is, at the movie's size: an area of even size
    // converted as grabbed, an odd one with its last column and row left out, and a movie of
    // another size than the area scaled.
    void moviesShowTheScreen_data() {
        QTest::addColumn<QRectF>("region");
        QTest::addColumn<QSize>("movieSize");
        QTest::newRow("even area") << QRectF(0, 0, 320, 240) << QSize(320, 240);
        QTest::newRow("odd area") << QRectF(10, 10, 301, 221) << QSize(300, 220);
        QTest::newRow("scaled") << QRectF(0, 0, 320, 240) << QSize(160, 120);
    }
    void moviesShowTheScreen() {
        QFETCH(QRectF, region);
        QFETCH(QSize, movieSize);
        QTemporaryDir folder;
        const QString path = folder.filePath("movie.mp4");
        ScreenRecorder recorder(path, RecordingCodec::h264, RecordingContainer::mp4,
                                pictureSources());
        ScreenRecorder::StartRequest request = wholeDisplay();
        request.sourceRect = region;
        request.width = movieSize.width();
        request.height = movieSize.height();
        QVERIFY(!recorder.start(request));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.capturedFrames() >= 3, 30000);
        const auto result = recorder.stop();
        QVERIFY(std::holds_alternative<QString>(result));
        const auto probe = probeMovie(path);
        QVERIFY(probe && probe->video);
        QCOMPARE(probe->video->value("width").toInt(), movieSize.width());
        QCOMPARE(probe->video->value("height").toInt(), movieSize.height());
        // Near the bottom, where rows read with the wrong length would have slid sideways.
        const int y = movieSize.height() - 8;
        for (const auto& [x, expected] :
             {std::pair{movieSize.width() / 4, PictureScreen::left},
              std::pair{movieSize.width() * 3 / 4, PictureScreen::right}}) {
            const auto pixel = decodedPixel(path, 0, QPoint(x, y));
            QVERIFY(pixel);
            const QColor wanted(expected);
            QVERIFY2(std::abs(pixel->red() - wanted.red()) <= 6 &&
                         std::abs(pixel->green() - wanted.green()) <= 6 &&
                         std::abs(pixel->blue() - wanted.blue()) <= 6,
                     qPrintable(QStringLiteral("%1 at %2").arg(pixel->name()).arg(x)));
        }
    }

    // An encoder that has fallen behind (here: one that never takes a frame) leaves the queue
    // full; the ticks that find it so are dropped without grabbing or converting the screen,
    // whose CPU the encoder would need to catch up.
    void fullQueueIsNotGrabbedFrom() {
        const auto screen = std::make_shared<PictureScreen>();
        SampleQueue queue(2);
        FrameCaptureLoop loop(screen, nullptr, QRect(0, 0, 320, 240), QSize(320, 240), queue,
                              [](const QString&) {});
        loop.start();
        QTRY_VERIFY_WITH_TIMEOUT(loop.droppedFrames() >= 10, 30000);
        loop.stop();
        QCOMPARE(loop.queuedFrames(), quint64(2));
        QCOMPARE(screen->grabs(), 2);
    }

    // A recording only ever borrows the screen's pixels: a copy would be kept by a source that
    // reuses its last grab's memory (the X11 one does), 33 MB at 4K held through the recording.
    void recordingTakesNoCopyOfTheScreen() {
        QTemporaryDir folder;
        const auto screen = std::make_shared<PictureScreen>();
        ScreenRecorder recorder(folder.filePath("movie.mp4"), RecordingCodec::h264,
                                RecordingContainer::mp4, {screen, nullptr, nullptr, "libx265"});
        QVERIFY(!recorder.start(wholeDisplay()));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.capturedFrames() >= 3, 30000);
        QVERIFY(std::holds_alternative<QString>(recorder.stop()));
        QVERIFY(screen->grabs() >= 4);
        QCOMPARE(screen->copies(), 0);
    }

    // An existing file at the output path is replaced, not appended to or kept.
    void replacesAnOldFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath("movie.mov");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(1 << 20, 'x'));
        old.close();
        ScreenRecorder recorder(path, RecordingCodec::hevc, RecordingContainer::mov,
                                pictureSources());
        QVERIFY(!recorder.start(wholeDisplay()));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.capturedFrames() > 2, 30'000);
        QVERIFY(std::holds_alternative<QString>(recorder.stop()));
        const auto probe = probeMovie(path);
        QVERIFY(probe && probe->video);
        QVERIFY(probe->format.value("format_name").toString().contains("mov"));
        QCOMPARE(probe->video->value("codec_tag_string").toString(), QStringLiteral("hvc1"));
    }
};

QTEST_GUILESS_MAIN(TestScreenRecorder)
#include "tst_screen_recorder.moc"
