#include "ocr/TextRegions.h"

#include <QColorSpace>
#include <QPainter>
#include <QThreadPool>
#include <QtConcurrentMap>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Rows, or columns, of a screenshot worked on by one thread: a screen's grey and edges took a
// fifth of the time before the first engine call on one thread, on small blocks the threads
// cost more than they save.
constexpr int kBand = 64;

// The threads of the bands: a pool of their own, since blocks are prepared on the shared one
// and a band's wait there for the shared pool's threads never ended.
QThreadPool& bandPool() {
    static QThreadPool pool;
    return pool;
}

// Calls `work(first, end)` for bands of [0, count) that together cover it once, on as many
// threads as there are.
template <typename Work> void inBands(int count, const Work& work) {
    if (count <= 2 * kBand) {
        work(0, count);
        return;
    }
    QList<int> firsts;
    for (int first = 0; first < count; first += kBand)
        firsts.append(first);
    QtConcurrent::blockingMap(&bandPool(), firsts, [&work, count](int first) {
        work(first, std::min(first + kBand, count));
    });
}

// Edges straighter and longer than this are frames, rules and panel sides, not letters.
constexpr int kLongRun = 40;

class EdgeMap {
public:
    explicit EdgeMap(const QImage& grey)
        : width_(grey.width())
        , height_(grey.height())
        , ink_(size_t(width_) * height_, 0) {
        inBands(height_, [&](int first, int end) {
            for (int y = first; y < end; ++y) {
                const uchar* row = grey.constScanLine(y);
                const uchar* next = y + 1 < height_ ? grey.constScanLine(y + 1) : row;
                for (int x = 0; x < width_; ++x) {
                    const int g = row[x];
                    const int right = x + 1 < width_ ? row[x + 1] : g;
                    ink_[index(x, y)] =
                        std::abs(g - right) > kEdgeStep || std::abs(g - next[x]) > kEdgeStep;
                }
            }
        });
        dropLongRuns();
    }

    [[nodiscard]] bool at(int x, int y) const { return ink_[index(x, y)] != 0; }

    [[nodiscard]] std::vector<int> rowCounts(const QRect& r) const {
        std::vector<int> counts(size_t(r.height()), 0);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                counts[size_t(y - r.top())] += at(x, y);
        return counts;
    }

    [[nodiscard]] std::vector<int> columnCounts(const QRect& r) const {
        std::vector<int> counts(size_t(r.width()), 0);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                counts[size_t(x - r.left())] += at(x, y);
        return counts;
    }

private:
    [[nodiscard]] size_t index(int x, int y) const { return size_t(y) * width_ + x; }

    // Every band marks runs in its own rows or columns alone, and the marks are read once all
    // are made.
    void dropLongRuns() {
        std::vector<uint8_t> longRun(ink_.size(), 0);
        inBands(height_, [&](int first, int end) {
            for (int y = first; y < end; ++y)
                markRowRuns(longRun, y);
        });
        inBands(width_, [&](int first, int end) { markColumnRuns(longRun, first, end); });
        for (size_t i = 0; i < ink_.size(); ++i)
            if (longRun[i])
                ink_[i] = 0;
    }

    void markRowRuns(std::vector<uint8_t>& marks, int y) {
        for (int x = 0; x < width_;) {
            if (!ink_[index(x, y)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < width_ && ink_[index(end, y)])
                ++end;
            if (end - x > kLongRun)
                std::fill(marks.begin() + std::ptrdiff_t(index(x, y)),
                          marks.begin() + std::ptrdiff_t(index(end, y)), uint8_t(1));
            x = end;
        }
    }

    // The runs of the columns [first, end) are followed row by row, all columns at once:
    // walking down one column after another missed the cache at every pixel.
    void markColumnRuns(std::vector<uint8_t>& marks, int first, int end) {
        std::vector<int> runStart(size_t(width_), -1);
        const auto endRun = [&](int x, int runEnd) {
            int& start = runStart[size_t(x)];
            if (start >= 0 && runEnd - start > kLongRun)
                for (int y = start; y < runEnd; ++y)
                    marks[index(x, y)] = 1;
            start = -1;
        };
        for (int y = 0; y < height_; ++y) {
            for (int x = first; x < end; ++x) {
                if (!ink_[index(x, y)])
                    endRun(x, y);
                else if (runStart[size_t(x)] < 0)
                    runStart[size_t(x)] = y;
            }
        }
        for (int x = first; x < end; ++x)
            endRun(x, height_);
    }

    int width_;
    int height_;
    std::vector<uint8_t> ink_;
};

struct Span {
    int from = 0; // inclusive
    int to = 0;   // exclusive
};

// Stretches of non-zero counts separated by zero runs at least `gap` long.
std::vector<Span> spans(const std::vector<int>& counts, int gap) {
    std::vector<Span> result;
    const int n = int(counts.size());
    int i = 0;
    while (i < n) {
        while (i < n && counts[size_t(i)] == 0)
            ++i;
        if (i == n)
            break;
        Span span{i, i};
        int blank = 0;
        for (int j = i; j < n; ++j) {
            if (counts[size_t(j)] != 0) {
                span.to = j + 1;
                blank = 0;
            } else if (++blank >= gap) {
                break;
            }
        }
        result.push_back(span);
        i = span.to;
    }
    return result;
}

// Strokes that stand apart vertically (the parts of 三, a lone colon) join the text line
// they belong to instead of becoming blocks of their own.
std::vector<Span> joinThinBands(std::vector<Span> bands) {
    bool changed = true;
    while (changed && bands.size() > 1) {
        changed = false;
        for (size_t i = 0; i < bands.size(); ++i) {
            const int height = bands[i].to - bands[i].from;
            const int above = i > 0 ? bands[i - 1].to - bands[i - 1].from : 0;
            const int below = i + 1 < bands.size() ? bands[i + 1].to - bands[i + 1].from : 0;
            if (height * 2 >= std::max(above, below))
                continue;
            const int gapAbove = i > 0 ? bands[i].from - bands[i - 1].to : INT32_MAX;
            const int gapBelow = i + 1 < bands.size() ? bands[i + 1].from - bands[i].to : INT32_MAX;
            const bool intoAbove = gapAbove <= gapBelow;
            const int neighbour = intoAbove ? above : below;
            if (std::min(gapAbove, gapBelow) * 2 > neighbour)
                continue;
            if (intoAbove) {
                bands[i - 1].to = bands[i].to;
            } else {
                bands[i + 1].from = bands[i].from;
            }
            bands.erase(bands.begin() + qsizetype(i));
            changed = true;
            break;
        }
    }
    return bands;
}

QRect tightened(const EdgeMap& map, const QRect& r) {
    const std::vector<Span> rows = spans(map.rowCounts(r), INT32_MAX);
    if (rows.empty())
        return {};
    const QRect band(r.left(), r.top() + rows.front().from, r.width(),
                     rows.front().to - rows.front().from);
    const std::vector<Span> columns = spans(map.columnCounts(band), INT32_MAX);
    return QRect(band.left() + columns.front().from, band.top(),
                 columns.front().to - columns.front().from, band.height());
}

// A divider in the grey image's rows: `at` is the first row or column after it.
struct Split {
    Qt::Orientation orientation;
    int at;
    int from;
    int to; // exclusive
};

// The first split that crosses the whole block, which then reads as two: the icons of a
// tool bar apart from the panel beside it, a menu bar apart from the title above it.
std::optional<std::pair<QRect, QRect>> splitAcross(const QRect& r, const QList<Split>& splits) {
    for (const Split& split : splits) {
        const bool horizontal = split.orientation == Qt::Horizontal;
        const int lower = horizontal ? r.left() : r.top();
        const int upper = horizontal ? r.right() + 1 : r.bottom() + 1;
        const int first = horizontal ? r.top() : r.left();
        const int last = horizontal ? r.bottom() : r.right();
        if (split.at <= first || split.at > last)
            continue;
        if (std::min(upper, split.to) - std::max(lower, split.from) < (upper - lower) * 9 / 10)
            continue;
        if (horizontal)
            return std::pair{QRect(QPoint(r.left(), r.top()), QPoint(r.right(), split.at - 1)),
                             QRect(QPoint(r.left(), split.at), r.bottomRight())};
        return std::pair{QRect(r.topLeft(), QPoint(split.at - 1, r.bottom())),
                         QRect(QPoint(split.at, r.top()), r.bottomRight())};
    }
    return std::nullopt;
}

void cut(const EdgeMap& map, const QList<Split>& splits, const QRect& area, QList<QRect>& out,
         int depth) {
    const QRect r = tightened(map, area);
    if (r.isEmpty())
        return;
    if (depth < 48) {
        if (const auto parts = splitAcross(r, splits)) {
            cut(map, splits, parts->first, out, depth + 1);
            cut(map, splits, parts->second, out, depth + 1);
            return;
        }
        const std::vector<Span> bands = joinThinBands(spans(map.rowCounts(r), 1));
        if (bands.size() > 1) {
            for (const Span& band : bands)
                cut(map, splits,
                    QRect(r.left(), r.top() + band.from, r.width(), band.to - band.from), out,
                    depth + 1);
            return;
        }
        // Wider than a word space or a full-width comma: a column, cell or panel boundary.
        const int gap = std::clamp(int(1.2 * r.height()), 10, 40);
        const std::vector<Span> pieces = spans(map.columnCounts(r), gap);
        if (pieces.size() > 1) {
            for (const Span& piece : pieces)
                cut(map, splits,
                    QRect(r.left() + piece.from, r.top(), piece.to - piece.from, r.height()), out,
                    depth + 1);
            return;
        }
    }
    if (r.width() >= 4 && r.height() >= 5)
        out.append(r);
}

} // namespace

QImage flattenedGrey(const QImage& image) {
    QImage opaque = image;
    if (image.hasAlphaChannel()) {
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    // Each pixel converts on its own, so bands of rows give the same grey as the whole.
    QImage grey(opaque.size(), QImage::Format_Grayscale8);
    uchar* const greyBits = grey.bits();
    inBands(opaque.height(), [&](int first, int end) {
        QImage band(opaque.constScanLine(first), opaque.width(), end - first, opaque.bytesPerLine(),
                    opaque.format());
        band.setColorTable(opaque.colorTable());
        band.setColorSpace(opaque.colorSpace());
        const QImage converted = band.convertToFormat(QImage::Format_Grayscale8);
        for (int y = first; y < end; ++y)
            std::copy_n(converted.constScanLine(y - first), opaque.width(),
                        greyBits + qsizetype(y) * grey.bytesPerLine());
    });
    return grey;
}

QList<QRect> findTextRegions(const QImage& grey, const QList<OCRService::Divider>& dividers) {
    QList<QRect> regions;
    if (grey.width() < 3 || grey.height() < 3)
        return regions;
    const EdgeMap map(grey);
    const int height = grey.height();
    QList<Split> splits;
    for (const OCRService::Divider& d : dividers) {
        if (d.orientation == Qt::Horizontal)
            splits.append({Qt::Horizontal, height - int(d.at), int(d.from), int(d.to)});
        else
            splits.append({Qt::Vertical, int(d.at), height - int(d.to), height - int(d.from)});
    }
    cut(map, splits, grey.rect(), regions, 0);
    return regions;
}
