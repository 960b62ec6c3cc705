/*
 * Turns recognised boxes into lines, a laid-out text and a per-line result. makeResult takes the
 * path through all of it: groupLines splits the page with readingBlocks, linesOf forms lines
 * inside each block, and the same lines then feed both the single OCRLine entries and layoutText.
 * detectColumns and columnFor work from horizontal extents alone, and groupLines does not call
 * them itself. Nothing is kept between calls. With y pointing up, "top to bottom" means descending
 * y, and the code relies on linesOf never producing an empty line.
 */
#include "ocr/OCRLayout.h"

#include "ocr/ReadingOrder.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace OCRService {
namespace {

// Boxes below this confidence do not mark pixels as covered in detectColumns, unless no box
// reaches it.
constexpr float kVotingConfidence = 0.35F;
constexpr int kMaxSpaces = 40;

// Counts what a reader sees as characters, so a letter with a combining accent is one.
// toNextBoundary returns -1 at the end, which stops the loop; an empty text gives 0.
int graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

double averageCharacterWidth(const Line& line) {
    int characters = 0;
    double widths = 0;
    for (const Box& box : line) {
        characters += std::max(1, graphemeCount(box.text));
        widths += box.rect.width();
    }
    return std::max(0.001, widths / characters);
}

// The cap bounds the run of spaces a very wide gap or a tiny character width can produce.
int roundedSpaces(double value, int least) {
    return std::clamp(int(std::round(value)), least, kMaxSpaces);
}

} // namespace

// The two branches meet at 960, where 960 / 40 is 24; a page 1920 wide needs 48.
int minimumGap(int width) {
    return width < 960 ? 24 : width / 40;
}

qsizetype columnFor(const Box& box, const QList<Column>& columns) {
    qsizetype best = 0;
    // Starting below zero lets the first column win even when the box overlaps none. An empty list
    // also yields 0, so callers must check it before indexing.
    double bestOverlap = -1;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const double overlap = std::max(0.0, std::min(double(columns[i].upper), box.rect.maxX) -
                                                 std::max(double(columns[i].lower), box.rect.minX));
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = i;
        }
    }
    return best;
}

QList<Column> detectColumns(const QList<Box>& boxes, int width) {
    return detectColumns(boxes, width, minimumGap(width));
}

QList<Column> detectColumns(const QList<Box>& boxes, int width, int gap) {
    if (width < 3 || boxes.isEmpty())
        return {};
    QList<const Box*> voters;
    for (const Box& box : boxes)
        if (box.confidence >= kVotingConfidence)
            voters.append(&box);
    if (voters.isEmpty())
        for (const Box& box : boxes)
            voters.append(&box);

    // Counts the voters over each pixel column, clipped to the page; a run of zeros is a blank
    // strip.
    std::vector<int> coverage(size_t(width), 0);
    for (const Box* box : voters) {
        const int from = std::max(0, int(std::floor(box->rect.minX)));
        const int to = std::min(width, int(std::ceil(box->rect.maxX)));
        for (int x = from; x < to; ++x)
            ++coverage[size_t(x)];
    }
    if (std::none_of(coverage.begin(), coverage.end(), [](int c) { return c > 0; }))
        return {{0, width - 1}};

    // With width 1000, gap 25 and boxes over 0–400 and 500–900, the blank run 400–499 records {0,
    // 399} and moves start to 500; the run 900–999 records {500, 899} and leaves start at 1000, so
    // nothing is added after the loop. A run shorter than the gap leaves start alone, and the
    // column continues across it.
    QList<Column> recorded;
    int start = 0;
    for (int x = 0; x < width;) {
        if (coverage[size_t(x)] != 0) {
            ++x;
            continue;
        }
        int runEnd = x;
        while (runEnd < width && coverage[size_t(runEnd)] == 0)
            ++runEnd;
        if (runEnd - x >= gap) {
            if (start < x)
                recorded.append({start, x - 1});
            start = runEnd;
        }
        x = runEnd;
    }
    if (start < width)
        recorded.append({start, width - 1});

    // Every box is tested here, unsure ones too. A stretch in which no box has its centre is
    // dropped, and if none remains the whole page is one column.
    QList<Column> columns;
    for (const Column& column : recorded) {
        const bool holdsACentre = std::any_of(boxes.begin(), boxes.end(), [&](const Box& box) {
            const auto centre = static_cast<long long>(box.rect.midX());
            return centre >= column.lower && centre <= column.upper;
        });
        if (holdsACentre)
            columns.append(column);
    }
    if (columns.isEmpty())
        return {{0, width - 1}};
    return columns;
}

ColumnLines linesOf(QList<Box> boxes) {
    // Highest top edge first, so each box needs comparing only with the line opened last.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Box& a, const Box& b) { return a.rect.maxY > b.rect.maxY; });
    ColumnLines lines;
    for (const Box& box : boxes) {
        if (!lines.isEmpty()) {
            // Compared with the box that opened the line, not the latest one, so a line cannot
            // drift downwards box by box. For heights 20 and 10 the tolerance is 12: middles 11
            // apart share a line, 12 apart do not.
            const Box& first = lines.last().first();
            const double tolerance = 0.6 * std::max(box.rect.height(), first.rect.height());
            if (tolerance > std::abs(box.rect.midY() - first.rect.midY())) {
                lines.last().append(box);
                continue;
            }
        }
        lines.append(Line{box});
    }
    // Sorted only now, since the grouping above needs the opening box to stay first.
    for (Line& line : lines)
        std::stable_sort(line.begin(), line.end(),
                         [](const Box& a, const Box& b) { return a.rect.minX < b.rect.minX; });
    return lines;
}

QList<ColumnLines> groupLines(const QList<Box>& boxes, int width, const QList<Divider>& dividers) {
    if (boxes.isEmpty() || width < 3)
        return {};
    QList<ColumnLines> result;
    for (const QList<Box>& block : readingBlocks(boxes, width, dividers))
        result.append(linesOf(block));
    return result;
}

namespace {

// The line's texts joined with spaces for their gaps, and where in it each box's text starts.
QString joinedLine(const Line& line, QList<qsizetype>* starts = nullptr) {
    const double characterWidth = averageCharacterWidth(line);
    QString text;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (i > 0) {
            // The gap in average characters: 30 pixels at a width of 10 give three spaces.
            // Touching or overlapping boxes still get one.
            const double gap = (line[i].rect.minX - line[i - 1].rect.maxX) / characterWidth;
            text += QString(roundedSpaces(gap, 1), QLatin1Char(' '));
        }
        if (starts)
            starts->append(text.size());
        text += line[i].text;
    }
    return text;
}

} // namespace

// Shifts each box's spans by where its text starts in the joined line. The offsets fit lineText
// without leftOrigin; an indent would move them.
QList<TextSpan> unsureInLine(const Line& line) {
    QList<qsizetype> starts;
    joinedLine(line, &starts);
    QList<TextSpan> spans;
    for (qsizetype i = 0; i < line.size(); ++i)
        for (const TextSpan& span : line[i].unsure)
            spans.append({starts[i] + span.start, span.length});
    return spans;
}

QString lineText(const Line& line, std::optional<double> leftOrigin) {
    if (line.isEmpty())
        return {};
    const double characterWidth = averageCharacterWidth(line);
    QString text = joinedLine(line);
    if (leftOrigin) {
        const double indent = (line.first().rect.minX - *leftOrigin) / characterWidth;
        text.prepend(QString(roundedSpaces(indent, 0), QLatin1Char(' ')));
    }
    return text;
}

QString layoutText(const QList<ColumnLines>& columns) {
    QStringList output;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const ColumnLines& lines = columns[c];
        // No blank line is put before the first text, even when earlier columns were empty.
        if (c > 0 && !output.isEmpty())
            output.append(QString());
        // Indents are measured from the leftmost box of this column, so each column has its own
        // margin.
        double leftEdge = std::numeric_limits<double>::infinity();
        for (const Line& line : lines)
            for (const Box& box : line)
                leftEdge = std::min(leftEdge, box.rect.minX);

        double previousBottom = 0;
        double previousHeight = 0;
        for (qsizetype l = 0; l < lines.size(); ++l) {
            double top = -std::numeric_limits<double>::infinity();
            double bottom = std::numeric_limits<double>::infinity();
            for (const Box& box : lines[l]) {
                top = std::max(top, box.rect.maxY);
                bottom = std::min(bottom, box.rect.minY);
            }
            const double height = std::max(0.001, top - bottom);
            // The blank space between two lines, negative when they overlap. With both 20 high, a
            // gap above 16 adds one blank line, however large it is.
            if (l > 0 && previousBottom - top > 0.8 * std::max(previousHeight, height))
                output.append(QString());
            output.append(lineText(lines[l], leftEdge));
            previousBottom = bottom;
            previousHeight = height;
        }
    }
    return output.join(QLatin1Char('\n'));
}

OCRResult makeResult(const QList<Box>& boxes, int width, const QList<Divider>& dividers) {
    const QList<ColumnLines> columns = groupLines(boxes, width, dividers);
    OCRResult result;
    for (const ColumnLines& lines : columns) {
        for (const Line& line : lines) {
            OCRLine made;
            // Unindented, unlike the same line in result.text, so that the unsure spans index it
            // correctly.
            made.text = lineText(line);
            made.unsure = unsureInLine(line);
            made.rect = line.first().rect;
            made.confidence = line.first().confidence;
            for (const Box& box : line) {
                made.rect = {std::min(made.rect.minX, box.rect.minX),
                             std::min(made.rect.minY, box.rect.minY),
                             std::max(made.rect.maxX, box.rect.maxX),
                             std::max(made.rect.maxY, box.rect.maxY)};
                made.confidence = std::min(made.confidence, box.confidence);
            }
            result.lines.append(made);
        }
    }
    result.text = layoutText(columns);
    return result;
}

} // namespace OCRService
