/*
 * Drives the canvas widget with wheel events, zoom calls and drag states, then checks its zoom,
 * pan, coordinate mapping and painted pixels. Apart from the first-layout test, the tests take a
 * canvas and its document from the fixture, change either one, and read the result back through
 * the canvas or a grab of the widget. Display points are y up and widget points y down, so the
 * tests cross between them with the canvas's own mapping calls.
 */
#include "CanvasFixture.h"
#include "GeometryPrinting.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <functional>

using Prepare = std::function<void(EditorCanvasView&, EditorDocument&)>;
// QTest::addColumn and QFETCH handle a row's values as meta types, so the std::function alias has
// to be declared as one. The rows wrap their lambdas in Prepare(...) because a streamed value must
// have the column's type.
Q_DECLARE_METATYPE(Prepare)

namespace {

// Delivers one wheel event synchronously, so the caller can check the zoom or pan as soon as this
// returns. A null pixels means that only the angle was reported, 120 for one notch.
void sendWheel(EditorCanvasView& canvas, QPointF at, QPoint pixels, QPoint angle,
               Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(at, canvas.mapToGlobal(at), pixels, angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&canvas, &event);
}

// The image's top-left corner on the widget, or the widget's own corner when the image
// reaches past it.
QPoint visibleImageTopLeft(const EditorCanvasView& canvas) {
    // The rectangle is y up, so the image's top edge is maxY, and the widget's height is needed to
    // flip it.
    const YUpRect image = canvas.imageRect();
    const QPointF corner = CanvasGeometry::viewToWidget({image.minX, image.maxY}, canvas.height());
    // Rounding up keeps the point inside the image. A 300 x 200 image fitted in 400 x 300 starts
    // 16.67 down, which gives row 17; row 16 would begin above the image.
    return {static_cast<int>(std::ceil(std::max(corner.x(), 0.0))),
            static_cast<int>(std::ceil(std::max(corner.y(), 0.0)))};
}

// Accepts a difference of up to 11 in each colour channel, since scaling and smoothing can shift a
// painted colour slightly. Alpha is not compared.
bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 12 && std::abs(qGreen(a) - qGreen(b)) < 12 &&
           std::abs(qBlue(a) - qBlue(b)) < 12;
}

} // namespace

class CanvasViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fitsOnItsFirstLayout() {
        EditorDocument document(quadrantImage(1000, 500));
        UserDefaults defaults(settingsPath());
        EditorCanvasView canvas(document, defaults);
        QList<int> reported;
        // Set before the widget has a layout, so the report of the first fit is caught. A second
        // report would make the list longer than the one 50 expected.
        canvas.onZoomChanged = [&](int percent) { reported.append(percent); };
        QVERIFY(!canvas.hasInitialFit());
        canvas.resize(500, 500);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        QVERIFY(canvas.hasInitialFit());
        // The scale is the smaller of 500 / 1000 and 500 / 500. The image is then 500 x 250, and
        // the 250 spare rows are split evenly above and below it.
        QCOMPARE(canvas.zoomScale(), 0.5);
        QCOMPARE(canvas.imageRect(), (YUpRect{0, 125, 500, 375}));
        QCOMPARE(reported, QList<int>{50});
    }

    // Ctrl+wheel zooms about the pointer: the display pixel under it stays under it.
    void wheelZoomKeepsThePixelUnderThePointer_data() {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QPoint>("pixels");
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<double>("factor");
        // Every 12 units of angle are one step, and a step multiplies the zoom by 1.012: 120 gives
        // 10 steps, about 1.127 times, and -240 gives -20, about 0.788.
        QTest::newRow("one notch in")
            << QPointF(120, 90) << QPoint() << QPoint(0, 120) << std::pow(1.012, 10);
        QTest::newRow("two notches out, off centre")
            << QPointF(300, 200) << QPoint() << QPoint(0, -240) << std::pow(1.012, -20);
        // Pixels take precedence over the angle and count as steps directly: 7 here, not 14 / 12.
        QTest::newRow("touchpad pixels")
            << QPointF(250, 60) << QPoint(0, 7) << QPoint(0, 14) << std::pow(1.012, 7);
    }
    void wheelZoomKeepsThePixelUnderThePointer() {
        QFETCH(QPointF, pointer);
        QFETCH(QPoint, pixels);
        QFETCH(QPoint, angle);
        QFETCH(double, factor);
        CanvasFixture f({300, 200}, {400, 300});
        f.canvas->setZoom(3); // larger than the view, so the pan clamp leaves room
        const double before = f.canvas->zoomScale();
        // Taken before the event, because the zoom changes the mapping.
        const YUpPoint under = f.canvas->widgetPointToDisplay(pointer);
        sendWheel(*f.canvas, pointer, pixels, angle, Qt::ControlModifier);
        QCOMPARE(f.canvas->zoomScale(), before * factor);
        const QPointF after = f.canvas->displayPointToWidget(under);
        QVERIFY2(std::abs(after.x() - pointer.x()) < 1e-6 &&
                     std::abs(after.y() - pointer.y()) < 1e-6,
                 qPrintable(QStringLiteral("moved to %1, %2").arg(after.x()).arg(after.y())));
    }

    void zoomStaysInItsLimits_data() {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<double>("asked");
        QTest::addColumn<double>("zoom");
        // The range is 0.1 to 8, but its lower end drops to the fitting zoom where that is
        // smaller: 8000 x 20 in 400 x 300 fits at 400 / 8000 = 0.05.
        QTest::newRow("10 %") << QSize(300, 200) << 0.01 << 0.1;
        QTest::newRow("800 %") << QSize(300, 200) << 50.0 << 8.0;
        QTest::newRow("a huge image goes down to its fit") << QSize(8000, 20) << 0.01 << 0.05;
        QTest::newRow("not a number changes nothing") << QSize(300, 200) << qQNaN() << 1.0;
    }
    void zoomStaysInItsLimits() {
        QFETCH(QSize, image);
        QFETCH(double, asked);
        QFETCH(double, zoom);
        CanvasFixture f(image, {400, 300});
        f.canvas->setZoom(1);
        f.canvas->setZoom(asked);
        QCOMPARE(f.canvas->zoomScale(), zoom);
    }

    // A 30 x 20 image fits a 400 x 300 view at 13.33: zooming in must not drop it to 8.
    void zoomInNeverShrinksASmallImage() {
        CanvasFixture f({30, 20}, {400, 300});
        const double fit = f.canvas->zoomScale();
        QVERIFY(fit > 8);
        int reports = 0;
        // Set after the fit, so just the two attempts to zoom in could raise the count. A zoom
        // that stays the same must not be reported.
        f.canvas->onZoomChanged = [&](int) { ++reports; };
        sendWheel(*f.canvas, {200, 150}, {}, {0, 120}, Qt::ControlModifier);
        f.canvas->setZoom(fit * 2);
        QCOMPARE(f.canvas->zoomScale(), fit);
        QCOMPARE(reports, 0);
        sendWheel(*f.canvas, {200, 150}, {}, {0, -120}, Qt::ControlModifier);
        QVERIFY(f.canvas->zoomScale() < fit);
    }

    void wheelPansWithinTheImage_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("pixels");
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<double>("panX");
        QTest::addColumn<double>("panY");
        QTest::newRow("smaller than the view: no pan")
            << 0.5 << QPoint(30, 40) << QPoint(30, 40) << 0.0 << 0.0;
        QTest::newRow("touchpad pixels pan smoothly")
            << 2.0 << QPoint(-7, 3) << QPoint(-14, 6) << -7.0 << -3.0;
        // Vertical pan is y up and so takes the opposite sign of the scroll, while horizontal pan
        // keeps it. Without pixels the angle is scaled by 0.4: -120 gives 48, still within the
        // limit of 50.
        QTest::newRow("one notch down shows what lies below")
            << 2.0 << QPoint() << QPoint(0, -120) << 0.0 << 48.0;
        // At 2 the image is 600 x 400 and overhangs the view by 100 on the left and right and by
        // 50 above and below. Those are the pan's limits, so -5000 stops at -100.
        QTest::newRow("held at the edge")
            << 2.0 << QPoint(-5000, 0) << QPoint(-5000, 0) << -100.0 << 0.0;
    }
    void wheelPansWithinTheImage() {
        QFETCH(double, zoom);
        QFETCH(QPoint, pixels);
        QFETCH(QPoint, angle);
        QFETCH(double, panX);
        QFETCH(double, panY);
        CanvasFixture f({300, 200}, {400, 300});
        f.canvas->setZoom(zoom);
        sendWheel(*f.canvas, {200, 150}, pixels, angle, Qt::NoModifier);
        QCOMPARE(f.canvas->panOffset(), (PanOffset{panX, panY}));
    }

    // A mark made at the image's visible top-left on the widget lands at the document's top
    // left, and that corner of the widget shows the display image's top-left pixel.
    void widgetTopLeftIsDocumentTopLeft_data() {
        QTest::addColumn<Prepare>("prepare");
        QTest::newRow("fit") << Prepare([](EditorCanvasView&, EditorDocument&) {});
        QTest::newRow("100 %") << Prepare(
            [](EditorCanvasView& c, EditorDocument&) { c.setZoom(1); });
        QTest::newRow("400 % about the top left")
            << Prepare([](EditorCanvasView& c, EditorDocument&) {
                   // The view is 300 high, so in y-up view coordinates this is its top-left
                   // corner.
                   c.setZoom(4, YUpPoint{0, 300});
               });
        QTest::newRow("after a crop") << Prepare([](EditorCanvasView& c, EditorDocument&) {
            c.setTool(EditorCanvasTool::crop);
            c.setPendingCrop(YUpRect{100, 20, 260, 150});
            c.applyPendingCrop();
        });
        QTest::newRow("after a quarter turn")
            << Prepare([](EditorCanvasView& c, EditorDocument& d) {
                   d.rotate(true);
                   c.zoomToFit();
               });
        QTest::newRow("turned and at 400 %") << Prepare([](EditorCanvasView& c, EditorDocument& d) {
            d.rotate(true);
            c.zoomToFit();
            c.setZoom(4, YUpPoint{0, 300});
        });
    }
    void widgetTopLeftIsDocumentTopLeft() {
        QFETCH(Prepare, prepare);
        CanvasFixture f({300, 200}, {400, 300});
        prepare(*f.canvas, f.document);
        const QSizeF display = f.document.displaySize();
        const QPoint corner = visibleImageTopLeft(*f.canvas);
        const YUpPoint start = f.canvas->widgetPointToDisplay(corner);
        // Rounding the corner moves it by less than one widget pixel, which is 1 / viewScale
        // display units. The 1e-9 absorbs floating-point error.
        const double tolerance = 1 / f.canvas->viewScale() + 1e-9;
        QVERIFY2(start.x >= -1e-9 && start.x <= tolerance, qPrintable(QString::number(start.x)));
        QVERIFY2(display.height() - start.y >= -1e-9 && display.height() - start.y <= tolerance,
                 qPrintable(QString::number(start.y)));

        const QImage shown = f.canvas->grab().toImage();
        const QImage displayImage = f.document.displayImage();
        // Sampled one pixel inside the corner, clear of the edge where the image may blend with
        // the background.
        QVERIFY(near(shown.pixel(corner + QPoint(1, 1)), displayImage.pixel(0, 0)));

        // A filled mark drawn from the corner shows there on the widget.
        f.canvas->setTool(EditorCanvasTool::rectangle);
        // The mark covers 12 x 12 widget pixels whatever the zoom, so the sample at (6, 6) falls
        // in its middle.
        Annotation mark =
            f.canvas->makeAnnotation(Annotation::Kind::rectangle, start,
                                     f.canvas->widgetPointToDisplay(corner + QPoint(12, 12)));
        mark.setColor(Qt::white);
        mark.setFillOpacity(1);
        f.document.setAnnotations({mark});
        const QImage marked = f.canvas->grab().toImage();
        QVERIFY(near(marked.pixel(corner + QPoint(6, 6)), qRgb(255, 255, 255)));
    }

    // The view keeps the committed marks drawn between repaints: every change must show.
    void repaintShowsEveryChange() {
        CanvasFixture f({300, 200}, {400, 300});
        Annotation mark(Annotation::Kind::rectangle, {100, 50}, {200, 150});
        mark.setColor(Qt::white);
        mark.setFillOpacity(1);
        f.document.setAnnotations({mark});
        f.canvas->setTool(EditorCanvasTool::select);
        f.document.setSelectedID(mark.id());
        const QPoint centre = f.canvas->displayPointToWidget({150, 100}).toPoint();
        const auto shownAtCentre = [&] { return f.canvas->grab().toImage().pixel(centre); };
        QVERIFY(near(shownAtCentre(), qRgb(255, 255, 255)));
        // This also records an undo step, which the undo below needs to bring the white back.
        f.canvas->setSelectedColor(Qt::black);
        QVERIFY(near(shownAtCentre(), qRgb(0, 0, 0)));
        f.document.undo();
        QVERIFY(near(shownAtCentre(), qRgb(255, 255, 255)));
        // (150, 100) is the centre of both image and view, so a zoom about the middle would leave
        // it in place. Anchoring at a corner moves it, and a drawing kept from the old zoom would
        // show up as a wrong colour.
        f.canvas->setZoom(2, YUpPoint{0, 0});
        const QPoint moved = f.canvas->displayPointToWidget({150, 100}).toPoint();
        QVERIFY(moved != centre);
        QVERIFY(near(f.canvas->grab().toImage().pixel(moved), qRgb(255, 255, 255)));
    }

    // While a mark is drawn only the part of the view around it is painted again.
    void previewRepaintsOnlyAroundTheMark() {
        CanvasFixture f({300, 200}, {400, 300});
        f.canvas->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.canvas.get()));
        f.canvas->setTool(EditorCanvasTool::rectangle);
        // Gathers the union of the painted regions. Returning false lets the event go on to the
        // canvas, which still paints.
        struct PaintProbe : QObject {
            QRegion painted;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    painted += static_cast<QPaintEvent*>(event)->region();
                return false;
            }
        } probe;
        // Lets paints left over from showing the window pass before the probe listens; one full
        // repaint in the union would fail the size check.
        QCoreApplication::processEvents();
        f.canvas->installEventFilter(&probe);
        CanvasDrawState state;
        state.isCreating = true;
        state.dragStart = YUpPoint{20, 20};
        state.dragCurrent = YUpPoint{40, 30};
        f.canvas->setDrawState(state);
        QTRY_VERIFY(!probe.painted.isEmpty());
        QVERIFY(f.canvas->previewAnnotation().has_value());
        // The mark is 20 x 10 display pixels, about 27 x 13 on the widget at the fitting zoom of
        // 1.33, which leaves ample room for an outline below the limits of 200 x 150.
        const QRect bounds = probe.painted.boundingRect();
        QVERIFY2(bounds.width() < f.canvas->width() / 2 && bounds.height() < f.canvas->height() / 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(bounds.width()).arg(bounds.height())));
        QVERIFY(bounds.contains(f.canvas->displayPointToWidget({30, 25}).toPoint()));
    }

    void previewFollowsTheTool_data() {
        QTest::addColumn<EditorCanvasTool>("tool");
        QTest::addColumn<bool>("freehand");
        QTest::addColumn<int>("kind"); // -1: no preview
        QTest::newRow("arrow") << EditorCanvasTool::arrow << false << int(Annotation::Kind::arrow);
        QTest::newRow("mosaic lasso")
            << EditorCanvasTool::mosaic << true << int(Annotation::Kind::mosaic);
        QTest::newRow("freehand") << EditorCanvasTool::freehand << true
                                  << int(Annotation::Kind::freehand);
        QTest::newRow("text has none") << EditorCanvasTool::text << false << -1;
    }
    void previewFollowsTheTool() {
        QFETCH(EditorCanvasTool, tool);
        QFETCH(bool, freehand);
        QFETCH(int, kind);
        CanvasFixture f;
        f.canvas->setTool(tool);
        CanvasDrawState state;
        state.isCreating = true;
        state.isFreehand = freehand;
        state.dragStart = YUpPoint{5, 5};
        state.dragCurrent = YUpPoint{50, 40};
        // Filled in even where freehand is false: there the preview must ignore the trail and
        // carry 0 points, otherwise it must carry these three.
        state.freehandPoints = {{5, 5}, {20, 30}, {50, 40}};
        f.canvas->setDrawState(state);
        const std::optional<Annotation> preview = f.canvas->previewAnnotation();
        QCOMPARE(preview.has_value(), kind >= 0);
        if (preview) {
            QCOMPARE(int(preview->kind()), kind);
            QCOMPARE(preview->points().size(), freehand ? 3 : 0);
        }
    }
};

// Supplies main() and runs the private slots as tests. The moc output is included after it because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(CanvasViewTest)
#include "tst_canvas_view.moc"
