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

EditorDocument::EditorDocument(const QImage& originalImage)
    : m_originalImage(originalImage)
    , m_cropRect(YUpRect::fromOriginAndSize(0, 0, originalImage.width(), originalImage.height())) {}

std::optional<Annotation> EditorDocument::selectedAnnotation() const {
    if (!m_selectedID)
        return std::nullopt;
    const auto found = std::find_if(
        m_annotations.cbegin(), m_annotations.cend(),
        [&](const Annotation& annotation) { return annotation.id() == *m_selectedID; });
    if (found == m_annotations.cend())
        return std::nullopt;
    return *found;
}

QSizeF EditorDocument::displaySize() const {
    return displaySizeFor(m_cropRect, m_rotation);
}

YUpRect EditorDocument::displayBounds() const {
    const QSizeF size = displaySize();
    return YUpRect::fromOriginAndSize(0, 0, size.width(), size.height());
}

QImage EditorDocument::displayImage() const {
    if (m_cachedDisplayImage)
        return *m_cachedDisplayImage;
    QImage image = makeDisplayImage();
    // A copy that failed for want of memory is tried again at the next use.
    if (!image.isNull() || m_originalImage.isNull())
        m_cachedDisplayImage = image;
    return image;
}

QImage EditorDocument::makeDisplayImage() const {
    return ::makeDisplayImage(m_originalImage, m_cropRect, m_rotation);
}

YUpTransform EditorDocument::displayTransform() const {
    return displayTransformFor(m_cropRect, m_rotation);
}

bool EditorDocument::applyCrop(const YUpRect& displayRect) {
    const std::optional<YUpRect> inDisplay = intersection(displayRect, displayBounds());
    if (!inDisplay || isTooSmall(integral(*inDisplay)))
        return false;
    const YUpRect inSource = integral(displayTransform().inverted().mapRect(integral(*inDisplay)));
    const std::optional<YUpRect> kept = intersection(inSource, m_cropRect);
    if (!kept || isTooSmall(integral(*kept)))
        return false;
    const YUpRect newCrop = integral(*kept);
    // Cropping to what is already kept changes nothing and so records nothing.
    if (newCrop == m_cropRect)
        return false;

    const Snapshot before = makeSnapshot();
    const YUpPoint newOrigin = displayTransform().mapRect(newCrop).origin();
    m_cropRect = newCrop;
    carryAnnotations(YUpTransform::translation(-newOrigin.x, -newOrigin.y), displayBounds());
    m_cachedDisplayImage.reset();
    pushUndo(before);
    return true;
}

bool EditorDocument::setCropRect(const YUpRect& sourceRect, bool recordsUndo) {
    if (m_rotation != 0)
        return false;
    const YUpRect imageBounds =
        YUpRect::fromOriginAndSize(0, 0, m_originalImage.width(), m_originalImage.height());
    const std::optional<YUpRect> inImage = intersection(sourceRect, imageBounds);
    if (!inImage)
        return false;
    const YUpRect newCrop = integral(*inImage);
    if (isTooSmall(newCrop) || newCrop == m_cropRect)
        return false;

    const std::optional<Snapshot> before =
        recordsUndo ? std::optional(makeSnapshot()) : std::nullopt;
    const YUpTransform shift =
        YUpTransform::translation(m_cropRect.minX - newCrop.minX, m_cropRect.minY - newCrop.minY);
    m_cropRect = newCrop;
    carryAnnotations(shift, displayBounds());
    m_cachedDisplayImage.reset();
    if (before)
        pushUndo(*before);
    return true;
}

void EditorDocument::rotate(bool clockwise) {
    const Snapshot before = makeSnapshot();
    const YUpTransform turn = clockwiseTurn(clockwise ? 90 : 270, displaySize());
    for (Annotation& annotation : m_annotations)
        annotation.transformGeometry(turn);
    m_rotation = (m_rotation + (clockwise ? 90 : 270)) % 360;
    m_cachedDisplayImage.reset();
    pushUndo(before);
}

void EditorDocument::renumberSteps() {
    qint64 counter = 1;
    // Read through const access so that steps already in order stay shared with snapshots.
    for (qsizetype i = 0; i < m_annotations.size(); ++i) {
        if (m_annotations.at(i).kind() != Annotation::Kind::step)
            continue;
        if (m_annotations.at(i).number() != counter)
            m_annotations[i].setNumber(counter);
        ++counter;
    }
}

EditorDocument::Snapshot EditorDocument::makeSnapshot() const {
    return {m_annotations, m_cropRect, m_rotation};
}

void EditorDocument::pushUndo(const Snapshot& snapshot) {
    m_undoStack.append(snapshot);
    m_redoStack.clear();
}

void EditorDocument::undo() {
    if (m_undoStack.isEmpty())
        return;
    const Snapshot target = m_undoStack.takeLast();
    m_redoStack.append(makeSnapshot());
    restore(target);
}

void EditorDocument::redo() {
    if (m_redoStack.isEmpty())
        return;
    const Snapshot target = m_redoStack.takeLast();
    m_undoStack.append(makeSnapshot());
    restore(target);
}

void EditorDocument::restore(const Snapshot& snapshot) {
    m_annotations = snapshot.annotations;
    m_cropRect = snapshot.cropRect;
    m_rotation = snapshot.rotation;
    m_selectedID.reset();
    m_cachedDisplayImage.reset();
}

void EditorDocument::carryAnnotations(const YUpTransform& transform, const YUpRect& displayBounds) {
    // An unmoved annotation keeps sharing its data with the undo snapshots.
    if (transform != YUpTransform{}) {
        for (Annotation& annotation : m_annotations)
            annotation.transformGeometry(transform);
    }
    dropAnnotationsOutside(displayBounds);
}

void EditorDocument::dropAnnotationsOutside(const YUpRect& displayBounds) {
    const YUpRect margin = grownBy(displayBounds, 1);
    m_annotations.removeIf([&](const Annotation& annotation) {
        return annotation.kind() != Annotation::Kind::watermark &&
               !intersects(annotation.bounds(), margin);
    });
    if (m_selectedID && !selectedAnnotation())
        m_selectedID.reset();
}
