/*
 * Holds one crop, one rotation and one annotation list, and changes them together so that the
 * annotations stay over the same picture. A crop or turn takes a snapshot first, works out the
 * move while the old crop and rotation still hold, then changes the fields, clears the cached
 * display image and pushes the snapshot. Undo and redo trade whole snapshots between two stacks
 * through restore.
 */
#include "annotation/EditorDocument.h"

#include "annotation/DisplayImage.h"

#include <algorithm>

namespace {
constexpr double minimumCropSide = 8;

// Written so that a rectangle with an edge that is not a number counts as too small: it
// would otherwise pass every comparison and become the crop.
bool isTooSmall(const YUpRect& rect) {
    return !(rect.width() >= minimumCropSide && rect.height() >= minimumCropSide);
}
} // namespace

// The crop starts as the whole image with no turn, so display and source coordinates coincide at
// first.
EditorDocument::EditorDocument(const QImage& originalImage)
    : originalImage_(originalImage)
    , cropRect_(YUpRect::fromOriginAndSize(0, 0, originalImage.width(), originalImage.height())) {}

std::optional<Annotation> EditorDocument::selectedAnnotation() const {
    if (!selectedID_)
        return std::nullopt;
    const auto found =
        std::find_if(annotations_.cbegin(), annotations_.cend(),
                     [&](const Annotation& annotation) { return annotation.id() == *selectedID_; });
    // setAnnotations leaves the selection alone, so the identifier may name nothing in the list;
    // the answer is then empty.
    if (found == annotations_.cend())
        return std::nullopt;
    return *found;
}

QSizeF EditorDocument::displaySize() const {
    return displaySizeFor(cropRect_, rotation_);
}

YUpRect EditorDocument::displayBounds() const {
    const QSizeF size = displaySize();
    return YUpRect::fromOriginAndSize(0, 0, size.width(), size.height());
}

QImage EditorDocument::displayImage() const {
    if (cachedDisplayImage_)
        return *cachedDisplayImage_;
    QImage image = makeDisplayImage();
    // A copy that failed for want of memory is tried again at the next use.
    if (!image.isNull() || originalImage_.isNull())
        cachedDisplayImage_ = image;
    return image;
}

QImage EditorDocument::makeDisplayImage() const {
    // The member hides the free function of the same name, so the leading :: is needed to reach
    // it.
    return ::makeDisplayImage(originalImage_, cropRect_, rotation_);
}

YUpTransform EditorDocument::displayTransform() const {
    return displayTransformFor(cropRect_, rotation_);
}

bool EditorDocument::applyCrop(const YUpRect& displayRect) {
    const std::optional<YUpRect> inDisplay = intersection(displayRect, displayBounds());
    if (!inDisplay || isTooSmall(integral(*inDisplay)))
        return false;
    const YUpRect inSource = integral(displayTransform().inverted().mapRect(integral(*inDisplay)));
    // Cut to the current crop, so this path can only shrink it; setCropRect can also grow it, up
    // to the image's edges.
    const std::optional<YUpRect> kept = intersection(inSource, cropRect_);
    if (!kept || isTooSmall(integral(*kept)))
        return false;
    const YUpRect newCrop = integral(*kept);
    // Cropping to what is already kept changes nothing and so records nothing.
    if (newCrop == cropRect_)
        return false;

    const Snapshot before = makeSnapshot();
    // Must run before cropRect_ changes, since displayTransform reads it. Unturned, with the old
    // crop at (0, 0) and the new one at (30, 20), the annotations move by (-30, -20). The whole
    // rectangle is mapped because a turn brings another of its corners to the origin.
    const YUpPoint newOrigin = displayTransform().mapRect(newCrop).origin();
    cropRect_ = newCrop;
    // displayBounds already reflects the new crop here, so annotations are tested against the
    // smaller display.
    carryAnnotations(YUpTransform::translation(-newOrigin.x, -newOrigin.y), displayBounds());
    cachedDisplayImage_.reset();
    pushUndo(before);
    return true;
}

bool EditorDocument::setCropRect(const YUpRect& sourceRect, bool recordsUndo) {
    // The shift below is a plain difference of source corners, which matches display pixels only
    // without a turn.
    if (rotation_ != 0)
        return false;
    const YUpRect imageBounds =
        YUpRect::fromOriginAndSize(0, 0, originalImage_.width(), originalImage_.height());
    const std::optional<YUpRect> inImage = intersection(sourceRect, imageBounds);
    if (!inImage)
        return false;
    const YUpRect newCrop = integral(*inImage);
    if (isTooSmall(newCrop) || newCrop == cropRect_)
        return false;

    // Without recordsUndo neither stack is touched, so the redo steps stay too.
    const std::optional<Snapshot> before =
        recordsUndo ? std::optional(makeSnapshot()) : std::nullopt;
    // Moving the left edge from 10 to 30 shifts annotations by -20; moving it back out to 0 shifts
    // them by +10.
    const YUpTransform shift =
        YUpTransform::translation(cropRect_.minX - newCrop.minX, cropRect_.minY - newCrop.minY);
    cropRect_ = newCrop;
    carryAnnotations(shift, displayBounds());
    cachedDisplayImage_.reset();
    if (before)
        pushUndo(*before);
    return true;
}

void EditorDocument::rotate(bool clockwise) {
    const Snapshot before = makeSnapshot();
    // The turn needs the display size from before rotation_ changes. Counter-clockwise is 270
    // clockwise, which keeps the sum below from going negative: 0 gives 270, and 270 turned
    // clockwise gives 0.
    const YUpTransform turn = clockwiseTurn(clockwise ? 90 : 270, displaySize());
    for (Annotation& annotation : annotations_)
        annotation.transformGeometry(turn);
    rotation_ = (rotation_ + (clockwise ? 90 : 270)) % 360;
    cachedDisplayImage_.reset();
    pushUndo(before);
}

void EditorDocument::renumberSteps() {
    qint64 counter = 1;
    // Read through const access so that steps already in order stay shared with snapshots.
    for (qsizetype i = 0; i < annotations_.size(); ++i) {
        if (annotations_.at(i).kind() != Annotation::Kind::step)
            continue;
        // Numbers 1, 3, 4 become 1, 2, 3, and the first is never written.
        if (annotations_.at(i).number() != counter)
            annotations_[i].setNumber(counter);
        ++counter;
    }
}

EditorDocument::Snapshot EditorDocument::makeSnapshot() const {
    return {annotations_, cropRect_, rotation_};
}

void EditorDocument::pushUndo(const Snapshot& snapshot) {
    undoStack_.append(snapshot);
    redoStack_.clear();
}

void EditorDocument::undo() {
    if (undoStack_.isEmpty())
        return;
    const Snapshot target = undoStack_.takeLast();
    redoStack_.append(makeSnapshot());
    restore(target);
}

void EditorDocument::redo() {
    if (redoStack_.isEmpty())
        return;
    const Snapshot target = redoStack_.takeLast();
    // Appended directly, because pushUndo would clear the redo steps that remain.
    undoStack_.append(makeSnapshot());
    restore(target);
}

void EditorDocument::restore(const Snapshot& snapshot) {
    annotations_ = snapshot.annotations;
    cropRect_ = snapshot.cropRect;
    rotation_ = snapshot.rotation;
    selectedID_.reset();
    cachedDisplayImage_.reset();
}

void EditorDocument::carryAnnotations(const YUpTransform& transform, const YUpRect& displayBounds) {
    // An unmoved annotation keeps sharing its data with the undo snapshots.
    if (transform != YUpTransform{}) {
        for (Annotation& annotation : annotations_)
            annotation.transformGeometry(transform);
    }
    dropAnnotationsOutside(displayBounds);
}

void EditorDocument::dropAnnotationsOutside(const YUpRect& displayBounds) {
    // For a display 100 wide the margin runs from -1 to 101: bounds ending at -0.5 stay, bounds
    // ending at -5 go.
    const YUpRect margin = grownBy(displayBounds, 1);
    annotations_.removeIf([&](const Annotation& annotation) {
        return annotation.kind() != Annotation::Kind::watermark &&
               !intersects(annotation.bounds(), margin);
    });
    // Looks the identifier up in the shortened list, so it must follow the removal.
    if (selectedID_ && !selectedAnnotation())
        selectedID_.reset();
}
