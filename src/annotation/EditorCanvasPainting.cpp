// The canvas's drawing: the picture, the marks, the preview of the mark being drawn, the
// selection marks and the crop overlay, and the mark factory the preview shares with the
// gestures.
#include "annotation/CanvasComposite.h"
#include "annotation/CanvasHitTesting.h"
#include "annotation/CanvasPixmaps.h"
#include "annotation/CanvasPointerInteraction.h"
#include "annotation/CanvasToolKinds.h"
#include "annotation/EditorCanvasView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Painting works in two layers. compositeView supplies a stored image of the picture and its
// settled marks; paintEvent copies the exposed part of it and draws what is still changing on top:
// the preview or else the lifted mark, then the selection grips or the crop overlay. The preview
// is not kept anywhere but rebuilt from m_drawState, the tool and the current style, so
// setDrawState can ask for it before and after a change to learn what to repaint. Marks live in
// display coordinates and grips in view coordinates with y pointing up; both are converted to
// widget coordinates just before drawing.
constexpr double handleDiameter = 10;
// Measured from the grip's centre, this is twice the drawn radius of 5, so a press slightly
// outside the circle still takes hold.
constexpr double cropHandleReach = 10;
const QColor handleStroke = QColor::fromRgbF(0.0f, 0.48f, 1.0f);

// Leaves its own pen and brush set on the painter, so callers set theirs again before drawing
// anything else.
void paintHandle(QPainter& painter, QPointF centre) {
    painter.setPen(QPen(handleStroke, 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, handleDiameter / 2, handleDiameter / 2);
}

} // namespace

Annotation EditorCanvasView::makeAnnotation(Annotation::Kind kind, YUpPoint start,
                                            YUpPoint end) const {
    const ToolStyle style = currentToolStyle();
    Annotation mark(kind, start, end);
    mark.setColor(style.color);
    mark.setLineWidth(style.lineWidth);
    mark.setOpacity(style.opacity);
    mark.setCornerRadius(style.cornerRadius);
    mark.setFontSize(style.fontSize);
    mark.setRegionShape(style.regionShape);
    mark.setFillOpacity(style.fillOpacity);
    mark.setBadgeSize(style.badgeSize);
    mark.setTextOrientation(m_settings.textOrientation);
    mark.setTextMaxWidth(currentTextMaxWidth);
    mark.setDimOpacity(m_settings.dimOpacity);
    mark.setMosaicStyle(m_settings.mosaicStyle);
    mark.setMosaicIntensity(m_settings.mosaicIntensity);
    mark.setMosaicBrushWidth(m_settings.mosaicBrushWidth);
    // These overrides must follow the common setters, which would otherwise undo them: a highlight
    // made with a style fill opacity of 0.8 ends up with 0.35.
    switch (kind) {
    case Annotation::Kind::highlight:
        mark.setColor(QColor::fromRgbF(1, 0.85f, 0, 1));
        mark.setFillOpacity(0.35);
        // Only shapes that isFreeRegion accepts become rectangles; other shapes chosen in the
        // style are kept.
        if (isFreeRegion(style.regionShape))
            mark.setRegionShape(Annotation::RegionShape::rectangle);
        break;
    case Annotation::Kind::spotlight:
        mark.setColor(QColor::fromRgbF(0, 0, 0, 1));
        if (isFreeRegion(style.regionShape))
            mark.setRegionShape(Annotation::RegionShape::rectangle);
        break;
    case Annotation::Kind::emoji:
        mark.setFontSize(m_settings.emojiSize);
        break;
    default:
        break;
    }
    return mark;
}

std::optional<Annotation> EditorCanvasView::previewAnnotation() const {
    const CanvasDrawState& state = m_drawState;
    if (!state.isCreating || !state.dragStart)
        return std::nullopt;
    if (state.isFreehand) {
        // One point makes no stroke yet, and front() and back() below need a list that is not
        // empty.
        if (state.freehandPoints.size() < 2)
            return std::nullopt;
        const Annotation::Kind kind =
            m_tool == Tool::mosaic ? Annotation::Kind::mosaic : Annotation::Kind::freehand;
        Annotation mark =
            makeAnnotation(kind, state.freehandPoints.front(), state.freehandPoints.back());
        mark.setPoints(state.freehandPoints);
        return mark;
    }
    // draggedKind may give nothing for the current tool, and the drag may have no current point
    // yet; both are checked before they are dereferenced.
    if (const std::optional<Annotation::Kind> kind = draggedKind(m_tool); state.dragCurrent && kind)
        return makeAnnotation(*kind, *state.dragStart, *state.dragCurrent);
    return std::nullopt;
}

// Looks the mark up afresh by id and returns a copy, or nothing when the document no longer holds
// that id.
std::optional<Annotation> EditorCanvasView::liftedAnnotation() const {
    const std::optional<QUuid> lifted = m_pointer->liftedAnnotationID();
    if (!lifted)
        return std::nullopt;
    for (const Annotation& mark : m_document.annotations()) {
        if (mark.id() == *lifted)
            return mark;
    }
    return std::nullopt;
}

QRect EditorCanvasView::previewDamage(const std::optional<Annotation>& preview) const {
    if (!preview)
        return {};
    const YUpRect box = preview->bounds();
    // Strokes, arrow heads and antialiasing reach past the bounds by up to a few widths.
    const double reach = preview->lineWidth() * 4 + preview->mosaicBrushWidth() + 4;
    const QRectF widgetBox =
        canvasgeometry::displayRectToWidget(box, imageRect(), m_document.displaySize(), height());
    // The reach is in display units and is scaled to the widget here. With a line width of 3 and a
    // brush of 20 it is 12 + 20 + 4 = 36, so at a view scale of 0.5 the margin is 20.
    const double margin = reach * viewScale() + 2;
    return widgetBox.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

void EditorCanvasView::setDrawState(const CanvasDrawState& state) {
    // Must run before m_drawState is replaced, or the old preview's area would be lost and its
    // traces left on screen. A missing preview gives an empty rectangle, which adds nothing to the
    // union.
    const QRect before = previewDamage(previewAnnotation());
    m_drawState = state;
    const QRect after = previewDamage(previewAnnotation());
    update(before.united(after));
}

std::map<EditorCanvasView::Handle, YUpPoint>
EditorCanvasView::cropHandlePositions(const YUpRect& crop) const {
    const YUpRect r = YUpRect::spanning(displayPointToView(crop.origin()),
                                        displayPointToView({crop.maxX, crop.maxY}));
    // In view coordinates the top edge is maxY. A box from (10, 20) to (110, 80) has its topLeft
    // grip at (10, 80) and its right grip at (110, 50).
    return {{Handle::topLeft, {r.minX, r.maxY}},     {Handle::top, {r.midX(), r.maxY}},
            {Handle::topRight, {r.maxX, r.maxY}},    {Handle::right, {r.maxX, r.midY()}},
            {Handle::bottomRight, {r.maxX, r.minY}}, {Handle::bottom, {r.midX(), r.minY}},
            {Handle::bottomLeft, {r.minX, r.minY}},  {Handle::left, {r.minX, r.midY()}}};
}

std::optional<EditorCanvasView::Handle> EditorCanvasView::cropHandleAt(YUpPoint viewPoint) const {
    if (!m_pendingCrop)
        return std::nullopt;
    // The map is walked in the order of the Handle values, so where the reaches of two grips
    // overlap the first one wins, not the nearest.
    for (const auto& [handle, position] : cropHandlePositions(*m_pendingCrop)) {
        if (std::hypot(position.x - viewPoint.x, position.y - viewPoint.y) <= cropHandleReach)
            return handle;
    }
    return std::nullopt;
}

void EditorCanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    // Source mode replaces the exposed pixels outright instead of blending with them; the marks
    // drawn later need SourceOver again for their transparency.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage& view = compositeView();
    // The stored view has the screen's own pixels: the exposed part is found in those.
    const double ratio = view.devicePixelRatio();
    // At a ratio of 2, an exposed area at (10, 20) sized 100 by 50 is read from (20, 40) sized 200
    // by 100.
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
        // The clip keeps the mark inside the picture. It is undone by restore(), since grips on
        // the picture's edge must be able to reach past it.
        painter.setClipRect(target.intersected(QRectF(exposed)));
        m_renderer.draw(painter, *preview, m_document.displayImage(),
                        RenderTarget{target, m_document.displaySize()});
        painter.restore();
    }
    if (m_tool == Tool::select)
        paintSelection(painter);
    if (m_tool == Tool::crop && m_pendingCrop)
        paintCropOverlay(painter, *m_pendingCrop);
}

const QImage& EditorCanvasView::compositeView() {
    const YUpRect image = imageRect();
    const QImage display = image.isEmpty() ? QImage() : m_document.displayImage();
    const QRectF target = toYDown(image, height());
    // On a scaled screen the view is kept in device pixels, so the capture shows as sharp as
    // the screen it came from.
    const double ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // A change of placement, pixel size or picture data gives a different key, so the view is
    // drawn again.
    const CanvasComposite::Key key{target.toRect(), pixels, display.cacheKey()};
    QList<Annotation> marks = m_document.annotations();
    // The lifted mark is left out because paintEvent draws it on top; the list used for the lookup
    // then stays the same while that mark is being changed.
    if (const std::optional<QUuid> lifted = m_pointer->liftedAnnotationID())
        marks.removeIf([&](const Annotation& mark) { return mark.id() == *lifted; });
    if (const QImage* stored = m_composite->find(key, marks))
        return *stored;

    QImage view(pixels, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that the drawing below can use widget coordinates whatever
    // the screen's scale.
    view.setDevicePixelRatio(ratio);
    view.fill(palette().color(QPalette::Window));
    // This block also ends the painter before the image is moved into the store.
    if (!image.isEmpty()) {
        QPainter painter(&view);
        m_pixmaps->drawDisplayImage(painter, display, target.toRect(), rect());
        m_renderer.drawAll(painter, marks, display, RenderTarget{target, m_document.displaySize()});
    }
    m_composite->store(key, marks, std::move(view));
    // Dereferenced unchecked: it relies on the store keeping what it was just given under the same
    // key and marks.
    return *m_composite->find(key, marks);
}

void EditorCanvasView::paintSelection(QPainter& painter) {
    const std::optional<Annotation> selected = m_document.selectedAnnotation();
    if (!selected || !canvashit::hasHandles(*selected))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const std::map<Handle, YUpPoint> handles = handlePoints(*selected);
    if (selected->kind() == Annotation::Kind::watermark) {
        const QRectF box = canvasgeometry::displayRectToWidget(selected->bounds(), imageRect(),
                                                               m_document.displaySize(), height());
        QPen dashed(handleStroke, 1);
        // Dash lengths count in pen widths, so with a width of 1 this is 4 on and 3 off.
        dashed.setDashPattern({4, 3});
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        // The turning grip hangs on a short stem above the top edge.
        const QPointF top = canvasgeometry::viewToWidget(handles.at(Handle::top), height());
        // at() throws for a missing key, so handlePoints must supply both top and rotate for a
        // watermark.
        const QPointF grip = canvasgeometry::viewToWidget(handles.at(Handle::rotate), height());
        painter.setPen(QPen(handleStroke, 1));
        painter.drawLine(top, grip);
    }
    // Drawn last, so the white discs cover the ends of the frame and stem.
    for (const auto& [handle, position] : handles)
        paintHandle(painter, canvasgeometry::viewToWidget(position, height()));
}

void EditorCanvasView::paintCropOverlay(QPainter& painter, const YUpRect& crop) {
    const QRectF image = toYDown(imageRect(), height());
    const QRectF cropBox =
        canvasgeometry::displayRectToWidget(crop, imageRect(), m_document.displaySize(), height());
    if (image.isEmpty() || cropBox.isEmpty())
        return;
    QPainterPath outside;
    // A point inside both rectangles is counted twice and stays clear, while one inside the
    // picture alone is counted once and darkened. This holds for a crop within the picture.
    outside.setFillRule(Qt::OddEvenFill);
    outside.addRect(image);
    outside.addRect(cropBox);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outside, QColor::fromRgbF(0, 0, 0, 0.45f));
    painter.setPen(QPen(Qt::white, 1.5));
    // Keeps drawRect from filling the clear area with a brush left on the painter.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cropBox);
    for (const auto& [handle, position] : cropHandlePositions(crop))
        paintHandle(painter, canvasgeometry::viewToWidget(position, height()));
}
