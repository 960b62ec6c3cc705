#include "editor/emoji/EmojiButtons.h"

#include "annotation/TextMetrics.h"
#include "app/hud/ColorWithAlpha.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EmojiPicker)
};

constexpr double cellRadius = 7;
constexpr double chipRadius = 7;
constexpr double pageButtonRadius = 6;

// The palette's text colour at a low alpha reads as a tint on light and dark backgrounds alike.
QColor hoverTint(const QWidget& widget, double alpha) {
    return withAlpha(widget.palette().color(QPalette::WindowText), alpha);
}

void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& color) {
    if (color.alpha() == 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(rect, radius, radius);
}

} // namespace

EmojiButton::EmojiButton(const QString& emoji, int tag, QWidget* parent)
    : QAbstractButton(parent)
    , emoji_(emoji)
    , tag_(tag) {
    setFixedSize(side, side);
    setToolTip(emoji);
    setAccessibleName(emoji);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    QFont font = TextMetrics::systemFont(22);
    // Named outright: through the ordinary fallback some emoji come out as text glyphs.
    font.setFamilies({TextMetrics::emojiFontFamily()});
    setFont(font);
}

QColor EmojiButton::backgroundColor() const {
    return hovered_ ? hoverTint(*this, 0.12) : QColor(Qt::transparent);
}

void EmojiButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    fillRounded(painter, QRectF(rect()), cellRadius, backgroundColor());
    // A colour glyph is drawn only with a pen set, whatever its colour.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    // The colour font maps the sequences without their presentation selectors.
    painter.drawText(rect(), Qt::AlignCenter, TextMetrics::withoutPresentationSelectors(emoji_));
}

void EmojiButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void EmojiButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

EmojiCategoryButton::EmojiCategoryButton(const QString& title, int tag, QWidget* parent)
    : QAbstractButton(parent)
    , chipTitle_(title)
    , tag_(tag) {
    setFixedSize(width, height);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    QFont font = TextMetrics::systemFont(12, QFont::Medium);
    // The icon from the colour font (a text font may hold a monochrome face of it), the name
    // from the interface font.
    font.setFamilies({TextMetrics::emojiFontFamily(), font.family()});
    setFont(font);
}

void EmojiCategoryButton::setChosen(bool chosen) {
    chosen_ = chosen;
    update();
}

QColor EmojiCategoryButton::backgroundColor() const {
    if (chosen_)
        return withAlpha(palette().color(QPalette::Highlight), 0.92);
    if (hovered_)
        return hoverTint(*this, 0.08);
    return Qt::transparent;
}

QColor EmojiCategoryButton::titleColor() const {
    if (chosen_)
        return Qt::white;
    return withAlpha(palette().color(QPalette::WindowText), 0.7);
}

void EmojiCategoryButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    fillRounded(painter, QRectF(rect()), chipRadius, backgroundColor());
    painter.setPen(titleColor());
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter,
                     TextMetrics::withoutPresentationSelectors(chipTitle_));
}

void EmojiCategoryButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void EmojiCategoryButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

EmojiPageButton::EmojiPageButton(QWidget* parent)
    : QAbstractButton(parent) {
    const QString title = Texts::tr("更多分类");
    setFixedSize(sizeHint());
    setToolTip(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void EmojiPageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    fillRounded(painter, QRectF(rect()), pageButtonRadius,
                hovered_ ? hoverTint(*this, 0.08) : QColor(Qt::transparent));
    // A chevron pointing right, in the secondary text colour.
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(withAlpha(palette().color(QPalette::WindowText), 0.6), 1.8);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    const QPointF centre = QRectF(rect()).center();
    QPainterPath chevron;
    chevron.moveTo(centre + QPointF(-2.5, -5));
    chevron.lineTo(centre + QPointF(2.5, 0));
    chevron.lineTo(centre + QPointF(-2.5, 5));
    painter.drawPath(chevron);
}

void EmojiPageButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void EmojiPageButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}
