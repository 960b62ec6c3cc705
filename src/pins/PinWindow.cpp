#include "pins/PinWindow.h"

#include <QKeyEvent>

PinWindow::PinWindow(bool alwaysOnTop)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint |
                           (alwaysOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags())) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
}

void PinWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (onEscape)
            onEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PinWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (onClosed)
        onClosed();
}
