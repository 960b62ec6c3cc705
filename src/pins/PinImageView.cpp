#include "pins/PinImageView.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

namespace {

// Long enough that a run of wheel notches is drawn quickly and only the last size smoothly.
constexpr int smoothingDelayMs = 120;

void paintEdge(QPainter& painter, const QRectF& bounds) {
    // Without a compositor there is no shadow around the window, so the edge alone has to part
    // the pin from what lies behind it: a dark outer line shows on light desktops and light
    // images, a light inner one on dark desktops and dark images.
    painter.setPen(QPen(QColor(0, 0, 0, 140), 1));
    painter.drawRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    painter.drawRect(bounds.adjusted(1.5, 1.5, -1.5, -1.5));
}

} // namespace

PinImageView::PinImageView(const QImage& image, PinClickTracker::Interval doubleClickInterval,
                           QWidget* parent)
    : QWidget(parent)
    , scaler_(image)
    , tracker_(std::move(doubleClickInterval)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(tr("单击编辑，拖动移动，滚轮缩放，双击关闭"));
    smoothing_.setSingleShot(true);
    smoothing_.setInterval(smoothingDelayMs);
    connect(&smoothing_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(&tracker_, &PinClickTracker::singleClicked, this, [this] {
        if (onSingleClick)
            onSingleClick();
    });
    connect(&tracker_, &PinClickTracker::doubleClicked, this, [this] {
        if (onDoubleClick)
            onDoubleClick();
    });
}

void PinImageView::setImage(const QImage& image) {
    scaler_ = PinImageScaler(image);
    update();
}

void PinImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1));
    // While the size keeps changing (zooming), a quick rendering; once it rests, a smooth one.
    if (paintedPixels_.isValid() && pixels != paintedPixels_)
        smoothing_.start();
    paintedPixels_ = pixels;
    if (smoothing_.isActive()) {
        // Nearest pixels straight from a copy at most twice the size: one pass, no allocation.
        painter.drawImage(QRectF(rect()), scaler_.sourceFor(pixels));
    } else {
        // Device pixels onto device pixels: the painter copies rows without further scaling.
        painter.drawImage(QRectF(rect()), scaler_.smooth(pixels));
    }
    paintEdge(painter, QRectF(rect()));
}

void PinImageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        tracker_.press(event->scenePosition());
        manualDragOffset_.reset();
    } else if (event->button() == Qt::RightButton) {
        tracker_.secondaryPress();
        if (onContextMenu)
            onContextMenu(event->globalPosition().toPoint());
    }
}

void PinImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        tracker_.doublePress();
}

void PinImageView::mouseMoveEvent(QMouseEvent* event) {
    if (manualDragOffset_) {
        window()->move((event->globalPosition() - *manualDragOffset_).toPoint());
        return;
    }
    if (tracker_.move(event->scenePosition()))
        startWindowDrag(event->globalPosition());
}

void PinImageView::startWindowDrag(QPointF globalPosition) {
    // The window manager moves the window until the button is released; it then swallows the
    // release, so the press is ended here.
    QWindow* handle = window()->windowHandle();
    if (handle && handle->startSystemMove()) {
        tracker_.release();
        return;
    }
    manualDragOffset_ = globalPosition - QPointF(window()->pos());
}

void PinImageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    manualDragOffset_.reset();
    tracker_.release();
}

void PinImageView::wheelEvent(QWheelEvent* event) {
    // Touchpads report pixels; wheels report eighths of a degree, 120 to a notch.
    const double amount = !event->pixelDelta().isNull()
                              ? event->pixelDelta().y()
                              : event->angleDelta().y() / 120.0 * notchZoomAmount;
    if (onZoom && amount != 0)
        onZoom(amount);
    event->accept();
}

bool PinImageView::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture && onZoom) {
            onZoom(gesture->value() * pinchFactor);
            return true;
        }
    }
    return QWidget::event(event);
}
