/*
 * Draws a faint ring with a bright quarter arc over it; a repeating timer advances the angle and
 * asks for each repaint.
 */
#include "app/hud/ToastSpinner.h"

#include <QPainter>
#include <QPen>

namespace {

constexpr int side = 14;
constexpr int stepDegrees = 30;
constexpr int stepMilliseconds = 80;

} // namespace

ToastSpinner::ToastSpinner(QWidget* parent)
    : QWidget(parent) {
    setFixedSize(side, side);
    timer_.setInterval(stepMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Twelve steps make a turn, about 0.96 s; the remainder takes 330 + 30 back to 0.
        angle_ = (angle_ + stepDegrees) % 360;
        update();
    });
    timer_.start();
}

QSize ToastSpinner::sizeHint() const {
    return {side, side};
}

void ToastSpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = 2.0;
    // The pen straddles its path: inset by 2, the 10-pixel circle's stroke stays inside the
    // 14-pixel widget.
    const QRectF arc = QRectF(rect()).adjusted(width, width, -width, -width);
    painter.setPen(QPen(QColor(255, 255, 255, 70), width));
    painter.drawEllipse(arc);
    painter.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap));
    // QPainter counts arcs in sixteenths of a degree, anticlockwise; negate to turn clockwise.
    painter.drawArc(arc, -angle_ * 16, 90 * 16);
}
