#include "editor/FlattenedImage.h"

#include "annotation/EditorDocument.h"

#include <QTest>

namespace {

// Every pixel tells where it came from (y down): a crop or a turn that lands one pixel off,
// or mirrors instead of turning, changes the colours the test compares.
QColor sourceColor(int x, int y) {
    return QColor(10 * x, 15 * y, 128);
}

QImage labelledSource(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, sourceColor(x, y));
    return image;
}

// The first few pixels that differ, for the failure message.
QString differences(const QImage& actual, const QImage& expected) {
    QStringList found;
    for (int y = 0; y < expected.height() && found.size() < 8; ++y)
        for (int x = 0; x < expected.width() && found.size() < 8; ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                found << QStringLiteral("(%1,%2) %3 not %4")
                             .arg(x)
                             .arg(y)
                             .arg(actual.pixelColor(x, y).name(QColor::HexArgb),
                                  expected.pixelColor(x, y).name(QColor::HexArgb));
    return found.join(QStringLiteral("; "));
}

} // namespace

class FlattenedImageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void croppedTurnedDocumentWithAnOutline() {
        EditorDocument document(labelledSource(20, 16));
        // Source columns 3..14 and, y down, rows 4..13: a 12 by 10 picture.
        QVERIFY(document.setCropRect({3, 2, 15, 12}, false));
        document.rotate(true);
        QCOMPARE(document.displaySize(), QSizeF(10, 12));

        // An outline on whole-pixel edges, 2 pixels wide, so it covers whole pixels: one
        // pixel on either side of each edge. (Qt draws pens of 1 pixel or less with its
        // cosmetic stroker, whose corners are soft.)
        Annotation outline(Annotation::Kind::rectangle, {1, 1}, {5, 4});
        outline.setColor(Qt::red);
        outline.setLineWidth(2);
        outline.setOpacity(1);
        outline.setFillOpacity(0);
        outline.setCornerRadius(0);
        document.setAnnotations({outline});

        const std::optional<QImage> flattened = renderFlattenedImage(document);
        QVERIFY(flattened);
        QVERIFY(document.hasCachedDisplayImage());

        // Turned clockwise: display pixel (x, y) shows cropped pixel (y, 9 - x).
        QImage expected(10, 12, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 10; ++x)
                expected.setPixelColor(x, y, sourceColor(3 + y, 4 + 9 - x));
        // The outline fills display columns 0..5 and rows 7..11 (y down) but for its inside,
        // columns 2 and 3 of row 9.
        for (int y = 7; y <= 11; ++y)
            for (int x = 0; x <= 5; ++x)
                if (y != 9 || x < 2 || x > 3)
                    expected.setPixelColor(x, y, Qt::red);

        QCOMPARE(flattened->format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(flattened->size(), expected.size());
        QVERIFY2(*flattened == expected, qPrintable(differences(*flattened, expected)));
    }

    // A source that carries a pixel ratio (a file named "@2x", an image from a high-density
    // screen) still flattens one annotation pixel to one image pixel.
    void pixelRatioOfTheSourceIsIgnored_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("2") << 2.0;
        QTest::newRow("1.25") << 1.25;
    }

    void pixelRatioOfTheSourceIsIgnored() {
        QFETCH(double, ratio);
        Annotation block(Annotation::Kind::rectangle, {2, 3}, {8, 7});
        block.setColor(Qt::red);
        block.setFillOpacity(1);
        const auto flattenedFrom = [&](double sourceRatio) {
            QImage source = labelledSource(20, 16);
            source.setDevicePixelRatio(sourceRatio);
            EditorDocument document(source);
            document.setAnnotations({block});
            return renderFlattenedImage(document).value_or(QImage());
        };
        const QImage expected = flattenedFrom(1);
        const QImage flattened = flattenedFrom(ratio);
        QCOMPARE(expected.pixelColor(5, 16 - 1 - 5), QColor(Qt::red));
        QCOMPARE(flattened.size(), expected.size());
        QVERIFY2(flattened == expected, qPrintable(differences(flattened, expected)));
        QCOMPARE(flattened.devicePixelRatio(), 1.0);
    }

    void emptyDocumentGivesNothing() {
        const EditorDocument document{QImage()};
        QCOMPARE(renderFlattenedImage(document), std::nullopt);
    }
};

QTEST_MAIN(FlattenedImageTest)
#include "tst_flattened_image.moc"
