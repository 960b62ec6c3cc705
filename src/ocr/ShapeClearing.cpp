#include "ocr/ShapeClearing.h"

#include <QPoint>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// After normalising, text cores are black, while a filled shape of another colour than the
// text (an avatar, an icon) may come out mid-grey; light highlights behind text stay lighter.
constexpr int kSolidShade = 176;

// Box sums of a 0/1 mask, so that "every pixel of this square is set" costs four reads.
class MaskSums {
public:
    MaskSums(const std::vector<uint8_t>& mask, int width, int height)
        : width_(width)
        , height_(height)
        , sums_(size_t(width + 1) * (height + 1), 0) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                sums_[at(x + 1, y + 1)] = mask[size_t(y) * width + x] + sums_[at(x, y + 1)] +
                                          sums_[at(x + 1, y)] - sums_[at(x, y)];
    }

    // The number of set pixels in the square of radius r around (x, y), clipped to the mask.
    [[nodiscard]] int around(int x, int y, int r) const {
        const int left = std::max(0, x - r), right = std::min(width_, x + r + 1);
        const int top = std::max(0, y - r), bottom = std::min(height_, y + r + 1);
        return sums_[at(right, bottom)] - sums_[at(left, bottom)] - sums_[at(right, top)] +
               sums_[at(left, top)];
    }

private:
    [[nodiscard]] size_t at(int x, int y) const { return size_t(y) * (width_ + 1) + x; }
    int width_;
    int height_;
    std::vector<int> sums_;
};

// The light strokes enclosed by a filled shape about to be cleared: the digit of a rank
// badge, the label of a button. Light pixels of the cleared area that the page around it
// reaches are no text, nor are light areas thicker than a stroke (a toggle's knob).
std::vector<uint8_t> enclosedText(const QImage& normalised, const std::vector<uint8_t>& cleared,
                                  int radius) {
    const int width = normalised.width();
    const int height = normalised.height();
    const auto light = [&](int x, int y) { return normalised.constScanLine(y)[x] >= 128; };
    std::vector<uint8_t> reached(cleared.size(), 0);
    std::vector<QPoint> pending;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * width + x;
            if (!cleared[i] && light(x, y)) {
                reached[i] = 1;
                pending.emplace_back(x, y);
            }
        }
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            if (q.x() < 0 || q.y() < 0 || q.x() >= width || q.y() >= height)
                continue;
            const size_t i = size_t(q.y()) * width + q.x();
            if (!reached[i] && light(q.x(), q.y())) {
                reached[i] = 1;
                pending.push_back(q);
            }
        }
    }
    std::vector<uint8_t> enclosed(cleared.size(), 0);
    bool any = false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * width + x;
            enclosed[i] = cleared[i] && !reached[i] && light(x, y) && x > 0 && y > 0 &&
                          x + 1 < width && y + 1 < height;
            any = any || enclosed[i];
        }
    if (!any)
        return enclosed;
    const MaskSums enclosedSums(enclosed, width, height);
    const int full = (2 * radius + 1) * (2 * radius + 1);
    std::vector<uint8_t> thick(enclosed.size(), 0);
    for (int y = radius; y < height - radius; ++y)
        for (int x = radius; x < width - radius; ++x)
            thick[size_t(y) * width + x] = enclosedSums.around(x, y, radius) == full;
    const MaskSums thickSums(thick, width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (thickSums.around(x, y, radius + 2) > 0)
                enclosed[size_t(y) * width + x] = 0;
    return enclosed;
}

// The bounds of the connected parts of `mask` shaped like a control.
QList<QRect> controlBounds(std::vector<uint8_t> mask, int width, int height) {
    QList<QRect> controls;
    std::vector<QPoint> pending;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!mask[size_t(y) * width + x])
                continue;
            QRect bounds(x, y, 1, 1);
            mask[size_t(y) * width + x] = 0;
            pending.emplace_back(x, y);
            while (!pending.empty()) {
                const QPoint p = pending.back();
                pending.pop_back();
                bounds |= QRect(p, QSize(1, 1));
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= width || q.y() >= height)
                        continue;
                    uint8_t& cell = mask[size_t(q.y()) * width + q.x()];
                    if (cell) {
                        cell = 0;
                        pending.push_back(q);
                    }
                }
            }
            if (isControlSized(bounds.size()))
                controls.append(bounds);
        }
    return controls;
}

} // namespace

bool isControlSized(QSize size) {
    // A button or a bar is wider; a picture or a panel taller.
    constexpr int kControlAspect = 2;
    constexpr int kLargestControl = 64;
    return size.width() <= kControlAspect * size.height() && size.height() <= kLargestControl;
}

// Filled shapes (avatars, toggle tracks, badges, the page around a bubble) turn into solid
// black or an even grey after normalising, and the engine reads them as characters. Strokes
// of text are thin, so every dark or grey area thicker than a stroke can be is painted white,
// with a rim wide enough to take its smoothed edge along (a narrower one left a ring the
// engine read as "口"). Grey alone, not grey and black together: between the dense strokes
// of a bold character the smoothing is grey too. Light text inside such a shape is kept,
// turned dark like the rest of the block's text.
QList<QRect> clearSolidAreas(QImage& normalised, int textHeight) {
    const int width = normalised.width();
    const int height = normalised.height();
    const int radius = std::max(3, textHeight / 6);
    std::vector<uint8_t> dark(size_t(width) * height);
    std::vector<uint8_t> grey(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const uchar* row = normalised.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            dark[size_t(y) * width + x] = row[x] < 128;
            grey[size_t(y) * width + x] = row[x] >= 128 && row[x] < kSolidShade;
        }
    }
    const MaskSums darkSums(dark, width, height);
    const MaskSums greySums(grey, width, height);
    const int full = (2 * radius + 1) * (2 * radius + 1);
    std::vector<uint8_t> solid(dark.size(), 0);
    bool any = false;
    for (int y = radius; y < height - radius; ++y)
        for (int x = radius; x < width - radius; ++x)
            if (darkSums.around(x, y, radius) == full || greySums.around(x, y, radius) == full) {
                solid[size_t(y) * width + x] = 1;
                any = true;
            }
    if (!any)
        return {};
    const MaskSums solidSums(solid, width, height);
    std::vector<uint8_t> cleared(dark.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            cleared[size_t(y) * width + x] = solidSums.around(x, y, radius + 3) > 0;
    const std::vector<uint8_t> text = enclosedText(normalised, cleared, radius);
    for (int y = 0; y < height; ++y) {
        uchar* row = normalised.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * width + x;
            if (text[i])
                row[x] = uchar(255 - row[x]);
            else if (cleared[i])
                row[x] = 255;
        }
    }
    return controlBounds(cleared, width, height);
}

// The page around a bubble, a button or a panel cut into the block turns dark after
// normalising and frames the text; the engine drops framed text as a picture. Text itself
// stays clear of the block's edge (the block has context pixels around its ink), so what is
// dark and reaches the edge is painted white. A block cut through a bubble lighter than the
// page around it has the bubble itself reach its edge, grey, with the text drawn on it: once
// the fill has crossed an even area it takes nothing darker than that area but the long
// straight lines of a frame, so it clears the bubble but not the strokes on it (a chat's first
// message lost its first character, a short one all of it).
void clearBorderInk(QImage& normalised) {
    // Anything short of white: the frame's faint anti-aliased rim would still read as a box.
    constexpr int kDark = 224;
    // An even area: every pixel of the square of this radius around one within kEvenShade. A
    // frame's line is thinner, so its smoothed sides lead the fill on to its core.
    constexpr int kEvenRadius = 1;
    constexpr int kEvenShade = 12;
    // Straight lines longer than this are the sides of a frame, not strokes of text.
    constexpr int kFrameLine = 40;
    const QImage original = normalised.copy();
    const int width = normalised.width();
    const int height = normalised.height();
    const auto shade = [&](int x, int y) { return int(original.constScanLine(y)[x]); };
    // Clipped to the block: the text on a bubble may stand two pixels from where it is cut.
    const auto inEvenArea = [&](int x, int y) {
        const int centre = shade(x, y);
        for (int v = std::max(0, y - kEvenRadius); v <= std::min(height - 1, y + kEvenRadius); ++v)
            for (int u = std::max(0, x - kEvenRadius); u <= std::min(width - 1, x + kEvenRadius);
                 ++u)
                if (std::abs(shade(u, v) - centre) > kEvenShade)
                    return false;
        return true;
    };
    // Whether (x, y) lies on a straight line of shades darker than `floor` longer than a
    // stroke of text: the frame of a field drawn darker than the page around it.
    const auto onFrameLine = [&](int x, int y, int floor) {
        const auto runThrough = [&](int dx, int dy) {
            int length = 1;
            for (const int sign : {-1, 1})
                for (int u = x + sign * dx, v = y + sign * dy;
                     u >= 0 && v >= 0 && u < width && v < height && shade(u, v) < floor &&
                     length <= kFrameLine;
                     u += sign * dx, v += sign * dy)
                    ++length;
            return length;
        };
        return runThrough(1, 0) > kFrameLine || runThrough(0, 1) > kFrameLine;
    };
    struct Step {
        int x;
        int y;
        int floor; // the darkest shade the fill may still take
    };
    std::vector<Step> pending;
    const auto visit = [&](int x, int y, int floor) {
        uchar& pixel = normalised.scanLine(y)[x];
        if (pixel >= kDark)
            return;
        if (pixel < floor) {
            if (!onFrameLine(x, y, floor))
                return;
            floor = pixel - kEvenShade;
        }
        pixel = 255;
        const int own = inEvenArea(x, y) ? shade(x, y) - kEvenShade : floor;
        pending.push_back({x, y, std::max(floor, own)});
    };
    for (int x = 0; x < width; ++x) {
        visit(x, 0, 0);
        visit(x, height - 1, 0);
    }
    for (int y = 0; y < height; ++y) {
        visit(0, y, 0);
        visit(width - 1, y, 0);
    }
    while (!pending.empty()) {
        const Step p = pending.back();
        pending.pop_back();
        if (p.x > 0)
            visit(p.x - 1, p.y, p.floor);
        if (p.x + 1 < width)
            visit(p.x + 1, p.y, p.floor);
        if (p.y > 0)
            visit(p.x, p.y - 1, p.floor);
        if (p.y + 1 < height)
            visit(p.x, p.y + 1, p.floor);
    }
}

QList<DarkComponent> darkComponents(const QImage& normalised, int darkest) {
    const int width = normalised.width();
    const int height = normalised.height();
    std::vector<uint8_t> seen(size_t(width) * height, 0);
    const auto dark = [&](int x, int y) { return normalised.constScanLine(y)[x] < darkest; };
    QList<DarkComponent> components;
    std::vector<QPoint> pending;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (seen[size_t(y) * width + x] || !dark(x, y))
                continue;
            DarkComponent component{QRect(x, y, 1, 1), 0};
            seen[size_t(y) * width + x] = 1;
            pending.emplace_back(x, y);
            while (!pending.empty()) {
                const QPoint p = pending.back();
                pending.pop_back();
                component.bounds |= QRect(p, QSize(1, 1));
                ++component.pixels;
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= width || q.y() >= height)
                        continue;
                    uint8_t& mark = seen[size_t(q.y()) * width + q.x()];
                    if (!mark && dark(q.x(), q.y())) {
                        mark = 1;
                        pending.push_back(q);
                    }
                }
            }
            components.append(component);
        }
    return components;
}

bool anyDark(const QImage& normalised, const QRect& rect, int darkest) {
    const QRect area = rect.intersected(normalised.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* row = normalised.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x)
            if (row[x] < darkest)
                return true;
    }
    return false;
}

void clearWithRim(QImage& normalised, const QRect& shape) {
    const QRect rim = shape.adjusted(-1, -1, 1, 1).intersected(normalised.rect());
    for (int y = rim.top(); y <= rim.bottom(); ++y)
        std::fill_n(normalised.scanLine(y) + rim.left(), rim.width(), uchar(255));
}

// A bullet is filled (a disc covers π/4 of its square, a letter's strokes far less), about
// square, between a third and four fifths of the text's height, first in its row and set off
// by a space: a dense bold character inside a line has its neighbours close by.
void clearBullets(QImage& normalised, int textHeight) {
    const int smallest = std::max(5, textHeight * 3 / 10);
    const int largest = textHeight * 4 / 5;
    for (const DarkComponent& c : darkComponents(normalised)) {
        const QRect& b = c.bounds;
        if (b.width() < smallest || b.height() < smallest || b.width() > largest ||
            b.height() > largest || 3 * b.width() > 4 * b.height() ||
            3 * b.height() > 4 * b.width() || c.pixels * 10 < b.width() * b.height() * 7)
            continue;
        const QRect before(0, b.top(), b.left(), b.height());
        const QRect space(b.right() + 1, b.top(), std::max(2, b.width() / 2), b.height());
        if (anyDark(normalised, before) || anyDark(normalised, space))
            continue;
        clearWithRim(normalised, b);
    }
}
