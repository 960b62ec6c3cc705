// Whether a word shaped like a Chinese name stands where names stand: under or beside a label
// that names a person, in a row or column of a list whose other entries are names or numbers,
// or as the sender of a chat beside the time of its message. A word in a list of other words
// (a menu, a settings sidebar, a list of cities) is no name, whatever its shape.
#pragma once

#include "ocr/RecognisedLine.h"
#include "privacy/SensitiveText.h"
#include "privacy/TextCells.h"

#include <QList>

#include <optional>

namespace PrivacyScanner {

class NameLayout {
public:
    // `lines` as they will be matched (withGapsSpaced), y-down.
    explicit NameLayout(const QList<RecognisedLine>& lines);

    // The verdict on the word at `range` of line `line`; nullopt where the layout says nothing.
    [[nodiscard]] std::optional<bool> verdict(qsizetype line, const TextRange& range) const;
    // The same, for the matcher of that line.
    [[nodiscard]] NameContext contextOf(qsizetype line) const;

private:
    struct Cell {
        TextCell cell;
        bool nameShaped = false;
        bool nameLabel = false;
        bool number = false;
        bool time = false;
        bool listItem = false;
        bool sentence = false;
    };

    [[nodiscard]] QList<const Cell*> rowOf(const Cell& cell) const;
    // The cells lined up with `cell` above and below it, as far as none is more than
    // `breakHeights` of its heights from the next.
    [[nodiscard]] QList<const Cell*> columnOf(const Cell& cell, double breakHeights) const;
    [[nodiscard]] std::optional<bool> rowVerdict(const Cell& cell) const;
    [[nodiscard]] std::optional<bool> columnVerdict(const Cell& cell) const;

    QList<Cell> cells_;
};

} // namespace PrivacyScanner
