/*
 * Folds recognised lines into running paragraphs and carries text spans over to the result. Each
 * piece between blank lines either keeps its breaks as code or grows line by line, each seam
 * judged by the characters on both sides and by links or addresses. Only white space is added,
 * dropped or replaced, and the span mapping relies on this to pair both texts character by
 * character.
 */
#include "ocr/TextReflow.h"

#include "ocr/TextCharacterClasses.h"

#include <QStringList>

#include <algorithm>
#include <array>

using namespace TextClasses;

namespace {

const std::array<QStringView, 10> kTerminalPunctuation = {u".",  u"!", u"?",  u"。", u"！",
                                                          u"？", u";", u"；", u":",  u"："};
const std::array<QStringView, 7> kBulletCharacters = {u"•", u"·", u"-", u"*", u"→", u"▪", u"◦"};
// The trailing spaces keep ordinary words out: "letter" does not start with "let ".
const std::array<QStringView, 16> kCodePrefixes = {
    u"let ",   u"var ",    u"func ", u"import ", u"return ", u"if ",  u"for ", u"while ",
    u"class ", u"struct ", u"enum ", u"print(",  u"curl ",   u"git ", u"npm ", u"cd "};
const std::array<QStringView, 5> kCodeStarts = {u"//", u"#", u"$", u">", u"```"};

template <size_t N> bool contains(const std::array<QStringView, N>& set, QStringView value) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

QStringView firstCharacter(QStringView text) {
    const QList<QStringView> list = characters(text.first(std::min<qsizetype>(text.size(), 32)));
    return list.isEmpty() ? QStringView() : list.first();
}

// The text built so far grows with every line, so only its last 32 UTF-16 units are split into
// characters; otherwise each seam would cost a pass over all of it. Empty text gives an empty
// view, which matches no table entry.
QStringView lastCharacter(QStringView text) {
    const qsizetype tail = std::min<qsizetype>(text.size(), 32);
    const QList<QStringView> list = characters(text.last(tail));
    return list.isEmpty() ? QStringView() : list.last();
}

bool looksLikeCode(QStringView line) {
    if (line.contains(u'{') || line.contains(u'}') || line.contains(u';') || line.contains(u" = "))
        return true;
    const QStringView trimmed = trimmedWhitespace(line);
    for (QStringView start : kCodeStarts)
        if (trimmed.startsWith(start))
            return true;
    for (QStringView prefix : kCodePrefixes)
        if (trimmed.startsWith(prefix))
            return true;
    return false;
}

// Leading white space is not skipped here; reflowParagraph passes lines already trimmed.
bool startsListItem(QStringView line) {
    if (contains(kBulletCharacters, firstCharacter(line)))
        return true;
    const QList<char32_t> list = scalars(line.first(std::min<qsizetype>(line.size(), 64)));
    qsizetype digits = 0;
    while (digits < list.size() && isDecimalDigit(list[digits]))
        ++digits;
    // "12) next" has two digits and then a bracket, so it counts; "2024 was" does not. The size
    // check comes before the index because a line may be digits alone.
    return digits > 0 && digits < list.size() && (list[digits] == U'.' || list[digits] == U')');
}

bool startsWithLink(QStringView text) {
    const QStringView trimmed = trimmedWhitespace(text);
    return trimmed.startsWith(u"http://") || trimmed.startsWith(u"https://") ||
           trimmed.startsWith(u"www.");
}

bool holdsAddress(QStringView text) {
    return text.contains(u'@') || domainPattern().match(text.toString()).hasMatch();
}

bool blocksJoining(QStringView text) {
    return startsWithLink(text) || holdsAddress(text);
}

bool isUppercaseCharacter(QStringView character) {
    const QList<char32_t> list = scalars(character);
    return !list.isEmpty() && isUppercaseLetter(list.first());
}

// The join test with rule 7's answer for the text built so far given: once the text so far
// holds a link or an address it always will, so the caller keeps that answer instead of
// searching the whole text again for every line.
bool shouldJoin(QStringView previous, QStringView next, bool previousBlocks) {
    if (previous.isEmpty() || next.isEmpty())
        return false;
    const QStringView last = lastCharacter(previous);
    const QStringView first = firstCharacter(next);
    if (contains(kTerminalPunctuation, last))
        return false;
    if (startsListItem(next))
        return false;
    if (isSymbolCharacter(last) || isSymbolCharacter(first))
        return false;
    if (blocksJoining(next) || previousBlocks)
        return false;
    // A capital usually opens something new, but after a comma it may be a name: "Paris," and
    // "France" join, "Settings" and "General" do not.
    if (isUppercaseCharacter(first) && last != u"," && last != u"，")
        return false;
    // Both sides must be CJK or neither; a seam between the two kinds keeps its line break.
    return isCJKCharacter(last) == isCJKCharacter(first);
}

QString reflowParagraph(const QString& paragraph) {
    QList<QStringView> lines;
    for (QStringView line : QStringView(paragraph).split(u'\n')) {
        const QStringView trimmed = trimmedWhitespace(line);
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    if (lines.isEmpty())
        return {};
    // One line that looks like code keeps the breaks of the whole paragraph, though indentation
    // and blank lines are already gone.
    if (std::any_of(lines.begin(), lines.end(), looksLikeCode)) {
        QStringList kept;
        for (QStringView line : lines)
            kept.append(line.toString());
        return kept.join(u'\n');
    }

    QString result = lines.first().toString();
    bool resultBlocks = blocksJoining(result);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        if (shouldJoin(result, line, resultBlocks)) {
            // shouldJoin has made sure both sides are of one kind, so this only picks the
            // separator: "你好" and "世界" become "你好世界", while two Latin lines get a space.
            const bool bothCJK =
                isCJKCharacter(lastCharacter(result)) && isCJKCharacter(firstCharacter(line));
            if (!bothCJK)
                result += u' ';
        } else {
            result += u'\n';
        }
        result += line;
        // Once set, this keeps every later break in the paragraph. holdsAddress is enough here:
        // startsWithLink looks only at the start of the text, and an appended line never stands
        // there.
        resultBlocks = resultBlocks || holdsAddress(line);
    }
    return result;
}

} // namespace

bool shouldJoinLines(const QString& previous, const QString& next) {
    return shouldJoin(previous, next, blocksJoining(previous));
}

QString reflowText(const QString& text) {
    QStringList pieces = text.split(QStringLiteral("\n\n"));
    // An empty piece stays empty and is still joined, so longer runs of blank lines keep their
    // separators.
    for (QString& piece : pieces)
        piece = reflowParagraph(piece);
    return pieces.join(QStringLiteral("\n\n"));
}

QList<TextSpan> spansAfterReflow(const QString& text, const QString& reflowed,
                                 const QList<TextSpan>& spans) {
    // Where each character of `text` that is not white space stands in `reflowed`.
    QList<qsizetype> moved(text.size(), -1);
    // Moves only forward, so both texts are walked once.
    qsizetype j = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace())
            continue;
        while (j < reflowed.size() && reflowed[j].isSpace())
            ++j;
        if (j == reflowed.size() || reflowed[j] != text[i])
            return {};
        // For "你好\n世界" reflowed to "你好世界" the table reads 0, 1, -1, 2, 3. A span over offsets 1 to
        // 3 then starts at 1 and is 2 long, the line break having gone.
        moved[i] = j++;
    }
    QList<TextSpan> result;
    for (const TextSpan& span : spans) {
        // Spans are first clipped to the text, then shrunk past white space at both ends, which
        // has no place in the table. A span with nothing else in it is dropped, so results need
        // not line up with `spans` by index.
        qsizetype first = std::max<qsizetype>(0, span.start);
        qsizetype last = std::min(span.end(), text.size()) - 1;
        while (first <= last && moved[first] < 0)
            ++first;
        while (last >= first && moved[last] < 0)
            --last;
        if (first <= last)
            result.append({moved[first], moved[last] - moved[first] + 1});
    }
    return result;
}
