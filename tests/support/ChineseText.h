// What an untranslated text shows: Chinese ideographs and full-width punctuation.
#pragma once

#include <QString>

#include <algorithm>

inline bool hasChinese(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c.unicode() >= 0x3000 && c.unicode() <= 0x9fff) ||
               (c.unicode() >= 0xff00 && c.unicode() <= 0xffef);
    });
}
