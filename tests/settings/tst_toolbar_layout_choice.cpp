/*
 * Runs the toolbar layout model over a settings file in a temporary folder, with a new file for
 * each test. A test builds a Store, puts a ToolbarLayoutChoice on its settings, changes order,
 * visibility or separator marks, and then asks the model for the result. Where a change has to
 * persist, the test also reads the file through a second UserDefaults. Expected values are raw
 * item names, so a failed comparison prints readable lists.
 */
#include "settings/ToolbarLayoutChoice.h"

#include "app/AppSettings.h"
#include "app/UserDefaults.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using I = ScreenshotToolbarItem;

QStringList rawValues(const QList<I>& items) {
    QStringList raw;
    for (const I item : items)
        raw.append(toRaw(item));
    return raw;
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// Members are built in this order and destroyed in reverse: the path needs the folder, the
// settings need the defaults, and the folder is deleted last, after both have let go of the file.
struct Store {
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("settings.json"))};
    AppSettings settings{defaults};

    // What a fresh read of the file gives, as another part of the program would see it.
    [[nodiscard]] QStringList stored(const char* key) const {
        // A second object on the same path has to take its values from disk, so a change held only
        // in the memory of defaults would show up here as missing.
        UserDefaults reread(defaults.filePath());
        // The marker keeps a key that was never written apart from a stored empty list; with an
        // empty fallback the two would compare equal.
        return reread.stringArray(QLatin1StringView(key))
            .value_or(QStringList{QStringLiteral("<absent>")});
    }
};

// The 20 raw names have no spaces around the commas, so splitting on the comma gives the stored
// list exactly.
const QString defaultOrder = QStringLiteral(
    "select,rectangle,ellipse,line,arrow,freehand,text,emoji,highlight,spotlight,mosaic,step,ocr,"
    "translate,saveLocal,pin,undo,redo,cancel,check");

} // namespace

class ToolbarLayoutChoiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaultsGiveTheDefaultPreviewKey() {
        Store store;
        const ToolbarLayoutChoice choice(store.settings);
        // The marks at the end of the key come in alphabetical order, not toolbar order: arrow
        // stands before select although select is the first item.
        QCOMPARE(choice.previewKey(),
                 defaultOrder + QStringLiteral("||arrow,emoji,select,step,translate"));
        QCOMPARE(choice.visibleCount(), 20);
        QCOMPARE(choice.lastVisibleItem(), std::optional(I::check));
    }

    void movesRowsBeforeTheDestination_data() {
        QTest::addColumn<QList<int>>("sources");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("firstFive");

        // The destination counts rows as they stand before the move. Row 3 is line, so select
        // lands just before line and ends up in row 2.
        QTest::newRow("first row down past the third")
            << QList<int>{0} << 3 << QStringLiteral("rectangle,ellipse,select,line,arrow");
        QTest::newRow("fourth row to the top")
            << QList<int>{3} << 0 << QStringLiteral("line,select,rectangle,ellipse,arrow");
        // The sources are given as 4 then 1, yet rectangle comes out before arrow: moved rows keep
        // their order in the list, not the order of the selection.
        QTest::newRow("two rows keep their order")
            << QList<int>{4, 1} << 0 << QStringLiteral("rectangle,arrow,select,ellipse,line");
        // 20 is one past the last row, the highest destination used here.
        QTest::newRow("to the end")
            << QList<int>{0} << 20 << QStringLiteral("rectangle,ellipse,line,arrow,freehand");
        QTest::newRow("onto itself changes nothing")
            << QList<int>{2} << 2 << QStringLiteral("select,rectangle,ellipse,line,arrow");
    }

    void movesRowsBeforeTheDestination() {
        QFETCH(QList<int>, sources);
        QFETCH(int, destination);
        QFETCH(QString, firstFive);

        Store store;
        ToolbarLayoutChoice choice(store.settings);
        // Rectangle has no mark by default, so this adds one, while select already has its default
        // mark. Both must survive the move.
        choice.toggleSeparator(I::rectangle);
        // The marks follow the items, not positions.
        choice.move(sources, destination);
        QCOMPARE(rawValues(choice.items()).mid(0, 5).join(u','), firstFive);
        QCOMPARE(choice.items().size(), 20);
        QCOMPARE(store.stored(SettingKeys::screenshotToolbarOrder), rawValues(choice.items()));
        QCOMPARE(store.settings.screenshotToolbarOrder(), choice.items());
        QVERIFY(choice.separators().contains(I::rectangle));
        QVERIFY(choice.separators().contains(I::select));
    }

    void keepsAtLeastOneItemShown() {
        Store store;
        ToolbarLayoutChoice choice(store.settings);
        const auto items = choice.items();
        // Hides 19 of the 20 items and stops before the last, which leaves check as the only one
        // shown.
        for (int i = 0; i < items.size() - 1; ++i)
            QVERIFY(choice.setShown(items[i], false));
        QCOMPARE(choice.visibleCount(), 1);
        QVERIFY(!choice.canHide(I::check));
        // Taken before the refused call, so the comparison below shows that a refusal writes
        // nothing.
        const QStringList hiddenBefore = store.stored(SettingKeys::screenshotToolbarHiddenItems);

        QVERIFY(!choice.setShown(I::check, false));
        QVERIFY(choice.isShown(I::check));
        QCOMPARE(store.stored(SettingKeys::screenshotToolbarHiddenItems), hiddenBefore);
        QCOMPARE(hiddenBefore.size(), 19);
        // A hidden item's switch can always turn it back on.
        QVERIFY(choice.canHide(I::select));
        QVERIFY(choice.setShown(I::select, true));
        QCOMPARE(choice.visibleCount(), 2);
    }

    void lastVisibleItemSkipsHiddenOnes() {
        Store store;
        ToolbarLayoutChoice choice(store.settings);
        QVERIFY(choice.setShown(I::check, false));
        QVERIFY(choice.setShown(I::cancel, false));
        // The default order ends with redo, cancel, check, so with the last two hidden the answer
        // steps back to redo.
        QCOMPARE(choice.lastVisibleItem(), std::optional(I::redo));
        // Hiding never drops the separator mark.
        QVERIFY(choice.setShown(I::select, false));
        QVERIFY(choice.separators().contains(I::select));
    }

    void removingEverySeparatorStoresAnEmptyList() {
        Store store;
        ToolbarLayoutChoice choice(store.settings);
        for (const I item : {I::select, I::arrow, I::emoji, I::step, I::translate})
            choice.toggleSeparator(item);
        QVERIFY(choice.separators().isEmpty());
        // The empty list must really be stored: an absent key would bring the five default marks
        // back at the next start.
        QCOMPARE(store.stored(SettingKeys::screenshotToolbarSeparators), QStringList{});
        QVERIFY(store.settings.screenshotToolbarSeparators().isEmpty());
        QVERIFY(ToolbarLayoutChoice(store.settings).separators().isEmpty());
    }

    void restoreWritesAllThreeKeys() {
        Store store;
        ToolbarLayoutChoice choice(store.settings);
        // Changes every part first, or the restore would prove nothing: select moves before
        // freehand, pin is hidden, arrow loses its mark and pin gains one.
        choice.move({0}, 5);
        QVERIFY(choice.setShown(I::pin, false));
        choice.toggleSeparator(I::arrow);
        choice.toggleSeparator(I::pin);

        choice.restoreDefaults();
        QCOMPARE(store.stored(SettingKeys::screenshotToolbarOrder), defaultOrder.split(u','));
        QCOMPARE(store.stored(SettingKeys::screenshotToolbarHiddenItems), QStringList{});
        // Sorted because only the set of marks matters here, not the order in which they are
        // written.
        QCOMPARE(sorted(store.stored(SettingKeys::screenshotToolbarSeparators)),
                 QStringLiteral("arrow,emoji,select,step,translate").split(u','));
        QCOMPARE(choice.previewKey(),
                 defaultOrder + QStringLiteral("||arrow,emoji,select,step,translate"));
    }
};

QTEST_GUILESS_MAIN(ToolbarLayoutChoiceTest)
#include "tst_toolbar_layout_choice.moc"
