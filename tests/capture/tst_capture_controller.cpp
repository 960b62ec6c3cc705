#include "CaptureFixture.h"
#include "capture/CaptureError.h"
#include "capture/CountdownView.h"
#include "capture/OverlayWindow.h"
#include "capture/OverlayWindowKeeper.h"

#include <QApplication>
#include <QBackingStore>
#include <QMessageBox>

#include <QTest>
#include <QTimer>

using namespace CaptureFixture;

using Entry = void (CaptureController::*)();
Q_DECLARE_METATYPE(Entry)

namespace {

const QImage someImage = [] {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}();

void addEntryRows() {
    QTest::addColumn<Entry>("entry");
    QTest::newRow("area") << Entry(&CaptureController::startSelectionCapture);
    QTest::newRow("full screen") << Entry(&CaptureController::captureFullScreen);
    QTest::newRow("delayed window") << Entry(&CaptureController::captureDelayedWindow);
    QTest::newRow("delayed full screen") << Entry(&CaptureController::captureDelayedFullScreen);
}

// Waits until every timer of the fixture due within `due` of now has fired, and whatever they
// and the pending continuations posted has run, so that a check for something that must not
// happen comes after the moment it would have. Timers fire in the order they are due: one
// started now and due later has fired after theirs, however late the machine runs them; a
// call posted then runs after whatever they posted.
void waitPast(std::chrono::milliseconds due) {
    bool fired = false;
    QTimer::singleShot(due + std::chrono::milliseconds(20), Qt::PreciseTimer,
                       [&fired] { fired = true; });
    QTRY_VERIFY_WITH_TIMEOUT(fired, 20000);
    bool posted = false;
    QMetaObject::invokeMethod(
        qApp, [&posted] { posted = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(posted);
}

// Past the continuations, the countdown's ticks and the pause after it, the watchdog still
// running.
void settle() {
    waitPast(countdownTick + afterCountdown);
}

// Past the moment a capture's watchdog would have fired.
void pastTheWatchdog() {
    waitPast(watchdogTime);
}

} // namespace

class CaptureControllerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void selectionCaptureOpensTheOverlay() {
        Capture t;
        QVERIFY(t.openOverlay());
        QVERIFY(!t.controller->isCaptureInFlight());
        SelectionOverlayController* overlay = t.controller->selectionOverlay();
        QVERIFY(QTest::qWaitForWindowExposed(overlay->window()));
        QCOMPARE(overlay->window()->geometry(), t.screen().geometry());
    }

    // While the screenshot is being taken, the overlay's window is made ready unseen (after an
    // idle spell there is none kept) and the overlay then shows in that very window; shown
    // before the screenshot is taken, it would be in the picture.
    void overlayWindowIsMadeReadyWhileTheScreenshotIsTaken() {
        const auto windows = std::make_shared<OverlayWindowKeeper>();
        Capture t([&windows](CaptureServices& services) {
            services.makeOverlay = [windows] {
                return std::make_unique<SelectionOverlayController>(
                    [] { return QtFuture::makeReadyFuture(QList<WindowInfo>{}); }, windows);
            };
            services.prepareOverlay = [windows](QScreen& screen) { windows->prepareFor(screen); };
        });
        t.controller->startSelectionCapture();
        QTRY_COMPARE(t.screenshots.size(), 1);
        OverlayWindow* prepared = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            prepared = prepared ? prepared : qobject_cast<OverlayWindow*>(widget);
        QVERIFY(prepared && prepared->windowHandle());
        QVERIFY(!prepared->isVisible());
        QCOMPARE(prepared->geometry(), t.screen().geometry());
        QCOMPARE(prepared->backingStore()->size(), t.screenPoints());

        t.screenshots.first().release(doubleScreenshot(t.screenPoints()));
        QTRY_VERIFY(t.controller->selectionOverlay());
        QCOMPARE(t.controller->selectionOverlay()->window(), prepared);
        QVERIFY(QTest::qWaitForWindowExposed(prepared));
    }

    // The watchdog gives the capture up once; its late result, success or failure, acts on
    // nothing, not even on the capture started after the time-out.
    void lateResultOfATimedOutCapture_data() {
        QTest::addColumn<bool>("lateSuccess");
        QTest::newRow("late success") << true;
        QTest::newRow("late failure") << false;
    }
    void lateResultOfATimedOutCapture() {
        QFETCH(bool, lateSuccess);
        Capture t;
        t.controller->startSelectionCapture();
        QTRY_COMPARE(t.screenshots.size(), 1);
        QVERIFY(t.controller->isCaptureInFlight());
        QTRY_COMPARE(t.alerts.size(), 1);
        QCOMPARE(t.alerts.first().title, QStringLiteral("截图失败"));
        QCOMPARE(t.alerts.first().text, CaptureError::timeout().errorDescription());
        QVERIFY(!t.controller->isCaptureInFlight());

        t.controller->startSelectionCapture();
        QTRY_COMPARE(t.screenshots.size(), 2);
        if (lateSuccess)
            t.screenshots.first().release(someImage);
        else
            t.screenshots.first().release(CaptureError::captureFailed(QStringLiteral("gone")));
        settle();
        QCOMPARE(t.controller->selectionOverlay(), nullptr);
        QVERIFY(t.controller->isCaptureInFlight());
        QCOMPARE(t.alerts.size(), 1);

        // The newer capture still has its own result and watchdog.
        t.screenshots.last().release(someImage);
        QTRY_VERIFY(t.controller->selectionOverlay() != nullptr);
        pastTheWatchdog();
        QCOMPARE(t.alerts.size(), 1);
    }

    // What the command-line intents are told matches what the entries then do.
    void secondRequestWhileCapturingIsDropped() {
        Capture t;
        QCOMPARE(t.controller->readiness(), CaptureEntries::Readiness::ready);
        t.controller->startSelectionCapture();
        QTRY_COMPARE(t.screenshots.size(), 1);
        QCOMPARE(t.controller->readiness(), CaptureEntries::Readiness::busy);
        t.controller->startSelectionCapture();
        t.controller->captureFullScreen();
        settle();
        QCOMPARE(t.screenshots.size(), 1);
        t.screenshots.first().release(someImage);
        QTRY_VERIFY(t.controller->selectionOverlay() != nullptr);
        QCOMPARE(t.editors.size(), 0);
    }

    void requestsWhileTheOverlayIsUpDoNothing_data() { addEntryRows(); }
    void requestsWhileTheOverlayIsUpDoNothing() {
        QFETCH(Entry, entry);
        Capture t;
        QVERIFY(t.openOverlay());
        SelectionOverlayController* overlay = t.controller->selectionOverlay();
        QCOMPARE(t.controller->readiness(), CaptureEntries::Readiness::busy);
        (t.controller.get()->*entry)();
        settle();
        QCOMPARE(t.screenshots.size(), 1);
        QCOMPARE(t.controller->countdown(), nullptr);
        QCOMPARE(t.controller->selectionOverlay(), overlay);
    }

    // Any capture request during a countdown ends it and starts nothing; the next one starts.
    void anyEntryDuringACountdownCancelsIt_data() { addEntryRows(); }
    void anyEntryDuringACountdownCancelsIt() {
        QFETCH(Entry, entry);
        Capture t;
        t.set("delaySeconds", 1);
        t.controller->captureDelayedFullScreen();
        QVERIFY(t.controller->countdown() && t.controller->countdown()->isRunning());
        QCOMPARE(t.controller->readiness(), CaptureEntries::Readiness::countdownShown);
        (t.controller.get()->*entry)();
        QCOMPARE(t.controller->countdown(), nullptr);
        QCOMPARE(t.controller->readiness(), CaptureEntries::Readiness::ready);
        settle();
        QCOMPARE(t.screenshots.size(), 0);
        QCOMPARE(t.windowLookups.size(), 0);

        t.controller->captureFullScreen();
        QTRY_COMPARE(t.screenshots.size(), 1);
    }

    void refusedPermissionShowsTheGuidanceOnly_data() { addEntryRows(); }
    void refusedPermissionShowsTheGuidanceOnly() {
        QFETCH(Entry, entry);
        Capture t;
        t.accessGranted = false;
        (t.controller.get()->*entry)();
        (t.controller.get()->*entry)();
        settle();
        QCOMPARE(t.accessRequests, 2);
        QCOMPARE(t.guidanceShown, 2);
        QCOMPARE(t.controller->countdown(), nullptr);
        QCOMPARE(t.screenshots.size() + t.windowLookups.size(), 0);
        QCOMPARE(t.alerts.size(), 0);
    }

    void failedScreenshotShowsItsErrorAndEndsTheCapture() {
        Capture t;
        t.controller->captureFullScreen();
        QTRY_COMPARE(t.screenshots.size(), 1);
        t.screenshots.first().release(CaptureError::displayNotFound());
        QTRY_COMPARE(t.alerts.size(), 1);
        QCOMPARE(t.alerts.first().title, QStringLiteral("截图失败"));
        QCOMPARE(t.alerts.first().text, QStringLiteral("找不到对应的显示器。"));
        QVERIFY(!t.controller->isCaptureInFlight());
        // Its watchdog went with it.
        pastTheWatchdog();
        QCOMPARE(t.alerts.size(), 1);
    }

    // The time-out alert is modal: an overlay opened under it would take no input and would
    // freeze the alert into its picture.
    void requestsWhileAnErrorAlertIsUpStartNothing_data() { addEntryRows(); }
    void requestsWhileAnErrorAlertIsUpStartNothing() {
        QFETCH(Entry, entry);
        Capture* capture = nullptr;
        std::optional<CaptureEntries::Readiness> readinessDuringAlert;
        Capture t([&capture, &readinessDuringAlert, entry](CaptureServices& services) {
            services.showAlert = [&capture, &readinessDuringAlert, entry](QWidget*, const QString&,
                                                                          const QString&) {
                (capture->controller.get()->*entry)();
                readinessDuringAlert = capture->controller->readiness();
                // The queued start and a short countdown have their chance to run.
                settle();
            };
        });
        capture = &t;
        t.set("delaySeconds", 1);
        t.controller->startSelectionCapture();
        QTRY_COMPARE(t.screenshots.size(), 1);
        QTRY_VERIFY(readinessDuringAlert.has_value());
        QCOMPARE(*readinessDuringAlert, CaptureEntries::Readiness::busy);
        settle();
        QCOMPARE(t.screenshots.size(), 1);
        QCOMPARE(t.windowLookups.size(), 0);
        QCOMPARE(t.controller->countdown(), nullptr);
        QCOMPARE(t.controller->selectionOverlay(), nullptr);
        // Once it is answered, captures start again.
        QCOMPARE(t.controller->readiness(), CaptureEntries::Readiness::ready);
        t.controller->startSelectionCapture();
        QTRY_COMPARE(t.screenshots.size(), 2);
    }

    // Any modal window of ours (the recording's save dialog, a failure alert of a pin or of
    // an opened file) is answered before a capture starts: it comes to the front and says why.
    void requestsWhileAModalWindowIsUpPointAtIt_data() { addEntryRows(); }
    void requestsWhileAModalWindowIsUpPointAtIt() {
        QFETCH(Entry, entry);
        Capture t;
        t.set("delaySeconds", 1);
        QMessageBox dialog(QMessageBox::Warning, QStringLiteral("录制失败"),
                           QStringLiteral("磁盘已满"));
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget elsewhere;
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));

        (t.controller.get()->*entry)();
        QCOMPARE(t.controller->readiness(), CaptureEntries::Readiness::busy);
        QCOMPARE(t.controller->countdown(), nullptr);
        QCOMPARE(t.toasts.size(), 1);
        QCOMPARE(t.toasts.first().second, QRectF(dialog.frameGeometry()));
        QTRY_VERIFY(dialog.isActiveWindow());
        // Whatever the request queued has run by now.
        QCoreApplication::processEvents();
        QCOMPARE(t.screenshots.size(), 0);
        QCOMPARE(t.controller->selectionOverlay(), nullptr);

        dialog.close();
        QCOMPARE(t.controller->readiness(), CaptureEntries::Readiness::ready);
        t.controller->startSelectionCapture();
        QTRY_COMPARE(t.screenshots.size(), 1);
    }

    void fullScreenOpensTheEditor() {
        Capture t;
        t.controller->captureFullScreen();
        QTRY_COMPARE(t.screenshots.size(), 1);
        t.screenshots.first().release(someImage);
        QTRY_COMPARE(t.editors.size(), 1);
        QCOMPARE(t.editors.first().image, someImage);
        QVERIFY(!t.editors.first().startOCR && !t.editors.first().translate);
        QCOMPARE(t.controller->selectionOverlay(), nullptr);
    }

    void delayedFullScreenCapturesAfterTheCountdown() {
        Capture t;
        t.set("delaySeconds", 2);
        t.controller->captureDelayedFullScreen();
        QVERIFY(t.controller->countdown());
        QCOMPARE(t.screenshots.size(), 0);
        QTRY_COMPARE(t.screenshots.size(), 1);
        QCOMPARE(t.controller->countdown(), nullptr);
        t.screenshots.first().release(someImage);
        QTRY_COMPARE(t.editors.size(), 1);
    }

    // The window that had the focus when the countdown ended is the one taken, read before
    // the capture begins.
    void delayedWindowTakesTheWindowFocusedAtTheEnd() {
        Capture t;
        t.set("delaySeconds", 1);
        t.focusedWindow = 41;
        t.controller->captureDelayedWindow();
        QTRY_COMPARE(t.windowLookups.size(), 1);
        QCOMPARE(t.frontmostAskedWith, QList<std::optional<quint32>>{41u});
        WindowInfo window;
        window.id = 41;
        t.windowLookups.first().release(window);
        QTRY_COMPARE(t.windowShots.size(), 1);
        QCOMPARE(t.capturedWindows, QList<quint32>{41});
        t.windowShots.first().release(someImage);
        QTRY_COMPARE(t.editors.size(), 1);
        QCOMPARE(t.editors.first().image, someImage);
        QVERIFY(!t.controller->isCaptureInFlight());
    }

    void delayedWindowWithoutAWindowSaysSo() {
        Capture t;
        t.set("delaySeconds", 1);
        t.controller->captureDelayedWindow();
        QTRY_COMPARE(t.windowLookups.size(), 1);
        t.windowLookups.first().release(CaptureError::windowNotFound());
        QTRY_COMPARE(t.alerts.size(), 1);
        QCOMPARE(t.alerts.first().text, QStringLiteral("没有找到可截取的窗口。"));
        QCOMPARE(t.windowShots.size(), 0);
        QVERIFY(!t.controller->isCaptureInFlight());
    }

    // A click on the badge cancels: nothing is captured and the next request starts normally.
    void clickOnTheBadgeCancels() {
        Capture t;
        t.set("delaySeconds", 3);
        t.controller->captureDelayedWindow();
        auto* countdown = dynamic_cast<DelayCountdownController*>(t.controller->countdown());
        QVERIFY(countdown && countdown->view());
        QTest::mouseClick(countdown->view(), Qt::LeftButton);
        QCOMPARE(t.controller->countdown(), nullptr);
        settle();
        QCOMPARE(t.windowLookups.size(), 0);
        t.controller->startSelectionCapture();
        QTRY_COMPARE(t.screenshots.size(), 1);
    }
};

QTEST_MAIN(CaptureControllerTest)
#include "tst_capture_controller.moc"
