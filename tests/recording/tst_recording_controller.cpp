#include "recording/RecordingController.h"

#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

struct FakeCountdown final : Countdown {
    std::optional<int> seconds;
    std::function<void()> onCancel;
    std::function<void()> completion;

    void start(int s, QScreen*, const QString&, std::function<void()> cancel,
               std::function<void()> done) override {
        this->cancel();
        if (s <= 0) {
            done();
            return;
        }
        seconds = s;
        onCancel = std::move(cancel);
        completion = std::move(done);
    }
    void cancel() override {
        seconds.reset();
        completion = nullptr;
        if (auto handler = std::exchange(onCancel, nullptr))
            handler();
    }
    bool isRunning() const override { return seconds.has_value(); }
    void finish() {
        seconds.reset();
        onCancel = nullptr;
        std::exchange(completion, nullptr)();
    }
};

// What the fakes saw; shared by every recorder the controller makes.
struct World {
    std::optional<QString> startFailure;
    std::optional<QString> stopFailure;
    bool keepFileOnStopFailure = false; // writing broke off after pictures were written
    bool recordsSound = true;           // false: no sound server answered
    std::optional<QString> stopNotice;
    bool microphone = true;
    bool keepWavOnStop = false; // a sound conversion that failed
    QList<ScreenRecorder::StartRequest> requests;
    QStringList paths;
    int pauses = 0;
    int resumes = 0;
    int barsShown = 0;
    int barsClosed = 0;
    QList<bool> barMicrophones;
    QList<bool> barPaused;
    QStringList alerts;
    QStringList toasts;
    int microphoneAlerts = 0;
    QList<RecordingDelivery::Request> delivered;
    QList<int> postsAtDelivery;
    std::function<void(QString)> streamError;
    std::function<void()> stopFromBar;
    std::function<void(QRect, QScreen*)> pickRegion;
    std::function<void()> cancelPicker;
};

struct FakeScreenRecording final : ScreenRecording {
    World& world;
    QString path;
    explicit FakeScreenRecording(World& w, QString p)
        : world(w)
        , path(std::move(p)) {}
    std::optional<QString> start(const ScreenRecorder::StartRequest& request) override {
        world.requests << request;
        if (world.startFailure)
            return world.startFailure;
        QFile file(path);
        (void)file.open(QIODevice::WriteOnly);
        world.streamError = onError;
        return std::nullopt;
    }
    void pause() override { ++world.pauses; }
    void resume() override { ++world.resumes; }
    bool recordsSound() const override { return world.recordsSound; }
    Finished stop() override {
        if (world.stopNotice)
            return {path, std::nullopt, world.stopNotice};
        if (world.stopFailure) {
            if (world.keepFileOnStopFailure)
                return {path, world.stopFailure};
            QFile::remove(path);
            return {{}, world.stopFailure};
        }
        return {path, std::nullopt};
    }
};

struct FakeSoundRecording final : SoundRecording {
    World& world;
    QString path;
    FakeSoundRecording(World& w, QString p)
        : world(w)
        , path(std::move(p)) {}
    std::optional<QString> start() override {
        if (world.startFailure)
            return world.startFailure;
        return std::nullopt;
    }
    Finished stop() override {
        const QFileInfo info(path);
        const QString written =
            world.keepWavOnStop ? info.path() + u'/' + info.completeBaseName() + ".wav" : path;
        QFile file(written);
        (void)file.open(QIODevice::WriteOnly);
        if (world.keepWavOnStop)
            return {written, QStringLiteral("无法写入 MP3 文件。")};
        return {written, std::nullopt};
    }
};

struct FakeBar final : RecordingBar {
    World& world;
    explicit FakeBar(World& w)
        : world(w) {}
    void show(QScreen*, bool microphone) override {
        ++world.barsShown;
        world.barMicrophones << microphone;
        world.stopFromBar = onStop;
    }
    void setPaused(bool paused) override { world.barPaused << paused; }
    void close() override { ++world.barsClosed; }
};

struct FakePicker final : RegionPicker {
    World& world;
    explicit FakePicker(World& w)
        : world(w) {}
    void show(QScreen*, std::function<void(QRect, QScreen*)> done,
              std::function<void()> cancel) override {
        world.pickRegion = std::move(done);
        world.cancelPicker = std::move(cancel);
    }
};

class Fixture {
public:
    Fixture()
        : defaults(folder.filePath("settings.json"))
        , settings(defaults)
        , controller(settings, notifications, countdown, services()) {
        notifications.observe(notifications::recordingStateChanged, &notifications,
                              [this](const QVariant&) { ++posts; });
    }

    RecordingController::Services services() {
        RecordingController::Services s;
        s.makeScreenRecording = [this](const QString& path, RecordingCodec, RecordingContainer) {
            world.paths << path;
            return std::make_unique<FakeScreenRecording>(world, path);
        };
        s.makeSoundRecording = [this](const QString& path, RecordingAudioFormat) {
            world.paths << path;
            return std::make_unique<FakeSoundRecording>(world, path);
        };
        s.makeBar = [this] { return std::make_unique<FakeBar>(world); };
        s.makeRegionPicker = [this] { return std::make_unique<FakePicker>(world); };
        s.hasScreenAccess = [] { return true; };
        s.requestScreenAccess = [] {};
        s.microphoneAvailable = [this] { return world.microphone; };
        s.screenUnderMouse = [] { return QGuiApplication::primaryScreen(); };
        s.displayOf = [](QScreen* screen) -> std::optional<DisplayInfo> {
            return DisplayInfo{1, screen->name(), QRect(QPoint(0, 0), QSize(2560, 1600)), true};
        };
        s.showFailureAlert = [this](const QString& text) { world.alerts << text; };
        s.showMicrophoneAlert = [this] { ++world.microphoneAlerts; };
        s.toast = [this](const QString& text) { world.toasts << text; };
        s.showProgress = [](const QString&) { return std::function<void()>([] {}); };
        s.deliver = [this](const RecordingDelivery::Request& request) -> std::optional<QString> {
            world.delivered << request;
            world.postsAtDelivery << posts;
            // The real delivery reports a broken-off recording in its one alert.
            if (request.failure)
                world.alerts << *request.failure;
            QFile::remove(request.file);
            return request.file;
        };
        s.temporaryRoot = [this] { return folder.filePath("tmp"); };
        s.now = [] { return QDateTime(QDate(2026, 5, 1), QTime(9, 30)); };
        return s;
    }

    void setDelay(std::optional<int> seconds) {
        if (seconds)
            defaults.setValue("recordingDelaySeconds", *seconds);
    }
    bool waitUntilRecording() {
        return QTest::qWaitFor([this] { return controller.isRecording(); });
    }
    bool waitUntilIdle() {
        return QTest::qWaitFor(
            [this] { return !controller.isStarting() && controller.pendingDeliveries() == 0; });
    }

    QTemporaryDir folder;
    UserDefaults defaults;
    AppSettings settings;
    NotificationCenter notifications;
    FakeCountdown countdown;
    World world;
    int posts = 0;
    RecordingController controller;
};

using Kind = RecordingController::Kind;

} // namespace

class RecordingControllerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void delay_data() {
        QTest::addColumn<std::optional<int>>("stored");
        QTest::addColumn<bool>("forceDelay");
        QTest::addColumn<int>("expected");
        QTest::newRow("absent") << std::optional<int>() << false << 0;
        QTest::newRow("absent, delayed item") << std::optional<int>() << true << 3;
        QTest::newRow("0") << std::optional<int>(0) << false << 0;
        QTest::newRow("0, delayed item") << std::optional<int>(0) << true << 3;
        QTest::newRow("5") << std::optional<int>(5) << false << 5;
        QTest::newRow("5, delayed item") << std::optional<int>(5) << true << 5;
        QTest::newRow("-4") << std::optional<int>(-4) << false << 0;
        QTest::newRow("-4, delayed item") << std::optional<int>(-4) << true << 3;
        QTest::newRow("2") << std::optional<int>(2) << false << 2;
        QTest::newRow("1, delayed item") << std::optional<int>(1) << true << 3;
        QTest::newRow("2, delayed item") << std::optional<int>(2) << true << 3;
        QTest::newRow("3, delayed item") << std::optional<int>(3) << true << 3;
    }
    void delay() {
        QFETCH(std::optional<int>, stored);
        QFETCH(bool, forceDelay);
        QFETCH(int, expected);
        for (const Kind kind : {Kind::fullScreen, Kind::audio}) {
            Fixture f;
            f.setDelay(stored);
            if (kind == Kind::audio)
                f.controller.startAudioRecording(forceDelay);
            else
                f.controller.startScreenRecording(std::nullopt, forceDelay);
            if (expected == 0) {
                QVERIFY(!f.countdown.isRunning());
            } else {
                QCOMPARE(f.countdown.seconds, expected);
                QVERIFY(!f.controller.isStarting());
                f.countdown.finish();
            }
            QVERIFY(f.waitUntilRecording());
            QCOMPARE(f.controller.kind(), kind);
            QCOMPARE(f.posts, 1);
            QCOMPARE(f.world.barsShown, 1);
        }
    }

    void countdownClickStartsNothing() {
        Fixture f;
        f.controller.startScreenRecording(std::nullopt, true);
        QVERIFY(f.controller.isCountdownShown());
        f.countdown.cancel(); // the badge's click
        QTest::qWait(50);
        QVERIFY(!f.controller.isRecording() && !f.controller.isStarting());
        QCOMPARE(f.posts, 0);
        QVERIFY(f.world.requests.isEmpty());
    }

    void regionAndSoundRequestsCancelARunningCountdown() {
        Fixture f;
        f.controller.startAudioRecording(true);
        QVERIFY(f.countdown.isRunning());
        f.controller.startRegionRecording(false);
        QVERIFY(!f.countdown.isRunning());
        QVERIFY(!f.controller.isRegionOverlayOpen());
        QTest::qWait(50);
        QVERIFY(!f.controller.isRecording() && !f.controller.isStarting());
    }

    // The key pressed again while a start is held up (a hung sound server) cancels it: the
    // recorder that started meanwhile is stopped and its folder goes.
    void secondRequestWhileStartingCancels_data() {
        QTest::addColumn<int>("second"); // 0 screen, 1 sound, 2 region
        QTest::newRow("screen key") << 0;
        QTest::newRow("sound key") << 1;
        QTest::newRow("region key") << 2;
    }
    void secondRequestWhileStartingCancels() {
        QFETCH(int, second);
        Fixture f;
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.controller.isStarting());
        if (second == 0)
            f.controller.startScreenRecording(std::nullopt, false);
        else if (second == 1)
            f.controller.startAudioRecording(false);
        else
            f.controller.startRegionRecording(false);
        QVERIFY(f.waitUntilIdle());
        QVERIFY(!f.controller.isRecording());
        QCOMPARE(f.world.barsShown, 0);
        QCOMPARE(f.posts, 0);
        QVERIFY(f.world.delivered.isEmpty() && f.world.alerts.isEmpty());
        QCOMPARE(QDir(f.folder.filePath("tmp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{});
        QVERIFY(!f.controller.isRegionOverlayOpen());
        // The next press starts afresh.
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
    }

    void refusalsWhileRecording() {
        Fixture f;
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
        f.controller.startAudioRecording(false);
        f.controller.startRegionRecording(false);
        f.controller.startScreenRecording(std::nullopt, true);
        QTest::qWait(50);
        QCOMPARE(f.world.paths.size(), 1);
        QVERIFY(!f.countdown.isRunning() && !f.controller.isRegionOverlayOpen());
        QCOMPARE(f.controller.kind(), Kind::fullScreen);
    }

    void eachRecordingHasItsOwnPrivateFolder() {
        Fixture f;
        for (int i = 0; i < 2; ++i) {
            f.controller.startScreenRecording(std::nullopt, false);
            QVERIFY(f.waitUntilRecording());
            const QString folder = QFileInfo(f.world.paths.last()).path();
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
            QCOMPARE(info.st_mode & 0777, 0700u);
            f.controller.stopRecording();
            QVERIFY(f.waitUntilIdle());
            QVERIFY(!QFileInfo::exists(folder));
        }
        // The same name from the same template and minute, in two folders.
        QCOMPARE(QFileInfo(f.world.paths[0]).fileName(), QFileInfo(f.world.paths[1]).fileName());
        QVERIFY(f.world.paths[0] != f.world.paths[1]);
        QCOMPARE(f.world.delivered.size(), 2);
    }

    void stopPostsThenDeliversWithTheStartingExtension() {
        Fixture f;
        f.defaults.setValue("recordingContainer", "mov");
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
        // Changed while recording: the file keeps the type it was started with.
        f.defaults.setValue("recordingContainer", "mp4");
        f.controller.stopRecording();
        QCOMPARE(f.posts, 2);
        QVERIFY(!f.controller.isRecording());
        QVERIFY(f.waitUntilIdle());
        QCOMPARE(f.world.delivered.size(), 1);
        // The state change was announced before the file was handed over.
        QCOMPARE(f.world.postsAtDelivery, QList<int>{2});
        QCOMPARE(f.world.delivered[0].extension, QStringLiteral("mov"));
        QVERIFY(f.world.delivered[0].file.endsWith(".mov"));
        QVERIFY(!f.world.delivered[0].folderChosen);
        QTRY_COMPARE(f.world.barsClosed, 1);
        // Stopping while idle does nothing.
        f.controller.stopRecording();
        QCOMPARE(f.posts, 2);
    }

    void pauseOnlyForScreenRecordings() {
        Fixture f;
        f.controller.startAudioRecording(false);
        QVERIFY(f.waitUntilRecording());
        f.controller.togglePause();
        QVERIFY(!f.controller.isPaused());
        QCOMPARE(f.posts, 1);
        f.world.stopFromBar();
        QVERIFY(f.waitUntilIdle());

        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
        f.controller.togglePause();
        QVERIFY(f.controller.isPaused());
        f.controller.togglePause();
        QVERIFY(!f.controller.isPaused());
        QCOMPARE(f.world.pauses, 1);
        QCOMPARE(f.world.resumes, 1);
        QCOMPARE(f.world.barPaused, (QList<bool>{true, false}));
        QCOMPARE(f.posts, 2 + 1 + 2);
    }

    void streamErrorStopsAndAlerts() {
        Fixture f;
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
        f.world.streamError(QStringLiteral("屏幕无法读取"));
        QTRY_VERIFY(!f.controller.isRecording());
        QVERIFY(f.waitUntilIdle());
        QCOMPARE(f.world.alerts, QStringList{"屏幕无法读取"});
        QCOMPARE(f.world.delivered.size(), 1);
        // A late error of a finished recording does not touch the next one.
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
        f.world.streamError = nullptr;
        QTest::qWait(20);
        QVERIFY(f.controller.isRecording());
    }

    // The stream breaks off and finishing the file fails as well (a full disk does both):
    // the user hears of it once, and what was recorded is still delivered.
    void streamErrorWhoseStopFailsGivesOneAlert_data() {
        QTest::addColumn<bool>("fileKept");
        QTest::newRow("file kept") << true;
        QTest::newRow("nothing kept") << false;
    }
    void streamErrorWhoseStopFailsGivesOneAlert() {
        QFETCH(bool, fileKept);
        Fixture f;
        f.world.stopFailure = QStringLiteral("录制失败：No space left on device");
        f.world.keepFileOnStopFailure = fileKept;
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
        f.world.streamError(QStringLiteral("录制失败：No space left on device"));
        QTRY_VERIFY(!f.controller.isRecording());
        QVERIFY(f.waitUntilIdle());
        QCOMPARE(f.world.alerts, QStringList{"录制失败：No space left on device"});
        QCOMPARE(f.world.delivered.size(), fileKept ? 1 : 0);
        if (fileKept)
            QCOMPARE(f.world.delivered[0].failure, f.world.stopFailure);
    }

    void failedStartLeavesNothing_data() {
        QTest::addColumn<bool>("sound");
        QTest::newRow("screen") << false;
        QTest::newRow("sound") << true;
    }
    void failedStartLeavesNothing() {
        QFETCH(bool, sound);
        Fixture f;
        f.world.startFailure = QStringLiteral("无法开始");
        if (sound)
            f.controller.startAudioRecording(false);
        else
            f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilIdle());
        QVERIFY(!f.controller.isRecording());
        QCOMPARE(f.world.alerts, QStringList{"无法开始"});
        QCOMPARE(f.posts, 0);
        QCOMPARE(f.world.barsShown, 0);
        QVERIFY(QDir(f.folder.filePath("tmp")).isEmpty());
    }

    void microphoneRefused() {
        Fixture f;
        f.world.microphone = false;
        f.controller.startAudioRecording(false);
        QVERIFY(f.waitUntilIdle());
        QVERIFY(!f.controller.isRecording());
        QCOMPARE(f.world.microphoneAlerts, 1);
        QVERIFY(f.world.paths.isEmpty());

        // A screen recording goes on without it, after the message.
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
        QCOMPARE(f.world.toasts, QStringList{"麦克风未授权，本次仅录制系统声音"});
        QVERIFY(!f.world.requests.last().microphone);
        QCOMPARE(f.world.barMicrophones, QList<bool>{false});
    }

    // The message at the start says what the file will hold.
    void soundMessageSaysWhatTheFileHolds_data() {
        QTest::addColumn<bool>("systemSound");
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<bool>("soundServer");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("no microphone, system sound recorded")
            << true << false << true << QStringList{"麦克风未授权，本次仅录制系统声音"};
        QTest::newRow("no sound server")
            << true << false << false << QStringList{"找不到可用的麦克风，本次录制没有声音"};
        QTest::newRow("no microphone, system sound not wanted")
            << false << false << true << QStringList{"找不到可用的麦克风，本次录制没有声音"};
        QTest::newRow("microphone fine, no sound server")
            << true << true << false << QStringList{"无法连接声音服务，本次录制没有声音"};
        QTest::newRow("all well") << true << true << true << QStringList{};
    }
    void soundMessageSaysWhatTheFileHolds() {
        QFETCH(bool, systemSound);
        QFETCH(bool, microphone);
        QFETCH(bool, soundServer);
        QFETCH(QStringList, toasts);
        Fixture f;
        f.defaults.setValue("recordSystemAudio", systemSound);
        f.defaults.setValue("recordMicrophone", true);
        f.world.microphone = microphone;
        f.world.recordsSound = soundServer;
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
        QCOMPARE(f.world.toasts, toasts);
    }

    // Frames lost to a busy computer are told after the recording was saved, not instead.
    void droppedFramesAreToldAfterDelivery() {
        Fixture f;
        f.world.stopNotice = QStringLiteral("丢失了 5.0% 的画面");
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
        f.controller.stopRecording();
        QVERIFY(f.waitUntilIdle());
        QCOMPARE(f.world.delivered.size(), 1);
        QCOMPARE(f.world.toasts, QStringList{"丢失了 5.0% 的画面"});
        QVERIFY(f.world.alerts.isEmpty());
    }

    void droppedFramesNoticeAboveTwoPerCent_data() {
        QTest::addColumn<quint64>("written");
        QTest::addColumn<quint64>("dropped");
        QTest::addColumn<bool>("told");
        QTest::newRow("none lost") << quint64(600) << quint64(0) << false;
        QTest::newRow("exactly 2 %") << quint64(98) << quint64(2) << false;
        QTest::newRow("just above") << quint64(97) << quint64(3) << true;
        QTest::newRow("nothing offered") << quint64(0) << quint64(0) << false;
    }
    void droppedFramesNoticeAboveTwoPerCent() {
        QFETCH(quint64, written);
        QFETCH(quint64, dropped);
        QFETCH(bool, told);
        const auto notice = droppedFramesNotice(written, dropped);
        QCOMPARE(notice.has_value(), told);
        if (notice)
            QVERIFY2(notice->contains("3.0%"), qPrintable(*notice));
    }

    void regionRecordingGeometry() {
        Fixture f;
        QScreen* screen = QGuiApplication::primaryScreen();
        f.controller.startRegionRecording(false);
        QVERIFY(f.controller.isRegionOverlayOpen());
        f.controller.startAudioRecording(false); // ignored while picking
        const QRect region = QRect(100, 50, 400, 300).translated(screen->geometry().topLeft());
        f.world.pickRegion(region, screen);
        QVERIFY(f.waitUntilRecording());
        QVERIFY(!f.controller.isRegionOverlayOpen());
        QCOMPARE(f.controller.kind(), Kind::region);
        const auto& request = f.world.requests.last();
        QCOMPARE(request.sourceRect, QRectF(100, 50, 400, 300));
        const double scale = screen->devicePixelRatio();
        QCOMPARE(request.width, 400 * scale);
        QCOMPARE(request.height, 300 * scale);
        QCOMPARE(f.world.paths.size(), 1);
    }

    void regionPickerCancel() {
        Fixture f;
        f.controller.startRegionRecording(false);
        f.world.cancelPicker();
        QTRY_VERIFY(!f.controller.isRegionOverlayOpen());
        QVERIFY(!f.controller.isRecording() && f.world.paths.isEmpty());
    }

    void failedConversionDeliversTheWavAndAlerts() {
        Fixture f;
        f.defaults.setValue("recordingAudioFormat", "mp3");
        f.world.keepWavOnStop = true;
        f.controller.startAudioRecording(false);
        QVERIFY(f.waitUntilRecording());
        f.controller.stopRecording();
        QVERIFY(f.waitUntilIdle());
        QCOMPARE(f.world.delivered.size(), 1);
        QCOMPARE(f.world.delivered[0].extension, QStringLiteral("wav"));
        QVERIFY(f.world.delivered[0].file.endsWith(".wav"));
        QCOMPARE(f.world.alerts, QStringList{"无法写入 MP3 文件。"});
    }

    void quitDeliversTheRunningRecording() {
        Fixture f;
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
        f.controller.finishBeforeQuit();
        QVERIFY(!f.controller.isRecording());
        QCOMPARE(f.world.delivered.size(), 1);
    }
};

QTEST_MAIN(RecordingControllerTest)
#include "tst_recording_controller.moc"
