// The in-place editor's pure geometry: handle centres and reach, handle drags, the mapping
// between screen selections and screenshot pixels, and the toolbar's place.
#include "editor/ToolbarPlacement.h"
#include "editor/inline/CaptureHandleGeometry.h"
#include "editor/inline/InlineEditorGeometry.h"

#include <QTest>

#include <optional>

// Registers the two types that the tables below carry as columns. Each cell is stored type-erased
// through Qt's meta-type system, and QFETCH gets it back by that type. The macro has to stand at
// global scope, ahead of the anonymous namespace.
Q_DECLARE_METATYPE(SelectionHandle)
Q_DECLARE_METATYPE(std::optional<SelectionHandle>)

namespace {

using H = SelectionHandle;

// Compares edge by edge with a tolerance. qFuzzyCompare scales its tolerance by the smaller value,
// so 0 against 1e-15 would count as different; with 1 added to both sides the same pair compares
// as equal.
bool sameRect(const YUpRect& a, const YUpRect& b) {
    return qFuzzyCompare(a.minX + 1, b.minX + 1) && qFuzzyCompare(a.minY + 1, b.minY + 1) &&
           qFuzzyCompare(a.maxX + 1, b.maxX + 1) && qFuzzyCompare(a.maxY + 1, b.maxY + 1);
}

// Text for failure messages: QVERIFY2 prints just the string it is given, so without this a failed
// comparison would not show the edges.
QString show(const YUpRect& r) {
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(r.minX).arg(r.minY).arg(r.maxX).arg(r.maxY);
}

} // namespace

// Each slot with a _data partner runs once per row of that table. The slots are found through the
// meta-object, which is why Q_OBJECT and the moc include at the end are both needed.
class InlineGeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void handleCentres_data() {
        QTest::addColumn<H>("handle");
        QTest::addColumn<QPointF>("expected");
        // A 200 × 100 view at (0, 0): the centres sit 5 points inside its border, and top is
        // the small y of Qt's coordinates.
        QTest::newRow("topLeft") << H::topLeft << QPointF(5, 5);
        // An edge handle takes the middle of its side: x = 200 / 2 = 100, and y is 5 inside the
        // top border.
        QTest::newRow("top") << H::top << QPointF(100, 5);
        QTest::newRow("topRight") << H::topRight << QPointF(195, 5);
        QTest::newRow("right") << H::right << QPointF(195, 50);
        // The far corner counts back from the size: 200 - 5 = 195 and 100 - 5 = 95.
        QTest::newRow("bottomRight") << H::bottomRight << QPointF(195, 95);
        QTest::newRow("bottom") << H::bottom << QPointF(100, 95);
        QTest::newRow("bottomLeft") << H::bottomLeft << QPointF(5, 95);
        QTest::newRow("left") << H::left << QPointF(5, 50);
    }
    // Checks both directions: a handle gives its centre, and a hit test at that centre gives the
    // same handle back. Neighbouring centres here are at least 45 points apart, so no second
    // handle competes for the point.
    void handleCentres() {
        QFETCH(H, handle);
        QFETCH(QPointF, expected);
        const QRectF bounds(0, 0, 200, 100);
        QCOMPARE(CaptureHandles::center(handle, bounds), expected);
        QCOMPARE(CaptureHandles::handleAt(expected, bounds), std::optional(handle));
    }

    // The reach is a straight-line distance of 10 points from a handle's centre, with 10 itself
    // included. An empty optional means that no handle is hit. In the 24-point-wide row the
    // centres along the top lie at x = 5, 12 and 19, so the point at x = 8 is 3 from topLeft, 4
    // from top and 11 from topRight.
    void handleReach_data() {
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<std::optional<H>>("expected");
        const QRectF bounds(0, 0, 200, 100);
        QTest::newRow("10 points right of a corner")
            << bounds << QPointF(15, 5) << std::optional(H::topLeft);
        QTest::newRow("10.5 points right of a corner")
            << bounds << QPointF(15.5, 5) << std::optional<H>();
        // 6² + 8² = 100, so the distance is exactly 10. Adding up the two offsets would give 14
        // and miss, so this row pins the Euclidean measure.
        QTest::newRow("6 and 8 points away: 10 exactly")
            << bounds << QPointF(195 - 6, 95 - 8) << std::optional(H::bottomRight);
        QTest::newRow("middle of the canvas") << bounds << QPointF(100, 50) << std::optional<H>();
        // On a tiny selection top-left and top both reach the point: the earlier one wins.
        QTest::newRow("two within reach")
            << QRectF(0, 0, 24, 100) << QPointF(8, 5) << std::optional(H::topLeft);
        // The bottom centre is x = 300 + 100 / 2 = 350 and y = 200 + 100 - 5 = 295, so centres
        // have to be counted from the view's own origin and not from zero.
        QTest::newRow("view away from the origin")
            << QRectF(300, 200, 100, 100) << QPointF(350, 295) << std::optional(H::bottom);
    }
    void handleReach() {
        QFETCH(QRectF, bounds);
        QFETCH(QPointF, point);
        QFETCH(std::optional<H>, expected);
        QCOMPARE(CaptureHandles::handleAt(point, bounds), expected);
    }

    // A handle moves just the edges it sits on; the opposite edges stay where they were. The
    // pointer is first held to the screen, and a result thinner than 40 points is widened to 40
    // away from the edge that stayed.
    void handleDrag_data() {
        QTest::addColumn<H>("handle");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QRectF>("expected");
        // The selection (100, 100)-(300, 250) on a 1000 × 800 screen at (-200, 50).
        QTest::newRow("topLeft") << H::topLeft << QPointF(80, 90) << QRectF(80, 90, 220, 160);
        // Only y counts for an edge handle on the top: the pointer's x of 999 is ignored, the
        // bottom stays at 250, and the height becomes 250 - 60 = 190.
        QTest::newRow("top") << H::top << QPointF(999, 60) << QRectF(100, 60, 200, 190);
        QTest::newRow("topRight") << H::topRight << QPointF(320, 120) << QRectF(100, 120, 220, 130);
        QTest::newRow("right") << H::right << QPointF(350, 0) << QRectF(100, 100, 250, 150);
        QTest::newRow("bottomRight")
            << H::bottomRight << QPointF(310, 260) << QRectF(100, 100, 210, 160);
        // The x of -50 has no effect; the height is 300 - 100 = 200.
        QTest::newRow("bottom") << H::bottom << QPointF(-50, 300) << QRectF(100, 100, 200, 200);
        QTest::newRow("bottomLeft")
            << H::bottomLeft << QPointF(50, 270) << QRectF(50, 100, 250, 170);
        QTest::newRow("left") << H::left << QPointF(150, 999) << QRectF(150, 100, 150, 150);
        // The right edge stays at 300 and the pointer lies beyond it, so the frame spans 300 to
        // 400. Width stays positive instead of becoming -100.
        QTest::newRow("left past the right edge flips")
            << H::left << QPointF(400, 120) << QRectF(300, 100, 100, 150);
        // The fixed top at 100 becomes the lower edge: 60 to 100 is 40 high, which just meets the
        // minimum.
        QTest::newRow("bottom past the top edge flips")
            << H::bottom << QPointF(200, 60) << QRectF(100, 60, 200, 40);
        QTest::newRow("bottom dragged up to 10 points keeps the top")
            << H::bottom << QPointF(200, 110) << QRectF(100, 100, 200, 40);
        // The raw height would be 250 - 240 = 10. It grows to 40 upwards, so y becomes 250 - 40 =
        // 210 and the bottom edge does not move.
        QTest::newRow("top dragged down to 10 points keeps the bottom")
            << H::top << QPointF(200, 240) << QRectF(100, 210, 200, 40);
        QTest::newRow("right dragged to 10 points keeps the left")
            << H::right << QPointF(110, 200) << QRectF(100, 100, 40, 150);
        // The right edge stays at 300, so the minimum puts the left at 300 - 40 = 260, not at the
        // pointer's 290.
        QTest::newRow("left dragged to 10 points keeps the right")
            << H::left << QPointF(290, 200) << QRectF(260, 100, 40, 150);
        // The pointer is held to (-200, 50), which gives a width of 300 + 200 = 500 and a height
        // of 250 - 50 = 200.
        QTest::newRow("beyond the screen's corner stops at it")
            << H::topLeft << QPointF(-500, -500) << QRectF(-200, 50, 500, 200);
        // The screen ends at x = -200 + 1000 = 800 and y = 50 + 800 = 850, so the size is 700 ×
        // 750.
        QTest::newRow("beyond the far corner stops at it")
            << H::bottomRight << QPointF(2000, 2000) << QRectF(100, 100, 700, 750);
    }
    void handleDrag() {
        QFETCH(H, handle);
        QFETCH(QPointF, pointer);
        QFETCH(QRectF, expected);
        // The origin differs from zero on both axes, so a clamp that used the width and height as
        // the far edges would fail the rows that leave the screen.
        const QRectF screen(-200, 50, 1000, 800);
        QCOMPARE(CaptureHandles::resizedFrame(handle, QRectF(100, 100, 200, 150), pointer, screen),
                 expected);
    }

    // In these rows the fixed edge already lies on the screen's border and the pointer is held to
    // that same border, so the raw thickness is 0 before the minimum applies.
    void minimumAgainstScreenEdge_data() {
        QTest::addColumn<H>("handle");
        QTest::addColumn<QRectF>("original");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QRectF>("expected");
        // The 40-point minimum grows away from the edge the screen clipped, so the selection
        // still lies wholly on the screen.
        const QRectF screen(0, 0, 800, 600);
        // The pointer's y of 900 is held to 600, where the bottom edge already is. Growing
        // downwards would end at 640, off the screen, so the top goes to 600 - 40 = 560.
        QTest::newRow("top dragged below a selection on the bottom edge")
            << H::top << QRectF(100, 500, 200, 100) << QPointF(150, 900)
            << QRectF(100, 560, 200, 40);
        QTest::newRow("bottom dragged above a selection on the top edge")
            << H::bottom << QRectF(100, 0, 200, 100) << QPointF(150, -300)
            << QRectF(100, 0, 200, 40);
        // The pointer's x of 1200 is held to 800, the fixed right edge, and the 40 points go to
        // the left: 800 - 40 = 760.
        QTest::newRow("left dragged past a selection on the right edge")
            << H::left << QRectF(600, 100, 200, 100) << QPointF(1200, 150)
            << QRectF(760, 100, 40, 100);
        QTest::newRow("right dragged past a selection on the left edge")
            << H::right << QRectF(0, 100, 200, 100) << QPointF(-400, 150)
            << QRectF(0, 100, 40, 100);
    }
    void minimumAgainstScreenEdge() {
        QFETCH(H, handle);
        QFETCH(QRectF, original);
        QFETCH(QPointF, pointer);
        QFETCH(QRectF, expected);
        const QRectF screen(0, 0, 800, 600);
        const QRectF frame = CaptureHandles::resizedFrame(handle, original, pointer, screen);
        QCOMPARE(frame, expected);
        // States the rule itself beside the expected numbers. QRectF::contains accepts shared
        // edges, so a frame flush with the border passes.
        QVERIFY(screen.contains(frame));
    }

    // Selections are in screen points with y growing down, crops in image pixels with y growing
    // up. The scale comes from the image size against the screen size, for example 2880 / 1440 =
    // 2.
    void cropForSelection_data() {
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<QRectF>("screen");
        QTest::addColumn<QRectF>("selection");
        QTest::addColumn<QRectF>("expectedEdges"); // minX, minY, maxX, maxY as a QRectF's x,y,r,b
        // A 300 × 200 selection 100 and 50 points from the top-left of a 1440 × 900 screen
        // captured at 2880 × 1800: 600 × 400 pixels, measured up from the image's bottom.
        QTest::newRow("2x at the origin")
            << QSize(2880, 1800) << QRectF(0, 0, 1440, 900) << QRectF(100, 50, 300, 200)
            << QRectF(QPointF(200, 1300), QPointF(800, 1700));
        // Taking off the screen's origin leaves the offset (100, 50), the same as in the row
        // above, so the crop must be the same as well.
        QTest::newRow("2x on a screen left of and below the primary")
            << QSize(2880, 1800) << QRectF(-1440, 1080, 1440, 900) << QRectF(-1340, 1130, 300, 200)
            << QRectF(QPointF(200, 1300), QPointF(800, 1700));
        // The top lies 80 pixels down, at 1080 - 80 = 1000, and the bottom at 1080 - 380 = 700.
        QTest::newRow("1x with an offset origin")
            << QSize(1920, 1080) << QRectF(1920, 0, 1920, 1080) << QRectF(2020, 80, 400, 300)
            << QRectF(QPointF(100, 700), QPointF(500, 1000));
        // 1.25: fractional pixels widen to the whole pixels that hold them.
        QTest::newRow("1.25 widens to whole pixels")
            << QSize(2400, 1500) << QRectF(1920, 0, 1920, 1200) << QRectF(1921, 1, 101, 99)
            << QRectF(QPointF(1, 1375), QPointF(128, 1499));
    }
    void cropForSelection() {
        QFETCH(QSize, imageSize);
        QFETCH(QRectF, screen);
        QFETCH(QRectF, selection);
        QFETCH(QRectF, expectedEdges);
        // In the 1.25 row x runs from 1.25 to 127.5 and widens to 1 and 128. The top lies 1.25
        // pixels down, at 1498.75, and widens to 1499; the bottom is 1500 - 125 = 1375.
        const YUpRect crop = InlineEditor::cropRectForSelection(imageSize, screen, selection);
        // The table's rectangle merely carries four numbers. Its top() is the smaller y, which in
        // the y-up crop is the lower edge.
        const YUpRect expected{expectedEdges.left(), expectedEdges.top(), expectedEdges.right(),
                               expectedEdges.bottom()};
        QVERIFY2(sameRect(crop, expected), qPrintable(show(crop) + " != " + show(expected)));
    }

    void roundTrip_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRectF>("screen");
        QTest::newRow("1x at the origin") << 1.0 << QRectF(0, 0, 1600, 900);
        QTest::newRow("1x right of the primary") << 1.0 << QRectF(1920, 0, 1600, 900);
        QTest::newRow("1.25 below the primary") << 1.25 << QRectF(0, 1080, 1536, 864);
        QTest::newRow("1.25 left of the primary") << 1.25 << QRectF(-1536, -200, 1536, 864);
        QTest::newRow("2x right of and above") << 2.0 << QRectF(2560, -1440, 1440, 900);
    }
    void roundTrip() {
        QFETCH(double, scale);
        QFETCH(QRectF, screen);
        // The table's screen sizes give whole pixel counts, such as 1536 × 1.25 = 1920, so
        // rounding here removes floating-point noise and does not alter the scale.
        const QSize imageSize(qRound(screen.width() * scale), qRound(screen.height() * scale));
        // One selection in the screen's top-left corner, one with odd numbers inside, and one
        // flush with the right and bottom edges, where widening has no room to spare.
        const QList<QRectF> offsets = {QRectF(0, 0, 40, 40), QRectF(13, 7, 301, 199),
                                       QRectF(screen.width() - 333, screen.height() - 41, 333, 41)};
        for (const QRectF& offset : offsets) {
            const QRectF selection = offset.translated(screen.topLeft());
            const YUpRect crop = InlineEditor::cropRectForSelection(imageSize, screen, selection);
            const QRectF back = InlineEditor::selectionForCrop(imageSize, screen, crop);
            // The window covers at least the selection and at most one pixel more on a side.
            const double pixel = 1 / scale;
            // The slack of 1e-9 absorbs rounding from dividing by the scale; real coverage gaps
            // would be far larger.
            QVERIFY2(back.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(selection),
                     qPrintable(QStringLiteral("row %1").arg(offset.x())));
            // At 1.25 a pixel is 0.8 points. The offset 13 maps to 16.25, widens down to 16 and
            // comes back as 12.8, which is 0.2 points outside the selection.
            QVERIFY(selection.adjusted(-pixel, -pixel, pixel, pixel).contains(back));
            // And a crop on whole pixels comes back exactly.
            QVERIFY2(sameRect(InlineEditor::cropRectForSelection(imageSize, screen, back), crop),
                     qPrintable(show(crop)));
        }
    }

    // The toolbar is centred on the selection and kept 8 points inside the screen, whose far edges
    // are x = 1500 and y = 800. It goes below the selection if it fits there, else above, else
    // just under the screen's top edge.
    void toolbarPlace_data() {
        QTest::addColumn<QRectF>("selection");
        QTest::addColumn<QPointF>("expected");
        // A 200 × 40 toolbar on a 1000 × 700 screen at (500, 100).
        QTest::newRow("centred 8 below") << QRectF(700, 300, 300, 200) << QPointF(750, 508);
        // Below would span 768 to 808, past the limit of 792, so it goes above: 600 - 8 - 40 =
        // 552.
        QTest::newRow("above when it would come within 8 of the bottom")
            << QRectF(700, 600, 300, 160) << QPointF(750, 552);
        // 744 + 8 + 40 = 792, which is exactly 8 from the bottom: the limit itself still fits.
        QTest::newRow("just fits below") << QRectF(700, 600, 300, 144) << QPointF(750, 752);
        QTest::newRow("near the left edge stays 8 inside")
            << QRectF(500, 300, 100, 100) << QPointF(508, 408);
        // Centring would give 1450 - 100 = 1350; the limit is 1500 - 8 - 200 = 1292.
        QTest::newRow("near the right edge stays 8 inside")
            << QRectF(1400, 300, 100, 100) << QPointF(1292, 408);
        QTest::newRow("screen-high selection: 8 below the top edge, over the selection")
            << QRectF(700, 100, 300, 700) << QPointF(750, 108);
    }
    void toolbarPlace() {
        QFETCH(QRectF, selection);
        QFETCH(QPointF, expected);
        QCOMPARE(toolbarFrame(selection, QSizeF(200, 40), QRectF(500, 100, 1000, 700)).topLeft(),
                 expected);
    }
};

// The functions under test are plain arithmetic on rectangles, so no application object is
// created.
QTEST_APPLESS_MAIN(InlineGeometryTest)
#include "tst_inline_geometry.moc"
