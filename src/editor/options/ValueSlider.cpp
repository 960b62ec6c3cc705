#include "editor/options/ValueSlider.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

ValueSlider::ValueSlider(double value, double minimum, double maximum, double step, QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
    , step_(step > 0 ? step : 1)
    , value_(value) {
    setAttribute(Qt::WA_MacSmallSize);
    setFixedWidth(sliderWidth);
    setTracking(true);
    const bool finite = std::isfinite(value);
    if (!finite)
        value_ = minimum;
    // Outward, so the ends hold the value even between two steps; the slack absorbs the
    // binary error of steps such as 0.01.
    constexpr double slack = 1e-9;
    setRange(static_cast<int>(std::floor(std::min(minimum, value_) / step_ + slack)),
             static_cast<int>(std::ceil(std::max(maximum, value_) / step_ - slack)));
    setValue(position(value_));
    // Only the user's moves report; the set-up above must not.
    connect(this, &QSlider::valueChanged, this, [this](int position) {
        value_ = position * step_;
        updateLabel();
        if (onValue)
            onValue(value_);
    });
}

int ValueSlider::position(double value) const {
    return static_cast<int>(std::lround(value / step_));
}

void ValueSlider::moveTo(double value) {
    setValue(position(value));
}

void ValueSlider::updateLabel() {
    if (!valueLabel)
        return;
    valueLabel->setText(valueFormatter ? valueFormatter(value_) : integerValueText(value_));
}

QString integerValueText(double value) {
    return QString::number(static_cast<long long>(std::llround(value)));
}

QString percentValueText(double value) {
    return integerValueText(value * 100) + u'%';
}
