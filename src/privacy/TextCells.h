// The words of recognised lines as the screen lays them out: cells of a table, items of a
// list or a menu, the parts of a form line.
#pragma once

#include "ocr/RecognisedLine.h"
#include "privacy/SensitiveText.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace PrivacyScanner {

// The line with a space put in wherever its characters stand apart by most of a line height
// and nothing parts them yet: the engine joins Chinese words without one, so two cells of a
// table ("李明" and "销售部") would read as one word. The space has no box.
[[nodiscard]] RecognisedLine withGapsSpaced(const RecognisedLine& line);

// The line without a Han character the engine put at the start of a run of them that its ink
// has no room for: its box lies half over the next character's, and the run holds more
// characters than it is line heights wide ("有周达" where the screen shows "周达").
[[nodiscard]] RecognisedLine withoutStrayLeads(const RecognisedLine& line);

struct TextCell {
    qsizetype line = 0;
    TextRange range;
    QString text;
    // The union of its characters' boxes, y-down.
    QRectF rect;
};

// The runs of each line between spaces and the separators of forms (":：<>|｜", a colon not
// between digits), in line order; a run without a box is left out.
[[nodiscard]] QList<TextCell> cellsOf(const QList<RecognisedLine>& lines);

} // namespace PrivacyScanner
