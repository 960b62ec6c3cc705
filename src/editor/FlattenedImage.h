// The edited image as it will be copied, saved, pinned or dragged: the display image (crop and
// turn applied) with every annotation burnt in.
#pragma once

#include "annotation/Annotation.h"

#include <QImage>
#include <QList>

#include <optional>

class EditorDocument;

// One bitmap of the display image's pixel size, premultiplied ARGB32, one annotation pixel to
// one bitmap pixel; nothing when the display image is empty (callers then report
// ImageExportError::renderFailed). Builds and caches the display image when the document has
// none yet.
[[nodiscard]] std::optional<QImage> renderFlattenedImage(const EditorDocument& document);

// What flattening needs, taken from the document on the main thread so that the flattening
// itself can run on a worker while the document goes on changing.
struct FlatteningInput {
    QImage displayImage;
    QList<Annotation> annotations;

    [[nodiscard]] static FlatteningInput of(const EditorDocument& document);
    // The same result as renderFlattenedImage; safe on any thread.
    [[nodiscard]] std::optional<QImage> render() const;
};
