#include "annotation/MosaicFilter.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <vector>

namespace {

constexpr int channels = 4;

// Filters work on four bytes a pixel with premultiplied (or no) alpha, so averages of
// translucent pixels keep their colour. Anything else is converted once.
QImage workingImage(const QImage& source) {
    switch (source.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return source;
    default:
        return source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
}

// A header over the image's own pixels: OpenCV reads and writes them in place.
cv::Mat constMatOver(const QImage& image) {
    return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                   static_cast<size_t>(image.bytesPerLine()));
}

cv::Mat matOver(QImage& image) {
    return cv::Mat(image.height(), image.width(), CV_8UC4, image.bits(),
                   static_cast<size_t>(image.bytesPerLine()));
}

// Runs one filter from a working copy of the source into a fresh image of the same size and
// format; any failure inside OpenCV (or out of memory) gives no image.
template <typename Filter>
std::optional<QImage> filterInto(const QImage& source, Filter&& filter) {
    if (source.isNull()) {
        return std::nullopt;
    }
    try {
        const QImage input = workingImage(source);
        QImage output(input.size(), input.format());
        if (input.isNull() || output.isNull()) {
            return std::nullopt;
        }
        cv::Mat target = matOver(output);
        const uchar* const targetData = target.data;
        filter(constMatOver(input), target);
        if (target.data != targetData) {
            return std::nullopt; // OpenCV reallocated: the image never received the pixels
        }
        return output;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// First block edge at or after 0 for a grid whose edges include `origin`.
int gridPhase(int origin, int block) { return origin % block; }

// Spans [begin, end) of a grid with the given phase, cut to [0, length).
template <typename Visit> void forEachSpan(int length, int phase, int block, Visit&& visit) {
    int begin = 0;
    int end = phase > 0 ? phase : block;
    while (begin < length) {
        visit(begin, std::min(end, length));
        begin = end;
        end += block;
    }
}

void pixellateInto(const cv::Mat& input, cv::Mat& output, int block) {
    const int width = input.cols;
    const int height = input.rows;
    // In y-up terms the edges run through floor(H/2); counted from the top that is the row
    // ceil(H/2).
    const int columnPhase = gridPhase(width / 2, block);
    const int rowPhase = gridPhase((height + 1) / 2, block);

    cv::Mat columnSums;
    std::vector<uchar> bandRow(static_cast<size_t>(width) * channels);
    forEachSpan(height, rowPhase, block, [&](int top, int bottom) {
        cv::reduce(input.rowRange(top, bottom), columnSums, 0, cv::REDUCE_SUM, CV_32S);
        const auto* sums = columnSums.ptr<int32_t>(0);
        const int64_t rows = bottom - top;
        forEachSpan(width, columnPhase, block, [&](int left, int right) {
            std::array<int64_t, channels> total{};
            for (int x = left; x < right; ++x) {
                for (int c = 0; c < channels; ++c) {
                    total[c] += sums[x * channels + c];
                }
            }
            const int64_t count = rows * (right - left);
            std::array<uchar, channels> average{};
            for (int c = 0; c < channels; ++c) {
                average[c] = static_cast<uchar>((total[c] + count / 2) / count);
            }
            for (int x = left; x < right; ++x) {
                std::memcpy(&bandRow[static_cast<size_t>(x) * channels], average.data(),
                            channels);
            }
        });
        for (int y = top; y < bottom; ++y) {
            std::memcpy(output.ptr(y), bandRow.data(), bandRow.size());
        }
    });
}

// Below this radius the blur runs at full size; above it the image is reduced first so the
// kernel stays a few dozen taps whatever the radius (a radius of 40 at full size would be a
// 241-tap kernel over a 5K image).
constexpr int reducedBlurFromRadius = 6;

void blurInto(const cv::Mat& input, cv::Mat& output, int radius) {
    const double sigma = radius;
    const int factor = radius / 3;
    if (radius < reducedBlurFromRadius || factor < 2) {
        cv::GaussianBlur(input, output, cv::Size(), sigma, sigma, cv::BORDER_REPLICATE);
        return;
    }
    // Area reduction spreads a pixel over a box of `factor` pixels (variance (f^2 - 1) / 12),
    // the bilinear enlargement over a tent of 2 * factor (variance f^2 / 6); the small blur
    // supplies the rest of the variance, in reduced pixels.
    const double f = factor;
    const double remaining = sigma * sigma - (f * f - 1) / 12 - f * f / 6;
    const double smallSigma = std::sqrt(std::max(remaining, 0.25)) / f;
    const cv::Size smallSize((input.cols + factor - 1) / factor,
                             (input.rows + factor - 1) / factor);
    cv::Mat reduced;
    cv::resize(input, reduced, smallSize, 0, 0, cv::INTER_AREA);
    cv::GaussianBlur(reduced, reduced, cv::Size(), smallSigma, smallSigma, cv::BORDER_REPLICATE);
    cv::resize(reduced, output, output.size(), 0, 0, cv::INTER_LINEAR);
}

} // namespace

std::optional<int> roundedMosaicStrength(double intensity) {
    if (!std::isfinite(intensity)) {
        return std::nullopt;
    }
    constexpr double bound = 1e9;
    return static_cast<int>(std::round(std::clamp(intensity, -bound, bound)));
}

int clampedPixellateBlock(int blockSize, QSize imageSize) {
    const int largerSide = std::max(imageSize.width(), imageSize.height());
    return std::max(2, std::min(blockSize, largerSide));
}

int clampedBlurRadius(int radius) { return std::clamp(radius, 1, 200); }

std::optional<QImage> pixellateImage(const QImage& source, int blockSize) {
    const int block = clampedPixellateBlock(blockSize, source.size());
    return filterInto(source,
                      [block](const cv::Mat& in, cv::Mat& out) { pixellateInto(in, out, block); });
}

std::optional<QImage> blurImage(const QImage& source, int radius) {
    const int clamped = clampedBlurRadius(radius);
    return filterInto(source,
                      [clamped](const cv::Mat& in, cv::Mat& out) { blurInto(in, out, clamped); });
}
