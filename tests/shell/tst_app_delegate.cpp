/*
 * Drives the application delegate with fakes in place of the key grabber, the controllers and the
 * windows they would open, so each test checks only which entry point was reached. A Fixture
 * builds the real settings store and delegate around those fakes. The fakes append the calls they
 * receive to one shared list, while the grabber keeps its grabs in a map the fixture owns.
 * Registration of the keys and the start of a pressed action arrive through the event loop, so
 * tests launch the delegate first and then wait before they look at either record.
 */
#include "app/HotKeyStore.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "platform/GlobalKeyGrabber.h"
#include "shell/AppDelegate.h"
#include "support/EarlierEvents.h"

#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>

#include <map>
#include <memory>

namespace {

// One grab exactly as the delegate asked for it, kept under its identifier so tests can compare it
// with a stored shortcut.
struct Grab {
    quint32 keyCode;
    quint32 modifiers;
};

// Grabs everything it is asked to and remembers what is held; press() plays a key press.
class FakeKeyGrabber final : public GlobalKeyGrabber {
    Q_OBJECT
public:
    // The map belongs to the fixture, because the delegate owns the grabber and destroys it: what
    // is still held can be read even then.
    explicit FakeKeyGrabber(std::map<quint32, Grab>& held)
        : held_(held) {}

    int startListening() override { return succeeded; }
    int grab(quint32 id, quint32 keyCode, quint32 modifiers) override {
        // A second grab with an identifier already in use would replace the first, so the map's
        // size counts distinct identifiers, not calls.
        held_[id] = {keyCode, modifiers};
        return succeeded;
    }
    void release(quint32 id) override { held_.erase(id); }
    // Emits at once and without looking at the held grabs; any delay before the action starts is
    // therefore the delegate's.
    void press(quint32 id) { Q_EMIT pressed(id); }

private:
    std::map<quint32, Grab>& held_;
};

class FakeCapture final : public CaptureEntries {
public:
    explicit FakeCapture(QStringList& calls)
        : calls_(calls) {}
    void startSelectionCapture() override { calls_ << "startSelectionCapture"; }
    void captureFullScreen() override { calls_ << "captureFullScreen"; }
    void captureDelayedWindow() override { calls_ << "captureDelayedWindow"; }
    void captureDelayedFullScreen() override { calls_ << "captureDelayedFullScreen"; }

private:
    QStringList& calls_;
};

class FakeMenuBar final : public ClipboardEntries {
public:
    explicit FakeMenuBar(QStringList& calls)
        : calls_(calls) {}
    void openClipboardImage() override { calls_ << "openClipboardImage"; }

private:
    QStringList& calls_;
};

class FakeRecording final : public RecordingEntries {
public:
    explicit FakeRecording(QStringList& calls)
        : calls_(calls) {}
    // The three state queries answer from the public fields below, which a test sets directly
    // before it performs an action.
    std::optional<Kind> runningKind() const override { return running; }
    bool isRegionOverlayOpen() const override { return overlayOpen; }
    bool isCountdownShown() const override { return countdownShown; }
    void cancelCountdown() override { calls_ << "cancelCountdown"; }
    void startScreenRecording(std::optional<QRect> region, bool forceDelay) override {
        // Only the presence of a region is recorded, not its rectangle, and the flag prints as 0
        // or 1: no region and no forced delay gives "startScreenRecording(screen,0)".
        calls_ << QStringLiteral("startScreenRecording(%1,%2)")
                      .arg(region ? QStringLiteral("region") : QStringLiteral("screen"))
                      .arg(forceDelay);
    }
    void startRegionRecording(bool forceDelay) override {
        calls_ << QStringLiteral("startRegionRecording(%1)").arg(forceDelay);
    }
    void startAudioRecording(bool forceDelay) override {
        calls_ << QStringLiteral("startAudioRecording(%1)").arg(forceDelay);
    }
    void stopRecording() override { calls_ << "stopRecording"; }

    std::optional<Kind> running;
    bool overlayOpen = false;
    bool countdownShown = false;

private:
    QStringList& calls_;
};

class FakeSettings final : public SettingsEntries {
public:
    explicit FakeSettings(QStringList& calls)
        : calls_(calls) {}
    void show(SettingsPage page) override {
        // The page is recorded by its enum value, so the expected "show(0)" depends on the general
        // page staying first in the enum.
        calls_ << QStringLiteral("show(%1)").arg(static_cast<int>(page));
    }

private:
    QStringList& calls_;
};

// A delegate over a fresh settings file, fake controllers and a fake key grabber.
struct Fixture {
    // The settings are written before the store and the delegate are built on them, so neither can
    // start from a file without the test's shortcuts.
    Fixture()
        : defaults(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   QStringLiteral("/vistrel/delegate-test.json"))
        , recording(calls)
        , settings(calls) {
        QFile::remove(defaults.filePath());
        for (const auto& [key, value] : initialDefaults())
            defaults.setValue(key, value);
        store = std::make_unique<HotKeyStore>(defaults, center);
        auto fakeGrabber = std::make_unique<FakeKeyGrabber>(held);
        // A plain pointer kept for press(), since ownership moves to the delegate below; it
        // dangles once the delegate is reset.
        grabber = fakeGrabber.get();
        // The first two factories hand over new objects, the last two lend fixture members. All of
        // them capture this, so the fixture must stay where it was built and outlive the delegate.
        AppControllers controllers{
            [this] { return std::make_unique<FakeCapture>(calls); },
            [this](CaptureEntries&) { return std::make_unique<FakeMenuBar>(calls); },
            [this]() -> RecordingEntries& { return recording; },
            [this]() -> SettingsEntries& { return settings; },
        };
        delegate = std::make_unique<AppDelegate>(*store, std::move(fakeGrabber), defaults, center,
                                                 std::move(controllers));
    }

    // Each value is "key code,modifiers". The window entry is the disabled one, the area entry
    // shows that key code 0 is a usable key, and the editor entry must be stored without ever
    // being grabbed.
    static std::map<QString, QVariant> initialDefaults() {
        return {
            {QStringLiteral("hotkey.windowCapture"), QStringLiteral("4294967295,0")},
            {QStringLiteral("hotkey.areaCapture"), QStringLiteral("0,4096")},
            {QStringLiteral("hotkey.editorOCR"), QStringLiteral("31,2304")},
        };
    }

    // The held grab of the action's current shortcut.
    std::optional<quint32> idOf(HotKeyAction action) const {
        // Compares with the shortcut stored now, so a grab left from before a change does not
        // match. Should two grabs be equal, the lowest identifier wins, as the map is ordered.
        const HotKeyShortcut shortcut = store->shortcut(action);
        for (const auto& [id, grab] : held) {
            if (grab.keyCode == shortcut.keyCode && grab.modifiers == shortcut.modifiers)
                return id;
        }
        return std::nullopt;
    }

    // The order of the members matters: the call list comes before the fakes that refer to it, and
    // the delegate comes last so that it is destroyed first, while the store, the held map and the
    // lent controllers still exist.
    QStringList calls;
    UserDefaults defaults;
    NotificationCenter center;
    std::unique_ptr<HotKeyStore> store;
    std::map<quint32, Grab> held;
    FakeKeyGrabber* grabber = nullptr;
    FakeRecording recording;
    FakeSettings settings;
    std::unique_ptr<AppDelegate> delegate;
};

// In ascending order, as the map iterates, so first() and last() are the lowest and highest
// identifiers held.
QList<quint32> ids(const std::map<quint32, Grab>& held) {
    QList<quint32> list;
    for (const auto& entry : held)
        list.append(entry.first);
    return list;
}

using Kind = RecordingEntries::Kind;

} // namespace

// Lets the test table carry the running kind in a column; the macro has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(std::optional<RecordingEntries::Kind>)

class AppDelegateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dispatchesEachAction_data() {
        QTest::addColumn<HotKeyAction>("action");
        QTest::addColumn<std::optional<Kind>>("running");
        QTest::addColumn<QString>("recordingState");
        QTest::addColumn<QStringList>("calls");
        const std::optional<Kind> idle;
        // The state is "overlay", "countdown" or empty for neither; an empty call list means the
        // action must reach no controller.
        const auto row = [](const char* name, HotKeyAction action, std::optional<Kind> running,
                            const char* state, QStringList calls) {
            QTest::newRow(name) << action << running << QString::fromLatin1(state) << calls;
        };

        row("area", HotKeyAction::areaCapture, idle, "", {"startSelectionCapture"});
        row("window: the same selection", HotKeyAction::windowCapture, idle, "",
            {"startSelectionCapture"});
        row("full screen", HotKeyAction::fullScreenCapture, idle, "", {"captureFullScreen"});
        row("delayed window", HotKeyAction::delayedWindowCapture, idle, "",
            {"captureDelayedWindow"});
        row("delayed full screen", HotKeyAction::delayedFullScreenCapture, idle, "",
            {"captureDelayedFullScreen"});
        row("settings: general page", HotKeyAction::openSettings, idle, "", {"show(0)"});
        row("clipboard", HotKeyAction::clipboardCapture, idle, "", {"openClipboardImage"});

        row("screen recording starts", HotKeyAction::screenRecording, idle, "",
            {"startScreenRecording(screen,0)"});
        // With the region overlay open the screen key does nothing, while during a countdown the
        // same key cancels it instead of starting anew.
        row("screen recording: overlay open", HotKeyAction::screenRecording, idle, "overlay", {});
        row("screen recording: countdown cancelled", HotKeyAction::screenRecording, idle,
            "countdown", {"cancelCountdown"});
        row("region recording starts", HotKeyAction::regionRecording, idle, "",
            {"startRegionRecording(0)"});
        // Unlike the screen key, the region key is passed on even during a countdown: the delegate
        // leaves that decision to the recording controller.
        row("region recording: its own checks", HotKeyAction::regionRecording, idle, "countdown",
            {"startRegionRecording(0)"});
        row("audio recording starts", HotKeyAction::audioRecording, idle, "",
            {"startAudioRecording(0)"});

        row("screen key stops a screen recording", HotKeyAction::screenRecording, Kind::fullScreen,
            "", {"stopRecording"});
        row("region key stops a region recording", HotKeyAction::regionRecording, Kind::region, "",
            {"stopRecording"});
        row("audio key stops a sound recording", HotKeyAction::audioRecording, Kind::audio, "",
            {"stopRecording"});
        // A recording is stopped only by the key of its own kind; the other recording keys neither
        // stop it nor start a second one.
        row("screen key ignored while recording sound", HotKeyAction::screenRecording, Kind::audio,
            "", {});
        row("region key ignored while recording the screen", HotKeyAction::regionRecording,
            Kind::fullScreen, "", {});
        row("audio key ignored while recording a region", HotKeyAction::audioRecording,
            Kind::region, "", {});

        // Editor actions have no global effect, so performing one here must leave the list empty.
        for (const HotKeyAction action : actions(HotKeySection::editor))
            row(qPrintable(toRaw(action)), action, idle, "", {});
    }
    void dispatchesEachAction() {
        QFETCH(HotKeyAction, action);
        QFETCH(std::optional<Kind>, running);
        QFETCH(QString, recordingState);
        QFETCH(QStringList, calls);
        Fixture f;
        // Launching comes first because capture and clipboard actions do nothing before it. The
        // keys need not be registered yet, as the action is performed directly.
        f.delegate->applicationDidFinishLaunching();
        f.recording.running = running;
        f.recording.overlayOpen = recordingState == u"overlay";
        f.recording.countdownShown = recordingState == u"countdown";
        f.delegate->performHotKeyAction(action);
        // The whole list is compared, so an extra call fails the row just as a missing one does.
        QCOMPARE(f.calls, calls);
    }

    // Capture and menu exist only from launching on; an earlier action is dropped, not kept for
    // later. The shared pointer follows the same life: null before launching, null again once the
    // delegate is destroyed.
    void nothingReachesCaptureOrMenuBeforeLaunch() {
        Fixture f;
        QVERIFY(!AppDelegate::shared());
        f.delegate->performHotKeyAction(HotKeyAction::areaCapture);
        f.delegate->performHotKeyAction(HotKeyAction::clipboardCapture);
        QVERIFY(f.calls.isEmpty());
        QVERIFY(f.held.empty());

        f.delegate->applicationDidFinishLaunching();
        QCOMPARE(AppDelegate::shared(), f.delegate.get());
        QVERIFY(f.delegate->capture());
        f.delegate.reset();
        QVERIFY(!AppDelegate::shared());
    }

    void registersTheGlobalShortcutsAfterLaunching() {
        Fixture f;
        f.delegate->applicationDidFinishLaunching();
        QVERIFY(f.held.empty()); // registration runs once launching has returned
        QTRY_VERIFY(!f.held.empty());

        // Nine: the ten global actions without the one stored as disabled; no editor action,
        // although one has a stored shortcut that no global key uses.
        QCOMPARE(ids(f.held), (QList<quint32>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(f.idOf(HotKeyAction::areaCapture), 1u);
        QCOMPARE(f.held.at(1).keyCode, 0u);
        QCOMPARE(f.held.at(1).modifiers, 4096u); // the stored shortcut
        QVERIFY(!f.idOf(HotKeyAction::windowCapture));
        const HotKeyShortcut fullScreen = defaultShortcut(HotKeyAction::fullScreenCapture);
        // The disabled window shortcut uses up no identifier: area takes 1 and full screen, next
        // after window, takes 2.
        QCOMPARE(f.held.at(2).keyCode, fullScreen.keyCode); // no stored entry: the default
        QCOMPARE(f.held.at(2).modifiers, fullScreen.modifiers);
        for (const HotKeyAction action : actions(HotKeySection::editor))
            QVERIFY2(!f.idOf(action), qPrintable(toRaw(action)));
    }

    // A change replaces the whole set of grabs and numbering goes on from the last identifier: 1
    // to 9 at launch, 10 to 19 once the window key is enabled, then from 20 after the reset.
    // Window comes second, hence 11.
    void reRegistersOnEveryChangeWithNewIdentifiers() {
        Fixture f;
        f.delegate->applicationDidFinishLaunching();
        QTRY_COMPARE(f.held.size(), size_t(9));

        f.store->set(defaultShortcut(HotKeyAction::windowCapture), HotKeyAction::windowCapture);
        QTRY_COMPARE(f.held.size(), size_t(10));
        QCOMPARE(ids(f.held).first(), 10u);
        QCOMPARE(ids(f.held).last(), 19u);
        QCOMPARE(f.idOf(HotKeyAction::windowCapture), 11u);

        f.store->reset(HotKeySection::screenshot);
        QTRY_COMPARE(ids(f.held).first(), 20u);
        QCOMPARE(f.held.size(), size_t(10));
    }

    void aPressStartsItsActionAfterTheKeyEvent() {
        Fixture f;
        f.delegate->applicationDidFinishLaunching();
        QTRY_VERIFY(!f.held.empty());
        const quint32 settingsKey = f.idOf(HotKeyAction::openSettings).value();
        f.grabber->press(settingsKey);
        // Nothing may have started inside the signal itself; the action waits for the event loop.
        QVERIFY(f.calls.isEmpty());
        QTRY_COMPARE(f.calls, QStringList{"show(0)"});

        f.grabber->press(settingsKey);
        f.delegate.reset(); // gone before the queued start ran
        // Without letting the queued calls run, the next check would pass even if the second press
        // still started its action.
        QVERIFY(earlierQueuedCallsHaveRun());
        QCOMPARE(f.calls, QStringList{"show(0)"});
    }

    // The keys must be gone as soon as the call returns, so this is checked without waiting. The
    // later change of a shortcut would register everything again if the delegate still listened to
    // the store.
    void terminatingReleasesEveryKeyAndStopsListening() {
        Fixture f;
        f.delegate->applicationDidFinishLaunching();
        QTRY_VERIFY(!f.held.empty());
        f.delegate->applicationWillTerminate();
        QVERIFY(f.held.empty());
        f.store->set(HotKeyShortcut::disabled(), HotKeyAction::areaCapture);
        QVERIFY(earlierQueuedCallsHaveRun());
        QVERIFY(f.held.empty());
    }
};

QTEST_GUILESS_MAIN(AppDelegateTest)
#include "tst_app_delegate.moc"
