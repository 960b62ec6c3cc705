// The recording bar on the real X11 desktop without a compositor (openbox alone), read back
// from the X server over a white window of another program: its rounded corners show that
// window rather than black, and a screenshot taken while it is up shows the window, not the bar,
// also over a desktop as dark as the bar.
#include "capture/CaptureServices.h"
#include "capture/KeptOutOfCaptures.h"
#include "platform/Compositor.h"
#include "platform/ScreenSource.h"
#include "recording/RecordingBarController.h"
#include "support/ForeignWindow.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

bool near(QColor actual, QColor expected) {
    return std::abs(actual.red() - expected.red()) <= 8 &&
           std::abs(actual.green() - expected.green()) <= 8 &&
           std::abs(actual.blue() - expected.blue()) <= 8;
}

QImage grabbed(const QRect& area) {
    static const std::shared_ptr<ScreenSource> screen = createScreenSource();
    return screen->grab(area).image;
}

QColor shown(QPoint at) {
    const QImage image = grabbed(QRect(at, QSize(1, 1)));
    return image.isNull() ? QColor() : QColor(image.pixel(0, 0));
}

// Whether every pixel of the image is near the colour (and there are pixels at all).
bool showsOnly(const QImage& image, QColor colour) {
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!near(QColor(image.pixel(x, y)), colour))
                return false;
        }
    }
    return true;
}

// The bar's frame; the session's screen has a device pixel ratio of 1.
QRect barFrame(const RecordingBarController& bar) {
    return bar.panel()->frameGeometry();
}

} // namespace

class RecordingBarX11Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ForeignWindow> white_;
    QRect screen_;

private Q_SLOTS:
    void initTestCase() {
        if (isCompositingManagerRunning())
            QSKIP("the test session runs without a compositor");
        screen_ = QGuiApplication::primaryScreen()->geometry();
        white_ = std::make_unique<ForeignWindow>(QStringLiteral("vistrel-white"), screen_,
                                                 QStringLiteral("white"));
        QVERIFY(white_->id() != 0);
        QTRY_VERIFY_WITH_TIMEOUT(near(shown(screen_.center()), Qt::white), 30000);
    }
    void cleanupTestCase() { white_.reset(); }

    // Outside the rounded corners the window behind shows, not the black of pixels no
    // compositor blends.
    void cornersShowTheWindowBehind() {
        RecordingBarController bar;
        bar.show(QGuiApplication::primaryScreen(), false);
        QVERIFY(QTest::qWaitForWindowExposed(bar.panel()));
        const QRect frame = barFrame(bar);
        const QPoint middleLeft(frame.left() + 2, frame.center().y());
        QTRY_VERIFY_WITH_TIMEOUT(!near(shown(middleLeft), Qt::white), 30000);
        for (const QPoint corner :
             {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
            QVERIFY2(near(shown(corner), Qt::white), qPrintable(shown(corner).name()));
    }

    // A screenshot during a recording shows what the user sees behind the bar; the bar is back
    // on screen afterwards.
    void screenshotLeavesTheBarOut() {
        RecordingBarController bar;
        bar.show(QGuiApplication::primaryScreen(), false);
        QVERIFY(QTest::qWaitForWindowExposed(bar.panel()));
        const QRect frame = barFrame(bar);
        QTRY_VERIFY_WITH_TIMEOUT(!near(shown(frame.center()), Qt::white), 30000);

        const CaptureServices services = CaptureServices::system();
        QFutureWatcher<CaptureResult<QImage>> shot;
        QSignalSpy finished(&shot, &QFutureWatcherBase::finished);
        shot.setFuture(services.captureScreen(*QGuiApplication::primaryScreen()));
        QVERIFY(finished.wait(30000));
        QCOMPARE(shot.future().resultCount(), 1);
        const CaptureResult<QImage> result = shot.future().result();
        QVERIFY(result.hasValue());
        const QImage image = result.value();
        QCOMPARE(image.size(), screen_.size());
        for (int y = frame.top(); y <= frame.bottom(); y += 3) {
            for (int x = frame.left(); x <= frame.right(); x += 3) {
                const QColor pixel(image.pixel(x - screen_.x(), y - screen_.y()));
                QVERIFY2(near(pixel, Qt::white),
                         qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(pixel.name())));
            }
        }
        QVERIFY(bar.panel()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!near(shown(frame.center()), Qt::white), 30000);
    }

    // Over a window of the bar's own colour the area looks much like the bar once it is gone:
    // the screenshot still comes as soon as that window has drawn itself again, not after a
    // time-out (here too long for any test to reach), and never shows the bar's text.
    void screenshotOverADesktopLikeTheBar_data() {
        QTest::addColumn<bool>("barColoured");
        QTest::newRow("white desktop") << false;
        QTest::newRow("desktop of the bar's colour") << true;
    }

    void screenshotOverADesktopLikeTheBar() {
        QFETCH(bool, barColoured);
        QColor desktop = Qt::white;
        std::unique_ptr<ForeignWindow> under;
        if (barColoured) {
            desktop = barColour();
            QVERIFY(desktop.isValid());
            under = std::make_unique<ForeignWindow>(QStringLiteral("vistrel-like-the-bar"), screen_,
                                                    desktop.name());
            QVERIFY(under->id() != 0);
            QTRY_VERIFY_WITH_TIMEOUT(near(shown(screen_.center()), desktop), 30000);
        }
        RecordingBarController bar;
        bar.show(QGuiApplication::primaryScreen(), false);
        QVERIFY(QTest::qWaitForWindowExposed(bar.panel()));
        const QRect frame = barFrame(bar);
        // The bar's dot and time on screen, above the desktop.
        QTRY_VERIFY_WITH_TIMEOUT(!showsOnly(grabbed(frame), desktop), 30000);

        QFutureWatcher<CaptureResult<QImage>> shot;
        QSignalSpy finished(&shot, &QFutureWatcherBase::finished);
        shot.setFuture(KeptOut::takeScreenshot(
            createScreenSource(),
            [frame] { return QtFuture::makeReadyFuture(CaptureResult<QImage>(grabbed(frame))); },
            std::chrono::hours(1)));
        QVERIFY(finished.wait(30000));
        QCOMPARE(shot.future().resultCount(), 1);
        const CaptureResult<QImage> result = shot.future().result();
        QVERIFY(result.hasValue());
        QCOMPARE(result.value().size(), frame.size());
        QVERIFY(showsOnly(result.value(), desktop));
        QVERIFY(bar.panel()->isVisible());
    }

private:
    // The colour the bar's panel leaves on screen, where it has no dot, text nor button.
    static QColor barColour() {
        RecordingBarController bar;
        bar.show(QGuiApplication::primaryScreen(), false);
        if (!QTest::qWaitForWindowExposed(bar.panel()))
            return {};
        const QRect frame = barFrame(bar);
        const QPoint inside(frame.left() + 6, frame.center().y());
        if (!QTest::qWaitFor([inside] { return !near(shown(inside), Qt::white); }, 30000))
            return {};
        return shown(inside);
    }
};

QTEST_MAIN(RecordingBarX11Test)
#include "tst_recording_bar_x11.moc"
