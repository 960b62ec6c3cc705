// A real pointer (xdotool through XTEST) on a real pin window under the test session's window
// manager: the drag is the window manager's own move.
#include "pins/PinFixture.h"
#include "pins/PinWindow.h"

#include <QProcess>
#include <QTest>

namespace {

bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool movePointer(QPoint global) {
    return xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())});
}

} // namespace

class PinWindowX11Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PinFixture> f_;

    PinWindowController* openPin() {
        PinWindowController* pin = f_->pin(PinFixture::image(300, 200, Qt::darkGreen));
        if (pin && !QTest::qWaitForWindowExposed(pin->window()))
            return nullptr;
        return pin;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY")); }
    void init() {
        f_ = std::make_unique<PinFixture>();
        f_->defaults.setValue(QStringLiteral("pinAlwaysOnTop"), true);
        QVERIFY(movePointer({400, 300}));
    }
    void cleanup() { f_.reset(); }

    void dragMovesTheWindowAndOpensNothing() {
        PinWindowController* pin = openPin();
        QVERIFY(pin);
        const QRect before = pin->window()->frameGeometry();
        const QPoint grab = before.center();
        QVERIFY(movePointer(grab));
        QVERIFY(xdotool({"mousedown", "1"}));
        for (int step = 1; step <= 8; ++step) {
            QTest::qWait(20);
            QVERIFY(movePointer(grab + QPoint(10 * step, 6 * step)));
        }
        QVERIFY(xdotool({"mouseup", "1"}));
        QTRY_VERIFY(
            (pin->window()->frameGeometry().topLeft() - before.topLeft()).manhattanLength() > 40);
        QTest::qWait(200);
        QVERIFY(f_->editorOpened.isEmpty());
        QVERIFY(PinWindowController::openControllers().contains(pin->id()));
    }

    void clickOpensTheEditorAndDoubleClickCloses() {
        PinWindowController* pin = openPin();
        QVERIFY(pin);
        const QUuid id = pin->id();
        QVERIFY(movePointer(pin->window()->frameGeometry().center()));
        QVERIFY(xdotool({"click", "1"}));
        QTRY_COMPARE(f_->editorOpened.size(), 1);
        QCOMPARE(f_->editorOpened.first().first, id);

        QVERIFY(xdotool({"click", "--repeat", "2", "--delay", "30", "1"}));
        QTRY_VERIFY(!PinWindowController::openControllers().contains(id));
        QTest::qWait(200);
        QCOMPARE(f_->editorOpened.size(), 1);
    }
};

QTEST_MAIN(PinWindowX11Test)
#include "tst_pin_window_x11.moc"
