#include "ocr/translation/LanguagePicker.h"

#include "ocr/translation/LanguageNames.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TextResultView)
};

} // namespace

QComboBox* makeLanguagePicker(const QString& accessibleName, bool automatic, QWidget* parent) {
    auto* picker = new QComboBox(parent);
    picker->setAccessibleName(accessibleName);
    picker->setToolTip(accessibleName);
    if (automatic)
        picker->addItem(Texts::tr("自动检测"), automaticLanguage);
    // The name of the language alone ("English", "中文（简体）"): the likely region and script
    // that the identifier adds made "English (Latin, United States)".
    for (const TranslationLanguage& row : TranslationLanguage::all())
        picker->addItem(languageDisplayName(row.locale), row.id());
    picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return picker;
}

void showLanguage(QComboBox& picker, const std::optional<TranslationLanguage>& language) {
    picker.setCurrentIndex(picker.findData(language ? language->id() : automaticLanguage));
}

std::optional<TranslationLanguage> languageAt(const QComboBox& picker, int index) {
    const QString id = picker.itemData(index).toString();
    for (const TranslationLanguage& row : TranslationLanguage::all()) {
        if (row.id() == id)
            return row;
    }
    return std::nullopt;
}
