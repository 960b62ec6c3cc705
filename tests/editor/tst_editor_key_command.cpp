/*
 * Checks how a key and its modifiers become an editor command, given a function that supplies the
 * shortcut for each action. A table covers the default bindings, including near misses that must
 * give no command. Two further tests pass their own lookup functions, one that moves cancel and
 * done to other keys and one that disables save. The code under test is called with plain values,
 * so no window or application object is needed.
 */
#include "editor/keys/EditorKeyCommand.h"

#include <QTest>

// Lets the enum be stored in a QVariant, which the test table's columns and QFETCH rely on.
Q_DECLARE_METATYPE(EditorKeyCommand)

class EditorKeyCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaultBindings_data();
    void defaultBindings();
    void plainEscapeAndReturnOutliveRebinding();
    void disabledShortcutMatchesNothing();
};

void EditorKeyCommandTest::defaultBindings_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<EditorKeyCommand>("expected");

    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
    const auto none = Qt::KeyboardModifiers();
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << EditorKeyCommand::cancel;
    // An extra Shift is enough to stop Escape from cancelling.
    QTest::newRow("shift escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << EditorKeyCommand::none;
    QTest::newRow("return") << int(Qt::Key_Return) << none << EditorKeyCommand::done;
    // Enter on the keypad arrives with the keypad modifier set, which must not count as a real
    // modifier.
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << EditorKeyCommand::done;
    QTest::newRow("ctrl return") << int(Qt::Key_Return) << ctrl << EditorKeyCommand::done;
    QTest::newRow("ctrl s") << int(Qt::Key_S) << ctrl << EditorKeyCommand::save;
    // Shift makes this a different shortcut from Ctrl+S, whereas for Z below the same addition
    // turns undo into redo.
    QTest::newRow("ctrl shift s") << int(Qt::Key_S) << (ctrl | Qt::ShiftModifier)
                                  << EditorKeyCommand::none;
    QTest::newRow("ctrl c") << int(Qt::Key_C) << ctrl << EditorKeyCommand::copy;
    QTest::newRow("alt o") << int(Qt::Key_O) << alt << EditorKeyCommand::recognizeText;
    QTest::newRow("alt t") << int(Qt::Key_T) << alt << EditorKeyCommand::translate;
    QTest::newRow("ctrl z") << int(Qt::Key_Z) << ctrl << EditorKeyCommand::undo;
    QTest::newRow("ctrl shift z") << int(Qt::Key_Z) << (ctrl | Qt::ShiftModifier)
                                  << EditorKeyCommand::redo;
    QTest::newRow("alt p") << int(Qt::Key_P) << alt << EditorKeyCommand::pin;
    QTest::newRow("plain z") << int(Qt::Key_Z) << none << EditorKeyCommand::none;
    QTest::newRow("ctrl =") << int(Qt::Key_Equal) << ctrl << EditorKeyCommand::zoomIn;
    // With Shift held, many layouts report the = key as plus and the - key as underscore. Both
    // forms have to zoom, so these rows carry Shift where the unshifted ones do not.
    QTest::newRow("ctrl shift +") << int(Qt::Key_Plus) << (ctrl | Qt::ShiftModifier)
                                  << EditorKeyCommand::zoomIn;
    QTest::newRow("ctrl -") << int(Qt::Key_Minus) << ctrl << EditorKeyCommand::zoomOut;
    QTest::newRow("ctrl shift _") << int(Qt::Key_Underscore) << (ctrl | Qt::ShiftModifier)
                                  << EditorKeyCommand::zoomOut;
    QTest::newRow("ctrl 0") << int(Qt::Key_0) << ctrl << EditorKeyCommand::zoomToFit;
    QTest::newRow("plain 0") << int(Qt::Key_0) << none << EditorKeyCommand::none;
}

void EditorKeyCommandTest::defaultBindings() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(EditorKeyCommand, expected);
    QCOMPARE(editorKeyCommand(key, modifiers, defaultShortcut), expected);
}

void EditorKeyCommandTest::plainEscapeAndReturnOutliveRebinding() {
    // Cancel on Ctrl+Q and done on Ctrl+D: Escape and Return still cancel and finish.
    const auto rebound = [](HotKeyAction action) {
        if (action == HotKeyAction::editorCancel) {
            // A key code and a modifier mask; the checks below press Key_Q with Ctrl for this pair
            // and Key_D with Ctrl for the one after it.
            return HotKeyShortcut{12, 256};
        }
        if (action == HotKeyAction::editorDone) {
            return HotKeyShortcut{2, 256};
        }
        // All other actions keep their defaults, so only the two rebound ones can explain a
        // changed result.
        return defaultShortcut(action);
    };
    QCOMPARE(editorKeyCommand(Qt::Key_Escape, {}, rebound), EditorKeyCommand::cancel);
    QCOMPARE(editorKeyCommand(Qt::Key_Q, Qt::ControlModifier, rebound), EditorKeyCommand::cancel);
    QCOMPARE(editorKeyCommand(Qt::Key_Return, {}, rebound), EditorKeyCommand::done);
    QCOMPARE(editorKeyCommand(Qt::Key_D, Qt::ControlModifier, rebound), EditorKeyCommand::done);
    // Ctrl+Return means done under the defaults, as the table shows. Once done is rebound it stops
    // working, because only the plain key is kept as a fixed way out.
    QCOMPARE(editorKeyCommand(Qt::Key_Return, Qt::ControlModifier, rebound),
             EditorKeyCommand::none);
}

void EditorKeyCommandTest::disabledShortcutMatchesNothing() {
    // A disabled shortcut is checked twice: directly against one key press, and then through the
    // whole lookup.
    QVERIFY(!keyMatchesShortcut(Qt::Key_S, Qt::ControlModifier, HotKeyShortcut::disabled()));
    // Disables save alone. Ctrl+S must then give no command and not fall back to the default
    // binding.
    const auto noSave = [](HotKeyAction action) {
        return action == HotKeyAction::editorSave ? HotKeyShortcut::disabled()
                                                  : defaultShortcut(action);
    };
    QCOMPARE(editorKeyCommand(Qt::Key_S, Qt::ControlModifier, noSave), EditorKeyCommand::none);
}

QTEST_APPLESS_MAIN(EditorKeyCommandTest)
#include "tst_editor_key_command.moc"
