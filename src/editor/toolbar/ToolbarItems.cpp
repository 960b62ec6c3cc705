/*
 * Maps toolbar items, actions and zoom commands to what their buttons show. A configurable item is
 * first resolved to its role, a canvas tool or an action; title and icon lookups then visit that
 * role and hand over to the tool or action tables. Tools, actions and zoom commands without a
 * configurable item use those tables directly. Texts are translated on each call, so a caller that
 * keeps a string keeps the language it was fetched in.
 */
#include "editor/toolbar/ToolbarItems.h"

#include <QCoreApplication>

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP marks below: they are what the
// extraction tool reads, while this one is used for the lookup at run time.
constexpr const char* context = "ModernToolbar";

// Qt returns the source text itself when no translation is installed, so the Chinese strings
// double as the fallback.
QString translated(const char* source) {
    return QCoreApplication::translate(context, source);
}

} // namespace

// The single place that decides whether an item is a tool or an action. Watermark, crop and the
// two rotations have no item here, so they cannot be reached through a configurable item.
ToolbarItemRole toolbarItemRole(ScreenshotToolbarItem item) {
    using I = ScreenshotToolbarItem;
    using T = EditorCanvasTool;
    using A = ModernToolbarAction;
    // The item order is the order users expect on the bar, not the tools' numbering.
    switch (item) {
    case I::select:
        return T::select;
    case I::rectangle:
        return T::rectangle;
    case I::ellipse:
        return T::ellipse;
    case I::line:
        return T::line;
    case I::arrow:
        return T::arrow;
    case I::freehand:
        return T::freehand;
    case I::text:
        return T::text;
    case I::emoji:
        return T::emoji;
    case I::highlight:
        return T::highlight;
    case I::spotlight:
        return T::spotlight;
    case I::mosaic:
        return T::mosaic;
    case I::step:
        return T::step;
    // From here on the items are one-off commands rather than tools, so the variant holds the
    // other alternative.
    case I::ocr:
        return A::ocr;
    case I::translate:
        return A::translate;
    case I::saveLocal:
        return A::saveLocal;
    case I::pin:
        return A::pin;
    case I::undo:
        return A::undo;
    case I::redo:
        return A::redo;
    case I::cancel:
        return A::cancel;
    case I::check:
        return A::check;
    }
    // Satisfies the return type for a value outside the enum; the select tool stands in for it.
    return T::select;
}

QString toolbarItemTitle(ScreenshotToolbarItem item) {
    return std::visit(
        [](auto role) -> QString {
            // Decided at compile time for each alternative, so each instantiation calls just the
            // function that accepts its type. A third kind of role would land in the else branch.
            if constexpr (std::is_same_v<decltype(role), EditorCanvasTool>)
                return toolTitle(role);
            else
                return actionTitle(role);
        },
        toolbarItemRole(item));
}

ToolbarIcon toolbarItemIcon(ScreenshotToolbarItem item) {
    // The explicit return type is needed: one alternative yields a tool and the other an
    // ActionIcon, while std::visit requires the same type from both.
    return std::visit(
        [](auto role) -> ToolbarIcon {
            if constexpr (std::is_same_v<decltype(role), EditorCanvasTool>)
                return role;
            else
                return actionIcon(role);
        },
        toolbarItemRole(item));
}

// Covers the tools without a configurable item too. A new tool needs a case here, or its title is
// the null string returned at the end.
QString toolTitle(EditorCanvasTool tool) {
    using T = EditorCanvasTool;
    switch (tool) {
    case T::select:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "选择"));
    case T::rectangle:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "矩形"));
    case T::ellipse:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "椭圆"));
    case T::line:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "直线"));
    case T::arrow:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "箭头"));
    case T::freehand:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "画笔"));
    case T::text:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "文字"));
    case T::highlight:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "高亮"));
    case T::spotlight:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "聚光"));
    case T::mosaic:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "马赛克"));
    case T::step:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "序号"));
    case T::watermark:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "水印"));
    case T::crop:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "裁剪"));
    case T::emoji:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "表情"));
    }
    return {};
}

// A longer text than toolTitle gives for the same tool, because it also explains the modifier
// keys; a change to those gestures has to be repeated here and in the translations.
QString selectToolTooltip() {
    // Ctrl is where the other platform has ⌘: the canvas selects on Ctrl+click while drawing.
    return translated(QT_TRANSLATE_NOOP(
        "ModernToolbar",
        "选择标注（绘制时按住 Ctrl 点击也可选中；按住 Ctrl+Shift 拖动可把图片拖到其他程序）"));
}

QString actionTitle(ModernToolbarAction action) {
    using A = ModernToolbarAction;
    switch (action) {
    case A::undo:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "撤销"));
    case A::redo:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "重做"));
    case A::saveLocal:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "保存到本地"));
    case A::pin:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "Pin 到屏幕"));
    case A::cancel:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "取消"));
    case A::check:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "完成"));
    case A::ocr:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "识别文字"));
    case A::translate:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "识别并翻译"));
    case A::rotateLeft:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "向左旋转 90°"));
    case A::rotateRight:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "向右旋转 90°"));
    }
    return {};
}

// Needs a table because the two enums are numbered differently: undo is 0 as an action but 9 as an
// icon, so a cast would show the wrong glyph.
ActionIcon actionIcon(ModernToolbarAction action) {
    using A = ModernToolbarAction;
    switch (action) {
    case A::undo:
        return ActionIcon::undo;
    case A::redo:
        return ActionIcon::redo;
    case A::saveLocal:
        return ActionIcon::saveLocal;
    case A::pin:
        return ActionIcon::pin;
    case A::cancel:
        return ActionIcon::cancel;
    case A::check:
        return ActionIcon::check;
    case A::ocr:
        return ActionIcon::ocr;
    case A::translate:
        return ActionIcon::translate;
    case A::rotateLeft:
        return ActionIcon::rotateLeft;
    case A::rotateRight:
        return ActionIcon::rotateRight;
    }
    // A value outside the enum gets the check glyph, since there is no empty icon to return.
    return ActionIcon::check;
}

// With no tint, toolButtonLook uses the secondary label colour at rest and the full label colour
// on hover.
std::optional<ToolbarTint> actionTint(ModernToolbarAction action) {
    if (action == ModernToolbarAction::cancel)
        return ToolbarTint::red;
    if (action == ModernToolbarAction::check)
        return ToolbarTint::green;
    return std::nullopt;
}

// Zoom commands have their own numbering from 0, overlapping the actions', hence separate tables:
// raw 2 is fit here but saveLocal as an action.
QString zoomCommandTitle(ModernToolbarZoomCommand command) {
    using Z = ModernToolbarZoomCommand;
    switch (command) {
    case Z::zoomOut:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "缩小"));
    case Z::zoomIn:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "放大"));
    case Z::fit:
        return translated(QT_TRANSLATE_NOOP("ModernToolbar", "适应窗口"));
    }
    return {};
}

ActionIcon zoomCommandIcon(ModernToolbarZoomCommand command) {
    using Z = ModernToolbarZoomCommand;
    switch (command) {
    case Z::zoomOut:
        return ActionIcon::zoomOut;
    case Z::zoomIn:
        return ActionIcon::zoomIn;
    case Z::fit:
        return ActionIcon::fit;
    }
    // Keeps the return defined for a value outside the enum.
    return ActionIcon::fit;
}
