// What a Chinese personal name looks like, and the words around names: the labels that name
// a person, and the everyday words that only look like names.
#pragma once

#include <QString>

namespace PrivacyScanner {

// One Han character.
[[nodiscard]] bool isHanCharacter(const QString& character);

// A common surname (single or compound) followed by one or two given-name characters, all Han.
// Many everyday words have this shape too ("成都", "全选"): where the text stands decides.
[[nodiscard]] bool hasChineseNameShape(const QString& text);

// A label of forms and lists that names a person ("姓名", "联系人", "收件人"), exactly, or held
// within a longer label ("联系人列表").
[[nodiscard]] bool isNameLabelWord(const QString& text);
[[nodiscard]] bool holdsNameLabel(const QString& text);

// Text that far more often is a word than a name when nothing around it tells: an everyday
// word that begins with a surname ("关于", "明天"), or one that ends as words of forms and menus
// end ("文件", "方法").
[[nodiscard]] bool readsAsOrdinaryWord(const QString& text);

} // namespace PrivacyScanner
