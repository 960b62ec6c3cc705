// The emoji the picker offers: nine categories of 48, each entry one grapheme exactly as it is
// stamped on the canvas (variation selectors and joiners included).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct EmojiCategory {
    // The untranslated Chinese name; show it through EmojiPicker's translation context.
    const char* name;
    QString icon;
    QStringList emojis;
};

// Every category in the order the chips show them.
[[nodiscard]] const QList<EmojiCategory>& emojiCategories();

// The category's name in the interface language.
[[nodiscard]] QString emojiCategoryTitle(const EmojiCategory& category);
