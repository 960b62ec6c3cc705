// What a press, a drag and a release of the primary button do on the canvas with each tool:
// picking and reshaping marks, drawing new ones, editing the pending crop, placing steps and
// emoji, panning and arming the drag-out. One gesture runs from a press to its release and
// records at most one undo step; the delegate hears of every release. Main thread only.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/CanvasGeometry.h"
#include "annotation/CanvasHandle.h"
#include "annotation/EditorDocument.h"
#include "annotation/YUpGeometry.h"

#include <Qt>

#include <optional>

class EditorCanvasView;

class CanvasPointerInteraction {
public:
    // A pointer event in the canvas's y-up view points. Command arrives as Ctrl, Option as Alt.
    struct Input {
        YUpPoint viewPoint;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        int clickCount = 1;
    };

    explicit CanvasPointerInteraction(EditorCanvasView& canvas);

    void press(const Input& input);
    void drag(const Input& input);
    void release(const Input& input);
    // Ends a pan at once, as when the window loses the keyboard mid-gesture.
    void endPan();

    [[nodiscard]] bool isMoving() const { return isMoving_; }
    [[nodiscard]] bool isResizing() const { return isResizing_; }
    [[nodiscard]] std::optional<CanvasHandle> activeHandle() const { return activeHandle_; }
    [[nodiscard]] bool isExportArmed() const { return exportDragStart_.has_value(); }
    // The mark a drag is moving or reshaping right now: the canvas lifts it above a cached
    // picture of the others instead of drawing every mark again on each pointer event.
    [[nodiscard]] std::optional<QUuid> liftedAnnotationID() const;
    // The mark being moved or reshaped, as it was at the press.
    [[nodiscard]] const std::optional<Annotation>& originalAnnotation() const {
        return originalAnnotation_;
    }

    // A step with its number one above the highest, at `point`; one undo step.
    Annotation placeStep(YUpPoint point);
    // The current emoji at `point`; one undo step.
    void placeEmoji(YUpPoint point);

private:
    void pressWithTool(const Input& input, YUpPoint display);
    bool pressWithCommand(const Input& input, YUpPoint display);
    void pressSelect(const Input& input, YUpPoint display);
    void pressCrop(YUpPoint view, YUpPoint display);
    void pickAndMove(const Annotation& mark, YUpPoint display);
    void dragCrop(YUpPoint display);
    void replaceOriginal(const Annotation& replacement);
    bool commitCreation();
    void resetInteraction();
    [[nodiscard]] std::optional<qsizetype> hitTest(YUpPoint display) const;

    EditorCanvasView& canvas_;
    bool isMoving_ = false;
    bool isResizing_ = false;
    std::optional<CanvasHandle> activeHandle_;
    YUpPoint moveOffset_;
    std::optional<EditorDocument::Snapshot> interactionSnapshot_;
    std::optional<Annotation> originalAnnotation_;
    bool didMutate_ = false;
    YUpPoint panStartView_;
    PanOffset panStartOffset_;
    std::optional<YUpPoint> exportDragStart_;
    std::optional<YUpPoint> cropDragStart_;
    std::optional<CanvasHandle> cropResizeHandle_;
    std::optional<YUpRect> cropOriginalRect_;
    std::optional<YUpRect> cropMoveStart_;
    std::optional<YUpPoint> cropMoveOrigin_;
};
