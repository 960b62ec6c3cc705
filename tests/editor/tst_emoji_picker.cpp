/*
 * Exercises the emoji picker in layers: the emoji table first, then the stateless paging and
 * placement functions, then a live controller, and last the popover around it. The expected values
 * rest on 9 categories of 48 emojis and 4 chips to a page, which makes 3 pages with a single chip
 * on the last. A state is a pair of page and chosen category, and the two move independently:
 * turning the page leaves the category and its grid alone, and choosing a category leaves the page
 * alone. Picks travel from a cell click through the controller to the callback given to the
 * popover's owner.
 */
#include "annotation/TextMetrics.h"
#include "editor/emoji/EmojiButtons.h"
#include "editor/emoji/EmojiChipPaging.h"
#include "editor/emoji/EmojiPicker.h"
#include "editor/emoji/EmojiPickerController.h"
#include "editor/emoji/EmojiPopoverGeometry.h"
#include "editor/emoji/EmojiTable.h"

#include <QEnterEvent>
#include <QFrame>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextLayout>

using EmojiPaging::State;

namespace {

// toUcs4 joins surrogate pairs, so U+1F308 counts as one value here although it takes two QChars
// in the string.
QList<uint> codePoints(const QString& text) {
    return text.toUcs4();
}

QStringList chipTitles(const EmojiPickerController& picker) {
    QStringList titles;
    for (const EmojiCategoryButton* chip : picker.chips())
        titles.append(chip->chipTitle());
    return titles;
}

// Returns tags, which are category indexes over all pages and not positions on the page: the lone
// chip of the last page yields 8. The list is empty when the chosen category sits on another page.
QList<int> chosenChips(const EmojiPickerController& picker) {
    QList<int> chosen;
    for (const EmojiCategoryButton* chip : picker.chips()) {
        if (chip->isChosen())
            chosen.append(chip->tag());
    }
    return chosen;
}

} // namespace

// The class has no fields, so no test depends on what another left behind. A slot ending in _data
// fills the rows for the slot of the same name, which QTest then runs once per row.
class EmojiPickerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableHasNineCategoriesOfFortyEight();
    void joinedSequencesKeepTheirCodePoints_data();
    void joinedSequencesKeepTheirCodePoints();
    void everyEntryDrawsAsOneColourGlyph();
    void paging_data();
    void paging();
    void opensOnFirstPageWithFirstCategory();
    void pagingKeepsTheGridAndMovesNoHighlight();
    void pickHandsOverTheFullStringAndClosesThePopover();
    void invalidTagsAreIgnored();
    void hoverTintsAndChosenColourWins();
    void popoverPlacement_data();
    void popoverPlacement();
    void reopeningReplacesThePopover();
};

void EmojiPickerTest::tableHasNineCategoriesOfFortyEight() {
    const auto& categories = emojiCategories();
    QCOMPARE(categories.size(), 9);
    QStringList names;
    int entries = 0;
    for (const EmojiCategory& category : categories) {
        QCOMPARE(category.emojis.size(), 48);
        names.append(QString::fromUtf8(category.name));
        entries += static_cast<int>(category.emojis.size());
    }
    QCOMPARE(entries, 432);
    QCOMPARE(names, (QStringList{u"笑脸"_qs, u"人物"_qs, u"动物"_qs, u"美食"_qs, u"活动"_qs,
                                 u"出行"_qs, u"物品"_qs, u"符号"_qs, u"旗帜"_qs}));
    // The flags repeat Brazil's to fill their 48 cells; every other category has no repeats.
    const QStringList& flags = categories.at(8).emojis;
    QCOMPARE(flags.at(22), flags.at(47));
    // 48 entries less one repeat leave 47 distinct strings, so the pair compared above is the only
    // repeat.
    QCOMPARE(QSet<QString>(flags.cbegin(), flags.cend()).size(), 47);
    for (int i = 0; i < 8; ++i) {
        const QStringList& emojis = categories.at(i).emojis;
        QCOMPARE(QSet<QString>(emojis.cbegin(), emojis.cend()).size(), 48);
    }
}

void EmojiPickerTest::joinedSequencesKeepTheirCodePoints_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<uint>>("expected");
    // Category and index count from zero. U+FE0F asks for the emoji form and U+200D joins
    // neighbours into one picture, so a table entry that lost either could still look right in an
    // editor but fail here.
    QTest::newRow("red heart") << 7 << 0 << QList<uint>{0x2764, 0xFE0F};
    QTest::newRow("rainbow flag") << 8 << 5 << QList<uint>{0x1F3F3, 0xFE0F, 0x200D, 0x1F308};
    QTest::newRow("pirate flag") << 8 << 6 << QList<uint>{0x1F3F4, 0x200D, 0x2620, 0xFE0F};
    QTest::newRow("white flag") << 8 << 4 << QList<uint>{0x1F3F3, 0xFE0F};
    QTest::newRow("flag of China") << 8 << 7 << QList<uint>{0x1F1E8, 0x1F1F3};
    QTest::newRow("frowning face") << 0 << 31 << QList<uint>{0x2639, 0xFE0F};
}

void EmojiPickerTest::joinedSequencesKeepTheirCodePoints() {
    QFETCH(int, category);
    QFETCH(int, index);
    QFETCH(QList<uint>, expected);
    QCOMPARE(codePoints(emojiCategories().at(category).emojis.at(index)), expected);
}

// Shapes each entry with the emoji font as first choice and inspects the glyphs. A sequence the
// font cannot join gives several glyphs, a missing character gives glyph 0, and a fallback font
// shows up in the family name.
void EmojiPickerTest::everyEntryDrawsAsOneColourGlyph() {
    QFont font = TextMetrics::systemFont(22);
    font.setFamilies({TextMetrics::emojiFontFamily()});
    for (const EmojiCategory& category : emojiCategories()) {
        for (const QString& emoji : category.emojis) {
            // What gets shaped is the result of withoutPresentationSelectors, not the table string
            // itself.
            QTextLayout layout(TextMetrics::withoutPresentationSelectors(emoji), font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            // The count is checked before constFirst, which needs a non-empty list.
            QVERIFY2(runs.size() == 1, qPrintable(emoji));
            const QList<quint32> glyphs = runs.constFirst().glyphIndexes();
            QVERIFY2(glyphs.size() == 1 && glyphs.constFirst() != 0, qPrintable(emoji));
            QVERIFY2(runs.constFirst().rawFont().familyName() == TextMetrics::emojiFontFamily(),
                     qPrintable(emoji));
        }
    }
}

void EmojiPickerTest::paging_data() {
    QTest::addColumn<State>("before");
    QTest::addColumn<QString>("step");
    QTest::addColumn<State>("after");
    QTest::addColumn<int>("firstChip");
    QTest::addColumn<int>("endChip");
    // The last two columns are a half-open range of chips: page 1 shows 4 to 7, written 4 and 8,
    // and page 2 shows only chip 8.
    QTest::newRow("next from the first page") << State{0, 0} << "next" << State{1, 0} << 4 << 8;
    QTest::newRow("next to the last page alone") << State{1, 0} << "next" << State{2, 0} << 8 << 9;
    QTest::newRow("next wraps to the first") << State{2, 8} << "next" << State{0, 8} << 0 << 4;
    QTest::newRow("a chip keeps the page") << State{1, 0} << "choose 6" << State{1, 6} << 4 << 8;
    // With 9 categories the last valid tag is 8, so 9 is the first one refused.
    QTest::newRow("a tag past the end is ignored")
        << State{0, 3} << "choose 9" << State{0, 3} << 0 << 4;
    QTest::newRow("a negative tag is ignored")
        << State{2, 8} << "choose -1" << State{2, 8} << 8 << 9;
}

void EmojiPickerTest::paging() {
    QFETCH(State, before);
    QFETCH(QString, step);
    QFETCH(State, after);
    QFETCH(int, firstChip);
    QFETCH(int, endChip);
    const int categories = static_cast<int>(emojiCategories().size());
    // "choose " is 7 characters long, so mid(7) leaves the number: "choose -1" gives -1.
    const State result = step == u"next"
                             ? EmojiPaging::nextPage(before, categories)
                             : EmojiPaging::chooseCategory(before, step.mid(7).toInt(), categories);
    QCOMPARE(result, after);
    QCOMPARE(EmojiPaging::chipRange(result.page, categories), std::pair(firstChip, endChip));
    // 9 chips at 4 to a page round up to 3 pages. Without categories there is still one page, so
    // page 0 stays valid.
    QCOMPARE(EmojiPaging::pageCount(categories), 3);
    QCOMPARE(EmojiPaging::pageCount(0), 1);
}

void EmojiPickerTest::opensOnFirstPageWithFirstCategory() {
    EmojiPickerController picker;
    QCOMPARE(chipTitles(picker),
             (QStringList{u"😀 笑脸"_qs, u"👋 人物"_qs, u"🐻 动物"_qs, u"🍎 美食"_qs}));
    QCOMPARE(chosenChips(picker), QList<int>{0});
    QCOMPARE(picker.cells().size(), 48);
    QCOMPARE(picker.currentEmojis(), emojiCategories().at(0).emojis);
    QCOMPARE(picker.cells().at(9)->emoji(), picker.currentEmojis().at(9));
}

void EmojiPickerTest::pagingKeepsTheGridAndMovesNoHighlight() {
    EmojiPickerController picker;
    picker.nextButton()->click();
    QCOMPARE(chipTitles(picker),
             (QStringList{u"⚽ 活动"_qs, u"🚗 出行"_qs, u"💡 物品"_qs, u"❤️ 符号"_qs}));
    // The chosen category is still 0, whose chip is on the first page, so none of the visible
    // chips is highlighted.
    QVERIFY(chosenChips(picker).isEmpty());
    QCOMPARE(picker.currentEmojis(), emojiCategories().at(0).emojis);

    picker.nextButton()->click();
    QCOMPARE(chipTitles(picker), QStringList{u"🏁 旗帜"_qs});
    picker.chips().constFirst()->click();
    QCOMPARE(chosenChips(picker), QList<int>{8});
    QCOMPARE(picker.currentEmojis(), emojiCategories().at(8).emojis);

    // Page 2 wraps to page 0 while category 8 stays chosen, so the grid keeps the flags although
    // their chip is out of sight.
    picker.showNextPage();
    QCOMPARE(picker.state(), (State{0, 8}));
    QVERIFY(chosenChips(picker).isEmpty());
    QCOMPARE(picker.currentEmojis(), emojiCategories().at(8).emojis);
}

void EmojiPickerTest::pickHandsOverTheFullStringAndClosesThePopover() {
    QWidget window;
    window.resize(800, 600);
    auto* anchor = new QWidget(&window);
    anchor->setGeometry(400, 20, 34, 34);
    window.show();
    EmojiPicker picker;
    QStringList picked;
    // The callback must find the popover already closed. A failing QVERIFY returns from the lambda
    // only, so the emoji is then not appended and the comparison of picked fails as well.
    picker.show(anchor, [&](const QString& emoji) {
        QVERIFY(!picker.isShown());
        picked.append(emoji);
    });
    QVERIFY(picker.isShown());
    QCOMPARE(picker.popover()->parentWidget(), &window);

    EmojiPickerController* content = picker.controller();
    content->showNextPage();
    // Position 3 on page 1 is category 4 + 3 = 7. The chips are fetched after the page turn
    // because the position refers to the page now showing.
    content->chips().at(3)->click(); // 符号
    QTest::mouseClick(content->cells().at(0), Qt::LeftButton);
    QCOMPARE(picked, QStringList{u"\u2764\uFE0F"_qs});
    QVERIFY(!picker.isShown());
    QVERIFY(picker.popover() == nullptr);
}

void EmojiPickerTest::invalidTagsAreIgnored() {
    EmojiPickerController picker;
    int picks = 0;
    picker.onPick = [&](const QString&) { ++picks; };
    picker.emojiClicked(48);
    picker.emojiClicked(-1);
    picker.categoryClicked(42);
    QCOMPARE(picks, 0);
    QCOMPARE(picker.state(), (State{0, 0}));
    // 47 is the last cell of 48. It must still pick after the refused tags, which shows that
    // onPick was connected all along.
    picker.emojiClicked(47);
    QCOMPARE(picks, 1);
}

void EmojiPickerTest::hoverTintsAndChosenColourWins() {
    EmojiPickerController picker;
    picker.show();
    EmojiCategoryButton* chosen = picker.chips().at(0);
    EmojiCategoryButton* other = picker.chips().at(1);
    EmojiButton* cell = picker.cells().at(0);
    QCOMPARE(other->backgroundColor().alpha(), 0);
    QCOMPARE(cell->backgroundColor().alpha(), 0);
    const QColor chosenBefore = chosen->backgroundColor();

    // The events are sent straight to the widgets, so the result does not hang on the real
    // pointer, and sendEvent returns only after delivery, so the colours can be read at once.
    for (QWidget* widget : QList<QWidget*>{chosen, other, cell}) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(widget, &enter);
    }
    QVERIFY(other->backgroundColor().alpha() > 0);
    // 64 of 255 is about a quarter: the hover tint has to stay faint.
    QVERIFY(other->backgroundColor().alpha() < 64);
    QVERIFY(cell->backgroundColor().alpha() > 0);
    QCOMPARE(chosen->backgroundColor(), chosenBefore);
    QCOMPARE(chosen->titleColor(), QColor(Qt::white));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(other, &leave);
    QApplication::sendEvent(cell, &leave);
    QCOMPARE(other->backgroundColor().alpha(), 0);
    QCOMPARE(cell->backgroundColor().alpha(), 0);
}

void EmojiPickerTest::popoverPlacement_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("expected");
    // Centred under the button with a gap of 6: x = 400 + 17 - 191 = 226 and y = 12 + 34 + 6 = 52.
    QTest::newRow("below a button at the top")
        << QRect(400, 12, 34, 34) << QRect(0, 0, 1180, 700) << QRect(226, 52, 382, 298);
    // Below would end at 640 + 298 = 938, past 700, so it goes above: y = 600 - 6 - 298 = 296.
    QTest::newRow("above a button at the bottom")
        << QRect(400, 600, 34, 34) << QRect(0, 0, 1180, 700) << QRect(226, 296, 382, 298);
    // Centring gives x = 10 + 17 - 191 = -164, which is held at 0.
    QTest::newRow("kept inside on the left")
        << QRect(10, 12, 34, 34) << QRect(0, 0, 1180, 700) << QRect(0, 52, 382, 298);
    // Centring gives x = 966, which is held at 1180 - 382 = 798.
    QTest::newRow("kept inside on the right")
        << QRect(1140, 12, 34, 34) << QRect(0, 0, 1180, 700) << QRect(798, 52, 382, 298);
    // Below would end at 438, past 300, and above would start at -204, so y becomes 0.
    QTest::newRow("no room either way: at the top")
        << QRect(400, 100, 34, 34) << QRect(0, 0, 1180, 300) << QRect(226, 0, 382, 298);
}

void EmojiPickerTest::popoverPlacement() {
    QFETCH(QRect, anchor);
    QFETCH(QRect, window);
    QFETCH(QRect, expected);
    QCOMPARE(emojiPopoverRect(anchor, QSize(382, 298), window), expected);
}

void EmojiPickerTest::reopeningReplacesThePopover() {
    QWidget window;
    window.resize(800, 600);
    auto* anchor = new QWidget(&window);
    anchor->setGeometry(100, 20, 34, 34);
    EmojiPicker picker;
    picker.show(anchor, {});
    // QPointer turns null when its object is destroyed, which lets the test tell a deleted popover
    // from one merely replaced.
    QPointer<QFrame> first = picker.popover();
    // Leaves the starting state, so that finding {0, 0} after the second show proves the state was
    // not carried over.
    picker.controller()->categoryClicked(4);
    picker.show(anchor, {});
    QVERIFY(picker.popover() != first);
    QCOMPARE(picker.controller()->state(), (State{0, 0}));
    // No event loop runs here, so pending deleteLater calls are carried out by hand. The two
    // checks below depend on it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QCOMPARE(window.findChildren<EmojiPickerController*>().size(), 1);
}

QTEST_MAIN(EmojiPickerTest)
#include "tst_emoji_picker.moc"
