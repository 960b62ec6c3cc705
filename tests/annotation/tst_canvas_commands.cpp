/*
 * Runs editing commands on a canvas view and its document, then checks the resulting marks, undo
 * stack, selection and delegate calls. The main table stores each command as a callable next to
 * its expected results. One shared test body builds a fresh fixture, runs the command, compares
 * four outcomes and, where steps were recorded, undoes the last one. The remaining tests look
 * closer at what a command leaves behind: stored values, pixel geometry, returned identifiers,
 * watermark placement and the view after a crop. Settings are deleted before each row, because the
 * expected values assume a canvas with its defaults.
 */
#include "CanvasFixture.h"
#include "GeometryPrinting.h"

#include <QFile>
#include <QTest>

#include <functional>

using Command = std::function<void(EditorCanvasView&, EditorDocument&)>;
// Lets a QTest column hold a callable. The macro specialises a template of Qt's own, so it has to
// stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Command)

namespace {

// Three marks A, B, C (C on top) with B selected under the select tool.
struct LayeredFixture : CanvasFixture {
    // List order is drawing order, so B sits in the middle and can move either way. The letters
    // are tied to identifiers, not positions, and therefore still name the same marks after
    // reordering. B is selected last, after the marks exist and the select tool is on.
    LayeredFixture() {
        const Annotation a(Annotation::Kind::rectangle, {10, 10}, {60, 60});
        const Annotation b(Annotation::Kind::ellipse, {40, 40}, {90, 90});
        const Annotation c(Annotation::Kind::arrow, {20, 100}, {120, 20});
        letters = {{a.id(), u'A'}, {b.id(), u'B'}, {c.id(), u'C'}};
        document.setAnnotations({a, b, c});
        canvas->setTool(EditorCanvasTool::select);
        document.setSelectedID(b.id());
    }

    QUuid idOf(QChar letter) const { return letters.key(letter); }

    // The list as letters: A, B and C by identity, new marks by kind.
    QString order() const {
        // Identity is tested before kind, so a new mark never passes for A, B or C. Anything new
        // that is neither watermark nor mosaic becomes T, which is how translation overlays show
        // up: two of them after the starting marks read "ABCTT".
        QString result;
        for (const Annotation& mark : document.annotations()) {
            if (letters.contains(mark.id()))
                result += letters.value(mark.id());
            else if (mark.kind() == Annotation::Kind::watermark)
                result += u'W';
            else if (mark.kind() == Annotation::Kind::mosaic)
                result += u'M';
            else
                result += u'T';
        }
        return result;
    }

    // Tells apart two cases that look alike: "-" means nothing is selected, while "?" means an
    // identifier is selected that belongs to none of the three starting marks.
    QString selected() const {
        const std::optional<QUuid> id = document.selectedID();
        return id ? QString(letters.value(*id, u'?')) : QStringLiteral("-");
    }

    QHash<QUuid, QChar> letters;
};

// The fixture does not exist yet when the table is built, so the letter is turned into an
// identifier only when the command runs. This works by position, hence it has to run before
// anything reorders or removes marks: 'C' gives index 2.
Command select(QChar letter) {
    return [letter](EditorCanvasView& canvas, EditorDocument& document) {
        Q_UNUSED(canvas);
        // The fixture's letters are found by their place: A, B, C in the starting order.
        const qsizetype index = letter.unicode() - u'A';
        document.setSelectedID(document.annotations().at(index).id());
    };
}

// Both commands are captured by value, because the arguments are temporaries that are gone by the
// time the row runs. Calls can be nested to chain three or more.
Command then(Command first, Command second) {
    return [=](EditorCanvasView& canvas, EditorDocument& document) {
        first(canvas, document);
        second(canvas, document);
    };
}

// The rectangle is given as two corners, left, bottom, right, top, not as origin and size. Both
// optional fields stay empty.
OCRTranslatedLine line(YUpRect rect, QString text) {
    return {rect, std::move(text), std::nullopt, std::nullopt};
}

} // namespace

class CanvasCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Settings one row stores must not reach the next row's canvas.
    void init() { QFile::remove(settingsPath()); }

    void recordsOneStepPerChange_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("undoSteps");
        QTest::addColumn<int>("delegateCalls");
        QTest::addColumn<QString>("selected");

        // The values must be streamed in the order of the columns above. The selection defaults to
        // B, so a row names it only where the command is expected to end with something else.
        const auto row = [](const char* name, Command command, const char* order, int steps,
                            int calls, const char* selected = "B") {
            QTest::newRow(name) << command << QString::fromLatin1(order) << steps << calls
                                << QString::fromLatin1(selected);
        };
        row(
            "opacity changed", [](auto& c, auto&) { c.setSelectedOpacity(0.5); }, "ABC", 1, 0);
        // A new mark already has opacity 1, so this assignment must not leave an undo step that
        // would appear to do nothing.
        row(
            "opacity to the value it has", [](auto& c, auto&) { c.setSelectedOpacity(1); }, "ABC",
            0, 0);
        row(
            "a change that changes nothing",
            [](auto& c, auto&) { c.updateSelectedAnnotation([](Annotation&) {}); }, "ABC", 0, 0);
        // Changes to different properties are not merged into one step. The intensity counts too,
        // although B is an ellipse and the value is negative.
        row(
            "two restyles, two steps",
            [](auto& c, auto&) {
                c.setSelectedColor(Qt::blue);
                c.setSelectedMosaicIntensity(-4);
            },
            "ABC", 2, 0);
        // B is selected again after the tool change, so a lost selection cannot be the reason that
        // nothing is recorded; only the tool can.
        row("restyle needs the select tool",
            then([](auto& c, auto&) { c.setTool(EditorCanvasTool::rectangle); },
                 then(select('B'), [](auto& c, auto&) { c.setSelectedOpacity(0.5); })),
            "ABC", 0, 0);
        row(
            "one up", [](auto& c, auto&) { c.moveSelectedLayer(1); }, "ACB", 1, 0);
        row(
            "one down", [](auto& c, auto&) { c.moveSelectedLayer(-1); }, "BAC", 1, 0);
        row(
            "to the front", [](auto& c, auto&) { c.bringSelectedToFront(); }, "ACB", 1, 0);
        row(
            "to the back", [](auto& c, auto&) { c.sendSelectedToBack(); }, "BAC", 1, 0);
        // Both calls ask for a place C already holds. Neither may record a step, and the same goes
        // for the bottom mark in the next row.
        row("top one up",
            then(select('C'),
                 [](auto& c, auto&) {
                     c.moveSelectedLayer(1);
                     c.bringSelectedToFront();
                 }),
            "ABC", 0, 0, "C");
        row("bottom one down",
            then(select('A'),
                 [](auto& c, auto&) {
                     c.moveSelectedLayer(-1);
                     c.sendSelectedToBack();
                 }),
            "ABC", 0, 0, "A");
        // A selected identifier without a mark must turn all three commands into no-ops, and the
        // stale selection itself is left as it was.
        row(
            "layers with a selection that names nothing",
            [](auto& c, auto& d) {
                d.setSelectedID(QUuid::createUuid());
                c.moveSelectedLayer(1);
                c.sendSelectedToBack();
                c.setSelectedOpacity(0.2);
            },
            "ABC", 0, 0, "?");
        // Blanks around a word do not stop the watermark. It goes on top, the delegate is called
        // once, and B stays selected.
        row(
            "watermark",
            [](auto& c, auto&) {
                c.setCurrentWatermarkText(QStringLiteral("  word \n"));
                c.addWatermark();
            },
            "ABCW", 1, 1);
        row(
            "watermark of blanks",
            [](auto& c, auto&) {
                c.setCurrentWatermarkText(QStringLiteral("   "));
                c.addWatermark();
            },
            "ABC", 0, 0);
        // The default text is not blank, yet it must not step in for the absent picture.
        row(
            "image watermark without a picture",
            [](auto& c, auto&) {
                c.currentWatermarkMode = EditorCanvasView::WatermarkMode::image;
                c.addWatermark();
            },
            "ABC", 0, 0);
        row(
            "remove watermarks when there are none",
            [](auto& c, auto&) { c.removeAllWatermarks(); }, "ABC", 0, 0);
        // Four steps: add, move B up, add, remove. The two additions and the removal call the
        // delegate, the layer move does not, hence 3. Both watermarks go in a single step, and the
        // new order of B and C survives.
        row(
            "remove two watermarks among marks",
            [](auto& c, auto&) {
                c.addWatermark();
                c.moveSelectedLayer(1);
                c.addWatermark();
                c.removeAllWatermarks();
            },
            "ACB", 4, 3);
        // The image is 300 by 200. The first rectangle is usable and the fourth is once cut to 50
        // by 50. The second lies outside, the third is 1 wide, and the fifth is still only 1 wide
        // after growing to whole pixels, from 5 to 6. The two mosaics share one undo step and one
        // delegate call.
        row(
            "privacy batch with 2 of 5 usable",
            [](auto& c, auto&) {
                c.addPrivacyMosaics({YUpRect::fromOriginAndSize(10.4, 20.6, 30, 40),
                                     YUpRect::fromOriginAndSize(-500, -500, 10, 10),
                                     YUpRect::fromOriginAndSize(10, 0, 1, 10),
                                     YUpRect::fromOriginAndSize(250, 150, 100, 100),
                                     YUpRect::fromOriginAndSize(5.2, 5, 0.5, 10)});
            },
            "ABCMM", 1, 1);
        row(
            "privacy batch with nothing usable",
            [](auto& c, auto&) {
                c.addPrivacyMosaics({YUpRect{400, 400, 500, 500}});
            },
            "ABC", 0, 0);
        row(
            "privacy batch that is empty", [](auto& c, auto&) { c.addPrivacyMosaics({}); }, "ABC",
            0, 0);
        // The middle line holds only blanks and yields no overlay. Unlike the mosaic batch, a
        // batch that adds overlays clears the selection; the next row shows that one adding
        // nothing keeps it.
        row(
            "translation batch",
            [](auto& c, auto&) {
                c.addTranslationOverlays({line({10, 10, 100, 30}, QStringLiteral("Hello")),
                                          line({10, 40, 100, 60}, QStringLiteral(" \n ")),
                                          line({10, 70, 100, 90}, QStringLiteral("World"))});
            },
            "ABCTT", 1, 1, "-");
        row(
            "translation batch with nothing usable",
            [](auto& c, auto&) {
                c.addTranslationOverlays({line({900, 900, 990, 930}, QStringLiteral("away"))});
            },
            "ABC", 0, 0);
        row(
            "remove unknown identifiers",
            [](auto& c, auto&) { c.removeAnnotations({QUuid::createUuid()}); }, "ABC", 0, 0);
        // Index 1 is B. Removing the selected mark must also clear the selection, so that it does
        // not keep naming a mark that is gone.
        row(
            "remove the selected mark",
            [](auto& c, auto& d) { c.removeAnnotations({d.annotations().at(1).id()}); }, "AC", 1, 1,
            "-");
        row(
            "apply without a pending crop", [](auto& c, auto&) { c.applyPendingCrop(); }, "ABC", 0,
            0);
        // Here the delegate is not called at all, whereas the refused crop in the next row does
        // cause one call, though it changes no marks and records no step.
        row(
            "apply a crop the document refuses",
            [](auto& c, auto&) {
                c.setPendingCrop(YUpRect::fromOriginAndSize(10, 10, 6, 50));
                c.applyPendingCrop();
            },
            "ABC", 0, 1);
    }
    void recordsOneStepPerChange() {
        QFETCH(Command, command);
        QFETCH(QString, order);
        QFETCH(int, undoSteps);
        QFETCH(int, delegateCalls);
        QFETCH(QString, selected);
        LayeredFixture f;
        command(*f.canvas, f.document);
        QCOMPARE(f.order(), order);
        QCOMPARE(f.document.undoStack().size(), undoSteps);
        QCOMPARE(f.delegate.calls, delegateCalls);
        QCOMPARE(f.selected(), selected);
        // The newest undo entry holds the marks from before the last command, so undoing must
        // bring back that count. With the two watermarks removed, the list goes from three marks
        // back to five. Only the count is compared, not the marks themselves.
        if (undoSteps > 0) {
            // The last step takes back the last command alone.
            const QList<Annotation> before = f.document.undoStack().last().annotations;
            f.document.undo();
            QCOMPARE(f.document.annotations().size(), before.size());
        }
    }

    // Values far outside a usual range are kept as given, not clamped. Undo takes back the
    // intensity alone, to its default of 14, and leaves the opacity at 5, since each setter
    // recorded its own step.
    void restyleStoresValuesUnchanged() {
        LayeredFixture f;
        f.canvas->setSelectedOpacity(5);
        f.canvas->setSelectedMosaicIntensity(-3);
        const Annotation b = *f.document.selectedAnnotation();
        QCOMPARE(b.opacity(), 5.0);
        QCOMPARE(b.mosaicIntensity(), -3.0);
        f.document.undo();
        QCOMPARE(f.document.annotations().at(1).opacity(), 5.0);
        QCOMPARE(f.document.annotations().at(1).mosaicIntensity(), 14.0);
    }

    void privacyMosaicsArePixellatedWholePixels() {
        LayeredFixture f;
        // Style and intensity are set to something else first, to prove that privacy mosaics
        // ignore the current settings.
        f.canvas->setCurrentMosaicStyle(Annotation::MosaicStyle::blur);
        f.canvas->setCurrentMosaicIntensity(30);
        f.canvas->addPrivacyMosaics(
            {YUpRect::fromOriginAndSize(10.4, 20.6, 30, 40), YUpRect{250, 150, 400, 260}});
        // Index 3 is the first mark after A, B and C. Its edges are rounded outwards so that no
        // covered pixel is left out: 10.4 and 20.6 go down to 10 and 20, while 40.4 and 60.6 go up
        // to 41 and 61.
        const Annotation first = f.document.annotations().at(3);
        QCOMPARE(first.start(), (YUpPoint{10, 20}));
        QCOMPARE(first.end(), (YUpPoint{41, 61}));
        QCOMPARE(first.mosaicStyle(), Annotation::MosaicStyle::pixelate);
        // Blocks of at least the height: 41 high, 48-pixel blocks; 50 high once cut, 64.
        QCOMPARE(first.mosaicIntensity(), 48.0);
        // Half outside: cut at the image's edge.
        QCOMPARE(f.document.annotations().at(4).end(), (YUpPoint{300, 200}));
        QCOMPARE(f.document.annotations().at(4).mosaicIntensity(), 64.0);
    }

    void translationOverlaysReturnTheirIdentifiersInOrder() {
        LayeredFixture f;
        // Starts in the crop tool with a crop pending, so that the checks below can show the batch
        // switching to the select tool and dropping that crop.
        f.canvas->setTool(EditorCanvasTool::crop);
        f.canvas->setPendingCrop(YUpRect{0, 0, 100, 100});
        const QList<QUuid> ids =
            f.canvas->addTranslationOverlays({line({10, 10, 100, 30}, QStringLiteral("one")),
                                              line({-90, 10, -10, 30}, QStringLiteral("outside")),
                                              line({10, 70, 100, 90}, QStringLiteral("two"))});
        // The line outside the image gets no identifier and leaves no gap: ids[1] belongs to the
        // third line given. Callers cannot match results to lines by index.
        QCOMPARE(ids.size(), 2);
        QCOMPARE(f.document.annotations().at(3).id(), ids[0]);
        QCOMPARE(f.document.annotations().at(3).text(), u"one");
        QCOMPARE(f.document.annotations().at(4).id(), ids[1]);
        QCOMPARE(f.canvas->tool(), EditorCanvasTool::select);
        QVERIFY(!f.canvas->pendingCrop());
        f.canvas->removeAnnotations(ids);
        QCOMPARE(f.document.annotations().size(), 3);
        // One step for adding the batch and one for removing it. The change of tool and the
        // dropped crop are not recorded.
        QCOMPARE(f.document.undoStack().size(), 2);
    }

    void watermarksTakeTheCurrentSettings_data() {
        QTest::addColumn<bool>("tiled");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<std::optional<YUpPoint>>("point");
        QTest::addColumn<YUpPoint>("start");
        QTest::addColumn<YUpPoint>("end");
        QTest::newRow("tiled ignores the point")
            << true << false << std::optional<YUpPoint>(YUpPoint{5, 5}) << YUpPoint{0, 0}
            << YUpPoint{300, 200};
        QTest::newRow("single at the centre") << false << false << std::optional<YUpPoint>()
                                              << YUpPoint{150, 100} << YUpPoint{150, 100};
        // Turning the 300 by 200 image makes it 200 by 300, so the centre moves from (150, 100) to
        // (100, 150). The default position has to come from the turned size.
        QTest::newRow("single at the centre of a turned image")
            << false << true << std::optional<YUpPoint>() << YUpPoint{100, 150}
            << YUpPoint{100, 150};
        QTest::newRow("single where pressed")
            << false << false << std::optional<YUpPoint>(YUpPoint{120, 80}) << YUpPoint{120, 80}
            << YUpPoint{120, 80};
    }
    void watermarksTakeTheCurrentSettings() {
        QFETCH(bool, tiled);
        QFETCH(bool, turned);
        QFETCH(std::optional<YUpPoint>, point);
        QFETCH(YUpPoint, start);
        QFETCH(YUpPoint, end);
        CanvasFixture f;
        // The image is turned before the watermark is added, because the position is worked out at
        // that moment.
        if (turned)
            f.document.rotate(true);
        f.canvas->setCurrentWatermarkTiled(tiled);
        f.canvas->setCurrentWatermarkOpacity(0.3);
        f.canvas->setCurrentWatermarkSize(60);
        f.canvas->addWatermark(point);
        const Annotation watermark = f.document.annotations().last();
        QCOMPARE(watermark.start(), start);
        QCOMPARE(watermark.end(), end);
        // The watermark setting ends up in the fill opacity; the mark's general opacity stays at
        // 1.
        QCOMPARE(watermark.fillOpacity(), 0.3);
        QCOMPARE(watermark.opacity(), 1.0);
        QCOMPARE(watermark.fontSize(), 60.0);
        QCOMPARE(watermark.text(), u"Confidential");
        QVERIFY(!f.document.selectedID());
    }

    void applyingACropRefitsTheView() {
        CanvasFixture f({1000, 600}, {400, 300});
        f.canvas->setZoom(3);
        QList<int> zooms;
        // Set after setZoom(3), so the list gathers only what the crop causes.
        f.canvas->onZoomChanged = [&](int percent) { zooms.append(percent); };
        f.canvas->setTool(EditorCanvasTool::crop);
        f.canvas->setPendingCrop(YUpRect::fromOriginAndSize(100, 100, 200, 100));
        f.canvas->applyPendingCrop();
        QCOMPARE(f.document.displaySize(), QSizeF(200, 100));
        // The 200 by 100 result is fitted into 400 by 300: the smaller of 400 / 200 = 2 and 300 /
        // 100 = 3. The earlier zoom of 3 is dropped, and the callback reports 200 percent exactly
        // once.
        QCOMPARE(f.canvas->zoomScale(), 2.0);
        QCOMPARE(f.canvas->panOffset(), PanOffset{});
        QCOMPARE(zooms, QList<int>{200});
        // The crop tool stays active, ready for another crop, while the pending rectangle is used
        // up.
        QCOMPARE(f.canvas->tool(), EditorCanvasTool::crop);
        QVERIFY(!f.canvas->pendingCrop());
        f.document.undo();
        QCOMPARE(f.document.displaySize(), QSizeF(1000, 600));
    }
};

QTEST_MAIN(CanvasCommandsTest)
#include "tst_canvas_commands.moc"
