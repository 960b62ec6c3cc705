// What the user chose on the selection overlay. Every rectangle is the selection in points of
// the covered screen, y-down, origin at the screen's top-left corner; the receiver maps it to
// the pixels of the screenshot.
#pragma once

#include "annotation/EditorCanvasTool.h"

#include <QRectF>

struct SelectionAction {
    enum class Kind { edit, check, saveLocal, ocr, translate, pin, doubleClick, cancel };

    Kind kind = Kind::cancel;
    // Empty only for cancel.
    QRectF rect;
    // The tool picked on the toolbar; only for edit.
    EditorCanvasTool tool = EditorCanvasTool::select;

    [[nodiscard]] static SelectionAction edit(EditorCanvasTool tool, const QRectF& rect) {
        return {Kind::edit, rect, tool};
    }
    [[nodiscard]] static SelectionAction withRect(Kind kind, const QRectF& rect) {
        return {kind, rect, EditorCanvasTool::select};
    }
    [[nodiscard]] static SelectionAction cancel() { return {}; }

    friend bool operator==(const SelectionAction&, const SelectionAction&) = default;
};
