// The finished picture as the canvas drags it out: the flattened image, its PNG bytes and,
// when the private copy could be written, that file's URL, so a drop target may take either.
#pragma once

#include "annotation/CanvasExportDrag.h"

#include <QString>

// Nothing when the document cannot be flattened or encoded. `fileName` names the copy.
[[nodiscard]] std::optional<CanvasExportDrag> makeCanvasExportDrag(const EditorDocument& document,
                                                                   const QString& fileName);

// The maker an editor gives its canvas: files named by the user's template for "png".
[[nodiscard]] CanvasExportDragMaker canvasExportDragMaker();
