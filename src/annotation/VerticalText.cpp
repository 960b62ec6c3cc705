#include "annotation/VerticalText.h"

#include "annotation/TextMetrics.h"

#include <QStringList>

#include <algorithm>

namespace {
constexpr double cellFactor = 1.25;
} // namespace

VerticalTextLayout layoutVerticalText(const QString& text, double fontSize) {
    VerticalTextLayout layout;
    layout.cellSide = cellFactor * fontSize;
    // Empty pieces are kept: an empty text is one empty column, a trailing "\n" adds one.
    const QStringList lines = text.split(u'\n');
    layout.columns = lines.size();
    layout.rows = 1;
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const QStringList characters = TextMetrics::graphemes(lines[line]);
        layout.rows = std::max(layout.rows, characters.size());
        for (qsizetype row = 0; row < characters.size(); ++row)
            layout.cells.append({characters[row], lines.size() - 1 - line, row});
    }
    return layout;
}
