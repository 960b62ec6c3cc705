// The mosaic's filters over OpenCV, built into the mosaic engine library (and, for tests, into
// the program itself).
#include "annotation/MosaicEngine.h"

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

// Runs one filter from the source's own pixels (converted first only when its format needs
// it) into a fresh image of the same size; any failure inside OpenCV (or out of memory)
// gives no image.
template <typename Filter> std::optional<QImage> filterInto(const QImage& source, Filter&& filter) {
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

using Pixel = std::array<uchar, channels>;

struct Span {
    int begin;
    int end;
};

// The spans of a grid of `block` with an edge at `phase`, cut to [0, length).
std::vector<Span> gridSpans(int length, int phase, int block) {
    std::vector<Span> spans;
    int begin = 0;
    int end = phase > 0 ? phase : block;
    while (begin < length) {
        spans.push_back({begin, std::min(end, length)});
        begin = end;
        end += block;
    }
    return spans;
}

// Calls visit(band, rows, averages) for every band of blocks, with the average pixel of each
// block of the band in `columns` order. Blocks cut by the border average the pixels they
// hold. Bands run in parallel (visit must only touch its own band's output): besides the
// arithmetic, this spreads the first writes into a fresh 5K image, which cost more than the
// filtering itself on some virtual machines, over several cores.
template <typename Visit>
void forEachBlockBand(const cv::Mat& input, const std::vector<Span>& columns,
                      const std::vector<Span>& rows, Visit&& visit) {
    const auto bandCount = static_cast<int>(rows.size());
    cv::parallel_for_(cv::Range(0, bandCount), [&](const cv::Range& bands) {
        cv::Mat columnSums;
        std::vector<Pixel> averages(columns.size());
        for (int band = bands.start; band < bands.end; ++band) {
            const Span rowSpan = rows[static_cast<size_t>(band)];
            cv::reduce(input.rowRange(rowSpan.begin, rowSpan.end), columnSums, 0, cv::REDUCE_SUM,
                       CV_32S);
            const auto* sums = columnSums.ptr<int32_t>(0);
            const int64_t height = rowSpan.end - rowSpan.begin;
            for (size_t i = 0; i < columns.size(); ++i) {
                std::array<int64_t, channels> total{};
                for (int x = columns[i].begin; x < columns[i].end; ++x) {
                    for (int c = 0; c < channels; ++c) {
                        total[c] += sums[x * channels + c];
                    }
                }
                const int64_t count = height * (columns[i].end - columns[i].begin);
                for (int c = 0; c < channels; ++c) {
                    averages[i][c] = static_cast<uchar>((total[c] + count / 2) / count);
                }
            }
            visit(static_cast<size_t>(band), rowSpan, averages);
        }
    });
}

void pixellateInto(const cv::Mat& input, cv::Mat& output, int block) {
    // In y-up terms the edges run through floor(H/2); counted from the top that is the row
    // ceil(H/2).
    const std::vector<Span> columns = gridSpans(input.cols, (input.cols / 2) % block, block);
    const std::vector<Span> rows = gridSpans(input.rows, ((input.rows + 1) / 2) % block, block);
    forEachBlockBand(input, columns, rows,
                     [&](size_t, Span rowSpan, const std::vector<Pixel>& averages) {
                         std::vector<uchar> bandRow(static_cast<size_t>(input.cols) * channels);
                         for (size_t i = 0; i < columns.size(); ++i) {
                             for (int x = columns[i].begin; x < columns[i].end; ++x) {
                                 std::memcpy(&bandRow[static_cast<size_t>(x) * channels],
                                             averages[i].data(), channels);
                             }
                         }
                         for (int y = rowSpan.begin; y < rowSpan.end; ++y) {
                             std::memcpy(output.ptr(y), bandRow.data(), bandRow.size());
                         }
                     });
}

// One pixel per block of `factor` from the top-left corner: an exact area reduction. The
// whole blocks go through OpenCV's integer-factor reduction; the last, partial column and row
// of blocks (when the size is no multiple) are averaged apart, since OpenCV's reduction for
// other ratios is several times slower.
cv::Mat reduceByBlocks(const cv::Mat& input, int factor) {
    const std::vector<Span> columns = gridSpans(input.cols, 0, factor);
    const std::vector<Span> rows = gridSpans(input.rows, 0, factor);
    cv::Mat reduced(static_cast<int>(rows.size()), static_cast<int>(columns.size()), CV_8UC4);
    const int wholeColumns = input.cols / factor;
    const int wholeRows = input.rows / factor;
    if (wholeColumns > 0 && wholeRows > 0) {
        cv::Mat whole = reduced(cv::Rect(0, 0, wholeColumns, wholeRows));
        cv::resize(input(cv::Rect(0, 0, wholeColumns * factor, wholeRows * factor)), whole,
                   whole.size(), 0, 0, cv::INTER_AREA);
    }
    if (wholeColumns < reduced.cols) {
        const std::vector<Span> lastColumn = {{0, input.cols - wholeColumns * factor}};
        forEachBlockBand(input.colRange(wholeColumns * factor, input.cols), lastColumn, rows,
                         [&](size_t band, Span, const std::vector<Pixel>& averages) {
                             std::memcpy(reduced.ptr(static_cast<int>(band), wholeColumns),
                                         averages.front().data(), channels);
                         });
    }
    if (wholeRows < reduced.rows) {
        const std::vector<Span> lastRow = {{0, input.rows - wholeRows * factor}};
        forEachBlockBand(input.rowRange(wholeRows * factor, input.rows), columns, lastRow,
                         [&](size_t, Span, const std::vector<Pixel>& averages) {
                             std::memcpy(reduced.ptr(wholeRows), averages.data(),
                                         averages.size() * channels);
                         });
    }
    return reduced;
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
    // The block reduction spreads a pixel over a box of `factor` pixels (variance
    // (f^2 - 1) / 12), the bilinear enlargement over a tent of 2 * factor (variance f^2 / 6);
    // the small blur supplies the rest of the variance, in reduced pixels.
    const double f = factor;
    const double remaining = sigma * sigma - (f * f - 1) / 12 - f * f / 6;
    const double smallSigma = std::sqrt(std::max(remaining, 0.25)) / f;
    cv::Mat reduced = reduceByBlocks(input, factor);
    cv::GaussianBlur(reduced, reduced, cv::Size(), smallSigma, smallSigma, cv::BORDER_REPLICATE);
    // Reduced pixel i stands for the block centred on (i + 0.5) * factor; map each output
    // pixel centre back onto that grid exactly (a plain resize would stretch the last, partial
    // block over the whole width).
    const double scale = 1.0 / f;
    const double shift = 0.5 / f - 0.5;
    const cv::Matx23d toReduced(scale, 0, shift, 0, scale, shift);
    cv::warpAffine(reduced, output, toReduced, output.size(),
                   cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
}

} // namespace

namespace MosaicEngineCode {

std::optional<QImage> pixellate(const QImage& source, int block) {
    return filterInto(source,
                      [block](const cv::Mat& in, cv::Mat& out) { pixellateInto(in, out, block); });
}

std::optional<QImage> blur(const QImage& source, int radius) {
    return filterInto(source,
                      [radius](const cv::Mat& in, cv::Mat& out) { blurInto(in, out, radius); });
}

} // namespace MosaicEngineCode
