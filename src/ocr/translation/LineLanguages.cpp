/*
 * Assigns each line a language by counting its letters per script, then finds the language that
 * holds the most letters overall. Scripts tied to one table language are answered directly; Latin
 * lines are gathered and given to the detector together, and lines of other scripts go to it
 * singly. dominantLanguage takes the same lines with the list lineLanguages made of them, matched
 * by index.
 */
#include "ocr/translation/LineLanguages.h"

#include "ocr/translation/LanguageDetection.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

// The values index LetterCounts and count gives its size, so count must stay last. The order also
// settles ties in mainScript.
enum class Script { han, kana, hangul, latin, cyrillic, arabic, other, count };

Script scriptOf(char32_t c) {
    switch (QChar::script(c)) {
    case QChar::Script_Han:
        return Script::han;
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return Script::kana;
    case QChar::Script_Hangul:
        return Script::hangul;
    case QChar::Script_Latin:
        return Script::latin;
    case QChar::Script_Cyrillic:
        return Script::cyrillic;
    case QChar::Script_Arabic:
        return Script::arabic;
    default:
        return Script::other;
    }
}

using LetterCounts = std::array<int, size_t(Script::count)>;

LetterCounts lettersByScript(const QString& line) {
    LetterCounts counts{};
    // Goes by code points, so a letter stored as a surrogate pair counts once.
    for (const char32_t c : line.toUcs4()) {
        if (QChar::isLetter(c))
            ++counts[size_t(scriptOf(c))];
    }
    return counts;
}

int letterCount(const LetterCounts& counts) {
    int total = 0;
    for (const int count : counts)
        total += count;
    return total;
}

// The script most of the line's letters are in; Chinese characters among kana are Japanese.
Script mainScript(const LetterCounts& counts) {
    // Four Han and two kana letters become six kana and no Han, so the line counts as Japanese
    // even though Han letters prevail.
    LetterCounts joined = counts;
    if (counts[size_t(Script::kana)] > 0) {
        joined[size_t(Script::kana)] += joined[size_t(Script::han)];
        joined[size_t(Script::han)] = 0;
    }
    // On a tie the first script in the enum wins: "设置OK" has two Han and two Latin letters and
    // counts as Han.
    return Script(std::max_element(joined.begin(), joined.end()) - joined.begin());
}

std::optional<TranslationLanguage> languageOfScript(Script script) {
    switch (script) {
    case Script::han:
        return TranslationLanguage::lookup(QStringLiteral("zh-Hans"));
    case Script::kana:
        return TranslationLanguage::lookup(QStringLiteral("ja"));
    case Script::hangul:
        return TranslationLanguage::lookup(QStringLiteral("ko"));
    case Script::cyrillic:
        return TranslationLanguage::lookup(QStringLiteral("ru"));
    case Script::arabic:
        return TranslationLanguage::lookup(QStringLiteral("ar"));
    // Many languages share the Latin script, so it names none by itself.
    case Script::latin:
    case Script::other:
    case Script::count:
        break;
    }
    return std::nullopt;
}

} // namespace

QList<std::optional<TranslationLanguage>> lineLanguages(const QStringList& lines) {
    QList<std::optional<TranslationLanguage>> languages(lines.size());
    QStringList latinLines;
    QList<qsizetype> latinIndexes;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const LetterCounts counts = lettersByScript(lines[i]);
        // Needed before mainScript, which would pick han, the first entry, when all counts are
        // zero. The line keeps no language.
        if (letterCount(counts) == 0)
            continue;
        const Script script = mainScript(counts);
        if (script == Script::latin) {
            latinLines.append(lines[i]);
            latinIndexes.append(i);
        } else if (script == Script::other) {
            languages[i] = detectSourceLanguage(lines[i]);
        } else {
            languages[i] = languageOfScript(script);
        }
    }
    // Short lines ("OK", "Settings") tell the detector little; together they tell it more,
    // and a screen's Latin lines are rarely in two languages.
    if (!latinLines.isEmpty()) {
        const std::optional<TranslationLanguage> latin =
            detectSourceLanguage(latinLines.join(u'\n'));
        // The one answer goes to every Latin line, including none when the detector gives no
        // language.
        for (const qsizetype i : latinIndexes)
            languages[i] = latin;
    }
    return languages;
}

std::optional<TranslationLanguage>
dominantLanguage(const QStringList& lines,
                 const QList<std::optional<TranslationLanguage>>& languages) {
    QHash<QString, int> letters;
    std::optional<TranslationLanguage> best;
    for (qsizetype i = 0; i < lines.size() && i < languages.size(); ++i) {
        if (!languages[i])
            continue;
        int& count = letters[languages[i]->id()];
        // All letters of the line count for its one language, so "设置OK" adds four to Chinese.
        count += letterCount(lettersByScript(lines[i]));
        // The comparison is strict, so the language that reached the total first stays. With
        // Chinese 4, English 6, then Chinese 2 more, both have six and English remains.
        if (!best || count > letters.value(best->id()))
            best = languages[i];
    }
    return best;
}
