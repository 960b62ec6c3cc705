// What the user is told when a recording goes wrong or falls short: broken streams, failed
// starts and conversions, a refused microphone, a file without sound, dropped frames.
#include "RecordingControllerFixture.h"
#include "support/EarlierEvents.h"

using Kind = RecordingController::Kind;

class RecordingFailuresTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
        QVERIFY(backgroundWorkHasSettled());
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
        f.world.stopFailure = QStringLiteral("无法写入影片文件（磁盘空间不足）");
        f.world.keepFileOnStopFailure = fileKept;
        f.controller.startScreenRecording(std::nullopt, false);
        QVERIFY(f.waitUntilRecording());
        f.world.streamError(QStringLiteral("无法写入影片文件（磁盘空间不足）"));
        QTRY_VERIFY(!f.controller.isRecording());
        QVERIFY(f.waitUntilIdle());
        QCOMPARE(f.world.alerts, QStringList{"无法写入影片文件（磁盘空间不足）"});
        QCOMPARE(f.world.delivered.size(), fileKept ? 1 : 0);
        if (fileKept)
            QCOMPARE(f.world.delivered[0].failure, f.world.stopFailure);
    }

    // A sound file that can no longer be written (a full disk) stops the recording at once, as
    // a screen recording's does; the one alert says why and where the sound recorded so far went.
    void soundRecordingThatBreaksOffStopsAndAlertsOnce() {
        Fixture f;
        f.world.keepWavOnStop = true;
        f.controller.startAudioRecording(false);
        QVERIFY(f.waitUntilRecording());
        QVERIFY(f.world.streamError);
        f.world.streamError(QStringLiteral("无法写入录音文件（磁盘空间不足）"));
        QTRY_VERIFY(!f.controller.isRecording());
        QVERIFY(f.waitUntilIdle());
        QCOMPARE(f.world.alerts, QStringList{"无法写入录音文件（磁盘空间不足）"});
        QCOMPARE(f.world.delivered.size(), 1);
        QVERIFY(f.world.delivered[0].file.endsWith(".wav"));
        QCOMPARE(f.world.delivered[0].extension, QStringLiteral("wav"));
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
};

QTEST_MAIN(RecordingFailuresTest)
#include "tst_recording_failures.moc"
