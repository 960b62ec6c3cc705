/*
 * Turns mouse events on the canvas into resize drags of the selection, and paints the border and
 * handles over it. The event filter is the way in: it maps the pointer into this view, then sends
 * presses to press(), moves to hover() or drag() and the ending release to release(), with
 * isDragging_ deciding which. press() records the starting frame and grab offset, and each later
 * drag() computes its frame from those two, not from the frame before.
 */
#include "editor/inline/CaptureHandlesView.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

// The canvas's border and the handles' outline, the accent blue of the selection overlay.
const QColor accent(10, 132, 255);

Qt::CursorShape resizeCursor(SelectionHandle handle) {
    switch (handle) {
    case SelectionHandle::topLeft:
    case SelectionHandle::bottomRight:
        return Qt::SizeFDiagCursor;
    case SelectionHandle::topRight:
    case SelectionHandle::bottomLeft:
        return Qt::SizeBDiagCursor;
    case SelectionHandle::top:
    case SelectionHandle::bottom:
        return Qt::SizeVerCursor;
    case SelectionHandle::left:
    case SelectionHandle::right:
        break;
    }
    return Qt::SizeHorCursor;
}

} // namespace

CaptureHandlesView::CaptureHandlesView(const QRectF& screen, QWidget& canvas, QWidget* parent)
    : QWidget(parent)
    , screen_(screen)
    , canvas_(&canvas) {
    // Every event reaches the canvas beneath; the filter takes back the presses on handles.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The canvas has to show through wherever paintEvent draws nothing.
    setAttribute(Qt::WA_NoSystemBackground);
    canvas.installEventFilter(this);
}

// If the canvas was destroyed first, the QPointer is null and there is no filter left to remove.
CaptureHandlesView::~CaptureHandlesView() {
    if (canvas_)
        canvas_->removeEventFilter(this);
}

std::optional<SelectionHandle> CaptureHandlesView::handleAt(QPointF point) const {
    return CaptureHandles::handleAt(point, QRectF(rect()));
}

// For a view at (200, 150) in a top-level widget on a screen whose origin is (1920, 0), the point
// (10, 10) becomes (2130, 160).
QPointF CaptureHandlesView::toScreen(QPointF pointInView) const {
    const QWidget* top = window();
    return QPointF(mapTo(top, QPoint(0, 0))) + pointInView + screen_.topLeft();
}

QPointF CaptureHandlesView::fromCanvas(QPointF pointInCanvas) const {
    // The canvas is a sibling, not an ancestor: go through the top-level widget.
    const QWidget* top = window();
    return mapFrom(top, canvas_->mapTo(top, pointInCanvas));
}

// Returning true keeps the event from the canvas, false lets it through. A drag therefore swallows
// moves and releases, while plain hovering still reaches the canvas.
bool CaptureHandlesView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != canvas_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a quick pair as a double click, so it has to be able to start a
    // drag too.
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        return press(fromCanvas(mouse->position()));
    }
    case QEvent::MouseMove:
        if (!isDragging_) {
            hover(fromCanvas(static_cast<QMouseEvent*>(event)->position()));
            return false;
        }
        drag(fromCanvas(static_cast<QMouseEvent*>(event)->position()));
        return true;
    case QEvent::MouseButtonRelease:
        if (!isDragging_)
            return false;
        // Another button let go during the drag is swallowed but does not end it.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            release();
        return true;
    default:
        return false;
    }
}

void CaptureHandlesView::hover(QPointF pointInView) {
    const std::optional<Handle> handle = handleAt(pointInView);
    // The cursor is saved only on entering from outside the handles. Saving again between two
    // neighbouring handles would store a resize cursor as the canvas's own.
    if (handle && !cursorBeforeHover_) {
        cursorBeforeHover_ = canvas_->cursor();
    } else if (!handle && cursorBeforeHover_) {
        canvas_->setCursor(*std::exchange(cursorBeforeHover_, std::nullopt));
        return;
    }
    if (handle)
        canvas_->setCursor(resizeCursor(*handle));
}

bool CaptureHandlesView::press(QPointF pointInView) {
    // A second press during a drag is swallowed without restarting it.
    if (isDragging_)
        return true;
    const std::optional<Handle> handle = handleAt(pointInView);
    if (!handle)
        return false;
    activeHandle_ = handle;
    originalFrame_ = QRectF(toScreen(QPointF(0, 0)), QSizeF(size()));
    // If the left edge is at 100 and the press at 107, the offset is -7; a pointer moved to 127
    // then puts the edge at 120.
    grabOffset_ = handlePoint(*handle, originalFrame_) - toScreen(pointInView);
    isDragging_ = true;
    if (onResizeStart)
        onResizeStart();
    return true;
}

void CaptureHandlesView::drag(QPointF pointInView) {
    if (!activeHandle_)
        return;
    const QRectF frame = CaptureHandles::resizedFrame(*activeHandle_, originalFrame_,
                                                      toScreen(pointInView) + grabOffset_, screen_);
    if (onResize)
        onResize(frame);
}

void CaptureHandlesView::release() {
    // The drag state is cleared before the callback, so whoever handles the end already sees no
    // drag under way.
    isDragging_ = false;
    activeHandle_.reset();
    if (onResizeEnd)
        onResizeEnd();
}

void CaptureHandlesView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor border = accent;
    border.setAlphaF(0.8);
    painter.setPen(QPen(border, 1));
    painter.setBrush(Qt::NoBrush);
    // A pen one unit wide is centred on its line; the half-unit inset keeps its outer half inside
    // the view instead of being clipped.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    painter.setPen(QPen(accent, 1.5));
    painter.setBrush(Qt::white);
    const double radius = selectionHandleDiameter / 2;
    for (SelectionHandle handle : allSelectionHandles)
        painter.drawEllipse(CaptureHandles::center(handle, QRectF(rect())), radius, radius);
}
