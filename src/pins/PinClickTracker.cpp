/*
 * Sorts presses, moves and releases into drags, double clicks and delayed single clicks. press()
 * records the position that move() measures from, and release() starts the one-shot timer whose
 * timeout emits singleClicked.
 */
#include "pins/PinClickTracker.h"

#include <QLineF>

PinClickTracker::PinClickTracker(Interval doubleClickInterval, QObject* parent)
    : QObject(parent)
    , interval_(std::move(doubleClickInterval)) {
    pending_.setSingleShot(true);
    connect(&pending_, &QTimer::timeout, this, &PinClickTracker::singleClicked);
}

void PinClickTracker::press(QPointF position) {
    suppressRelease_ = false;
    dragging_ = false;
    pressedAt_ = position;
}

void PinClickTracker::doublePress() {
    pending_.stop();
    // Without a recorded position move() returns false, so a double click cannot become a drag.
    pressedAt_.reset();
    suppressRelease_ = true;
    Q_EMIT doubleClicked();
}

bool PinClickTracker::move(QPointF position) {
    if (dragging_ || !pressedAt_)
        return false;
    // Exactly 3 is still a click.
    if (QLineF(*pressedAt_, position).length() <= dragThreshold)
        return false;
    dragging_ = true;
    pending_.stop();
    return true;
}

void PinClickTracker::release() {
    const bool wasTracked = pressedAt_.has_value();
    const bool wasDragging = dragging_;
    pressedAt_.reset();
    dragging_ = false;
    if (suppressRelease_) {
        suppressRelease_ = false;
        return;
    }
    if (!wasTracked || wasDragging)
        return;
    // Starting a running timer restarts it; a negative interval counts as 0.
    pending_.start(std::max(0, interval_()));
}

void PinClickTracker::secondaryPress() {
    pending_.stop();
}
