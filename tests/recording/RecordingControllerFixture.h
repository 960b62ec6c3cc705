// A recording controller with fakes of its countdown, recorders, bar, region picker and
// delivery, all reporting into one shared record of what they saw.
#pragma once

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

// Lets a test drive a RecordingController with no real countdown, capture or windows. Fixture
// gives the controller its factories and callbacks through services(). The recorder fakes made
// there take their outcomes from switches in World, so a test sets a switch before the step it
// affects. Callbacks the controller hands to the fakes are kept in World or in the countdown, and
// the test calls them to act as the user or as a stream that breaks.
struct FakeCountdown final : Countdown {
    std::optional<int> seconds;
    std::function<void()> onCancel;
    std::function<void()> completion;

    void start(int s, QScreen*, const QString&, std::function<void()> cancel,
               std::function<void()> done) override {
        // A start over a running countdown ends the old one first, and its cancel handler runs
        // before the new callbacks are stored. Stored earlier, they would be wiped by this call.
        this->cancel();
        // Zero or less completes inside this call: isRunning() stays false and the new cancel
        // handler is dropped without being called.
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
        // The handler is taken out before it runs, so a second cancel(), even one made from inside
        // the handler, finds nothing to call.
        if (auto handler = std::exchange(onCancel, nullptr))
            handler();
    }
    bool isRunning() const override { return seconds.has_value(); }
    // Plays the time running out. It needs a running countdown, since calling an empty
    // std::function throws. The state is cleared before the completion runs, so that code sees
    // isRunning() as false and can start another countdown.
    void finish() {
        seconds.reset();
        onCancel = nullptr;
        std::exchange(completion, nullptr)();
    }
};

// What the fakes saw; shared by every recorder the controller makes.
struct World {
    // Read by both recorder fakes, while stopFailure and stopNotice affect only the screen
    // recorder.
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
    // The value of posts at each delivery, in step with delivered: it tells how many state changes
    // had been announced before the file was handed over.
    QList<int> postsAtDelivery;
    // This and the three below stay empty until a recorder has started successfully, or the bar or
    // picker has been shown; a later one replaces them.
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
        // Noted before the failure switch is looked at, so refused starts are counted too.
        world.requests << request;
        if (world.startFailure)
            return world.startFailure;
        QFile file(path);
        (void)file.open(QIODevice::WriteOnly);
        // A copy taken at this moment, so onError has to be set before start() for the test to
        // reach it.
        world.streamError = onError;
        return std::nullopt;
    }
    void pause() override { ++world.pauses; }
    void resume() override { ++world.resumes; }
    bool recordsSound() const override { return world.recordsSound; }
    // A notice wins over a failure and comes with the file. A failure comes with the file only if
    // keepFileOnStopFailure is set; otherwise the file is deleted and the returned path is empty.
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
        world.streamError = onError;
        return std::nullopt;
    }
    Finished stop() override {
        const QFileInfo info(path);
        // completeBaseName() drops only the last suffix, so "a.b.mp3" gives "a.b.wav" in the same
        // folder.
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
        // Registered once the controller exists, so anything posted during its construction is not
        // counted.
        notifications.observe(Notifications::recordingStateChanged, &notifications,
                              [this](const QVariant&) { ++posts; });
    }

    // The lambdas capture this and read world when they are called, so switches changed after
    // construction still count. The fixture must therefore stay at its address while the
    // controller lives.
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
        // Needs a running QGuiApplication with a screen, because displayOf below reads the
        // screen's name.
        s.screenUnderMouse = [] { return QGuiApplication::primaryScreen(); };
        s.displayOf = [](QScreen* screen) -> std::optional<DisplayInfo> {
            return DisplayInfo{1, screen->name(), QRect(QPoint(0, 0), QSize(2560, 1600)), true};
        };
        s.showFailureAlert = [this](const QString& text) { world.alerts << text; };
        s.showMicrophoneAlert = [this] { ++world.microphoneAlerts; };
        s.toast = [this](const QString& text) { world.toasts << text; };
        // Returns a callable that does nothing rather than an empty function, which would throw
        // when the caller ends the progress display.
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

    // With nullopt the key stays unwritten, so a test can see what the settings do when no delay
    // is stored.
    void setDelay(std::optional<int> seconds) {
        if (seconds)
            defaults.setValue("recordingDelaySeconds", *seconds);
    }
    bool waitUntilRecording() {
        return QTest::qWaitFor([this] { return controller.isRecording(); });
    }
    // Does not look at isRecording(), so it can return true in the middle of a recording; call it
    // after the stop. Like the wait above, it runs the event loop and returns false on timeout.
    bool waitUntilIdle() {
        return QTest::qWaitFor(
            [this] { return !controller.isStarting() && controller.pendingDeliveries() == 0; });
    }

    // Member order matters: the folder must exist before the settings path is built from it, and
    // the controller comes last so that it is destroyed before the objects its services refer to.
    QTemporaryDir folder;
    UserDefaults defaults;
    AppSettings settings;
    NotificationCenter notifications;
    FakeCountdown countdown;
    World world;
    int posts = 0;
    RecordingController controller;
};
