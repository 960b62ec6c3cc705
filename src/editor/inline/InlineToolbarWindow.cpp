/*
 * Moves the widget inside its parent as the mouse drags it: a left press stores the grab point, a
 * move puts that point back under the cursor, and a release of any button ends the drag.
 */
#include "editor/inline/InlineToolbarWindow.h"

#include <QMouseEvent>

InlineToolbarWindow::InlineToolbarWindow(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

void InlineToolbarWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    grab_ = event->position().toPoint();
    event->accept();
}

void InlineToolbarWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!grab_ || !parentWidget())
        return QWidget::mouseMoveEvent(event);
    const QPoint inParent = mapToParent(event->position().toPoint());
    // Pressed at (5, 4) with the cursor now at (105, 54) in the parent, the widget goes to (100,
    // 50).
    move(inParent - *grab_);
    event->accept();
}

void InlineToolbarWindow::mouseReleaseEvent(QMouseEvent* event) {
    grab_.reset();
    QWidget::mouseReleaseEvent(event);
}
