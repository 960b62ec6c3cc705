/*
 * Runs the selection overlay as real widgets: a controller shows a window holding a view, and
 * mouse and key events sent to that view come back as actions through the callback given to
 * show(). The tests follow an overlay through its states, from shown to dormant to dismissed, and
 * check which keys and reports get through in each. Others cover the keeper that holds a hidden
 * window for reuse, and who owns that window at which time. QPointer watches objects whose
 * deletion may wait for the event loop.
 */
#include "capture/OverlayWindow.h"
#include "capture/OverlayWindowKeeper.h"
#include "capture/SelectionOverlayController.h"
#include "support/EarlierEvents.h"
#include "support/SelectionFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPromise>
#include <QScreen>
#include <QTest>

using namespace SelectionFixture;

namespace {

// Holds back the window list until the test lets it arrive.
struct PendingWindowList {
    // Shared because source() hands a second reference to the lambda, which may outlive this
    // struct.
    std::shared_ptr<QPromise<QList<WindowInfo>>> promise =
        std::make_shared<QPromise<QList<WindowInfo>>>();

    SelectionOverlayController::WindowList source() {
        return [promise = promise] {
            // Runs when the controller asks for the list, so arrive() must come after that. One
            // promise serves one request.
            promise->start();
            return promise->future();
        };
    }
    void arrive(const QList<WindowInfo>& windows) {
        promise->addResult(windows);
        promise->finish();
    }
};

// Shows an overlay on construction and collects what it reports. The callback holds this, so an
// instance must stay where it was built; a test that has to end one early keeps it in a
// unique_ptr.
struct OverlayUnderTest {
    explicit OverlayUnderTest(SelectionOverlayController::WindowList windowList = {},
                              std::shared_ptr<OverlayWindowKeeper> windows = nullptr) {
        // Tests that don't care about windows get an empty list that is ready at once.
        if (!windowList)
            windowList = [] { return QtFuture::makeReadyFuture(QList<WindowInfo>{}); };
        controller =
            std::make_unique<SelectionOverlayController>(std::move(windowList), std::move(windows));
        controller->show(*QGuiApplication::primaryScreen(), quadrantScreenshot(),
                         [this](const SelectionAction& action) { reported.append(action); });
    }
    std::unique_ptr<SelectionOverlayController> controller;
    QList<SelectionAction> reported;

    [[nodiscard]] SelectionView* view() const { return controller->view(); }
};

} // namespace

class SelectionOverlayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void coversTheScreenWithTheView() {
        OverlayUnderTest t;
        OverlayWindow* window = t.controller->window();
        QVERIFY(window && t.view());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(window->geometry(), screen);
        QCOMPARE(t.view()->geometry(), QRect(QPoint(0, 0), screen.size()));
        // The view works in its own coordinates, starting at (0, 0) wherever the screen lies on
        // the desktop.
        QCOMPARE(t.view()->interaction().bounds(), QRectF(QPointF(0, 0), screen.size()));
    }

    void windowListArrivesLaterAndOnlyWhileUp() {
        PendingWindowList list;
        OverlayUnderTest t(list.source());
        QVERIFY(t.view()->windows().isEmpty());
        list.arrive({window(7, QRect(100, 100, 300, 200))});
        QTRY_COMPARE(t.view()->windows().size(), 1);
        QCOMPARE(t.view()->windows().first().id, 7u);

        PendingWindowList late;
        OverlayUnderTest dismissed(late.source());
        // Taken before dismiss(), after which the controller no longer returns the view.
        QPointer<SelectionView> view = dismissed.view();
        dismissed.controller->dismiss();
        late.arrive({window(7, QRect(100, 100, 300, 200))});
        // Waiting here also turns the event loop, so the late list has a chance to be delivered
        // while the view goes away. It must not bring a view back.
        QTRY_VERIFY(!view);
        QVERIFY(!dismissed.controller->view());
    }

    void escapeAndReturnReachTheReceiverFirst() {
        OverlayUnderTest t;
        // A key monitor that swallowed Return without a selection would starve the view.
        QTest::keyClick(t.view(), Qt::Key_Return);
        QVERIFY(t.reported.isEmpty());
        QTest::keyClick(t.view(), Qt::Key_Escape);
        QCOMPARE(t.reported, QList{SelectionAction::cancel()});

        t.reported.clear();
        // Both end pixels belong to the selection: 109 - 10 + 1 = 100 wide and 59 - 10 + 1 = 50
        // high.
        drag(t.view(), {{10, 10}, {109, 59}});
        QTest::keyClick(t.view(), Qt::Key_Return);
        QCOMPARE(t.reported, (QList{SelectionAction::withRect(SelectionAction::Kind::check,
                                                              QRectF(10, 10, 100, 50))}));
    }

    void keysOfOtherWindowsPassUntouched() {
        OverlayUnderTest t;
        QLineEdit other;
        other.show();
        // The overlay is still up, so whatever it does to catch keys must look at which window
        // they are meant for.
        QTest::keyClick(&other, Qt::Key_Escape);
        QTest::keyClicks(&other, QStringLiteral("ab"));
        QVERIFY(t.reported.isEmpty());
        QCOMPARE(other.text(), QStringLiteral("ab"));
    }

    void dormantOverlayPassesNothingOnAndLeavesKeysToTheEditor() {
        OverlayUnderTest t;
        // A finished selection comes first, so that there is something the toolbar and keys could
        // report.
        drag(t.view(), {{10, 10}, {109, 59}});
        t.controller->makeDormant();
        QVERIFY(t.controller->isDormant() && t.view()->isDormant());
        QVERIFY(!t.view()->toolbar()->isVisible());

        // What the view would still report is dropped.
        t.view()->toolbar()->actionClicked(toRaw(ModernToolbarAction::check));
        // Emitting the toolbar's signals directly gets round its being hidden, so it is the
        // dormant state that has to stop the report.
        t.view()->toolbar()->toolClicked(toRaw(EditorCanvasTool::text));
        QTest::keyClick(t.view(), Qt::Key_Escape);

        // A widget of the in-place editor in the same window gets Escape and Return itself.
        auto* editorField = new QLineEdit(t.controller->window());
        int editorKeys = 0;
        QObject::connect(editorField, &QLineEdit::returnPressed, [&] { ++editorKeys; });
        // The field is a child of the overlay window but not of the view. Matching keys by window
        // alone would take them from the editor.
        QTest::keyClick(editorField, Qt::Key_Return);
        QTest::keyClick(editorField, Qt::Key_Escape);
        QCOMPARE(editorKeys, 1);
        QVERIFY(t.reported.isEmpty());
    }

    void dismissRemovesTheWindowAndMayBeRepeated() {
        OverlayUnderTest t;
        t.controller->makeDormant();
        QPointer<OverlayWindow> window = t.controller->window();
        t.controller->dismiss();
        // The controller lets go of the window at once, and the window is hidden at once; its
        // deletion may come later, hence the waiting check further down.
        QVERIFY(!t.controller->window() && !t.controller->view());
        QVERIFY(!window->isVisible());
        // The second call comes while the window may still be waiting for deletion.
        t.controller->dismiss();
        QTRY_VERIFY(!window);
        QVERIFY(t.controller->isDormant());
        // The key monitor is gone too.
        QLineEdit other;
        QTest::keyClick(&other, Qt::Key_Escape);
        QVERIFY(t.reported.isEmpty());
    }

    // The next capture paints into the window the last one used, and finds nothing of it left:
    // neither its view nor what an in-place editor put there, even when it follows before the
    // event loop has turned.
    void keptWindowServesTheNextCaptureEmptied_data() {
        QTest::addColumn<bool>("eventLoopTurns");
        QTest::newRow("later") << true;
        QTest::newRow("at once") << false;
    }
    // Two captures share one keeper. The first leaves a view and an editor field in the window;
    // the second must get the same window with both gone, while the first controller is still
    // alive.
    void keptWindowServesTheNextCaptureEmptied() {
        QFETCH(bool, eventLoopTurns);
        const auto windows = std::make_shared<OverlayWindowKeeper>();
        auto first =
            std::make_unique<OverlayUnderTest>(SelectionOverlayController::WindowList{}, windows);
        QPointer<OverlayWindow> window = first->controller->window();
        QPointer<SelectionView> firstView = first->view();
        // Stands for what an in-place editor leaves behind, parented to the window itself and so
        // not removed along with the view.
        QPointer<QLineEdit> editorField = new QLineEdit(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::keyClick(firstView, Qt::Key_Escape);
        QCOMPARE(first->reported, QList{SelectionAction::cancel()});
        first->controller->dismiss();
        // With a keeper, dismissing hides the window and keeps it.
        QVERIFY(window && !window->isVisible());
        if (eventLoopTurns)
            QTRY_VERIFY(!firstView && !editorField);

        OverlayUnderTest second(SelectionOverlayController::WindowList{}, windows);
        QCOMPARE(second.controller->window(), window.data());
        // Checked without waiting: in the row "at once" no events have run since dismiss(), so
        // leftovers must be deleted outright by now, not merely scheduled for it.
        QVERIFY(!firstView && !editorField);
        QCOMPARE(window->children(), QObjectList{second.view()});
        QCOMPARE(window->backdrop(), second.view());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->geometry(), QGuiApplication::primaryScreen()->geometry());

        // Keys reach the new capture only; the old controller reports nothing more.
        QTest::keyClick(second.view(), Qt::Key_Escape);
        QCOMPARE(second.reported, QList{SelectionAction::cancel()});
        // Still just the Escape from before: a key handler left over from the first controller
        // would have made this 2.
        QCOMPARE(first->reported.size(), 1);
        // Destroying the old controller must not take along the window that now serves the second.
        first.reset();
        QVERIFY(window && second.controller->window() == window);
    }

    // The kept window goes once its lifetime has passed without a capture, and stays while
    // captures keep taking it.
    void keptWindowGoesAfterItsLifetime() {
        using namespace std::chrono_literals;
        OverlayWindowKeeper windows(100ms);
        QPointer<OverlayWindow> window = windows.take();
        // Giving the window back starts its lifetime.
        windows.giveBack(window);
        // Taking it again must stop that countdown; otherwise the window would be deleted while in
        // use, which the next two checks would show.
        QCOMPARE(windows.take(), window.data());
        QVERIFY(earlierTimersHaveFired(100ms));
        QVERIFY(window);
        windows.giveBack(window);
        QTRY_VERIFY(!window);
        // A taken window belongs to the taker, so the test deletes this one itself. With none
        // kept, take() has to make a new one.
        const std::unique_ptr<OverlayWindow> fresh(windows.take());
        QVERIFY(fresh);
    }

    // The window made at start for the first capture goes after the same lifetime when no
    // capture comes, and stays when one takes it in time.
    void preparedWindowGoesAfterItsLifetime() {
        using namespace std::chrono_literals;
        // Looks through the application's top-level widgets, since nothing has been taken yet that
        // a QPointer could watch. An overlay left by an earlier test would be counted too.
        const auto overlayWindows = [] {
            qsizetype count = 0;
            for (QWidget* widget : QApplication::topLevelWidgets())
                count += qobject_cast<OverlayWindow*>(widget) ? 1 : 0;
            return count;
        };
        {
            // The inner scope ends this keeper before the second half starts with its own.
            OverlayWindowKeeper windows(100ms);
            windows.prepare();
            QCOMPARE(overlayWindows(), 1);
            QTRY_COMPARE(overlayWindows(), 0);
        }
        OverlayWindowKeeper windows(100ms);
        windows.prepare();
        // Taken before the 100 ms are over, so the window must still exist once they have passed.
        const std::unique_ptr<OverlayWindow> taken(windows.take());
        QVERIFY(earlierTimersHaveFired(100ms));
        QCOMPARE(overlayWindows(), 1);
    }

    // The callback runs inside the toolbar's signal, with the view still on the call stack.
    // Deleting the view right there would return into a destroyed object, so dismiss() has to
    // leave that for later.
    void receiverMayDismissFromInsideItsCallback() {
        std::unique_ptr<SelectionOverlayController> controller =
            std::make_unique<SelectionOverlayController>(
                [] { return QtFuture::makeReadyFuture(QList<WindowInfo>{}); });
        int calls = 0;
        controller->show(*QGuiApplication::primaryScreen(), quadrantScreenshot(),
                         [&](const SelectionAction&) {
                             ++calls;
                             controller->dismiss();
                         });
        QPointer<SelectionView> view = controller->view();
        drag(view, {{10, 10}, {110, 60}});
        view->toolbar()->actionClicked(toRaw(ModernToolbarAction::pin));
        // The callback has already run when the signal returns, and dismissing from within it
        // caused no second report.
        QCOMPARE(calls, 1);
        QTRY_VERIFY(!view);
    }
};

QTEST_MAIN(SelectionOverlayTest)
#include "tst_selection_overlay.moc"
