// The raw values settings files already hold: written out here by hand, never derived from the
// code's own tables, so a renamed or reordered case shows.
#include "app/AppSettings.h"

#include "support/SettingsFile.h"

#include <QTest>

#include <functional>

namespace {

// The list follows the order of allCases, so comparing it with a literal list catches a moved,
// added or missing case as well as a renamed one.
template <typename E> QStringList rawValuesInOrder() {
    QStringList raw;
    for (const E value : allCases<E>())
        raw.append(toRaw(value));
    return raw;
}

// Every literal reads back as the case at its position; a different letter case reads nothing.
template <typename E> bool readsBack(const QStringList& literals) {
    // The literals index straight into this array without a bounds check, so the caller must first
    // establish that both lists have the same length.
    const auto cases = allCases<E>();
    for (qsizetype i = 0; i < literals.size(); ++i) {
        // An empty result from fromRaw differs from any case, so an unreadable literal fails here
        // too. The second half turns "h264" into "H264" and expects nothing back; it needs at
        // least one lower-case letter in each literal, or both lookups would use the same string.
        if (fromRaw<E>(literals[i]) != cases[size_t(i)] ||
            fromRaw<E>(literals[i].toUpper()).has_value())
            return false;
    }
    return true;
}

using Check = std::function<bool(const QStringList&)>;
using Values = std::function<QStringList()>;

// Wrapping the two template instances in std::function erases the enum type, which lets one test
// table hold rows for unrelated enums.
template <typename E> std::pair<Values, Check> checksOf() {
    return {&rawValuesInOrder<E>, &readsBack<E>};
}

} // namespace

// The table's columns and QFETCH go through Qt's metatype system, and the macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(Check)

class StoredEnumsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rawValues_data() {
        QTest::addColumn<Values>("values");
        QTest::addColumn<Check>("check");
        QTest::addColumn<QStringList>("expected");
        // The generic lambda takes the pair for whichever enum the row names. Values must be
        // streamed in the order the columns were added: producer, reader, literals.
        const auto row = [](const char* name, auto checks, QStringList expected) {
            QTest::newRow(name) << checks.first << checks.second << expected;
        };
        row("AppLanguage", checksOf<AppLanguage>(),
            {"system", "zh-Hans", "zh-Hant", "en", "ja", "de", "fr", "es"});
        row("PrimarySaveAction", checksOf<PrimarySaveAction>(), {"clipboard", "local"});
        row("DoubleClickAction", checksOf<DoubleClickAction>(),
            {"clipboard", "saveFile", "clipboardAndFile", "ocr", "translate", "none"});
        row("RecordingCodec", checksOf<RecordingCodec>(), {"h264", "hevc"});
        row("RecordingContainer", checksOf<RecordingContainer>(), {"mp4", "mov"});
        row("RecordingAudioFormat", checksOf<RecordingAudioFormat>(), {"m4a", "mp3"});
        row("RecordingFinishedAction", checksOf<RecordingFinishedAction>(),
            {"none", "autoPlay", "openPath"});
        row("SaveFormat", checksOf<SaveFormat>(), {"jpg", "png", "tiff", "pdf", "webp", "heic"});
        row("TranslationEngine", checksOf<TranslationEngine>(),
            {"system", "bing", "deepl", "baidu"});
        row("ScreenshotToolbarItem", checksOf<ScreenshotToolbarItem>(),
            {"select",    "rectangle", "ellipse",   "line",   "arrow",  "freehand", "text",
             "emoji",     "highlight", "spotlight", "mosaic", "step",   "ocr",      "translate",
             "saveLocal", "pin",       "undo",      "redo",   "cancel", "check"});
    }

    void rawValues() {
        QFETCH(Values, values);
        QFETCH(Check, check);
        QFETCH(QStringList, expected);
        // A mismatch returns from the test here, so the reader below only runs with lists of equal
        // length and its indexing stays in range.
        QCOMPARE(values(), expected);
        QVERIFY(check(expected));
    }

    // With nothing stored the toolbar shows every item in this order.
    void defaultToolbarOrder() {
        // An empty JSON object stores no key, so the order read below comes from the defaults.
        QVERIFY(writeSettingsFile("{}"));
        UserDefaults defaults(settingsPath());
        QStringList order;
        for (const ScreenshotToolbarItem item : AppSettings(defaults).screenshotToolbarOrder())
            order.append(toRaw(item));
        // The parentheses around the braced list keep its commas from splitting the macro's
        // arguments.
        QCOMPARE(order, QStringList({"select",   "rectangle", "ellipse", "line",      "arrow",
                                     "freehand", "text",      "emoji",   "highlight", "spotlight",
                                     "mosaic",   "step",      "ocr",     "translate", "saveLocal",
                                     "pin",      "undo",      "redo",    "cancel",    "check"}));
    }
};

QTEST_GUILESS_MAIN(StoredEnumsTest)
#include "tst_stored_enums.moc"
