// The twenty configurable items of the capture and in-place toolbars, in declaration order.
#pragma once

#include "app/StoredEnum.h"

#include <QSet>

// Values run from 0 to 19 by position, and qHash below hashes that number. A new item also needs
// its pair in the table, which gives it its string.
enum class ScreenshotToolbarItem {
    select,
    rectangle,
    ellipse,
    line,
    arrow,
    freehand,
    text,
    emoji,
    highlight,
    spotlight,
    mosaic,
    step,
    ocr,
    translate,
    saveLocal,
    pin,
    undo,
    redo,
    cancel,
    check
};
template <> struct StoredEnumTable<ScreenshotToolbarItem> {
    using I = ScreenshotToolbarItem;
    // The array's size is deduced from the pairs, so there is no count to keep in step.
    static constexpr std::array entries{
        std::pair{I::select, "select"},
        std::pair{I::rectangle, "rectangle"},
        std::pair{I::ellipse, "ellipse"},
        std::pair{I::line, "line"},
        std::pair{I::arrow, "arrow"},
        std::pair{I::freehand, "freehand"},
        std::pair{I::text, "text"},
        std::pair{I::emoji, "emoji"},
        std::pair{I::highlight, "highlight"},
        std::pair{I::spotlight, "spotlight"},
        std::pair{I::mosaic, "mosaic"},
        std::pair{I::step, "step"},
        std::pair{I::ocr, "ocr"},
        std::pair{I::translate, "translate"},
        std::pair{I::saveLocal, "saveLocal"},
        std::pair{I::pin, "pin"},
        std::pair{I::undo, "undo"},
        std::pair{I::redo, "redo"},
        std::pair{I::cancel, "cancel"},
        std::pair{I::check, "check"},
    };
};

// Lets the items be kept in a QSet. The cast picks Qt's overload for int; passing the item itself
// would call this function again without end.
inline size_t qHash(ScreenshotToolbarItem item, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(item), seed);
}

// Items followed by a separator when the user has not chosen any.
[[nodiscard]] inline QSet<ScreenshotToolbarItem> defaultScreenshotToolbarSeparators() {
    using I = ScreenshotToolbarItem;
    // In declaration order this makes six groups of 1, 4, 3, 4, 2 and 6 items: the first is select
    // alone, the last runs from saveLocal to check.
    return {I::select, I::arrow, I::emoji, I::step, I::translate};
}
