// The view that fills a pin window: draws the image stretched to the window and turns mouse
// input into the pin's actions (click to edit, drag to move, wheel or pinch to zoom, double
// click to close, secondary click for the menu).
#pragma once

#include "pins/PinClickTracker.h"
#include "pins/PinImageScaler.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class PinImageView : public QWidget {
    Q_OBJECT
public:
    // The wheel amount of one notch: a zoom of 10 %.
    static constexpr double notchZoomAmount = 10;
    // A trackpad pinch's magnification counts this many times over.
    static constexpr double pinchFactor = 400;

    explicit PinImageView(const QImage& image, PinClickTracker::Interval doubleClickInterval,
                          QWidget* parent = nullptr);

    [[nodiscard]] const QImage& image() const { return scaler_.image(); }
    void setImage(const QImage& image);

    [[nodiscard]] PinClickTracker& clickTracker() { return tracker_; }

    std::function<void()> onSingleClick;
    std::function<void()> onDoubleClick;
    std::function<void(double amount)> onZoom;
    std::function<void(QPoint globalPosition)> onContextMenu;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    void startWindowDrag(QPointF globalPosition);

    PinImageScaler scaler_;
    PinClickTracker tracker_;
    // After zooming settles, the fast preview is replaced by a smooth rendering.
    QTimer smoothing_;
    QSize paintedPixels_;
    // Where the press grabbed the window, when the window manager cannot move it for us.
    std::optional<QPointF> manualDragOffset_;
};
