// The state of choosing an area on the overlay and the gestures that change it: hovering over
// windows, a creating press (a free rectangle or a window), moving and resizing a committed
// selection. The view turns pointer events into these calls and paints what the state holds;
// the state itself knows nothing of widgets, so tests drive it without a window.
#pragma once

#include "capture/SelectionGeometry.h"
#include "capture/WindowCandidate.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

class SelectionInteraction {
public:
    enum class DragMode { create, move, resize };

    // What a release did to the selection, so the view knows what to do with its toolbar.
    enum class ReleaseResult {
        none,      // no press was in progress
        committed, // a new selection, or a moved or resized one
        discarded, // the creating press made nothing
    };

    explicit SelectionInteraction(const QRectF& bounds)
        : bounds_(bounds) {}

    [[nodiscard]] const QRectF& bounds() const { return bounds_; }

    // The width of a screen pixel in points (1 / scale): the pixel under the pointer belongs
    // to the selection the pointer draws.
    void setPixelSize(qreal pixel) { pixel_ = pixel; }

    // The candidates arrive once, whenever the window list comes; hovered and pressed
    // windows change only with the next pointer move or press.
    void setWindows(QList<WindowCandidate> windows) { windows_ = std::move(windows); }
    [[nodiscard]] const QList<WindowCandidate>& windows() const { return windows_; }

    // Pointer moves without a button. False when the state ignored it.
    bool hover(const QPointF& p);
    // A press; a double click that reports returns the rectangle to report and begins no press.
    std::optional<QRectF> press(const QPointF& p, bool doubleClick);
    // Pointer moves with the button down. False when no press is in progress.
    bool drag(const QPointF& p);
    ReleaseResult release();

    // Written by the in-place editor as its frame moves.
    void setSelection(const QRectF& rect) { selection_ = rect; }

    [[nodiscard]] std::optional<QRectF> selection() const { return selection_; }
    [[nodiscard]] bool isFinalized() const { return isFinalized_; }
    [[nodiscard]] bool isDragging() const { return isDragging_; }
    [[nodiscard]] std::optional<DragMode> dragMode() const { return dragMode_; }
    [[nodiscard]] bool isWindowSelection() const { return isWindowSelection_; }
    [[nodiscard]] std::optional<QPointF> startPoint() const { return startPoint_; }
    [[nodiscard]] std::optional<QPointF> currentPoint() const { return currentPoint_; }
    [[nodiscard]] const std::optional<WindowCandidate>& hoveredWindow() const {
        return hoveredWindow_;
    }
    [[nodiscard]] const std::optional<WindowCandidate>& pressedWindow() const {
        return pressedWindow_;
    }

    // The committed selection, when there is one.
    [[nodiscard]] std::optional<QRectF> committedSelection() const;
    // The rubber band of the press in progress, when there is a start and a current point.
    [[nodiscard]] std::optional<QRectF> bandRect() const;
    // The selection, else the rubber band; only when wider and taller than 1 point.
    [[nodiscard]] std::optional<QRectF> activeRect() const;

private:
    void endPress();

    QRectF bounds_;
    qreal pixel_ = 1;
    QList<WindowCandidate> windows_;
    std::optional<QPointF> startPoint_;
    std::optional<QPointF> currentPoint_;
    std::optional<QRectF> selection_;
    bool isFinalized_ = false;
    bool isDragging_ = false;
    std::optional<DragMode> dragMode_;
    bool isWindowSelection_ = false;
    std::optional<WindowCandidate> pressedWindow_;
    std::optional<WindowCandidate> hoveredWindow_;
    std::optional<QPointF> moveStart_;
    std::optional<QRectF> moveOrigin_;
    std::optional<SelectionHandle> resizeHandle_;
    std::optional<QRectF> resizeOrigin_;
};
