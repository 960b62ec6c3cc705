/*
 * Renders toolbar icons to images and inspects single pixels, with no reference pictures to
 * compare against. One list of named icons feeds the colour test, which scans whole images, while
 * the orientation test probes chosen points given in a 22-unit box whose y axis points up. Both
 * render at the shared ratio of 4, which the point-to-pixel conversion depends on as well. The
 * last test covers the pixmap cache and tells a reused pixmap from a newly rendered one by its
 * cache key.
 */
#include "editor/toolbar/ToolbarIcons.h"

#include <QTest>

Q_DECLARE_METATYPE(ToolbarIcon)

namespace {

constexpr qreal ratio = 4;
// Three clearly different channels, so a channel mix-up shows: swapping red and blue would give an
// error of 170 + 170 = 340, where the colour test allows 9.
const QColor tint(30, 144, 200);

// Pairs each icon with a readable row name. The names are matched by position alone, so both lists
// must keep the order of the values they label.
QList<std::pair<QString, ToolbarIcon>> everyIcon() {
    // Indexed by raw tool value, from 0 for select to 13 for emoji. The lookup's result is
    // dereferenced unchecked, so the list must not run past the valid raw values.
    static const QStringList tools{"select",   "rectangle", "ellipse",   "line",      "arrow",
                                   "freehand", "text",      "highlight", "spotlight", "mosaic",
                                   "step",     "watermark", "crop",      "emoji"};
    // Must hold at least actionIconCount names, since the loop below runs to that count and not to
    // the list's size.
    static const QStringList actions{"ocr",        "translate",   "zoomOut",   "zoomIn", "fit",
                                     "rotateLeft", "rotateRight", "saveLocal", "pin",    "undo",
                                     "redo",       "cancel",      "check"};
    QList<std::pair<QString, ToolbarIcon>> icons;
    for (int raw = 0; raw < tools.size(); ++raw)
        icons.append({QStringLiteral("tool ") + tools[raw], *editorCanvasToolFromRaw(raw)});
    for (int number = 0; number < actionIconCount; ++number)
        icons.append({QStringLiteral("action ") + actions[number], ActionIcon(number)});
    return icons;
}

// The alpha at a point of the y-up design box.
int alphaAt(const QImage& image, QPointF designed) {
    // Flips y and scales: the point (5, 14) becomes pixel (20, 32), as (22 - 14) * 4 = 32. A point
    // needs x below 22 and y above 0, because y = 0 would land on row 88, one past the last.
    const QPoint pixel(qFloor(designed.x() * ratio), qFloor((22 - designed.y()) * ratio));
    return qAlpha(image.pixel(pixel));
}

} // namespace

class ToolbarIconsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawnInOneColourOnly_data() {
        QTest::addColumn<ToolbarIcon>("icon");
        for (const auto& [name, icon] : everyIcon())
            QTest::newRow(qPrintable(name)) << icon;
    }
    void drawnInOneColourOnly() {
        QFETCH(ToolbarIcon, icon);
        // ARGB32 stores colours not multiplied by alpha, so half-covered edge pixels can be
        // compared with the tint directly.
        const QImage image =
            renderToolbarIcon(icon, tint, ratio).convertToFormat(QImage::Format_ARGB32);
        // 22 design units at ratio 4 make 88 pixels a side.
        QCOMPARE(image.size(), QSize(88, 88));
        QCOMPARE(image.devicePixelRatio(), ratio);

        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Faint edge pixels lose precision when un-premultiplied.
                if (qAlpha(pixel) < 64)
                    continue;
                // Adds 1 for a fully opaque pixel and 0 otherwise.
                opaque += qAlpha(pixel) == 255;
                // The three channel differences are summed, so 9 is the limit for the whole pixel:
                // (33,147,203) just passes.
                const int error = qAbs(qRed(pixel) - tint.red()) +
                                  qAbs(qGreen(pixel) - tint.green()) +
                                  qAbs(qBlue(pixel) - tint.blue());
                QVERIFY2(
                    error <= 9,
                    qPrintable(
                        QStringLiteral("(%1,%2) is %3").arg(x).arg(y).arg(QColor(pixel).name())));
            }
        }
        // Without this an empty image would pass, since the loop skips faint pixels and would have
        // nothing to compare.
        QVERIFY2(opaque > 40, "the glyph should have solid strokes");
    }

    // Points where a glyph drawn upside down, mirrored or with an arc of the wrong sense
    // differs from the designed one (design coordinates, y upwards).
    void orientation_data() {
        QTest::addColumn<ToolbarIcon>("icon");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inked");

        // QTest wants each cell in exactly the column's type. These constants, and the
        // ToolbarIcon(...) wrappers further down, turn plain enum values into that type.
        const ToolbarIcon undo = ActionIcon::undo;
        const ToolbarIcon redo = ActionIcon::redo;
        const ToolbarIcon emoji = EditorCanvasTool::emoji;
        const ToolbarIcon translate = ActionIcon::translate;
        // This point and the next mirror each other about the middle, x = 11 (22 - 5 = 17). One
        // must be inked and the other empty, so a mirrored glyph fails both rows.
        QTest::newRow("undo: head tip at the left") << undo << QPointF(5, 14) << true;
        QTest::newRow("undo: nothing at the right") << undo << QPointF(17, 14) << false;
        QTest::newRow("undo: hook bulges right") << undo << QPointF(17.2, 10) << true;
        QTest::newRow("undo: not left") << undo << QPointF(9.2, 10) << false;
        QTest::newRow("redo: head tip at the right") << redo << QPointF(17, 14) << true;
        // The redo points are the undo points reflected: 22 - 17.2 = 4.8 here, and 22 - 9.2 = 12.8
        // in the next row.
        QTest::newRow("redo: hook bulges left") << redo << QPointF(4.8, 10) << true;
        QTest::newRow("redo: not right") << redo << QPointF(12.8, 10) << false;
        QTest::newRow("emoji: mouth in the lower half") << emoji << QPointF(11, 6.3) << true;
        QTest::newRow("emoji: no frown above the lips") << emoji << QPointF(11, 13.1) << false;
        QTest::newRow("emoji: left eye up") << emoji << QPointF(8.2, 13) << true;
        QTest::newRow("translate: cut-out is transparent")
            << translate << QPointF(9, 11.5) << false;
        QTest::newRow("translate: back card above the cut") << translate << QPointF(9, 17) << true;
        QTest::newRow("translate: front card") << translate << QPointF(2.8, 8) << true;
        QTest::newRow("rotate left: arc through the bottom")
            << ToolbarIcon(ActionIcon::rotateLeft) << QPointF(11, 4.3) << true;
        QTest::newRow("rotate left: open at the top")
            << ToolbarIcon(ActionIcon::rotateLeft) << QPointF(11, 15.9) << false;
        QTest::newRow("rotate left: head at the upper left")
            << ToolbarIcon(ActionIcon::rotateLeft) << QPointF(7.77, 18.17) << true;
        // The rotate-left head point reflected, 22 - 7.77 = 14.23, at the same height.
        QTest::newRow("rotate right: head at the upper right")
            << ToolbarIcon(ActionIcon::rotateRight) << QPointF(14.23, 18.17) << true;
        QTest::newRow("rotate right: open at the top")
            << ToolbarIcon(ActionIcon::rotateRight) << QPointF(11, 15.9) << false;
        QTest::newRow("watermark: drop's round bottom")
            << ToolbarIcon(EditorCanvasTool::watermark) << QPointF(11, 3.3) << true;
        QTest::newRow("watermark: gleam lower left")
            << ToolbarIcon(EditorCanvasTool::watermark) << QPointF(9.0, 6.73) << true;
        QTest::newRow("watermark: no gleam upper left")
            << ToolbarIcon(EditorCanvasTool::watermark) << QPointF(9.0, 11.47) << false;
        QTest::newRow("select: cursor tip at the top left")
            << ToolbarIcon(EditorCanvasTool::select) << QPointF(5.5, 18.5) << true;
        QTest::newRow("select: nothing at the bottom left")
            << ToolbarIcon(EditorCanvasTool::select) << QPointF(5.5, 3.5) << false;
        QTest::newRow("save: tray at the bottom")
            << ToolbarIcon(ActionIcon::saveLocal) << QPointF(11, 4.5) << true;
        QTest::newRow("save: tray open at the top")
            << ToolbarIcon(ActionIcon::saveLocal) << QPointF(4, 13) << false;
    }
    void orientation() {
        QFETCH(ToolbarIcon, icon);
        QFETCH(QPointF, point);
        QFETCH(bool, inked);
        const QImage image = renderToolbarIcon(icon, Qt::black, ratio);
        // The two limits leave a gap on purpose of clarity: an alpha of 60 fails whether ink is
        // expected or not, so a probe must sit well inside a stroke or well clear of it.
        const int alpha = alphaAt(image, point);
        if (inked)
            QVERIFY2(alpha >= 128, qPrintable(QString::number(alpha)));
        else
            QVERIFY2(alpha <= 16, qPrintable(QString::number(alpha)));
    }

    void cacheKeepsRatioAndColourApart() {
        ToolbarIconCache cache;
        const ToolbarIcon icon = EditorCanvasTool::arrow;
        // Copies of a QPixmap share its cache key, while a new rendering gets a new one. Equal
        // keys therefore prove that the stored pixmap came back, not just one that looks the same.
        const QPixmap atTwo = cache.pixmap(icon, tint, 2);
        QCOMPARE(atTwo.devicePixelRatio(), 2.0);
        QCOMPARE(atTwo.size(), QSize(44, 44));
        QCOMPARE(cache.pixmap(icon, tint, 2).cacheKey(), atTwo.cacheKey());
        // Only the colour's alpha differs: the caller applies it as opacity.
        QColor faint = tint;
        faint.setAlpha(100);
        QCOMPARE(cache.pixmap(icon, faint, 2).cacheKey(), atTwo.cacheKey());

        // Asked for after ratio 2 with the same icon and colour: a cache that ignored the ratio
        // would hand back the 44-pixel pixmap.
        const QPixmap atOne = cache.pixmap(icon, tint, 1);
        QCOMPARE(atOne.devicePixelRatio(), 1.0);
        QCOMPARE(atOne.size(), QSize(22, 22));
        const QPixmap red = cache.pixmap(icon, Qt::red, 2);
        QVERIFY(red.cacheKey() != atTwo.cacheKey());
        // At ratio 2 pixel (35, 8) is the design point (17.5, 18), where the arrow has ink. rgb()
        // drops alpha, so this checks the colour alone and shows that the red request was really
        // drawn in red.
        QCOMPARE(red.toImage().pixelColor(35, 8).rgb(), QColor(Qt::red).rgb());
        // Same colour and ratio with another icon, the remaining part of the key.
        QVERIFY(cache.pixmap(EditorCanvasTool::line, tint, 2).cacheKey() != atTwo.cacheKey());
    }
};

QTEST_MAIN(ToolbarIconsTest)
#include "tst_toolbar_icons.moc"
