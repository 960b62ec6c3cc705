#include "ocr/ControlMarks.h"

#include "ocr/ShapeClearing.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The share of a side's length an outline's stroke covers: a box's rounded corners leave a
// fifth or more of a small box's side out.
constexpr double kSideCovered = 0.6;
// Controls are drawn in thin light lines, their smoothed sides barely darker than white once
// normalised.
constexpr int kMarkShade = 232;

bool darkAt(const QImage& image, int x, int y) {
    return image.constScanLine(y)[x] < kMarkShade;
}

// Whether the dark pixels of `band` reach across most of it along its longer side.
bool covered(const QImage& image, const QRect& band) {
    const bool across = band.width() >= band.height();
    const int length = across ? band.width() : band.height();
    const int depth = across ? band.height() : band.width();
    int reached = 0;
    for (int i = 0; i < length; ++i) {
        bool any = false;
        for (int j = 0; j < depth && !any; ++j)
            any = across ? darkAt(image, band.left() + i, band.top() + j)
                         : darkAt(image, band.left() + j, band.top() + i);
        reached += any;
    }
    return reached >= kSideCovered * length;
}

// Nothing dark within `space` pixels left and right of the shape, in its rows: a character
// has its neighbours a pixel or two away, a control stands a space apart from its label.
bool standsApart(const QImage& image, const QRect& shape, int space) {
    return !anyDark(image, QRect(shape.left() - space, shape.top(), space, shape.height()),
                    kMarkShade) &&
           !anyDark(image, QRect(shape.right() + 1, shape.top(), space, shape.height()),
                    kMarkShade);
}

// A square outline at least two thirds of the text high, empty inside: a check box as an
// interface draws it, unchecked.
bool isEmptyBox(const QImage& image, const DarkComponent& c, int textHeight) {
    const QRect& b = c.bounds;
    const int side = std::max(b.width(), b.height());
    if (side < std::max(8, textHeight * 2 / 3) || side > 2 * textHeight ||
        std::abs(b.width() - b.height()) * 5 > side)
        return false;
    const int stroke = std::max(2, side / 6);
    const int inset = std::max(stroke + 1, side / 4);
    if (anyDark(image, b.adjusted(inset, inset, -inset, -inset), kMarkShade))
        return false;
    return covered(image, QRect(b.left(), b.top(), b.width(), stroke)) &&
           covered(image, QRect(b.left(), b.bottom() - stroke + 1, b.width(), stroke)) &&
           covered(image, QRect(b.left(), b.top(), stroke, b.height())) &&
           covered(image, QRect(b.right() - stroke + 1, b.top(), stroke, b.height()));
}

// A chevron pointing down or up, wider than tall and lower than a letter: its ends are at one
// edge and only its tip at the other.
bool isChevron(const QImage& image, const DarkComponent& c, int textHeight) {
    const QRect& b = c.bounds;
    if (b.width() < 5 || b.width() > textHeight || b.height() < 2 ||
        b.height() * 4 > b.width() * 3 || c.pixels * 5 > b.width() * b.height() * 3)
        return false;
    const int w = b.width();
    const auto inkIn = [&](int row, int from, int to) {
        for (int x = b.left() + from; x < b.left() + to; ++x)
            if (darkAt(image, x, row))
                return true;
        return false;
    };
    const auto endsOnly = [&](int row) {
        return inkIn(row, 0, w / 4 + 1) && inkIn(row, w - w / 4 - 1, w) &&
               !inkIn(row, w / 2 - w / 8, w / 2 + w / 8 + 1);
    };
    const auto tipOnly = [&](int row) {
        return inkIn(row, w / 4, w - w / 4) && !inkIn(row, 0, w / 8 + 1) &&
               !inkIn(row, w - w / 8 - 1, w);
    };
    return (endsOnly(b.top()) && tipOnly(b.bottom())) || (tipOnly(b.top()) && endsOnly(b.bottom()));
}

} // namespace

void clearControlMarks(QImage& normalised, int textHeight) {
    for (const DarkComponent& c : darkComponents(normalised, kMarkShade)) {
        const int space = std::max(3, std::max(c.bounds.width(), c.bounds.height()) / 2);
        if ((isEmptyBox(normalised, c, textHeight) || isChevron(normalised, c, textHeight)) &&
            standsApart(normalised, c.bounds, space))
            clearWithRim(normalised, c.bounds);
    }
}
