/*
 * Turns presses, drags and releases into changes to the canvas's marks, pending crop or pan
 * offset. A press settles the kind of gesture and stores it in members such as isMoving_ or
 * cropDragStart_, or in the canvas's draw state; drag() picks its branch from these, and release()
 * commits and clears them. A moved or resized mark changes live, derived from the copy taken at
 * the press, while a drawn shape joins the document only on release. For these gestures the
 * snapshot from the press becomes the undo step.
 */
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
    // Ctrl alone masks to Ctrl, which differs from ctrlShift, so it stays free for picking a mark
    // in pressWithTool().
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
    : canvas_(canvas) {}

// The result is an index into annotations(), good only until that list changes, so callers copy
// the mark at once.
std::optional<qsizetype> CanvasPointerInteraction::hitTest(YUpPoint display) const {
    return CanvasHit::hitTestAnnotation(canvas_.document().annotations(), display,
                                        CanvasHit::hitTolerance(canvas_.viewScale()),
                                        canvas_.document().displaySize().width());
}

void CanvasPointerInteraction::press(const Input& input) {
    canvas_.setFocus(Qt::MouseFocusReason);
    const YUpPoint view = input.viewPoint;
    const YUpPoint display = canvas_.viewPointToDisplay(view);
    // Space wins over tools and modifiers, and returns before the snapshot, so a pan leaves
    // nothing to commit.
    if (canvas_.isSpaceDown()) {
        panStartView_ = view;
        panStartOffset_ = canvas_.panOffset();
        canvas_.setPanning(true);
        return;
    }
    // Only arms the drag-out; drag() begins it after enough travel. With the crop tool these
    // modifiers still edit the crop.
    if (startsDragOut(input.modifiers) && canvas_.tool() != Tool::crop) {
        exportDragStart_ = view;
        return;
    }
    // Must precede the handlers below, which may change the marks: undo needs the state from
    // before the gesture.
    interactionSnapshot_ = canvas_.document().makeSnapshot();
    didMutate_ = false;
    if (canvas_.tool() == Tool::select)
        pressSelect(input, display);
    else
        pressWithTool(input, display);
}

// Picks up a mark while another tool is active, switching to the select tool so that the following
// drags move it. With no mark hit it returns false and changes nothing, and the caller goes on
// with its own tool.
bool CanvasPointerInteraction::pressWithCommand(const Input& input, YUpPoint display) {
    const std::optional<qsizetype> hit = hitTest(display);
    if (!hit)
        return false;
    const Annotation mark = canvas_.document().annotations()[*hit];
    canvas_.setTool(Tool::select);
    canvas_.document().setSelectedID(mark.id());
    if (isTypedMark(mark) && input.clickCount == 2)
        canvas_.beginTextEditing(mark, mark.start());
    else
        pickAndMove(mark, display);
    canvas_.update();
    canvas_.notifyDelegate();
    return true;
}

void CanvasPointerInteraction::pressWithTool(const Input& input, YUpPoint display) {
    const Tool tool = canvas_.tool();
    canvas_.document().setSelectedID(std::nullopt);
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
        // Both ends start at the press, so a click without a drag has no extent and
        // commitCreation() drops it.
        state.dragStart = state.dragCurrent = display;
        state.isCreating = true;
        if (tool == Tool::freehand ||
            (tool == Tool::mosaic && isFreeRegion(canvas_.currentToolStyle().regionShape))) {
            state.freehandPoints = {display};
            state.isFreehand = true;
        }
        canvas_.setDrawState(state);
        canvas_.update();
        return;
    case Tool::text:
        canvas_.beginTextEditing(std::nullopt, display);
        return;
    case Tool::step: {
        // placeStep() records its own undo step and leaves didMutate_ false, so the release adds
        // no second one. The badge is already in the document when typing starts.
        const Annotation step = placeStep(display);
        canvas_.beginTextEditing(step, display);
        return;
    }
    case Tool::emoji:
        placeEmoji(display);
        return;
    case Tool::watermark:
        canvas_.addWatermark(display);
        return;
    case Tool::crop:
        pressCrop(input.viewPoint, display);
        return;
    case Tool::select:
        return;
    }
}

void CanvasPointerInteraction::pressCrop(YUpPoint view, YUpPoint display) {
    const std::optional<YUpRect> crop = canvas_.pendingCrop();
    if (crop) {
        if (const std::optional<CanvasHandle> handle = canvas_.cropHandleAt(view)) {
            cropResizeHandle_ = handle;
            cropOriginalRect_ = crop;
            return;
        }
        const YUpRect cropView =
            YUpRect::spanning(canvas_.displayPointToView(crop->origin()),
                              canvas_.displayPointToView({crop->maxX, crop->maxY}));
        if (view.x >= cropView.minX && view.x <= cropView.maxX && view.y >= cropView.minY &&
            view.y <= cropView.maxY) {
            cropMoveStart_ = crop;
            cropMoveOrigin_ = display;
            return;
        }
    }
    // A press outside the crop replaces it with one of no size. Without a drag it is still 0 by 0
    // at release, below smallestCrop, so a plain click there clears the crop.
    cropDragStart_ = display;
    canvas_.setPendingCrop(YUpRect{display.x, display.y, display.x, display.y});
}

// Keeps the grab point: a mark starting at (30, 30) and pressed at (50, 40) gives the offset (20,
// 10). A drag to (60, 45) then targets (40, 35), a shift of (10, 5) from the original.
void CanvasPointerInteraction::pickAndMove(const Annotation& mark, YUpPoint display) {
    isMoving_ = true;
    originalAnnotation_ = mark;
    moveOffset_ = minus(display, mark.start());
}

void CanvasPointerInteraction::pressSelect(const Input& input, YUpPoint display) {
    EditorDocument& document = canvas_.document();
    // The selected mark's handles come before the hit test, so a handle lying over another mark
    // resizes instead of selecting that mark.
    if (const std::optional<Annotation> selected = document.selectedAnnotation();
        selected && CanvasHit::hasHandles(*selected)) {
        const auto toView = [&](YUpPoint p) { return canvas_.displayPointToView(p); };
        if (const std::optional<CanvasHandle> handle =
                CanvasHit::handleAt(CanvasHit::handlePoints(*selected, toView), input.viewPoint)) {
            isResizing_ = true;
            activeHandle_ = handle;
            originalAnnotation_ = selected;
            return;
        }
    }
    if (const std::optional<qsizetype> hit = hitTest(display)) {
        const Annotation mark = document.annotations()[*hit];
        document.setSelectedID(mark.id());
        // Returns before pickAndMove(), so a slip of the pointer during the double click does not
        // move the mark being edited.
        if (isTypedMark(mark) && input.clickCount == 2) {
            canvas_.beginTextEditing(mark, mark.start());
            canvas_.update();
            return;
        }
        pickAndMove(mark, display);
    } else {
        document.setSelectedID(std::nullopt);
    }
    canvas_.update();
    canvas_.notifyDelegate();
}

void CanvasPointerInteraction::drag(const Input& input) {
    const YUpPoint view = input.viewPoint;
    const YUpPoint display = canvas_.viewPointToDisplay(view);
    if (canvas_.isPanning()) {
        // Adds the whole travel since the press to the offset at the press, so clamping one event
        // does not distort the next: offset 10, pressed at x 100 and dragged to 130, asks for 40.
        const PanOffset moved{panStartOffset_.width + view.x - panStartView_.x,
                              panStartOffset_.height + view.y - panStartView_.y};
        canvas_.setPanOffset(canvas_.clampedPanOffset(moved, canvas_.currentScale()));
        return;
    }
    if (exportDragStart_) {
        const YUpPoint from = *exportDragStart_;
        if (distance(view, from) >= exportDragThreshold) {
            // Disarmed before the call, so no further drag event, even one delivered while it
            // runs, begins a second drag-out.
            exportDragStart_.reset();
            canvas_.beginExportDrag(view);
        }
        return;
    }
    if (canvas_.tool() == Tool::crop) {
        dragCrop(display);
        return;
    }
    if (canvas_.drawState().isCreating) {
        CanvasDrawState state = canvas_.drawState();
        if (state.isFreehand) {
            // Points closer than a pixel add nothing a stroke could show.
            if (!state.freehandPoints.isEmpty()) {
                const YUpPoint last = state.freehandPoints.back();
                if (distance(display, last) < 1)
                    return;
            }
            state.freehandPoints.append(display);
        } else {
            state.dragCurrent = display;
        }
        didMutate_ = true;
        canvas_.setDrawState(state);
        return;
    }
    if (isMoving_ && originalAnnotation_) {
        const YUpPoint start = originalAnnotation_->start();
        const YUpPoint target = minus(display, moveOffset_);
        replaceOriginal(CanvasHit::moved(*originalAnnotation_, minus(target, start)));
        return;
    }
    if (isResizing_ && activeHandle_ && originalAnnotation_)
        replaceOriginal(CanvasHit::resized(*originalAnnotation_, *activeHandle_, display));
}

// Swaps the mark, found by id, for its new form at the same place in the list. If the mark has
// gone, nothing changes and didMutate_ keeps its value. The undo step is left to release(), so
// many drags make one.
void CanvasPointerInteraction::replaceOriginal(const Annotation& replacement) {
    EditorDocument& document = canvas_.document();
    QList<Annotation> marks = document.annotations();
    const auto found = std::ranges::find_if(
        marks, [&](const Annotation& mark) { return mark.id() == originalAnnotation_->id(); });
    if (found == marks.end())
        return;
    *found = replacement;
    document.setAnnotations(marks);
    didMutate_ = true;
    canvas_.update();
}

// pressCrop() sets up just one of these three cases. Resizing and moving start from the crop as it
// was at the press, not from the last result.
void CanvasPointerInteraction::dragCrop(YUpPoint display) {
    const YUpRect bounds = canvas_.document().displayBounds();
    if (cropResizeHandle_ && cropOriginalRect_)
        canvas_.setPendingCrop(
            CanvasHit::resizedCrop(*cropOriginalRect_, *cropResizeHandle_, display, bounds));
    else if (cropMoveStart_ && cropMoveOrigin_)
        canvas_.setPendingCrop(
            CanvasHit::movedCrop(*cropMoveStart_, minus(display, *cropMoveOrigin_), bounds));
    else if (cropDragStart_)
        canvas_.setPendingCrop(CanvasHit::spannedCrop(*cropDragStart_, display, bounds));
}

void CanvasPointerInteraction::release(const Input&) {
    exportDragStart_.reset();
    if (canvas_.isPanning()) {
        canvas_.setPanning(false);
        return;
    }
    if (canvas_.tool() == Tool::crop) {
        if (const std::optional<YUpRect> crop = canvas_.pendingCrop();
            crop && (crop->width() < smallestCrop || crop->height() < smallestCrop))
            canvas_.setPendingCrop(std::nullopt);
        cropDragStart_.reset();
        cropResizeHandle_.reset();
        cropOriginalRect_.reset();
        cropMoveStart_.reset();
        cropMoveOrigin_.reset();
        resetInteraction();
        canvas_.update();
        canvas_.notifyDelegate();
        return;
    }
    // commitCreation() must run before resetInteraction(), which clears the draw state and the
    // snapshot it reads.
    if (!commitCreation() && didMutate_ && interactionSnapshot_)
        canvas_.document().pushUndo(*interactionSnapshot_);
    resetInteraction();
    canvas_.update();
    canvas_.notifyDelegate();
}

// Returns whether the gesture was a drawing one, not whether a mark was made. A shape too small to
// keep also gives true: didMutate_ is set by then, yet the document is unchanged and must get no
// undo step.
bool CanvasPointerInteraction::commitCreation() {
    const CanvasDrawState& state = canvas_.drawState();
    EditorDocument& document = canvas_.document();
    std::optional<Annotation> created;
    if (state.isFreehand) {
        if (state.freehandPoints.size() >= 2) {
            const bool mosaic = canvas_.tool() == Tool::mosaic;
            Annotation mark = canvas_.makeAnnotation(
                mosaic ? Annotation::Kind::mosaic : Annotation::Kind::freehand,
                state.freehandPoints.front(), state.freehandPoints.back());
            mark.setPoints(state.freehandPoints);
            if (mosaic)
                mark.setRegionShape(canvas_.currentToolStyle().regionShape);
            created = mark;
        }
    } else if (state.isCreating && state.dragStart && state.dragCurrent) {
        const std::optional<Annotation::Kind> kind = draggedKind(canvas_.tool());
        const YUpPoint a = *state.dragStart;
        const YUpPoint b = *state.dragCurrent;
        // The limit is in image pixels: at scale 1 it is min(2, 4) = 2, at scale 8 it is min(2,
        // 0.5) = 0.5. Exceeding it in one direction is enough, so a level line counts.
        const double threshold =
            std::min(creationThreshold, creationThresholdInView / canvas_.currentScale());
        if (kind && (std::abs(b.x - a.x) > threshold || std::abs(b.y - a.y) > threshold))
            created = canvas_.makeAnnotation(*kind, a, b);
    } else {
        return false;
    }
    if (created && interactionSnapshot_) {
        document.setAnnotations(document.annotations() + QList<Annotation>{*created});
        document.pushUndo(*interactionSnapshot_);
    }
    return true;
}

// Leaves the crop and drag-out members alone; release() clears those itself.
void CanvasPointerInteraction::resetInteraction() {
    canvas_.setDrawState({});
    activeHandle_.reset();
    originalAnnotation_.reset();
    interactionSnapshot_.reset();
    isMoving_ = false;
    isResizing_ = false;
    didMutate_ = false;
}

// Requires didMutate_, so a press that has not yet changed the mark lifts nothing. The original's
// id also names the live mark, as replaceOriginal() relies on.
std::optional<QUuid> CanvasPointerInteraction::liftedAnnotationID() const {
    if (!(isMoving_ || isResizing_) || !didMutate_ || !originalAnnotation_)
        return std::nullopt;
    return originalAnnotation_->id();
}

void CanvasPointerInteraction::endPan() {
    if (canvas_.isPanning())
        canvas_.setPanning(false);
}

Annotation CanvasPointerInteraction::placeStep(YUpPoint point) {
    EditorDocument& document = canvas_.document();
    const EditorDocument::Snapshot before = document.makeSnapshot();
    // Steps numbered 1, 2 and 5 give 6, and the first step gets 1.
    qint64 highest = 0;
    for (const Annotation& mark : before.annotations) {
        if (mark.kind() == Annotation::Kind::step)
            highest = std::max(highest, mark.number());
    }
    Annotation step = canvas_.makeAnnotation(Annotation::Kind::step, point, point);
    step.setNumber(highest + 1);
    step.setBadgeSize(canvas_.currentToolStyle().badgeSize);
    document.setAnnotations(before.annotations + QList<Annotation>{step});
    // The returned step is a separate copy, so renumbering here does not reach it; match it to the
    // document by id, not by number.
    document.renumberSteps();
    document.pushUndo(before);
    canvas_.update();
    canvas_.notifyDelegate();
    return step;
}

void CanvasPointerInteraction::placeEmoji(YUpPoint point) {
    EditorDocument& document = canvas_.document();
    // Taken here rather than from interactionSnapshot_, so the method also works outside a press.
    // didMutate_ stays false, and the release after a press adds no second undo step.
    const EditorDocument::Snapshot before = document.makeSnapshot();
    Annotation emoji = canvas_.makeAnnotation(Annotation::Kind::emoji, point, point);
    emoji.setText(canvas_.toolSettings().emoji);
    emoji.setFontSize(canvas_.toolSettings().emojiSize);
    emoji.setOpacity(canvas_.currentToolStyle().opacity);
    document.setAnnotations(before.annotations + QList<Annotation>{emoji});
    document.pushUndo(before);
    canvas_.update();
    canvas_.notifyDelegate();
}
