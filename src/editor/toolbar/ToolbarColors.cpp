/*
 * Derives the toolbar's colours from palette roles: the neutral ones lower the alpha of a role's
 * colour, while the red and green are fixed values chosen by whether the palette is dark.
 */
#include "editor/toolbar/ToolbarColors.h"

// The comparison is strict, so equal lightness counts as light.
bool isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

QColor toolbarTintColor(ToolbarTint tint, const QPalette& palette) {
    const bool dark = isDarkPalette(palette);
    switch (tint) {
    case ToolbarTint::red:
        return dark ? QColor(255, 69, 58) : QColor(255, 59, 48);
    case ToolbarTint::green:
        return dark ? QColor(48, 209, 88) : QColor(52, 199, 89);
    }
    // Reached just for a value outside the enum, which then gets the plain label colour.
    return palette.color(QPalette::WindowText);
}

QColor secondaryLabelColor(const QPalette& palette) {
    return withAlpha(palette.color(QPalette::WindowText), 0.6);
}

QColor toolbarBackgroundColor(const QPalette& palette) {
    // Nearly opaque: the capture underneath should not make the glyphs hard to read.
    return withAlpha(palette.color(QPalette::Base), 0.96);
}

QColor toolbarBorderColor(const QPalette& palette) {
    return withAlpha(palette.color(QPalette::Mid), 0.5);
}

QColor toolbarSeparatorColor(const QPalette& palette) {
    return withAlpha(palette.color(QPalette::Mid), 0.45);
}
