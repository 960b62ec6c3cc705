// The editable state of one image: the source, its crop and rotation, the annotations over
// it, the selection and the undo history. It draws nothing and tells nobody: the canvas and
// the editors redraw after calling it. Main thread only.
//
// Coordinates: the crop rectangle is in source pixels, every annotation in display pixels
// (the cropped and turned image); both have the origin at the bottom left and y up.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/YUpGeometry.h"
#include "annotation/YUpTransform.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QUuid>

#include <optional>

class EditorDocument {
public:
    // One whole state to go back to. Its list and the document's share their data until
    // either changes, so long histories of long lists stay small.
    struct Snapshot {
        QList<Annotation> annotations;
        YUpRect cropRect;
        int rotation = 0;
    };

    explicit EditorDocument(const QImage& originalImage);
    // One document per image, shared by its canvas and editor: a copy would split the
    // history, edits landing in one and undo reading the other.
    EditorDocument(const EditorDocument&) = delete;
    EditorDocument& operator=(const EditorDocument&) = delete;

    [[nodiscard]] const QImage& originalImage() const { return originalImage_; }
    [[nodiscard]] YUpRect cropRect() const { return cropRect_; }
    // The clockwise turn of the display in degrees: 0, 90, 180 or 270.
    [[nodiscard]] int rotation() const { return rotation_; }

    // In drawing order: the last lies on top.
    [[nodiscard]] const QList<Annotation>& annotations() const { return annotations_; }
    // Replaces the list without recording undo; callers take a Snapshot first.
    void setAnnotations(const QList<Annotation>& annotations) { annotations_ = annotations; }

    [[nodiscard]] std::optional<QUuid> selectedID() const { return selectedID_; }
    void setSelectedID(std::optional<QUuid> id) { selectedID_ = id; }
    // The first annotation with the selected identifier, if any.
    [[nodiscard]] std::optional<Annotation> selectedAnnotation() const;

    [[nodiscard]] QSizeF displaySize() const;
    // The rectangle from (0, 0) with the display size.
    [[nodiscard]] YUpRect displayBounds() const;
    // The display image, built on the first read after a change of crop or rotation.
    [[nodiscard]] QImage displayImage() const;
    [[nodiscard]] bool hasCachedDisplayImage() const { return cachedDisplayImage_.has_value(); }
    [[nodiscard]] QImage makeDisplayImage() const;
    // Source pixels to display pixels for the current crop and rotation.
    [[nodiscard]] YUpTransform displayTransform() const;

    // Crops to `displayRect` (display pixels), moving the annotations with the picture and
    // dropping those left outside; one undo step when the crop changes. Returns whether it did.
    bool applyCrop(const YUpRect& displayRect);
    // Sets the crop to `sourceRect` (source pixels) while the document is not turned; records
    // an undo step only when `recordsUndo`. Returns whether the crop changed.
    bool setCropRect(const YUpRect& sourceRect, bool recordsUndo);
    // A quarter turn, clockwise or not, carrying every annotation along; one undo step.
    void rotate(bool clockwise);
    // Numbers the steps 1, 2, 3, … in list order; part of a change that already recorded undo.
    void renumberSteps();

    [[nodiscard]] Snapshot makeSnapshot() const;
    // Records one undo step and forgets what was undone.
    void pushUndo(const Snapshot& snapshot);
    void undo();
    void redo();
    // Puts the Snapshot's state in place and clears the selection and the display image.
    void restore(const Snapshot& snapshot);

    [[nodiscard]] const QList<Snapshot>& undoStack() const { return undoStack_; }
    [[nodiscard]] const QList<Snapshot>& redoStack() const { return redoStack_; }
    [[nodiscard]] bool canUndo() const { return !undoStack_.isEmpty(); }
    [[nodiscard]] bool canRedo() const { return !redoStack_.isEmpty(); }

private:
    // Moves every annotation by `transform`, drops those whose bounds miss `displayBounds`
    // grown by one pixel (watermarks always stay) and clears a selection that went with them.
    void carryAnnotations(const YUpTransform& transform, const YUpRect& displayBounds);
    void dropAnnotationsOutside(const YUpRect& displayBounds);

    QImage originalImage_;
    YUpRect cropRect_;
    int rotation_ = 0;
    QList<Annotation> annotations_;
    std::optional<QUuid> selectedID_;
    mutable std::optional<QImage> cachedDisplayImage_;
    QList<Snapshot> undoStack_;
    QList<Snapshot> redoStack_;
};
