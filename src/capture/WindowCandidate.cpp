/*
 * Turns the system's window list, in device pixels, into the rectangles in points that the overlay
 * can hit-test. The list's order is kept throughout, because candidateAt relies on it.
 */
#include "capture/WindowCandidate.h"

namespace {

constexpr qreal minimumCandidateSide = 40;

} // namespace

QList<WindowCandidate> makeWindowCandidates(const QList<WindowInfo>& windows,
                                            const CoveredScreen& screen) {
    // A ratio of zero or less would spoil the divisions below, so it counts as 1.
    const qreal ratio = screen.devicePixelRatio > 0 ? screen.devicePixelRatio : 1;
    const QRectF bounds(QPointF(0, 0), QSizeF(screen.nativeGeometry.size()) / ratio);
    QList<WindowCandidate> candidates;
    for (const WindowInfo& window : windows) {
        // Palettes, pop-ups and docks float above the windows a user means to capture.
        if (window.kind != WindowKind::normal)
            continue;
        const QRectF frame(QPointF(window.frame.topLeft()) / ratio,
                           QSizeF(window.frame.size()) / ratio);
        if (!(frame.width() >= minimumCandidateSide && frame.height() >= minimumCandidateSide))
            continue;
        // At ratio 2, a window at x = 2000 on a screen starting at 1920 gets frame x 1000 and view
        // x 40.
        const QRectF viewRect(QPointF(window.frame.topLeft() - screen.nativeGeometry.topLeft()) /
                                  ratio,
                              frame.size());
        if (!viewRect.intersects(bounds))
            continue;
        candidates.append({window.id, frame, viewRect, window.title.trimmed(), window.appName});
    }
    return candidates;
}

std::optional<WindowCandidate> candidateAt(const QList<WindowCandidate>& windows,
                                           const QPointF& p) {
    // The first hit wins, so a window in front hides those behind it.
    for (const WindowCandidate& candidate : windows) {
        if (candidate.viewRect.contains(p))
            return candidate;
    }
    return std::nullopt;
}
