#include "ocr/PageDividers.h"

#include <cstdlib>
#include <vector>

namespace {

// Smaller steps than this are noise or a smooth gradient.
constexpr int kStep = 5;
// A line of text or a crossing rule may interrupt a divider for a pixel or two.
constexpr int kInterruption = 2;

// Runs of steps along one line of the image, `stepAt(i)` for i from 0 to `length`, each
// handed to `found(from, to)` with `to` exclusive.
template <typename StepAt, typename Found> void runsAlong(int length, StepAt stepAt, Found found) {
    int i = 0;
    while (i < length) {
        if (!stepAt(i)) {
            ++i;
            continue;
        }
        const int start = i;
        int end = i + 1;
        for (i = end; i < length && i - end <= kInterruption; ++i)
            if (stepAt(i))
                end = i + 1;
        if (end - start >= kDividerLength)
            found(start, end);
        i = end;
    }
}

bool steps(uchar a, uchar b) {
    return std::abs(int(a) - int(b)) >= kStep;
}

} // namespace

QList<OCRService::Divider> findDividers(const QImage& grey) {
    using OCRService::Divider;
    QList<Divider> dividers;
    if (grey.format() != QImage::Format_Grayscale8 || grey.width() < 2 || grey.height() < 2)
        return dividers;
    const int width = grey.width();
    const int height = grey.height();
    // One divider for each run however many rows its smoothed edge spreads over.
    const auto addUnlessRepeated = [&](Divider divider) {
        for (qsizetype i = dividers.size() - 1; i >= 0 && i >= dividers.size() - 8; --i) {
            const Divider& d = dividers[i];
            if (d.orientation == divider.orientation && std::abs(d.at - divider.at) <= 3 &&
                std::abs(d.from - divider.from) <= 3 && std::abs(d.to - divider.to) <= 3)
                return;
        }
        dividers.append(divider);
    };
    for (int y = 0; y + 1 < height; ++y) {
        const uchar* row = grey.constScanLine(y);
        const uchar* next = grey.constScanLine(y + 1);
        runsAlong(
            width, [&](int x) { return steps(row[x], next[x]); },
            [&](int from, int to) {
                addUnlessRepeated(
                    {Qt::Horizontal, double(height - y - 1), double(from), double(to)});
            });
    }
    // Columns are followed row by row, a run open in each, so that no copy of the image is
    // needed however large it is.
    std::vector<int> start(size_t(width), -1);
    std::vector<int> end(size_t(width), 0);
    const auto close = [&](int x) {
        if (end[size_t(x)] - start[size_t(x)] >= kDividerLength)
            addUnlessRepeated({Qt::Vertical, double(x + 1), double(height - end[size_t(x)]),
                               double(height - start[size_t(x)])});
        start[size_t(x)] = -1;
    };
    for (int y = 0; y < height; ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x + 1 < width; ++x) {
            const bool open = start[size_t(x)] >= 0;
            if (steps(row[x], row[x + 1])) {
                if (open && y - end[size_t(x)] > kInterruption)
                    close(x);
                if (start[size_t(x)] < 0)
                    start[size_t(x)] = y;
                end[size_t(x)] = y + 1;
            } else if (open && y - end[size_t(x)] >= kInterruption) {
                close(x);
            }
        }
    }
    for (int x = 0; x + 1 < width; ++x)
        if (start[size_t(x)] >= 0)
            close(x);
    return dividers;
}
