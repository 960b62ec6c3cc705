// What the canvas hands to the system when the finished picture is dragged out: the flattened
// image to show under the pointer and the data a drop receives. The canvas only asks for it;
// the export side (which flattens, encodes and writes the file) makes it.
#pragma once

#include "annotation/EditorDocument.h"

#include <QImage>
#include <QMimeData>
#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>

struct CanvasExportDrag {
    // Shown under the pointer at exportDragImageSize of its own size: a picture already that
    // small is shown as it is.
    QImage image;
    std::unique_ptr<QMimeData> data;
};

// Nothing when there is no picture to drag: then no drag starts.
using CanvasExportDragMaker = std::function<std::optional<CanvasExportDrag>(const EditorDocument&)>;

// The size the dragged picture shows at under the pointer, in points: its longer side at most
// 140, a smaller picture at its own size.
[[nodiscard]] QSizeF exportDragImageSize(QSize imageSize);
