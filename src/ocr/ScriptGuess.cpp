#include "ocr/ScriptGuess.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kDark = 128;
// Measured on rendered lines of 13 to 28 pixels, dark on light and light on dark: Latin text
// crosses 1.3 to 1.9 strokes per stroke column (figures up to 2.1), Han text 2.2 to 3.3; a
// fifth to a half of Han stroke columns span their whole line, against a tenth of the columns
// of Latin words.
constexpr double kChineseCrossings = 2.15;
constexpr double kChineseTallShare = 0.15;
constexpr double kTall = 0.8;
// Text narrower than this many line heights is a glyph or two, too little to tell by: a lone
// figure crosses as many strokes as a Han character.
constexpr double kFewestLineHeights = 1.5;

struct Band {
    int top = 0;
    int bottom = 0; // inclusive
};

// The runs of rows that hold a dark pixel: the text lines of the block.
std::vector<Band> textBands(const QImage& image) {
    std::vector<Band> bands;
    bool inside = false;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        bool dark = false;
        for (int x = 0; x < image.width() && !dark; ++x)
            dark = row[x] < kDark;
        if (dark && !inside)
            bands.push_back({y, y});
        if (dark)
            bands.back().bottom = y;
        inside = dark;
    }
    return bands;
}

// A glyph, or glyphs that touch, of a text line: a run of columns holding a dark pixel.
struct Piece {
    int left = 0;
    int width = 0;
    int top = 0;
    int height = 0; // from its topmost dark pixel to its lowest
};

std::vector<Piece> pieces(const QImage& image, const Band& band) {
    std::vector<Piece> found;
    bool inside = false;
    int top = 0;
    int bottom = 0;
    for (int x = 0; x <= image.width(); ++x) {
        int first = -1;
        int last = -1;
        for (int y = band.top; x < image.width() && y <= band.bottom; ++y) {
            if (image.constScanLine(y)[x] < kDark) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
        if (first >= 0 && !inside) {
            found.push_back({});
            found.back().left = x;
            top = first;
            bottom = last;
        }
        if (first >= 0) {
            ++found.back().width;
            top = std::min(top, first);
            bottom = std::max(bottom, last);
            found.back().top = top;
            found.back().height = bottom - top + 1;
        }
        inside = first >= 0;
    }
    return found;
}

// Measured on rendered lines of 13 to 18 pixels: a Han character is about as wide as its line
// is high and fills it from top to bottom; figures and capitals beside Han characters reach
// three quarters to 0.87 of it, lower-case letters and plus signs less than two thirds,
// separators (. , :) are slivers. In a line without Han characters figures and capitals fill
// the line themselves.
constexpr double kSquareNarrowest = 0.75;
constexpr double kSquareWidest = 1.15;
constexpr double kFullHeight = 0.88;
constexpr double kLowest = 0.35;
constexpr double kLowerCase = 0.65;
constexpr double kSliver = 0.3;
constexpr double kSeparator = 0.16;
// The ink of a short label, in line heights: "项目周会 (8)" holds about five.
constexpr double kShortLine = 7;

// Whether the line is a few Han characters among figures ("共 3 项", "上午 10:15"): the
// figures' strokes cross as few as a Latin word's and made such a line look Latin, and the
// English model, sure of its reading, made "£" or "+" of the Han characters.
bool hanAmongFigures(const QImage& image, const Band& band) {
    const double line = band.bottom - band.top + 1;
    const std::vector<Piece> found = pieces(image, band);
    int inked = 0;
    for (const Piece& piece : found)
        inked += piece.width;
    // A longer line holds Han characters enough for its strokes to tell; taken for Chinese by
    // shapes, a Latin-looking date line of an article was read twice.
    if (inked > kShortLine * line)
        return false;
    bool square = false;
    for (const Piece& piece : found) {
        const double width = piece.width / line;
        const double height = piece.height / line;
        if (width >= kSquareNarrowest && width <= kSquareWidest && height >= kFullHeight) {
            square = true;
            continue;
        }
        // A sliver as high as the line is a bracket or a part of a Han character.
        if (width <= kSeparator || height <= kLowest || (width <= kSliver && height >= kFullHeight))
            continue;
        if (height < kLowerCase || height >= kFullHeight)
            return false;
    }
    return square;
}

// The band of a line without the bars that part its cells ("王芳 | 李娜"): they reach above and
// below the characters, and measured against them no Han character filled its line. `skipped`
// marks their columns. Bars no taller than the rest of the ink are glyphs ("l", "1") and stay.
Band withoutTallBars(const QImage& image, const Band& line, std::vector<bool>& skipped) {
    skipped.assign(std::size_t(image.width()), false);
    const double height = line.bottom - line.top + 1;
    Band rest{line.bottom + 1, line.top - 1};
    std::vector<Piece> bars;
    for (const Piece& piece : pieces(image, line)) {
        if (piece.width <= kSeparator * height && piece.height >= kFullHeight * height) {
            bars.push_back(piece);
            continue;
        }
        rest.top = std::min(rest.top, piece.top);
        rest.bottom = std::max(rest.bottom, piece.top + piece.height - 1);
    }
    if (bars.empty() || rest.top > rest.bottom ||
        (rest.top == line.top && rest.bottom == line.bottom))
        return line;
    for (const Piece& bar : bars)
        std::fill_n(skipped.begin() + bar.left, bar.width, true);
    return rest;
}

} // namespace

bool looksChinese(const QImage& prepared) {
    if (prepared.isNull() || prepared.format() != QImage::Format_Grayscale8)
        return false;
    long columns = 0;
    long crossings = 0;
    long tall = 0;
    long heights = 0;
    for (const Band& line : textBands(prepared)) {
        std::vector<bool> skipped;
        const Band band = withoutTallBars(prepared, line, skipped);
        const int height = band.bottom - band.top + 1;
        heights += height;
        for (int x = 0; x < prepared.width(); ++x) {
            if (skipped[std::size_t(x)])
                continue;
            int runs = 0;
            int first = -1;
            int last = -1;
            bool previous = false;
            for (int y = band.top; y <= band.bottom; ++y) {
                const bool dark = prepared.constScanLine(y)[x] < kDark;
                if (dark) {
                    runs += !previous;
                    if (first < 0)
                        first = y;
                    last = y;
                }
                previous = dark;
            }
            if (runs == 0)
                continue;
            ++columns;
            crossings += runs;
            tall += last - first + 1 >= kTall * height;
        }
    }
    if (columns == 0 || double(columns) < kFewestLineHeights * double(heights))
        return false;
    if (double(crossings) / double(columns) >= kChineseCrossings &&
        double(tall) / double(columns) >= kChineseTallShare)
        return true;
    const std::vector<Band> lines = textBands(prepared);
    return std::all_of(lines.begin(), lines.end(),
                       [&](const Band& band) { return hanAmongFigures(prepared, band); });
}
