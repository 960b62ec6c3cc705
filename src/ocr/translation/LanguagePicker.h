// The drop-downs of the translation languages, in the sidebar and the result window alike.
#pragma once

#include "ocr/translation/TranslationLanguage.h"

#include <QString>

#include <optional>

class QComboBox;
class QWidget;

// The data of the automatic row.
inline const QString automaticLanguage = QStringLiteral("auto");

// The table's languages by their names in the interface language (the default locale), each
// row's data its identifier; with `automatic`, a first row "自动检测". Never narrower than its
// longest name, so no name is cut.
[[nodiscard]] QComboBox* makeLanguagePicker(const QString& accessibleName, bool automatic,
                                            QWidget* parent);

// Selects the row of the language, or the automatic row for none.
void showLanguage(QComboBox& picker, const std::optional<TranslationLanguage>& language);

// The language of the row; none for the automatic row.
[[nodiscard]] std::optional<TranslationLanguage> languageAt(const QComboBox& picker, int index);
