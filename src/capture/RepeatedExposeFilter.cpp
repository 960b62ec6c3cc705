#include "capture/RepeatedExposeFilter.h"

#include <QExposeEvent>
#include <QTimer>
#include <QWindow>

RepeatedExposeFilter::RepeatedExposeFilter(QWindow* window)
    : QObject(window) {
    window->installEventFilter(this);
}

bool RepeatedExposeFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Expose)
        return false;
    const auto* window = static_cast<const QWindow*>(watched);
    // Hidden: the next showing is a new picture.
    if (!window->isExposed()) {
        wholeWindowSent_ = false;
        return false;
    }
    if (wholeWindowSent_)
        return true;
    // The exposed area is what the widgets are given in their paint events; the one kept in
    // the exposure is the only way to learn it before they paint.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QRegion exposed = static_cast<const QExposeEvent*>(event)->region();
    QT_WARNING_POP
    if (!(QRegion(QRect(QPoint(0, 0), window->size())) - exposed).isEmpty())
        return false;
    wholeWindowSent_ = true;
    // What comes after this turn was sent by the server after the frame it may have damaged.
    QTimer::singleShot(0, this, [this] { wholeWindowSent_ = false; });
    return false;
}
