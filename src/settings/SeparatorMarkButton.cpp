/*
 * Paints a small clickable bar from two independent flags; clicking does not change the mark here,
 * so the owner has to call setMarked.
 */
#include "settings/SeparatorMarkButton.h"

#include <QPainter>

SeparatorMarkButton::SeparatorMarkButton(QWidget* parent)
    : QAbstractButton(parent) {
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setMarked(false);
}

void SeparatorMarkButton::setMarked(bool marked) {
    marked_ = marked;
    setToolTip(marked ? tr("移除分割线") : tr("添加分割线"));
    update();
}

void SeparatorMarkButton::setHiddenBar(bool hidden) {
    barHidden_ = hidden;
    // Disabling stops clicks on the invisible bar; the mark itself is kept.
    setEnabled(!hidden);
    update();
}

void SeparatorMarkButton::paintEvent(QPaintEvent*) {
    if (barHidden_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor colour = palette().color(QPalette::Highlight);
    if (!marked_) {
        colour = palette().color(QPalette::PlaceholderText);
        colour.setAlphaF(0.25F);
    }
    // Centred: at 18 by 22 the bar spans x 8 to 10 and y 3 to 19.
    const QRectF bar(QPointF(width() / 2.0 - 1, height() / 2.0 - 8), QSizeF(2, 16));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(bar, 1, 1);
}
