// A selection view over a generated screenshot with a synthetic window list, and pointer
// gestures sent to it as Qt events, for the overlay's widget tests.
#pragma once

#include "capture/SelectionView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <memory>

namespace SelectionFixture {

// 800 × 600 points on a 2× screenshot: four flat quadrants, red, green, blue and yellow.
inline const QRectF bounds(0, 0, 800, 600);

inline QImage quadrantScreenshot() {
    QImage image(1600, 1200, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 800, 600, QColor(255, 0, 0));
    painter.fillRect(800, 0, 800, 600, QColor(0, 255, 0));
    painter.fillRect(0, 600, 800, 600, QColor(0, 0, 255));
    painter.fillRect(800, 600, 800, 600, QColor(255, 255, 0));
    return image;
}

inline WindowInfo window(quint32 id, const QRect& frame) {
    WindowInfo info;
    info.id = id;
    info.frame = frame;
    return info;
}

// Front-most first: a small window over a large one, and one reaching past the bottom right.
inline QList<WindowCandidate> windows() {
    return makeWindowCandidates({window(1, QRect(100, 100, 300, 200)),
                                 window(2, QRect(50, 50, 600, 400)),
                                 window(3, QRect(600, 450, 400, 300))},
                                CoveredScreen{QRect(0, 0, 800, 600), 1});
}

inline void send(QWidget* widget, QEvent::Type type, const QPointF& p,
                 Qt::MouseButtons buttons = Qt::LeftButton) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, p, widget->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget* w, const QPointF& p) {
    send(w, QEvent::MouseButtonPress, p);
}
inline void moveTo(QWidget* w, const QPointF& p) {
    send(w, QEvent::MouseMove, p);
}
inline void release(QWidget* w, const QPointF& p) {
    send(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
}
inline void doubleClick(QWidget* w, const QPointF& p) {
    send(w, QEvent::MouseButtonDblClick, p);
    release(w, p);
}
inline void drag(QWidget* w, const QList<QPointF>& path) {
    press(w, path.first());
    for (qsizetype i = 1; i < path.size(); ++i)
        moveTo(w, path[i]);
    release(w, path.last());
}

} // namespace SelectionFixture
