// The overlay and the keyboard on the X server: the keys are taken without the window manager
// and given back whichever way the overlay goes, typing reaches what is shown over it, and our
// own windows that come up meanwhile show over it.
#include "OverlayX11Fixture.h"
#include "capture/ScreenCaptureService.h"
#include "capture/SelectionOverlayController.h"
#include "editor/options/ColorChipButton.h"
#include "editor/options/ColorGrid.h"
#include "support/ForeignWindow.h"
#include "support/KeyboardGrabProbe.h"
#include "support/SelectionFixture.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <stdexcept>

using namespace SelectionFixture;
using namespace OverlayX11Fixture;

// Shows the overlay, waits until it holds the keyboard, makes it dormant as the in-place editor
// does, and puts a text box on it; null when the overlay never took the keyboard.
QLineEdit* showDormantOverlayWithTextBox(SelectionOverlayController& controller) {
    controller.show(*QGuiApplication::primaryScreen(), flatImage(QSize(1920, 2160), Qt::darkCyan),
                    [](const SelectionAction&) {});
    if (!QTest::qWaitForWindowActive(controller.window()))
        return nullptr;
    if (!QTest::qWaitFor([&controller] { return controller.holdsKeyboard(); }))
        return nullptr;
    controller.makeDormant();
    auto* box = new QLineEdit(controller.window());
    box->setGeometry(200, 200, 300, 30);
    box->show();
    return box;
}

class OverlayKeysX11Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keyboardIsGivenBackAfterEveryWayOut_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"escape key dismisses", "receiver throws", "dormant then dismissed",
                                "ordered out, back, then dismissed", "controller destroyed"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void keyboardIsGivenBackAfterEveryWayOut() {
        QFETCH(QString, way);
        QVERIFY(!keyboardGrabbedByAnotherClient());
        auto controller = std::make_unique<SelectionOverlayController>(
            [] { return QtFuture::makeReadyFuture(QList<WindowInfo>{}); });
        const bool throws = way == "receiver throws";
        int reports = 0;
        controller->show(*QGuiApplication::primaryScreen(),
                         flatImage(QSize(1920, 2160), Qt::darkCyan), [&](const SelectionAction&) {
                             ++reports;
                             if (throws)
                                 throw std::runtime_error("handler failed");
                             controller->dismiss();
                         });
        QTRY_VERIFY(controller->holdsKeyboard());
        QVERIFY(keyboardGrabbedByAnotherClient());

        if (way == "escape key dismisses") {
            // A real key press from the server, wherever the focus was.
            QVERIFY(runTool(QStringLiteral("xdotool"),
                            {QStringLiteral("key"), QStringLiteral("Escape")}));
            QTRY_COMPARE(reports, 1);
        } else if (throws) {
            drag(controller->view(), {{10, 10}, {200, 200}});
            QVERIFY_THROWS_EXCEPTION(
                std::runtime_error,
                controller->view()->toolbar()->actionClicked(toRaw(ModernToolbarAction::check)));
        } else if (way == "ordered out, back, then dismissed") {
            controller->orderOut();
            QTRY_VERIFY(!keyboardGrabbedByAnotherClient());
            controller->restore();
            QTRY_VERIFY(controller->holdsKeyboard());
            QVERIFY(keyboardGrabbedByAnotherClient());
            QVERIFY(controller->window()->isVisible());
            controller->dismiss();
        } else if (way == "dormant then dismissed") {
            controller->makeDormant();
            QVERIFY(controller->holdsKeyboard());
            controller->dismiss();
        } else {
            controller.reset();
        }
        QTRY_VERIFY(!keyboardGrabbedByAnotherClient());
    }

    // The overlay takes the keys from the user's window without the window manager (which
    // would frame, place and map it first) and gives them back when it goes, so the user
    // types on where they were.
    void keysGoBackToTheUsersWindow_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape key") << true;
        QTest::newRow("dismissed") << false;
    }
    void keysGoBackToTheUsersWindow() {
        QFETCH(bool, escape);
        const ForeignWindow user(QStringLiteral("vistrel-user"), QRect(2000, 100, 400, 300));
        QVERIFY(user.id() != 0);
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(user.id())}));
        QTRY_COMPARE(keyboardFocus(), user.id());

        SelectionOverlayController controller(
            [] { return QtFuture::makeReadyFuture(QList<WindowInfo>{}); });
        int cancels = 0;
        controller.show(*QGuiApplication::primaryScreen(),
                        flatImage(QSize(1920, 2160), Qt::darkCyan),
                        [&](const SelectionAction& action) {
                            cancels += action.kind == SelectionAction::Kind::cancel ? 1 : 0;
                            controller.dismiss();
                        });
        QVERIFY(QTest::qWaitForWindowActive(controller.window()));
        QTRY_VERIFY(controller.holdsKeyboard());
        QVERIFY(controller.window()->windowHandle()->flags() & Qt::X11BypassWindowManagerHint);
        QCOMPARE(controller.window()->geometry(), QRect(0, 0, 1920, 2160));

        if (escape) {
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
            QTRY_COMPARE(cancels, 1);
        } else {
            controller.dismiss();
        }
        QTRY_VERIFY(!keyboardGrabbedByAnotherClient());
        QTRY_COMPARE(keyboardFocus(), user.id());
    }

    // Over the dormant overlay the in-place editor's text box takes what the user types from
    // the real keyboard, Return included, though no window manager gave the overlay the focus.
    void typingReachesATextBoxOnTheDormantOverlay() {
        SelectionOverlayController controller(
            [] { return QtFuture::makeReadyFuture(QList<WindowInfo>{}); });
        QLineEdit* box = showDormantOverlayWithTextBox(controller);
        QVERIFY(box);
        box->setFocus();
        int returns = 0;
        connect(box, &QLineEdit::returnPressed, box, [&] { ++returns; });
        QTRY_VERIFY(box->hasFocus());

        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("Hello world")}));
        QTRY_COMPARE(box->text(), QStringLiteral("Hello world"));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(returns, 1);
        controller.dismiss();
    }

    // The in-place editor's colour dialog, opened from the colour chip's popup and closed
    // again: the keys come back to the editor's text box on the overlay, not to the desktop.
    void keysComeBackAfterTheColourDialogCloses() {
        SelectionOverlayController controller(
            [] { return QtFuture::makeReadyFuture(QList<WindowInfo>{}); });
        QLineEdit* box = showDormantOverlayWithTextBox(controller);
        QVERIFY(box);
        auto* chip = new ColorChipButton(controller.window());
        chip->setGeometry(600, 200, 30, 30);
        chip->show();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());

        const QPoint chipCentre = chip->mapToGlobal(chip->rect().center());
        QVERIFY(xdotool({"mousemove", QString::number(chipCentre.x()),
                         QString::number(chipCentre.y()), "click", "1"}));
        QTRY_VERIFY(chip->popover() && chip->popover()->isVisible());
        QToolButton* custom = chip->popover()->cells().constLast();
        QVERIFY(QTest::qWaitForWindowExposed(chip->popover()));
        const QPoint customCentre = custom->mapToGlobal(custom->rect().center());
        QVERIFY(xdotool({"mousemove", QString::number(customCentre.x()),
                         QString::number(customCentre.y()), "click", "1"}));
        QColorDialog& dialog = ColorGrid::sharedColorDialog();
        QTRY_VERIFY(dialog.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The first click beside the popup closes it, the next one reaches the dialog.
        const QPoint inDialog = dialog.mapToGlobal(QPoint(dialog.width() / 2, 10));
        QVERIFY(xdotool({"mousemove", QString::number(inDialog.x()), QString::number(inDialog.y()),
                         "click", "1"}));
        QTRY_VERIFY(!chip->popover() || !chip->popover()->isVisible());
        QVERIFY(xdotool({"click", "1"}));
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        QVERIFY(xdotool({"key", "Escape"}));
        QTRY_VERIFY(!dialog.isVisible());
        // The overlay takes the focus back once the dialog has gone, and the keyboard with it.
        QTRY_VERIFY(controller.window()->isActiveWindow());
        QTRY_VERIFY(controller.holdsKeyboard());
        QVERIFY(xdotool({"type", "abc"}));
        QTRY_COMPARE(box->text(), QStringLiteral("abc"));
        QVERIFY(controller.holdsKeyboard());
        controller.dismiss();
    }

    // Another window of ours that comes up and takes the focus during a capture (the settings,
    // asked for from the command line) gives it back: Escape still ends the capture.
    void otherWindowsOfOursLeaveTheKeysToTheCapture() {
        SelectionOverlayController controller(
            [] { return QtFuture::makeReadyFuture(QList<WindowInfo>{}); });
        int cancels = 0;
        controller.show(*QGuiApplication::primaryScreen(),
                        flatImage(QSize(1920, 2160), Qt::darkCyan),
                        [&](const SelectionAction& action) {
                            cancels += action.kind == SelectionAction::Kind::cancel ? 1 : 0;
                        });
        QVERIFY(QTest::qWaitForWindowActive(controller.window()));
        QTRY_VERIFY(controller.holdsKeyboard());

        QLineEdit settings;
        settings.setGeometry(300, 300, 300, 30);
        bool settingsHadFocus = false;
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, &settings, [&](QWindow* window) {
            settingsHadFocus = settingsHadFocus || window == settings.windowHandle();
        });
        settings.show();
        settings.activateWindow();
        QTRY_VERIFY(settingsHadFocus);
        QTRY_VERIFY(controller.window()->isActiveWindow());
        QVERIFY(xdotool({"type", "x"}));
        QVERIFY(xdotool({"key", "Escape"}));
        QTRY_COMPARE(cancels, 1);
        QCOMPARE(settings.text(), QString());
        controller.dismiss();
    }

    // A window of ours that comes up while the overlay is there (the in-place editor's colour
    // dialog, a menu or popup made before the capture) shows over it, not hidden under it.
    void windowsShownMeanwhileComeUpOverTheOverlay_data() {
        QTest::addColumn<int>("flags");
        QTest::newRow("managed dialog") << int(Qt::Window | Qt::WindowStaysOnTopHint);
        QTest::newRow("popup made before") << int(Qt::Popup);
    }
    void windowsShownMeanwhileComeUpOverTheOverlay() {
        QFETCH(int, flags);
        QWidget later(nullptr, Qt::WindowFlags(flags));
        later.setAutoFillBackground(true);
        QPalette palette = later.palette();
        palette.setColor(QPalette::Window, QColor(250, 0, 250));
        later.setPalette(palette);
        later.setGeometry(300, 300, 200, 150);
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        later.hide();

        SelectionOverlayController controller(
            [] { return QtFuture::makeReadyFuture(QList<WindowInfo>{}); });
        controller.show(*QGuiApplication::primaryScreen(),
                        flatImage(QSize(1920, 2160), QColor(0, 0, 200)),
                        [](const SelectionAction&) {});
        QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
        const ScreenCaptureService service;
        const auto shown = [&](QPoint p) {
            const CaptureResult<QImage> shot =
                service.captureDisplay(DisplayInfo{0, {}, QRect(p, QSize(1, 1)), true}).result();
            return shot.hasValue() ? QColor(shot.value().pixel(0, 0)) : QColor();
        };
        QTRY_VERIFY(near(shown({400, 370}), QColor(0, 0, 110)));

        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        QTRY_VERIFY(near(shown({400, 370}), QColor(250, 0, 250)));
        QVERIFY(near(shown({1000, 1000}), QColor(0, 0, 110)));
        later.hide();
        controller.dismiss();
    }
};

int main(int argc, char** argv) {
    return runOnTwoMonitors<OverlayKeysX11Test>(argc, argv);
}

#include "tst_overlay_keys_x11.moc"
