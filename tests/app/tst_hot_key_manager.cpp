/*
 * Tests global hot keys from the stored shortcuts down to the key grabber, which a fake replaces.
 * GlobalHotKeys reads the store and registers each shortcut with HotKeyManager, which numbers it
 * and asks the grabber for the key. Presses, losses and keyboard changes come back as signals, the
 * first two carrying that number. The manager logs its steps in the user defaults, where the tests
 * read them. As numbers are not used twice, a signal for an old one must have no effect.
 */
#include "app/GlobalHotKeys.h"
#include "app/HotKeyManager.h"
#include "app/HotKeyStore.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "platform/GlobalKeyGrabber.h"

#include "support/SettingsFile.h"
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>

#include <QTest>

#include <deque>
#include <map>
#include <set>

namespace {

// The defaulted comparison gives the order std::set needs and the equality used to compare whole
// maps of grabs.
struct Combination {
    quint32 keyCode;
    quint32 modifiers;
    auto operator<=>(const Combination&) const = default;
};

// Grabs whatever is not listed as held by another program; presses are sent by the test.
class FakeKeyGrabber final : public GlobalKeyGrabber {
    Q_OBJECT
public:
    int startListening() override {
        ++listenCalls;
        // Listed statuses are used up one per call, then each call succeeds: a list with one
        // failure makes the first call fail and the second work.
        if (listenStatuses.empty())
            return succeeded;
        const int status = listenStatuses.front();
        listenStatuses.pop_front();
        return status;
    }
    int grab(quint32 id, quint32 keyCode, quint32 modifiers) override {
        // A refusal leaves the map as it was, so it shows just the keys really held.
        if (heldElsewhere.contains({keyCode, modifiers}))
            return refused;
        grabbed[id] = {keyCode, modifiers};
        return succeeded;
    }
    void release(quint32 id) override { grabbed.erase(id); }
    // Sent even for a number that is not grabbed, so that tests can deliver late or unknown
    // presses.
    void press(quint32 id) { Q_EMIT pressed(id); }
    // The keyboard layout or modifiers changed and every kept grab holds.
    void changeKeyboard() { Q_EMIT keyboardChanged(); }
    // A keyboard change left the combination to another program.
    void lose(quint32 id) {
        // Erased before the signal, so its receivers find the key already gone. The combination is
        // not added to heldElsewhere, so a later grab of it succeeds.
        grabbed.erase(id);
        Q_EMIT grabLost(id, refused);
    }

    std::set<Combination> heldElsewhere;
    std::deque<int> listenStatuses;
    std::map<quint32, Combination> grabbed;
    int listenCalls = 0;
};

} // namespace

class HotKeyManagerTest : public QObject {
    Q_OBJECT

private:
    struct Fixture {
        explicit Fixture(const QString& path)
            : defaults(path)
            , manager(std::unique_ptr<GlobalKeyGrabber>(grabber), defaults) {}
        QStringList log() const {
            return defaults.stringArray(QStringLiteral("hotKeyDebug")).value_or(QStringList());
        }
        // The order of these members matters: the manager is built last, from the grabber and the
        // defaults, and destroyed first. It owns the grabber; this pointer is only a way in for
        // the tests and is valid as long as the manager lives.
        FakeKeyGrabber* grabber = new FakeKeyGrabber;
        UserDefaults defaults;
        HotKeyManager manager;
    };

private Q_SLOTS:
    // Runs before each test function, so that no log or shortcut is carried over from the one
    // before.
    void init() { QFile::remove(settingsPath()); }

    void identifiersAreNeverReused() {
        Fixture fixture(settingsPath());
        fixture.grabber->heldElsewhere.insert({13, 2304});

        QCOMPARE(fixture.manager.registerHotKey(0, 2304, [] {}), std::optional<quint32>(1));
        // The refused key still uses up number 2, so the next registration gets 3.
        QCOMPARE(fixture.manager.registerHotKey(13, 2304, [] {}), std::nullopt);
        QCOMPARE(fixture.manager.registerHotKey(3, 2304, [] {}), std::optional<quint32>(3));
        QVERIFY(!fixture.manager.isRegistered(2));
        QCOMPARE(fixture.grabber->grabbed.size(), size_t(2));

        fixture.manager.unregisterAll();
        QVERIFY(fixture.grabber->grabbed.empty());
        // Unregistering does not restart the count: after 1 to 3 come 4, 5 and 6.
        for (const quint32 expected : {4U, 5U, 6U})
            QCOMPARE(fixture.manager.registerHotKey(expected, 0, [] {}),
                     std::optional<quint32>(expected));

        // The grabber is started once, by the first registration, and not again after
        // unregisterAll().
        QCOMPARE(fixture.grabber->listenCalls, 1);
        QCOMPARE(fixture.log(), (QStringList{
                                    "install handler status=0",
                                    "register key=0 id=1 status=0",
                                    "register key=13 status=10",
                                    "register key=3 id=3 status=0",
                                    "register key=4 id=4 status=0",
                                    "register key=5 id=5 status=0",
                                    "register key=6 id=6 status=0",
                                }));
    }

    void aFailedInstallIsRetried() {
        Fixture fixture(settingsPath());
        // Only the first start fails. That registration still gets its number, the second tries
        // the start again and succeeds, and the third has no need to: two calls in all.
        fixture.grabber->listenStatuses = {GlobalKeyGrabber::noDisplay};
        QCOMPARE(fixture.manager.registerHotKey(0, 256, [] {}), std::optional<quint32>(1));
        QCOMPARE(fixture.manager.registerHotKey(1, 256, [] {}), std::optional<quint32>(2));
        fixture.manager.registerHotKey(2, 256, [] {});
        QCOMPARE(fixture.grabber->listenCalls, 2);
        QCOMPARE(fixture.log().mid(0, 4), (QStringList{
                                              "install handler status=-2",
                                              "register key=0 id=1 status=0",
                                              "install handler status=0",
                                              "register key=1 id=2 status=0",
                                          }));
    }

    void pressesRunTheirOwnAction() {
        Fixture fixture(settingsPath());
        QStringList ran;
        fixture.manager.registerHotKey(0, 2304, [&] { ran.append("first"); });
        fixture.manager.registerHotKey(1, 2304, [&] { ran.append("second"); });
        fixture.grabber->press(2);
        fixture.grabber->press(1);
        // Number 7 was never given out, so nothing runs.
        fixture.grabber->press(7);
        QCOMPARE(ran, (QStringList{"second", "first"}));

        fixture.manager.unregisterAll();
        // The fake still sends these presses; it is the manager that must have dropped the
        // actions.
        fixture.grabber->press(1);
        fixture.grabber->press(2);
        QCOMPARE(ran.size(), 2);
    }

    // An action may re-register everything, which drops the closure that is running.
    void anActionMayUnregisterEverything() {
        Fixture fixture(settingsPath());
        int runs = 0;
        // The closure goes on using its captures after unregisterAll(), so the manager must keep
        // it alive until it returns. The new action gets number 2: press 1 adds 1, press 2 adds
        // 10, which makes 11.
        fixture.manager.registerHotKey(0, 2304, [&] {
            ++runs;
            fixture.manager.unregisterAll();
            fixture.manager.registerHotKey(0, 2304, [&] { runs += 10; });
        });
        fixture.grabber->press(1);
        fixture.grabber->press(2);
        QCOMPARE(runs, 11);
    }

    void debugLogKeepsTheNewest24Lines() {
        QFile::remove(settingsPath());
        UserDefaults defaults(settingsPath());
        // The entry starts out holding numbers instead of strings, and logging has to get past
        // that.
        defaults.setValue("hotKeyDebug", QVariantList{1, 2});
        HotKeyManager manager(std::make_unique<FakeKeyGrabber>(), defaults);
        for (int line = 1; line <= 30; ++line)
            manager.debugLog(QString::number(line));
        QStringList expected;
        // Of 30 lines the newest 24 are 7 to 30, oldest first.
        for (int line = 7; line <= 30; ++line)
            expected.append(QString::number(line));
        QCOMPARE(defaults.stringArray("hotKeyDebug"), std::optional(expected));
    }

    void globalActionsAreBoundFromTheStore() {
        Fixture fixture(settingsPath());
        NotificationCenter center;
        HotKeyStore store(fixture.defaults, center);
        store.set(HotKeyShortcut::disabled(), HotKeyAction::windowCapture);
        store.set(HotKeyShortcut{96, 4096}, HotKeyAction::clipboardCapture);
        fixture.grabber->heldElsewhere.insert({15, 2816});
        fixture.grabber->heldElsewhere.insert({46, 2304});

        GlobalHotKeys hotKeys(store, fixture.manager);
        QSignalSpy refusedChanged(&hotKeys, &GlobalHotKeys::refusedActionsChanged);
        hotKeys.registerAll();

        // The disabled window capture takes no number. The two refused recordings used up 6 and 7,
        // hence the gap between 5 and 8.
        const std::map<quint32, Combination> expected{
            {1, {0, 2304}},  {2, {3, 2304}},  {3, {2, 2304}},  {4, {5, 2304}},
            {5, {15, 2304}}, {8, {43, 2304}}, {9, {96, 4096}},
        };
        QCOMPARE(fixture.grabber->grabbed, expected);
        QCOMPARE(hotKeys.refusedActions(),
                 (QList{HotKeyAction::regionRecording, HotKeyAction::audioRecording}));
        // Two refusals in one pass give one signal, not two.
        QCOMPARE(refusedChanged.size(), 1);

        QSignalSpy triggered(&hotKeys, &GlobalHotKeys::triggered);
        fixture.grabber->press(9);
        fixture.grabber->press(1);
        QCOMPARE(triggered.size(), 2);
        QCOMPARE(triggered.at(0).at(0).value<HotKeyAction>(), HotKeyAction::clipboardCapture);
        QCOMPARE(triggered.at(1).at(0).value<HotKeyAction>(), HotKeyAction::areaCapture);

        // Registering again starts from scratch with new identifiers.
        fixture.grabber->heldElsewhere.clear();
        hotKeys.registerAll();
        QCOMPARE(fixture.grabber->grabbed.size(), size_t(9));
        // The first pass used 1 to 9, refusals included, so the second starts at 10.
        QCOMPARE(fixture.grabber->grabbed.begin()->first, 10U);
        QVERIFY(hotKeys.refusedActions().isEmpty());
        QCOMPARE(refusedChanged.size(), 2);
    }

    void aKeyLostInAKeyboardChangeIsReportedAsRefused() {
        Fixture fixture(settingsPath());
        NotificationCenter center;
        HotKeyStore store(fixture.defaults, center);
        fixture.grabber->heldElsewhere.insert({15, 2304}); // screenRecording, refused at once
        GlobalHotKeys hotKeys(store, fixture.manager);
        hotKeys.registerAll();
        QCOMPARE(hotKeys.refusedActions(), QList{HotKeyAction::screenRecording});
        // Created after the first registration, so its signal is not counted and the counts below
        // start from zero.
        QSignalSpy refusedChanged(&hotKeys, &GlobalHotKeys::refusedActionsChanged);
        QSignalSpy triggered(&hotKeys, &GlobalHotKeys::triggered);

        // Identifier 7 is the recording of a region (6 was refused), 1 the area capture.
        fixture.grabber->lose(7);
        fixture.grabber->lose(1);
        QVERIFY(!fixture.manager.isRegistered(7));
        QVERIFY(!fixture.manager.isRegistered(1));
        // The list keeps the order of the actions, not of the losses: the area capture was lost
        // last but comes first.
        QCOMPARE(hotKeys.refusedActions(),
                 (QList{HotKeyAction::areaCapture, HotKeyAction::screenRecording,
                        HotKeyAction::regionRecording}));
        QCOMPARE(refusedChanged.size(), 2);
        QCOMPARE(fixture.log().mid(fixture.log().size() - 2),
                 (QStringList{"regrab key=15 id=7 status=10", "regrab key=0 id=1 status=10"}));
        fixture.grabber->press(1);
        QCOMPARE(triggered.size(), 0);

        // The other program quit and the keymap came back: the next keyboard change brings the
        // lost keys back, the one still held elsewhere stays refused.
        fixture.grabber->changeKeyboard();
        // The fake holds only screenRecording's combination elsewhere, so both lost keys can be
        // grabbed again. Their return gives a single signal, the third.
        QCOMPARE(hotKeys.refusedActions(), QList{HotKeyAction::screenRecording});
        QCOMPARE(refusedChanged.size(), 3);
        // The map is sorted by number and numbers only grow, so the last entry is the latest grab,
        // one of the keys just brought back.
        fixture.grabber->press(fixture.grabber->grabbed.rbegin()->first);
        QCOMPARE(triggered.size(), 1);
        // Freed meanwhile, it comes back when asked (the settings page opening).
        fixture.grabber->heldElsewhere.clear();
        hotKeys.retryRefused();
        QVERIFY(hotKeys.refusedActions().isEmpty());
        QCOMPARE(refusedChanged.size(), 4);
        // With nothing left to retry the list does not change, so no signal follows.
        hotKeys.retryRefused();
        QCOMPARE(refusedChanged.size(), 4);

        // A loss reported for an identifier of an earlier registration changes nothing.
        fixture.grabber->heldElsewhere.insert({15, 2304});
        hotKeys.registerAll();
        QCOMPARE(hotKeys.refusedActions(), QList{HotKeyAction::screenRecording});
        // Number 1 dates from the first registration; the area capture now has a higher one and
        // must not be listed as refused.
        fixture.grabber->lose(1);
        QCOMPARE(hotKeys.refusedActions(), QList{HotKeyAction::screenRecording});
    }
};

QTEST_GUILESS_MAIN(HotKeyManagerTest)
#include "tst_hot_key_manager.moc"
