// The characters of one engine line as its first reading placed them, for a second look at the
// figures in it: which character stands where, and what comes before and after it.
#pragma once

#include "ocr/RecognisedWord.h"

#include <QList>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace FirstReading {

// Ideographs, kana, hangul and full-width forms.
inline bool isWide(QChar c) {
    return c.unicode() >= 0x2E80;
}

inline bool isLatin(QChar c) {
    return !c.isSpace() && !isWide(c);
}

inline bool hasCharacterReadings(const RecognisedWord& word) {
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

    // The characters under `glyph`: those whose boxes have their middles within its columns,
    // and the one whose box holds its middle, in line order.
    [[nodiscard]] QList<Place> under(const QRectF& glyph) const {
        const Place holder = at(glyph.center().x());
        QList<Place> places;
        for (const qsizetype w : members_)
            for (qsizetype i = 0; i < words_[w].text.size(); ++i) {
                const double middle = reach(w, i).center().x();
                if ((middle >= glyph.left() && middle <= glyph.right()) || holder == Place{w, i})
                    places.append({w, i});
            }
        return places;
    }

    // The room the first reading left free between the character before `place` and `x`.
    [[nodiscard]] double roomBefore(const Place& place, double x) const {
        const Place previous = before(place);
        return previous.exists() ? x - reach(previous.word, previous.index).right() : 0;
    }

    [[nodiscard]] QRectF box(const Place& place) const {
        return words_[place.word].characterBoxes[place.index];
    }

    // Whether `places` are the characters right before `place`, one after another.
    [[nodiscard]] bool endsRightBefore(const QList<Place>& places, Place place) const {
        for (auto it = places.rbegin(); it != places.rend(); ++it) {
            place = before(place);
            if (!place.exists() || place != *it)
                return false;
        }
        return true;
    }

    [[nodiscard]] float confidence(const Place& place) const {
        return words_[place.word].characterConfidences[place.index];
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

} // namespace FirstReading
