#include "privacy/NameLayout.h"

#include "privacy/ChineseNames.h"
#include "privacy/TextCharacters.h"

#include <QRegularExpression>

#include <algorithm>

using Kind = PrivacyFinding::Kind;

namespace PrivacyScanner {
namespace {

// A list's entries are short; a sentence (a chat message, a description) is no entry.
constexpr qsizetype kLongestListItem = 8;
// Cells of one column line up within this share of their height, and one column ends where
// its cells stand further apart than this many heights.
constexpr double kAlignment = 0.5;
constexpr double kColumnBreak = 4.0;
constexpr double kTimesBreak = 12.0;

// The time a chat shows beside its sender: "10:24", "昨天", "星期三", "5/12", "2024/5/12".
bool isTime(const QString& text) {
    static const QRegularExpression time(QStringLiteral(
        R"(^(?:(?:上午|下午|晚上|凌晨)?(?:[01]?\d|2[0-3])[:：][0-5]\d|昨天|前天|今天|)"
        R"(星期[一二三四五六日天]|周[一二三四五六日天]|\d{1,4}[/.-]\d{1,2}(?:[/.-]\d{1,2})?|)"
        R"(\d{1,2}月\d{1,2}日)$)"));
    return time.match(text).hasMatch();
}

bool isListItem(const QString& text) {
    static const QRegularExpression sentence(QStringLiteral(R"([，。！？、；,.!?;…]|\d)"));
    return characters(text).size() <= kLongestListItem && !sentence.match(text).hasMatch();
}

// A word that a sentence's closing mark follows ("谢谢！", read "谢谢 !") belongs to a message,
// not to a list: a chat list sets its messages under the senders' names, in their column.
bool endsASentence(const QString& line, const TextRange& range) {
    static const QString marks = QStringLiteral("。！？!?…");
    qsizetype next = range.start + range.length;
    while (next < line.size() && line[next].isSpace())
        ++next;
    return next < line.size() && marks.contains(line[next]);
}

QList<TextRange> numberRanges(const QString& line) {
    QList<TextRange> ranges;
    for (const TextMatch& match : textMatches(line)) {
        if (match.kind != Kind::name && match.range)
            ranges.append(*match.range);
    }
    return ranges;
}

bool sameRow(const QRectF& a, const QRectF& b) {
    const double common = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return common >= 0.5 * std::min(a.height(), b.height());
}

bool similarHeight(const QRectF& a, const QRectF& b) {
    const double ratio = a.height() / std::max(1.0, b.height());
    return ratio >= 0.6 && ratio <= 1.6;
}

// Left edges lined up, centres for a list set in the middle, or right edges for one set to
// the right (the times of a chat list, figures).
bool sameColumn(const QRectF& a, const QRectF& b) {
    const double tolerance = kAlignment * std::max(a.height(), b.height());
    return std::abs(a.left() - b.left()) <= tolerance ||
           std::abs(a.center().x() - b.center().x()) <= tolerance ||
           std::abs(a.right() - b.right()) <= tolerance;
}

// Most of the list's entries are names or numbers; nullopt for fewer than two entries.
template <typename Cells> std::optional<bool> listVerdict(const Cells& others) {
    int entries = 0;
    int personal = 0;
    for (const auto* other : others) {
        if (!other->listItem && !other->number)
            continue;
        ++entries;
        personal += other->nameShaped || other->number;
    }
    if (entries < 2)
        return std::nullopt;
    return 2 * personal > entries;
}

} // namespace

NameLayout::NameLayout(const QList<RecognisedLine>& lines) {
    QList<QList<TextRange>> numbers;
    for (const RecognisedLine& line : lines)
        numbers.append(numberRanges(line.text));
    for (const TextCell& cell : cellsOf(lines)) {
        Cell facts{cell};
        facts.nameShaped = hasChineseNameShape(cell.text) && !isNameLabelWord(cell.text);
        facts.nameLabel = holdsNameLabel(cell.text);
        facts.number = overlapsAny(cell.range, numbers[cell.line]);
        facts.time = isTime(cell.text);
        facts.sentence = endsASentence(lines[cell.line].text, cell.range);
        facts.listItem = isListItem(cell.text) && !facts.sentence;
        cells_.append(facts);
    }
}

QList<const NameLayout::Cell*> NameLayout::rowOf(const Cell& cell) const {
    QList<const Cell*> row;
    for (const Cell& other : cells_) {
        if (&other != &cell && sameRow(other.cell.rect, cell.cell.rect))
            row.append(&other);
    }
    return row;
}

QList<const NameLayout::Cell*> NameLayout::columnOf(const Cell& cell, double breakHeights) const {
    QList<const Cell*> column;
    for (const Cell& other : cells_) {
        if (&other == &cell || sameRow(other.cell.rect, cell.cell.rect))
            continue;
        if (sameColumn(other.cell.rect, cell.cell.rect) &&
            similarHeight(other.cell.rect, cell.cell.rect))
            column.append(&other);
    }
    std::sort(column.begin(), column.end(),
              [](const Cell* a, const Cell* b) { return a->cell.rect.top() < b->cell.rect.top(); });
    // Only the run of cells around this one: another list further away that happens to line
    // up is no part of it.
    const double reach = breakHeights * cell.cell.rect.height();
    const qsizetype below =
        std::find_if(column.begin(), column.end(),
                     [&](const Cell* c) { return c->cell.rect.top() > cell.cell.rect.top(); }) -
        column.begin();
    QList<const Cell*> run;
    double edge = cell.cell.rect.top();
    for (qsizetype i = below - 1; i >= 0 && edge - column[i]->cell.rect.bottom() <= reach; --i) {
        run.prepend(column[i]);
        edge = column[i]->cell.rect.top();
    }
    edge = cell.cell.rect.bottom();
    for (qsizetype i = below; i < column.size() && column[i]->cell.rect.top() - edge <= reach;
         ++i) {
        run.append(column[i]);
        edge = column[i]->cell.rect.bottom();
    }
    return run;
}

std::optional<bool> NameLayout::rowVerdict(const Cell& cell) const {
    const QList<const Cell*> row = rowOf(cell);
    for (const Cell* other : row) {
        const bool before = other->cell.rect.left() < cell.cell.rect.left();
        // Beside a number, after a label of persons, or a chat's sender with the time of the
        // last message at the end of its row.
        if (other->number || (other->nameLabel && before) || (other->time && !before))
            return true;
    }
    return listVerdict(row);
}

std::optional<bool> NameLayout::columnVerdict(const Cell& cell) const {
    const QList<const Cell*> column = columnOf(cell, kColumnBreak);
    const bool underLabel = std::any_of(column.begin(), column.end(), [&](const Cell* other) {
        return other->nameLabel && other->cell.rect.top() < cell.cell.rect.top();
    });
    if (underLabel)
        return true;
    // The times at a chat list's right edge, the dates of a table: a word among them is a
    // time misread ("星期一" as "时期一"), not a name. Small and a row of the list apart, they
    // stand further apart than the cells of one list otherwise do.
    const QList<const Cell*> aligned = columnOf(cell, kTimesBreak);
    const auto times = std::count_if(aligned.begin(), aligned.end(),
                                     [](const Cell* other) { return other->time; });
    if (times >= 2 && 2 * times > aligned.size())
        return false;
    return listVerdict(column);
}

std::optional<bool> NameLayout::verdict(qsizetype line, const TextRange& range) const {
    const auto found = std::find_if(cells_.begin(), cells_.end(), [&](const Cell& cell) {
        return cell.cell.line == line && cell.cell.range == range;
    });
    if (found == cells_.end() || found->sentence)
        return std::nullopt;
    const std::optional<bool> row = rowVerdict(*found);
    const std::optional<bool> column = columnVerdict(*found);
    if (row == true || column == true)
        return true;
    if (row == false || column == false)
        return false;
    return std::nullopt;
}

NameContext NameLayout::contextOf(qsizetype line) const {
    return [this, line](const TextRange& range) { return verdict(line, range); };
}

} // namespace PrivacyScanner
