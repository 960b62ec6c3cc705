// Real key presses (xdotool through XTEST) against real grabs in the test X session.
#include "X11KeyTools.h"
#include "app/GlobalHotKeys.h"
#include "app/HotKeyManager.h"
#include "app/HotKeyStore.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "platform/GlobalKeyGrabber.h"
#include "support/DesktopTools.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <memory>

namespace {

constexpr quint32 keyA = 0;
constexpr quint32 keyW = 13;
// The key the tests press to know that everything sent before it has been handled.
constexpr quint32 keyQ = 12;
constexpr quint32 ctrlAlt = 2304;

// A focused window of this program that counts the key events Qt gives it.
class KeyWindow : public QWindow {
public:
    QList<bool> pressRepeats;
    int plainReleases = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override { pressRepeats.append(event->isAutoRepeat()); }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (!event->isAutoRepeat())
            ++plainReleases;
    }
};

} // namespace

class X11HotKeysTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<UserDefaults> defaults_;
    std::unique_ptr<HotKeyManager> manager_;
    GlobalKeyGrabber* grabber_ = nullptr;

    std::optional<quint32> marker_;
    int markerPresses_ = 0;

    QStringList log() const {
        return defaults_->stringArray(QStringLiteral("hotKeyDebug")).value_or(QStringList());
    }

    // Whether everything the server sent before now has been handled, with what it started:
    // key events come in order, so once a hot key of the test's own pressed now has fired,
    // every earlier press has been seen, and a call posted then runs after whatever those
    // posted. A press that should not fire is proved not to by this, not by a time.
    [[nodiscard]] bool handledEverythingSentBefore() {
        if (!marker_ || !manager_->isRegistered(*marker_))
            marker_ = manager_->registerHotKey(keyQ, ctrlAlt, [this] { ++markerPresses_; });
        const int before = markerPresses_;
        if (!marker_ || !xdotool({"key", "ctrl+alt+q"}) ||
            !QTest::qWaitFor([&] { return markerPresses_ > before; }, 20000))
            return false;
        bool posted = false;
        QMetaObject::invokeMethod(
            this, [&posted] { posted = true; }, Qt::QueuedConnection);
        return QTest::qWaitFor([&] { return posted; }, 20000);
    }

    // Holds the key down until the server has sent it again by auto-repeat a few times.
    [[nodiscard]] static bool holdUntilRepeated(const QString& keys, xcb_keysym_t keysym) {
        KeyPressCounter counter(OtherClient().keycodeOf(keysym));
        return xdotool({"keydown", keys}) &&
               QTest::qWaitFor([&] { return counter.presses >= 3; }, 20000);
    }

private Q_SLOTS:
    void init() {
        const QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                             QStringLiteral("/hotkeys-%1.json").arg(QTest::currentTestFunction());
        QFile::remove(path);
        defaults_ = std::make_unique<UserDefaults>(path);
        auto grabber = createGlobalKeyGrabber();
        grabber_ = grabber.get();
        manager_ = std::make_unique<HotKeyManager>(std::move(grabber), *defaults_);
    }

    void cleanup() {
        marker_.reset();
        markerPresses_ = 0;
        manager_.reset();
        defaults_.reset();
    }

    void firesOnceWhateverTheLockKeys_data() {
        QTest::addColumn<QStringList>("locks");
        QTest::newRow("no lock") << QStringList{};
        QTest::newRow("NumLock") << QStringList{"Num Lock"};
        QTest::newRow("CapsLock") << QStringList{"Caps Lock"};
        QTest::newRow("both") << QStringList{"Num Lock", "Caps Lock"};
    }

    void firesOnceWhateverTheLockKeys() {
        QFETCH(QStringList, locks);
        for (const QString& lock : locks) {
            QVERIFY(xdotool({"key", QString(lock).remove(u' ').replace("Lock", "_Lock")}));
            QVERIFY2(lockIsOn(lock), qPrintable(lock));
        }
        const auto restore = qScopeGuard([&] {
            for (const QString& lock : locks)
                xdotool({"key", QString(lock).remove(u' ').replace("Lock", "_Lock")});
        });

        int presses = 0;
        QVERIFY(manager_->registerHotKey(keyA, ctrlAlt, [&] { ++presses; }));
        QVERIFY(xdotool({"key", "ctrl+alt+a"}));
        QTRY_COMPARE(presses, 1);
        QVERIFY(xdotool({"key", "alt+a", "ctrl+a", "ctrl+alt+shift+a", "ctrl+alt+b"}));
        QVERIFY(handledEverythingSentBefore());
        QCOMPARE(presses, 1);
    }

    void aHeldKeyFiresOnce() {
        int presses = 0;
        QVERIFY(manager_->registerHotKey(keyA, ctrlAlt, [&] { ++presses; }));
        QVERIFY(holdUntilRepeated("ctrl+alt+a", XK_a));
        QVERIFY(xdotool({"keyup", "ctrl+alt+a"}));
        QVERIFY(handledEverythingSentBefore());
        QCOMPARE(presses, 1);

        QVERIFY(xdotool({"key", "ctrl+alt+a"}));
        QTRY_COMPARE(presses, 2);
    }

    void aCombinationHeldElsewhereIsRefused() {
        OtherClient other;
        QVERIFY(other.grabCtrlAltW());

        int presses = 0;
        QCOMPARE(manager_->registerHotKey(keyW, ctrlAlt, [&] { ++presses; }), std::nullopt);
        QCOMPARE(manager_->registerHotKey(keyA, ctrlAlt, [] {}), std::optional<quint32>(2));
        QCOMPARE(log(), (QStringList{"install handler status=0", "register key=13 status=10",
                                     "register key=0 id=2 status=0"}));

        // Nothing of the refused grab is left behind for the lock-key variants either: another
        // program can take each of them.
        const xcb_keycode_t w = other.keycodeOf(XK_w);
        OtherClient third;
        for (const int locks :
             {int(XCB_MOD_MASK_LOCK), int(XCB_MOD_MASK_2), XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2})
            QVERIFY2(third.grab(w, uint16_t(ctrlAltMask | locks)),
                     qPrintable(QString::number(locks)));
        QVERIFY(xdotool({"key", "Caps_Lock", "ctrl+alt+w", "Caps_Lock"}));
        QVERIFY(handledEverythingSentBefore());
        QCOMPARE(presses, 0);
    }

    void aCombinationThisProgramHoldsIsRefused_data() {
        QTest::addColumn<quint32>("second");
        QTest::newRow("the same mask") << ctrlAlt;
        // Bits that name no modifier of ours grab the very same keys on the server.
        QTest::newRow("with an unused bit") << (ctrlAlt | 1U);
        QTest::newRow("with the caps-lock bit") << (ctrlAlt | 1024U);
    }

    void aCombinationThisProgramHoldsIsRefused() {
        QFETCH(quint32, second);
        int first = 0;
        int other = 0;
        QVERIFY(manager_->registerHotKey(keyA, ctrlAlt, [&] { ++first; }));
        QCOMPARE(manager_->registerHotKey(keyA, second, [&] { ++other; }), std::nullopt);
        QCOMPARE(log().last(), QStringLiteral("register key=0 status=10"));
        QVERIFY(xdotool({"key", "ctrl+alt+a"}));
        QTRY_COMPARE(first, 1);
        QVERIFY(handledEverythingSentBefore());
        QCOMPARE(other, 0);
    }

    void nothingRunsAfterUnregisterAll() {
        int presses = 0;
        QVERIFY(manager_->registerHotKey(keyW, ctrlAlt, [&] { ++presses; }));
        manager_->unregisterAll();
        QVERIFY(xdotool({"key", "ctrl+alt+w"}));
        QVERIFY(handledEverythingSentBefore());
        QCOMPARE(presses, 0);
        // The server has let go of the combination: another program may take it now.
        OtherClient other;
        QVERIFY(other.grabCtrlAltW());
    }

    // The letter moves to another key (a layout switch does that): the grab has to follow.
    void keysFollowAKeyboardChange() {
        const auto restore = qScopeGuard([&] {
            xmodmap({"keycode 97 = NoSymbol", "keycode 38 = a A"});
        });
        int presses = 0;
        QVERIFY(manager_->registerHotKey(keyA, ctrlAlt, [&] { ++presses; }));
        QSignalSpy changed(grabber_, &GlobalKeyGrabber::keyboardChanged);
        QVERIFY(xmodmap({"keycode 38 = NoSymbol", "keycode 97 = a A"}));
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 20000);
        QVERIFY(xdotool({"key", "ctrl+alt+a"}));
        QTRY_COMPARE(presses, 1);
        QVERIFY(handledEverythingSentBefore());
        QCOMPARE(presses, 1);
    }

    // The grabber shares Qt's connection: nothing it does may change what Qt's own windows see
    // of a held key.
    void windowsOfTheProgramStillSeeRepeats() {
        QVERIFY(manager_->registerHotKey(keyA, ctrlAlt, [] {}));
        KeyWindow window;
        window.resize(200, 100);
        window.show();
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Qt tells a repeat by the press already queued behind its release. Handled as they
        // come in, a press still on its way on a busy machine would go unseen; with this thread
        // held for as long as the key is, every pair has been read before the first is handled,
        // so nothing here depends on the machine's load.
        QVERIFY(xdotool({"keydown", "x"}));
        // Longer than the server's auto-repeat delay, so repeats do arrive. A fixed wait: the
        // thread must not read its events meanwhile, and the key's time held is the input.
        QThread::msleep(2000);
        QVERIFY(xdotool({"keyup", "x"}));
        QTRY_VERIFY(window.plainReleases >= 1);
        QVERIFY2(window.pressRepeats.size() >= 3, "the server sent no repeats");
        QCOMPARE(window.pressRepeats.first(), false);
        QCOMPARE(window.pressRepeats.count(true), window.pressRepeats.size() - 1);
        QCOMPARE(window.plainReleases, 1);
    }

    // Opening a popup grabs and lets go of the keyboard; the release of a hot key held
    // meanwhile goes to another window. The next press is a new one all the same.
    void aPressAfterTheKeyboardWasTakenFires() {
        int presses = 0;
        QVERIFY(manager_->registerHotKey(keyA, ctrlAlt, [&] { ++presses; }));
        QVERIFY(xdotool({"keydown", "ctrl+alt+a"}));
        QTRY_COMPARE(presses, 1);
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_ungrab_keyboard(x11->connection(), XCB_CURRENT_TIME);
        roundTrip();
        QVERIFY(xdotool({"keyup", "ctrl+alt+a"}));
        QVERIFY(xdotool({"key", "ctrl+alt+a"}));
        QTRY_COMPARE(presses, 2);
    }

    void aKeyHeldWhileRegisteredAgainStaysQuiet() {
        int presses = 0;
        QVERIFY(manager_->registerHotKey(keyA, ctrlAlt, [&] { ++presses; }));
        QVERIFY(xdotool({"keydown", "ctrl+alt+a"}));
        QTRY_COMPARE(presses, 1);
        manager_->unregisterAll();
        QVERIFY(manager_->registerHotKey(keyA, ctrlAlt, [&] { ++presses; }));
        {
            KeyPressCounter counter(OtherClient().keycodeOf(XK_a));
            QTRY_VERIFY_WITH_TIMEOUT(counter.presses >= 3, 20000); // repeats did arrive
        }
        QVERIFY(xdotool({"keyup", "ctrl+alt+a"}));
        QVERIFY(handledEverythingSentBefore());
        QCOMPARE(presses, 1);
        QVERIFY(xdotool({"key", "ctrl+alt+a"}));
        QTRY_COMPARE(presses, 2);
    }

    // Layouts that put two of the shortcut keys on one physical key.
    void twoShortcutsOnOneKeyAreRefused_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<quint32>("first");
        QTest::addColumn<quint32>("second");
        QTest::addColumn<QString>("press"); // the shared key, unshifted
        QTest::newRow("French 6 and -") << "fr" << 22U << 27U << "ctrl+alt+minus";
        QTest::newRow("German 7 and /") << "de" << 26U << 44U << "ctrl+alt+7";
    }

    void twoShortcutsOnOneKeyAreRefused() {
        QFETCH(QString, layout);
        QFETCH(quint32, first);
        QFETCH(quint32, second);
        QFETCH(QString, press);
        const auto restore = qScopeGuard([] { setKeyboardLayout("us"); });
        // The server has the layout once setxkbmap has returned, and the grabber reads the
        // keyboard from the server when it starts listening, at the first registration.
        QVERIFY(setKeyboardLayout(layout));

        int firstPresses = 0;
        int secondPresses = 0;
        QVERIFY(manager_->registerHotKey(first, ctrlAlt, [&] { ++firstPresses; }));
        QCOMPARE(manager_->registerHotKey(second, ctrlAlt, [&] { ++secondPresses; }), std::nullopt);
        QCOMPARE(log().last(), QStringLiteral("register key=%1 status=10").arg(second));
        QVERIFY(xdotool({"key", press}));
        QTRY_COMPARE(firstPresses, 1);
        QVERIFY(handledEverythingSentBefore());
        QCOMPARE(secondPresses, 0);
    }

    // Both are fine under one layout; the switch makes them share a key. The one that loses
    // is reported, and the other keeps its key.
    void aSwitchThatMakesTwoShortcutsShareAKeyKeepsTheFirst() {
        const auto restore = qScopeGuard([] { setKeyboardLayout("us"); });
        int first = 0;
        const auto six = manager_->registerHotKey(22, ctrlAlt, [&] { ++first; });
        const auto minus = manager_->registerHotKey(27, ctrlAlt, [] {});
        QVERIFY(six && minus);
        QVERIFY(setKeyboardLayout("fr"));
        QTRY_VERIFY(!manager_->isRegistered(*minus));
        QVERIFY(manager_->isRegistered(*six));
        QVERIFY(log().contains(QStringLiteral("regrab key=27 id=%1 status=10").arg(*minus)));
        QVERIFY(xdotool({"key", "ctrl+alt+minus"}));
        QTRY_COMPARE(first, 1);
    }

    void aKeyTakenByAnotherProgramInAKeyboardChangeIsReported() {
        const auto restore = qScopeGuard([&] {
            xmodmap({"keycode 97 = NoSymbol", "keycode 38 = a A"});
        });
        NotificationCenter center;
        HotKeyStore store(*defaults_, center);
        GlobalHotKeys hotKeys(store, *manager_);
        hotKeys.registerAll();
        QVERIFY(hotKeys.refusedActions().isEmpty());
        QVERIFY(manager_->isRegistered(1)); // areaCapture, Ctrl+Alt+A
        QSignalSpy refusedChanged(&hotKeys, &GlobalHotKeys::refusedActionsChanged);

        // Another program holds the combination on the key where A is about to go.
        auto other = std::make_unique<OtherClient>();
        QVERIFY(other->grab(97, ctrlAltMask));
        QVERIFY(xmodmap({"keycode 38 = NoSymbol", "keycode 97 = a A"}));
        QTRY_COMPARE(hotKeys.refusedActions(), QList{HotKeyAction::areaCapture});
        QCOMPARE(refusedChanged.size(), 1);
        QVERIFY(!manager_->isRegistered(1));
        QVERIFY(log().contains(QStringLiteral("regrab key=0 id=1 status=10")));
        // The other keys did not move and are still there.
        QVERIFY(manager_->isRegistered(2));

        // The other program quits; the next keyboard change, which puts A back, brings the key
        // back without the settings being opened.
        other.reset();
        QVERIFY(xmodmap({"keycode 97 = NoSymbol", "keycode 38 = a A"}));
        QTRY_VERIFY(hotKeys.refusedActions().isEmpty());
        QSignalSpy triggered(&hotKeys, &GlobalHotKeys::triggered);
        QVERIFY(xdotool({"key", "ctrl+alt+a"}));
        QTRY_COMPARE(triggered.size(), 1);
        QCOMPARE(triggered.first().first().value<HotKeyAction>(), HotKeyAction::areaCapture);
    }

    // setxkbmap sends a burst of mapping events; the keys are grabbed again once for it.
    void oneKeyboardSwitchGrabsOnce() {
        const auto restore = qScopeGuard([] { setKeyboardLayout("us"); });
        QVERIFY(manager_->registerHotKey(keyA, ctrlAlt, [] {}));
        QSignalSpy changed(grabber_, &GlobalKeyGrabber::keyboardChanged);
        QVERIFY(setKeyboardLayout("de"));
        QTRY_COMPARE(changed.size(), 1);
        QVERIFY(handledEverythingSentBefore());
        QCOMPARE(changed.size(), 1);
    }
};

QTEST_MAIN(X11HotKeysTest)
#include "tst_x11_hot_keys.moc"
