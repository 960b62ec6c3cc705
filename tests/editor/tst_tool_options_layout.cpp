/*
 * Checks the decisions behind the options panel without building a widget: which layout a tool and
 * a selection lead to, which sections that layout holds and in which order, and where the panel's
 * top left corner goes. optionsKindFor yields a kind or nothing; optionsSections takes such a kind
 * together with an OptionsContext that describes the selection and the current settings. The
 * functions are called directly with table rows, and the tests share no state. The last test maps
 * pill segments to values and back.
 */
#include "editor/options/OptionChoices.h"
#include "editor/options/ToolOptionsLayout.h"

#include <QTest>

Q_DECLARE_METATYPE(EditorCanvasTool)
Q_DECLARE_METATYPE(OptionsKind)
Q_DECLARE_METATYPE(OptionsContext)
Q_DECLARE_METATYPE(QList<OptionsSection>)
Q_DECLARE_METATYPE(std::optional<QRect>)

namespace {

using S = OptionsSection;
using T = EditorCanvasTool;
using K = Annotation::Kind;

// Turns the table's int into a selection. A negative number stands for none; any other must be a
// valid raw Annotation::Kind, since the cast does not check it.
std::optional<Annotation> markOf(int kind) {
    if (kind < 0)
        return std::nullopt;
    return Annotation(static_cast<K>(kind), {0, 0}, {10, 10});
}

// tiled is the current watermark setting, while singleWatermark describes the selected mark. They
// are separate, so a row can set both and show which one decides.
OptionsContext contextWith(bool selected, Annotation::RegionShape shape, bool tiled,
                           bool singleWatermark = false, bool showsMore = true) {
    OptionsContext context;
    context.hasSelection = selected;
    context.regionShape = shape;
    context.watermarkTiled = tiled;
    context.selectedSingleWatermark = singleWatermark;
    context.showsMoreMenu = showsMore;
    return context;
}

} // namespace

class ToolOptionsLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layoutOfToolAndSelection_data() {
        QTest::addColumn<EditorCanvasTool>("tool");
        QTest::addColumn<int>("selectedKind"); // -1: nothing selected
        QTest::addColumn<QString>("title");    // empty: no panel

        QTest::newRow("arrow tool shares the line layout") << T::arrow << -1 << "线条";
        QTest::newRow("line tool") << T::line << -1 << "线条";
        QTest::newRow("emoji tool has none") << T::emoji << -1 << "";
        QTest::newRow("select without selection has none") << T::select << -1 << "";
        // An emoji borrows the text layout, so its kind and its layout differ.
        QTest::newRow("selected emoji shows text") << T::select << int(K::emoji) << "文字";
        QTest::newRow("selected arrow shows line") << T::select << int(K::arrow) << "线条";
        QTest::newRow("selected watermark") << T::select << int(K::watermark) << "水印";
        QTest::newRow("selected step") << T::select << int(K::step) << "序号";
        QTest::newRow("crop tool") << T::crop << -1 << "裁剪";
        QTest::newRow("mosaic tool") << T::mosaic << -1 << "马赛克";
        // The selection counts under the select tool; freehand keeps its own layout although a
        // text is selected.
        QTest::newRow("a stray selection under a drawing tool is ignored")
            << T::freehand << int(K::text) << "画笔";
    }
    void layoutOfToolAndSelection() {
        QFETCH(EditorCanvasTool, tool);
        QFETCH(int, selectedKind);
        QFETCH(QString, title);
        const std::optional<OptionsKind> kind = optionsKindFor(tool, markOf(selectedKind));
        // No layout is turned into an empty string, so the rows with an empty title expect
        // nullopt.
        QCOMPARE(kind ? optionsTitle(*kind) : QString(), title);
    }

    // OptionsKind has an arrow value, but arrows use the line layout, so that value must not come
    // out of any pairing tried here. The loops end at T::emoji and K::watermark: a value added
    // after either of them is not covered until the bound moves. Each raw number up to emoji must
    // name a tool, because the result is dereferenced unchecked.
    void noLayoutIsTitledArrow() {
        for (int raw = 0; raw <= toRaw(T::emoji); ++raw) {
            for (int selected = -1; selected <= int(K::watermark); ++selected) {
                const auto kind = optionsKindFor(*editorCanvasToolFromRaw(raw), markOf(selected));
                QVERIFY(!kind || *kind != OptionsKind::arrow);
            }
        }
    }

    void sections_data() {
        QTest::addColumn<OptionsKind>("kind");
        QTest::addColumn<OptionsContext>("context");
        QTest::addColumn<QList<OptionsSection>>("sections");
        using R = Annotation::RegionShape;

        // The more section needs both a selection and showsMoreMenu; the next row turns off just
        // the second and loses just that section.
        QTest::newRow("rectangle, selected")
            << OptionsKind::rectangle << contextWith(true, R::rectangle, true)
            << QList{S::lineSize, S::color, S::strokeOrFill, S::corners, S::opacity, S::more};
        QTest::newRow("rectangle, in-place editor never shows more")
            << OptionsKind::rectangle << contextWith(true, R::rectangle, true, false, false)
            << QList{S::lineSize, S::color, S::strokeOrFill, S::corners, S::opacity};
        QTest::newRow("line tool, no selection, no more")
            << OptionsKind::line << contextWith(false, R::rectangle, true)
            << QList{S::lineSize, S::color, S::opacity};
        QTest::newRow("text") << OptionsKind::text << contextWith(false, R::rectangle, true)
                              << QList{S::fontSize, S::color, S::opacity, S::textOrientation};
        // The current shape is brush, yet no brush width appears: spotlight offers the two-segment
        // shape pill, and the width slider belongs to the mosaic layout.
        QTest::newRow("spotlight") << OptionsKind::spotlight << contextWith(false, R::brush, true)
                                   << QList{S::opacity, S::regionShapeTwo};
        QTest::newRow("mosaic with brush shows brush width")
            << OptionsKind::mosaic << contextWith(false, R::brush, true)
            << QList{S::mosaicStyle, S::mosaicIntensity, S::regionShapeFour, S::brushWidth,
                     S::privacyCheck};
        QTest::newRow("mosaic with lasso has no brush width")
            << OptionsKind::mosaic << contextWith(false, R::lasso, true)
            << QList{S::mosaicStyle, S::mosaicIntensity, S::regionShapeFour, S::privacyCheck};
        QTest::newRow("watermark tool, tiled")
            << OptionsKind::watermark << contextWith(false, R::rectangle, true)
            << QList{S::watermarkText, S::watermarkTiled, S::watermarkTileStyle,
                     S::watermarkCommands};
        QTest::newRow("watermark tool, single")
            << OptionsKind::watermark << contextWith(false, R::rectangle, false)
            << QList{S::watermarkText, S::watermarkTiled, S::watermarkCommands};
        // tiled is true here as well, but the selected single mark wins: the sections edit that
        // mark, and the text, tiling and command sections are gone.
        QTest::newRow("selected single watermark")
            << OptionsKind::watermark << contextWith(true, R::rectangle, true, true)
            << QList{S::color, S::watermarkOpacity, S::watermarkAngle, S::watermarkSize, S::more};
        QTest::newRow("crop never shows more")
            << OptionsKind::crop << contextWith(true, R::rectangle, true) << QList{S::cropCommands};
        QTest::newRow("step") << OptionsKind::step << contextWith(true, R::rectangle, true)
                              << QList{S::badgeSize, S::color, S::more};
    }
    void sections() {
        QFETCH(OptionsKind, kind);
        QFETCH(OptionsContext, context);
        QFETCH(QList<OptionsSection>, sections);
        // Comparing the lists checks the order of the sections as well as their presence.
        QCOMPARE(optionsSections(kind, context), sections);
    }

    void origin_data() {
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<QRect>("reference");
        QTest::addColumn<std::optional<QRect>>("screen");
        QTest::addColumn<QPoint>("origin");
        // The edges in the rows below are x + width and y + height. QRect::right() and bottom()
        // would give one less, 1099 and 849.
        const std::optional<QRect> screen = QRect(100, 50, 1000, 800); // right 1100, bottom 850

        // y is 100 + 40 + 6 = 146: the toolbar's top, its height and the gap.
        QTest::newRow("below, left edges aligned")
            << QSize(300, 46) << QRect(200, 100, 400, 40) << screen << QPoint(200, 146);
        // Below, the panel would start at 780 + 40 + 6 = 826 and end at 872, past 850. Above, it
        // starts at 780 - 6 - 46 = 728.
        QTest::newRow("no room below: 6 above the toolbar")
            << QSize(300, 46) << QRect(200, 780, 400, 40) << screen << QPoint(200, 728);
        // x is 1100 - 8 - 300 = 792.
        QTest::newRow("at the right edge: 8 inside")
            << QSize(300, 46) << QRect(900, 100, 150, 40) << screen << QPoint(792, 146);
        QTest::newRow("left of the screen: 8 inside")
            << QSize(300, 46) << QRect(60, 100, 150, 40) << screen << QPoint(108, 146);
        // Both margins cannot hold: the left one asks for 108, the right one for 1100 - 8 - 1200 =
        // -108. The right one is taken, so the panel's left part lies off the screen.
        QTest::newRow("wider than the screen: the right margin wins")
            << QSize(1200, 46) << QRect(150, 100, 150, 40) << screen << QPoint(-108, 146);
        // Below would start at 856, and above at 50 - 6 - 46 = -2. The result is held at 50 + 8 =
        // 58, which puts the panel over the toolbar.
        QTest::newRow("toolbar as tall as the screen: the top margin wins")
            << QSize(300, 46) << QRect(200, 50, 400, 800) << screen << QPoint(200, 58);
        // Without a screen only the gap applies: 5000 + 10 + 6 = 5016.
        QTest::newRow("no screen: unclamped") << QSize(300, 46) << QRect(5000, 5000, 10, 10)
                                              << std::optional<QRect>() << QPoint(5000, 5016);
    }
    void origin() {
        QFETCH(QSize, panel);
        QFETCH(QRect, reference);
        QFETCH(std::optional<QRect>, screen);
        QFETCH(QPoint, origin);
        QCOMPARE(toolOptionsOrigin(panel, reference, screen), origin);
    }

    // A pill shows the segment its handler maps back to the same value.
    void pillSegmentsRoundTrip() {
        // Starting from the index covers each segment once and also shows that no two segments
        // share a value.
        for (int index = 0; index < 4; ++index) {
            const std::optional<Annotation::RegionShape> shape = regionShapeAt(index);
            QVERIFY(shape);
            QCOMPARE(regionShapeIndex(*shape, 4), index);
        }
        for (int index = 0; index < 3; ++index) {
            const std::optional<Annotation::WatermarkStyle> style = tileStyleAt(index);
            QVERIFY(style);
            QCOMPARE(tileStyleIndex(*style), index);
        }
        // -1 and the first number past the last segment give nothing, so a handler can ignore such
        // an index.
        QCOMPARE(regionShapeAt(-1), std::nullopt);
        QCOMPARE(regionShapeAt(4), std::nullopt);
        QCOMPARE(tileStyleAt(3), std::nullopt);
        // The two-segment pill has no lasso or brush: those show as the rectangle.
        QCOMPARE(regionShapeIndex(Annotation::RegionShape::lasso, 2), 0);
        QCOMPARE(regionShapeIndex(Annotation::RegionShape::brush, 2), 0);
        QCOMPARE(regionShapeIndex(Annotation::RegionShape::ellipse, 2), 1);
    }
};

// Runs with a QCoreApplication and needs no display. A test here that creates a widget would need
// QTEST_MAIN instead.
QTEST_GUILESS_MAIN(ToolOptionsLayoutTest)
#include "tst_tool_options_layout.moc"
