/*
 * Draws a toolbar button from its active and hover flags, enabled state, base tint and palette.
 * The handlers only update a flag where needed and ask for a repaint; paintEvent then works out
 * the look afresh through look(), so no colours are stored that could go stale.
 */
#include "editor/toolbar/ModernToolButton.h"

#include "editor/toolbar/ToolbarIcons.h"

#include <QEnterEvent>
#include <QPainter>

namespace {

constexpr qreal cornerRadius = 8;

} // namespace

ModernToolButton::ModernToolButton(ToolbarIcon icon, int tag, std::optional<ToolbarTint> baseTint,
                                   QWidget* parent)
    : QAbstractButton(parent)
    , icon_(icon)
    , tag_(tag)
    , baseTint_(baseTint) {
    setFixedSize(side, side);
    // The canvas beside the toolbar keeps the keyboard.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    refreshStyle();
}

void ModernToolButton::setActive(bool active) {
    active_ = active;
    refreshStyle();
}

ToolButtonLook ModernToolButton::look() const {
    return toolButtonLook({active_, hovered_, isEnabled(), baseTint_}, palette());
}

void ModernToolButton::refreshStyle() {
    update();
}

void ModernToolButton::paintEvent(QPaintEvent*) {
    const ToolButtonLook current = look();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(current.opacity);
    // A fully transparent background means the look has no fill, so the shape is skipped.
    if (current.background.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(current.background);
        painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    }
    // The glyph is requested at the paint device's pixel ratio, to stay sharp on high-density
    // screens.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPixmap glyph = ToolbarIconCache::shared().pixmap(icon_, current.tint, ratio);
    // The glyph fades by the tint's alpha as well, unlike the background: opacity 0.5 with alpha
    // 0.8 gives 0.4.
    painter.setOpacity(current.opacity * current.tint.alphaF());
    const int inset = (side - toolbarIconSize) / 2;
    painter.drawPixmap(QRect(inset, inset, toolbarIconSize, toolbarIconSize), glyph);
}

void ModernToolButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    refreshStyle();
    QAbstractButton::enterEvent(event);
}

void ModernToolButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    refreshStyle();
    QAbstractButton::leaveEvent(event);
}

void ModernToolButton::changeEvent(QEvent* event) {
    // Both feed look(), and neither passes through a setter of this class.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        refreshStyle();
    QAbstractButton::changeEvent(event);
}
