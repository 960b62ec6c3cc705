#include "ocr/FigureRuns.h"

#include "ocr/FigureArea.h"
#include "ocr/FigureText.h"
#include "ocr/FirstReadingLine.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using namespace FirstReading;

// How sure the English model must be of a run whose digits the first reading shares (it only
// mends signs, separators or letters), and of one that changes a digit the Chinese model then
// reads as it does.
constexpr float kSureSigns = 0.6F;
constexpr float kSureDigits = 0.5F;
constexpr float kSurePercent = 0.85F;
constexpr float kSureBracketed = 0.9F;
// The text height the second readings get: the models read small figures far better enlarged.
constexpr double kReadHeight = 48;
constexpr double kLargestEnlargement = 3;
// How much of a Han character of the first reading a currency sign read there must cover to
// be what the first reading took for that character.
constexpr double kSignCover = 0.85;
// Free room before a sign, in line heights, that a drifted character's ink fills.
constexpr double kDriftRoom = 0.25;
// A currency sign is at most this many times as wide as the digits beside it.
constexpr double kSignWidth = 1.5;
// Below this the first reading's character under a currency sign is taken for the sign misread.
constexpr float kSureSwallowed = 0.5F;

bool marksFigure(QChar c) {
    return c.isDigit() || isCurrencySign(c) || c == u'×' || c == u'/';
}

// What a second reading made of a run: its characters, the stretch of the run's word they
// stand for, and a neighbouring word's character they take the place of.
struct Reading {
    QString text;
    QList<QRectF> boxes;
    QList<float> confidences;
    FigureRun replaced;
    // The first reading's characters of other words that were the sign misread, in line order.
    QList<Place> swallowed;
    float confidence = 1;
};

// Where in `read` the run's text best fits: the stretch [start, end) whose characters align
// with the run's with the most agreements, read freely before and after it.
std::pair<qsizetype, qsizetype> bestFit(QStringView run, QStringView read) {
    const qsizetype n = run.size(), m = read.size();
    // score[i][j]: the run's first i characters aligned with a stretch of `read` ending at j.
    QList<QList<int>> score(n + 1, QList<int>(m + 1, 0));
    for (qsizetype i = 1; i <= n; ++i) {
        score[i][0] = score[i - 1][0] - 1;
        for (qsizetype j = 1; j <= m; ++j)
            score[i][j] = std::max({score[i - 1][j - 1] + (run[i - 1] == read[j - 1] ? 2 : -1),
                                    score[i - 1][j] - 1, score[i][j - 1] - 1});
    }
    qsizetype end = 0;
    for (qsizetype j = 1; j <= m; ++j)
        if (score[n][j] > score[n][end])
            end = j;
    qsizetype i = n, j = end;
    while (i > 0 && j > 0) {
        if (score[i][j] == score[i - 1][j - 1] + (run[i - 1] == read[j - 1] ? 2 : -1)) {
            --i;
            --j;
        } else if (score[i][j] == score[i - 1][j] - 1) {
            --i;
        } else {
            --j;
        }
    }
    return {j, end};
}

// Whether `sign` is no wider than the digits read beside it: a currency sign is, a Han
// character the English model took for one is about twice as wide.
bool digitSized(const Glyph& sign, const QList<Glyph>& glyphs) {
    QList<double> widths;
    for (const Glyph& glyph : glyphs)
        if (glyph.character.isDigit())
            widths.append(glyph.box.width());
    if (widths.isEmpty())
        return true;
    std::nth_element(widths.begin(), widths.begin() + widths.size() / 2, widths.end());
    return sign.box.width() <= kSignWidth * widths[widths.size() / 2];
}

bool covers(const Glyph& sign, const QRectF& han) {
    const double shared =
        std::min(han.right(), sign.box.right()) - std::max(han.left(), sign.box.left());
    return shared >= kSignCover * han.width();
}

// The Chinese model's boxes drift along a line: a sure character placed over the sign is the
// character before it when the first reading left the room of one before it empty.
bool drifted(const LineReading& line, const Place& han, const Glyph& sign) {
    return line.roomBefore(han, sign.box.left()) >= kDriftRoom * line.box(han).height();
}

// What the glyphs read of the run: the stretch that fits the run's text best, with the
// figure's characters beside it that the first reading dropped (a currency sign, a digit, a
// per cent sign).
std::optional<Reading> readingOf(const QList<Glyph>& glyphs, const LineReading& line,
                                 qsizetype self, const FigureRun& run, const QString& text) {
    QString read;
    for (const Glyph& glyph : glyphs)
        read += glyph.character;
    auto [start, end] = bestFit(QStringView(text).mid(run.start, run.end - run.start), read);
    if (end <= start)
        return std::nullopt;
    Reading reading;
    reading.replaced = run;
    // Beyond the fit only signs: a digit there is as likely a neighbour misread. A currency
    // sign only ever stands before an amount: before a path it is a Han character misread.
    const bool amount = read[start].isDigit();
    while (amount && start > 0 && isCurrencySign(read[start - 1])) {
        const Glyph& sign = glyphs[start - 1];
        const QList<Place> under = line.under(sign.box);
        const bool overHan = std::any_of(under.begin(), under.end(),
                                         [&](const Place& p) { return isWide(line.character(p)); });
        if (overHan) {
            // A sign as wide as a Han character, or over one that is not right before the
            // run, is the English model's reading of that character.
            if (!digitSized(sign, glyphs) || !line.endsRightBefore(under, {self, run.start}))
                break;
            // Two characters under one narrow sign, or an unsure one, are what the first
            // reading made of the sign ("€" as "6人").
            const bool unsure = std::all_of(under.begin(), under.end(), [&](const Place& p) {
                return line.confidence(p) < kSureSwallowed;
            });
            if (under.size() >= 2 || unsure) {
                reading.swallowed = under;
            } else if (!drifted(line, under.first(), sign)) {
                // One sure character is the sign read as a Han character ("€" as "人") when it
                // covers it; a sign over part of it is the English model's reading of that part.
                if (!covers(sign, line.box(under.first())))
                    break;
                reading.swallowed = under;
            }
        }
        --start;
    }
    const QChar last = text[run.end - 1];
    const bool endsWithTimes = last == u'X' || last == u'×';
    while (end < read.size() &&
           (read[end] == u'%' || (endsWithTimes && (read[end] == u'x' || read[end] == u'X')))) {
        const Place under = line.at(glyphs[end].box.center().x());
        if (under.exists() && isWide(line.character(under)))
            break;
        ++end;
    }
    for (qsizetype k = start; k < end; ++k) {
        reading.text += glyphs[k].character;
        reading.boxes.append(glyphs[k].box);
        reading.confidences.append(glyphs[k].confidence);
        reading.confidence = std::min(reading.confidence, glyphs[k].confidence);
    }
    return reading;
}

// The English model reads × as a letter x, the Chinese one as a capital X: between digits,
// where the first reading saw a capital or the sign itself, it is the sign.
void putTimesSign(Reading& reading, QStringView first) {
    if (!first.contains(u'X') && !first.contains(u'×'))
        return;
    // At the run's end the next word holds the digits after it.
    const bool atEnd = first.back() == u'X' || first.back() == u'×';
    for (qsizetype i = 1; i < reading.text.size(); ++i) {
        const bool digitAfter = i + 1 < reading.text.size() ? reading.text[i + 1].isDigit() : atEnd;
        if ((reading.text[i] == u'x' || reading.text[i] == u'X') && reading.text[i - 1].isDigit() &&
            digitAfter)
            reading.text[i] = u'×';
    }
}

// The Chinese model takes the ring of a per cent sign for a 9 ("96%" as "969%", "37%" as
// "379%"); the English model, sure of the figure, reads it right.
bool percentRingRead(QStringView first, const Reading& english) {
    return first.contains(u'%') && english.text.contains(u'%') &&
           english.confidence >= kSurePercent &&
           figureDigits(first) == figureDigits(english.text) + QStringLiteral("9");
}

// The Chinese model reads a lone digit in brackets as two now and then ("(8)" as "(39)"). The
// brackets in every reading show that each held the whole figure, so two sure second readings
// that agree on all of it count even with a digit fewer.
bool fewerDigitsInBrackets(QStringView first, const Reading& english, const Reading& chinese) {
    return bracketed(first) && bracketed(english.text) && english.text == chinese.text &&
           std::min(english.confidence, chinese.confidence) >= kSureBracketed &&
           !figureDigits(english.text).isEmpty();
}

// Where a run lies in the image. The Chinese model's boxes of Latin characters it read poorly
// are at times a pixel wide at one place: a run at an end of its word reaches to the word's
// edge and to the word beside it.
QRectF runArea(const RecognisedWord& word, const FigureRun& run, const LineReading& line,
               qsizetype self) {
    QRectF box;
    for (qsizetype i = run.start; i < run.end; ++i)
        box = box.united(word.characterBoxes[i]);
    if (run.start == 0) {
        box.setLeft(std::min(box.left(), word.rect.left()));
        if (const RecognisedWord* before = line.neighbour(self, -1))
            box.setLeft(std::min(
                box.left(), std::max(before->rect.right(), box.left() - 4 * word.rect.height())));
    }
    if (run.end == word.text.size()) {
        box.setRight(std::max(box.right(), word.rect.right()));
        if (const RecognisedWord* after = line.neighbour(self, 1))
            box.setRight(std::max(
                box.right(), std::min(after->rect.left(), box.right() + 4 * word.rect.height())));
    }
    return box;
}

void replace(RecognisedWord& word, const Reading& reading) {
    const FigureRun& span = reading.replaced;
    const qsizetype length = span.end - span.start;
    word.text.replace(span.start, length, reading.text);
    word.unsure = afterEdit(word.unsure, span.start, length, reading.text.size());
    word.characterBoxes.remove(span.start, length);
    word.characterConfidences.remove(span.start, length);
    for (qsizetype i = 0; i < reading.text.size(); ++i) {
        word.characterBoxes.insert(span.start + i, reading.boxes[i]);
        word.characterConfidences.insert(span.start + i, reading.confidences[i]);
        word.rect = word.rect.united(reading.boxes[i]);
    }
}

// The Han character of a neighbouring word that was a sign of the run goes.
void dropCharacter(RecognisedWord& word, qsizetype index) {
    word.text.remove(index, 1);
    word.unsure = afterEdit(word.unsure, index, 1, 0);
    word.characterBoxes.remove(index);
    word.characterConfidences.remove(index);
    QRectF rect;
    for (const QRectF& box : word.characterBoxes)
        rect = rect.united(box);
    word.rect = rect;
}

void markUnsure(RecognisedWord& word, const FigureRun& run) {
    word.confidence = std::min(word.confidence, kUnsureFigure);
    word.unsure.append({run.start, run.end - run.start});
}

// Reads one run of `words[self]` again and mends it, or marks the word unsure. Gives where the
// text before the run now ends in the word: characters of the word that were the run's sign
// misread go.
qsizetype rereadRun(const QImage& image, QList<RecognisedWord>& words, qsizetype self,
                    const FigureRun& run, const AreaReader& readEnglish,
                    const AreaReader& readChinese) {
    RecognisedWord& word = words[self];
    const LineReading line(words, word.line);
    const double height = std::max(1.0, word.rect.height());
    const QRect rect = runArea(word, run, line, self)
                           .adjusted(-height, -height / 4, height, height / 4)
                           .toAlignedRect()
                           .intersected(image.rect());
    if (rect.isEmpty())
        return run.start;
    const FigureArea area =
        FigureArea::of(image, rect, std::clamp(kReadHeight / height, 1.0, kLargestEnlargement));
    std::optional<Reading> english =
        readingOf(glyphsOf(readEnglish(area.image), area), line, self, run, word.text);
    if (!english)
        return run.start;
    const QString first = word.text.mid(run.start, run.end - run.start);
    putTimesSign(*english, first);
    const FigureRun& span = english->replaced;
    if (english->text == word.text.mid(span.start, span.end - span.start) &&
        english->swallowed.isEmpty())
        return run.start;
    const QString firstDigits = figureDigits(first);
    const QString englishDigits = figureDigits(english->text);
    bool take = false;
    if (firstDigits == englishDigits) {
        take = english->confidence >= kSureSigns && keepsSigns(first, english->text);
        // The same digits read without the per cent sign or a separator: one of the two
        // readings took a mark for a digit or lost one ("99.5%" read as "99.59%" and "99.59"),
        // and neither is sure.
        if (losesMeaning(first, english->text))
            markUnsure(word, run);
    } else {
        const std::optional<Reading> chinese =
            readingOf(glyphsOf(readChinese(area.image), area), line, self, run, word.text);
        const QString chineseDigits = chinese ? figureDigits(chinese->text) : QString();
        // A digit is never dropped: an engine that reads fewer is likelier to have missed one,
        // unless it reads a currency sign the first reading made a digit of ("£1" as "51").
        const qsizetype signsFound =
            std::max<qsizetype>(0, currencySigns(english->text) - currencySigns(first));
        take = (chinese && chineseDigits == englishDigits && english->confidence >= kSureDigits &&
                englishDigits.size() + signsFound >= firstDigits.size() &&
                keepsSigns(first, english->text)) ||
               percentRingRead(first, *english) ||
               (chinese && fewerDigitsInBrackets(first, *english, *chinese));
        if (!take && chineseDigits != firstDigits)
            markUnsure(word, run);
    }
    if (!take)
        return run.start;
    // A word that was the figure alone is now as sure as the reading that mended it.
    const bool wholeWord = span.start == 0 && span.end == word.text.size();
    replace(word, *english);
    if (wholeWord)
        word.confidence = std::max(word.confidence, english->confidence);
    // From the last back, so the indexes of those before stay valid.
    qsizetype start = run.start;
    for (auto place = english->swallowed.rbegin(); place != english->swallowed.rend(); ++place) {
        dropCharacter(words[place->word], place->index);
        start -= place->word == self ? 1 : 0;
    }
    return start;
}

} // namespace

QList<FigureRun> figureRuns(const QString& text) {
    QList<FigureRun> runs;
    for (qsizetype i = 0; i < text.size();) {
        if (!isLatin(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isLatin(text[end]))
            ++end;
        const QStringView run = QStringView(text).mid(i, end - i);
        if (std::any_of(run.begin(), run.end(), &marksFigure))
            runs.append({i, end});
        i = end;
    }
    return runs;
}

void rereadFigures(const QImage& image, QList<RecognisedWord>& words, const AreaReader& readEnglish,
                   const AreaReader& readChinese) {
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (!hasCharacterReadings(words[i]))
            continue;
        // From the last run back, so the indexes of the runs before stay valid; the runs are
        // found again before each, as a mended run may take characters before it away.
        qsizetype before = words[i].text.size();
        while (true) {
            QList<FigureRun> runs = figureRuns(words[i].text.left(before));
            if (runs.isEmpty())
                break;
            before = rereadRun(image, words, i, runs.last(), readEnglish, readChinese);
        }
    }
    words.removeIf([](const RecognisedWord& word) { return word.text.isEmpty(); });
}
