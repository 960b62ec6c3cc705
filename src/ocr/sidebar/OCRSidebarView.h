// The panel at the right of the editor window: the recognised or translated text with its
// reflow, translate, copy and close buttons. It keeps no state; everything comes from the model
// and is drawn again on each of its changes.
#pragma once

#include <QPointer>
#include <QWidget>

class OCRSidebarModel;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class ToastSpinner;

class OCRSidebarView : public QWidget {
    Q_OBJECT
public:
    static constexpr int sidebarWidth = 320;

    explicit OCRSidebarView(OCRSidebarModel& model, QWidget* parent = nullptr);

    // What the tests press and read; the names say what each is.
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] QLabel* countLabel() const { return count_; }
    [[nodiscard]] QLabel* errorLabel() const { return error_; }
    // Says what the marks on unsure words mean; shown while the text shows any.
    [[nodiscard]] QLabel* unsureNote() const { return unsureNote_; }
    [[nodiscard]] QPlainTextEdit* textArea() const { return text_; }
    [[nodiscard]] QComboBox* sourcePicker() const { return source_; }
    [[nodiscard]] QComboBox* targetPicker() const { return target_; }
    [[nodiscard]] QToolButton* reflowButton() const { return reflow_; }
    [[nodiscard]] QToolButton* translateButton() const { return translate_; }
    [[nodiscard]] QToolButton* copyButton() const { return copy_; }
    [[nodiscard]] QToolButton* closeButton() const { return close_; }
    [[nodiscard]] QWidget* spinner() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    QPointer<OCRSidebarModel> model_;
    QLabel* title_;
    ToastSpinner* spinner_;
    QToolButton* reflow_;
    QLabel* count_;
    QPlainTextEdit* text_;
    QLabel* unsureNote_;
    QLabel* error_;
    QComboBox* source_;
    QComboBox* target_;
    QToolButton* translate_;
    QToolButton* copy_;
    QToolButton* close_;
};

// The number of characters a reader sees: a Chinese character, a letter with its accents and an
// emoji made of several code points each count one.
[[nodiscard]] int userPerceivedLength(const QString& text);
