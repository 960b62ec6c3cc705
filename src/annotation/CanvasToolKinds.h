// Which mark a tool draws by dragging out a box or a line.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/EditorCanvasTool.h"

#include <optional>

// The kind a drag from one corner to the other makes with `tool`; none for tools that place,
// type, draw freehand or crop.
[[nodiscard]] std::optional<Annotation::Kind> draggedKind(EditorCanvasTool tool);

// A lasso or brush region follows the pointer's path instead of a box.
[[nodiscard]] bool isFreeRegion(Annotation::RegionShape shape);
