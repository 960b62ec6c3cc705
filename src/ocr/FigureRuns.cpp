#include "ocr/FigureRuns.h"

#include "ocr/FigureArea.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// How sure the English model must be of a run whose digits the first reading shares (it only
// mends signs, separators or letters), and of one that changes a digit the Chinese model then
// reads as it does.
constexpr float kSureSigns = 0.6F;
constexpr float kSureDigits = 0.5F;
constexpr float kSurePercent = 0.85F;
// The text height the second readings get: the models read small figures far better enlarged.
constexpr double kReadHeight = 48;
constexpr double kLargestEnlargement = 3;
// How much of a Han character of the first reading a currency sign read there must cover to
// be what the first reading took for that character.
constexpr double kSignCover = 0.85;

// Ideographs, kana, hangul and full-width forms.
bool isWide(QChar c) {
    return c.unicode() >= 0x2E80;
}

bool isLatin(QChar c) {
    return !c.isSpace() && !isWide(c);
}

bool isCurrencySign(QChar c) {
    return QStringView(u"¥$€£").contains(c);
}

bool marksFigure(QChar c) {
    return c.isDigit() || isCurrencySign(c) || c == u'×' || c == u'/';
}

QString digitsOf(QStringView text) {
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

bool hasCharacterReadings(const RecognisedWord& word) {
    return word.characterBoxes.size() == word.text.size() &&
           word.characterConfidences.size() == word.text.size();
}

// A character of a line's first reading: its word and its index in the word's text.
struct Place {
    qsizetype word = -1;
    qsizetype index = -1;

    [[nodiscard]] bool exists() const { return word >= 0; }
    friend bool operator==(const Place&, const Place&) = default;
};

// The characters of the words of one engine line as the first reading placed them.
class LineReading {
public:
    LineReading(const QList<RecognisedWord>& words, int line)
        : words_(words) {
        for (qsizetype w = 0; w < words.size(); ++w)
            if (words[w].line == line && hasCharacterReadings(words[w]))
                members_.append(w);
    }

    // The character whose box holds `x`; none where nothing was read.
    // Of boxes that overlap, the one whose middle is nearest.
    [[nodiscard]] Place at(double x) const {
        Place nearest;
        double distance = 0;
        for (const qsizetype w : members_)
            for (qsizetype i = 0; i < words_[w].text.size(); ++i) {
                const QRectF box = reach(w, i);
                if (x < box.left() || x > box.right())
                    continue;
                if (!nearest.exists() || std::abs(box.center().x() - x) < distance) {
                    nearest = {w, i};
                    distance = std::abs(box.center().x() - x);
                }
            }
        return nearest;
    }

    // The character before `place` on the line, and the one after it.
    [[nodiscard]] Place before(const Place& place) const {
        if (place.index > 0)
            return {place.word, place.index - 1};
        const qsizetype k = members_.indexOf(place.word);
        return k > 0 ? Place{members_[k - 1], words_[members_[k - 1]].text.size() - 1} : Place{};
    }

    [[nodiscard]] Place after(const Place& place) const {
        if (place.index + 1 < words_[place.word].text.size())
            return {place.word, place.index + 1};
        const qsizetype k = members_.indexOf(place.word);
        return k >= 0 && k + 1 < members_.size() ? Place{members_[k + 1], 0} : Place{};
    }

    [[nodiscard]] QRectF box(const Place& place) const {
        return words_[place.word].characterBoxes[place.index];
    }

    [[nodiscard]] QChar character(const Place& place) const {
        return words_[place.word].text[place.index];
    }

    // The word before or after `word` on the line, if any.
    [[nodiscard]] const RecognisedWord* neighbour(qsizetype word, int step) const {
        const qsizetype k = members_.indexOf(word) + step;
        return k >= 0 && k < members_.size() && members_.indexOf(word) >= 0 ? &words_[members_[k]]
                                                                            : nullptr;
    }

private:
    // The Chinese model's box of a Latin character it read poorly now and then runs on over
    // the Han characters after it; no Latin character is wider than its line is high.
    [[nodiscard]] QRectF reach(qsizetype w, qsizetype i) const {
        QRectF box = words_[w].characterBoxes[i];
        if (isLatin(words_[w].text[i]))
            box.setWidth(std::min(box.width(), 0.8 * words_[w].rect.height()));
        return box;
    }

    const QList<RecognisedWord>& words_;
    QList<qsizetype> members_;
};

// What a second reading made of a run: its characters, the stretch of the run's word they
// stand for, and a neighbouring word's character they take the place of.
struct Reading {
    QString text;
    QList<QRectF> boxes;
    QList<float> confidences;
    FigureRun replaced;
    Place swallowed;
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

// What the glyphs read of the run: the stretch that fits the run's text best, with the
// figure's characters beside it that the first reading dropped (a currency sign, a digit, a
// per cent sign). A currency sign read alone over the Han character before the run is that
// character: the first reading took the sign for one.
std::optional<Reading> readingOf(const QList<Glyph>& glyphs, const LineReading& line,
                                 qsizetype self, const FigureRun& run, const QString& text) {
    QString read;
    for (const Glyph& glyph : glyphs)
        read += glyph.character;
    auto [start, end] = bestFit(QStringView(text).mid(run.start, run.end - run.start), read);
    if (end <= start)
        return std::nullopt;
    // Beyond the fit only signs: a digit there is as likely a neighbour misread. A currency
    // sign over the Han character before the run is that character misread, unless it covers
    // most of it: then the first reading took the sign for that character.
    const Place before = line.before({self, run.start});
    const auto takesPlaceOf = [&](const Glyph& sign) {
        if (!before.exists() || !isWide(line.character(before)))
            return false;
        const QRectF han = line.box(before);
        const double shared =
            std::min(han.right(), sign.box.right()) - std::max(han.left(), sign.box.left());
        return shared >= kSignCover * han.width();
    };
    Reading reading;
    reading.replaced = run;
    while (start > 0 && isCurrencySign(read[start - 1])) {
        const Place under = line.at(glyphs[start - 1].box.center().x());
        if (under.exists() && isWide(line.character(under))) {
            if (under != before || !takesPlaceOf(glyphs[start - 1]))
                break;
            reading.swallowed = before;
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
           digitsOf(first) == digitsOf(english.text) + QStringLiteral("9");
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
    word.characterBoxes.remove(index);
    word.characterConfidences.remove(index);
    QRectF rect;
    for (const QRectF& box : word.characterBoxes)
        rect = rect.united(box);
    word.rect = rect;
}

// Reads one run of `words[self]` again and mends it, or marks the word unsure.
void rereadRun(const QImage& image, QList<RecognisedWord>& words, qsizetype self,
               const FigureRun& run, const AreaReader& readEnglish, const AreaReader& readChinese) {
    RecognisedWord& word = words[self];
    const LineReading line(words, word.line);
    const double height = std::max(1.0, word.rect.height());
    const QRect rect = runArea(word, run, line, self)
                           .adjusted(-height, -height / 4, height, height / 4)
                           .toAlignedRect()
                           .intersected(image.rect());
    if (rect.isEmpty())
        return;
    const FigureArea area =
        FigureArea::of(image, rect, std::clamp(kReadHeight / height, 1.0, kLargestEnlargement));
    std::optional<Reading> english =
        readingOf(glyphsOf(readEnglish(area.image), area), line, self, run, word.text);
    if (!english)
        return;
    const QString first = word.text.mid(run.start, run.end - run.start);
    putTimesSign(*english, first);
    const FigureRun& span = english->replaced;
    if (english->text == word.text.mid(span.start, span.end - span.start) &&
        !english->swallowed.exists())
        return;
    const QString firstDigits = digitsOf(first);
    const QString englishDigits = digitsOf(english->text);
    bool take = false;
    if (firstDigits == englishDigits) {
        take = english->confidence >= kSureSigns;
    } else {
        const std::optional<Reading> chinese =
            readingOf(glyphsOf(readChinese(area.image), area), line, self, run, word.text);
        const QString chineseDigits = chinese ? digitsOf(chinese->text) : QString();
        // A digit is never dropped: an engine that reads fewer is likelier to have missed one.
        take = (chinese && chineseDigits == englishDigits && english->confidence >= kSureDigits &&
                englishDigits.size() >= firstDigits.size()) ||
               percentRingRead(first, *english);
        if (!take && chineseDigits != firstDigits)
            word.confidence = std::min(word.confidence, kUnsureFigure);
    }
    if (!take)
        return;
    replace(word, *english);
    if (english->swallowed.exists())
        dropCharacter(words[english->swallowed.word], english->swallowed.index);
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
        const QList<FigureRun> runs = figureRuns(words[i].text);
        // From the last run back, so the indexes of the runs before stay valid.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run)
            rereadRun(image, words, i, *run, readEnglish, readChinese);
    }
    words.removeIf([](const RecognisedWord& word) { return word.text.isEmpty(); });
}
