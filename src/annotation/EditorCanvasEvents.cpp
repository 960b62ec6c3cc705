// The canvas's events and painting: Qt's pointer, key, wheel and resize events turned into the
// pointer gestures, the Space pan, zoom and deletion; the picture with its marks, the preview of
// the mark being drawn, the selection's grips, the crop overlay, and the drag-out.
#include "annotation/CanvasComposite.h"
#include "annotation/CanvasDecorations.h"
#include "annotation/CanvasHitTesting.h"
#include "annotation/CanvasPixmaps.h"
#include "annotation/CanvasPointerInteraction.h"
#include "annotation/CanvasToolKinds.h"
#include "annotation/EditorCanvasView.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// One wheel notch is 120 eighths of a degree; it zooms like ten steps of a touchpad's scroll.
constexpr double zoomStepsPerNotch = 10;
constexpr double zoomFactorPerStep = 1.012;
// How far one wheel notch pans, in view points.
constexpr double panPointsPerNotch = 48;

CanvasPointerInteraction::Input pointerInput(const QMouseEvent& event, double viewHeight,
                                             int clickCount) {
    return {CanvasGeometry::widgetToView(event.position(), viewHeight), event.modifiers(),
            clickCount};
}

} // namespace

QSizeF exportDragImageSize(QSize imageSize) {
    const double longest = std::max({imageSize.width(), imageSize.height(), 1});
    const double k = std::min(140 / longest, 1.0);
    return {k * imageSize.width(), k * imageSize.height()};
}

// --- Pointer

bool EditorCanvasView::pressFinishesTyping(QMouseEvent* event) {
    if (!isTextEditing())
        return false;
    // The press only finishes the typing; the next one acts with the tool. Other buttons
    // finish it too, but keep their own meaning.
    commitTextEditing();
    return event->button() == Qt::LeftButton;
}

void EditorCanvasView::mousePressEvent(QMouseEvent* event) {
    if (pressFinishesTyping(event))
        return event->accept();
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    event->accept();
    pointer_->press(pointerInput(*event, height(), 1));
}

// Qt sends press, release, double-click, release: the double-click is the second press.
void EditorCanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (pressFinishesTyping(event))
        return event->accept();
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    event->accept();
    pointer_->press(pointerInput(*event, height(), 2));
}

void EditorCanvasView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    event->accept();
    pointer_->drag(pointerInput(*event, height(), 1));
}

void EditorCanvasView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    event->accept();
    pointer_->release(pointerInput(*event, height(), 1));
}

// --- Marks under the pointer

std::optional<Annotation> EditorCanvasView::hitTestAnnotation(YUpPoint displayPoint) const {
    const QList<Annotation>& marks = document_.annotations();
    const std::optional<qsizetype> index = CanvasHit::hitTestAnnotation(
        marks, displayPoint, CanvasHit::hitTolerance(viewScale()), document_.displaySize().width());
    return index ? std::optional<Annotation>(marks[*index]) : std::nullopt;
}

std::map<EditorCanvasView::Handle, YUpPoint>
EditorCanvasView::handlePoints(const Annotation& mark) const {
    return CanvasHit::handlePoints(mark, [this](YUpPoint p) { return displayPointToView(p); });
}

std::map<EditorCanvasView::Handle, YUpPoint>
EditorCanvasView::cropHandlePositions(const YUpRect& crop) const {
    return CanvasHit::boxHandles(YUpRect::spanning(displayPointToView(crop.origin()),
                                                   displayPointToView({crop.maxX, crop.maxY})));
}

std::optional<EditorCanvasView::Handle> EditorCanvasView::cropHandleAt(YUpPoint viewPoint) const {
    if (!pendingCrop_)
        return std::nullopt;
    return CanvasHit::handleAt(cropHandlePositions(*pendingCrop_), viewPoint);
}

// --- Wheel, gestures and resizing

void EditorCanvasView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (transform_.viewResized())
        notifyZoomChanged();
}

void EditorCanvasView::wheelEvent(QWheelEvent* event) {
    event->accept();
    const bool touchpad = !event->pixelDelta().isNull();
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        // A touchpad's pixels zoom smoothly; a mouse notch zooms in one step of ten.
        const double dy = touchpad ? event->pixelDelta().y()
                                   : event->angleDelta().y() / 120.0 * zoomStepsPerNotch;
        if (std::abs(dy) > 0.01)
            setZoom(currentScale() * std::pow(zoomFactorPerStep, dy),
                    CanvasGeometry::widgetToView(event->position(), height()));
        return;
    }
    const QPointF delta = touchpad ? QPointF(event->pixelDelta())
                                   : QPointF(event->angleDelta()) / 120.0 * panPointsPerNotch;
    // The picture follows the wheel as a scrolled page does: wheel up shows what lies above.
    if (transform_.scrollBy(delta))
        update();
}

bool EditorCanvasView::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            setZoom(currentScale() * (1 + gesture->value()),
                    CanvasGeometry::widgetToView(gesture->position(), height()));
            return true;
        }
    }
    return QWidget::event(event);
}

// --- Keys

void EditorCanvasView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        // Held Space repeats its press; only the first one counts.
        if (!event->isAutoRepeat() && !isSpaceDown_)
            setSpaceDown(true);
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) &&
        deleteSelection()) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EditorCanvasView::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        // An auto-repeated release comes paired with a press while the key is still held.
        if (!event->isAutoRepeat())
            setSpaceDown(false);
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void EditorCanvasView::releaseSpace() {
    pointer_->endPan();
    if (isSpaceDown_)
        setSpaceDown(false);
}

void EditorCanvasView::focusOutEvent(QFocusEvent* event) {
    // The text box taking the keyboard is part of the canvas; anything else ends a held Space.
    if (!isTextEditing())
        releaseSpace();
    QWidget::focusOutEvent(event);
}

void EditorCanvasView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        releaseSpace();
    QWidget::changeEvent(event);
}

// --- Drawing

std::optional<Annotation> EditorCanvasView::previewAnnotation() const {
    const CanvasDrawState& state = drawState_;
    if (!state.isCreating || !state.dragStart)
        return std::nullopt;
    if (state.isFreehand) {
        if (state.freehandPoints.size() < 2)
            return std::nullopt;
        const Annotation::Kind kind =
            tool_ == Tool::mosaic ? Annotation::Kind::mosaic : Annotation::Kind::freehand;
        Annotation mark =
            makeAnnotation(kind, state.freehandPoints.front(), state.freehandPoints.back());
        mark.setPoints(state.freehandPoints);
        return mark;
    }
    if (const std::optional<Annotation::Kind> kind = draggedKind(tool_); state.dragCurrent && kind)
        return makeAnnotation(*kind, *state.dragStart, *state.dragCurrent);
    return std::nullopt;
}

std::optional<Annotation> EditorCanvasView::liftedAnnotation() const {
    const std::optional<QUuid> lifted = pointer_->liftedAnnotationID();
    if (!lifted)
        return std::nullopt;
    for (const Annotation& mark : document_.annotations()) {
        if (mark.id() == *lifted)
            return mark;
    }
    return std::nullopt;
}

QRect EditorCanvasView::previewDamage(const std::optional<Annotation>& preview) const {
    if (!preview)
        return {};
    // Strokes, arrow heads and antialiasing reach past the bounds by up to a few widths.
    const double reach = preview->lineWidth() * 4 + preview->mosaicBrushWidth() + 4;
    const QRectF widgetBox = transform_.displayRectToWidget(preview->bounds());
    const double margin = reach * viewScale() + 2;
    return widgetBox.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

void EditorCanvasView::setDrawState(const CanvasDrawState& state) {
    const QRect before = previewDamage(previewAnnotation());
    drawState_ = state;
    const QRect after = previewDamage(previewAnnotation());
    update(before.united(after));
}

void EditorCanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage& view = compositeView();
    // The stored view has the screen's own pixels: the exposed part is found in those.
    const double ratio = view.devicePixelRatio();
    painter.drawImage(QRectF(exposed), view,
                      QRectF(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                             exposed.height() * ratio));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const YUpRect image = imageRect();
    if (image.isEmpty())
        return;
    std::optional<Annotation> preview = previewAnnotation();
    if (!preview)
        preview = liftedAnnotation();
    if (preview) {
        const QRectF target = toYDown(image, height());
        painter.save();
        painter.setClipRect(target.intersected(QRectF(exposed)));
        renderer_.draw(painter, *preview, document_.displayImage(),
                       RenderTarget{target, document_.displaySize()});
        painter.restore();
    }
    if (tool_ == Tool::select)
        paintSelection(painter);
    if (tool_ == Tool::crop && pendingCrop_) {
        std::map<Handle, QPointF> grips;
        for (const auto& [handle, position] : cropHandlePositions(*pendingCrop_))
            grips[handle] = transform_.viewPointToWidget(position);
        paintCropOverlay(painter, toYDown(image, height()),
                         transform_.displayRectToWidget(*pendingCrop_), grips);
    }
}

const QImage& EditorCanvasView::compositeView() {
    const YUpRect image = imageRect();
    const QImage display = image.isEmpty() ? QImage() : document_.displayImage();
    const QRectF target = toYDown(image, height());
    // On a scaled screen the view is kept in device pixels, so the capture shows as sharp as
    // the screen it came from.
    const double ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const CanvasComposite::Key key{target.toRect(), pixels, display.cacheKey()};
    QList<Annotation> marks = document_.annotations();
    if (const std::optional<QUuid> lifted = pointer_->liftedAnnotationID())
        marks.removeIf([&](const Annotation& mark) { return mark.id() == *lifted; });
    if (const QImage* stored = composite_->find(key, marks))
        return *stored;

    QImage view(pixels, QImage::Format_ARGB32_Premultiplied);
    view.setDevicePixelRatio(ratio);
    view.fill(palette().color(QPalette::Window));
    if (!image.isEmpty()) {
        QPainter painter(&view);
        pixmaps_->drawDisplayImage(painter, display, target.toRect(), rect());
        renderer_.drawAll(painter, marks, display, RenderTarget{target, document_.displaySize()});
    }
    composite_->store(key, marks, std::move(view));
    return *composite_->find(key, marks);
}

void EditorCanvasView::paintSelection(QPainter& painter) {
    const std::optional<Annotation> selected = document_.selectedAnnotation();
    if (!selected || !CanvasHit::hasHandles(*selected))
        return;
    std::map<Handle, QPointF> grips;
    for (const auto& [handle, position] : handlePoints(*selected))
        grips[handle] = transform_.viewPointToWidget(position);
    const bool isWatermark = selected->kind() == Annotation::Kind::watermark;
    paintSelectionGrips(painter, grips, isWatermark,
                        isWatermark ? transform_.displayRectToWidget(selected->bounds())
                                    : QRectF());
}

// --- Drag-out

void EditorCanvasView::beginExportDrag(YUpPoint viewPoint) {
    if (!exportDragMaker_)
        return;
    std::optional<CanvasExportDrag> made = exportDragMaker_(document_);
    if (!made || !made->data)
        return;
    const QSizeF shown = exportDragImageSize(made->image.size());
    auto* drag = new QDrag(this);
    drag->setMimeData(made->data.release());
    if (!made->image.isNull() && shown.width() >= 1 && shown.height() >= 1) {
        drag->setPixmap(QPixmap::fromImage(
            made->image.scaled(shown.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        drag->setHotSpot(QPoint(qRound(shown.width() / 2), qRound(shown.height() / 2)));
    }
    // Copy only, wherever it is dropped: the document never gives its picture away.
    if (runExportDrag)
        runExportDrag(*drag, Qt::CopyAction);
    else
        drag->exec(Qt::CopyAction, Qt::CopyAction);
    // Not deleted here: a target in another program asks for the data after the drop, once
    // exec() has returned, and Qt deletes the drag itself when that exchange is over.
    // The drag swallowed the button's release: end the gesture as that release would.
    pointer_->release({viewPoint, Qt::NoModifier, 1});
}
