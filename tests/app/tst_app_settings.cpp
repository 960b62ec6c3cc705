/*
 * Checks how AppSettings turns stored values into typed settings, and what its setters write back.
 * Most cases are rows of key, raw JSON and expected text: the test writes a one-key settings file,
 * opens it through UserDefaults and reads the setting with the function that readers() holds for
 * that key. The remaining tests put values straight into UserDefaults or go through the setters,
 * some of them reopening the same path to see what was kept. Every test shares the one settings
 * path, which init() clears beforehand.
 */
#include "app/AppSettings.h"

#include "support/SettingsFile.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Keeps the list's own order, so a comparison of the joined text also checks the order of the
// items.
QString joined(const QList<ScreenshotToolbarItem>& items) {
    QStringList raw;
    for (const ScreenshotToolbarItem item : items)
        raw.append(toRaw(item));
    return raw.join(u',');
}

// A QSet iterates in no fixed order. Sorting by enum value first makes the text the same on every
// run, so it can be compared with a literal.
QString joined(const QSet<ScreenshotToolbarItem>& items) {
    QList<ScreenshotToolbarItem> sorted(items.begin(), items.end());
    std::sort(sorted.begin(), sorted.end());
    return joined(sorted);
}

// Builds the expected toolbar order: the leading items as given, then the remaining ones in the
// order of allCases. With {check, select} the text starts "check,select" and neither item appears
// again; with an empty list it is the plain declaration order.
QString declarationOrderWithout(const QList<ScreenshotToolbarItem>& leading) {
    QList<ScreenshotToolbarItem> order = leading;
    for (const ScreenshotToolbarItem item : allCases<ScreenshotToolbarItem>()) {
        if (!order.contains(item))
            order.append(item);
    }
    return joined(order);
}

using Reader = std::function<QString(const AppSettings&)>;

// Maps a stored key to a function that reads the matching setting as text, so one table of string
// rows can cover numbers, booleans, enums and lists. A new key needs an entry here before a row
// can use it. The entry for screenshotToolbarHiddenItems differs from the others: the file stores
// what is hidden, while the getter returns what remains visible. Doubles go through
// QString::number, so 1.0 reads "1".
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
    // The table is static, so the returned reference stays valid after the call.
    return table;
}

} // namespace

class AppSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and before each data row, so no row sees a file
    // left by an earlier one. The result of remove() is ignored because the file may not exist
    // yet.
    void init() { QFile::remove(settingsPath()); }

    void readsStoredValues_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("stored"); // JSON text, or empty for an absent key
        QTest::addColumn<QString>("expected");

        // The delay has a lower limit of 1, so 0 and -4 both become 1, while 7 passes unchanged.
        QTest::newRow("delay 0") << "delaySeconds" << QByteArray("0") << "1";
        QTest::newRow("delay -4") << "delaySeconds" << QByteArray("-4") << "1";
        QTest::newRow("delay 7") << "delaySeconds" << QByteArray("7") << "7";
        QTest::newRow("delay absent") << "delaySeconds" << QByteArray() << "3";
        QTest::newRow("delay not a number") << "delaySeconds" << QByteArray("\"abc\"") << "3";
        // No smaller upper limit applies to the delay: a number too large for int ends at the
        // largest int instead of wrapping round.
        QTest::newRow("delay huge") << "delaySeconds" << QByteArray("1e300") << "2147483647";
        // The pin limit is held between 10 and 500, with 100 as the default when the key is absent
        // or unusable.
        QTest::newRow("pins 5") << "pinLibraryLimit" << QByteArray("5") << "10";
        QTest::newRow("pins 750") << "pinLibraryLimit" << QByteArray("750") << "500";
        QTest::newRow("pins absent") << "pinLibraryLimit" << QByteArray() << "100";
        QTest::newRow("pins text") << "pinLibraryLimit" << QByteArray("\"many\"") << "100";
        QTest::newRow("history absent") << "captureHistoryLimit" << QByteArray() << "10";
        // A value of the wrong type reads as the default, not as the smallest limit.
        QTest::newRow("history text") << "captureHistoryLimit" << QByteArray("\"abc\"") << "10";
        // Booleans don't count as numbers here. Read as 1, true would give a limit of 1 instead of
        // the default 10.
        QTest::newRow("history true") << "captureHistoryLimit" << QByteArray("true") << "10";
        QTest::newRow("history false") << "captureHistoryLimit" << QByteArray("false") << "10";
        QTest::newRow("pins false") << "pinLibraryLimit" << QByteArray("false") << "100";
        QTest::newRow("quality true") << "imageQuality" << QByteArray("true") << "0.9";
        // Text that holds a number is accepted as that number, unlike "abc" above.
        QTest::newRow("history numeric text")
            << "captureHistoryLimit" << QByteArray("\"25\"") << "25";
        QTest::newRow("history object") << "captureHistoryLimit" << QByteArray("{}") << "10";
        // The default is true here, so "no" must really be understood as false. The list in the
        // next row has no boolean meaning and falls back to that default.
        QTest::newRow("bool text no") << "playCaptureSound" << QByteArray("\"no\"") << "false";
        QTest::newRow("bool list") << "playCaptureSound" << QByteArray("[]") << "true";
        QTest::newRow("pin on top text") << "pinAlwaysOnTop" << QByteArray("\"abc\"") << "true";
        QTest::newRow("microphone absent") << "recordMicrophone" << QByteArray() << "true";
        QTest::newRow("system audio absent") << "recordSystemAudio" << QByteArray() << "true";
        QTest::newRow("system audio off") << "recordSystemAudio" << QByteArray("false") << "false";
        QTest::newRow("always on top absent") << "pinAlwaysOnTop" << QByteArray() << "true";
        QTest::newRow("always on top off") << "pinAlwaysOnTop" << QByteArray("false") << "false";
        // The history limit is held between 1 and 50: 0 is raised to 1 and 99 is lowered to 50.
        QTest::newRow("history 0") << "captureHistoryLimit" << QByteArray("0") << "1";
        QTest::newRow("history 99") << "captureHistoryLimit" << QByteArray("99") << "50";
        // A list is not unwrapped, so [3] gives the default 10 and not 3.
        QTest::newRow("history list") << "captureHistoryLimit" << QByteArray("[3]") << "10";
        // Quality is held between 0.1 and 1. Numbers out of range go to the nearer limit, while
        // null and text give the default 0.9.
        QTest::newRow("quality 0") << "imageQuality" << QByteArray("0") << "0.1";
        QTest::newRow("quality 1.5") << "imageQuality" << QByteArray("1.5") << "1";
        QTest::newRow("quality absent") << "imageQuality" << QByteArray() << "0.9";
        QTest::newRow("quality null") << "imageQuality" << QByteArray("null") << "0.9";
        QTest::newRow("quality text") << "imageQuality" << QByteArray("\"high\"") << "0.9";
        QTest::newRow("quality 0.55") << "imageQuality" << QByteArray("0.55") << "0.55";
        // Numbers JSON cannot hold, as Python's json module and hand edits write them.
        QTest::newRow("quality 1e999") << "imageQuality" << QByteArray("1e999") << "1";
        // An overflowing number keeps its sign and behaves like an infinity, so it ends at the
        // limit on its side: -1e999 at 0.1, 1e999 at 1.
        QTest::newRow("quality -1e999") << "imageQuality" << QByteArray("-1e999") << "0.1";
        QTest::newRow("quality Infinity") << "imageQuality" << QByteArray("Infinity") << "1";
        QTest::newRow("quality -Infinity") << "imageQuality" << QByteArray("-Infinity") << "0.1";
        // NaN lies on neither side of the range, so it gives the default and not a limit.
        QTest::newRow("quality NaN") << "imageQuality" << QByteArray("NaN") << "0.9";
        // Too small for a double, this underflows to zero and is then raised to the lower limit.
        QTest::newRow("quality 1e-999") << "imageQuality" << QByteArray("1e-999") << "0.1";
        QTest::newRow("delay 1e999") << "delaySeconds" << QByteArray("1e999") << "2147483647";
        QTest::newRow("delay NaN") << "delaySeconds" << QByteArray("NaN") << "3";
        QTest::newRow("bool absent false") << "alsoCopyOnSave" << QByteArray() << "false";
        QTest::newRow("bool absent true") << "playCaptureSound" << QByteArray() << "true";
        QTest::newRow("bool true") << "alsoCopyOnSave" << QByteArray("true") << "true";
        // Unrecognised text gives the default of the key in question: false here, true for
        // recordMicrophone further down.
        QTest::newRow("bool abc") << "alsoCopyOnSave" << QByteArray("\"abc\"") << "false";
        // Boolean words are matched without regard to case, unlike the enum values below.
        QTest::newRow("bool text yes") << "alsoCopyOnSave" << QByteArray("\"YES\"") << "true";
        QTest::newRow("bool number 1") << "alsoCopyOnSave" << QByteArray("1") << "true";
        QTest::newRow("bool stored false") << "pinClosesEditor" << QByteArray("false") << "false";
        QTest::newRow("bool absent pin") << "pinClosesEditor" << QByteArray() << "true";
        QTest::newRow("bool abc mic") << "recordMicrophone" << QByteArray("\"abc\"") << "true";
        // Enum values must match their raw text exactly. "JPG" and "jpeg" are both unknown and
        // fall back to png; only "jpg" is taken.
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
        // The exact match covers language tags too: a lower-case h is enough to fall back to
        // system.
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
        // The template is returned as stored, with its outer spaces untrimmed.
        QTest::newRow("template kept") << "fileNameTemplate" << QByteArray("\"  a  \"") << "  a  ";

        // The full default order, shared by the rows below as the result for an absent or unusable
        // list.
        const QString declaration = declarationOrderWithout({});
        QTest::newRow("order absent") << "screenshotToolbarOrder" << QByteArray() << declaration;
        // A repeated item keeps its first place, an unknown name is dropped, and items the list
        // doesn't mention follow in declaration order.
        QTest::newRow("order repeats and unknown")
            << "screenshotToolbarOrder" << QByteArray(R"(["check","nonsense","select","check"])")
            << declarationOrderWithout(
                   {ScreenshotToolbarItem::check, ScreenshotToolbarItem::select});
        QTest::newRow("order wrong type")
            << "screenshotToolbarOrder" << QByteArray("\"check\"") << declaration;
        // One element that isn't text spoils the whole list, so "check" doesn't move to the front.
        // An unknown name, by contrast, costs only itself.
        QTest::newRow("order mixed list")
            << "screenshotToolbarOrder" << QByteArray(R"(["check", 4])") << declaration;
        // Visible items are all items less the hidden ones. The expected text is cut from the
        // declaration order together with the comma before each name, which requires that neither
        // pin nor undo is declared first.
        QTest::newRow("hidden pin and undo")
            << "screenshotToolbarHiddenItems" << QByteArray(R"(["undo","pin","bogus"])")
            << QString(declaration).remove(QStringLiteral(",pin")).remove(QStringLiteral(",undo"));
        QTest::newRow("separators absent")
            << "screenshotToolbarSeparators" << QByteArray() << "select,arrow,emoji,step,translate";
        // An empty list is a valid choice of no separators and must not bring back the default
        // set.
        QTest::newRow("separators empty")
            << "screenshotToolbarSeparators" << QByteArray("[]") << "";
        // Separators form a set, so the stored order is lost and the joined text follows enum
        // order: arrow before pin.
        QTest::newRow("separators unknown dropped")
            << "screenshotToolbarSeparators" << QByteArray(R"(["pin","bogus","arrow"])")
            << "arrow,pin";
    }

    // Runs one row from file to getter. The stored text is pasted into the JSON unquoted and
    // unescaped, which lets rows hold tokens such as NaN that a JSON writer would refuse; text
    // values therefore bring their own quotes. An empty stored column writes an object without the
    // key.
    void readsStoredValues() {
        QFETCH(QString, key);
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);

        QVERIFY(writeSettingsFile(stored.isEmpty() ? QByteArray("{}")
                                                   : "{\"" + key.toUtf8() + "\": " + stored + "}"));
        UserDefaults defaults(settingsPath());
        const AppSettings settings(defaults);
        // For an unknown key, value() would return an empty std::function, and calling that
        // throws. Checking first makes the row fail with the key's name instead.
        QVERIFY2(readers().contains(key), qPrintable(key));
        QCOMPARE(readers().value(key)(settings), expected);
    }

    // The same infinities and NaN as in the file rows, this time without any JSON parsing in
    // between. Each row gives one stored number and the results expected from two settings, a
    // double and an int.
    void nonFiniteNumbersInMemory_data() {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("quality");
        QTest::addColumn<int>("historyLimit");
        // Not a number at all: the default, as any value of the wrong type.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0.9 << 10;
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << 1.0 << 50;
        // Each infinity goes to the limit on its side, so minus infinity gives the lowest quality,
        // 0.1, and the smallest history, 1.
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << 0.1 << 1;
    }

    void nonFiniteNumbersInMemory() {
        QFETCH(double, stored);
        QFETCH(double, quality);
        QFETCH(int, historyLimit);
        UserDefaults defaults(settingsPath());
        AppSettings settings(defaults);
        // The values are set after AppSettings was built, so the getters must look them up when
        // called and can't rely on a copy taken at construction.
        defaults.setValue(QStringLiteral("imageQuality"), stored);
        defaults.setValue(QStringLiteral("captureHistoryLimit"), stored);
        QCOMPARE(settings.imageQuality(), quality);
        QCOMPARE(settings.captureHistoryLimit(), historyLimit);
    }

    // Writes through one pair of objects, lets the block destroy them, then reads with a new pair
    // on the same path, so only what was really saved can be found.
    void settersSurviveReopening() {
        {
            UserDefaults defaults(settingsPath());
            AppSettings settings(defaults);
            using I = ScreenshotToolbarItem;
            // Pin appears twice to show that the setter drops the repeat. Only the three distinct
            // items are stored; those left out are not added at this stage, as the raw array below
            // shows.
            settings.setScreenshotToolbarOrder({I::pin, I::undo, I::pin, I::select});
            settings.setTranslationEngine(TranslationEngine::baidu);
            settings.setAppLanguage(AppLanguage::japanese);
            // Stores an empty list, which has to stay distinct from an absent key after reopening;
            // otherwise the default separators would return.
            defaults.setValue(QStringLiteral("screenshotToolbarSeparators"), QStringList{});
        }
        UserDefaults reopened(settingsPath());
        AppSettings settings(reopened);
        QCOMPARE(reopened.stringArray(QStringLiteral("screenshotToolbarOrder")),
                 QStringList({"pin", "undo", "select"}));
        QCOMPARE(settings.translationEngine(), TranslationEngine::baidu);
        QCOMPARE(settings.appLanguage(), AppLanguage::japanese);
        // Choosing a language also writes AppleLanguages, a list holding that language's code.
        QCOMPARE(reopened.stringArray(QStringLiteral("AppleLanguages")), QStringList{"ja"});
        QVERIFY(settings.screenshotToolbarSeparators().isEmpty());

        // Going back to system removes the AppleLanguages override but still stores "system" under
        // appLanguage. Both are checked through new UserDefaults objects while the first is still
        // open, so the change can't wait until that one is destroyed.
        settings.setAppLanguage(AppLanguage::system);
        QVERIFY(!UserDefaults(settingsPath()).contains(QStringLiteral("AppleLanguages")));
        QCOMPARE(UserDefaults(settingsPath()).string(QStringLiteral("appLanguage")),
                 QStringLiteral("system"));
    }

    // An absent key reads as true, so a flag is off only once something has been stored for it.
    void boolValueTreatsAbsentAsTrue() {
        UserDefaults defaults(settingsPath());
        AppSettings settings(defaults);
        QVERIFY(settings.boolValue(QStringLiteral("someFlag")));
        defaults.setValue(QStringLiteral("someFlag"), false);
        QVERIFY(!settings.boolValue(QStringLiteral("someFlag")));
    }

    // The presence of the key decides: the answer turns to true as soon as something is stored,
    // without a usable bookmark being needed.
    void hasDirectoryBookmark() {
        UserDefaults defaults(settingsPath());
        AppSettings settings(defaults);
        const QString key = QStringLiteral("saveDirectoryBookmark");
        QVERIFY(!settings.hasDirectoryBookmark(key));
        defaults.setValue(key, QString());
        QVERIFY(settings.hasDirectoryBookmark(key));
    }
};

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(AppSettingsTest)
#include "tst_app_settings.moc"
