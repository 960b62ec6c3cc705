// Real mouse and key events sent to a canvas at display-pixel positions, with fractions where a
// test needs them.
#pragma once

#include "annotation/EditorCanvasView.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>

// A step without a type is a press. The position stays in y-up display pixels until sendMouse
// converts it, so gestures can be built without a canvas.
struct MouseStep {
    QEvent::Type type = QEvent::MouseButtonPress;
    YUpPoint display;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// sendEvent delivers at once, so the canvas has handled the step when this returns and a test can
// check the result on the next line.
inline void sendMouse(EditorCanvasView& canvas, const MouseStep& step) {
    const QPointF at = canvas.displayPointToWidget(step.display);
    // Follows Qt's convention: a move names no button as its cause but lists the left one as held,
    // while a release names the left button and lists none.
    const Qt::MouseButton button = step.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held =
        step.type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(step.type, at, canvas.mapToGlobal(at), button, held, step.modifiers);
    QCoreApplication::sendEvent(&canvas, &event);
}

inline void sendGesture(EditorCanvasView& canvas, const QList<MouseStep>& steps) {
    for (const MouseStep& step : steps)
        sendMouse(canvas, step);
}

// Press at `from`, `moves` drag events along the way, release at `to`.
inline QList<MouseStep> dragGesture(YUpPoint from, YUpPoint to, int moves = 1,
                                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QList<MouseStep> steps{{QEvent::MouseButtonPress, from, modifiers}};
    // With moves = 2 from (0, 0) to (10, 0) the drag passes (5, 0) and ends on (10, 0), as t
    // reaches 1. With moves = 0 only press and release remain, and nothing is divided by zero.
    for (int i = 1; i <= moves; ++i) {
        const double t = double(i) / moves;
        steps.append({QEvent::MouseMove,
                      {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t},
                      modifiers});
    }
    steps.append({QEvent::MouseButtonRelease, to, modifiers});
    return steps;
}

inline QList<MouseStep> clickGesture(YUpPoint at, Qt::KeyboardModifiers modifiers = {}) {
    return {{QEvent::MouseButtonPress, at, modifiers}, {QEvent::MouseButtonRelease, at, modifiers}};
}

// Press, release, double-click, release: what Qt sends for a double click.
inline QList<MouseStep> doubleClickGesture(YUpPoint at, Qt::KeyboardModifiers modifiers = {}) {
    return {{QEvent::MouseButtonPress, at, modifiers},
            {QEvent::MouseButtonRelease, at, modifiers},
            {QEvent::MouseButtonDblClick, at, modifiers},
            {QEvent::MouseButtonRelease, at, modifiers}};
}

// Sends one event with empty text, so a full key stroke takes two calls, a press and a release.
inline void sendKey(QWidget& target, QEvent::Type type, int key, bool autoRepeat = false,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(&target, &event);
}
