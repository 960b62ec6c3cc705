// The windows the overlay lets the user pick with one click, front-most first.
#pragma once

#include "platform/ScreenSource.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

struct WindowCandidate {
    quint32 id = 0;
    // Points, desktop coordinates (origin at the top left of the desktop): what the label shows.
    QRectF frame;
    // The same window in the overlay's coordinates; not clipped to the screen.
    QRectF viewRect;
    QString title;
    QString appName;

    friend bool operator==(const WindowCandidate&, const WindowCandidate&) = default;
};

// The screen the overlay covers as the window list sees it: desktop coordinates in device
// pixels, and the device pixels per point.
struct CoveredScreen {
    QRect nativeGeometry;
    qreal devicePixelRatio = 1;
};

// The ordinary windows of at least 40 × 40 points that show on the screen, in the list's
// front-to-back order. The list already leaves out hidden windows and this program's own.
[[nodiscard]] QList<WindowCandidate> makeWindowCandidates(const QList<WindowInfo>& windows,
                                                          const CoveredScreen& screen);

// The front-most candidate whose rectangle contains the point.
[[nodiscard]] std::optional<WindowCandidate> candidateAt(const QList<WindowCandidate>& windows,
                                                         const QPointF& p);
