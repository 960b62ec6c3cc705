// Where the capture flow benchmark looks on the X server's screen, and what it expects there:
// the desktop picture it shows, the overlay's veil over it, the editor window covering it.
#pragma once

#include "support/ServerProbe.h"

#include <QImage>
#include <QRect>
#include <QSize>

// A white square on the desktop picture, away from the pointer and the screen's centre: white
// on the desktop, grey under the overlay's veil, covered by the editor window.
inline QRect markerArea(const QSize& screen) {
    return QRect(int(screen.width() * 0.3), int(screen.height() * 0.35), 24, 24);
}

// A second white square near the bottom right corner, the last part of the desktop picture
// drawn again once an overlay is gone: until it is, the server is still busy with the rest.
inline QRect lastRepaintedArea(const QSize& screen) {
    return QRect(screen.width() - 64, screen.height() - 64, 24, 24);
}

inline bool isDesktop(const QImage& patch) {
    return meanBrightness(patch) > 245;
}
inline bool isVeiled(const QImage& patch) {
    const double brightness = meanBrightness(patch);
    return brightness > 90 && brightness < 200;
}
// A checkerboard of single pixels at the screen's centre: whatever covers it (the editor
// window, its scaled copy of the picture, its chrome) has far fewer sharp neighbours.
inline QRect checkerArea(const QSize& screen) {
    return QRect(screen.width() / 2 - 32, screen.height() / 2 - 32, 64, 64);
}
inline QRect checkerProbe(const QSize& screen) {
    return QRect(screen.width() / 2 - 8, screen.height() / 2 - 8, 16, 16);
}
