/*
 * Builds a fixed-size panel that lists privacy findings and lets the user choose which of them to
 * cover. The constructor takes over the items, starts with each of them ticked, then lays out
 * header, scrolling rows and buttons; it changes no image itself, but emits applyRequested or
 * ignoreRequested. The set of ticked ids is the shared state: tick boxes and outside callers both
 * change it through setTicked, which ends by refreshing the buttons. Rows are made before the
 * buttons exist, so nothing may refresh the buttons until the constructor's last step.
 */
#include "privacy/PrivacyReviewView.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// In logical pixels; the pixmap behind it is larger on a dense screen, 140 by 88 at a ratio of 2.
constexpr QSize kThumbnailFrame(70, 44);

// The spot scaled to fill the frame, in a rounded outline; a faint rounded box without one.
QPixmap thumbnailPixmap(const std::optional<QImage>& thumbnail, const QPalette& palette,
                        qreal devicePixelRatio) {
    QPixmap pixmap(kThumbnailFrame * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so that the outline, one pixel wide and centred on this path, stays
    // whole inside the pixmap.
    const QRectF frame(QPointF(0.5, 0.5), QSizeF(kThumbnailFrame) - QSizeF(1, 1));
    QPainterPath rounded;
    rounded.addRoundedRect(frame, 6, 6);
    QColor secondary = palette.color(QPalette::PlaceholderText);
    if (thumbnail) {
        painter.setClipPath(rounded);
        // Expanding covers the frame and lets one side run over: at ratio 1 a 200 by 40 spot
        // becomes 220 by 44.
        const QImage filled =
            thumbnail->scaled(kThumbnailFrame * devicePixelRatio, Qt::KeepAspectRatioByExpanding,
                              Qt::SmoothTransformation);
        // The middle of the scaled image, in its own pixels: for that spot 75 are cut off at the
        // left and 75 at the right.
        const QRectF source((filled.width() - kThumbnailFrame.width() * devicePixelRatio) / 2,
                            (filled.height() - kThumbnailFrame.height() * devicePixelRatio) / 2,
                            kThumbnailFrame.width() * devicePixelRatio,
                            kThumbnailFrame.height() * devicePixelRatio);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(kThumbnailFrame)), filled, source);
        // The clip runs along the same path and would cut away the outer half of the outline.
        painter.setClipping(false);
        secondary.setAlphaF(0.25F);
        painter.setPen(QPen(secondary, 1));
        painter.drawPath(rounded);
    } else {
        secondary.setAlphaF(0.12F);
        painter.fillPath(rounded, secondary);
    }
    return pixmap;
}

// Plain text is forced because QLabel otherwise guesses the format, and a value that looks like
// markup would be rendered instead of shown as it is.
QLabel* plainLabel(const QString& text, int pixelSize, bool semibold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    if (semibold)
        font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

} // namespace

PrivacyReviewView::PrivacyReviewView(QList<PrivacyReviewItem> items, QWidget* parent)
    : QWidget(parent)
    , items_(std::move(items)) {
    // Reads the member, as the parameter has been moved from.
    for (const PrivacyReviewItem& item : items_)
        selected_.insert(item.id);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);

    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    header->addWidget(plainLabel(tr("隐私检查"), 15, true, this));
    QLabel* summary = plainLabel(
        tr("发现 %1 处可能敏感的信息，勾选后一键打码。").arg(items_.size()), 12, false, this);
    summary->setForegroundRole(QPalette::PlaceholderText);
    header->addWidget(summary);
    notice_ = plainLabel(QString(), 12, false, this);
    notice_->setWordWrap(true);
    notice_->setObjectName(QStringLiteral("notice"));
    notice_->hide();
    header->addWidget(notice_);
    layout->addLayout(header);

    const auto divider = [this] {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };
    layout->addWidget(divider());

    // Has no parent yet; the scroll area takes ownership in setWidget.
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setSpacing(6);
    rows->setContentsMargins(0, 0, 0, 0);
    for (const PrivacyReviewItem& item : items_)
        rows->addWidget(makeRow(item));
    // Keeps a short list at the top instead of spreading its rows over the height.
    rows->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);
    layout->addWidget(divider());

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    ignoreButton_ = new QPushButton(tr("忽略"), this);
    applySelectedButton_ = new QPushButton(this);
    applyAllButton_ = new QPushButton(tr("全部打码"), this);
    for (QPushButton* button : {ignoreButton_, applySelectedButton_, applyAllButton_}) {
        // Otherwise, in a dialog, the button with the focus would take over as the default from
        // the one set below.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    applyAllButton_->setDefault(true);
    layout->addLayout(buttons);

    connect(ignoreButton_, &QPushButton::clicked, this, &PrivacyReviewView::ignoreRequested);
    connect(applySelectedButton_, &QPushButton::clicked, this,
            [this] { Q_EMIT applyRequested(selected_); });
    // Gathers the ids from the items, so unticked ones are covered too, and the ticks stay as they
    // are.
    connect(applyAllButton_, &QPushButton::clicked, this, [this] {
        QSet<QUuid> all;
        for (const PrivacyReviewItem& item : items_)
            all.insert(item.id);
        Q_EMIT applyRequested(all);
    });
    setFixedSize(460, 480);
    // Also gives the button for the ticked items its first text.
    updateButtons();
}

// The row is returned without a parent; adding it to the list's layout hands it over.
QWidget* PrivacyReviewView::makeRow(const PrivacyReviewItem& item) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(10);

    auto* tick = new QCheckBox(row);
    // setTicked finds the box again by this name.
    tick->setObjectName(item.id.toString(QUuid::WithoutBraces));
    // Set before connecting: a toggled signal now would reach updateButtons while its button
    // pointers are still null.
    tick->setChecked(true);
    connect(tick, &QCheckBox::toggled, this, [this, id = item.id](bool on) { setTicked(id, on); });
    layout->addWidget(tick);

    auto* thumbnail = new QLabel(row);
    thumbnail->setFixedSize(kThumbnailFrame);
    thumbnail->setPixmap(thumbnailPixmap(item.thumbnail, palette(), devicePixelRatioF()));
    layout->addWidget(thumbnail);

    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(plainLabel(kindLabel(item.kind), 12, true, row));
    QLabel* value = plainLabel(item.maskedValue, 11, false, row);
    value->setForegroundRole(QPalette::PlaceholderText);
    text->addWidget(value);
    layout->addLayout(text);
    layout->addStretch();
    return row;
}

// Expects the id of a listed item. When called from outside, setChecked emits toggled and enters
// here a second time; by then box and set agree, so it goes no deeper.
void PrivacyReviewView::setTicked(const QUuid& id, bool ticked) {
    if (ticked)
        selected_.insert(id);
    else
        selected_.remove(id);
    if (auto* tick = findChild<QCheckBox*>(id.toString(QUuid::WithoutBraces));
        tick && tick->isChecked() != ticked)
        tick->setChecked(ticked);
    updateButtons();
}

void PrivacyReviewView::setNotice(const QString& text) {
    notice_->setText(text);
    // Hidden when empty, so that it leaves no gap in the header.
    notice_->setVisible(!text.isEmpty());
}

// Lasts for the life of the view. Ticks can still change and be counted, but the flag keeps both
// apply buttons off; ignoring stays possible.
void PrivacyReviewView::disableApplying() {
    applying_ = false;
    updateButtons();
}

// Must run after each change of the ticked set or of the flag. With three items and one unticked,
// the label counts 2 while the other button still covers 3.
void PrivacyReviewView::updateButtons() {
    applySelectedButton_->setText(tr("只打码选中（%1）").arg(selected_.size()));
    applySelectedButton_->setEnabled(applying_ && !selected_.isEmpty());
    applyAllButton_->setEnabled(applying_ && !items_.isEmpty());
}
