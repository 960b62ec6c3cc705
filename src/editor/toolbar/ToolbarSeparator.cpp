/*
 * A widget of fixed size that fills its rectangle with a colour taken from its current palette at
 * each paint.
 */
#include "editor/toolbar/ToolbarSeparator.h"

#include "editor/toolbar/ToolbarColors.h"

#include <QPainter>

ToolbarSeparator::ToolbarSeparator(QWidget* parent)
    : QWidget(parent) {
    setFixedSize(width, height);
}

void ToolbarSeparator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toolbarSeparatorColor(palette()));
}
