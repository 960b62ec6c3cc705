/*
 * Exercises pin windows through real widgets, synthesized mouse, key and wheel events, and a store
 * that belongs to the running test. Most tests open a pin through the fixture, act on its window,
 * view or controller, and then compare three places that must agree: the window's geometry, the
 * static register of open controllers, and the entries in the store. Notifications are counted
 * around an action, so a test also notices when one is missing or superfluous. The shadow test
 * alone builds a bare window, with a compositor it can switch by hand.
 */
#include "app/NotificationCenter.h"
#include "pins/PinFixture.h"
#include "pins/PinGeometry.h"
#include "pins/PinImageView.h"
#include "pins/PinWindow.h"
#include "pins/PinWindowController.h"
#include "support/FakeCompositor.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

class PinWindowsTest : public QObject {
    Q_OBJECT

private:
    // Holds the store, the defaults and the recorded alerts and editor openings of one test. Qt
    // Test runs init() and cleanup() around every data row too, so no row sees the pins or
    // preferences of the one before.
    std::unique_ptr<PinFixture> f_;

private Q_SLOTS:
    void init() { f_ = std::make_unique<PinFixture>(); }
    // Runs after a failed test as well, so the fixture's state does not reach the next one.
    void cleanup() { f_.reset(); }

    // A 4000 x 3000 image at scale 2 measures 2000 x 1500 in the window's units; that size, fitted
    // to the screen's free area, is what the window must have.
    void pinningOpensAFittedWindowUnderThePointer() {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        // The pointer decides where a pin opens, so it is placed before the pin is made.
        QCursor::setPos(area.center());
        PinWindowController* pin = nullptr;
        const int posts =
            notificationsDuring([&] { pin = f_->pin(PinFixture::image(4000, 3000), 2.0); });
        QVERIFY(pin);
        QCOMPARE(posts, 2); // the store's add and the window's opening
        QVERIFY(pin->window()->isVisible());
        QVERIFY(PinWindowController::openControllers().contains(pin->id()));
        const QRect frame = pin->window()->geometry();
        const QSizeF fitted = PinGeometry::openingSize(QSizeF(2000, 1500), QRectF(area));
        QCOMPARE(frame.size(), fitted.toSize());
        // The window keeps at least 12 pixels from each edge of the free area.
        QVERIFY(area.adjusted(12, 12, -12, -12).contains(frame));
        // QRect::center() works in whole pixels, so an even and an odd width can differ by one.
        QVERIFY(qAbs(frame.center().x() - area.center().x()) <= 1);
        QCOMPARE(f_->store.entries().first().id, pin->id());
    }

    // Where a compositor blends them, a soft shadow lies around the pin, darkest at its edge
    // and clear at the window's corners; it comes and goes with the compositor while the pin
    // stays where it is, and without one the window is the pin alone.
    void shadowFollowsTheCompositor() {
        auto compositor = std::make_unique<FakeCompositor>(true);
        // The window takes ownership of the compositor; this plain pointer is kept to switch it
        // later and is valid only while the window lives.
        FakeCompositor* fake = compositor.get();
        PinWindow window(false, std::move(compositor));
        auto* content = new QWidget;
        content->setAutoFillBackground(true);
        window.setContent(content);
        const QRect pin(300, 200, 200, 120);
        window.setPinGeometry(pin);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int room = PinWindow::shadowRoom;
        // The window is larger than the pin by the shadow's room on each side: 200 x 120 becomes
        // 200 + 2 * room by 120 + 2 * room, while pinGeometry() still gives the pin alone.
        QCOMPARE(window.geometry(), pin.adjusted(-room, -room, room, room));
        QCOMPARE(window.pinGeometry(), pin);
        QTRY_COMPARE(content->geometry(), QRect(QPoint(room, room), pin.size()));

        const QImage shown = window.grab().toImage();
        const auto alphaAt = [&](int x, int y) { return qAlpha(shown.pixel(x, y)); };
        // The samples lie on one row at half the pin's height, in the strip left of it: x = room -
        // 1 touches the pin, room - 6 is five pixels further out, and 0 is the window's edge.
        // Alpha must fall in that order and end at zero.
        const int middle = room + pin.height() / 2;
        QCOMPARE(alphaAt(0, 0), 0);
        QVERIFY(alphaAt(room - 1, middle) > alphaAt(room - 6, middle));
        QVERIFY(alphaAt(room - 6, middle) > 0);
        QCOMPARE(alphaAt(0, middle), 0);

        fake->set(false);
        // The window may answer the switch only after events have run, hence the retrying
        // comparison; once it has passed, the pin's own rectangle can be compared directly.
        QTRY_COMPARE(window.geometry(), pin);
        QCOMPARE(window.pinGeometry(), pin);
        QTRY_COMPARE(content->geometry(), QRect(QPoint(0, 0), pin.size()));
        fake->set(true);
        QTRY_COMPARE(window.geometry(), pin.adjusted(-room, -room, room, room));
        QCOMPARE(window.pinGeometry(), pin);
    }

    void alwaysOnTopFollowsThePreference_data() {
        QTest::addColumn<bool>("onTop");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void alwaysOnTopFollowsThePreference() {
        QFETCH(bool, onTop);
        // Set before the pin is opened, since the test looks at the flags the window opens with.
        f_->defaults.setValue(QStringLiteral("pinAlwaysOnTop"), onTop);
        PinWindowController* pin = f_->pin(PinFixture::image(50, 50));
        QVERIFY(pin);
        QCOMPARE(pin->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        QVERIFY(pin->window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    // Both ways of opening a pin, show() and restore(), must find the controller that is already
    // registered under the id instead of making a second one.
    void showingAnOpenPinBringsItsWindowForward() {
        PinWindowController* pin = f_->pin(PinFixture::image(60, 40));
        QVERIFY(pin);
        const auto entry = *f_->store.entry(pin->id());
        const int posts = notificationsDuring([&] {
            PinWindowController::show(entry, PinFixture::image(60, 40));
            // An empty result means success. A failed check here leaves only the lambda, but still
            // marks the test as failed.
            QVERIFY(!PinWindowController::restore(pin->id()));
        });
        QCOMPARE(PinWindowController::openControllers().size(), 1);
        QCOMPARE(PinWindowController::openControllers().value(pin->id()), pin);
        // Neither the library nor the set of open pins changed, so observers have nothing to hear.
        QCOMPARE(posts, 0);
    }

    void failedAddShowsTheErrorAndOpensNothing() {
        f_->breakManifestWrites();
        // Here the result must hold an error: the store could not write its manifest, so the pin
        // was not added and no window may open for it.
        QVERIFY(PinWindowController::pinImage(PinFixture::image(20, 20), 1.0));
        QVERIFY(PinWindowController::openControllers().isEmpty());
        QCOMPARE(f_->alerts.size(), 1);
        QCOMPARE(f_->alerts.first().kind(), PinStoreError::Case::fileSystemFailed);
    }

    void mouseGestures_data() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("editorOpens");
        QTest::addColumn<bool>("closes");
        QTest::newRow("click opens the editor") << "click" << true << false;
        QTest::newRow("double click closes") << "double" << false << true;
        QTest::newRow("small wobble is a click") << "wobble" << true << false;
        QTest::newRow("drag moves and opens nothing") << "drag" << false << false;
        QTest::newRow("escape closes") << "escape" << false << true;
    }
    // Each row plays one gesture on a fresh pin, waits until no click is pending, and then checks
    // the editor, the open pins and the library.
    void mouseGestures() {
        QFETCH(QString, gesture);
        QFETCH(bool, editorOpens);
        QFETCH(bool, closes);
        const QImage picture = PinFixture::image(200, 150, Qt::magenta);
        PinWindowController* pin = f_->pin(picture);
        QVERIFY(pin);
        // The id and the guarded view pointer are taken first because a gesture may close the pin,
        // after which the controller and view must not be used.
        const QUuid id = pin->id();
        PinImageView* view = pin->view();
        const QPointer<PinImageView> watched(view);
        const QPoint start(50, 50);
        const QPoint windowBefore = pin->window()->pos();
        if (gesture == "click") {
            QTest::mouseClick(view, Qt::LeftButton, {}, start);
        } else if (gesture == "double") {
            // The first click alone would open the editor after the interval; the double click
            // must cancel that and close the pin instead.
            QTest::mouseClick(view, Qt::LeftButton, {}, start);
            QTest::mouseDClick(view, Qt::LeftButton, {}, start);
        } else if (gesture == "wobble") {
            QTest::mousePress(view, Qt::LeftButton, {}, start);
            // Two pixels each way is too little to count as a drag, so the release still completes
            // a click.
            QTest::mouseMove(view, start + QPoint(2, 2));
            QTest::mouseRelease(view, Qt::LeftButton, {}, start + QPoint(2, 2));
        } else if (gesture == "drag") {
            QTest::mousePress(view, Qt::LeftButton, {}, start);
            // A move changes no button, so the event names none as its cause and lists the left
            // one as held.
            QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(30, 20)),
                             QPointF(view->mapToGlobal(start + QPoint(30, 20))), Qt::NoButton,
                             Qt::LeftButton, {});
            QCoreApplication::sendEvent(view, &move);
            QMouseEvent further(QEvent::MouseMove, QPointF(start + QPoint(40, 30)),
                                QPointF(view->mapToGlobal(start) + QPoint(40, 30)), Qt::NoButton,
                                Qt::LeftButton, {});
            QCoreApplication::sendEvent(view, &further);
            QTest::mouseRelease(view, Qt::LeftButton, {}, start + QPoint(40, 30));
        } else if (gesture == "escape") {
            QTest::keyClick(pin->window(), Qt::Key_Escape);
        }
        // A click opens the editor only once no second press came within the double-click
        // interval: once nothing waits for one, the gesture has had all its effect.
        QTRY_VERIFY_WITH_TIMEOUT(!watched || !watched->clickTracker().hasPendingClick(), 10000);
        QCOMPARE(!f_->editorOpened.isEmpty(), editorOpens);
        if (editorOpens) {
            QCOMPARE(f_->editorOpened.size(), 1);
            QCOMPARE(f_->editorOpened.first().first, id);
            QCOMPARE(f_->editorOpened.first().second, picture);
        }
        QCOMPARE(!PinWindowController::openControllers().contains(id), closes);
        if (gesture == "drag") {
            // The controller is looked up anew by id instead of through the earlier pointer.
            const QPoint moved = PinWindowController::openControllers().value(id)->window()->pos();
            QVERIFY(moved != windowBefore);
        }
        QVERIFY(f_->store.entry(id)); // closing keeps the pin in the library
    }

    // One notch is an angle of 120 and changes the size by a tenth of the 200 x 100 image: 220 x
    // 110 inwards, 180 x 90 outwards. Where pixels are given they count instead of the angle: 20
    // pixels add 20 percent, giving 240 x 120, though an angle of 40 is only a third of a notch.
    void wheelZoomsAroundTheCentre_data() {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<QPoint>("pixels");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("one notch in") << QPoint(0, 120) << QPoint() << QSize(220, 110);
        QTest::newRow("one notch out") << QPoint(0, -120) << QPoint() << QSize(180, 90);
        QTest::newRow("touchpad pixels") << QPoint(0, 40) << QPoint(0, 20) << QSize(240, 120);
        QTest::newRow("horizontal scroll does nothing")
            << QPoint(120, 0) << QPoint() << QSize(200, 100);
    }
    void wheelZoomsAroundTheCentre() {
        QFETCH(QPoint, angle);
        QFETCH(QPoint, pixels);
        QFETCH(QSize, expected);
        PinWindowController* pin = f_->pin(PinFixture::image(200, 100));
        QVERIFY(pin);
        const QPoint centre = pin->window()->geometry().center();
        // The event lies at (10, 10), far from the middle, to tell the two possible anchors apart:
        // growing by a tenth around that point would shift the centre by about 9 pixels across and
        // 4 down, beyond the tolerance of 2 below.
        QWheelEvent wheel(QPointF(10, 10), QPointF(pin->view()->mapToGlobal(QPoint(10, 10))),
                          pixels, angle, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(pin->view(), &wheel);
        QCOMPARE(pin->window()->size(), expected);
        QVERIFY((pin->window()->geometry().center() - centre).manhattanLength() <= 2);
    }

    void closingPrunesTheLibrary() {
        f_->defaults.setValue(QStringLiteral("pinLibraryLimit"), 10);
        QList<QUuid> closed;
        // Entries added straight to the store have no window, so they count as closed pins and
        // fill the limit of 10 exactly.
        for (int i = 0; i < 10; ++i)
            closed.append(f_->store.add(PinFixture::image(10, 10), 1.0).value().id);
        PinWindowController* pin = f_->pin(PinFixture::image(30, 30));
        QVERIFY(pin);
        QCOMPARE(f_->store.entries().size(), 11); // open pins never count
        const int posts = notificationsDuring([&] {
            // Closing turns the open pin into an eleventh closed one, so the oldest entry,
            // closed.first(), has to go. The deferred deletions run inside the counted stretch, so
            // posts made during them are included.
            pin->closeWindow();
            flushDeletes();
        });
        QCOMPARE(f_->store.entries().size(), 10);
        QVERIFY(!f_->store.entry(closed.first()));
        QVERIFY(posts >= 2); // the prune and the closing
        QVERIFY(PinWindowController::openControllers().isEmpty());
    }

    // Pinned from the same place, pins once stacked exactly and hid each other.
    void pinsFromOnePlaceDoNotHideEachOther() {
        QList<QPoint> origins;
        for (int i = 0; i < 3; ++i) {
            PinWindowController* pin = f_->pin(PinFixture::image(200, 100));
            QVERIFY(pin);
            // Compared with every earlier pin, not just the last, so a third pin may not return to
            // the first one's place.
            QVERIFY(!origins.contains(pin->window()->geometry().topLeft()));
            origins.append(pin->window()->geometry().topLeft());
        }
    }

    void aLowerLimitPrunesAtOnce() {
        QList<QUuid> closed;
        for (int i = 0; i < 30; ++i)
            closed.append(f_->store.add(PinFixture::image(10, 10), 1.0).value().id);
        PinWindowController* pin = f_->pin(PinFixture::image(30, 30));
        QVERIFY(pin);
        f_->defaults.setValue(QStringLiteral("pinLibraryLimit"), 10);
        // Changing the preference is followed by this explicit call: of 30 closed pins the 20
        // oldest go, so the first is missing and the last remains, and the open pin makes 11.
        const int posts = notificationsDuring([] { PinWindowController::applyLibraryLimit(); });
        QCOMPARE(f_->store.entries().size(), 11); // the open pin stays and does not count
        QVERIFY(f_->store.entry(pin->id()));
        QVERIFY(!f_->store.entry(closed.first()));
        QVERIFY(f_->store.entry(closed.last()));
        QVERIFY(posts >= 1); // the library window shows the shorter list
    }

    void replacingTheImageKeepsZoomAndCentre() {
        PinWindowController* pin = f_->pin(PinFixture::image(200, 100));
        QVERIFY(pin);
        // A 200 x 100 image in a 400 x 200 window is at zoom 2, with its centre at (300, 200).
        pin->window()->setGeometry(QRect(100, 100, 400, 200)); // zoom 2
        const QImage next = PinFixture::image(50, 80, Qt::red);
        QVERIFY(!PinWindowController::updateImage(pin->id(), next));
        // At zoom 2 the 50 x 80 image takes 100 x 160; around (300, 200) that starts at 300 - 50 =
        // 250 and 200 - 80 = 120.
        QCOMPARE(pin->window()->geometry(), QRect(250, 120, 100, 160));
        QCOMPARE(pin->image(), next);
        QCOMPARE(pin->view()->image(), next);
        QCOMPARE(f_->store.entry(pin->id())->pixelWidth, 50);
    }
};

// The class is declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(PinWindowsTest)
#include "tst_pin_windows.moc"
