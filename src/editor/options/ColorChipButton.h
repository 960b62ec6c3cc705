// A round button showing a colour; a click opens the colour grid under it. A pick repaints the
// chip, reaches onColor and closes the grid. The grid of the last pick lives as long as the
// chip (so the colour dialog keeps reaching it) and goes with it.
#pragma once

#include "editor/options/ColorGrid.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>

#include <functional>

class ColorChipButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int chipSize = 24;

    explicit ColorChipButton(QWidget* parent = nullptr);
    ~ColorChipButton() override;

    std::function<void(const QColor&)> onColor;

    [[nodiscard]] QColor color() const { return color_; }
    void setColor(const QColor& color);
    [[nodiscard]] ColorGrid* popover() const { return popover_; }
    void showPicker();

    [[nodiscard]] QSize sizeHint() const override { return {chipSize, chipSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = QColor::fromRgbF(1, 0, 0, 1);
    QPointer<ColorGrid> popover_;
};
