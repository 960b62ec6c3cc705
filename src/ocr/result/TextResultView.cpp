/*
 * Builds the widgets of the result view once and afterwards only copies the model's state into
 * them. The constructor puts together the preview, the text column and, inside that, the
 * translation section; these steps fill the pointers that refresh dereferences, so they must run
 * before its first call. User input goes straight to the model, and the model's changed signal
 * leads back to refresh. The pickers listen to activated, which Qt emits for a user's choice but
 * not for setCurrentIndex, so refresh can set their rows without echoing them to the model.
 */
#include "ocr/result/TextResultView.h"

#include "app/hud/ToastSpinner.h"
#include "ocr/result/TextResultModel.h"
#include "ocr/result/TranslationPreview.h"
#include "ocr/result/UnsureMarks.h"
#include "ocr/sidebar/OCRSidebarView.h"
#include "ocr/translation/LanguagePicker.h"
#include "ocr/translation/TranslationEngineNames.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The rows of the engine picker, in this order. An engine missing here could not be picked, and if
// the model held it, findData in refresh would give -1 and leave the picker without a selected
// row.
constexpr std::array engines{TranslationEngine::system, TranslationEngine::bing,
                             TranslationEngine::deepl, TranslationEngine::baidu};

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Recognised and translated text comes from outside: never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame* divider(QFrame::Shape shape, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    return line;
}

} // namespace

TextResultView::TextResultView(TextResultModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , count_(plainLabel(QString(), this))
    , privacy_(plainLabel(QString(), this)) {
    // The preview's fixed 420, the text column's minimum of 360, two margins of 16 and two gaps of
    // 14 add up to 840, which leaves 40 pixels for the divider and some slack. Widening one of
    // them means raising this number and the window's minimum too.
    setMinimumSize(880, 520);
    auto* title = plainLabel(tr("识别结果"), this);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    // A palette role instead of a fixed colour, so the muted text follows the palette in use.
    count_->setForegroundRole(QPalette::PlaceholderText);
    privacy_->setForegroundRole(QPalette::PlaceholderText);

    auto* header = new QHBoxLayout;
    header->addWidget(title);
    header->addStretch();
    header->addWidget(count_);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(14);
    middle->addWidget(buildPreview(), 0, Qt::AlignTop);
    middle->addWidget(divider(QFrame::VLine, this));
    middle->addWidget(buildTextColumn(), 1);
    close_ = new QPushButton(tr("关闭"), this);
    auto* footer = new QHBoxLayout;
    footer->addWidget(privacy_);
    footer->addStretch();
    footer->addWidget(close_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addLayout(header);
    column->addLayout(middle, 1);
    column->addLayout(footer);

    // Closes the top-level window, not just this view, so that the window's closeEvent runs and
    // the model drops a request under way.
    connect(close_, &QPushButton::clicked, this, [this] { window()->close(); });
    connect(&model_, &TextResultModel::changed, this, &TextResultView::refresh);
    // Nothing has been signalled yet, so the first fill is done by hand; it also hides the
    // translation section while there is nothing to show in it.
    refresh();
}

QWidget* TextResultView::buildPreview() {
    preview_ = new TranslationPreview(this);
    preview_->setFixedSize(420, 380);
    preview_->setImage(model_.sourceImage());
    // The badge is a child of the preview, so it is drawn over the image. No layout manages it,
    // hence the explicit size and position; its text is fixed, so sizing it once, after the style
    // sheet has set padding and weight, is enough.
    badge_ = plainLabel(tr("译文"), preview_);
    badge_->setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 0, 153);"
                                         "border-radius: 8px; padding: 3px 6px;"
                                         "font-weight: 600;"));
    badge_->adjustSize();
    badge_->move(8, 8);
    return preview_;
}

QWidget* TextResultView::buildTextColumn() {
    auto* textColumn = new QWidget(this);
    textColumn->setMinimumWidth(360);
    editor_ = new QPlainTextEdit(model_.text(), textColumn);
    editor_->setMinimumHeight(150);
    // The marks are extra selections, which lie over the document without being part of it, so
    // toPlainText never returns them to the model. They are computed once from the recognised text
    // and lines; refresh does not renew them, and the note's visibility is likewise settled here.
    markUnsureStretches(*editor_, unsureStretches(model_.text(), model_.lines()));
    unsureNote_ = makeUnsureNote(textColumn);
    unsureNote_->setVisible(!editor_->extraSelections().isEmpty());
    auto* copyText = new QPushButton(tr("复制原文"), textColumn);
    auto* copyImage = new QPushButton(tr("复制原图"), textColumn);
    engine_ = new QComboBox(textColumn);
    engine_->setAccessibleName(tr("翻译引擎"));
    engine_->setFixedWidth(110);
    // Each row carries the engine's value as an int, which the activated handler casts back and
    // refresh searches for, so rows can be reordered without touching either.
    for (TranslationEngine engine : engines)
        engine_->addItem(displayName(engine), QVariant::fromValue(static_cast<int>(engine)));
    translate_ = new QPushButton(QIcon::fromTheme(QStringLiteral("preferences-desktop-locale")),
                                 tr("翻译"), textColumn);
    translate_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_T));
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addWidget(copyText);
    actions->addWidget(copyImage);
    actions->addStretch();
    actions->addWidget(engine_);
    actions->addWidget(translate_);
    auto* layout = new QVBoxLayout(textColumn);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(editor_, 1);
    layout->addWidget(unsureNote_);
    layout->addLayout(actions);
    layout->addWidget(buildTranslationSection());
    layout->addStretch(0);

    // Connected only after the constructor of the editor has set the text, so the initial text is
    // not reported to the model as an edit.
    connect(editor_, &QPlainTextEdit::textChanged, this,
            [this] { model_.setText(editor_->toPlainText()); });
    connect(copyText, &QPushButton::clicked, &model_, &TextResultModel::copyText);
    connect(copyImage, &QPushButton::clicked, &model_, &TextResultModel::copyImage);
    connect(engine_, &QComboBox::activated, this, [this](int index) {
        model_.setEngine(static_cast<TranslationEngine>(engine_->itemData(index).toInt()));
    });
    connect(translate_, &QPushButton::clicked, &model_, &TextResultModel::translate);
    return textColumn;
}

// Makes the pickers, the info line and a stack of three pages: running, failed and done. The whole
// section is shown or hidden by refresh.
QWidget* TextResultView::buildTranslationSection() {
    section_ = new QWidget(this);
    auto* title = plainLabel(tr("译文"), section_);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    source_ = makeLanguagePicker(tr("源语言"), true, section_);
    target_ = makeLanguagePicker(tr("目标语言"), false, section_);
    info_ = plainLabel(QString(), section_);
    info_->setWordWrap(true);
    info_->setForegroundRole(QPalette::PlaceholderText);

    auto* translating = new QWidget(section_);
    translating->setMinimumHeight(150);
    cancel_ = new QPushButton(tr("取消"), translating);
    auto* busy = new QHBoxLayout(translating);
    busy->setSpacing(8);
    busy->addWidget(new ToastSpinner(translating), 0, Qt::AlignTop);
    busy->addWidget(plainLabel(tr("翻译中…"), translating), 0, Qt::AlignTop);
    busy->addStretch();
    busy->addWidget(cancel_, 0, Qt::AlignTop);

    auto* failed = new QWidget(section_);
    failed->setMinimumHeight(150);
    error_ = plainLabel(QString(), failed);
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: #d0312d;"));
    retry_ = new QPushButton(tr("重试"), failed);
    auto* failure = new QVBoxLayout(failed);
    failure->setSpacing(8);
    failure->addWidget(error_);
    failure->addWidget(retry_, 0, Qt::AlignLeft);
    failure->addStretch();

    auto* shown = new QWidget(section_);
    translation_ = new QPlainTextEdit(shown);
    translation_->setReadOnly(true);
    translation_->setMinimumHeight(150);
    translation_->setMaximumHeight(200);
    auto* copyTranslation = new QPushButton(tr("复制译文"), shown);
    auto* result = new QVBoxLayout(shown);
    result->setContentsMargins(0, 0, 0, 0);
    result->addWidget(translation_);
    result->addWidget(copyTranslation, 0, Qt::AlignRight);

    // The order of these pages is the index that refresh passes to setCurrentIndex: 0 running, 1
    // failed, 2 result. Change both together.
    blocks_ = new QStackedWidget(section_);
    blocks_->addWidget(translating);
    blocks_->addWidget(failed);
    blocks_->addWidget(shown);

    auto* header = new QHBoxLayout;
    header->addWidget(title);
    header->addStretch();
    header->addWidget(source_);
    header->addWidget(target_);
    auto* layout = new QVBoxLayout(section_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(divider(QFrame::HLine, section_));
    layout->addLayout(header);
    layout->addWidget(info_);
    layout->addWidget(blocks_);

    connect(source_, &QComboBox::activated, this,
            [this](int index) { model_.setSourceCode(source_->itemData(index).toString()); });
    // The row number indexes the list of all languages directly, so the target picker must hold
    // exactly those languages in the same order. The source picker goes through its item data
    // instead and does not depend on row order.
    connect(target_, &QComboBox::activated, this,
            [this](int index) { model_.setTargetLanguage(TranslationLanguage::all().at(index)); });
    connect(cancel_, &QPushButton::clicked, &model_, &TextResultModel::cancelTranslation);
    connect(retry_, &QPushButton::clicked, &model_, &TextResultModel::translate);
    connect(copyTranslation, &QPushButton::clicked, &model_, &TextResultModel::copyTranslation);
    return section_;
}

void TextResultView::refresh() {
    // Without the blocker, setPlainText below would emit textChanged, and the handler would call
    // setText on the model in the middle of a refresh.
    const QSignalBlocker blockEditor(editor_);
    // While the user types, the model already holds the editor's text, and setting it again would
    // throw away the cursor position and the undo history. Only a text that differs is written.
    if (editor_->toPlainText() != model_.text())
        editor_->setPlainText(model_.text());
    count_->setText(tr("%1 字").arg(userPerceivedLength(model_.text())));
    privacy_->setText(model_.privacyNote());
    translate_->setEnabled(model_.canTranslate());
    engine_->setCurrentIndex(
        engine_->findData(QVariant::fromValue(static_cast<int>(model_.engine()))));
    preview_->setLines(model_.translatedLines());
    badge_->setVisible(!model_.translatedLines().isEmpty());

    // A running request or an error is enough to open the section, even when the model does not
    // ask for the translation to be shown; otherwise progress, the cancel button and the retry
    // button would stay out of sight.
    section_->setVisible(model_.showTranslation() || model_.isTranslating() ||
                         model_.errorMessage());
    source_->setCurrentIndex(source_->findData(model_.sourceCode()));
    target_->setCurrentIndex(target_->findData(model_.targetLanguage().id()));
    info_->setVisible(model_.infoMessage().has_value());
    info_->setText(model_.infoMessage().value_or(QString()));
    error_->setText(model_.errorMessage().value_or(QString()));
    // Compared first for the same reason as the editor: a refresh that brings no new translation
    // keeps the selection and scroll position here.
    if (translation_->toPlainText() != model_.translation())
        translation_->setPlainText(model_.translation());
    // Running wins over an error, and an error over the result: with isTranslating true and an old
    // message still set, page 0 is shown, not page 1.
    blocks_->setCurrentIndex(model_.isTranslating() ? 0 : model_.errorMessage() ? 1 : 2);
}
