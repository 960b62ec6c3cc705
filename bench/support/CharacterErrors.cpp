/*
 * Compares recognised text with the drawn lines as sequences of Unicode code points, white space
 * removed, and divides each result by the number of drawn code points. One edit distance runs over
 * the whole text in order, another places each line on its own anywhere in the reading, and a
 * count of shared characters ignores order. Both distances keep two table rows as long as the
 * reading.
 */
#include "support/CharacterErrors.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <vector>

namespace {

QList<uint> withoutSpace(const QString& text) {
    QList<uint> result;
    // UCS-4 makes a character outside the basic plane one element; in UTF-16 it would count as
    // two.
    for (uint c : text.toUcs4())
        if (!QChar::isSpace(c))
            result.append(c);
    return result;
}

qsizetype editDistance(const QList<uint>& a, const QList<uint>& b) {
    std::vector<qsizetype> previous(size_t(b.size()) + 1);
    std::vector<qsizetype> current(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[size_t(j)] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // The comparison adds 1 for a mismatch and 0 for a match, so "abc" against "axc" comes
            // to 1.
            const qsizetype substitution = previous[size_t(j - 1)] + (a[i - 1] != b[j - 1]);
            current[size_t(j)] =
                std::min({previous[size_t(j)] + 1, current[size_t(j - 1)] + 1, substitution});
        }
        std::swap(previous, current);
    }
    // The swap left the last filled row in `previous`; with an empty `a` it is still the initial
    // row, b.size() insertions.
    return previous[size_t(b.size())];
}

// Edits that turn `line` into the stretch of `text` closest to it: the stretch may start and
// end anywhere, so the lines around it cost nothing.
qsizetype bestStretchDistance(const QList<uint>& line, const QList<uint>& text) {
    // The zero first row lets the stretch begin anywhere for free, and the minimum over the last
    // row lets it end anywhere: "bc" against "abcd" gives 0, where editDistance gives 2.
    std::vector<qsizetype> previous(size_t(text.size()) + 1, 0);
    std::vector<qsizetype> current(size_t(text.size()) + 1);
    for (qsizetype i = 1; i <= line.size(); ++i) {
        current[0] = i;
        for (qsizetype j = 1; j <= text.size(); ++j) {
            const qsizetype substitution = previous[size_t(j - 1)] + (line[i - 1] != text[j - 1]);
            current[size_t(j)] =
                std::min({previous[size_t(j)] + 1, current[size_t(j - 1)] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return *std::min_element(previous.begin(), previous.end());
}

} // namespace

CharacterErrors measureCharacterErrors(const QStringList& truth, const QString& read) {
    const QList<uint> expected = withoutSpace(truth.join(QString()));
    const QList<uint> actual = withoutSpace(read);
    // Keeps the divisions below from dividing by zero; with nothing drawn all three measures stay
    // 0, whatever was read.
    if (expected.isEmpty())
        return {};
    QHash<uint, qsizetype> counts;
    for (uint c : expected)
        ++counts[c];
    qsizetype common = 0;
    for (uint c : actual) {
        auto it = counts.find(c);
        // Each drawn occurrence can be matched once: "aab" read as "aaa" has 2 in common, not 3.
        if (it != counts.end() && *it > 0) {
            --*it;
            ++common;
        }
    }
    qsizetype lineEdits = 0;
    for (const QString& line : truth)
        lineEdits += bestStretchDistance(withoutSpace(line), actual);
    // Extra characters in the reading can push inOrder above 1: "a" read as "abc" needs 2 edits
    // for 1 drawn character.
    const double size = double(expected.size());
    return {double(editDistance(expected, actual)) / size, double(lineEdits) / size,
            double(common) / size};
}
