#include "privacy/PictureAreas.h"

#include "ocr/TextRegions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace PrivacyScanner {
namespace {

// Screens larger than this are looked at through a box average, so that the sizes below hold
// for a 4K screen's twice as large avatars too, and the labels stay small.
constexpr int kAnalysedSide = 2048;
constexpr int kSmallestSide = 22;
constexpr int kLargestSide = 128;
constexpr double kLongestAspect = 1.5;
// Neighbours this close in shade belong to one flat area: a smooth gradient stays one, the
// smoothed edge of anything drawn on it does not.
constexpr int kFlatStep = 2;
// A pixel this far from the page around it is part of what is drawn there. The white figure
// that chat programs put on a coloured avatar is a few steps from a light grey page; the
// counters of large characters ("口") are the page's own shade. (On a page of the figure's own
// white, the figure counts as page, and a round avatar falls short of kLeastFill.)
constexpr int kDrawnStep = 4;
constexpr double kLeastFill = 0.5;
// The share of the box lying deeper inside the drawn pixels than a tenth of the box's side:
// strokes of text, even bold ones, are thinner than that.
constexpr double kLeastCore = 0.2;

QImage boxAveraged(const QImage& grey, int factor) {
    if (factor == 1)
        return grey;
    QImage reduced(grey.width() / factor, grey.height() / factor, QImage::Format_Grayscale8);
    const int cells = factor * factor;
    for (int y = 0; y < reduced.height(); ++y) {
        uchar* out = reduced.scanLine(y);
        for (int x = 0; x < reduced.width(); ++x) {
            int sum = 0;
            for (int dy = 0; dy < factor; ++dy) {
                const uchar* in = grey.constScanLine(y * factor + dy) + x * factor;
                for (int dx = 0; dx < factor; ++dx)
                    sum += in[dx];
            }
            out[x] = uchar((sum + cells / 2) / cells);
        }
    }
    return reduced;
}

class Analysis {
public:
    explicit Analysis(const QImage& grey)
        : width_(grey.width())
        , height_(grey.height())
        , shades_(std::size_t(width_) * height_)
        , page_(shades_.size(), 0) {
        for (int y = 0; y < height_; ++y)
            std::copy_n(grey.constScanLine(y), width_,
                        shades_.begin() + std::ptrdiff_t(y) * width_);
    }

    [[nodiscard]] int at(int i) const { return shades_[std::size_t(i)]; }

    // The page: flat areas wider or taller than any picture (the screen's ground, panels,
    // bars, long rules). Whatever else is drawn on them is text, pictures and small shapes.
    void markPage() {
        std::vector<uint8_t> seen(page_.size(), 0);
        for (int start = 0; start < int(page_.size()); ++start) {
            if (seen[std::size_t(start)])
                continue;
            const QRect box = flood(start, seen, [&](int from, int to) {
                return std::abs(at(from) - at(to)) <= kFlatStep;
            });
            if (box.width() > kLargestSide || box.height() > kLargestSide) {
                for (const int i : area_)
                    page_[std::size_t(i)] = 1;
            }
        }
    }

    // The drawn parts off the page that have a picture's shape.
    [[nodiscard]] QList<PictureArea> pictures() {
        QList<PictureArea> found;
        std::vector<uint8_t> seen(page_);
        for (int start = 0; start < int(page_.size()); ++start) {
            if (seen[std::size_t(start)])
                continue;
            const QRect box = flood(
                start, seen, [](int, int) { return true; }, true);
            const int shorter = std::min(box.width(), box.height());
            const int longer = std::max(box.width(), box.height());
            if (shorter < kSmallestSide || longer > kLargestSide ||
                longer > kLongestAspect * shorter)
                continue;
            const int surround = surroundOf(box);
            if (surround >= 0 && isFilledAndThick(box, surround))
                found.append({box, surround});
        }
        return found;
    }

private:
    // The connected pixels from `start` that `joins` links (4 neighbours, or 8 with
    // `diagonals`) among those not yet seen; they are left in area_.
    template <typename Joins>
    QRect flood(int start, std::vector<uint8_t>& seen, const Joins& joins, bool diagonals = false) {
        area_.clear();
        pending_.assign(1, start);
        seen[std::size_t(start)] = 1;
        int left = width_, top = height_, right = -1, bottom = -1;
        while (!pending_.empty()) {
            const int i = pending_.back();
            pending_.pop_back();
            area_.push_back(i);
            const int x = i % width_;
            const int y = i / width_;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0))
                        continue;
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_)
                        continue;
                    const int j = ny * width_ + nx;
                    if (!seen[std::size_t(j)] && joins(i, j)) {
                        seen[std::size_t(j)] = 1;
                        pending_.push_back(j);
                    }
                }
            }
        }
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }

    // The most frequent shade of the page on the ring of pixels around `box`; -1 when no page
    // lies there.
    [[nodiscard]] int surroundOf(const QRect& box) const {
        std::array<int, 256> counts{};
        const QRect ring = box.adjusted(-1, -1, 1, 1) & QRect(0, 0, width_, height_);
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            const bool edgeRow = y == ring.top() || y == ring.bottom();
            for (int x = ring.left(); x <= ring.right(); x += edgeRow ? 1 : ring.width() - 1) {
                const int i = y * width_ + x;
                if (!box.contains(x, y) && page_[std::size_t(i)])
                    ++counts[std::size_t(at(i))];
                if (ring.width() == 1)
                    break;
            }
        }
        const auto most = std::max_element(counts.begin(), counts.end());
        return *most > 0 ? int(most - counts.begin()) : -1;
    }

    // Whether the drawn pixels just flooded (area_) fill most of `box`, and a good share of
    // them lie deep inside.
    [[nodiscard]] bool isFilledAndThick(const QRect& box, int surround) const {
        const int w = box.width();
        const int h = box.height();
        std::vector<int> sums(std::size_t(w + 1) * (h + 1), 0);
        const auto sum = [&](int x, int y) -> int& { return sums[std::size_t(y) * (w + 1) + x]; };
        int drawn = 0;
        for (const int i : area_) {
            if (std::abs(at(i) - surround) > kDrawnStep) {
                sum(i % width_ - box.left() + 1, i / width_ - box.top() + 1) = 1;
                ++drawn;
            }
        }
        if (drawn < kLeastFill * w * h)
            return false;
        for (int y = 1; y <= h; ++y)
            for (int x = 1; x <= w; ++x)
                sum(x, y) += sum(x - 1, y) + sum(x, y - 1) - sum(x - 1, y - 1);
        const int depth = std::max(1, std::min(w, h) / 10);
        const int square = (2 * depth + 1) * (2 * depth + 1);
        int core = 0;
        for (int y = depth; y < h - depth; ++y) {
            for (int x = depth; x < w - depth; ++x) {
                const int inside = sum(x + depth + 1, y + depth + 1) -
                                   sum(x - depth, y + depth + 1) - sum(x + depth + 1, y - depth) +
                                   sum(x - depth, y - depth);
                core += inside == square;
            }
        }
        return core >= kLeastCore * w * h;
    }

    int width_;
    int height_;
    std::vector<uint8_t> shades_;
    std::vector<uint8_t> page_;
    std::vector<int> area_;
    std::vector<int> pending_;
};

} // namespace

QList<PictureArea> pictureAreas(const QImage& grey) {
    if (grey.isNull() || grey.format() != QImage::Format_Grayscale8)
        return {};
    const int factor = (std::max(grey.width(), grey.height()) + kAnalysedSide - 1) / kAnalysedSide;
    const QImage analysed = boxAveraged(grey, factor);
    if (analysed.width() < kSmallestSide || analysed.height() < kSmallestSide)
        return {};
    Analysis analysis(analysed);
    analysis.markPage();
    QList<PictureArea> pictures = analysis.pictures();
    // Back to the grey image's pixels, a pixel of the analysed copy wider all round for the
    // smoothed rim the page's shade hides.
    for (PictureArea& picture : pictures) {
        const QRect& r = picture.rect;
        picture.rect =
            QRect(r.x() * factor, r.y() * factor, r.width() * factor, r.height() * factor)
                .adjusted(-factor, -factor, factor, factor) &
            grey.rect();
    }
    return pictures;
}

QImage withoutPictures(const QImage& image) {
    QImage grey = flattenedGrey(image);
    for (const PictureArea& picture : pictureAreas(grey)) {
        for (int y = picture.rect.top(); y <= picture.rect.bottom(); ++y)
            std::fill_n(grey.scanLine(y) + picture.rect.left(), picture.rect.width(),
                        uchar(picture.surround));
    }
    return grey;
}

} // namespace PrivacyScanner
