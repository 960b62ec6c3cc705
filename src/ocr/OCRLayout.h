// The layout rules that turn recognised text boxes into columns, lines and a layout text.
// Pure functions over boxes in pixels of the recognised image (origin at the bottom left).
#pragma once

#include "annotation/YUpGeometry.h"
#include "ocr/OCRResult.h"

#include <QList>
#include <QString>

#include <optional>

namespace OCRService {

// One recognised text observation: trimmed text, never empty; at least 1 x 1 pixel.
struct Box {
    QString text;
    YUpRect rect;
    float confidence = 0;
    // The stretches of `text` read unsurely.
    QList<TextSpan> unsure{};
};

// A closed range of whole pixel columns.
struct Column {
    int lower = 0;
    int upper = 0;

    friend bool operator==(const Column&, const Column&) = default;
};

using Line = QList<Box>;
using ColumnLines = QList<Line>;

// A straight edge of a panel or a drawn rule: text on its two sides belongs to different
// blocks. Horizontal at y = `at` from x = `from` to `to`, or vertical at x = `at`, y-up.
struct Divider {
    Qt::Orientation orientation = Qt::Horizontal;
    double at = 0;
    double from = 0;
    double to = 0;
};

// The text columns of a page `width` pixels wide: stretches covered by boxes, split at blank
// vertical strips at least the minimum gap wide; none for an image narrower than 3 pixels.
[[nodiscard]] QList<Column> detectColumns(const QList<Box>& boxes, int width);
// The same with blank strips at least `gap` pixels wide.
[[nodiscard]] QList<Column> detectColumns(const QList<Box>& boxes, int width, int gap);
// The narrowest blank strip between two columns of a page `width` pixels wide.
[[nodiscard]] int minimumGap(int width);
// The column that shares the most of the box's width; the first on a tie.
[[nodiscard]] qsizetype columnFor(const Box& box, const QList<Column>& columns);
// The boxes of each block of the page in reading order (ReadingOrder.h), grouped into lines
// top to bottom, each line left to right.
[[nodiscard]] QList<ColumnLines> groupLines(const QList<Box>& boxes, int width,
                                            const QList<Divider>& dividers = {});
// The boxes grouped into lines top to bottom, each line left to right, as one column.
[[nodiscard]] ColumnLines linesOf(QList<Box> boxes);
// The line's texts joined with spaces for their gaps, indented from `leftOrigin` when given.
[[nodiscard]] QString lineText(const Line& line, std::optional<double> leftOrigin = std::nullopt);
// The stretches of lineText(line) that its boxes read unsurely.
[[nodiscard]] QList<TextSpan> unsureInLine(const Line& line);
// The columns' (or blocks') lines with blank lines at vertical gaps and between columns.
[[nodiscard]] QString layoutText(const QList<ColumnLines>& columns);
// The whole result for the boxes of an image `width` pixels wide divided by `dividers`.
[[nodiscard]] OCRResult makeResult(const QList<Box>& boxes, int width,
                                   const QList<Divider>& dividers = {});

} // namespace OCRService
