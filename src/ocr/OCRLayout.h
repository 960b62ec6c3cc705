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
};

// A closed range of whole pixel columns.
struct Column {
    int lower = 0;
    int upper = 0;

    friend bool operator==(const Column&, const Column&) = default;
};

using Line = QList<Box>;
using ColumnLines = QList<Line>;

// The text columns of a page `width` pixels wide: stretches covered by boxes, split at blank
// vertical strips at least the minimum gap wide; none for an image narrower than 3 pixels.
[[nodiscard]] QList<Column> detectColumns(const QList<Box>& boxes, int width);
// The boxes of each column, grouped into lines top to bottom, each line left to right.
[[nodiscard]] QList<ColumnLines> groupLines(const QList<Box>& boxes, int width);
// The line's texts joined with spaces for their gaps, indented from `leftOrigin` when given.
[[nodiscard]] QString lineText(const Line& line, std::optional<double> leftOrigin = std::nullopt);
// The columns' lines with blank lines at vertical gaps and between columns.
[[nodiscard]] QString layoutText(const QList<ColumnLines>& columns);
// The whole result for the boxes of an image `width` pixels wide.
[[nodiscard]] OCRResult makeResult(const QList<Box>& boxes, int width);

} // namespace OCRService
