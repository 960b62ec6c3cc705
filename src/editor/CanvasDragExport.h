// The finished picture as the canvas drags it out: a small picture to show under the pointer
// at once and the data a drop receives, made on a worker: the flattened picture's PNG bytes
// and, when the private copy could be written, that file's URL, so a drop target may take
// either.
#pragma once

#include "annotation/CanvasExportDrag.h"

#include <QString>

struct FlatteningInput;

// Told on the main thread of each private copy a drag wrote, by its path.
using DragCopyWritten = std::function<void(const QString& file)>;

// Nothing when the document has no picture. `fileName` names the copy.
[[nodiscard]] std::optional<CanvasExportDrag> makeCanvasExportDrag(const EditorDocument& document,
                                                                   const QString& fileName,
                                                                   DragCopyWritten written = {});

// The flattened picture at the size it shows at under the pointer (exportDragImageSize);
// null when there is no picture.
[[nodiscard]] QImage renderExportDragPreview(const FlatteningInput& input);

// The maker an editor gives its canvas: files named by the user's template for "png", each
// noted among the capture's copies of `canvas`.
[[nodiscard]] CanvasExportDragMaker canvasExportDragMaker(QObject& canvas);
