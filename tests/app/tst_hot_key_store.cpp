/*
 * Runs a hot-key store against a real JSON settings file and compares three views of it: the table
 * in memory, the "hotkey." entries on disk and the notifications posted. Tests that need earlier
 * contents write the file first and build the Fixture afterwards, so the store meets those entries
 * as it would at a start. A shortcut travels as "keyCode,modifiers" in decimal, and an entry is
 * expected on disk just where an action departs from its default. Clashes are settled within a
 * scope: the editor section is one, the other sections together form the global one.
 */
#include "app/HotKeyStore.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"

#include "support/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// The value() call throws on an unknown name, so a misspelt action in a data row cannot quietly
// run the test with some other action.
HotKeyAction action(const QString& raw) {
    return fromRaw<HotKeyAction>(raw).value();
}

// Every "hotkey." entry of the settings file as it is on disk.
QJsonObject storedHotKeys(const QString& path) {
    // A file that is missing or cannot be opened gives an empty object, and so does text that is
    // not a JSON object. Tests expecting no entries therefore pass whether the file was never
    // written or holds none.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject entries;
    const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (it.key().startsWith(QLatin1StringView("hotkey.")))
            entries.insert(it.key(), it.value());
    }
    return entries;
}

} // namespace

// The class is defined in a .cpp file, so its Q_OBJECT code comes from the .moc include at the
// end.
class HotKeyStoreTest : public QObject {
    Q_OBJECT

private:
    // A store over a fresh file, counting the notifications it posts.
    struct Fixture {
        // The observer is added in the body, after the store is built, so posts counts what
        // happens from then on and not anything posted during construction. The lambda holds this,
        // so a Fixture has to stay where it was created.
        explicit Fixture(const QString& path)
            : defaults(path)
            , store(defaults, center) {
            center.observe(QString::fromLatin1(Notifications::hotKeySettingsChanged), &center,
                           [this](const QVariant&) { ++posts; });
        }
        // Members are built in the order of declaration. The store is handed both defaults and
        // center, so the two have to stand before it; they are then also destroyed after it.
        UserDefaults defaults;
        NotificationCenter center;
        HotKeyStore store;
        int posts = 0;
    };

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // entries that an earlier one stored.
    void init() { QFile::remove(settingsPath()); }

    void freshInstallHasTheDefaultTable_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");

        const auto row = [](const char* action, const char* section, const char* title,
                            const char* stored, const char* shown) {
            // The action's raw name doubles as the row name, so a failure says which action broke.
            QTest::newRow(action) << action << section << QString::fromUtf8(title) << stored
                                  << shown;
        };
        // The second number is a sum of modifier bits: 2304 = 2048 (Alt) + 256 (Ctrl). The first
        // is a key code, and 0 is the A key, so a zero code cannot stand for "no key".
        row("areaCapture", "screenshot", "区域截图", "0,2304", "Ctrl+Alt+A");
        row("windowCapture", "screenshot", "窗口截图", "13,2304", "Ctrl+Alt+W");
        row("fullScreenCapture", "screenshot", "全屏截图", "3,2304", "Ctrl+Alt+F");
        row("delayedWindowCapture", "screenshot", "延迟截图（最前置窗口）", "2,2304", "Ctrl+Alt+D");
        row("delayedFullScreenCapture", "screenshot", "延迟截图（全屏）", "5,2304", "Ctrl+Alt+G");
        row("screenRecording", "recording", "开始 / 结束录屏（全屏）", "15,2304", "Ctrl+Alt+R");
        // The key code equals that of screenRecording; only the added 512 (Shift), 2304 + 512 =
        // 2816, keeps the two apart. Clashes must therefore compare modifiers as well as keys.
        row("regionRecording", "recording", "开始 / 结束录屏（区域）", "15,2816",
            "Ctrl+Alt+Shift+R");
        row("audioRecording", "recording", "开始 / 结束录音", "46,2304", "Ctrl+Alt+M");
        row("editorSave", "editor", "保存图片", "1,256", "Ctrl+S");
        row("editorCopy", "editor", "复制到剪贴板", "8,256", "Ctrl+C");
        row("editorOCR", "editor", "识别文字", "31,2048", "Alt+O");
        row("editorTranslate", "editor", "识别并翻译", "17,2048", "Alt+T");
        row("editorUndo", "editor", "撤销", "6,256", "Ctrl+Z");
        row("editorRedo", "editor", "重做", "6,768", "Ctrl+Shift+Z");
        row("editorPin", "editor", "Pin 到屏幕", "35,2048", "Alt+P");
        row("editorDone", "editor", "完成", "36,256", "Ctrl+Return");
        // A bare Esc is a valid default here because the action belongs to the editor; a global
        // action refuses the same "53,0".
        row("editorCancel", "editor", "取消", "53,0", "Esc");
        row("openSettings", "general", "打开设置", "43,2304", "Ctrl+Alt+,");
        row("clipboardCapture", "general", "从剪贴板标注", "9,2304", "Ctrl+Alt+V");
    }

    void freshInstallHasTheDefaultTable() {
        QFETCH(QString, action);
        QFETCH(QString, section);
        QFETCH(QString, title);
        QFETCH(QString, stored);
        QFETCH(QString, shown);

        Fixture fixture(settingsPath());
        // The leading :: is needed because the fetched strings action, section and title hide the
        // functions of the same names.
        const HotKeyAction hotKey = ::action(action);
        // One entry for each of the 19 rows above. A new action changes this count, which calls
        // for a row of its own in the table.
        QCOMPARE(fixture.store.shortcuts().size(), size_t(19));
        QCOMPARE(toRaw(::section(hotKey)), section);
        QVERIFY(::actions(::section(hotKey)).contains(hotKey));
        QCOMPARE(::title(hotKey), title);
        QCOMPARE(fixture.store.shortcuts().at(hotKey).storedForm(), stored);
        QCOMPARE(fixture.store.shortcut(hotKey).displayString(), shown);
    }

    void readsStoredEntries_data() {
        QTest::addColumn<QByteArray>("stored"); // JSON value under "hotkey.areaCapture"
        QTest::addColumn<QString>("expected");

        // Read literally this is the A key without modifiers, but it comes back as the disabled
        // form: 4294967295, the largest 32-bit value, as the key and no modifiers.
        QTest::newRow("0,0 is disabled") << QByteArray("\"0,0\"") << "4294967295,0";
        QTest::newRow("option-A") << QByteArray("\"0,2048\"") << "0,2048";
        QTest::newRow("disabled") << QByteArray("\"4294967295,0\"") << "4294967295,0";
        // Empty pieces are dropped before counting, so "1,,2048" leaves the two numbers 1 and
        // 2048. Three real numbers, as in the next row, are not a shortcut and give the default
        // "0,2304".
        QTest::newRow("empty pieces skipped") << QByteArray("\"1,,2048\"") << "1,2048";
        QTest::newRow("three pieces") << QByteArray("\"1,2,3\"") << "0,2304";
        QTest::newRow("letters") << QByteArray("\"abc\"") << "0,2304";
        QTest::newRow("one number") << QByteArray("\"5\"") << "0,2304";
        QTest::newRow("empty") << QByteArray("\"\"") << "0,2304";
        // 4294967296 is 2^32, one more than 32 bits hold. It must fall back to the default and not
        // wrap round to 0, which would be the A key.
        QTest::newRow("too large") << QByteArray("\"4294967296,0\"") << "0,2304";
        QTest::newRow("negative") << QByteArray("\"-1,0\"") << "0,2304";
        // The blank in front of the 2 makes that piece unreadable; numbers are not trimmed.
        QTest::newRow("spaces") << QByteArray("\"1, 2\"") << "0,2304";
        QTest::newRow("a number, not a string") << QByteArray("12") << "0,2304";
        QTest::newRow("a list") << QByteArray("[0, 2048]") << "0,2304";
        // Bound system-wide, these would take keys every program needs: nothing is bound.
        QTest::newRow("Escape alone") << QByteArray("\"53,0\"") << "4294967295,0";
        QTest::newRow("Shift+A") << QByteArray("\"0,512\"") << "4294967295,0";
        QTest::newRow("Return alone") << QByteArray("\"36,0\"") << "4294967295,0";
        // Shift alone is enough for a function key, while Shift+A above is dropped: the rule looks
        // at the key as well as the modifiers.
        QTest::newRow("Shift+F5") << QByteArray("\"96,512\"") << "96,512";
        QTest::newRow("Super+Escape") << QByteArray("\"53,4096\"") << "53,4096";
    }

    void readsStoredEntries() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);

        // The row's bytes are pasted in as raw JSON, which lets a row supply a number or a list as
        // well as a quoted string.
        QVERIFY(writeSettingsFile("{\"hotkey.areaCapture\": " + stored + "}"));
        Fixture fixture(settingsPath());
        QCOMPARE(fixture.store.shortcut(HotKeyAction::areaCapture).storedForm(), expected);
        // Falling back to a default or to disabled while reading is not a change of settings, so
        // nobody is notified.
        QCOMPARE(fixture.posts, 0);
        // A bad entry stays for the user to see until set() or reset() replaces it.
        QCOMPARE(storedHotKeys(settingsPath()).value("hotkey.areaCapture"),
                 QJsonDocument::fromJson("[" + stored + "]").array().at(0));
    }

    void setResolvesClashesWithinItsScope_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QJsonObject>("entries"); // every "hotkey." entry afterwards

        // 13,2304 is the default of windowCapture. The newcomer wins, and the loser is stored as
        // disabled; without that entry it would return to its default at the next start and clash
        // again.
        QTest::newRow("global clash disables the holder")
            << "areaCapture"
            << "13,2304"
            << QJsonObject{{"hotkey.areaCapture", "13,2304"},
                           {"hotkey.windowCapture", "4294967295,0"}};
        // The holder is in the recording section and the newcomer in general, yet they clash,
        // because both are bound system-wide.
        QTest::newRow("clash across sections of the global scope")
            << "clipboardCapture"
            << "15,2816"
            << QJsonObject{{"hotkey.clipboardCapture", "15,2816"},
                           {"hotkey.regionRecording", "4294967295,0"}};
        // 0,2304 is also the default of areaCapture, which gets no entry here: editor and global
        // shortcuts may share a key.
        QTest::newRow("editor key equal to a global one")
            << "editorOCR"
            << "0,2304" << QJsonObject{{"hotkey.editorOCR", "0,2304"}};
        QTest::newRow("global key equal to an editor one")
            << "areaCapture"
            << "1,256" << QJsonObject{{"hotkey.areaCapture", "1,256"}};
        QTest::newRow("editor clash")
            << "editorUndo"
            << "6,768"
            << QJsonObject{{"hotkey.editorUndo", "6,768"}, {"hotkey.editorRedo", "4294967295,0"}};
        QTest::newRow("same key, other modifiers")
            << "screenRecording"
            << "15,2048" << QJsonObject{{"hotkey.screenRecording", "15,2048"}};
        // Storing a default would pin it, so the entry is left out and the action goes on
        // following the default table.
        QTest::newRow("the default removes the entry") << "areaCapture"
                                                       << "0,2304" << QJsonObject{};
        QTest::newRow("disabled is stored though shown empty")
            << "areaCapture"
            << "4294967295,0" << QJsonObject{{"hotkey.areaCapture", "4294967295,0"}};
        // The modifiers 2048 mean nothing without a key, so every disabled shortcut ends up in the
        // single form "4294967295,0".
        QTest::newRow("a disabled shortcut drops its modifiers")
            << "areaCapture"
            << "4294967295,2048" << QJsonObject{{"hotkey.areaCapture", "4294967295,0"}};
    }

    void setResolvesClashesWithinItsScope() {
        QFETCH(QString, action);
        QFETCH(QString, shortcut);
        QFETCH(QJsonObject, entries);

        Fixture fixture(settingsPath());
        int published = 0;
        connect(&fixture.store, &HotKeyStore::shortcutsChanged, this, [&] { ++published; });
        // If parse() yields nothing, the shortcut is built by hand from noKey and the number after
        // the comma: "4294967295,2048" becomes {noKey, 2048}. That lets a row pass set() a
        // disabled shortcut that still carries modifiers.
        const auto bound = HotKeyShortcut::parse(shortcut).value_or(
            HotKeyShortcut{HotKeyShortcut::noKey, shortcut.section(u',', 1).toUInt()});
        fixture.store.set(bound, ::action(action));

        QCOMPARE(storedHotKeys(settingsPath()), entries);
        // The notification and the Qt signal are separate channels. Each fires once per set(),
        // even when the call changes two actions because of a clash.
        QCOMPARE(fixture.posts, 1);
        QCOMPARE(published, 1);
        // The table in memory says what a new store reads from the file.
        UserDefaults reread(settingsPath());
        NotificationCenter quiet;
        const HotKeyStore fresh(reread, quiet);
        // Comparing all actions, not just the one set, catches a loser that was disabled in memory
        // but not in the file, or the other way round.
        for (const HotKeyAction each : allCases<HotKeyAction>())
            QCOMPARE(fixture.store.shortcut(each).storedForm(), fresh.shortcut(each).storedForm());
    }

    void aGlobalActionRefusesABareKey_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("taken");
        QTest::newRow("Escape for a capture") << "fullScreenCapture"
                                              << "53,0" << false;
        // Shift does not count as a modifier that frees the key for typing, so Shift+Space is
        // refused just like a bare Escape; Ctrl+Escape further down is accepted.
        QTest::newRow("Shift+Space for settings") << "openSettings"
                                                  << "49,512" << false;
        QTest::newRow("Escape for the editor") << "editorDone"
                                               << "53,0" << true;
        QTest::newRow("Ctrl+Escape for a capture") << "fullScreenCapture"
                                                   << "53,256" << true;
    }

    void aGlobalActionRefusesABareKey() {
        QFETCH(QString, action);
        QFETCH(QString, shortcut);
        QFETCH(bool, taken);
        Fixture fixture(settingsPath());
        // Taken before set(), since a refused shortcut must leave the action with exactly what it
        // had.
        const HotKeyShortcut before = fixture.store.shortcut(::action(action));
        fixture.store.set(HotKeyShortcut::parse(shortcut).value(), ::action(action));
        QCOMPARE(fixture.store.shortcut(::action(action)).storedForm(),
                 taken ? shortcut : before.storedForm());
        QCOMPARE(storedHotKeys(settingsPath()).contains("hotkey." + action), taken);
        // A refusal posts nothing, unlike setting a shortcut the action already has, which is
        // accepted and does post.
        QCOMPARE(fixture.posts, taken ? 1 : 0);
    }

    // Two disabled shortcuts are equal in value but must not count as a clash. Disabling
    // areaCapture leaves windowCapture's entry alone; giving windowCapture its default then
    // removes that entry, so only the one for areaCapture is left.
    void settingADisabledShortcutLeavesOthersAlone() {
        QVERIFY(writeSettingsFile(R"({"hotkey.windowCapture": "4294967295,0"})"));
        Fixture fixture(settingsPath());
        fixture.store.set(HotKeyShortcut::disabled(), HotKeyAction::areaCapture);
        fixture.store.set(defaultShortcut(HotKeyAction::windowCapture),
                          HotKeyAction::windowCapture);
        QCOMPARE(storedHotKeys(settingsPath()),
                 (QJsonObject{{"hotkey.areaCapture", "4294967295,0"}}));
        QCOMPARE(fixture.posts, 2);
    }

    void settingTheCurrentShortcutStillPosts() {
        Fixture fixture(settingsPath());
        fixture.store.set(defaultShortcut(HotKeyAction::editorPin), HotKeyAction::editorPin);
        QCOMPARE(fixture.posts, 1);
        QVERIFY(storedHotKeys(settingsPath()).isEmpty());
    }

    void resetRestoresOneSection() {
        QVERIFY(writeSettingsFile(R"({"hotkey.screenRecording": "1,2048",
                              "hotkey.regionRecording": "4294967295,0",
                              "hotkey.audioRecording": "bad",
                              "hotkey.areaCapture": "2,256",
                              "hotkey.editorSave": "0,0"})"));
        Fixture fixture(settingsPath());
        // All three recording entries go, the unreadable "bad" included. The other sections keep
        // their raw text, so "0,0" stays in the file although it reads as disabled.
        fixture.store.reset(HotKeySection::recording);

        QCOMPARE(fixture.posts, 1);
        QCOMPARE(storedHotKeys(settingsPath()),
                 (QJsonObject{{"hotkey.areaCapture", "2,256"}, {"hotkey.editorSave", "0,0"}}));
        for (const HotKeyAction recording : actions(HotKeySection::recording))
            QCOMPARE(fixture.store.shortcut(recording), defaultShortcut(recording));
        QCOMPARE(fixture.store.shortcut(HotKeyAction::editorSave), HotKeyShortcut::disabled());
    }

    // A reset must not leave two global actions on one key: the other action gives it up.
    void resetTakesBackADefaultHeldElsewhere() {
        Fixture fixture(settingsPath());
        // 15,2304 is the default of screenRecording, which loses it to openSettings here. The
        // later reset then has to win it back from another section.
        fixture.store.set(HotKeyShortcut{15, 2304}, HotKeyAction::openSettings);
        QCOMPARE(fixture.store.shortcut(HotKeyAction::screenRecording), HotKeyShortcut::disabled());
        // This sets up a second clash, in the editor scope: editorOCR loses its default 31,2048.
        // Both editor entries must survive the reset of the recording section.
        fixture.store.set(HotKeyShortcut{31, 2048}, HotKeyAction::editorSave);

        fixture.store.reset(HotKeySection::recording);
        QCOMPARE(fixture.store.shortcut(HotKeyAction::screenRecording), (HotKeyShortcut{15, 2304}));
        // The action that gives way is disabled; it does not fall back to its own default 43,2304.
        QCOMPARE(fixture.store.shortcut(HotKeyAction::openSettings), HotKeyShortcut::disabled());
        QCOMPARE(storedHotKeys(settingsPath()),
                 (QJsonObject{{"hotkey.openSettings", "4294967295,0"},
                              {"hotkey.editorSave", "31,2048"},
                              {"hotkey.editorOCR", "4294967295,0"}}));
    }

    void displayText_data() {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("modifiers");
        QTest::addColumn<QString>("shown");

        // 6912 = 4096 (Super) + 256 (Ctrl) + 2048 (Alt) + 512 (Shift). The text lists them in that
        // fixed order, whatever their numeric size.
        QTest::newRow("every modifier") << 96U << 6912U << "Super+Ctrl+Alt+Shift+F5";
        // A code without a name is shown by its number, so the user still sees that something is
        // bound.
        QTest::newRow("unknown key") << 200U << 256U << "Ctrl+Key 200";
        QTest::newRow("keypad key") << 112U << 0U << "Key 112";
        QTest::newRow("disabled with modifiers") << HotKeyShortcut::noKey << 2048U << "";
        QTest::newRow("Super alone") << 49U << 4096U << "Super+Space";
        QTest::newRow("forward delete") << 117U << 512U << "Shift+Del";
        QTest::newRow("page down") << 121U << 2048U << "Alt+PgDown";
        QTest::newRow("backslash") << 42U << 256U << "Ctrl+\\";
        QTest::newRow("F20") << 90U << 0U << "F20";
    }

    void displayText() {
        QFETCH(quint32, keyCode);
        QFETCH(quint32, modifiers);
        QFETCH(QString, shown);
        QCOMPARE((HotKeyShortcut{keyCode, modifiers}.displayString()), shown);
    }

    void keyNamesCoverTheKnownKeys() {
        // The exact count makes an added or lost key name show up here.
        QCOMPARE(HotKeyShortcut::keyNames().size(), size_t(81));
        QCOMPARE(HotKeyShortcut::keyName(50), QStringLiteral("`"));
        QCOMPARE(HotKeyShortcut::keyName(64), QStringLiteral("F17"));
        // Only Ctrl (256) and Meta (4096) have a counterpart, giving 4352; the keypad and
        // group-switch flags, which Qt may add to a key press, must vanish and not disturb the
        // sum.
        QCOMPARE(HotKeyShortcut::carbonModifiers(Qt::ControlModifier | Qt::KeypadModifier |
                                                 Qt::GroupSwitchModifier | Qt::MetaModifier),
                 4352U);
    }
};

QTEST_GUILESS_MAIN(HotKeyStoreTest)
#include "tst_hot_key_store.moc"
