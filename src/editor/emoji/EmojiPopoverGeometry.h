// Where the emoji popover goes beside the toolbar's emoji button: above it when it fits in the
// window, else below, centred on the button and kept inside the window. Widget coordinates of
// the window (y down).
#pragma once

#include <QRect>
#include <QSize>

inline constexpr int emojiPopoverGap = 6;

[[nodiscard]] QRect emojiPopoverRect(const QRect& anchor, QSize popover, const QRect& window);
