/*
 * Builds the emoji table from string literals on first use and gives every caller the same list.
 * Each category pairs a name in its source language with an icon and a run of emoji cut apart at
 * spaces. Names are translated only when a title is asked for, so the table does not depend on the
 * language in use when it was built.
 */
#include "editor/emoji/EmojiTable.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Cutting at spaces rather than between characters keeps an entry of several code points whole,
// such as a base sign with its variation selector. Adjacent literals join into one string before
// this runs, so each line but the last must end in a space, or its last emoji would fuse with the
// next line's first.
QStringList splitRow(const QString& row) {
    return row.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// The list is a function-local static: the first call builds it and the returned reference stays
// good until the program exits. A category's length comes from its literals alone, so an added or
// removed emoji changes it. The flags, for example, are 6 + 2 entries and then five lines of 8,
// which makes 48.
const QList<EmojiCategory>& emojiCategories() {
    // Rows of eight, as the grid shows them. The rainbow and pirate flags are joined sequences
    // written out with their zero-width joiners: without them each would draw as two glyphs.
    // Brazil's flag stands twice among the flags so that the category fills its 48 cells.
    static const QList<EmojiCategory> categories{
        {QT_TRANSLATE_NOOP("EmojiPicker", "笑脸"), u"😀"_s,
         splitRow(u"😀 😃 😄 😁 😆 😅 😂 🤣 "
                  u"😊 😇 🙂 😉 😍 🥰 😘 😋 "
                  u"😛 😜 🤪 🤨 🧐 🤓 😎 🥳 "
                  u"😏 😒 😞 😔 😟 😕 🙁 ☹️ "
                  u"😣 😖 😫 😩 🥺 😢 😭 😤 "
                  u"😠 😡 🤯 😳 🥵 🥶 😱 😨"_s)},
        {QT_TRANSLATE_NOOP("EmojiPicker", "人物"), u"👋"_s,
         splitRow(u"👋 🤚 🖐 ✋ 🖖 👌 🤌 🤏 "
                  u"✌️ 🤞 🤟 🤘 🤙 👈 👉 👆 "
                  u"👇 ☝️ 👍 👎 ✊ 👊 🤛 🤜 "
                  u"👏 🙌 👐 🤲 🤝 🙏 💅 🤳 "
                  u"💪 🦾 🦵 🦶 👂 👃 🧠 👀 "
                  u"👁 👅 👄 👶 🧒 👦 👧 🧑"_s)},
        {QT_TRANSLATE_NOOP("EmojiPicker", "动物"), u"🐻"_s,
         splitRow(u"🐶 🐱 🐭 🐹 🐰 🦊 🐻 🐼 "
                  u"🐨 🐯 🦁 🐮 🐷 🐸 🐵 🙈 "
                  u"🙉 🙊 🐒 🐔 🐧 🐦 🐤 🦆 "
                  u"🦅 🦉 🦇 🐺 🐗 🐴 🦄 🐝 "
                  u"🐛 🦋 🐌 🐞 🐜 🐢 🐍 🦎 "
                  u"🐙 🦑 🦐 🦀 🐡 🐠 🐟 🐬"_s)},
        {QT_TRANSLATE_NOOP("EmojiPicker", "美食"), u"🍎"_s,
         splitRow(u"🍏 🍎 🍐 🍊 🍋 🍌 🍉 🍇 "
                  u"🍓 🫐 🍈 🍒 🍑 🥭 🍍 🥥 "
                  u"🥝 🍅 🍆 🥑 🥦 🥬 🥒 🌶 "
                  u"🫑 🌽 🥕 🧄 🧅 🥔 🍠 🥐 "
                  u"🍞 🥖 🥨 🧀 🥚 🍳 🧇 🥞 "
                  u"🍔 🍟 🍕 🌭 🥪 🌮 🌯 🥗"_s)},
        {QT_TRANSLATE_NOOP("EmojiPicker", "活动"), u"⚽"_s,
         splitRow(u"⚽ 🏀 🏈 ⚾ 🥎 🎾 🏐 🏉 "
                  u"🥏 🎱 🏓 🏸 🏒 🏑 🥍 🏏 "
                  u"🥅 ⛳ 🏹 🎣 🥊 🥋 🎽 🛹 "
                  u"🛼 🛷 ⛸ 🥌 🎿 ⛷ 🏂 🪂 "
                  u"🏋️ 🤸 🤼 🤽 🤾 🤹 🧗 🧘 "
                  u"🏇 🏄 🏊 🤺 🏌️ 🎯 🎮 🎲"_s)},
        {QT_TRANSLATE_NOOP("EmojiPicker", "出行"), u"🚗"_s,
         splitRow(u"🚗 🚕 🚙 🚌 🚎 🏎 🚓 🚑 "
                  u"🚒 🚐 🚚 🚛 🚜 🛴 🚲 🛵 "
                  u"🏍 🛺 🚨 🚔 🚍 🚘 🚖 🚡 "
                  u"🚠 🚟 🚃 🚋 🚞 🚝 🚄 🚅 "
                  u"🚈 🚂 🚆 🚇 🚊 🚉 ✈️ 🛫 "
                  u"🛬 🛩 🛰 🚀 🛸 🚁 ⛵ 🚢"_s)},
        {QT_TRANSLATE_NOOP("EmojiPicker", "物品"), u"💡"_s,
         splitRow(u"⌚ 📱 📲 💻 ⌨️ 🖥 🖨 🖱 "
                  u"🕹 💽 💾 💿 📀 📼 📷 📸 "
                  u"📹 🎥 📽 🎞 📞 ☎️ 📟 📠 "
                  u"📺 📻 🎙 🎚 🎛 🧭 ⏱ ⏲ "
                  u"⏰ 🕰 ⌛ ⏳ 📡 🔋 🔌 💡 "
                  u"🔦 🕯 🧯 🛢 💰 💳 💎 🔧"_s)},
        {QT_TRANSLATE_NOOP("EmojiPicker", "符号"), u"❤️"_s,
         splitRow(u"❤️ 🧡 💛 💚 💙 💜 🖤 🤍 "
                  u"🤎 💔 ❣️ 💕 💞 💓 💗 💖 "
                  u"💘 💝 ✅ ❌ ⭕ ❎ ✔️ ☑️ "
                  u"✖️ ➕ ➖ ➗ ❗ ❓ ❕ ❔ "
                  u"‼️ ⁉️ 💯 🔥 ⭐️ 🌟 ✨ ⚡️ "
                  u"💥 💫 💦 💨 🎵 🎶 🔔 🔕"_s)},
        {QT_TRANSLATE_NOOP("EmojiPicker", "旗帜"), u"🏁"_s,
         splitRow(u"🏁 🚩 🎌 🏴 🏳️ \U0001F3F3\uFE0F\u200D\U0001F308 "
                  u"\U0001F3F4\u200D\u2620\uFE0F 🇨🇳 "
                  u"🇭🇰 🇲🇴 🇹🇼 🇺🇸 🇬🇧 🇯🇵 🇰🇷 🇩🇪 "
                  u"🇫🇷 🇮🇹 🇪🇸 🇷🇺 🇨🇦 🇦🇺 🇧🇷 🇮🇳 "
                  u"🇸🇬 🇹🇭 🇻🇳 🇲🇾 🇮🇩 🇵🇭 🇳🇱 🇸🇪 "
                  u"🇳🇴 🇩🇰 🇫🇮 🇮🇸 🇮🇪 🇵🇹 🇬🇷 🇹🇷 "
                  u"🇦🇪 🇸🇦 🇿🇦 🇪🇬 🇲🇽 🇦🇷 🇨🇱 🇧🇷"_s)},
    };
    return categories;
}

// The context has to be the same string the table's names are marked with, or the lookup finds no
// translation. In that case Qt returns the source text, so the title falls back to the Chinese
// name.
QString emojiCategoryTitle(const EmojiCategory& category) {
    return QCoreApplication::translate("EmojiPicker", category.name);
}
