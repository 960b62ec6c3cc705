#include "ocr/RuledRows.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A grey step larger than this between a row and the next is an edge: table rules are
// often light, and a smoothed one-pixel rule spreads over two rows at half its contrast.
constexpr int kEdgeStep = 10;
// Straight edges at least this long are rules; letters, toggles and icons are shorter.
constexpr int kRuleLength = 120;
constexpr int kCrossing = 3;
// Table rows are taller than a text line's ink and lower than a few lines.
constexpr int kLowestRow = 12;
constexpr int kTallestRow = 160;
constexpr int kRowsOfATable = 3;

struct Rule {
    int y = 0;
    int left = 0;
    int right = 0; // exclusive
    int step = 0;  // the sign of the grey step of its first edge
    // Drawn as a line: its first edge is followed by one the other way within a few rows.
    // The edge of a filled area (a card, a bubble, a bar) steps one way only.
    bool line = false;
};

bool sameExtent(const Rule& a, const Rule& b) {
    const int overlap = std::min(a.right, b.right) - std::max(a.left, b.left);
    return overlap >= 0.9 * std::max(a.right - a.left, b.right - b.left);
}

// Horizontal edges at least kRuleLength long; the two edges of one drawn rule and its
// smoothed rows become one rule.
QList<Rule> findRules(const QImage& grey) {
    constexpr int kLineWidth = 3;
    QList<Rule> rules;
    for (int y = 0; y + 1 < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        const uchar* next = grey.constScanLine(y + 1);
        int x = 0;
        while (x < grey.width()) {
            if (std::abs(row[x] - next[x]) <= kEdgeStep) {
                ++x;
                continue;
            }
            // A crossing vertical rule interrupts the edge for a pixel or two.
            const int start = x;
            int end = x;
            while (x < grey.width() && x - end <= kCrossing) {
                if (std::abs(row[x] - next[x]) > kEdgeStep)
                    end = x + 1;
                ++x;
            }
            x = end;
            if (end - start < kRuleLength)
                continue;
            const Rule rule{y, start, end, next[start] > row[start] ? 1 : -1};
            const auto same = std::find_if(rules.rbegin(), rules.rend(), [&](const Rule& r) {
                return y - r.y <= kLineWidth && sameExtent(r, rule);
            });
            if (same == rules.rend())
                rules.append(rule);
            else if (same->step != rule.step)
                same->line = true;
        }
    }
    return rules;
}

} // namespace

QList<QRect> findRuledRows(const QImage& grey) {
    if (grey.isNull() || grey.format() != QImage::Format_Grayscale8)
        return {};
    QList<Rule> rules = findRules(grey);
    rules.removeIf([](const Rule& rule) { return !rule.line; });
    // Each rule's band reaches down to the next rule of the same extent.
    QList<QRect> bands;
    std::vector<int> below(size_t(rules.size()), -1);
    for (qsizetype i = 0; i < rules.size(); ++i) {
        for (qsizetype j = i + 1; j < rules.size(); ++j) {
            const int height = rules[j].y - rules[i].y;
            if (height > kTallestRow)
                break;
            if (height >= kLowestRow && sameExtent(rules[i], rules[j])) {
                below[size_t(i)] = int(j);
                break;
            }
        }
    }
    // Only runs of at least kRowsOfATable stacked bands are tables.
    std::vector<bool> chained(size_t(rules.size()), false);
    for (qsizetype i = 0; i < rules.size(); ++i) {
        if (below[size_t(i)] < 0 || chained[size_t(i)])
            continue;
        QList<int> run{int(i)};
        while (below[size_t(run.last())] >= 0)
            run.append(below[size_t(run.last())]);
        for (int r : run)
            chained[size_t(r)] = true;
        if (run.size() - 1 < kRowsOfATable)
            continue;
        for (qsizetype k = 0; k + 1 < run.size(); ++k) {
            const Rule& top = rules[run[k]];
            const Rule& bottom = rules[run[k + 1]];
            const int left = std::max(top.left, bottom.left);
            const int right = std::min(top.right, bottom.right);
            bands.append(QRect(left, top.y + 1, right - left, bottom.y - top.y));
        }
    }
    return bands;
}

QList<OCRService::Box> joinRuledRows(const QList<OCRService::Box>& boxes, const QList<QRect>& rows,
                                     double imageHeight) {
    using OCRService::Box;
    QList<Box> result;
    std::vector<bool> taken(size_t(boxes.size()), false);
    for (const QRect& row : rows) {
        const YUpRect band = toYUp(QRectF(row), imageHeight);
        OCRService::Line members;
        QList<qsizetype> indexes;
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            const YUpRect& r = boxes[i].rect;
            if (!taken[size_t(i)] && r.minX >= band.minX - 2 && r.maxX <= band.maxX + 2 &&
                r.minY >= band.minY - 2 && r.maxY <= band.maxY + 2) {
                members.append(boxes[i]);
                indexes.append(i);
            }
        }
        if (members.size() < 2)
            continue;
        // One text line: every box's middle within the others' heights.
        const auto [lowest, highest] =
            std::minmax_element(members.begin(), members.end(), [](const Box& a, const Box& b) {
                return a.rect.midY() < b.rect.midY();
            });
        double shortest = members.first().rect.height();
        for (const Box& box : members)
            shortest = std::min(shortest, box.rect.height());
        if (highest->rect.midY() - lowest->rect.midY() > 0.6 * shortest)
            continue;
        std::stable_sort(members.begin(), members.end(),
                         [](const Box& a, const Box& b) { return a.rect.minX < b.rect.minX; });
        Box joined{OCRService::lineText(members), members.first().rect, members.first().confidence,
                   OCRService::unsureInLine(members)};
        for (const Box& box : members) {
            joined.rect = {std::min(joined.rect.minX, box.rect.minX),
                           std::min(joined.rect.minY, box.rect.minY),
                           std::max(joined.rect.maxX, box.rect.maxX),
                           std::max(joined.rect.maxY, box.rect.maxY)};
            joined.confidence = std::min(joined.confidence, box.confidence);
        }
        for (qsizetype i : indexes)
            taken[size_t(i)] = true;
        result.append(joined);
    }
    for (qsizetype i = 0; i < boxes.size(); ++i)
        if (!taken[size_t(i)])
            result.append(boxes[i]);
    return result;
}
