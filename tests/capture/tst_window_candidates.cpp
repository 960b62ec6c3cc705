/*
 * Checks how makeWindowCandidates filters a front-to-back window list for one screen, and how
 * candidateAt then picks a candidate by point. Input frames are desktop device pixels; a
 * candidate's viewRect is relative to the screen's origin and divided by its ratio. Each test
 * compares the ids first: a failed QCOMPARE leaves the test function, so the indexed checks below
 * it run only on a list of the expected length.
 */
#include "capture/WindowCandidate.h"

#include <QTest>

namespace {

// The title carries leading spaces and a trailing newline on purpose, so a test can see that the
// candidate's title comes out trimmed.
WindowInfo window(quint32 id, const QRect& frame, WindowKind kind = WindowKind::normal) {
    WindowInfo info;
    info.id = id;
    info.frame = frame;
    info.kind = kind;
    info.title = QStringLiteral("  Window %1\n").arg(id);
    info.appName = QStringLiteral("app");
    return info;
}

QList<quint32> ids(const QList<WindowCandidate>& candidates) {
    QList<quint32> result;
    for (const WindowCandidate& candidate : candidates)
        result.append(candidate.id);
    return result;
}

// The right one of two screens side by side: 1280 × 1024 device pixels at x = 1920.
const CoveredScreen rightScreen{QRect(1920, 0, 1280, 1024), 1};

} // namespace

class WindowCandidatesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsOrdinaryVisibleWindowsInFrontToBackOrder() {
        const QList<WindowInfo> windows{
            window(1, QRect(2000, 100, 400, 300)),
            window(2, QRect(100, 100, 400, 300)), // wholly on the other screen
            window(3, QRect(2000, 100, 39, 300)), // too narrow
            window(4, QRect(2000, 100, 300, 39)), // too short
            window(5, QRect(2000, 100, 400, 300), WindowKind::panel),
            window(6, QRect(2000, 100, 400, 300), WindowKind::dock),
            window(7, QRect(2000, 100, 400, 300), WindowKind::transient),
            window(8, QRect(1800, 500, 400, 300)), // straddles both screens
            window(9, QRect(2000, 100, 40, 40)),
            window(10, QRect(1000, 0, 920, 500)), // touches the screen's edge only
        };
        const QList<WindowCandidate> candidates = makeWindowCandidates(windows, rightScreen);
        // Window 9 passes at exactly 40 × 40 while 39 in either direction drops 3 and 4. Window 8
        // spans x 1800 to 2200, so 280 of its pixels are on this screen; window 10 ends at x =
        // 1920 and shares none.
        QCOMPARE(ids(candidates), (QList<quint32>{1, 8, 9}));

        // The screen starts at x = 1920, so 2000 becomes 80, while frame below keeps the desktop
        // position.
        QCOMPARE(candidates[0].viewRect, QRectF(80, 100, 400, 300));
        QCOMPARE(candidates[0].frame, QRectF(2000, 100, 400, 300));
        QCOMPARE(candidates[0].title, QStringLiteral("Window 1"));
        // Not clipped: the part on the other screen stays.
        QCOMPARE(candidates[1].viewRect, QRectF(-120, 500, 400, 300));
    }

    void pointsAreDevicePixelsOverTheRatio() {
        const CoveredScreen hiDpi{QRect(0, 0, 2880, 1800), 2};
        const QList<WindowCandidate> candidates = makeWindowCandidates(
            {window(1, QRect(200, 100, 1000, 600)), window(2, QRect(0, 0, 70, 70))}, hiDpi);
        // 70 pixels are 35 points: too small at this ratio.
        QCOMPARE(ids(candidates), (QList<quint32>{1}));
        // Position and size are both halved: (200, 100) becomes (100, 50) and 1000 × 600 becomes
        // 500 × 300.
        QCOMPARE(candidates[0].viewRect, QRectF(100, 50, 500, 300));
    }

    void pointResolvesToTheFrontMostCandidate() {
        const QList<WindowCandidate> candidates = makeWindowCandidates(
            {window(1, QRect(2000, 100, 400, 300)), window(2, QRect(1950, 50, 800, 600))},
            rightScreen);
        // In view coordinates window 1 starts at (80, 100) and window 2 at (30, 50). The first
        // point lies in both and the earlier entry wins; the second lies only in window 2.
        QCOMPARE(candidateAt(candidates, QPointF(100, 150))->id, 1u);
        QCOMPARE(candidateAt(candidates, QPointF(40, 60))->id, 2u);
        QVERIFY(!candidateAt(candidates, QPointF(900, 900)));
        QVERIFY(!candidateAt({}, QPointF(100, 150)));
    }
};

QTEST_APPLESS_MAIN(WindowCandidatesTest)
#include "tst_window_candidates.moc"
