// HEIC colours checked two ways: through our own decoder, and through libheif's YCbCr planes
// converted here with the BT.601 full-range formulas the encoder writes. A channel swap made
// in both our encoder and our decoder cancels out in a round trip; it cannot hide from the
// second way.
#include "imaging/HeifCodec.h"
#include "imaging/HeifHandles.h"
#include "imaging/ImageEncoding.h"

#include <QPainter>
#include <QTest>

#include <algorithm>

namespace {

// Red, green, blue and white quadrants; the alpha for all of them.
QImage quadrants(int alpha) {
    // The pixels start uninitialised; the four rectangles below cover the whole image, so none
    // stays undefined.
    QImage image(64, 64, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Source writes colour and alpha as given. The default mode would blend the translucent
    // quadrants with the uninitialised pixels beneath.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, 32, 32, QColor(255, 0, 0, alpha));
    painter.fillRect(32, 0, 32, 32, QColor(0, 255, 0, alpha));
    painter.fillRect(0, 32, 32, 32, QColor(0, 0, 255, alpha));
    painter.fillRect(32, 32, 32, 32, QColor(255, 255, 255, alpha));
    return image;
}

// Row by row, in the order the quadrants are painted. Each point is 16 pixels from the nearest
// colour border, away from the blur that lossy coding and coarser chroma cause there. Results are
// matched to these points by index.
const QList<QPoint> centres{{16, 16}, {48, 16}, {16, 48}, {48, 48}};

// The tolerance applies to each channel separately, alpha included, so errors in different
// channels don't add up.
bool near(const QColor& actual, const QColor& expected, int tolerance) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance &&
           std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

QString describe(const QColor& colour) {
    return QStringLiteral("(%1,%2,%3,%4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

// The colours at the centres, read from libheif's own planes without its RGB conversion.
QList<QColor> throughPlanes(const QByteArray& heic) {
    // The read below makes no copy, so the context refers to the caller's bytes; they outlive it,
    // as the context is local to this function.
    const Heif::Context context(heif_context_alloc());
    if (Heif::failed(heif_context_read_from_memory_without_copy(context.get(), heic.constData(),
                                                                size_t(heic.size()), nullptr)))
        return {};
    heif_image_handle* handlePointer = nullptr;
    if (Heif::failed(heif_context_get_primary_image_handle(context.get(), &handlePointer)))
        return {};
    // Wrapped as soon as the call has succeeded, so the later early returns release it. The
    // decoded image is handled the same way.
    const Heif::ImageHandle handle(handlePointer);
    heif_image* imagePointer = nullptr;
    // An undefined chroma format leaves the choice to libheif, so the code must ask below which
    // layout it got.
    if (Heif::failed(heif_decode_image(handle.get(), &imagePointer, heif_colorspace_YCbCr,
                                       heif_chroma_undefined, nullptr)))
        return {};
    const Heif::Image image(imagePointer);
    const bool subsampled = heif_image_get_chroma_format(image.get()) == heif_chroma_420;
    // Rows may be padded, so each plane is indexed with its own stride and not with the image
    // width.
    int strideY = 0, strideCb = 0, strideCr = 0, strideA = 0;
    const uint8_t* y = heif_image_get_plane_readonly(image.get(), heif_channel_Y, &strideY);
    const uint8_t* cb = heif_image_get_plane_readonly(image.get(), heif_channel_Cb, &strideCb);
    const uint8_t* cr = heif_image_get_plane_readonly(image.get(), heif_channel_Cr, &strideCr);
    const uint8_t* a =
        heif_image_has_channel(image.get(), heif_channel_Alpha)
            ? heif_image_get_plane_readonly(image.get(), heif_channel_Alpha, &strideA)
            : nullptr;
    QList<QColor> colours;
    for (const QPoint& p : centres) {
        // In 4:2:0 the chroma planes are half as wide and half as high: the centre (48, 16) is
        // read at (24, 8). Luma and alpha stay at full size.
        const int cx = subsampled ? p.x() / 2 : p.x();
        const int cy = subsampled ? p.y() / 2 : p.y();
        const double luma = y[p.y() * strideY + p.x()];
        // Chroma is stored with 128 as its zero point, so grey gives 0 here and in the next line.
        const double blue = cb[cy * strideCb + cx] - 128.0;
        const double red = cr[cy * strideCr + cx] - 128.0;
        const auto channel = [](double value) { return std::clamp(int(value + 0.5), 0, 255); };
        // Pure red is stored as about Y 76, Cb 85, Cr 255. Then red is 76 + 1.402 * 127 = 254,
        // green 76 + 14.8 - 90.7 = 0, and blue 76 - 76.2, just below zero, which ends as 0.
        // Without an alpha plane the colour counts as opaque.
        colours.append(QColor(channel(luma + 1.402 * red),
                              channel(luma - 0.344136 * blue - 0.714136 * red),
                              channel(luma + 1.772 * blue), a ? a[p.y() * strideA + p.x()] : 255));
    }
    return colours;
}

} // namespace

class HeicColoursTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quadrantsKeepTheirColours_data() {
        QTest::addColumn<int>("alpha");
        // The opaque row needs 255 back whether or not an alpha plane was written; the translucent
        // one needs the 128 to survive.
        QTest::newRow("opaque") << 255;
        QTest::newRow("translucent") << 128;
    }

    void quadrantsKeepTheirColours() {
        QFETCH(int, alpha);
        const QImage source = quadrants(alpha);
        const auto heic = encodeImage(source, SaveFormat::heic, 1.0);
        QVERIFY(heic.has_value());

        const QList<QColor> planes = throughPlanes(*heic);
        // throughPlanes returns an empty list when libheif fails, so this reports the failure and
        // protects planes[i] below.
        QCOMPARE(planes.size(), centres.size());
        const auto decoded = decodeHeif(*heic, qint64(1) << 30);
        // Must come before std::get, which throws when the variant holds the other alternative.
        QVERIFY(std::holds_alternative<QImage>(decoded));
        const QImage ours = std::get<QImage>(decoded).convertToFormat(QImage::Format_ARGB32);
        // The expected colour is read from the source, so both ways are held to the same input. A
        // swap of red and blue would be off by 255 in the red quadrant, far beyond the tolerance
        // of 12.
        for (qsizetype i = 0; i < centres.size(); ++i) {
            const QColor expected = source.pixelColor(centres[i]);
            QVERIFY2(
                near(planes[i], expected, 12),
                qPrintable(describe(planes[i]) + " from the planes, not " + describe(expected)));
            QVERIFY2(near(ours.pixelColor(centres[i]), expected, 12),
                     qPrintable(describe(ours.pixelColor(centres[i])) + " decoded, not " +
                                describe(expected)));
        }
    }
};

QTEST_GUILESS_MAIN(HeicColoursTest)
#include "tst_heic_colours.moc"
