/*
 * Drives the options panel through its own controls and checks what reaches the editor.
 * PanelFixture shows the panel for a tool and an optional selection, operatePanel works a control
 * named by its label, and a recording target keeps the writes and callbacks in order. Values set
 * on the target must be in place before the panel is shown, because it reads them while building.
 * Callbacks may show the panel again from inside a control, so rebuilding in the middle of a click
 * is tested too. The last test puts a real canvas in the target's place to count undo steps.
 */
#include "OptionsPanelFixture.h"
#include "OptionsPanelProbe.h"
#include "annotation/CanvasFixture.h"
#include "editor/toolbar/ModernToolButton.h"
#include "editor/toolbar/ModernToolbar.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(EditorCanvasTool)

using T = EditorCanvasTool;
using K = Annotation::Kind;

namespace {

// The geometry is the same for each kind; the tests vary the kind and the style.
Annotation mark(K kind) {
    return Annotation(kind, {10, 10}, {60, 40});
}

} // namespace

class ToolOptionsPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesThroughInOrder_data() {
        QTest::addColumn<EditorCanvasTool>("tool");
        QTest::addColumn<int>("selectedKind"); // -1: none
        // A step names the sort of control, then its label, then for sliders the value after "=".
        // A colour is picked by number instead of by label.
        QTest::addColumn<QString>("step");
        // The exact sequence expected, callbacks included. Numbers given to onAction, and to
        // setters that take an enum, are raw values, so renumbering those enums changes these
        // rows.
        QTest::addColumn<QStringList>("calls");

        QTest::newRow("line size, no selection")
            << T::arrow << -1 << "slider:大小=5"
            << QStringList{"setStyleLineWidth(5)", "restyleTextEditor", "onChange"};
        // For sizes the selected annotation is written first and the style for later drawings
        // second. Both come before onChange, so an owner that rebuilds in that callback reads
        // finished values.
        QTest::newRow("line size of a selected rectangle")
            << T::select << int(K::rectangle) << "slider:大小=7"
            << QStringList{"updateSelectedAnnotation(lineWidth=7)", "setStyleLineWidth(7)",
                           "restyleTextEditor", "onChange"};
        QTest::newRow("font size of a selected text")
            << T::select << int(K::text) << "slider:字号=30"
            << QStringList{"updateSelectedAnnotation(fontSize=30)", "setStyleFontSize(30)",
                           "restyleTextEditor", "onChange"};
        QTest::newRow("font size of a selected emoji")
            << T::select << int(K::emoji) << "slider:字号=60"
            << QStringList{"updateSelectedAnnotation(fontSize=60)", "setStyleFontSize(60)",
                           "restyleTextEditor", "onChange"};
        QTest::newRow("badge size of a selected step")
            << T::select << int(K::step) << "slider:大小=40"
            << QStringList{"updateSelectedAnnotation(badgeSize=40)", "setStyleBadgeSize(40)",
                           "restyleTextEditor", "onChange"};
        // This slider works in percent while the model keeps a fraction, so 55 becomes 0.55. The
        // order is the reverse of the size rows: the style first, then the selection.
        QTest::newRow("opacity of a selected ellipse")
            << T::select << int(K::ellipse) << "slider:不透明度=55"
            << QStringList{"setStyleOpacity(0.55)", "setSelectedOpacity(0.55)", "restyleTextEditor",
                           "onChange"};
        // The pill writes full opacity, 1. There is no restyleTextEditor here, unlike after a
        // change of size, opacity or colour.
        QTest::newRow("fill") << T::rectangle << -1 << "pill:填充"
                              << QStringList{"setStyleFillOpacity(1)", "onChange"};
        QTest::newRow("rounded corners of a selected rectangle")
            << T::select << int(K::rectangle) << "pill:圆角"
            << QStringList{"setStyleCornerRadius(12)", "setSelectedCornerRadius(12)", "onChange"};
        QTest::newRow("square corners") << T::rectangle << -1 << "pill:直角"
                                        << QStringList{"setStyleCornerRadius(0)", "onChange"};
        QTest::newRow("colour of a selected arrow")
            << T::select << int(K::arrow) << "color:5"
            << QStringList{"setStyleColor(#1a80ff)", "setSelectedColor(#1a80ff)",
                           "restyleTextEditor", "onChange"};
        QTest::newRow("vertical text") << T::text << -1 << "pill:竖排"
                                       << QStringList{"setCurrentTextOrientation(1)", "onChange"};
        // A new shape can add or remove the brush width slider, so onStructureChange follows
        // onChange and lets the owner rebuild the panel.
        QTest::newRow("brush shape of a selected mosaic")
            << T::select << int(K::mosaic) << "pill:笔刷"
            << QStringList{"setStyleRegionShape(3)", "setSelectedRegionShape(3)", "onChange",
                           "onStructureChange"};
        QTest::newRow("blur") << T::mosaic << -1 << "pill:模糊"
                              << QStringList{"setCurrentMosaicStyle(1)", "onChange"};
        QTest::newRow("mosaic intensity of a selected mosaic")
            << T::select << int(K::mosaic) << "slider:强度=20"
            << QStringList{"setCurrentMosaicIntensity(20)", "setSelectedMosaicIntensity(20)",
                           "onChange"};
        // Tiling decides which sections are shown, so the structure callback comes alone, without
        // onChange.
        QTest::newRow("single watermark")
            << T::watermark << -1 << "pill:单点"
            << QStringList{"setCurrentWatermarkTiled(false)", "onStructureChange"};
        // The tile style changes neither the sections nor a selected mark, and the write is not
        // followed by any callback.
        QTest::newRow("grid tiles, no callback")
            << T::watermark << -1 << "pill:网格" << QStringList{"setCurrentWatermarkStyle(2)"};
        // Unlike the percent slider for other annotations, this one works in the fraction itself,
        // so 0.3 is passed on as it is. No current setting is written, just the selected mark.
        QTest::newRow("selected single watermark's opacity")
            << T::select << int(K::watermark) << "slider:透明度=0.3"
            << QStringList{"setSelectedWatermarkOpacity(0.3)", "onChange"};
        QTest::newRow("selected single watermark's angle")
            << T::select << int(K::watermark) << "slider:角度=-45"
            << QStringList{"setSelectedWatermarkAngle(-45)", "onChange"};
        QTest::newRow("selected single watermark's size")
            << T::select << int(K::watermark) << "slider:大小=64"
            << QStringList{"setSelectedWatermarkSize(64)", "onChange"};
        // Command buttons write no value; they pass a raw action number to onAction.
        QTest::newRow("privacy check")
            << T::mosaic << -1 << "button:隐私打码" << QStringList{"onAction(9)"};
        QTest::newRow("apply crop")
            << T::crop << -1 << "button:应用裁剪" << QStringList{"onAction(5)"};
        QTest::newRow("cancel crop")
            << T::crop << -1 << "button:取消" << QStringList{"onAction(6)"};
        QTest::newRow("clear watermarks")
            << T::watermark << -1 << "button:清除" << QStringList{"onAction(8)"};
    }

    void writesThroughInOrder() {
        QFETCH(EditorCanvasTool, tool);
        QFETCH(int, selectedKind);
        QFETCH(QString, step);
        QFETCH(QStringList, calls);
        PanelFixture fixture;
        std::optional<Annotation> selected;
        if (selectedKind >= 0) {
            Annotation annotation = mark(static_cast<K>(selectedKind));
            // The watermark rows operate the opacity, angle and size sliders, which belong to a
            // selected single watermark. The flag is cleared for the other kinds too, where it
            // does not alter the expected calls.
            annotation.setWatermarkTiled(false);
            selected = annotation;
        }
        fixture.show(tool, selected);
        QVERIFY(fixture.panel.isVisible());
        // Filling the controls with their starting values must not look like a change by the user.
        // Otherwise each show would write to the target and trigger callbacks.
        QVERIFY(fixture.target.calls.isEmpty()); // building writes nothing
        // On failure the message lists the texts in the panel, which shows whether a label is
        // missing or was renamed.
        QVERIFY2(operatePanel(fixture.panel, step),
                 qPrintable(panelTexts(fixture.panel).join(u' ')));
        QCOMPARE(fixture.target.calls, calls);
    }

    // The selection is tested when the value changes, not when the panel was built.
    void selectionGoneBeforeTheChangeWritesOnlyTheStyle() {
        PanelFixture fixture;
        fixture.show(T::select, mark(K::rectangle));
        // Clears the selection in the target alone. The panel still has the controls built for the
        // rectangle, and the click must not write to an annotation that is no longer selected.
        fixture.target.selection.reset();
        QVERIFY(operatePanel(fixture.panel, QStringLiteral("pill:填充")));
        QCOMPARE(fixture.target.calls, (QStringList{"setStyleFillOpacity(1)", "onChange"}));
    }

    void startingValues() {
        PanelFixture fixture;
        Annotation highlight = mark(K::highlight);
        highlight.setOpacity(0.55);
        highlight.setRegionShape(Annotation::RegionShape::lasso);
        highlight.setColor(QColor(0, 128, 255));
        // With a selection under the select tool, the values come from the annotation; the drawing
        // tool further down takes them from the target's style.
        fixture.show(T::select, highlight);
        QCOMPARE(panelSlider(fixture.panel, "不透明度")->valueLabel->text(), QString("55"));
        QCOMPARE(panelPill(fixture.panel, "椭圆")->selectedIndex(), 0); // lasso shows rectangle
        QCOMPARE(fixture.panel.colorChip()->color(), QColor(0, 128, 255));

        // Values between the two choices need a segment as well. An opacity of 0.4 shows as filled
        // and a radius of 3 as rounded, although clicking those segments would write 1 and 12.
        fixture.target.style.fillOpacity = 0.4;
        fixture.target.style.cornerRadius = 3;
        fixture.show(T::rectangle);
        QCOMPARE(panelPill(fixture.panel, "填充")->selectedIndex(), 1);
        QCOMPARE(panelPill(fixture.panel, "圆角")->selectedIndex(), 1);
        QVERIFY(fixture.target.calls.isEmpty());
    }

    // Stored values beyond a slider's range are shown as they are and left alone.
    void outOfRangeValuesAreShownAndKept() {
        PanelFixture fixture;
        Annotation emoji = mark(K::emoji);
        emoji.setFontSize(96);
        fixture.show(T::select, emoji);
        ValueSlider* size = panelSlider(fixture.panel, "字号");
        QCOMPARE(size->valueLabel->text(), QString("96"));
        QCOMPARE(size->doubleValue(), 96.0);

        // A watermark keeps its opacity in fillOpacity, so that is the value the slider shows, as
        // 80%.
        Annotation watermark = mark(K::watermark);
        watermark.setWatermarkTiled(false);
        watermark.setFillOpacity(0.8);
        fixture.show(T::select, watermark);
        ValueSlider* opacity = panelSlider(fixture.panel, "透明度");
        QCOMPARE(opacity->valueLabel->text(), QString("80%"));
        QCOMPARE(opacity->doubleValue(), 0.8);
        QVERIFY(fixture.target.calls.isEmpty());
    }

    void brushShapeBringsTheBrushWidthSlider() {
        PanelFixture fixture;
        // The owner rebuilds from inside the pill's own click.
        fixture.panel.onStructureChange = [&] { fixture.show(T::mosaic); };
        fixture.show(T::mosaic);
        QVERIFY(!panelSlider(fixture.panel, "笔刷宽度"));
        // The recording target does not keep the style: play the canvas's part.
        fixture.target.style.regionShape = Annotation::RegionShape::brush;
        QVERIFY(operatePanel(fixture.panel, "pill:笔刷"));
        QVERIFY(panelSlider(fixture.panel, "笔刷宽度"));
        fixture.target.style.regionShape = Annotation::RegionShape::rectangle;
        QVERIFY(operatePanel(fixture.panel, "pill:矩形"));
        QVERIFY(!panelSlider(fixture.panel, "笔刷宽度"));
        // Carries out pending deleteLater() calls while the fixture is still alive, so a control
        // destroyed too early or twice shows up in this test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The owners show the panel again after every committed change, from inside the control
    // that made it; the control must survive its own handler.
    void ownerRebuildsFromInsideAControl_data() {
        QTest::addColumn<QString>("step");
        QTest::newRow("colour") << "color:2";
        QTest::newRow("slider") << "slider:大小=9";
        QTest::newRow("pill") << "pill:填充";
    }

    void ownerRebuildsFromInsideAControl() {
        QFETCH(QString, step);
        PanelFixture fixture;
        int rebuilds = 0;
        // Stands for an owner that shows the panel again on each change. If building the controls
        // reported a change, this would call itself again, which the count of exactly 1 rules out.
        fixture.panel.onChange = [&] {
            ++rebuilds;
            fixture.show(T::select, mark(K::rectangle));
        };
        fixture.show(T::select, mark(K::rectangle));
        QVERIFY(operatePanel(fixture.panel, step));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(rebuilds, 1);
        QVERIFY(fixture.panel.colorChip());
    }

    void showingAgainRebuildsFromCurrentValues() {
        PanelFixture fixture;
        fixture.show(T::rectangle);
        QWidget* before = fixture.panel.controls();
        fixture.target.style.lineWidth = 9;
        fixture.show(T::rectangle);
        // The same tool shown twice still gets a new set of controls; nothing is updated in place.
        // Pointers taken from controls() are therefore stale after a show.
        QVERIFY(fixture.panel.controls() != before);
        ValueSlider* size = panelSlider(fixture.panel, "大小");
        QCOMPARE(size->valueLabel->text(), QString("9"));
        // The panel was already visible when these controls were made. Qt leaves a child added to
        // a visible parent hidden until it is shown, so the visibility is checked on its own.
        QVERIFY(size->isVisible());
        QVERIFY(fixture.panel.colorChip()->isVisible());
    }

    void singleWatermarkDropsTheTileStyle() {
        PanelFixture fixture;
        // No value is set by hand here: the recording target keeps the watermark settings, unlike
        // the style, so the rebuild inside the click already finds tiling switched off.
        fixture.panel.onStructureChange = [&] { fixture.show(T::watermark); };
        fixture.show(T::watermark);
        QVERIFY(panelTexts(fixture.panel).contains("平铺样式"));
        QVERIFY(operatePanel(fixture.panel, "pill:单点"));
        QVERIFY(!panelTexts(fixture.panel).contains("平铺样式"));
        QVERIFY(!panelPill(fixture.panel, "网格"));
    }

    // Typed text survives the field: it is committed before a rebuild or an add.
    void typedWatermarkTextIsCommitted_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("calls");
        // The pill writes its own value first, and the text follows when the rebuild gives up the
        // old field. Without that commit the new field would start again from the old text.
        QTest::newRow("rebuild") << "pill:单点"
                                 << QStringList{"setCurrentWatermarkTiled(false)",
                                                "setCurrentWatermarkText(机密)"};
        // The text must come before the action, so that whoever handles the add finds the new text
        // in the settings.
        QTest::newRow("add") << "button:添加"
                             << QStringList{"setCurrentWatermarkText(机密)", "onAction(7)"};
    }

    void typedWatermarkTextIsCommitted() {
        QFETCH(QString, step);
        QFETCH(QStringList, calls);
        PanelFixture fixture;
        fixture.panel.onStructureChange = [&] { fixture.show(T::watermark); };
        fixture.show(T::watermark);
        auto* field = fixture.panel.controls()->findChild<QLineEdit*>();
        QVERIFY(field);
        QCOMPARE(field->text(), QString("Confidential"));
        // setText() emits neither textEdited nor editingFinished, so the text stands in the field
        // without being committed. Pressing the control in the step is what has to bring it out.
        field->setText(QStringLiteral("机密"));
        QVERIFY(operatePanel(fixture.panel, step));
        QCOMPARE(fixture.target.calls, calls);
        QCOMPARE(fixture.target.settings.watermarkText, QString("机密"));
    }

    // Both conditions are needed; each of the last two rows takes one of them away.
    void moreMenuOnlyWithASelection_data() {
        QTest::addColumn<bool>("showsMoreMenu");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("shown");
        QTest::newRow("editor window, selection") << true << true << true;
        QTest::newRow("editor window, drawing tool") << true << false << false;
        QTest::newRow("in-place editor, selection") << false << true << false;
    }

    void moreMenuOnlyWithASelection() {
        QFETCH(bool, showsMoreMenu);
        QFETCH(bool, selected);
        QFETCH(bool, shown);
        PanelFixture fixture;
        fixture.panel.showsMoreMenu = showsMoreMenu;
        if (selected)
            fixture.show(T::select, mark(K::rectangle));
        else
            fixture.show(T::rectangle);
        QCOMPARE(panelButton(fixture.panel, "•••") != nullptr, shown);
    }

    void layerMenuSendsItsCommands() {
        PanelFixture fixture;
        fixture.show(T::select, mark(K::freehand));
        // The menu is made without a parent, so the unique_ptr is its only owner.
        std::unique_ptr<QMenu> menu(fixture.panel.makeMoreMenu(nullptr));
        QStringList titles;
        for (QAction* action : menu->actions()) {
            titles.append(action->isSeparator() ? "-" : action->text());
            // The separator is triggered as well but sends nothing: six entries lead to five
            // calls, numbered 0 to 4 in menu order.
            action->trigger();
        }
        QCOMPARE(titles, (QStringList{"置顶", "上移", "下移", "置底", "-", "删除"}));
        QCOMPARE(fixture.target.calls, (QStringList{"onAction(0)", "onAction(1)", "onAction(2)",
                                                    "onAction(3)", "onAction(4)"}));

        // The menu was made while the callback was set, so its actions must look the callback up
        // when triggered and cope with an empty one. The count stays at the five calls from
        // before.
        fixture.panel.onAction = nullptr;
        for (QAction* action : menu->actions())
            action->trigger();
        QVERIFY(operatePanel(fixture.panel, "button:•••"));
        QCOMPARE(fixture.target.calls.size(), 5);
    }

    // Against the real canvas: each value a slider reports is one undo step.
    void sliderDragMakesOneUndoStepPerValue() {
        CanvasFixture canvasFixture;
        EditorCanvasView& canvas = *canvasFixture.canvas;
        Annotation emoji = mark(K::emoji);
        emoji.setFontSize(40);
        canvasFixture.document.setAnnotations({emoji});
        canvas.setTool(T::select);
        canvasFixture.document.setSelectedID(emoji.id());
        ToolbarWindowFixture window;
        // The canvas itself is the target here, so writes go through to the document and its undo
        // stack.
        ToolOptionsPanel panel(canvas, ToolOptionsPanel::Placement::toolWindow, &window.window);
        int changes = 0;
        panel.onChange = [&] { ++changes; };
        panel.show(T::select, canvasFixture.document.selectedAnnotation(), window.toolbar,
                   &window.window);
        ValueSlider* size = panelSlider(panel, "字号");
        QVERIFY(size);
        // Holding the slider down imitates a drag. The four values are reported while it is held,
        // and letting go must not add a fifth change.
        size->setSliderDown(true);
        for (const double value : {41.0, 42.0, 43.0, 44.0})
            size->moveTo(value);
        size->setSliderDown(false);
        QCOMPARE(canvasFixture.document.undoStack().size(), 4);
        QCOMPARE(changes, 4);
        QCOMPARE(canvasFixture.document.selectedAnnotation()->fontSize(), 44.0);
        // The new size is kept in the emoji style too, besides the selected annotation.
        QCOMPARE(canvas.styles().at(CanvasStyleKey::emoji).fontSize, 44.0);

        // The drag went 40, 41, 42, 43, 44, so one undo leads back to 43 and not to the size
        // before the drag.
        canvasFixture.document.undo();
        QCOMPARE(canvasFixture.document.annotations().first().fontSize(), 43.0);
    }
};

QTEST_MAIN(ToolOptionsPanelTest)
#include "tst_tool_options_panel.moc"
