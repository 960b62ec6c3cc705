#include "editor/options/ColorChipButton.h"

#include "editor/options/ColorGrid.h"

#include <QPainter>

ColorChipButton::ColorChipButton(QWidget* parent)
    : QAbstractButton(parent) {
    setFixedSize(chipSize, chipSize);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(tr("颜色"));
    connect(this, &QAbstractButton::clicked, this, &ColorChipButton::showPicker);
}

ColorChipButton::~ColorChipButton() {
    // The grid is a separate window; it must not outlive the chip it reports to.
    delete m_popover;
}

void ColorChipButton::setColor(const QColor& color) {
    m_color = color;
    update();
}

void ColorChipButton::showPicker() {
    delete m_popover;
    auto* grid = new ColorGrid(this);
    grid->current = m_color;
    grid->onPick = [chip = QPointer<ColorChipButton>(this)](const QColor& picked) {
        if (!chip)
            return;
        chip->setColor(picked);
        if (chip->onColor)
            chip->onColor(picked);
        if (chip && chip->m_popover)
            chip->m_popover->hide();
    };
    // Under the chip, like a popover preferring the lower edge.
    grid->move(mapToGlobal(QPoint(width() / 2 - grid->width() / 2, height() + 4)));
    m_popover = grid;
    grid->show();
}

void ColorChipButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor border = palette().color(QPalette::WindowText);
    border.setAlphaF(0.25f);
    painter.setPen(QPen(border, 1));
    painter.setBrush(m_color);
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
