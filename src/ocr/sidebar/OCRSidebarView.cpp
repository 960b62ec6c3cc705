/*
 * Builds the panel once and from then on fills it from the model in refresh(). Clicks and language
 * choices go to the model, whose changed() signal leads back to refresh(), so what is shown
 * follows the model's state and not the click. The handlers test model_ first because the QPointer
 * turns null if the model is destroyed before the view.
 */
#include "ocr/sidebar/OCRSidebarView.h"

#include "app/hud/ToastSpinner.h"
#include "ocr/result/UnsureMarks.h"
#include "ocr/sidebar/OCRSidebarModel.h"
#include "ocr/translation/LanguagePicker.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

enum class Glyph { paragraph, copy, close };

// Drawn when the desktop's icon theme has none: a button of this narrow bar must never turn
// into its tool tip's words, which in a longer language push the title out.
QIcon drawnIcon(Glyph glyph, const QColor& ink) {
    constexpr int side = 16;
    // 32 by 32 pixels at a ratio of 2: the drawing below still uses coordinates from 0 to 16 and
    // stays sharp on dense screens.
    QPixmap pixmap(side * 2, side * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (glyph) {
    case Glyph::paragraph:
        // Four strokes at heights 3.5, 6.5, 9.5 and 12.5; the last ends at 9.5 instead of 13.5,
        // like the short last line of a paragraph.
        for (int row = 0; row < 4; ++row)
            painter.drawLine(QPointF(2.5, 3.5 + row * 3),
                             QPointF(row == 3 ? 9.5 : 13.5, 3.5 + row * 3));
        break;
    case Glyph::copy:
        painter.drawRoundedRect(QRectF(5.5, 5.5, 8, 9), 1.5, 1.5);
        // The sheet behind: its outline is left open where the front sheet would cover it.
        painter.drawPolyline(QPolygonF{QPointF(10.5, 3), QPointF(10.5, 1.5), QPointF(2.5, 1.5),
                                       QPointF(2.5, 11.5), QPointF(4, 11.5)});
        break;
    case Glyph::close:
        painter.drawLine(QPointF(4, 4), QPointF(12, 12));
        painter.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    }
    // Painting has to be over before the icon takes the pixmap.
    painter.end();
    return QIcon(pixmap);
}

QToolButton* smallButton(const QString& iconName, Glyph glyph, const QString& tooltip,
                         QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    // The ink of a drawn icon is read from the palette once, when the button is made.
    button->setIcon(QIcon::hasThemeIcon(iconName)
                        ? QIcon::fromTheme(iconName)
                        : drawnIcon(glyph, button->palette().color(QPalette::ButtonText)));
    button->setToolTip(tooltip);
    // The button shows no words, so assistive tools need the name given here. The reflow button
    // passes an empty one and gets its texts in refresh().
    button->setAccessibleName(tooltip);
    return button;
}

QLabel* plainLabel(QWidget* parent, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    // Recognised and translated text comes from outside: never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

int userPerceivedLength(const QString& text) {
    // The finder starts at 0, so each boundary it reaches closes one character: an "e" followed by
    // a combining accent gives one boundary and counts 1. Empty text gives -1 at once and counts
    // 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// The children are created in the order of the member declarations, which by default is also the
// order the Tab key follows. Reordering the members changes both.
OCRSidebarView::OCRSidebarView(OCRSidebarModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(&model)
    , title_(plainLabel(this))
    , spinner_(new ToastSpinner(this))
    , reflow_(smallButton(QStringLiteral("format-justify-left"), Glyph::paragraph, QString(), this))
    , count_(plainLabel(this))
    , text_(new QPlainTextEdit(this))
    , unsureNote_(makeUnsureNote(this))
    , error_(plainLabel(this))
    , source_(makeLanguagePicker(tr("源语言"), true, this))
    , target_(makeLanguagePicker(tr("目标语言"), false, this))
    , translate_(new QToolButton(this))
    , copy_(smallButton(QStringLiteral("edit-copy"), Glyph::copy, tr("复制"), this))
    , close_(smallButton(QStringLiteral("window-close"), Glyph::close, tr("关闭"), this)) {
    setFixedWidth(sidebarWidth);
    setAutoFillBackground(true);
    QFont headline = title_->font();
    headline.setBold(true);
    title_->setFont(headline);
    // Both are read whole; the stretch between them gives way.
    title_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    count_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    count_->setForegroundRole(QPalette::PlaceholderText);
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont body = text_->font();
    // Gives 9.75 points, which is 13 pixels at 96 dots per inch.
    body.setPointSizeF(13 * 0.75);
    text_->setFont(body);
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: #d0312d;"));
    translate_->setAutoRaise(true);
    translate_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    reflow_->setCheckable(true);

    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(title_);
    header->addWidget(spinner_);
    header->addStretch();
    header->addWidget(reflow_);
    header->addWidget(count_);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    // The languages the translate button uses, changed where it is pressed.
    auto* languages = new QGridLayout;
    languages->setHorizontalSpacing(8);
    languages->setVerticalSpacing(6);
    languages->setColumnStretch(1, 1);
    languages->addWidget(plainLabel(this, tr("源语言")), 0, 0);
    languages->addWidget(source_, 0, 1);
    languages->addWidget(plainLabel(this, tr("目标语言")), 1, 0);
    languages->addWidget(target_, 1, 1);
    auto* footer = new QHBoxLayout;
    footer->setSpacing(10);
    footer->addWidget(translate_);
    footer->addStretch();
    footer->addWidget(copy_);
    footer->addWidget(close_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    column->addLayout(header);
    column->addWidget(divider);
    // The only item with a stretch factor, so the text takes the height the other rows leave.
    column->addWidget(text_, 1);
    column->addWidget(unsureNote_);
    column->addWidget(error_);
    column->addLayout(languages);
    column->addLayout(footer);

    // The new value comes from the model and not from the button, which toggles itself on a click.
    // clicked() is not emitted by the setChecked() in refresh(), so the two do not call each other
    // in a circle.
    connect(reflow_, &QToolButton::clicked, this, [this] {
        if (model_)
            model_->setReflowed(!model_->isReflowed());
    });
    // One button for both directions: with a translation shown it goes back to the original, else
    // it asks for a translation.
    connect(translate_, &QToolButton::clicked, this, [this] {
        if (!model_)
            return;
        if (model_->isShowingTranslation())
            model_->clearTranslation();
        else
            model_->translate();
    });
    // activated() fires for the user's choice only, so setting the picker in refresh() does not
    // come back here. No language is a valid source: each line is then read in its own.
    connect(source_, &QComboBox::activated, this, [this](int index) {
        if (model_)
            model_->setSourceChoice(languageAt(*source_, index));
    });
    connect(target_, &QComboBox::activated, this, [this](int index) {
        // An entry without a language is ignored here, as the model's setter needs a definite
        // target.
        if (const auto target = languageAt(*target_, index); model_ && target)
            model_->setTargetLanguage(*target);
    });
    connect(copy_, &QToolButton::clicked, this, [this] {
        if (model_)
            model_->copyText();
    });
    connect(close_, &QToolButton::clicked, this, [this] {
        if (model_ && model_->onClose)
            model_->onClose();
    });
    connect(&model, &OCRSidebarModel::changed, this, &OCRSidebarView::refresh);
    // The first fill; until then the title, the count and the text are empty.
    refresh();
}

QWidget* OCRSidebarView::spinner() const {
    return spinner_;
}

void OCRSidebarView::refresh() {
    if (!model_)
        return;
    const OCRSidebarModel& model = *model_;
    const bool showing = model.isShowingTranslation();
    title_->setText(showing ? tr("翻译") : tr("识别结果"));
    spinner_->setVisible(model.isTranslating());
    // Reflow acts on the recognised text only, so the button rests while a translation is shown.
    reflow_->setEnabled(!showing);
    reflow_->setChecked(model.isReflowed());
    // The tool tip names what a click would do, not the present state.
    reflow_->setToolTip(model.isReflowed() ? tr("保留排版") : tr("重排段落"));
    reflow_->setAccessibleName(reflow_->toolTip());
    const QString shown = model.displayedText();
    count_->setText(tr("%1 字").arg(userPerceivedLength(shown)));
    // The placeholder stands in for empty text but is not counted: the count above then reads 0.
    text_->setPlainText(shown.isEmpty() ? tr("未识别到文字") : shown);
    // Comes after setPlainText(), because the stretches are positions in the text just set. The
    // placeholder gets none.
    markUnsureStretches(*text_, shown.isEmpty() ? QList<TextSpan>{} : model.displayedUnsureWords());
    // Reads the marks back from the editor, so the note shows only when something is marked.
    unsureNote_->setVisible(!text_->extraSelections().isEmpty());
    error_->setVisible(model.errorMessage().has_value());
    error_->setText(model.errorMessage().value_or(QString()));
    translate_->setText(showing ? tr("显示原文") : tr("翻译"));
    translate_->setIcon(QIcon::fromTheme(showing ? QStringLiteral("edit-undo")
                                                 : QStringLiteral("preferences-desktop-locale")));
    // Disabled while a request runs, so this button cannot cancel one.
    translate_->setEnabled(!model.isTranslating() && !model.lines().isEmpty());
    showLanguage(*source_, model.sourceChoice());
    // Also shows an automatic target, which may have moved with the source.
    showLanguage(*target_, model.targetLanguage());
}

void OCRSidebarView::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The separator from the canvas, along the leading edge.
    QPainter painter(this);
    // Taken from the text colour at 18 % opacity, so the line suits light and dark palettes.
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.18f);
    painter.fillRect(QRect(0, 0, 1, height()), line);
}
