// Vertical text: one user-perceived character per square cell of 1.25 font sizes; the first
// line is the rightmost column and every line runs down from the block's top edge. Measuring
// (the record's bounds) and drawing both read this one layout.
#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

struct VerticalTextLayout {
    struct Cell {
        QString character;
        qsizetype column = 0; // counted from the left
        qsizetype row = 0;    // counted from the top
    };

    double cellSide = 0;
    qsizetype columns = 0; // one per line, an empty line included
    qsizetype rows = 0;    // the longest line's characters, at least 1
    QList<Cell> cells;

    // The block's size, in the unit of `cellSide`.
    [[nodiscard]] QSizeF size() const {
        return {cellSide * static_cast<double>(columns), cellSide * static_cast<double>(rows)};
    }
};

// The cells of `text` ("\n" separates lines) at `fontSize`.
[[nodiscard]] VerticalTextLayout layoutVerticalText(const QString& text, double fontSize);
