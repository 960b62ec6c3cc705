/*
 * Drives a recording controller from idle through countdown or region picker, start, recording and
 * stop, and checks what it asked of its surroundings. The fixture holds the controller together
 * with a countdown finished by hand, a count of announced state changes (posts) and a world that
 * logs paths, requests, bars, toasts and deliveries. Starting and delivering go on after the call
 * returns, so tests wait until the controller records or is idle before they read those logs.
 * Where nothing should happen, they let background work settle first, as an early check would pass
 * even if a start were still on its way.
 */
#include "RecordingControllerFixture.h"
#include "support/EarlierEvents.h"

using Kind = RecordingController::Kind;

// No test slot shares state with another: each builds its own Fixture, so the counts checked below
// start from nothing.
class RecordingControllerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected wait is the stored delay with negative values taken as 0, raised to at least 3
    // seconds for the delayed item. So -4 gives 0, or 3 when delayed; 1 delayed gives 3, while 5
    // delayed stays 5.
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

    // Runs each row for a screen and a sound recording, since both must follow the same delay
    // rule. The countdown is ended by hand, so a 5 second row costs no real time.
    void delay() {
        QFETCH(std::optional<int>, stored);
        QFETCH(bool, forceDelay);
        QFETCH(int, expected);
        for (const Kind kind : {Kind::fullScreen, Kind::audio}) {
            // A new fixture for each kind keeps posts and barsShown at exactly 1 in both rounds.
            Fixture f;
            f.setDelay(stored);
            if (kind == Kind::audio)
                f.controller.startAudioRecording(forceDelay);
            else
                f.controller.startScreenRecording(std::nullopt, forceDelay);
            // A delay of 0 must skip the countdown altogether, not run one of zero seconds.
            if (expected == 0) {
                QVERIFY(!f.countdown.isRunning());
            } else {
                QCOMPARE(f.countdown.seconds, expected);
                // The countdown comes before the start: the controller counts as starting only
                // once the countdown has finished.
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
        QVERIFY(backgroundWorkHasSettled());
        QVERIFY(!f.controller.isRecording() && !f.controller.isStarting());
        QCOMPARE(f.posts, 0);
        QVERIFY(f.world.requests.isEmpty());
    }

    // The request that cancels the countdown is used up by doing so: the region key ends the sound
    // countdown but opens no picker, and neither kind of recording follows.
    void regionAndSoundRequestsCancelARunningCountdown() {
        Fixture f;
        f.controller.startAudioRecording(true);
        QVERIFY(f.countdown.isRunning());
        f.controller.startRegionRecording(false);
        QVERIFY(!f.countdown.isRunning());
        QVERIFY(!f.controller.isRegionOverlayOpen());
        QVERIFY(backgroundWorkHasSettled());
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
        // The start is still pending when the call returns, which is what lets the second request
        // below arrive in the middle of it.
        QVERIFY(f.controller.isStarting());
        if (second == 0)
            f.controller.startScreenRecording(std::nullopt, false);
        else if (second == 1)
            f.controller.startAudioRecording(false);
        else
            f.controller.startRegionRecording(false);
        QVERIFY(f.waitUntilIdle());
        QVERIFY(!f.controller.isRecording());
        // A start cancelled midway was never announced, so there is no bar, no post, no delivery
        // and no alert to take back.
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

    // A running recording is not stopped, replaced or joined by further start requests. The last
    // one asks for a delay, so that a countdown opened by mistake would show as well.
    void refusalsWhileRecording() {
        Fixture f;
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
        f.controller.startAudioRecording(false);
        f.controller.startRegionRecording(false);
        f.controller.startScreenRecording(std::nullopt, true);
        QVERIFY(backgroundWorkHasSettled());
        // One path means that only the first request got as far as a recorder.
        QCOMPARE(f.world.paths.size(), 1);
        QVERIFY(!f.countdown.isRunning() && !f.controller.isRegionOverlayOpen());
        QCOMPARE(f.controller.kind(), Kind::fullScreen);
    }

    // A screen recording started over a screenshot's overlay would record the frozen overlay.
    void screenRecordingRefusedWhileACaptureIsShown() {
        Fixture f;
        bool captureShown = true;
        // The callback reads the local variable by reference, so setting it to false further down
        // lifts the refusal without installing a new callback.
        f.controller.setCaptureShown([&captureShown] { return captureShown; });
        f.controller.startScreenRecording(std::nullopt, false);
        f.controller.startScreenRecording(QRect(10, 10, 200, 100), true);
        f.controller.startRegionRecording(false);
        QVERIFY(!f.controller.isStarting() && !f.countdown.isRunning());
        QVERIFY(!f.controller.isRegionOverlayOpen());
        QVERIFY(f.world.paths.isEmpty());
        // One toast for each refused request: the plain one, the delayed one with a rectangle, and
        // the region one.
        QCOMPARE(f.world.toasts.size(), 3);
        QVERIFY(f.world.toasts.constFirst().contains(QStringLiteral("截图进行中")));
        // Sound alone records nothing of the screen.
        f.controller.startAudioRecording(false);
        QVERIFY(f.waitUntilRecording());
        QCOMPARE(f.controller.kind(), Kind::audio);
        f.controller.stopRecording();
        QVERIFY(f.waitUntilIdle());
        captureShown = false;
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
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
            // The mask drops the file type bits from st_mode; 0700 leaves the folder open to its
            // owner alone.
            QCOMPARE(info.st_mode & 0777, 0700u);
            f.controller.stopRecording();
            QVERIFY(f.waitUntilIdle());
            QVERIFY(!QFileInfo::exists(folder));
        }
        // The same name from the same template and minute, in two folders.
        QCOMPARE(QFileInfo(f.world.paths[0]).fileName(), QFileInfo(f.world.paths[1]).fileName());
        // Equal names must not make the second recording land on the first one's path; the folder
        // alone tells them apart.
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
        // Start and stop are one post each. The second is there as soon as stopRecording returns,
        // while the delivery is still waited for below.
        QCOMPARE(f.posts, 2);
        QVERIFY(!f.controller.isRecording());
        QVERIFY(f.waitUntilIdle());
        QCOMPARE(f.world.delivered.size(), 1);
        // The state change was announced before the file was handed over.
        QCOMPARE(f.world.postsAtDelivery, QList<int>{2});
        QCOMPARE(f.world.delivered[0].extension, QStringLiteral("mov"));
        QVERIFY(f.world.delivered[0].file.endsWith(".mov"));
        QVERIFY(!f.world.delivered[0].folderChosen);
        // Polled because the bar may close a little later than the controller becomes idle.
        QTRY_COMPARE(f.world.barsClosed, 1);
        // Stopping while idle does nothing.
        f.controller.stopRecording();
        QCOMPARE(f.posts, 2);
    }

    // Pausing a sound recording is ignored without a post, while a screen recording passes each
    // toggle on to both the recorder and the bar.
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
        // Two posts for the start and stop of the sound recording, one for the start of the screen
        // recording, and two for its pause and resume.
        QCOMPARE(f.posts, 2 + 1 + 2);
    }

    void regionRecordingGeometry() {
        Fixture f;
        QScreen* screen = QGuiApplication::primaryScreen();
        f.controller.startRegionRecording(false);
        QVERIFY(f.controller.isRegionOverlayOpen());
        f.controller.startAudioRecording(false); // ignored while picking
        // The picker reports desktop coordinates, so the region is shifted by the screen's origin.
        // The request must hold it relative to the screen again: 100,50 wherever the screen lies.
        const QRect region = QRect(100, 50, 400, 300).translated(screen->geometry().topLeft());
        f.world.pickRegion(region, screen);
        QVERIFY(f.waitUntilRecording());
        QVERIFY(!f.controller.isRegionOverlayOpen());
        QCOMPARE(f.controller.kind(), Kind::region);
        const auto& request = f.world.requests.last();
        QCOMPARE(request.sourceRect, QRectF(100, 50, 400, 300));
        // The source rectangle stays in logical units, but the output size is in device pixels: at
        // a ratio of 2, 400 by 300 becomes 800 by 600.
        const double scale = screen->devicePixelRatio();
        QCOMPARE(request.width, 400 * scale);
        QCOMPARE(request.height, 300 * scale);
        // A single path also shows that the sound request made during picking was dropped, not
        // queued.
        QCOMPARE(f.world.paths.size(), 1);
    }

    void regionPickerCancel() {
        Fixture f;
        f.controller.startRegionRecording(false);
        f.world.cancelPicker();
        QTRY_VERIFY(!f.controller.isRegionOverlayOpen());
        QVERIFY(!f.controller.isRecording() && f.world.paths.isEmpty());
    }

    // Nothing is waited for after finishBeforeQuit: the file must be delivered by the time it
    // returns, as no event loop can be counted on once the program quits.
    void quitDeliversTheRunningRecording() {
        Fixture f;
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
        f.controller.finishBeforeQuit();
        QVERIFY(!f.controller.isRecording());
        QCOMPARE(f.world.delivered.size(), 1);
    }
};

// The tests need a GUI application object, as the region test asks for the primary screen.
QTEST_MAIN(RecordingControllerTest)
#include "tst_recording_controller.moc"
