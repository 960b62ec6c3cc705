#include "editor/FlattenedImage.h"

#include "annotation/AnnotationRenderer.h"
#include "annotation/EditorDocument.h"

std::optional<QImage> renderFlattenedImage(const EditorDocument& document) {
    const QImage display = document.displayImage();
    if (display.width() <= 0 || display.height() <= 0)
        return std::nullopt;
    QImage flattened = flattenAnnotations(display, document.annotations());
    if (flattened.isNull())
        return std::nullopt;
    return flattened;
}
