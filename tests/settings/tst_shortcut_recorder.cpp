/*
 * Sends clicks, keys and focus changes to a shortcut recorder in a real window and checks which of
 * them become a shortcut. A click starts a recording; a key that is taken is stored, reported once
 * through onChange and ends the recording with the focus given up. A refused key leaves the field
 * waiting, while Escape alone or a loss of focus ends the recording with the old shortcut kept. A
 * recorder set as system-wide refuses more keys than a plain one.
 */
#include "settings/ShortcutRecorderView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Counts the key presses that travel up from its children.
class KeyCatcher : public QWidget {
public:
    int presses = 0;

protected:
    // The base class is not called and the event stays accepted, so a press is counted once and
    // goes no further.
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};

// The window is the parent of both fields and deletes them, so they are plain pointers. The
// callback captures this, so the object has to stay where it was built.
struct RecorderWindow {
    KeyCatcher window;
    ShortcutRecorderView* recorder = new ShortcutRecorderView(&window);
    // A second field that can take the focus away from the recorder.
    QLineEdit* other = new QLineEdit(&window);
    QList<HotKeyShortcut> reported;

    RecorderWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(recorder);
        layout->addWidget(other);
        recorder->setFixedSize(recorder->sizeHint());
        recorder->onChange = [this](const HotKeyShortcut& shortcut) { reported.append(shortcut); };
        window.show();
        window.activateWindow();
        // A window becomes active some time after the request, so the constructor waits for it and
        // keeps the answer.
        active = QTest::qWaitForWindowActive(&window);
    }

    // A QVERIFY in the constructor would leave only the constructor, not the test, so tests that
    // depend on focus check this themselves. The initialiser runs before the constructor's body
    // and cannot overwrite the answer.
    bool active = false;

    // Returns whether the click really began a recording. Callers check it, or a later "nothing
    // was reported" would prove nothing.
    bool startRecording() {
        QTest::mouseClick(recorder, Qt::LeftButton);
        return recorder->isRecording();
    }
};

// Single bits joined with |: Ctrl+Alt+A has the mask 256 + 2048 = 2304. Mind the names: in the
// rows below command goes with Ctrl, option with Alt and control with the Super key.
constexpr quint32 command = 256;
constexpr quint32 shift = 512;
constexpr quint32 option = 2048;
constexpr quint32 control = 4096;

} // namespace

class ShortcutRecorderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsAKeyPress_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("mask");

        // A cleared shortcut has this key code and an empty mask. It needs a value of its own
        // because 0 is a real key, the letter A.
        const quint32 none = HotKeyShortcut::noKey;
        const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Backspace clears")
            << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << true << none << 0U;
        // The modifiers held while clearing are dropped, so the mask is 0 and not command.
        QTest::newRow("Ctrl+Backspace clears too")
            << int(Qt::Key_Backspace) << ctrl << true << none << 0U;
        QTest::newRow("Shift+Delete clears")
            << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << none
            << 0U;
        QTest::newRow("Shift+A is taken")
            << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << 0U << shift;
        QTest::newRow("Ctrl+Alt+A")
            << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
            << true << 0U << (command | option);
        QTest::newRow("Super+F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers(Qt::MetaModifier)
                                  << true << 122U << control;
        // Tab normally moves the focus to the next field. While recording it has to arrive as a
        // key like the others.
        QTest::newRow("Ctrl+Tab stays in the field")
            << int(Qt::Key_Tab) << ctrl << true << 48U << command;
        // With a modifier Escape is an ordinary shortcut; alone it ends the recording.
        QTest::newRow("Ctrl+Escape") << int(Qt::Key_Escape) << ctrl << true << 53U << command;
        // In the rows that are not taken the last two columns are unused, since the test returns
        // before it reads them into a shortcut.
        QTest::newRow("a letter alone")
            << int(Qt::Key_A) << Qt::KeyboardModifiers() << false << 0U << 0U;
        QTest::newRow("CapsLock alone")
            << int(Qt::Key_CapsLock) << Qt::KeyboardModifiers() << false << 0U << 0U;
        // Qt reports the keypad as a modifier, but it must not count as one, or a bare digit would
        // become a shortcut.
        QTest::newRow("keypad key alone")
            << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << 0U << 0U;
        // Pressing Ctrl is the first half of Ctrl+A, so it must leave the recording open for the
        // key that follows.
        QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << ctrl << false << 0U << 0U;
    }

    void recordsAKeyPress() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, taken);
        QFETCH(quint32, keyCode);
        QFETCH(quint32, mask);

        RecorderWindow view;
        // Ctrl+Shift+A is not the result of any row, so the old shortcut can't be mistaken for a
        // newly recorded one.
        const HotKeyShortcut before{0, command | shift};
        view.recorder->setShortcut(before);
        QVERIFY(view.startRecording());
        QCOMPARE(view.recorder->text(), QStringLiteral("按下快捷键…"));
        QTest::keyClick(view.recorder, static_cast<Qt::Key>(key), modifiers);

        // A refused key changes nothing: no report, the same shortcut, and the field still waits.
        if (!taken) {
            QVERIFY(view.reported.isEmpty());
            QCOMPARE(view.recorder->shortcut(), before);
            QVERIFY(view.recorder->isRecording());
            return;
        }
        const HotKeyShortcut expected{keyCode, mask};
        QCOMPARE(view.reported, QList<HotKeyShortcut>{expected});
        QCOMPARE(view.recorder->shortcut(), expected);
        QVERIFY(!view.recorder->isRecording());
        QVERIFY(!view.recorder->hasFocus());
        // One shortcut per recording: the next key goes elsewhere.
        QTest::keyClick(view.recorder, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(view.reported.size(), 1);
    }

    // Escape alone once became a global key that took Escape from every program.
    void escapeAloneEndsTheRecording_data() {
        QTest::addColumn<bool>("systemWide");
        // Both kinds of recorder must treat Escape alike, so the same checks run for each.
        QTest::newRow("global action") << true;
        QTest::newRow("editor action") << false;
    }

    void escapeAloneEndsTheRecording() {
        QFETCH(bool, systemWide);
        RecorderWindow view;
        // No widget has the focus in an inactive window, so the focus check below would then pass
        // without meaning anything.
        QVERIFY(view.active);
        view.recorder->setSystemWide(systemWide);
        const HotKeyShortcut before{0, command | option};
        view.recorder->setShortcut(before);
        QVERIFY(view.startRecording());
        QTest::keyClick(view.recorder, Qt::Key_Escape);
        QVERIFY(!view.recorder->isRecording());
        QVERIFY(!view.recorder->hasFocus());
        QVERIFY(view.reported.isEmpty());
        QCOMPARE(view.recorder->shortcut(), before);
        // The prompt has to give way to the old shortcut's text again.
        QCOMPARE(view.recorder->text(), before.displayString());
    }

    void aGlobalRecorderRefusesKeysEveryProgramNeeds_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("taken");
        const auto shiftHeld = Qt::KeyboardModifiers(Qt::ShiftModifier);
        // The plain recorder takes Shift+A. Here Shift does not count, because grabbing it
        // everywhere would stop capital letters from being typed.
        QTest::newRow("Shift+A") << int(Qt::Key_A) << shiftHeld << false;
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << shiftHeld << false;
        QTest::newRow("Shift+Space") << int(Qt::Key_Space) << shiftHeld << false;
        // A function key types no text, so Shift is enough for it.
        QTest::newRow("Shift+F5") << int(Qt::Key_F5) << shiftHeld << true;
        QTest::newRow("Alt+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier) << true;
        QTest::newRow("Super+Escape")
            << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::MetaModifier) << true;
        // Clearing grabs no key, so it goes ahead of the rule about Shift.
        QTest::newRow("Shift+Backspace still clears")
            << int(Qt::Key_Backspace) << shiftHeld << true;
    }

    void aGlobalRecorderRefusesKeysEveryProgramNeeds() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, taken);
        RecorderWindow view;
        view.recorder->setSystemWide(true);
        QVERIFY(view.startRecording());
        QTest::keyClick(view.recorder, static_cast<Qt::Key>(key), modifiers);
        QCOMPARE(view.reported.size(), taken ? 1 : 0);
        // The recording ends exactly when the key was taken.
        QCOMPARE(view.recorder->isRecording(), !taken);
        if (taken)
            return;
        QCOMPARE(view.recorder->text(), QStringLiteral("需含 Ctrl/Alt/Super"));
        // The field waits for a usable one.
        QTest::keyClick(view.recorder, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        // The outer parentheses are needed: the preprocessor would otherwise split the macro's
        // arguments at the comma inside the braces.
        QCOMPARE(view.reported, (QList<HotKeyShortcut>{{0, command | option}}));
    }

    void aKeyWhileIdleTravelsOn() {
        RecorderWindow view;
        // Focus alone does not start a recording; that takes a click.
        view.recorder->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        // Qt hands a key event that a widget ignores to its parent, where the catcher counts it.
        // Sending one press directly leaves out the release that keyClick() would add.
        QApplication::sendEvent(view.recorder, &press);
        QVERIFY(view.reported.isEmpty());
        QCOMPARE(view.window.presses, 1);
    }

    void losingFocusEndsRecordingSilently() {
        RecorderWindow view;
        QVERIFY(view.active);
        // The spy has to exist before the click, or the first of the two signals would be missed.
        QSignalSpy changes(view.recorder, &ShortcutRecorderView::recordingChanged);
        QVERIFY(view.startRecording());
        view.other->setFocus(Qt::MouseFocusReason);
        QVERIFY(!view.recorder->isRecording());
        QVERIFY(view.reported.isEmpty());
        // No shortcut was set in this test, so the value to keep is the disabled one.
        QCOMPARE(view.recorder->shortcut(), HotKeyShortcut::disabled());
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0).at(0).toBool(), true);
        QCOMPARE(changes.at(1).at(0).toBool(), false);
    }

    void anUpdateWhileRecordingIsHeldBack() {
        RecorderWindow view;
        QVERIFY(view.startRecording());
        // A new value from outside must not replace the prompt while the user is choosing, and
        // shortcut() does not show it during the recording either.
        view.recorder->setShortcut({0, command});
        QCOMPARE(view.recorder->text(), QStringLiteral("按下快捷键…"));
        QCOMPARE(view.recorder->shortcut(), HotKeyShortcut::disabled());
    }

    void showsTheShortcutOrNotSet_data() {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<QString>("text");
        QTest::newRow("disabled") << HotKeyShortcut::noKey << 0U << QStringLiteral("未设置");
        // Without a key the mask means nothing, so no stray "Ctrl" is shown.
        QTest::newRow("no key whatever the modifiers")
            << HotKeyShortcut::noKey << command << QStringLiteral("未设置");
        // Key code 0 must be shown as A and not be taken for "no key".
        QTest::newRow("Ctrl+Alt+A") << 0U << (command | option) << QStringLiteral("Ctrl+Alt+A");
    }

    void showsTheShortcutOrNotSet() {
        QFETCH(quint32, keyCode);
        QFETCH(quint32, mask);
        QFETCH(QString, text);
        ShortcutRecorderView recorder;
        recorder.setShortcut({keyCode, mask});
        QCOMPARE(recorder.text(), text);
    }
};

QTEST_MAIN(ShortcutRecorderTest)
#include "tst_shortcut_recorder.moc"
