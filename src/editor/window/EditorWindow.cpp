/*
 * Asks canClose before a close and ignores the event when refused; otherwise the base handles it
 * and onClosed runs last.
 */
#include "editor/window/EditorWindow.h"

#include <QCloseEvent>

EditorWindow::EditorWindow(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("editorWindow"));
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (canClose && !canClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (onClosed)
        onClosed();
}
