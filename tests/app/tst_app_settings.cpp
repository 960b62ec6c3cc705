#include "app/AppSettings.h"

#include "support/SettingsFile.h"
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include <sys/resource.h>
#include <unistd.h>

namespace {

QString joined(const QList<ScreenshotToolbarItem>& items) {
    QStringList raw;
    for (const ScreenshotToolbarItem item : items)
        raw.append(toRaw(item));
    return raw.join(u',');
}

QString joined(const QSet<ScreenshotToolbarItem>& items) {
    QList<ScreenshotToolbarItem> sorted(items.begin(), items.end());
    std::sort(sorted.begin(), sorted.end());
    return joined(sorted);
}

QString declarationOrderWithout(const QList<ScreenshotToolbarItem>& leading) {
    QList<ScreenshotToolbarItem> order = leading;
    for (const ScreenshotToolbarItem item : allCases<ScreenshotToolbarItem>()) {
        if (!order.contains(item))
            order.append(item);
    }
    return joined(order);
}

using Reader = std::function<QString(const AppSettings&)>;

const QHash<QString, Reader>& readers() {
    static const QHash<QString, Reader> table{
        {"delaySeconds", [](auto& s) { return QString::number(s.delaySeconds()); }},
        {"pinLibraryLimit", [](auto& s) { return QString::number(s.pinLibraryLimit()); }},
        {"captureHistoryLimit", [](auto& s) { return QString::number(s.captureHistoryLimit()); }},
        {"imageQuality", [](auto& s) { return QString::number(s.imageQuality()); }},
        {"alsoCopyOnSave", [](auto& s) { return QVariant(s.alsoCopyOnSave()).toString(); }},
        {"playCaptureSound", [](auto& s) { return QVariant(s.playCaptureSound()).toString(); }},
        {"pinClosesEditor", [](auto& s) { return QVariant(s.pinClosesEditor()).toString(); }},
        {"recordMicrophone", [](auto& s) { return QVariant(s.recordMicrophone()).toString(); }},
        {"recordSystemAudio", [](auto& s) { return QVariant(s.recordSystemAudio()).toString(); }},
        {"pinAlwaysOnTop", [](auto& s) { return QVariant(s.pinAlwaysOnTop()).toString(); }},
        {"saveFormat", [](auto& s) { return toRaw(s.saveFormat()); }},
        {"primarySaveAction", [](auto& s) { return toRaw(s.primarySaveAction()); }},
        {"doubleClickAction", [](auto& s) { return toRaw(s.doubleClickAction()); }},
        {"appLanguage", [](auto& s) { return toRaw(s.appLanguage()); }},
        {"translationEngine", [](auto& s) { return toRaw(s.translationEngine()); }},
        {"recordingCodec", [](auto& s) { return toRaw(s.recordingCodec()); }},
        {"recordingContainer", [](auto& s) { return toRaw(s.recordingContainer()); }},
        {"recordingAudioFormat", [](auto& s) { return toRaw(s.recordingAudioFormat()); }},
        {"recordingFinishedAction", [](auto& s) { return toRaw(s.recordingFinishedAction()); }},
        {"fileNameTemplate", [](auto& s) { return s.fileNameTemplate(); }},
        {"screenshotToolbarOrder", [](auto& s) { return joined(s.screenshotToolbarOrder()); }},
        {"screenshotToolbarHiddenItems",
         [](auto& s) { return joined(s.visibleScreenshotToolbarItems()); }},
        {"screenshotToolbarSeparators",
         [](auto& s) { return joined(s.screenshotToolbarSeparators()); }},
    };
    return table;
}

} // namespace

class AppSettingsTest : public QObject {
    Q_OBJECT

private:
private Q_SLOTS:
    void init() { QFile::remove(settingsPath()); }

    void readsStoredValues_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("stored"); // JSON text, or empty for an absent key
        QTest::addColumn<QString>("expected");

        QTest::newRow("delay 0") << "delaySeconds" << QByteArray("0") << "1";
        QTest::newRow("delay -4") << "delaySeconds" << QByteArray("-4") << "1";
        QTest::newRow("delay 7") << "delaySeconds" << QByteArray("7") << "7";
        QTest::newRow("delay absent") << "delaySeconds" << QByteArray() << "3";
        QTest::newRow("delay not a number") << "delaySeconds" << QByteArray("\"abc\"") << "3";
        QTest::newRow("delay huge") << "delaySeconds" << QByteArray("1e300") << "2147483647";
        QTest::newRow("pins 5") << "pinLibraryLimit" << QByteArray("5") << "10";
        QTest::newRow("pins 750") << "pinLibraryLimit" << QByteArray("750") << "500";
        QTest::newRow("pins absent") << "pinLibraryLimit" << QByteArray() << "100";
        QTest::newRow("pins text") << "pinLibraryLimit" << QByteArray("\"many\"") << "100";
        QTest::newRow("history absent") << "captureHistoryLimit" << QByteArray() << "10";
        // A value of the wrong type reads as the default, not as the smallest limit.
        QTest::newRow("history text") << "captureHistoryLimit" << QByteArray("\"abc\"") << "10";
        QTest::newRow("history true") << "captureHistoryLimit" << QByteArray("true") << "1";
        QTest::newRow("history numeric text")
            << "captureHistoryLimit" << QByteArray("\"25\"") << "25";
        QTest::newRow("history object") << "captureHistoryLimit" << QByteArray("{}") << "10";
        QTest::newRow("bool text no") << "playCaptureSound" << QByteArray("\"no\"") << "false";
        QTest::newRow("bool list") << "playCaptureSound" << QByteArray("[]") << "true";
        QTest::newRow("pin on top text") << "pinAlwaysOnTop" << QByteArray("\"abc\"") << "true";
        QTest::newRow("microphone absent") << "recordMicrophone" << QByteArray() << "true";
        QTest::newRow("system audio absent") << "recordSystemAudio" << QByteArray() << "true";
        QTest::newRow("system audio off") << "recordSystemAudio" << QByteArray("false") << "false";
        QTest::newRow("always on top absent") << "pinAlwaysOnTop" << QByteArray() << "true";
        QTest::newRow("always on top off") << "pinAlwaysOnTop" << QByteArray("false") << "false";
        QTest::newRow("history 0") << "captureHistoryLimit" << QByteArray("0") << "1";
        QTest::newRow("history 99") << "captureHistoryLimit" << QByteArray("99") << "50";
        QTest::newRow("history list") << "captureHistoryLimit" << QByteArray("[3]") << "10";
        QTest::newRow("quality 0") << "imageQuality" << QByteArray("0") << "0.1";
        QTest::newRow("quality 1.5") << "imageQuality" << QByteArray("1.5") << "1";
        QTest::newRow("quality absent") << "imageQuality" << QByteArray() << "0.9";
        QTest::newRow("quality null") << "imageQuality" << QByteArray("null") << "0.9";
        QTest::newRow("quality text") << "imageQuality" << QByteArray("\"high\"") << "0.9";
        QTest::newRow("quality 0.55") << "imageQuality" << QByteArray("0.55") << "0.55";
        // Numbers JSON cannot hold, as Python's json module and hand edits write them.
        QTest::newRow("quality 1e999") << "imageQuality" << QByteArray("1e999") << "1";
        QTest::newRow("quality -1e999") << "imageQuality" << QByteArray("-1e999") << "0.1";
        QTest::newRow("quality Infinity") << "imageQuality" << QByteArray("Infinity") << "1";
        QTest::newRow("quality -Infinity") << "imageQuality" << QByteArray("-Infinity") << "0.1";
        QTest::newRow("quality NaN") << "imageQuality" << QByteArray("NaN") << "0.9";
        QTest::newRow("quality 1e-999") << "imageQuality" << QByteArray("1e-999") << "0.1";
        QTest::newRow("delay 1e999") << "delaySeconds" << QByteArray("1e999") << "2147483647";
        QTest::newRow("delay NaN") << "delaySeconds" << QByteArray("NaN") << "3";
        QTest::newRow("bool absent false") << "alsoCopyOnSave" << QByteArray() << "false";
        QTest::newRow("bool absent true") << "playCaptureSound" << QByteArray() << "true";
        QTest::newRow("bool true") << "alsoCopyOnSave" << QByteArray("true") << "true";
        QTest::newRow("bool abc") << "alsoCopyOnSave" << QByteArray("\"abc\"") << "false";
        QTest::newRow("bool text yes") << "alsoCopyOnSave" << QByteArray("\"YES\"") << "true";
        QTest::newRow("bool number 1") << "alsoCopyOnSave" << QByteArray("1") << "true";
        QTest::newRow("bool stored false") << "pinClosesEditor" << QByteArray("false") << "false";
        QTest::newRow("bool absent pin") << "pinClosesEditor" << QByteArray() << "true";
        QTest::newRow("bool abc mic") << "recordMicrophone" << QByteArray("\"abc\"") << "true";
        QTest::newRow("format JPG") << "saveFormat" << QByteArray("\"JPG\"") << "png";
        QTest::newRow("format jpg") << "saveFormat" << QByteArray("\"jpg\"") << "jpg";
        QTest::newRow("format jpeg") << "saveFormat" << QByteArray("\"jpeg\"") << "png";
        QTest::newRow("format number") << "saveFormat" << QByteArray("5") << "png";
        QTest::newRow("format absent") << "saveFormat" << QByteArray() << "png";
        QTest::newRow("primary local") << "primarySaveAction" << QByteArray("\"local\"") << "local";
        QTest::newRow("primary Local")
            << "primarySaveAction" << QByteArray("\"Local\"") << "clipboard";
        QTest::newRow("double click ocr") << "doubleClickAction" << QByteArray("\"ocr\"") << "ocr";
        QTest::newRow("double click bad")
            << "doubleClickAction" << QByteArray("\"OCR\"") << "clipboard";
        QTest::newRow("language zh-Hant")
            << "appLanguage" << QByteArray("\"zh-Hant\"") << "zh-Hant";
        QTest::newRow("language zh-hant") << "appLanguage" << QByteArray("\"zh-hant\"") << "system";
        QTest::newRow("engine deepl") << "translationEngine" << QByteArray("\"deepl\"") << "deepl";
        QTest::newRow("engine DeepL") << "translationEngine" << QByteArray("\"DeepL\"") << "system";
        QTest::newRow("codec hevc") << "recordingCodec" << QByteArray("\"hevc\"") << "hevc";
        QTest::newRow("codec av1") << "recordingCodec" << QByteArray("\"av1\"") << "h264";
        QTest::newRow("container mov") << "recordingContainer" << QByteArray("\"mov\"") << "mov";
        QTest::newRow("container mkv") << "recordingContainer" << QByteArray("\"mkv\"") << "mp4";
        QTest::newRow("audio mp3") << "recordingAudioFormat" << QByteArray("\"mp3\"") << "mp3";
        QTest::newRow("audio wav") << "recordingAudioFormat" << QByteArray("\"wav\"") << "m4a";
        QTest::newRow("finished none")
            << "recordingFinishedAction" << QByteArray("\"none\"") << "none";
        QTest::newRow("finished autoPlay")
            << "recordingFinishedAction" << QByteArray("\"autoPlay\"") << "autoPlay";
        QTest::newRow("finished other")
            << "recordingFinishedAction" << QByteArray("\"play\"") << "openPath";
        QTest::newRow("template absent")
            << "fileNameTemplate" << QByteArray() << "${APPNAME}-${YYYY-MM-DD}-${HHMMSS}.${suffix}";
        QTest::newRow("template kept") << "fileNameTemplate" << QByteArray("\"  a  \"") << "  a  ";

        const QString declaration = declarationOrderWithout({});
        QTest::newRow("order absent") << "screenshotToolbarOrder" << QByteArray() << declaration;
        QTest::newRow("order repeats and unknown")
            << "screenshotToolbarOrder" << QByteArray(R"(["check","nonsense","select","check"])")
            << declarationOrderWithout(
                   {ScreenshotToolbarItem::check, ScreenshotToolbarItem::select});
        QTest::newRow("order wrong type")
            << "screenshotToolbarOrder" << QByteArray("\"check\"") << declaration;
        QTest::newRow("order mixed list")
            << "screenshotToolbarOrder" << QByteArray(R"(["check", 4])") << declaration;
        QTest::newRow("hidden pin and undo")
            << "screenshotToolbarHiddenItems" << QByteArray(R"(["undo","pin","bogus"])")
            << QString(declaration).remove(QStringLiteral(",pin")).remove(QStringLiteral(",undo"));
        QTest::newRow("separators absent")
            << "screenshotToolbarSeparators" << QByteArray() << "select,arrow,emoji,step,translate";
        QTest::newRow("separators empty")
            << "screenshotToolbarSeparators" << QByteArray("[]") << "";
        QTest::newRow("separators unknown dropped")
            << "screenshotToolbarSeparators" << QByteArray(R"(["pin","bogus","arrow"])")
            << "arrow,pin";
    }

    void readsStoredValues() {
        QFETCH(QString, key);
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);

        QVERIFY(writeSettingsFile(stored.isEmpty() ? QByteArray("{}")
                                                   : "{\"" + key.toUtf8() + "\": " + stored + "}"));
        UserDefaults defaults(settingsPath());
        const AppSettings settings(defaults);
        QVERIFY2(readers().contains(key), qPrintable(key));
        QCOMPARE(readers().value(key)(settings), expected);
    }

    void nonFiniteNumbersInMemory_data() {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("quality");
        QTest::addColumn<int>("historyLimit");
        // Not a number at all: the default, as any value of the wrong type.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0.9 << 10;
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << 1.0 << 50;
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << 0.1 << 1;
    }

    void nonFiniteNumbersInMemory() {
        QFETCH(double, stored);
        QFETCH(double, quality);
        QFETCH(int, historyLimit);
        UserDefaults defaults(settingsPath());
        AppSettings settings(defaults);
        defaults.setValue(QStringLiteral("imageQuality"), stored);
        defaults.setValue(QStringLiteral("captureHistoryLimit"), stored);
        QCOMPARE(settings.imageQuality(), quality);
        QCOMPARE(settings.captureHistoryLimit(), historyLimit);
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

    void settersSurviveReopening() {
        {
            UserDefaults defaults(settingsPath());
            AppSettings settings(defaults);
            using I = ScreenshotToolbarItem;
            settings.setScreenshotToolbarOrder({I::pin, I::undo, I::pin, I::select});
            settings.setTranslationEngine(TranslationEngine::baidu);
            settings.setAppLanguage(AppLanguage::japanese);
            defaults.setValue(QStringLiteral("screenshotToolbarSeparators"), QStringList{});
        }
        UserDefaults reopened(settingsPath());
        AppSettings settings(reopened);
        QCOMPARE(reopened.stringArray(QStringLiteral("screenshotToolbarOrder")),
                 QStringList({"pin", "undo", "select"}));
        QCOMPARE(settings.translationEngine(), TranslationEngine::baidu);
        QCOMPARE(settings.appLanguage(), AppLanguage::japanese);
        QCOMPARE(reopened.stringArray(QStringLiteral("AppleLanguages")), QStringList{"ja"});
        QVERIFY(settings.screenshotToolbarSeparators().isEmpty());

        settings.setAppLanguage(AppLanguage::system);
        QVERIFY(!UserDefaults(settingsPath()).contains(QStringLiteral("AppleLanguages")));
        QCOMPARE(UserDefaults(settingsPath()).string(QStringLiteral("appLanguage")),
                 QStringLiteral("system"));
    }

    void boolValueTreatsAbsentAsTrue() {
        UserDefaults defaults(settingsPath());
        AppSettings settings(defaults);
        QVERIFY(settings.boolValue(QStringLiteral("someFlag")));
        defaults.setValue(QStringLiteral("someFlag"), false);
        QVERIFY(!settings.boolValue(QStringLiteral("someFlag")));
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

    void hasDirectoryBookmark() {
        UserDefaults defaults(settingsPath());
        AppSettings settings(defaults);
        const QString key = QStringLiteral("saveDirectoryBookmark");
        QVERIFY(!settings.hasDirectoryBookmark(key));
        defaults.setValue(key, QString());
        QVERIFY(settings.hasDirectoryBookmark(key));
    }
};

QTEST_GUILESS_MAIN(AppSettingsTest)
#include "tst_app_settings.moc"
