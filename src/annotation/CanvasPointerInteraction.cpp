#include "annotation/CanvasPointerInteraction.h"

#include "annotation/CanvasHitTesting.h"
#include "annotation/CanvasToolKinds.h"
#include "annotation/EditorCanvasView.h"

#include <algorithm>
#include <cmath>

namespace {

using Tool = EditorCanvasTool;

// How far a drag-out press must travel before it becomes a drag-out, in view points.
constexpr double exportDragThreshold = 4;
// A box or line this small or smaller in both directions is taken for a click: 2 image pixels,
// but never more than 4 view points, so that a tiny image zoomed far in still takes shapes.
constexpr double creationThreshold = 2;
constexpr double creationThresholdInView = 4;
// A crop narrower or lower than this is a slip, not a choice.
constexpr double smallestCrop = 4;

// Alt-drag, as on other systems; but most X11 window managers move the window on Alt-drag and
// never pass it on, so Ctrl+Shift-drag, which they leave alone, does the same.
bool startsDragOut(Qt::KeyboardModifiers modifiers) {
    constexpr Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    return (modifiers & Qt::AltModifier) || (modifiers & ctrlShift) == ctrlShift;
}

bool isTypedMark(const Annotation& mark) {
    return mark.kind() == Annotation::Kind::text || mark.kind() == Annotation::Kind::step;
}

YUpPoint minus(YUpPoint a, YUpPoint b) {
    return {a.x - b.x, a.y - b.y};
}

} // namespace

CanvasPointerInteraction::CanvasPointerInteraction(EditorCanvasView& canvas)
    : m_canvas(canvas) {}

std::optional<qsizetype> CanvasPointerInteraction::hitTest(YUpPoint display) const {
    return canvashit::hitTestAnnotation(m_canvas.document().annotations(), display,
                                        canvashit::hitTolerance(m_canvas.viewScale()),
                                        m_canvas.document().displaySize().width());
}

void CanvasPointerInteraction::press(const Input& input) {
    m_canvas.setFocus(Qt::MouseFocusReason);
    const YUpPoint view = input.viewPoint;
    const YUpPoint display = m_canvas.viewPointToDisplay(view);
    if (m_canvas.isSpaceDown()) {
        m_panStartView = view;
        m_panStartOffset = m_canvas.panOffset();
        m_canvas.setPanning(true);
        return;
    }
    if (startsDragOut(input.modifiers) && m_canvas.tool() != Tool::crop) {
        m_exportDragStart = view;
        return;
    }
    m_interactionSnapshot = m_canvas.document().makeSnapshot();
    m_didMutate = false;
    if (m_canvas.tool() == Tool::select)
        pressSelect(input, display);
    else
        pressWithTool(input, display);
}

bool CanvasPointerInteraction::pressWithCommand(const Input& input, YUpPoint display) {
    const std::optional<qsizetype> hit = hitTest(display);
    if (!hit)
        return false;
    const Annotation mark = m_canvas.document().annotations()[*hit];
    m_canvas.setTool(Tool::select);
    m_canvas.document().setSelectedID(mark.id());
    if (isTypedMark(mark) && input.clickCount == 2)
        m_canvas.beginTextEditing(mark, mark.start());
    else
        pickAndMove(mark, display);
    m_canvas.update();
    m_canvas.notifyDelegate();
    return true;
}

void CanvasPointerInteraction::pressWithTool(const Input& input, YUpPoint display) {
    const Tool tool = m_canvas.tool();
    m_canvas.document().setSelectedID(std::nullopt);
    if (tool != Tool::crop && (input.modifiers & Qt::ControlModifier) &&
        pressWithCommand(input, display))
        return;
    CanvasDrawState state;
    switch (tool) {
    case Tool::freehand:
    case Tool::mosaic:
    case Tool::rectangle:
    case Tool::ellipse:
    case Tool::line:
    case Tool::arrow:
    case Tool::highlight:
    case Tool::spotlight:
        state.dragStart = state.dragCurrent = display;
        state.isCreating = true;
        if (tool == Tool::freehand ||
            (tool == Tool::mosaic && isFreeRegion(m_canvas.currentToolStyle().regionShape))) {
            state.freehandPoints = {display};
            state.isFreehand = true;
        }
        m_canvas.setDrawState(state);
        m_canvas.update();
        return;
    case Tool::text:
        m_canvas.beginTextEditing(std::nullopt, display);
        return;
    case Tool::step: {
        const Annotation step = placeStep(display);
        m_canvas.beginTextEditing(step, display);
        return;
    }
    case Tool::emoji:
        placeEmoji(display);
        return;
    case Tool::watermark:
        m_canvas.addWatermark(display);
        return;
    case Tool::crop:
        pressCrop(input.viewPoint, display);
        return;
    case Tool::select:
        return;
    }
}

void CanvasPointerInteraction::pressCrop(YUpPoint view, YUpPoint display) {
    const std::optional<YUpRect> crop = m_canvas.pendingCrop();
    if (crop) {
        if (const std::optional<CanvasHandle> handle = m_canvas.cropHandleAt(view)) {
            m_cropResizeHandle = handle;
            m_cropOriginalRect = crop;
            return;
        }
        const YUpRect cropView =
            YUpRect::spanning(m_canvas.displayPointToView(crop->origin()),
                              m_canvas.displayPointToView({crop->maxX, crop->maxY}));
        if (view.x >= cropView.minX && view.x <= cropView.maxX && view.y >= cropView.minY &&
            view.y <= cropView.maxY) {
            m_cropMoveStart = crop;
            m_cropMoveOrigin = display;
            return;
        }
    }
    m_cropDragStart = display;
    m_canvas.setPendingCrop(YUpRect{display.x, display.y, display.x, display.y});
}

void CanvasPointerInteraction::pickAndMove(const Annotation& mark, YUpPoint display) {
    m_isMoving = true;
    m_originalAnnotation = mark;
    m_moveOffset = minus(display, mark.start());
}

void CanvasPointerInteraction::pressSelect(const Input& input, YUpPoint display) {
    EditorDocument& document = m_canvas.document();
    if (const std::optional<Annotation> selected = document.selectedAnnotation();
        selected && canvashit::hasHandles(*selected)) {
        const auto toView = [&](YUpPoint p) { return m_canvas.displayPointToView(p); };
        if (const std::optional<CanvasHandle> handle =
                canvashit::handleAt(canvashit::handlePoints(*selected, toView), input.viewPoint)) {
            m_isResizing = true;
            m_activeHandle = handle;
            m_originalAnnotation = selected;
            return;
        }
    }
    if (const std::optional<qsizetype> hit = hitTest(display)) {
        const Annotation mark = document.annotations()[*hit];
        document.setSelectedID(mark.id());
        if (isTypedMark(mark) && input.clickCount == 2) {
            m_canvas.beginTextEditing(mark, mark.start());
            m_canvas.update();
            return;
        }
        pickAndMove(mark, display);
    } else {
        document.setSelectedID(std::nullopt);
    }
    m_canvas.update();
    m_canvas.notifyDelegate();
}

void CanvasPointerInteraction::drag(const Input& input) {
    const YUpPoint view = input.viewPoint;
    const YUpPoint display = m_canvas.viewPointToDisplay(view);
    if (m_canvas.isPanning()) {
        const PanOffset moved{m_panStartOffset.width + view.x - m_panStartView.x,
                              m_panStartOffset.height + view.y - m_panStartView.y};
        m_canvas.setPanOffset(m_canvas.clampedPanOffset(moved, m_canvas.currentScale()));
        return;
    }
    if (m_exportDragStart) {
        const YUpPoint from = *m_exportDragStart;
        if (std::hypot(view.x - from.x, view.y - from.y) >= exportDragThreshold) {
            m_exportDragStart.reset();
            m_canvas.beginExportDrag(view);
        }
        return;
    }
    if (m_canvas.tool() == Tool::crop) {
        dragCrop(display);
        return;
    }
    if (m_canvas.drawState().isCreating) {
        CanvasDrawState state = m_canvas.drawState();
        if (state.isFreehand) {
            // Points closer than a pixel add nothing a stroke could show.
            if (!state.freehandPoints.isEmpty()) {
                const YUpPoint last = state.freehandPoints.back();
                if (std::hypot(display.x - last.x, display.y - last.y) < 1)
                    return;
            }
            state.freehandPoints.append(display);
        } else {
            state.dragCurrent = display;
        }
        m_didMutate = true;
        m_canvas.setDrawState(state);
        return;
    }
    if (m_isMoving && m_originalAnnotation) {
        const YUpPoint start = m_originalAnnotation->start();
        const YUpPoint target = minus(display, m_moveOffset);
        replaceOriginal(canvashit::moved(*m_originalAnnotation, minus(target, start)));
        return;
    }
    if (m_isResizing && m_activeHandle && m_originalAnnotation)
        replaceOriginal(canvashit::resized(*m_originalAnnotation, *m_activeHandle, display));
}

void CanvasPointerInteraction::replaceOriginal(const Annotation& replacement) {
    EditorDocument& document = m_canvas.document();
    QList<Annotation> marks = document.annotations();
    const auto found = std::ranges::find_if(
        marks, [&](const Annotation& mark) { return mark.id() == m_originalAnnotation->id(); });
    if (found == marks.end())
        return;
    *found = replacement;
    document.setAnnotations(marks);
    m_didMutate = true;
    m_canvas.update();
}

void CanvasPointerInteraction::dragCrop(YUpPoint display) {
    const YUpRect bounds = m_canvas.document().displayBounds();
    if (m_cropResizeHandle && m_cropOriginalRect)
        m_canvas.setPendingCrop(
            canvashit::resizedCrop(*m_cropOriginalRect, *m_cropResizeHandle, display, bounds));
    else if (m_cropMoveStart && m_cropMoveOrigin)
        m_canvas.setPendingCrop(
            canvashit::movedCrop(*m_cropMoveStart, minus(display, *m_cropMoveOrigin), bounds));
    else if (m_cropDragStart)
        m_canvas.setPendingCrop(canvashit::spannedCrop(*m_cropDragStart, display, bounds));
}

void CanvasPointerInteraction::release(const Input&) {
    m_exportDragStart.reset();
    if (m_canvas.isPanning()) {
        m_canvas.setPanning(false);
        return;
    }
    if (m_canvas.tool() == Tool::crop) {
        if (const std::optional<YUpRect> crop = m_canvas.pendingCrop();
            crop && (crop->width() < smallestCrop || crop->height() < smallestCrop))
            m_canvas.setPendingCrop(std::nullopt);
        m_cropDragStart.reset();
        m_cropResizeHandle.reset();
        m_cropOriginalRect.reset();
        m_cropMoveStart.reset();
        m_cropMoveOrigin.reset();
        resetInteraction();
        m_canvas.update();
        m_canvas.notifyDelegate();
        return;
    }
    if (!commitCreation() && m_didMutate && m_interactionSnapshot)
        m_canvas.document().pushUndo(*m_interactionSnapshot);
    resetInteraction();
    m_canvas.update();
    m_canvas.notifyDelegate();
}

bool CanvasPointerInteraction::commitCreation() {
    const CanvasDrawState& state = m_canvas.drawState();
    EditorDocument& document = m_canvas.document();
    std::optional<Annotation> created;
    if (state.isFreehand) {
        if (state.freehandPoints.size() >= 2) {
            const bool mosaic = m_canvas.tool() == Tool::mosaic;
            Annotation mark = m_canvas.makeAnnotation(
                mosaic ? Annotation::Kind::mosaic : Annotation::Kind::freehand,
                state.freehandPoints.front(), state.freehandPoints.back());
            mark.setPoints(state.freehandPoints);
            if (mosaic)
                mark.setRegionShape(m_canvas.currentToolStyle().regionShape);
            created = mark;
        }
    } else if (state.isCreating && state.dragStart && state.dragCurrent) {
        const std::optional<Annotation::Kind> kind = draggedKind(m_canvas.tool());
        const YUpPoint a = *state.dragStart;
        const YUpPoint b = *state.dragCurrent;
        const double threshold =
            std::min(creationThreshold, creationThresholdInView / m_canvas.currentScale());
        if (kind && (std::abs(b.x - a.x) > threshold || std::abs(b.y - a.y) > threshold))
            created = m_canvas.makeAnnotation(*kind, a, b);
    } else {
        return false;
    }
    if (created && m_interactionSnapshot) {
        document.setAnnotations(document.annotations() + QList<Annotation>{*created});
        document.pushUndo(*m_interactionSnapshot);
    }
    return true;
}

void CanvasPointerInteraction::resetInteraction() {
    m_canvas.setDrawState({});
    m_activeHandle.reset();
    m_originalAnnotation.reset();
    m_interactionSnapshot.reset();
    m_isMoving = false;
    m_isResizing = false;
    m_didMutate = false;
}

std::optional<QUuid> CanvasPointerInteraction::liftedAnnotationID() const {
    if (!(m_isMoving || m_isResizing) || !m_didMutate || !m_originalAnnotation)
        return std::nullopt;
    return m_originalAnnotation->id();
}

void CanvasPointerInteraction::endPan() {
    if (m_canvas.isPanning())
        m_canvas.setPanning(false);
}

Annotation CanvasPointerInteraction::placeStep(YUpPoint point) {
    EditorDocument& document = m_canvas.document();
    const EditorDocument::Snapshot before = document.makeSnapshot();
    qint64 highest = 0;
    for (const Annotation& mark : before.annotations) {
        if (mark.kind() == Annotation::Kind::step)
            highest = std::max(highest, mark.number());
    }
    Annotation step = m_canvas.makeAnnotation(Annotation::Kind::step, point, point);
    step.setNumber(highest + 1);
    step.setBadgeSize(m_canvas.currentToolStyle().badgeSize);
    document.setAnnotations(before.annotations + QList<Annotation>{step});
    document.renumberSteps();
    document.pushUndo(before);
    m_canvas.update();
    m_canvas.notifyDelegate();
    return step;
}

void CanvasPointerInteraction::placeEmoji(YUpPoint point) {
    EditorDocument& document = m_canvas.document();
    const EditorDocument::Snapshot before = document.makeSnapshot();
    Annotation emoji = m_canvas.makeAnnotation(Annotation::Kind::emoji, point, point);
    emoji.setText(m_canvas.toolSettings().emoji);
    emoji.setFontSize(m_canvas.toolSettings().emojiSize);
    emoji.setOpacity(m_canvas.currentToolStyle().opacity);
    document.setAnnotations(before.annotations + QList<Annotation>{emoji});
    document.pushUndo(before);
    m_canvas.update();
    m_canvas.notifyDelegate();
}
