// Real key presses (xdotool through XTEST) against real grabs in the test X session.
#include "app/HotKeyManager.h"
#include "app/UserDefaults.h"
#include "platform/GlobalKeyGrabber.h"

#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <X11/keysym.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr quint32 keyA = 0;
constexpr quint32 keyW = 13;
constexpr quint32 ctrlAlt = 2304;

bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Whether the X server has the lock on, from `xset q` ("Caps Lock:   on").
bool lockIsOn(const QString& name) {
    QProcess xset;
    xset.start(QStringLiteral("xset"), {QStringLiteral("q")});
    xset.waitForFinished();
    const QString output = QString::fromLocal8Bit(xset.readAllStandardOutput());
    const qsizetype at = output.indexOf(name + u':');
    return at >= 0 && output.mid(at + name.size() + 1).trimmed().startsWith(u"on");
}

// A second X client, as another program that holds a key combination.
class OtherClient {
public:
    OtherClient()
        : connection_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection_);
        xcb_keycode_t* keycodes = xcb_key_symbols_get_keycode(symbols, XK_w);
        keycodeW_ = keycodes ? keycodes[0] : 0;
        std::free(keycodes);
        xcb_key_symbols_free(symbols);
    }
    ~OtherClient() { xcb_disconnect(connection_); }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    // Ctrl+Alt+W with no lock key on: enough to make a grab of all lock variants fail.
    bool grabCtrlAltW() {
        const auto cookie =
            xcb_grab_key_checked(connection_, 0, root_, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1,
                                 keycodeW_, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
        std::free(error);
        return keycodeW_ != 0 && error == nullptr;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_keycode_t keycodeW_ = 0;
};

} // namespace

class X11HotKeysTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<UserDefaults> defaults_;
    std::unique_ptr<HotKeyManager> manager_;

    QStringList log() const {
        return defaults_->stringArray(QStringLiteral("hotKeyDebug")).value_or(QStringList());
    }

private Q_SLOTS:
    void init() {
        const QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                             QStringLiteral("/hotkeys-%1.json").arg(QTest::currentTestFunction());
        QFile::remove(path);
        defaults_ = std::make_unique<UserDefaults>(path);
        manager_ = std::make_unique<HotKeyManager>(createGlobalKeyGrabber(), *defaults_);
    }

    void cleanup() {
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
        QTest::qWait(300);
        QCOMPARE(presses, 1);
    }

    void aHeldKeyFiresOnce() {
        int presses = 0;
        QVERIFY(manager_->registerHotKey(keyA, ctrlAlt, [&] { ++presses; }));
        QVERIFY(xdotool({"keydown", "ctrl+alt+a"}));
        // Longer than the server's auto-repeat delay, so repeats do arrive.
        QTest::qWait(1500);
        QVERIFY(xdotool({"keyup", "ctrl+alt+a"}));
        QTRY_COMPARE(presses, 1);
        QTest::qWait(200);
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

        // Nothing of the refused grab is left behind for the lock-key variants either.
        QVERIFY(xdotool({"key", "Caps_Lock", "ctrl+alt+w", "Caps_Lock"}));
        QTest::qWait(300);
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
        QCOMPARE(other, 0);
    }

    void nothingRunsAfterUnregisterAll() {
        int presses = 0;
        QVERIFY(manager_->registerHotKey(keyW, ctrlAlt, [&] { ++presses; }));
        manager_->unregisterAll();
        QVERIFY(xdotool({"key", "ctrl+alt+w"}));
        QTest::qWait(300);
        QCOMPARE(presses, 0);
        // The server has let go of the combination: another program may take it now.
        OtherClient other;
        QVERIFY(other.grabCtrlAltW());
    }

    // The letter moves to another key (a layout switch does that): the grab has to follow.
    void keysFollowAKeyboardChange() {
        const auto xmodmap = [](const QStringList& expressions) {
            QStringList arguments;
            for (const QString& expression : expressions)
                arguments << "-e" << expression;
            return QProcess::execute("xmodmap", arguments) == 0;
        };
        const auto restore = qScopeGuard([&] {
            xmodmap({"keycode 97 = NoSymbol", "keycode 38 = a A"});
        });
        int presses = 0;
        QVERIFY(manager_->registerHotKey(keyA, ctrlAlt, [&] { ++presses; }));
        QVERIFY(xmodmap({"keycode 38 = NoSymbol", "keycode 97 = a A"}));
        QTest::qWait(300);
        QVERIFY(xdotool({"key", "ctrl+alt+a"}));
        QTRY_COMPARE(presses, 1);
        QTest::qWait(200);
        QCOMPARE(presses, 1);
    }
};

QTEST_MAIN(X11HotKeysTest)
#include "tst_x11_hot_keys.moc"
