/*
 * Shows one colour and lets the user replace it through a ColorGrid built afresh for each opening.
 * The grid starts from the chip's colour and reports back through its onPick, which repaints the
 * chip before onColor is told.
 */
#include "editor/options/ColorChipButton.h"

#include "editor/options/ColorGrid.h"

#include <QPainter>

ColorChipButton::ColorChipButton(QWidget* parent)
    : QAbstractButton(parent) {
    setFixedSize(chipSize, chipSize);
    setCursor(Qt::PointingHandCursor);
    // Clicking the chip leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setToolTip(tr("颜色"));
    connect(this, &QAbstractButton::clicked, this, &ColorChipButton::showPicker);
}

ColorChipButton::~ColorChipButton() {
    // The grid is a separate window; it must not outlive the chip it reports to.
    delete popover_;
}

void ColorChipButton::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ColorChipButton::showPicker() {
    // Deleting the old grid also cuts its link to the shared colour dialog; on the first opening
    // the pointer is null and nothing happens.
    delete popover_;
    auto* grid = new ColorGrid(this);
    grid->current = color_;
    grid->onPick = [chip = QPointer<ColorChipButton>(this)](const QColor& picked) {
        if (!chip)
            return;
        chip->setColor(picked);
        if (chip->onColor)
            chip->onColor(picked);
        if (chip && chip->popover_)
            chip->popover_->hide();
    };
    // Under the chip, like a popover preferring the lower edge.
    grid->move(mapToGlobal(QPoint(width() / 2 - grid->width() / 2, height() + 4)));
    popover_ = grid;
    grid->show();
}

void ColorChipButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor border = palette().color(QPalette::WindowText);
    border.setAlphaF(0.25f);
    painter.setPen(QPen(border, 1));
    painter.setBrush(color_);
    // The half-point inset keeps the one-point outline inside the widget: at 24 points the ellipse
    // runs from 0.5 to 23.5, and its stroke from 0 to 24.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
