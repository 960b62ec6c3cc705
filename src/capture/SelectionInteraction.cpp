/*
 * Turns hover, press, drag and release into a selection. press() picks one of three modes (create,
 * move or resize) and records what it starts from, drag() updates the result from that record, and
 * release() commits or discards it and clears the record. A selection counts as committed once
 * isFinalized_ is set; from then on hovering is ignored and a press adjusts the selection instead
 * of starting a new one.
 */
#include "capture/SelectionInteraction.h"

#include <QLineF>

using namespace SelectionMetrics;

namespace {

bool isVisible(const QRectF& rect) {
    return rect.width() > 1 && rect.height() > 1;
}

} // namespace

bool SelectionInteraction::hover(const QPointF& p) {
    if (isDragging_ || isFinalized_)
        return false;
    currentPoint_ = p;
    hoveredWindow_ = candidateAt(windows_, p);
    return true;
}

// Returns a rectangle when a double click accepts one: the committed selection under the pointer
// or, with none committed, the window there. Otherwise it returns none and may have begun a drag.
std::optional<QRectF> SelectionInteraction::press(const QPointF& p, bool doubleClick) {
    const std::optional<QRectF> committed = committedSelection();
    if (doubleClick) {
        if (committed && committed->contains(p))
            return committed;
        if (!committed) {
            if (const auto candidate = candidateAt(windows_, p)) {
                selection_ = candidate->viewRect;
                isFinalized_ = true;
                return selection_;
            }
        }
    }
    if (committed) {
        // Handles are tested before the interior, since a point on a handle can also lie inside
        // the rectangle. A press on neither leaves the selection as it is and starts no drag.
        if (const auto handle = handleAt(*committed, p)) {
            resizeHandle_ = handle;
            resizeOrigin_ = committed;
            dragMode_ = DragMode::resize;
            isDragging_ = true;
        } else if (committed->contains(p)) {
            moveStart_ = p;
            moveOrigin_ = committed;
            dragMode_ = DragMode::move;
            isDragging_ = true;
        }
        return std::nullopt;
    }
    startPoint_ = p;
    currentPoint_ = p;
    // Remembered from the press, so a release within the travel limit takes this window wherever
    // the pointer ended.
    pressedWindow_ = candidateAt(windows_, p);
    isWindowSelection_ = pressedWindow_.has_value();
    dragMode_ = DragMode::create;
    isDragging_ = true;
    return std::nullopt;
}

bool SelectionInteraction::drag(const QPointF& p) {
    if (!isDragging_ || !dragMode_)
        return false;
    switch (*dragMode_) {
    case DragMode::move:
        // Computed from the rectangle at the press, not the last result, so pushing against the
        // screen edge does not add up. press() has set the values read here for its mode.
        selection_ = movedRect(*moveOrigin_, p - *moveStart_, bounds_);
        break;
    case DragMode::resize:
        selection_ = resizedRect(*resizeHandle_, *resizeOrigin_,
                                 resizeTarget(*resizeHandle_, p, pixel_), bounds_);
        break;
    case DragMode::create:
        // Once the press has travelled, it stays a free rectangle even if it comes back.
        if (isWindowSelection_ && startPoint_ &&
            QLineF(*startPoint_, p).length() > windowPressTravel)
            isWindowSelection_ = false;
        currentPoint_ = p;
        break;
    }
    return true;
}

SelectionInteraction::ReleaseResult SelectionInteraction::release() {
    if (!isDragging_)
        return ReleaseResult::none;
    isDragging_ = false;
    ReleaseResult result = ReleaseResult::committed;
    if (dragMode_ == DragMode::create) {
        QRectF rect;
        if (isWindowSelection_ && pressedWindow_)
            rect = pressedWindow_->viewRect;
        else if (startPoint_ && currentPoint_)
            rect = spannedPixels(*startPoint_, *currentPoint_, pixel_);
        // With one-point pixels, a drag from 100.2 to 103.9 covers 100 to 104, 4 points wide, and
        // is dropped; ending at 104.0 makes it 5 and it stays.
        if (rect.width() >= minimumCreateSide && rect.height() >= minimumCreateSide) {
            selection_ = rect;
            isFinalized_ = true;
        } else {
            selection_.reset();
            isFinalized_ = false;
            // Without a start point bandRect() is empty, so later hovering does not stretch a band
            // from the abandoned press.
            startPoint_.reset();
            result = ReleaseResult::discarded;
        }
    } else if (selection_) {
        selection_ = selection_->intersected(bounds_);
    }
    endPress();
    return result;
}

// Clears what belongs to one press. The start and current points stay, as does the selection.
void SelectionInteraction::endPress() {
    dragMode_.reset();
    resizeHandle_.reset();
    resizeOrigin_.reset();
    moveStart_.reset();
    moveOrigin_.reset();
    pressedWindow_.reset();
    isWindowSelection_ = false;
}

std::optional<QRectF> SelectionInteraction::committedSelection() const {
    if (isFinalized_ && selection_)
        return selection_;
    return std::nullopt;
}

std::optional<QRectF> SelectionInteraction::bandRect() const {
    if (startPoint_ && currentPoint_)
        return spannedPixels(*startPoint_, *currentPoint_, pixel_);
    return std::nullopt;
}

std::optional<QRectF> SelectionInteraction::activeRect() const {
    // The selection takes precedence over the band. A press that has not moved spans one pixel,
    // which at one point wide is not above 1, so nothing is reported yet.
    const std::optional<QRectF> rect = selection_ ? selection_ : bandRect();
    if (rect && isVisible(*rect))
        return rect;
    return std::nullopt;
}
