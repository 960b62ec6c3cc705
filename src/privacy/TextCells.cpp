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

// Han characters are about as wide as high: a run holds at most its width in line heights,
// and a little more for the engine's ragged boxes.
constexpr double kHanWidthSlack = 0.5;
// Of the narrower box: neighbours in a word touch, they do not lie on each other.
constexpr double kStrayOverlap = 0.4;

bool isHan(QChar c) {
    return c.script() == QChar::Script_Han;
}

bool isStrayLead(const RecognisedLine& line, qsizetype start, qsizetype end, double height) {
    const QRectF& lead = line.characterBoxes[start];
    const QRectF& next = line.characterBoxes[start + 1];
    const double overlap = lead.right() - next.left();
    if (overlap <= kStrayOverlap * std::min(lead.width(), next.width()))
        return false;
    const double width = line.boxOf(start, end - start).width();
    return double(end - start) > width / height + kHanWidthSlack;
}

} // namespace

RecognisedLine withoutStrayLeads(const RecognisedLine& line) {
    if (line.characterBoxes.size() != line.text.size())
        return line;
    const double height = typicalHeight(line);
    if (height <= 0)
        return line;
    RecognisedLine kept{{}, line.rect, {}, line.confidence};
    for (qsizetype i = 0; i < line.text.size();) {
        qsizetype end = i;
        while (end < line.text.size() && isHan(line.text[end]) &&
               !line.characterBoxes[end].isNull())
            ++end;
        if (end - i >= 2 && isStrayLead(line, i, end, height))
            ++i;
        for (const qsizetype last = std::max(end, i + 1); i < last; ++i) {
            kept.text.append(line.text[i]);
            kept.characterBoxes.append(line.characterBoxes[i]);
        }
    }
    return kept;
}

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
