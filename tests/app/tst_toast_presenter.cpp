#include "app/hud/Toast.h"
#include "app/hud/ToastPanel.h"
#include "app/hud/ToastPresenter.h"
#include "app/hud/ToastSpinner.h"
#include "support/DesktopTools.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// Short enough for a quick test, long enough that event-loop delays under the sanitizers stay
// well inside each phase.
constexpr ToastTiming quick{40ms, 1000ms, 80ms};
// Long enough that a second message shown halfway through the first one's time is plainly
// seen to keep its own, even when the machine is slow to run the test's turns.
constexpr ToastTiming slow{40ms, 3000ms, 80ms};

// Notes the moment a panel's opacity first falls below full once it has reached it (the
// fade-out's start). It looks often, and a late look only makes that moment later.
class FadeOutWatch : public QObject {
public:
    FadeOutWatch(const ToastPanel& panel, const QElapsedTimer& clock)
        : panel_(&panel)
        , clock_(clock) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!panel_)
                return;
            if (panel_->windowOpacity() == 1.0)
                seenFull_ = true;
            else if (seenFull_ && fadeOutAt_ < 0)
                fadeOutAt_ = clock_.elapsed();
        });
        timer_.start();
    }
    [[nodiscard]] qint64 fadeOutAt() const { return fadeOutAt_; }

private:
    QPointer<const ToastPanel> panel_;
    const QElapsedTimer& clock_;
    QTimer timer_;
    bool seenFull_ = false;
    qint64 fadeOutAt_ = -1;
};

} // namespace

class ToastPresenterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toastFadesInStaysThenFadesOut() {
        ToastPresenter presenter(quick, true);
        QElapsedTimer clock;
        clock.start();
        presenter.showToast(QStringLiteral("已复制到剪贴板"));
        QPointer<ToastPanel> panel = presenter.currentToast();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->message(), QStringLiteral("已复制到剪贴板"));
        QVERIFY(!panel->findChild<ToastSpinner*>());
        const FadeOutWatch watch(*panel, clock);
        QTRY_COMPARE_WITH_TIMEOUT(panel->windowOpacity(), 1.0, 5000);

        QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), 10000);
        // It stayed at full opacity for its time: timers may fire a little early, never by a
        // tenth.
        QVERIFY2(watch.fadeOutAt() >= 900, qPrintable(QString::number(watch.fadeOutAt())));
        QVERIFY(clock.elapsed() >= 900);
        QCOMPARE(panel->windowOpacity(), 0.0);            // it faded out before it went
        QCOMPARE(presenter.currentToast(), panel.data()); // kept until the next one
    }

    void newToastReplacesTheOldOneAtOnceAndRestartsTheTime() {
        ToastPresenter presenter(slow, true);
        QElapsedTimer firstShown;
        firstShown.start();
        presenter.showToast(QStringLiteral("第一条"));
        QPointer<ToastPanel> first = presenter.currentToast();
        // Halfway through the first one's time, which would end 1.5 s after the second shows.
        QTRY_VERIFY_WITH_TIMEOUT(firstShown.elapsed() >= 1500, 10000);
        QElapsedTimer clock;
        clock.start();
        presenter.showToast(QStringLiteral("第二条"));
        QPointer<ToastPanel> second = presenter.currentToast();
        QVERIFY(first != second);
        QVERIFY(!first || !first->isVisible()); // gone at once, no fade
        QTRY_VERIFY(!first);                    // and released

        // The second keeps its whole time, well past where the first one's would have ended.
        const FadeOutWatch watch(*second, clock);
        QTRY_VERIFY_WITH_TIMEOUT(!second->isVisible(), 15000);
        QVERIFY2(watch.fadeOutAt() >= 2700, qPrintable(QString::number(watch.fadeOutAt())));
        QVERIFY(clock.elapsed() >= 2700);
    }

    void aLastingMessageAndAConfirmationBothShow_data() {
        QTest::addColumn<bool>("problemFirst");
        QTest::newRow("the problem in the same turn") << true;
        // The history reports once the copy's PNG is made, while "copied" is on screen.
        QTest::newRow("the problem while the confirmation shows") << false;
    }

    // A problem reported on the way ("history unusable") and the confirmation ("copied"): the
    // user sees both, the confirmation first, whichever came first.
    void aLastingMessageAndAConfirmationBothShow() {
        QFETCH(bool, problemFirst);
        ToastPresenter presenter(quick, false);
        if (problemFirst)
            presenter.showLastingToast(QStringLiteral("截图历史不可用"));
        presenter.showToast(QStringLiteral("已复制到剪贴板"));
        if (!problemFirst)
            presenter.showLastingToast(QStringLiteral("截图历史不可用"));
        QCOMPARE(presenter.currentToast()->message(), QStringLiteral("已复制到剪贴板"));
        QVERIFY(presenter.currentToast()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(presenter.currentToast() && presenter.currentToast()->message() ==
                                                                 QStringLiteral("截图历史不可用"),
                                 5000);
        QPointer<ToastPanel> again = presenter.currentToast();
        QVERIFY(again->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!again->isVisible(), 5000); // then it goes for good
        QCOMPARE(presenter.currentToast(), again.data());
    }

    void withoutCompositorShowsAndHidesAtOnce() {
        ToastPresenter presenter(quick, false);
        presenter.showToast(QStringLiteral("已保存"));
        QPointer<ToastPanel> panel = presenter.currentToast();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->windowOpacity(), 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), 3000);
        QCOMPARE(panel->windowOpacity(), 1.0); // hidden, never faded
    }

    // A job's memory is given back again once its last message has gone, when nothing else
    // is on screen: not while a progress message stays, not for a message replaced by another.
    void allGoneOnlyWhenNoMessageIsLeft() {
        int gone = 0;
        ToastPresenter presenter(quick, false, [&gone] { ++gone; });
        const QUuid progress = presenter.showProgressToast(QStringLiteral("正在生成录制文件…"));
        presenter.showToast(QStringLiteral("第一条"));
        presenter.showToast(QStringLiteral("已复制到剪贴板"));
        QPointer<ToastPanel> toast = presenter.currentToast();
        QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 3000);
        QCoreApplication::processEvents();
        QCOMPARE(gone, 0);

        presenter.hideProgressToast(progress);
        QCOMPARE(gone, 1);

        presenter.showToast(QStringLiteral("已保存录制文件"));
        toast = presenter.currentToast();
        QTRY_COMPARE_WITH_TIMEOUT(gone, 2, 3000);
        QVERIFY(!toast->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(gone, 2);
    }

    void progressTokens() {
        ToastPresenter presenter(quick, false);
        const QUuid first = presenter.showProgressToast(QStringLiteral("正在识别文字…"));
        QPointer<ToastPanel> firstPanel = presenter.progressPanel();
        QVERIFY(firstPanel->findChild<ToastSpinner*>());
        const QUuid second = presenter.showProgressToast(QStringLiteral("正在检查隐私…"));
        QVERIFY(first != second);
        QVERIFY(!firstPanel || !firstPanel->isVisible());
        QPointer<ToastPanel> secondPanel = presenter.progressPanel();

        presenter.hideProgressToast(first); // a late end of the first operation
        QCOMPARE(presenter.progressPanel(), secondPanel.data());
        QVERIFY(secondPanel->isVisible());

        // Nothing hides it by time: it outlasts a message shown with it whose time is up.
        presenter.showToast(QStringLiteral("已复制到剪贴板"));
        QPointer<ToastPanel> timed = presenter.currentToast();
        QTRY_VERIFY_WITH_TIMEOUT(!timed->isVisible(), 10000);
        QVERIFY(secondPanel->isVisible());

        presenter.hideProgressToast(second);
        QVERIFY(!presenter.progressPanel());
        QVERIFY(!secondPanel || !secondPanel->isVisible());
        presenter.hideProgressToast(second); // again: nothing left to do

        QVERIFY(!presenter.showProgressToast(QStringLiteral("正在识别文字…")).isNull());
        presenter.hideProgressToast(); // without a token: whatever is shown
        QVERIFY(!presenter.progressPanel());
    }

    void toastAndProgressAreIndependent() {
        ToastPresenter presenter(quick, false);
        const QUuid token = presenter.showProgressToast(QStringLiteral("正在识别文字…"));
        presenter.showToast(QStringLiteral("已复制到剪贴板"));
        QVERIFY(presenter.progressPanel()->isVisible());
        QVERIFY(presenter.currentToast()->isVisible());
        presenter.hideProgressToast(token);
        QVERIFY(presenter.currentToast()->isVisible());

        const QUuid again = presenter.showProgressToast(QStringLiteral("正在检查隐私…"));
        QTRY_VERIFY_WITH_TIMEOUT(!presenter.currentToast()->isVisible(), 3000);
        QVERIFY(presenter.progressPanel()->isVisible());
        presenter.hideProgressToast(again);
    }

    void theProgramsMessagesShareOnePresenter() {
        showToast(QStringLiteral("已复制到剪贴板"));
        ToastPresenter& shared = ToastPresenter::shared();
        QVERIFY(shared.currentToast() && shared.currentToast()->isVisible());
        const QUuid token = showProgressToast(QStringLiteral("正在识别文字…"));
        hideProgressToast(QUuid::createUuid());
        QVERIFY(shared.progressPanel() && shared.progressPanel()->isVisible());
        QVERIFY(!token.isNull());

        // The end of the event loop takes both down.
        const QPointer<ToastPanel> toast = shared.currentToast();
        const QPointer<ToastPanel> progress = shared.progressPanel();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QVERIFY(!toast && !progress);

        showToast(QStringLiteral("已保存")); // a new one is there when asked for
        QVERIFY(ToastPresenter::shared().currentToast()->isVisible());
    }

    void aTranslucentPanelCastsAShadow() {
        ToastPresenter presenter(quick, true);
        presenter.showToast(QStringLiteral("已复制到剪贴板"));
        ToastPanel* panel = presenter.currentToast();
        QVERIFY(panel->isTranslucent());
        const QRect body = panel->bodyGeometry().translated(-panel->pos());
        QVERIFY(QRect(QPoint(), panel->size()).contains(body.adjusted(-8, -8, 8, 8)));

        const QImage image = panel->grab().toImage();
        const int x = body.center().x();
        const int below = qAlpha(image.pixel(x, body.bottom() + 4));
        const int above = qAlpha(image.pixel(x, body.top() - 4));
        QVERIFY2(below > 0, "no shadow under the panel");
        QVERIFY2(below > above, "the shadow falls below the panel");
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QVERIFY(qAlpha(image.pixel(body.center())) > below);
    }

    void anOpaquePanelHasNoRoomForAShadow() {
        ToastPresenter presenter(quick, false);
        presenter.showToast(QStringLiteral("已复制到剪贴板"));
        ToastPanel* panel = presenter.currentToast();
        QVERIFY(!panel->isTranslucent());
        QCOMPARE(panel->bodyGeometry(), panel->geometry());
    }

    // A compositor that starts or stops while messages are up: they are drawn again the new
    // way where they were, and the transient one still goes at its time.
    void messagesFollowACompositorThatStartsOrStops() {
        ToastPresenter presenter(quick, false);
        const QUuid token = presenter.showProgressToast(QStringLiteral("正在识别文字…"));
        presenter.showToast(QStringLiteral("已复制到剪贴板"));
        const QPointer<ToastPanel> oldProgress = presenter.progressPanel();
        const QPointer<ToastPanel> oldToast = presenter.currentToast();
        const QRect progressBody = oldProgress->bodyGeometry();
        const QRect toastBody = oldToast->bodyGeometry();

        presenter.setFades(true);
        ToastPanel* progress = presenter.progressPanel();
        ToastPanel* toast = presenter.currentToast();
        QVERIFY(progress != oldProgress && toast != oldToast);
        QTRY_VERIFY(!oldProgress && !oldToast);
        QVERIFY(progress->isTranslucent() && toast->isTranslucent());
        QVERIFY(progress->isVisible() && toast->isVisible());
        QVERIFY(progress->hasSpinner() && !toast->hasSpinner());
        QCOMPARE(progress->message(), QStringLiteral("正在识别文字…"));
        QCOMPARE(progress->bodyGeometry().topLeft(), progressBody.topLeft());
        QCOMPARE(toast->bodyGeometry().topLeft(), toastBody.topLeft());

        QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 3000);
        presenter.setFades(false);
        QVERIFY(!presenter.progressPanel()->isTranslucent());
        QVERIFY(!presenter.currentToast() || !presenter.currentToast()->isVisible());
        presenter.hideProgressToast(token);
        QVERIFY(!presenter.progressPanel());
    }

    void neverTakesFocusAndSitsAtTheAnchor() {
        QWidget window;
        window.setWindowTitle(QStringLiteral("editor"));
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        ToastPresenter presenter(quick, false);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QRectF anchor(available.center().x() - 100, available.center().y() - 50, 200, 100);
        presenter.showToast(QStringLiteral("已复制到剪贴板"), anchor);
        ToastPanel* panel = presenter.currentToast();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        const QPointF centre = QRectF(panel->geometry()).center();
        QVERIFY2((centre - anchor.center()).manhattanLength() <= 1.0,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
        QVERIFY(panel->windowHandle()->flags().testFlags(Qt::WindowDoesNotAcceptFocus |
                                                         Qt::WindowTransparentForInput |
                                                         Qt::WindowStaysOnTopHint));

        // The X server has handled the panel's showing once it answers a later question: the
        // window that is active there is still ours.
        QCOMPARE(toolOutput(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})
                     .trimmed()
                     .toULongLong(),
                 static_cast<qulonglong>(window.winId()));
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(QGuiApplication::focusWindow(), window.windowHandle());
    }
};

QTEST_MAIN(ToastPresenterTest)
#include "tst_toast_presenter.moc"
