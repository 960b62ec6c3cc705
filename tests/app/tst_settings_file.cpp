// The settings file as other programs and people leave it: every character kept, malformed
// or huge files, changes from another process, and a file or folder that cannot be read or
// written.
#include "app/AppSettings.h"

#include "support/SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>

#include <optional>

#include <sys/resource.h>
#include <unistd.h>

class SettingsFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QFile::remove(settingsPath()); }

    // One number out of JSON's range spoils only its own key, before and after the next write.
    void anUnholdableNumberSpoilsOnlyItsKey() {
        QVERIFY(writeSettingsFile(R"({"delaySeconds":9,"imageQuality":1e999})"));
        {
            UserDefaults defaults(settingsPath());
            const AppSettings settings(defaults);
            QCOMPARE(settings.delaySeconds(), 9);
            QCOMPARE(settings.imageQuality(), 1.0);
            defaults.setValue(QStringLiteral("alsoCopyOnSave"), true);
            QVERIFY(defaults.lastError().isEmpty());
        }
        UserDefaults reopened(settingsPath());
        const AppSettings settings(reopened);
        QCOMPARE(settings.delaySeconds(), 9);
        QCOMPARE(settings.imageQuality(), 1.0);
        QVERIFY(settings.alsoCopyOnSave());
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QJsonDocument::fromJson(file.readAll()).isObject()); // still plain JSON
    }

    void stringsKeepEveryCharacter_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("leading U+FEFF") << QStringLiteral("\uFEFFx");
        QTest::newRow("only U+FEFF") << QStringLiteral("\uFEFF");
        QTest::newRow("U+FEFF inside") << QStringLiteral("a\uFEFF\uFEFFb");
        QTest::newRow("controls and quotes") << QStringLiteral("\"\\\u0001\t/\u001f");
        QTest::newRow("NUL") << QString(QChar(0)) + QStringLiteral("x");
        QTest::newRow("emoji and CJK") << QStringLiteral("\U0001F600截图");
    }

    // Written by us and read back after a restart, as key and as value.
    void stringsKeepEveryCharacter() {
        QFETCH(QString, text);
        {
            UserDefaults defaults(settingsPath());
            defaults.setValue(QStringLiteral("fileNameTemplate"), text);
            defaults.setValue(text, 7);
        }
        UserDefaults reopened(settingsPath());
        QCOMPARE(reopened.string(QStringLiteral("fileNameTemplate")), text);
        QCOMPARE(reopened.integer(text), 7);
    }

    // U+FEFF starts a different key: the plain one is what the settings read, before and after
    // a write.
    void aKeyStartingWithUFEFFIsAnotherKey() {
        QVERIFY(writeSettingsFile("{\"delaySeconds\":1,\"\xEF\xBB\xBF"
                                  "delaySeconds\":9}"));
        {
            UserDefaults defaults(settingsPath());
            QCOMPARE(AppSettings(defaults).delaySeconds(), 1);
            defaults.setValue(QStringLiteral("alsoCopyOnSave"), true);
        }
        UserDefaults reopened(settingsPath());
        QCOMPARE(AppSettings(reopened).delaySeconds(), 1);
        QCOMPARE(reopened.integer(QStringLiteral("\uFEFFdelaySeconds")), 9);
    }

    // Hand edits put raw TABs and line breaks inside strings; Qt's reader takes them, so every
    // preference must not reset over one.
    void rawControlCharactersInStringsAreKept_data() {
        QTest::addColumn<QByteArray>("character");
        QTest::newRow("TAB") << QByteArray("\t");
        QTest::newRow("line break") << QByteArray("\n");
        QTest::newRow("carriage return") << QByteArray("\r");
        QTest::newRow("U+0001") << QByteArray("\x01");
        QTest::newRow("NUL") << QByteArray(1, '\0');
    }

    void rawControlCharactersInStringsAreKept() {
        QFETCH(QByteArray, character);
        QVERIFY(writeSettingsFile("{\"fileNameTemplate\": \"a" + character + "b\", \"k" +
                                  character + "\": 5, \"delaySeconds\": 9}"));
        UserDefaults defaults(settingsPath());
        QCOMPARE(AppSettings(defaults).delaySeconds(), 9);
        QCOMPARE(defaults.string(QStringLiteral("fileNameTemplate")),
                 QStringLiteral("a") + QString::fromLatin1(character) + QStringLiteral("b"));
        QCOMPARE(defaults.integer(QStringLiteral("k") + QString::fromLatin1(character)), 5);
    }

    // 300,000 keys in 3.7 MiB, under the size bound: read in one pass, it loads at once (keys
    // inserted one by one into the object moved all later keys each time, for half a minute).
    // A key written twice keeps its last value.
    void aFileOfManyKeysLoadsWhole() {
        QByteArray text = "{\"delaySeconds\": 1";
        constexpr int keys = 300000;
        for (int i = keys - 1; i >= 0; --i)
            text += ",\"k" + QByteArray::number(i) + "\":" + QByteArray::number(i % 10);
        text += ",\"delaySeconds\": 9}";
        QVERIFY(text.size() > 3 * 1024 * 1024 && text.size() < 4 * 1024 * 1024);
        QVERIFY(writeSettingsFile(text));
        UserDefaults defaults(settingsPath());
        QCOMPARE(AppSettings(defaults).delaySeconds(), 9);
        QCOMPARE(defaults.integer(QStringLiteral("k0")), 0);
        QCOMPARE(defaults.integer(QStringLiteral("k123456")), 6);
        QCOMPARE(defaults.integer(QStringLiteral("k299999")), 9);
    }

    void malformedTextIsRefusedWhole_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("unclosed") << QByteArray("{\"delaySeconds\": 9");
        QTest::newRow("trailing text") << QByteArray("{\"delaySeconds\": 9} x");
        QTest::newRow("bad escape") << QByteArray("{\"delaySeconds\": 9, \"a\": \"\\q\"}");
        QTest::newRow("short unicode escape")
            << QByteArray("{\"delaySeconds\": 9, \"a\": \"\\u12\"}");
        QTest::newRow("leading plus") << QByteArray("{\"delaySeconds\": +9}");
        QTest::newRow("an array") << QByteArray("[9]");
        QTest::newRow("deep nesting") << "{\"delaySeconds\": 9, \"a\": " + QByteArray(100000, '[');
        QTest::newRow("too large")
            << "{\"delaySeconds\": 9, \"a\": \"" + QByteArray(5 * 1024 * 1024, 'x') + "\"}";
    }

    void malformedTextIsRefusedWhole() {
        QFETCH(QByteArray, text);
        QFile::remove(settingsPath() + QStringLiteral(".unreadable"));
        QVERIFY(writeSettingsFile(text));
        UserDefaults defaults(settingsPath());
        QCOMPARE(AppSettings(defaults).delaySeconds(), 3);
        QVERIFY(QFileInfo::exists(settingsPath() + QStringLiteral(".unreadable")));
    }

    void seesChangesWrittenByAnotherProcess() {
        UserDefaults defaults(settingsPath());
        AppSettings settings(defaults);
        QCOMPARE(settings.delaySeconds(), 3);
        QTest::qWait(20); // a different modification time
        QVERIFY(writeSettingsFile(R"({"delaySeconds": 9, "padding": "changes the size too"})"));
        QCOMPARE(settings.delaySeconds(), 9);
    }

    void unreadableFileIsKeptAndDefaultsApply() {
        QVERIFY(writeSettingsFile("{ not json"));
        UserDefaults defaults(settingsPath());
        AppSettings settings(defaults);
        QCOMPARE(settings.delaySeconds(), 3);
        QFile kept(settingsPath() + QStringLiteral(".unreadable"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("{ not json"));
    }

    // A settings folder that cannot be made (a file stands in its place): every write fails,
    // yet what the user chose holds for the rest of the run, also across a language change.
    void unwritableStoreKeepsChoicesInMemory() {
        const QString blocker =
            QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/not-a-folder";
        QFile::remove(blocker);
        {
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        UserDefaults defaults(blocker + "/settings.json");
        AppSettings settings(defaults);
        defaults.setValue(QStringLiteral("delaySeconds"), 9);
        QVERIFY(!defaults.lastError().isEmpty());
        settings.setAppLanguage(AppLanguage::german);
        QVERIFY(!defaults.lastError().isEmpty());
        QCOMPARE(settings.delaySeconds(), 9);
        QCOMPARE(settings.appLanguage(), AppLanguage::german);
        QCOMPARE(defaults.stringArray(QStringLiteral("AppleLanguages")), QStringList{"de"});
    }

    // The file is there but cannot be opened (here: no file descriptor is left, as in a
    // process at its limit). Defaults apply meanwhile, and no write may replace the file.
    void unopenableFileIsNeverOverwritten() {
        QVERIFY(writeSettingsFile(R"({"delaySeconds": 9})"));
        std::optional<UserDefaults> defaults;
        {
            rlimit limit{};
            QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
            const int lowestFree = ::dup(0);
            QVERIFY(lowestFree >= 0);
            ::close(lowestFree);
            rlimit exhausted = limit;
            exhausted.rlim_cur = rlim_t(lowestFree);
            QCOMPARE(::setrlimit(RLIMIT_NOFILE, &exhausted), 0);
            defaults.emplace(settingsPath());
            const bool unsaved = (defaults->setValue(QStringLiteral("alsoCopyOnSave"), true),
                                  !defaults->lastError().isEmpty());
            QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
            QVERIFY(unsaved);
        }
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("delaySeconds").toInt(), 9);

        // Once the file can be read again, it is, and writes go on from its contents; the choice
        // made meanwhile was kept through every reload and is written with the next change.
        const AppSettings settings(*defaults);
        QCOMPARE(settings.delaySeconds(), 9);
        QVERIFY(settings.alsoCopyOnSave());
        defaults->setValue(QStringLiteral("captureHistoryLimit"), 20);
        UserDefaults reread(settingsPath());
        const AppSettings reopened(reread);
        QCOMPARE(reopened.delaySeconds(), 9);
        QVERIFY(reopened.alsoCopyOnSave());
        QCOMPARE(reopened.captureHistoryLimit(), 20);
    }
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"
