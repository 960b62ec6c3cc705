/*
 * Picks the vertical place first (above, then below, then the window's top edge) and clamps the
 * horizontal one separately.
 */
#include "editor/emoji/EmojiPopoverGeometry.h"

#include <algorithm>

QRect emojiPopoverRect(const QRect& anchor, QSize popover, const QRect& window) {
    const int aboveTop = anchor.top() - emojiPopoverGap - popover.height();
    const int belowTop = anchor.bottom() + 1 + emojiPopoverGap;
    const bool fitsAbove = aboveTop >= window.top();
    const bool fitsBelow = belowTop + popover.height() <= window.bottom() + 1;
    int top = fitsAbove || !fitsBelow ? aboveTop : belowTop;
    if (!fitsAbove && !fitsBelow)
        top = window.top();
    const int centredLeft = anchor.x() + anchor.width() / 2 - popover.width() / 2;
    // The left limit is applied last, so a popover wider than the window starts at its left edge
    // and runs over on the right.
    const int left =
        std::max(window.left(), std::min(centredLeft, window.right() + 1 - popover.width()));
    return {QPoint(left, top), popover};
}
