// The settings file as other programs and people leave it: every character kept, malformed
// or huge files, changes from another process, and a file or folder that cannot be read or
// written.
#include "app/AppSettings.h"

#include "app/SettingsJson.h"
#include "support/FullDisk.h"
#include "support/SettingsFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>

#include <optional>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// The copies of unreadable settings files, oldest first.
QStringList unreadableCopies() {
    const QFileInfo settings(settingsPath());
    QStringList paths;
    for (const QString& name :
         settings.dir().entryList({settings.fileName() + ".unreadable*"}, QDir::Files, QDir::Name))
        paths.append(settings.dir().filePath(name));
    return paths;
}

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        QFile::remove(settingsPath());
        for (const QString& copy : unreadableCopies())
            QFile::remove(copy);
    }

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
        QVERIFY(writeSettingsFile(text));
        QStringList told;
        UserDefaults defaults(settingsPath());
        defaults.setResetReporter([&](const QString& message) { told.append(message); });
        QCOMPARE(AppSettings(defaults).delaySeconds(), 3);
        const QStringList copies = unreadableCopies();
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readAll(copies.first()), text);
        QVERIFY(!QFileInfo::exists(settingsPath()));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(copies.first()), qPrintable(told.first()));
    }

    // Whatever Qt's reader takes as an object is read, every other key with it.
    void readsWhatQtsReaderReads_data() {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fraction without a leading digit")
            << QByteArray(R"("imageQuality": .8)") << "imageQuality"
            << "0.8";
        QTest::newRow("point without decimals")
            << QByteArray(R"("imageQuality": 1.)") << "imageQuality"
            << "1";
        QTest::newRow("negative fraction") << QByteArray(R"("imageQuality": -.5)") << "imageQuality"
                                           << "-0.5";
        QTest::newRow("unknown escape in a path")
            << QByteArray(R"("fileNameTemplate": "C:\Users")") << "fileNameTemplate"
            << "C:Users";
        QTest::newRow("escaped dollar")
            << QByteArray(R"("fileNameTemplate": "shot\${HHMMSS}")") << "fileNameTemplate"
            << "shot${HHMMSS}";
        QTest::newRow("nesting deeper than 64")
            << QByteArray(R"("deep": )") + QByteArray(100, '[') + QByteArray(100, ']')
            << "delaySeconds"
            << "9";
    }

    void readsWhatQtsReaderReads() {
        QFETCH(QByteArray, member);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const QByteArray text = "{\"delaySeconds\": 9, " + member + "}";
        QVERIFY(QJsonDocument::fromJson(text).isObject());
        QVERIFY(writeSettingsFile(text));
        UserDefaults defaults(settingsPath());
        QCOMPARE(AppSettings(defaults).delaySeconds(), 9);
        QCOMPARE(defaults.object(key).value_or(QVariant()).toString(), expected);
        QVERIFY(unreadableCopies().isEmpty());
    }

    // Each unreadable file is kept under a name of its own and told once; only the newest few
    // stay.
    void everyUnreadableFileIsKeptAndToldOnce() {
        QStringList told;
        for (int i = 0; i < 5; ++i) {
            QVERIFY(writeSettingsFile("{ not json " + QByteArray::number(i)));
            UserDefaults defaults(settingsPath());
            QCOMPARE(AppSettings(defaults).delaySeconds(), 3);
            defaults.setResetReporter([&](const QString& message) { told.append(message); });
            QCOMPARE(AppSettings(defaults).delaySeconds(), 3); // a second look tells nothing new
        }
        QCOMPARE(told.size(), 5);
        const QStringList copies = unreadableCopies();
        QCOMPARE(copies.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(readAll(copies[i]), "{ not json " + QByteArray::number(i + 2));
            QVERIFY2(told[i + 2].contains(copies[i]), qPrintable(told[i + 2]));
        }
    }

    // What the program writes, its reader reads back whole, up to the size it reads.
    void writesWhatItReads_data() {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("stringBytes");
        QTest::addColumn<bool>("fits");
        // A file of 300,000 keys in 3.7 MiB, as a hand edit or the hot-key log may leave it:
        // rewritten indented it would pass the limit by half.
        QTest::newRow("many keys") << 300000 << 0 << true;
        QTest::newRow("one string at the limit") << 0 << int(maxSettingsFileBytes) - 64 << true;
        QTest::newRow("one string past the limit") << 0 << int(maxSettingsFileBytes) << false;
    }

    void writesWhatItReads() {
        QFETCH(int, keys);
        QFETCH(int, stringBytes);
        QFETCH(bool, fits);
        QByteArray text = "{\"delaySeconds\": 9";
        for (int i = 0; i < keys; ++i)
            text += ",\"k" + QByteArray::number(i) + "\":" + QByteArray::number(i % 10);
        QVERIFY(writeSettingsFile(text + "}"));
        {
            UserDefaults defaults(settingsPath());
            defaults.setValue(QStringLiteral("fileNameTemplate"), QString(stringBytes, u'x'));
            QCOMPARE(defaults.lastError().isEmpty(), fits);
        }
        QVERIFY(QFileInfo(settingsPath()).size() <= maxSettingsFileBytes);
        UserDefaults reopened(settingsPath());
        QCOMPARE(AppSettings(reopened).delaySeconds(), 9);
        QCOMPARE(reopened.contains(QStringLiteral("k299999")), keys > 0);
        QCOMPARE(reopened.contains(QStringLiteral("fileNameTemplate")), fits);
        QVERIFY(unreadableCopies().isEmpty());
    }

    // A drag's many steps are one write once they stop, made on a worker: the values read as
    // set at once, and the file holds the last.
    void theStepsOfADragAreOneWrite() {
        UserDefaults defaults(settingsPath());
        int writes = 0;
        QStringList errors;
        (void)defaults.observeWrites([&](const QString& error) {
            ++writes;
            errors.append(error);
        });
        const QString key = QStringLiteral("editorTool.style.arrow.lineWidth");
        for (int step = 1; step <= 20; ++step)
            defaults.setValuesSoon({{key, step}});
        QCOMPARE(defaults.integer(key), 20);
        QCOMPARE(writes, 0); // nothing waits for the disk while the drag goes on
        QTRY_COMPARE_WITH_TIMEOUT(writes, 1, 20000);
        QCOMPARE(errors, QStringList{QString()});
        QCOMPARE(UserDefaults(settingsPath()).integer(key), 20);
        // A change written at once after it counts as the second write, not the third.
        defaults.setValue(QStringLiteral("delaySeconds"), 5);
        QCOMPARE(writes, 2);
    }

    // Quitting before the quiet time is over writes the last value all the same.
    void theLastValueIsWrittenBeforeTheEnd_data() {
        QTest::addColumn<bool>("flushed");
        QTest::newRow("flushed at quit") << true;
        QTest::newRow("store destroyed") << false;
    }

    void theLastValueIsWrittenBeforeTheEnd() {
        QFETCH(bool, flushed);
        const QString key = QStringLiteral("editorTool.style.arrow.opacity");
        {
            UserDefaults defaults(settingsPath());
            defaults.setValuesSoon({{key, 0.5}});
            if (flushed) {
                defaults.flush();
                QCOMPARE(UserDefaults(settingsPath()).doubleValue(key), 0.5);
            }
        }
        QCOMPARE(UserDefaults(settingsPath()).doubleValue(key), 0.5);
    }

    // A disk with no room: the file keeps what it held, the reason names it, and the choice
    // holds in memory.
    void aFullDiskKeepsTheFile() {
        QVERIFY(writeSettingsFile(R"({"delaySeconds": 9})"));
        UserDefaults defaults(settingsPath());
        {
            FullDisk full;
            QVERIFY(full.isValid());
            defaults.setValue(QStringLiteral("captureHistoryLimit"), 20);
        }
        QVERIFY2(defaults.lastError().contains(QStringLiteral("文件太大")) &&
                     defaults.lastError().contains(settingsPath()),
                 qPrintable(defaults.lastError()));
        QCOMPARE(readAll(settingsPath()), QByteArray(R"({"delaySeconds": 9})"));
        QCOMPARE(AppSettings(defaults).captureHistoryLimit(), 20);
        UserDefaults reopened(settingsPath());
        QCOMPARE(AppSettings(reopened).delaySeconds(), 9);
    }

    void seesChangesWrittenByAnotherProcess() {
        UserDefaults defaults(settingsPath());
        AppSettings settings(defaults);
        QCOMPARE(settings.delaySeconds(), 3);
        // The padding changes the size: the change shows even within the clock's resolution.
        QVERIFY(writeSettingsFile(R"({"delaySeconds": 9, "padding": "changes the size too"})"));
        QCOMPARE(settings.delaySeconds(), 9);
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
