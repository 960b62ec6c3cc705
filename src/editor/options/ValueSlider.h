// A small horizontal slider over a floating value, with a label beside it that follows the
// value. The handle moves in steps; the value it reports is the step times the position.
//
// A starting value outside the range widens the range to hold it, so the slider shows (and
// keeps) the true value instead of pinning it to an end; nothing is reported until the user
// moves the handle.
#pragma once

#include <QSlider>

#include <functional>

class QLabel;

class ValueSlider : public QSlider {
    Q_OBJECT

public:
    static constexpr int sliderWidth = 86;

    ValueSlider(double value, double minimum, double maximum, double step = 1,
                QWidget* parent = nullptr);

    // Called with each value the user moves the handle to.
    std::function<void(double)> onValue;
    // The text shown for a value; unset shows the value rounded half away from zero.
    std::function<QString(double)> valueFormatter;
    QLabel* valueLabel = nullptr;

    [[nodiscard]] double doubleValue() const { return value_; }
    [[nodiscard]] double doubleMinimum() const { return minimum() * step_; }
    [[nodiscard]] double doubleMaximum() const { return maximum() * step_; }
    // As though the user moved the handle to the step nearest `value`.
    void moveTo(double value);
    void updateLabel();

private:
    [[nodiscard]] int position(double value) const;

    double step_;
    double value_;
};

// The default display: rounded half away from zero ("3" for 2.5, "-3" for -2.5).
[[nodiscard]] QString integerValueText(double value);
// The watermark opacity's display: 0.12 shows as "12%".
[[nodiscard]] QString percentValueText(double value);
