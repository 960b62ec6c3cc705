#include "privacy/TextCells.h"

#include <QRegularExpression>

#include <algorithm>

namespace PrivacyScanner {
namespace {

// Apart by this share of the line's height, two characters belong to different cells: letters
// of one word and the characters of one Chinese word stand far closer, a space between Latin
// words is about a third of it.
constexpr double kCellGap = 0.8;

double typicalHeight(const RecognisedLine& line) {
    QList<double> heights;
    for (const QRectF& box : line.characterBoxes) {
        if (!box.isNull())
            heights.append(box.height());
    }
    if (heights.isEmpty())
        return line.rect.height();
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return heights[heights.size() / 2];
}

} // namespace

RecognisedLine withGapsSpaced(const RecognisedLine& line) {
    if (line.characterBoxes.size() != line.text.size())
        return line;
    const double gap = kCellGap * typicalHeight(line);
    RecognisedLine spaced{{}, line.rect, {}, line.confidence};
    qsizetype previous = -1;
    for (qsizetype i = 0; i < line.text.size(); ++i) {
        const QRectF& box = line.characterBoxes[i];
        if (!box.isNull() && previous >= 0 && !line.text[i].isSpace() &&
            !line.text[i - 1].isSpace() &&
            box.left() - line.characterBoxes[previous].right() >= gap) {
            spaced.text.append(u' ');
            spaced.characterBoxes.append(QRectF());
        }
        spaced.text.append(line.text[i]);
        spaced.characterBoxes.append(box);
        if (!box.isNull())
            previous = i;
    }
    return spaced;
}

QList<TextCell> cellsOf(const QList<RecognisedLine>& lines) {
    // A colon between digits is part of a time ("10:24"), not a separator.
    static const QRegularExpression run(QStringLiteral(R"((?:[^\s:：<>|｜]|(?<=\d)[:：](?=\d))+)"));
    QList<TextCell> cells;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto it = run.globalMatch(lines[i].text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const TextRange range{match.capturedStart(), match.capturedLength()};
            const QRectF rect = lines[i].boxOf(range.start, range.length);
            if (!rect.isNull())
                cells.append({i, range, match.captured(), rect});
        }
    }
    return cells;
}

} // namespace PrivacyScanner
