// Where a HUD message goes on screen.
#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <optional>

struct ToastScreen {
    QRect frame;          // the whole screen, global coordinates
    QRect availableFrame; // without panels and docks
};

// The distance a message keeps from the edges of the visible area.
inline constexpr int toastScreenMargin = 8;
// X11 screen coordinates are 16-bit; an anchor centred farther out is on no screen.
inline constexpr double toastFarthestCoordinate = 32767;

// The centre of the message: the anchor's centre when the anchor is finite and has a width and
// a height, else the pointer.
[[nodiscard]] QPointF toastCentre(const std::optional<QRectF>& anchor, QPointF pointer);

// The top-left corner of a message of panelSize centred on toastCentre, moved inside the
// available area of the first screen whose frame holds the centre (the primary screen when
// none does) with toastScreenMargin to spare. When that area is too small, the top and right
// margins win. Without any screen, the panel's own rectangle stands for the area.
[[nodiscard]] QPoint toastOrigin(const std::optional<QRectF>& anchor, QPointF pointer,
                                 const QList<ToastScreen>& screens, qsizetype primaryScreen,
                                 QSize panelSize);
