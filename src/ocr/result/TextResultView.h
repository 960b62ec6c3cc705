// The content of the result window: the image with its translated lines on the left, the
// editable text, the copy buttons, the engine and language pickers and the translation on the
// right. It draws what its model holds and hands every control to it.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class TextResultModel;
class TranslationPreview;

class TextResultView : public QWidget {
    Q_OBJECT
public:
    explicit TextResultView(TextResultModel& model, QWidget* parent = nullptr);

    // What the tests press and read.
    [[nodiscard]] QLabel* countLabel() const { return count_; }
    [[nodiscard]] QLabel* privacyLabel() const { return privacy_; }
    [[nodiscard]] QLabel* infoLabel() const { return info_; }
    [[nodiscard]] QLabel* errorLabel() const { return error_; }
    [[nodiscard]] QLabel* badge() const { return badge_; }
    [[nodiscard]] QPlainTextEdit* editor() const { return editor_; }
    // Says what the marks on unsure words mean; shown while the recognition had any.
    [[nodiscard]] QLabel* unsureNote() const { return unsureNote_; }
    [[nodiscard]] QPlainTextEdit* translationArea() const { return translation_; }
    [[nodiscard]] QComboBox* enginePicker() const { return engine_; }
    [[nodiscard]] QComboBox* sourcePicker() const { return source_; }
    [[nodiscard]] QComboBox* targetPicker() const { return target_; }
    [[nodiscard]] QPushButton* translateButton() const { return translate_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }
    [[nodiscard]] QPushButton* retryButton() const { return retry_; }
    [[nodiscard]] QPushButton* closeButton() const { return close_; }
    [[nodiscard]] QWidget* translationSection() const { return section_; }
    [[nodiscard]] TranslationPreview* preview() const { return preview_; }

private:
    QWidget* buildPreview();
    QWidget* buildTextColumn();
    QWidget* buildTranslationSection();
    void refresh();

    TextResultModel& model_;
    QLabel* count_;
    QLabel* privacy_;
    TranslationPreview* preview_ = nullptr;
    QLabel* badge_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
    QLabel* unsureNote_ = nullptr;
    QComboBox* engine_ = nullptr;
    QPushButton* translate_ = nullptr;
    QWidget* section_ = nullptr;
    QComboBox* source_ = nullptr;
    QComboBox* target_ = nullptr;
    QLabel* info_ = nullptr;
    QStackedWidget* blocks_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* error_ = nullptr;
    QPushButton* retry_ = nullptr;
    QPlainTextEdit* translation_ = nullptr;
    QPushButton* close_ = nullptr;
};
