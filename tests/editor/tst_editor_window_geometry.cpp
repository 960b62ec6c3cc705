/*
 * Checks the arithmetic behind the editor window without opening one: how large the content may
 * be, the least and the opening size, whether the toolbar needs a second row, where a new window
 * goes, and which path a save writes to. Each test takes one row at a time from its _data function
 * and compares the results with the numbers given there. The available area is passed in, so the
 * rows hold on whatever screen the tests run.
 */
#include "editor/window/EditorWindowGeometry.h"
#include "output/SavePath.h"

#include <QTest>

using OptionalSize = std::optional<QSizeF>;
// Makes an optional size usable as a column of the tables, so that a row can also say there is no
// screen.
Q_DECLARE_METATYPE(OptionalSize)

namespace Geometry = EditorWindowGeometry;

class EditorWindowGeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void contentSize_data();
    void contentSize();
    void openingSize_data();
    void openingSize();
    void toolbarRows_data();
    void toolbarRows();
    void openingOrigin_data();
    void openingOrigin();
    void savePath_data();
    void savePath();
};

// The picture is scaled down, not up, to fit 1180 by maxHeight, and 92 is added to its height. The
// result is raised to at least 860 × 540 and then cut to the screen less the frame of 8 × 40. So
// 400 × 300 keeps its scale, and its 392 becomes 540.
void EditorWindowGeometryTest::contentSize_data() {
    QTest::addColumn<QSizeF>("image");
    QTest::addColumn<OptionalSize>("available");
    QTest::addColumn<double>("maxHeight");
    QTest::addColumn<QSizeF>("expected");
    QTest::newRow("small image keeps its scale, padded to the least size")
        << QSizeF(400, 300) << OptionalSize(QSizeF(1920, 1040)) << 800.0 << QSizeF(860, 540);
    QTest::newRow("wide image scaled to 1180")
        << QSizeF(3000, 2000) << OptionalSize(QSizeF(1920, 1000)) << 800.0
        << QSizeF(1180, 2000.0 * 1180 / 3000 + 92);
    QTest::newRow("tall image scaled to the height")
        << QSizeF(500, 4000) << OptionalSize(QSizeF(1920, 900)) << 740.0 << QSizeF(860, 832);
    QTest::newRow("no screen: 740 high at most")
        << QSizeF(500, 4000) << OptionalSize() << 740.0 << QSizeF(860, 832);
    // The picture is 500 high and 592 with the 92 added, but the screen's 600 less 40 for the
    // frame allows only 560.
    QTest::newRow("short screen: the height floor of 500")
        << QSizeF(1000, 2000) << OptionalSize(QSizeF(1920, 600)) << 500.0 << QSizeF(860, 560);
    QTest::newRow("1024-wide screen: the height rules")
        << QSizeF(3000, 2000) << OptionalSize(QSizeF(1024, 738)) << 578.0 << QSizeF(867, 670);
    // Scaled by its width to 1180 × 393, which is 485 with the 92 and is raised to 540; the width
    // then meets the cap of 1024 - 8.
    QTest::newRow("1024-wide screen: never wider than the screen with the frame")
        << QSizeF(3000, 1000) << OptionalSize(QSizeF(1024, 738)) << 578.0 << QSizeF(1016, 540);
    // A 1920 × 1080 screen at scale 2: the window's frame would reach below the screen.
    QTest::newRow("scale 2 on 1080p: the frame fits in the height")
        << QSizeF(1920, 1080) << OptionalSize(QSizeF(960, 540)) << 500.0
        << QSizeF(1920.0 * 500 / 1080, 500);
    QTest::newRow("empty image: the least size")
        << QSizeF(0, 0) << OptionalSize(QSizeF(1920, 1040)) << 800.0 << QSizeF(860, 540);
}

void EditorWindowGeometryTest::contentSize() {
    QFETCH(QSizeF, image);
    QFETCH(OptionalSize, available);
    QFETCH(double, maxHeight);
    QFETCH(QSizeF, expected);
    // The limit is the screen's height less 160, held between 500 and 800: 1040 gives 800, 900
    // gives 740, and 600 gives 500 rather than 440. With no screen it is 740.
    QCOMPARE(Geometry::maximumImageHeight(available), maxHeight);
    const QSizeF size = Geometry::contentSize(image, available);
    QVERIFY2(qAbs(size.width() - expected.width()) < 0.01 &&
                 qAbs(size.height() - expected.height()) < 0.01,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
}

// The minimum width is 1180 or the toolbar's plus 48, whichever is greater, and the height 520;
// both are then cut to the screen less the frame. A toolbar of 1250 needs 1298, but on a 1024-wide
// screen it gets 1016. The opening size is the content's, raised to that minimum.
void EditorWindowGeometryTest::openingSize_data() {
    QTest::addColumn<QSizeF>("image");
    QTest::addColumn<double>("toolbarWidth");
    QTest::addColumn<OptionalSize>("available");
    QTest::addColumn<QSizeF>("minimum");
    QTest::addColumn<QSizeF>("initial");
    QTest::newRow("every window opens at least 1180 wide")
        << QSizeF(400, 300) << 900.0 << OptionalSize(QSizeF(1920, 1040)) << QSizeF(1180, 520)
        << QSizeF(1180, 540);
    QTest::newRow("a wider toolbar widens the window")
        << QSizeF(400, 300) << 1250.0 << OptionalSize(QSizeF(1920, 1040)) << QSizeF(1298, 520)
        << QSizeF(1298, 540);
    QTest::newRow("1024-wide screen caps the minimum and the width")
        << QSizeF(400, 300) << 1250.0 << OptionalSize(QSizeF(1024, 738)) << QSizeF(1016, 520)
        << QSizeF(1016, 540);
    QTest::newRow("a screen lower than the least height")
        << QSizeF(400, 300) << 900.0 << OptionalSize(QSizeF(800, 480)) << QSizeF(792, 440)
        << QSizeF(792, 440);
    QTest::newRow("scale 2 on 1080p: the frame fits")
        << QSizeF(1920, 1080) << 900.0 << OptionalSize(QSizeF(960, 540)) << QSizeF(952, 500)
        << QSizeF(952, 500);
    QTest::newRow("no screen: the plain rules")
        << QSizeF(400, 300) << 900.0 << OptionalSize() << QSizeF(1180, 520) << QSizeF(1180, 540);
}

void EditorWindowGeometryTest::openingSize() {
    QFETCH(QSizeF, image);
    QFETCH(double, toolbarWidth);
    QFETCH(OptionalSize, available);
    QFETCH(QSizeF, minimum);
    QFETCH(QSizeF, initial);
    QCOMPARE(Geometry::minimumSize(toolbarWidth, available), minimum);
    QCOMPARE(Geometry::initialSize(image, toolbarWidth, available), initial);
}

void EditorWindowGeometryTest::toolbarRows_data() {
    QTest::addColumn<double>("oneRowWidth");
    QTest::addColumn<OptionalSize>("available");
    QTest::addColumn<bool>("twoRows");
    QTest::newRow("1080p at scale 1") << 1160.0 << OptionalSize(QSizeF(1920, 1040)) << false;
    QTest::newRow("1080p at scale 2") << 1160.0 << OptionalSize(QSizeF(960, 510)) << true;
    // The inset and the frame: 1160 + 48 in 1216 - 8.
    QTest::newRow("just fits") << 1160.0 << OptionalSize(QSizeF(1216, 700)) << false;
    QTest::newRow("one point short") << 1160.0 << OptionalSize(QSizeF(1215, 700)) << true;
    QTest::newRow("no screen") << 1160.0 << OptionalSize() << false;
}

void EditorWindowGeometryTest::toolbarRows() {
    QFETCH(double, oneRowWidth);
    QFETCH(OptionalSize, available);
    QFETCH(bool, twoRows);
    QCOMPARE(Geometry::toolbarNeedsTwoRows(oneRowWidth, available), twoRows);
}

void EditorWindowGeometryTest::openingOrigin_data() {
    QTest::addColumn<QList<QPoint>>("taken");
    QTest::addColumn<QPoint>("expected");
    // A 1000 × 600 window in a 1920 × 1040 area below a 40-point panel: with its frame
    // (1008 × 640) centred at (456, 240).
    QTest::newRow("alone: centred") << QList<QPoint>{} << QPoint(456, 240);
    QTest::newRow("elsewhere taken: centred") << QList<QPoint>{{0, 40}} << QPoint(456, 240);
    QTest::newRow("the centre taken: one step on") << QList<QPoint>{{456, 240}} << QPoint(484, 268);
    // The taken places are listed out of order, so the search has to look through the whole list
    // again after a step.
    QTest::newRow("two taken: two steps on")
        << QList<QPoint>{{484, 268}, {456, 240}} << QPoint(512, 296);
    // A step is 28 right and 28 down. After (652, 436) the next would be (680, 464), and 464 + 640
    // is 1104, past the area's bottom at 1080.
    QTest::newRow("a step past the bottom: back to the top left")
        << QList<QPoint>{{456, 240}, {484, 268}, {512, 296}, {540, 324},
                         {568, 352}, {596, 380}, {624, 408}, {652, 436}}
        << QPoint(0, 40);
}

void EditorWindowGeometryTest::openingOrigin() {
    QFETCH(QList<QPoint>, taken);
    QFETCH(QPoint, expected);
    const QRect area(0, 40, 1920, 1040);
    const QPoint origin = Geometry::openingOrigin({1000, 600}, area, taken);
    QCOMPARE(origin, expected);
    QVERIFY(area.contains(QRect(origin, QSize(1000, 600) + Geometry::frameAllowance.toSize())));
    // The window that fills a 1920 × 1080 screen at scale 2 keeps its frame on the screen.
    const QRect scale2(0, 0, 960, 540);
    // Comes to 952 × 500, and to 960 × 540 with the frame, which is the whole screen: only the
    // origin (0, 0) passes.
    const QSize filling = Geometry::initialSize({1920, 1080}, 900, QSizeF(scale2.size())).toSize();
    QVERIFY(scale2.contains(QRect(Geometry::openingOrigin(filling, scale2, {}),
                                  filling + Geometry::frameAllowance.toSize())));
    // A window larger than the area still steps away from the one at its place.
    const QRect small(0, 0, 800, 600);
    // A window of 1180 × 700 overruns an 800 × 600 area wherever it is put, so fitting cannot
    // decide here; the second one must still end up one cascadeStep away from the first.
    const QPoint centred = Geometry::openingOrigin({1180, 700}, small, {});
    QCOMPARE(Geometry::openingOrigin({1180, 700}, small, {centred}),
             centred + QPoint(Geometry::cascadeStep, Geometry::cascadeStep));
}

// An extension is added unless the typed name already ends in one for the format, in capitals or
// in another spelling such as jpeg. It is added, not swapped, so the typed name stays whole:
// shot.png saved as jpg becomes shot.png.jpg.
void EditorWindowGeometryTest::savePath_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<SaveFormat>("format");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "/d/shot" << SaveFormat::png << "/d/shot.png";
    QTest::newRow("the format's") << "/d/shot.png" << SaveFormat::png << "/d/shot.png";
    QTest::newRow("another format's") << "/d/shot.png" << SaveFormat::jpg << "/d/shot.png.jpg";
    QTest::newRow("capitals count") << "/d/shot.JPG" << SaveFormat::jpg << "/d/shot.JPG";
    QTest::newRow("jpeg is jpg") << "/d/shot.jpeg" << SaveFormat::jpg << "/d/shot.jpeg";
    QTest::newRow("tif is tiff") << "/d/shot.tif" << SaveFormat::tiff << "/d/shot.tif";
    // Only what follows the last dot of the file name counts, and only if it belongs to the
    // format; the dot in v1.2 and the folder d.png must not pass for an extension.
    QTest::newRow("dots in the name") << "/d/v1.2 shot" << SaveFormat::heic << "/d/v1.2 shot.heic";
    QTest::newRow("a trailing dot") << "/d/shot." << SaveFormat::webp << "/d/shot.webp";
    QTest::newRow("a dotted folder") << "/d.png/shot" << SaveFormat::pdf << "/d.png/shot.pdf";
}

void EditorWindowGeometryTest::savePath() {
    QFETCH(QString, typed);
    QFETCH(SaveFormat, format);
    QFETCH(QString, written);
    QCOMPARE(pathWithFormatExtension(typed, format), written);
}

QTEST_GUILESS_MAIN(EditorWindowGeometryTest)
#include "tst_editor_window_geometry.moc"
