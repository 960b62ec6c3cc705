#include "ocr/ScriptGuess.h"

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

} // namespace

bool looksChinese(const QImage& prepared) {
    if (prepared.isNull() || prepared.format() != QImage::Format_Grayscale8)
        return false;
    long columns = 0;
    long crossings = 0;
    long tall = 0;
    long heights = 0;
    for (const Band& band : textBands(prepared)) {
        const int height = band.bottom - band.top + 1;
        heights += height;
        for (int x = 0; x < prepared.width(); ++x) {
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
    return double(crossings) / double(columns) >= kChineseCrossings &&
           double(tall) / double(columns) >= kChineseTallShare;
}
