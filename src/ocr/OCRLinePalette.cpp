/*
 * Finds a line's text and background colours by sorting pixels into brightness buckets.
 * OCRLinePalette::sample takes one Sample from inside the line and one from four bands around it;
 * the fullest bucket of the bands gives the background, and the inner bucket farthest from it in
 * brightness gives the text. The background must be settled first, as the text is chosen against
 * it. Colours too close together are replaced by black or white text.
 */
#include "ocr/OCRLinePalette.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kBucketCount = 16;
// Pixels with alpha at or below this are skipped; in bytes, 12 and under.
constexpr double kOpaqueAlpha = 0.05;
// With fewer ring pixels than this, the background comes from the line's inside.
constexpr int kLeastRingTotal = 12;
constexpr double kContrastFloor = 0.18;

// Running sums of the colours in one brightness range. mean() divides by count, so it may be
// called only on a bucket that is not empty.
struct Bucket {
    double red = 0;
    double green = 0;
    double blue = 0;
    int count = 0;

    [[nodiscard]] RGBAColor mean() const { return {red / count, green / count, blue / count, 1}; }
};

struct Sample {
    std::array<Bucket, kBucketCount> buckets{};
    int total = 0;

    // Adds sums and counts rather than means, so each pixel weighs the same whichever band it came
    // from.
    void add(const Sample& other) {
        for (int i = 0; i < kBucketCount; ++i) {
            buckets[size_t(i)].red += other.buckets[size_t(i)].red;
            buckets[size_t(i)].green += other.buckets[size_t(i)].green;
            buckets[size_t(i)].blue += other.buckets[size_t(i)].blue;
            buckets[size_t(i)].count += other.buckets[size_t(i)].count;
        }
        total += other.total;
    }
};

double brightness(const RGBAColor& c) {
    return 0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue;
}

void addSample(Sample& sample, double red, double green, double blue) {
    const double luminance = 0.2126 * red + 0.7152 * green + 0.0722 * blue;
    // The factor 16 goes with kBucketCount. Luminance 0.5 lands in bucket 8, and full white, which
    // would give 16, is held in bucket 15.
    Bucket& bucket = sample.buckets[size_t(std::min(kBucketCount - 1, int(luminance * 16)))];
    bucket.red += red;
    bucket.green += green;
    bucket.blue += blue;
    ++bucket.count;
    ++sample.total;
}

// Pixels of the rectangle (bottom-left coordinates) as stored premultiplied components;
// nearly transparent pixels are left out. Converts only the cropped part.
std::optional<Sample> sampleRegion(const QImage& image, const YUpRect& rect) {
    const QPointF topLeft = toYDown(YUpPoint{rect.minX, rect.maxY}, image.height());
    const QPointF bottomRight = toYDown(YUpPoint{rect.maxX, rect.minY}, image.height());
    const double left = std::floor(topLeft.x());
    const double top = std::floor(topLeft.y());
    const double right = std::ceil(bottomRight.x());
    const double bottom = std::ceil(bottomRight.y());
    // Clamped to just outside the image before the conversion to int, so far-off coordinates
    // cannot overflow. QRect's second point is inclusive, hence the - 1.
    const QRect pixels = QRect(QPoint(int(std::max(left, -1.0)), int(std::max(top, -1.0))),
                               QPoint(int(std::min(right, double(image.width()) + 1)) - 1,
                                      int(std::min(bottom, double(image.height()) + 1)) - 1))
                             .intersected(image.rect());
    if (pixels.width() < 1 || pixels.height() < 1)
        return std::nullopt;
    const QImage crop = image.copy(pixels).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (crop.isNull())
        return std::nullopt;
    Sample sample;
    for (int y = 0; y < crop.height(); ++y) {
        const uchar* row = crop.constScanLine(y);
        for (int x = 0; x < crop.width(); ++x) {
            const uchar* p = row + 4 * x;
            if (p[3] / 255.0 <= kOpaqueAlpha)
                continue;
            addSample(sample, p[0] / 255.0, p[1] / 255.0, p[2] / 255.0);
        }
    }
    return sample;
}

// On equal counts the darker bucket wins, as it comes first. None when the sample is empty.
std::optional<RGBAColor> dominantColor(const Sample& sample) {
    const Bucket* best = nullptr;
    for (const Bucket& bucket : sample.buckets)
        if (bucket.count > 0 && (!best || bucket.count > best->count))
            best = &bucket;
    if (!best)
        return std::nullopt;
    return best->mean();
}

RGBAColor blackOrWhiteAgainst(const RGBAColor& background) {
    return brightness(background) > 0.5 ? RGBAColor{0, 0, 0, 1} : RGBAColor{1, 1, 1, 1};
}

} // namespace

std::optional<OCRLinePalette> OCRLinePalette::sample(const QImage& image, const OCRLine& line) {
    const YUpRect& r = line.rect;
    const double w = r.width();
    const double h = r.height();
    const YUpRect imageRect{0, 0, double(image.width()), double(image.height())};

    const YUpRect inset{r.minX + 0.04 * w, r.minY + 0.18 * h, r.maxX - 0.04 * w, r.maxY - 0.18 * h};
    const std::optional<YUpRect> inner = intersection(integral(inset), imageRect);
    if (!inner || inner->width() < 2 || inner->height() < 2)
        return std::nullopt;
    const std::optional<Sample> innerSample = sampleRegion(image, *inner);
    if (!innerSample || innerSample->total < 1)
        return std::nullopt;

    const double t = std::clamp(0.35 * h, 3.0, 12.0);
    const YUpRect bands[] = {
        YUpRect::fromOriginAndSize(r.minX, r.maxY, w, t),
        YUpRect::fromOriginAndSize(r.minX, r.minY - t, w, t),
        YUpRect::fromOriginAndSize(r.minX - t, r.minY, t, h),
        YUpRect::fromOriginAndSize(r.maxX, r.minY, t, h),
    };
    Sample ring;
    for (const YUpRect& band : bands) {
        // Bands at the image's border are cut to it, and those left under a pixel wide or high are
        // skipped.
        const std::optional<YUpRect> inside = intersection(band, imageRect);
        if (!inside || inside->width() < 1 || inside->height() < 1)
            continue;
        if (const std::optional<Sample> bandSample = sampleRegion(image, *inside))
            ring.add(*bandSample);
    }

    std::optional<RGBAColor> background;
    if (ring.total >= kLeastRingTotal)
        background = dominantColor(ring);
    if (!background)
        background = dominantColor(*innerSample);
    if (!background)
        return std::nullopt;

    // Ignores stray pixels: 1025 sampled pixels ask for 20 in a bucket, and small samples for 2.
    // Being at least 2, it also keeps empty buckets away from mean().
    const int leastCount = std::max(2, int(0.02 * innerSample->total));
    const double backgroundBrightness = brightness(*background);
    std::optional<RGBAColor> text;
    double farthest = 0;
    for (const Bucket& bucket : innerSample->buckets) {
        if (bucket.count < leastCount)
            continue;
        const RGBAColor mean = bucket.mean();
        const double distance = std::abs(brightness(mean) - backgroundBrightness);
        // Strictly greater, so a bucket as bright as the background never becomes the text; if
        // nothing else is found, text stays unset and black or white is used.
        if (distance > farthest) {
            farthest = distance;
            text = mean;
        }
    }
    RGBAColor textColor = text.value_or(blackOrWhiteAgainst(*background));
    // A background of brightness 0.9 with text of 0.8 differs by 0.1 only, so the text becomes
    // black.
    if (std::abs(brightness(textColor) - backgroundBrightness) < kContrastFloor)
        textColor = blackOrWhiteAgainst(*background);
    textColor.alpha = 1;
    background->alpha = 1;
    return OCRLinePalette{textColor, *background};
}
