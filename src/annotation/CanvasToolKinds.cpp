/*
 * Sorts tools and region shapes by how a drag is read: a tool with a kind here spans two end
 * points, while lasso and brush regions follow a path.
 */
#include "annotation/CanvasToolKinds.h"

std::optional<Annotation::Kind> draggedKind(EditorCanvasTool tool) {
    using Kind = Annotation::Kind;
    switch (tool) {
    case EditorCanvasTool::rectangle:
        return Kind::rectangle;
    case EditorCanvasTool::ellipse:
        return Kind::ellipse;
    case EditorCanvasTool::line:
        return Kind::line;
    case EditorCanvasTool::arrow:
        return Kind::arrow;
    case EditorCanvasTool::highlight:
        return Kind::highlight;
    case EditorCanvasTool::spotlight:
        return Kind::spotlight;
    case EditorCanvasTool::mosaic:
        return Kind::mosaic;
    // A tool added to the enum also lands here, with no kind, until it gets a case.
    default:
        return std::nullopt;
    }
}

bool isFreeRegion(Annotation::RegionShape shape) {
    return shape == Annotation::RegionShape::lasso || shape == Annotation::RegionShape::brush;
}
