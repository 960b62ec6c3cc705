/*
 * Paints one tip tier as a clickable card, drawn by hand instead of by the widget style. setState
 * stores price and availability, the hover handlers store the pointer state, and each schedules a
 * repaint that reads these fields with the palette and font. Availability and the enabled state
 * are kept apart, so a card can refuse clicks and still count as available.
 */
#include "settings/SponsorTierCard.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int padding = 12;
constexpr int cardMinimumHeight = 116;
constexpr int cupSize = 32;

// Replaces the colour's own alpha. The painter's opacity comes on top, so a 0.55 fill on a card
// painted at 0.55 opacity ends near 0.30.
QColor withAlpha(QColor colour, qreal alpha) {
    colour.setAlphaF(alpha);
    return colour;
}

} // namespace

SponsorTierCard::SponsorTierCard(SponsorTier tier, QWidget* parent)
    : QAbstractButton(parent)
    , tier_(tier) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setMinimumHeight(cardMinimumHeight);
    setAccessibleName(title(tier));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SponsorTierCard::setState(const QString& priceText, bool available, bool busy) {
    priceText_ = priceText;
    available_ = available;
    setEnabled(available && !busy);
    QWidget::update();
}

// With the vertical policy Fixed this hint sets the card's height, so it shares the constant with
// the minimum height; the width of 200 is a preference that layouts may stretch.
QSize SponsorTierCard::sizeHint() const {
    return {200, cardMinimumHeight};
}

void SponsorTierCard::enterEvent(QEnterEvent* event) {
    hovering_ = true;
    QWidget::update();
    QAbstractButton::enterEvent(event);
}

void SponsorTierCard::leaveEvent(QEvent* event) {
    hovering_ = false;
    QWidget::update();
    QAbstractButton::leaveEvent(event);
}

void SponsorTierCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A busy but available card keeps full opacity; only a missing product dims it.
    painter.setOpacity(available_ ? 1.0 : 0.55);
    const QColor primary = palette().color(QPalette::WindowText);
    const QColor secondary = palette().color(QPalette::PlaceholderText);

    QPainterPath card;
    // The half-pixel inset centres the one-pixel border on whole pixels inside the widget; at 200
    // by 116 the outline runs from 0.5 to 199.5 and from 0.5 to 115.5.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(card, withAlpha(palette().color(QPalette::Base), 0.55));
    painter.setPen(QPen(withAlpha(primary, hovering_ && available_ ? 0.28 : 0.08), 1));
    painter.drawPath(card);

    const QRect inner = rect().adjusted(padding, padding, -padding, -padding);
    const QRect cup(inner.topLeft(), QSize(cupSize, cupSize));
    QPainterPath badge;
    badge.addRoundedRect(QRectF(cup), 8, 8);
    painter.fillPath(badge, withAlpha(primary, 0.06));
    painter.setPen(QPen(withAlpha(primary, 0.06), 0.5));
    painter.drawPath(badge);
    QFont letterFont = font();
    letterFont.setPixelSize(15);
    letterFont.setWeight(QFont::DemiBold);
    painter.setFont(letterFont);
    painter.setPen(withAlpha(primary, 0.85));
    painter.drawText(cup, Qt::AlignCenter, cupLetter(tier_));

    QFont priceFont = font();
    priceFont.setWeight(QFont::DemiBold);
    painter.setFont(priceFont);
    painter.setPen(available_ ? primary : secondary);
    painter.drawText(inner, Qt::AlignTop | Qt::AlignRight, priceText_);

    QFont headline = font();
    headline.setBold(true);
    painter.setFont(headline);
    painter.setPen(primary);
    // QRect::bottom() is the last row inside the badge: with top 12 and height 32 it is 43, so the
    // title starts at row 49.
    const QRect titleRect(inner.left(), cup.bottom() + 6, inner.width(),
                          QFontMetrics(headline).height());
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title(tier_));

    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    small.setWeight(QFont::DemiBold);
    painter.setFont(small);
    painter.setPen(secondary);
    painter.drawText(
        QRect(inner.left(), titleRect.bottom() + 6, inner.width(), QFontMetrics(small).height()),
        Qt::AlignLeft | Qt::AlignVCenter, subtitle(tier_));
}
