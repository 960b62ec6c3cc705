/*
 * Snapshots the document's display image and annotations, then draws the annotations onto the
 * image; the one-call form does both on the calling thread.
 */
#include "editor/FlattenedImage.h"

#include "annotation/AnnotationRenderer.h"
#include "annotation/EditorDocument.h"

std::optional<QImage> renderFlattenedImage(const EditorDocument& document) {
    return FlatteningInput::of(document).render();
}

FlatteningInput FlatteningInput::of(const EditorDocument& document) {
    return {document.displayImage(), document.annotations()};
}

std::optional<QImage> FlatteningInput::render() const {
    if (displayImage.width() <= 0 || displayImage.height() <= 0)
        return std::nullopt;
    QImage flattened = flattenAnnotations(displayImage, annotations);
    // A drawing that yields a null image counts as failure too.
    if (flattened.isNull())
        return std::nullopt;
    return flattened;
}
