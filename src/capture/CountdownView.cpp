/*
 * Paints the badge from two stored values, the number and the hint, and passes a click on to
 * onCancel. It keeps no time itself: its owner sets each new number, and each setter schedules a
 * repaint.
 */
#include "capture/CountdownView.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

CountdownView::CountdownView(QWidget* parent)
    : QWidget(parent)
    , hint_(defaultHint()) {
    setAttribute(Qt::WA_TranslucentBackground);
}

QString CountdownView::defaultHint() {
    return tr("秒后截图 · 点击取消");
}

void CountdownView::setRemaining(int seconds) {
    remaining_ = seconds;
    update();
}

void CountdownView::setHint(const QString& hint) {
    hint_ = hint;
    update();
}

void CountdownView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath badge;
    badge.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), cornerRadius,
                         cornerRadius);
    painter.fillPath(badge, QColor::fromRgbF(0, 0, 0, 0.78f));

    QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    digits.setPixelSize(44);
    digits.setWeight(QFont::DemiBold);
    painter.setFont(digits);
    painter.setPen(Qt::white);
    // The digits start 12 below the top and leave 34 at the bottom for the hint. In a view 110
    // high they get 64, from 12 to 76, and the hint's box ends at 96.
    painter.drawText(QRect(0, 12, width(), height() - 12 - 34), Qt::AlignHCenter | Qt::AlignTop,
                     QString::number(remaining_));

    QFont small = font();
    small.setPixelSize(11);
    painter.setFont(small);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.65f));
    painter.drawText(QRect(0, 0, width(), height() - 14), Qt::AlignHCenter | Qt::AlignBottom,
                     hint_);
}

void CountdownView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Nothing may follow that relies on the countdown still running, since the handler can hide
    // the badge and schedule this view for deletion.
    if (onCancel)
        onCancel();
}
