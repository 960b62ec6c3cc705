#include "ocr/ReadingOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace OCRService {
namespace {

using Block = QList<Box>;

// A divider crosses a part when it reaches along this share of the part's text.
constexpr double kCrossingShare = 0.9;
// A box may reach this far over a divider, as smoothed ink does.
constexpr double kOverreach = 1.5;
// Rows of one section of columns are at most this many line heights apart; a form's rows
// stand further apart.
constexpr double kRowSpacing = 2.0;
constexpr int kDeepestCut = 64;

YUpRect bounds(const Block& boxes) {
    YUpRect all = boxes.first().rect;
    for (const Box& box : boxes)
        all = {std::min(all.minX, box.rect.minX), std::min(all.minY, box.rect.minY),
               std::max(all.maxX, box.rect.maxX), std::max(all.maxY, box.rect.maxY)};
    return all;
}

double overlap(double lowerA, double upperA, double lowerB, double upperB) {
    return std::min(upperA, upperB) - std::max(lowerA, lowerB);
}

// The boxes on the two sides of the first divider that crosses all of them, horizontal ones
// first: above before below, left before right.
std::optional<std::pair<Block, Block>> splitAtDivider(const Block& boxes,
                                                      const QList<Divider>& dividers) {
    const YUpRect all = bounds(boxes);
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const bool horizontal = orientation == Qt::Horizontal;
        const double lower = horizontal ? all.minX : all.minY;
        const double upper = horizontal ? all.maxX : all.maxY;
        for (const Divider& divider : dividers) {
            if (divider.orientation != orientation ||
                overlap(divider.from, divider.to, lower, upper) < kCrossingShare * (upper - lower))
                continue;
            Block first, second;
            bool straddled = false;
            for (const Box& box : boxes) {
                const double low = horizontal ? box.rect.minY : box.rect.minX;
                const double high = horizontal ? box.rect.maxY : box.rect.maxX;
                if (low >= divider.at - kOverreach && high <= divider.at + kOverreach) {
                    straddled = true; // too thin to tell its side: no cut here
                } else if (low >= divider.at - kOverreach) {
                    (horizontal ? first : second).append(box);
                } else if (high <= divider.at + kOverreach) {
                    (horizontal ? second : first).append(box);
                } else {
                    straddled = true;
                }
                if (straddled)
                    break;
            }
            if (!straddled && !first.isEmpty() && !second.isEmpty())
                return std::pair{first, second};
        }
    }
    return std::nullopt;
}

// Boxes between blank rows, top to bottom.
struct Band {
    Block boxes;
    double top = 0;
    double bottom = 0;
};

double medianHeight(const Block& boxes) {
    std::vector<double> heights;
    for (const Box& box : boxes)
        heights.push_back(box.rect.height());
    const auto middle = heights.begin() + qsizetype(heights.size() / 2);
    std::nth_element(heights.begin(), middle, heights.end());
    return *middle;
}

QList<Band> bands(Block boxes) {
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Box& a, const Box& b) { return a.rect.maxY > b.rect.maxY; });
    QList<Band> result;
    for (const Box& box : boxes) {
        if (!result.isEmpty() && box.rect.maxY >= result.last().bottom) {
            result.last().boxes.append(box);
            result.last().bottom = std::min(result.last().bottom, box.rect.minY);
            continue;
        }
        result.append({{box}, box.rect.maxY, box.rect.minY});
    }
    return result;
}

// Line numbers, bullets, ranks: labels of a row, a few characters without letters.
constexpr qsizetype kRowLabelLength = 3;
// Times, dates, counts: notes that end a row ("09:41", "12/14", "Mon", "昨天").
constexpr qsizetype kRowNoteLength = 5;

// A note ends a row beside wider text: the time beside a contact's name, not the right one
// of two columns.
constexpr double kRowNoteShare = 1.0 / 3;

bool isRowNote(const Line& line) {
    if (line.size() < 2 || line.last().text.trimmed().size() > kRowNoteLength)
        return false;
    double before = 0;
    for (qsizetype i = 0; i + 1 < line.size(); ++i)
        before += line[i].rect.width();
    return line.last().rect.width() < kRowNoteShare * before;
}

// Newspaper and web gutters are 1.5 to 2 em wide, well below the page-wide minimum gap at
// 1080p and 4K. Within a block a blank strip this many text heights wide parts columns too,
// when every column it leaves is as wide as a column of running text; narrower ones are the
// spaced fields of a terminal's listing or a menu bar's items, read row by row.
constexpr double kGutterHeights = 1.6;
constexpr double kColumnHeights = 10;

enum class Gutters { Narrow, PageWide };

QList<Column> gutterColumns(const Block& boxes, int width, Gutters gutters) {
    const QList<Column> page = detectColumns(boxes, width);
    if (boxes.size() < 2 || gutters == Gutters::PageWide)
        return page;
    const double height = medianHeight(boxes);
    const int gap = std::max(2, int(std::ceil(kGutterHeights * height)));
    if (gap >= minimumGap(width))
        return page;
    const QList<Column> narrow = detectColumns(boxes, width, gap);
    if (narrow.size() <= page.size())
        return page;
    QList<double> lower(narrow.size(), std::numeric_limits<double>::infinity());
    QList<double> upper(narrow.size(), -std::numeric_limits<double>::infinity());
    for (const Box& box : boxes) {
        const qsizetype i = columnFor(box, narrow);
        lower[i] = std::min(lower[i], box.rect.minX);
        upper[i] = std::max(upper[i], box.rect.maxX);
    }
    for (qsizetype i = 0; i < narrow.size(); ++i) {
        if (!(upper[i] - lower[i] >= kColumnHeights * height))
            return page;
    }
    return narrow;
}

enum class RowNotes { Count, Skip };

// The columns of the boxes, found without the short labels that start their rows: a column
// of line numbers or ranks beside the text it labels is part of its rows. With
// RowNotes::Skip, without the short notes that end rows too.
QList<Column> columnsOf(const Block& boxes, int width, RowNotes notes = RowNotes::Count,
                        Gutters gutters = Gutters::Narrow) {
    Block found;
    for (Line line : linesOf(boxes)) {
        const QString& first = line.first().text;
        const bool labelled =
            line.size() > 1 && first.size() <= kRowLabelLength &&
            std::none_of(first.begin(), first.end(), [](QChar c) { return c.isLetter(); });
        if (labelled)
            line.removeFirst();
        if (notes == RowNotes::Skip && isRowNote(line))
            line.removeLast();
        found += line;
    }
    return gutterColumns(found, width, gutters);
}

// Consecutive bands of one section of columns: rows at line spacing that leave a column
// gutter blank between them, whether each row fills every column or only some. A section
// has at least two rows with text on both sides of a gutter, short notes at the ends of rows
// aside (a contact list's times); otherwise its rows are read one after another, as a label
// beside its value.
QList<Block> sections(const QList<Band>& bands, int width) {
    QList<QList<Band>> grouped;
    Block joined;
    for (qsizetype i = 0; i < bands.size(); ++i) {
        if (i > 0) {
            const Band& above = bands[i - 1];
            const Band& below = bands[i];
            const double spacing =
                kRowSpacing * std::max(medianHeight(above.boxes), medianHeight(below.boxes));
            if (above.bottom - below.top <= spacing &&
                columnsOf(joined + below.boxes, width).size() > 1) {
                joined += below.boxes;
                grouped.last().append(below);
                continue;
            }
        }
        joined = bands[i].boxes;
        grouped.append({bands[i]});
    }
    QList<Block> result;
    for (const QList<Band>& group : grouped) {
        const auto twoSided = std::count_if(group.begin(), group.end(), [&](const Band& band) {
            return columnsOf(band.boxes, width, RowNotes::Skip).size() > 1;
        });
        if (twoSided >= 2) {
            result.append(Block());
            for (const Band& band : group)
                result.last() += band.boxes;
        } else {
            for (const Band& band : group)
                result.append(band.boxes);
        }
    }
    return result;
}

QList<Block> order(const Block& boxes, int width, const QList<Divider>& dividers, int depth);

// The lines of the boxes that have text in more than one of the columns.
qsizetype rowsAcross(const Block& boxes, const QList<Column>& columns) {
    const ColumnLines lines = linesOf(boxes);
    return std::count_if(lines.begin(), lines.end(), [&](const Line& line) {
        return std::any_of(line.begin(), line.end(), [&](const Box& box) {
            return columnFor(box, columns) != columnFor(line.first(), columns);
        });
    });
}

// Parts cut one above another: the parts that stayed whole join into one block, so a column
// of lines, paragraphs and bubbles reads as one block.
QList<Block> stacked(const QList<Block>& parts, int width, const QList<Divider>& dividers,
                     int depth) {
    QList<Block> result;
    bool lastWhole = false;
    for (const Block& part : parts) {
        const QList<Block> ordered = order(part, width, dividers, depth + 1);
        const bool whole = ordered.size() == 1;
        if (whole && lastWhole)
            result.last() += ordered.first();
        else
            result += ordered;
        lastWhole = whole;
    }
    return result;
}

QList<Block> order(const Block& boxes, int width, const QList<Divider>& dividers, int depth) {
    if (boxes.size() < 2 || depth > kDeepestCut)
        return {boxes};
    if (const auto parts = splitAtDivider(boxes, dividers)) {
        QList<Block> result = order(parts->first, width, dividers, depth + 1);
        result += order(parts->second, width, dividers, depth + 1);
        return result;
    }
    const QList<Block> parts = sections(bands(boxes), width);
    if (parts.size() > 1)
        return stacked(parts, width, dividers, depth);
    QList<Column> columns = columnsOf(boxes, width);
    // A narrow gutter parts columns only where rows of text stand on both its sides: in one
    // row it is a wide space (a listing's right-aligned field).
    if (columns.size() > 1 && rowsAcross(boxes, columns) < 2)
        columns = columnsOf(boxes, width, RowNotes::Count, Gutters::PageWide);
    if (columns.size() < 2)
        return {boxes};
    QList<Block> byColumn(columns.size());
    for (const Box& box : boxes)
        byColumn[columnFor(box, columns)].append(box);
    byColumn.removeIf([](const Block& column) { return column.isEmpty(); });
    if (byColumn.size() < 2)
        return {boxes};
    QList<Block> result;
    for (const Block& column : byColumn)
        result += order(column, width, dividers, depth + 1);
    return result;
}

} // namespace

QList<QList<Box>> readingBlocks(const QList<Box>& boxes, int width,
                                const QList<Divider>& dividers) {
    if (boxes.isEmpty())
        return {};
    return order(boxes, width, dividers, 0);
}

} // namespace OCRService
