/*
 * Picks a button's look by precedence: active first, then hover on an enabled button, then rest.
 * Opacity is chosen beforehand, so a disabled active button keeps its highlight fill at 0.35.
 */
#include "editor/toolbar/ToolButtonLook.h"

#include "editor/toolbar/ToolbarColors.h"

ToolButtonLook toolButtonLook(const ToolButtonState& state, const QPalette& palette) {
    const qreal opacity = state.enabled ? 1.0 : 0.35;
    const QColor label = palette.color(QPalette::WindowText);
    if (state.active)
        return {palette.color(QPalette::Highlight), Qt::white, opacity};
    // Stays empty without a tint, leaving the label colours to apply.
    const std::optional<QColor> base =
        state.baseTint ? std::optional(toolbarTintColor(*state.baseTint, palette)) : std::nullopt;
    if (state.hovered && state.enabled) {
        if (base)
            return {withAlpha(*base, 0.14), *base, opacity};
        return {withAlpha(label, 0.09), label, opacity};
    }
    return {Qt::transparent, base.value_or(secondaryLabelColor(palette)), opacity};
}
