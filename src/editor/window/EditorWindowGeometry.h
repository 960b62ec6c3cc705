// How large the editor window opens: the image at its own size when it fits, else scaled down
// to fit the screen, within bounds that leave room for the toolbar. Sizes in logical pixels;
// the available area is the screen's work area (without panels), when there is a screen. The
// sizes are the window's inside; its frame (title bar and borders, drawn by the window
// manager and unknown before the window is shown) has room in the area as well.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSizeF>

#include <optional>

namespace EditorWindowGeometry {

inline constexpr double widestContent = 1180;
inline constexpr double narrowestContent = 860;
inline constexpr double toolbarAndMargins = 92;
inline constexpr double lowestContent = 540;
inline constexpr double minimumHeight = 520;
// The toolbar's fitting width plus this keeps its ends off the window's edges.
inline constexpr double toolbarInset = 48;
// Room left in the available area for the window's frame: the common window managers' title
// bars and borders, at scale 1 and 2, fit in it.
inline constexpr QSizeF frameAllowance{8, 40};

// The tallest the image may show: the available height less 160, within 500…800; 740 without
// a screen.
[[nodiscard]] double maximumImageHeight(std::optional<QSizeF> available);

// The window's content size for an image of `image` pixels, before the toolbar widens it.
// With its frame, never wider or taller than the available area.
[[nodiscard]] QSizeF contentSize(QSizeF image, std::optional<QSizeF> available);

// Whether the toolbar, `oneRowWidth` wide in one row, needs two rows to fit the available
// area's width with its inset: it never lays its buttons over one another.
[[nodiscard]] bool toolbarNeedsTwoRows(double oneRowWidth, std::optional<QSizeF> available);

// The smallest size the window may take: wide enough for the toolbar and at least 1180, yet
// with its frame never beyond the available area, so the window fits on a small screen.
[[nodiscard]] QSizeF minimumSize(double toolbarFittingWidth, std::optional<QSizeF> available);

// The size the window opens at: the content size widened to the minimum.
[[nodiscard]] QSizeF initialSize(QSizeF image, double toolbarFittingWidth,
                                 std::optional<QSizeF> available);

// How far a window opening where another editor already stands moves down and right.
inline constexpr int cascadeStep = 28;

// Where a window of `size` (its frame's top left) opens in `area`: centred with its frame, or
// a step down and right of the centre for each editor window already at that place, so no
// window hides another exactly. Back at the area's top left when a step would leave the area.
[[nodiscard]] QPoint openingOrigin(QSize size, const QRect& area, const QList<QPoint>& taken);

} // namespace EditorWindowGeometry
