// A real pointer (xdotool through XTEST) on a real pin window under the test session's window
// manager: the drag is the window manager's own move.
#include "pins/PinFixture.h"
#include "pins/PinImageView.h"
#include "pins/PinLibraryController.h"
#include "pins/PinWindow.h"
#include "platform/Compositor.h"
#include "platform/ScreenSource.h"
#include "support/DesktopTools.h"
#include "support/EarlierEvents.h"
#include "support/ForeignWindow.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atomNamed(const QByteArray& name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, uint16_t(name.size()), name.constData()),
        nullptr));
    return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window property as the X server holds it, not as Qt remembers it.
QList<uint32_t> propertyOf(const QWidget& window, const QByteArray& name, xcb_atom_t type) {
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        xcb_get_property_reply(connection(),
                               xcb_get_property(connection(), 0, xcb_window_t(window.winId()),
                                                atomNamed(name), type, 0, 64),
                               nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QList<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// Where the window stands in the window manager's stacking, bottom first; -1 when unlisted.
qsizetype stackingIndex(const QWidget& window) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection(),
        xcb_get_property(connection(), 0, root, atomNamed("_NET_CLIENT_LIST_STACKING"),
                         XCB_ATOM_WINDOW, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return -1;
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    const QList<uint32_t> stacking(values, values + xcb_get_property_value_length(reply.get()) / 4);
    return stacking.indexOf(uint32_t(window.winId()));
}

// The pixels of one row of the screen as the X server shows them.
QList<QColor> shownRow(QPoint from, int width) {
    static const std::shared_ptr<ScreenSource> screen = createScreenSource();
    const QImage image = screen->grab(QRect(from, QSize(width, 1))).image;
    QList<QColor> row;
    for (int x = 0; x < image.width(); ++x)
        row.append(QColor(image.pixel(x, 0)));
    return row;
}

int difference(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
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

    // Read back from the X server: on every desktop, and above other windows exactly when the
    // preference says so.
    void desktopAndStackingHintsReachTheServer_data() {
        QTest::addColumn<bool>("alwaysOnTop");
        QTest::newRow("always on top") << true;
        QTest::newRow("ordinary") << false;
    }
    void desktopAndStackingHintsReachTheServer() {
        QFETCH(bool, alwaysOnTop);
        f_->defaults.setValue(QStringLiteral("pinAlwaysOnTop"), alwaysOnTop);
        PinWindowController* pin = openPin();
        QVERIFY(pin);
        QTRY_COMPARE(propertyOf(*pin->window(), "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL),
                     QList<uint32_t>{0xFFFFFFFFu});
        const xcb_atom_t above = atomNamed("_NET_WM_STATE_ABOVE");
        QTRY_COMPARE(propertyOf(*pin->window(), "_NET_WM_STATE", XCB_ATOM_ATOM).contains(above),
                     alwaysOnTop);
    }

    // The library follows its pins to every desktop, shown again after closing too, but stays
    // an ordinary window, so the settings it leads to open over it.
    void theLibraryIsOnEveryDesktopAndNotAbove() {
        PinLibraryController library(f_->store, f_->defaults);
        const xcb_atom_t above = atomNamed("_NET_WM_STATE_ABOVE");
        for (int round = 0; round < 2; ++round) {
            library.showLibrary();
            QVERIFY(QTest::qWaitForWindowExposed(&library));
            QTRY_COMPARE(propertyOf(library, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL),
                         QList<uint32_t>{0xFFFFFFFFu});
            QVERIFY(!propertyOf(library, "_NET_WM_STATE", XCB_ATOM_ATOM).contains(above));
            library.close();
            QTRY_VERIFY(!library.isVisible());
        }
    }

    // While the editor opened on a pin kept on top is open, it stands over the pin; once it
    // is gone, the pin is above ordinary windows again.
    void editorOpenedOnThePinComesUpAboveIt() {
        PinWindowController* pin = openPin();
        QVERIFY(pin);
        const xcb_atom_t above = atomNamed("_NET_WM_STATE_ABOVE");
        QTRY_VERIFY(propertyOf(*pin->window(), "_NET_WM_STATE", XCB_ATOM_ATOM).contains(above));

        auto editor = std::make_unique<QWidget>();
        editor->setGeometry(pin->window()->geometry().adjusted(-40, -40, 40, 40));
        editor->show();
        pin->stayUnder(*editor);
        editor->raise();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        QTRY_VERIFY(stackingIndex(*editor) >= 0);
        QTRY_VERIFY(stackingIndex(*editor) > stackingIndex(*pin->window()));

        editor.reset();
        QTRY_VERIFY(propertyOf(*pin->window(), "_NET_WM_STATE", XCB_ATOM_ATOM).contains(above));
    }

    void dragMovesTheWindowAndOpensNothing() {
        PinWindowController* pin = openPin();
        QVERIFY(pin);
        const QRect before = pin->window()->frameGeometry();
        const QPoint grab = before.center();
        QVERIFY(movePointer(grab));
        PinImageView* view = pin->window()->findChild<PinImageView*>();
        QVERIFY(view);
        QVERIFY(xdotool({"mousedown", "1"}));
        for (int step = 1; step <= 8; ++step) {
            // A fixed wait: a drag is a stream of moves spread over time, as a hand makes it;
            // the window manager, which takes the drag over, follows none made all at once.
            QTest::qWait(20);
            QVERIFY(movePointer(grab + QPoint(10 * step, 6 * step)));
        }
        QVERIFY(xdotool({"mouseup", "1"}));
        QTRY_VERIFY(
            (pin->window()->frameGeometry().topLeft() - before.topLeft()).manhattanLength() > 40);
        // The release has been read, and a drag leaves no click to come.
        QTRY_VERIFY(!view->clickTracker().isPressed());
        QVERIFY(!view->clickTracker().hasPendingClick());
        QVERIFY(f_->editorOpened.isEmpty());
        QVERIFY(PinWindowController::openControllers().contains(pin->id()));
    }

    // A pin showing a capture of the same colour as the window behind it still has an edge
    // one can see: without a compositor there is no shadow to part them.
    void edgeShowsOverAWindowOfTheSameColour_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("white") << QStringLiteral("white") << QColor(Qt::white);
        QTest::newRow("black") << QStringLiteral("black") << QColor(Qt::black);
    }
    void edgeShowsOverAWindowOfTheSameColour() {
        QFETCH(QString, style);
        QFETCH(QColor, colour);
        if (isCompositingManagerRunning())
            QSKIP("the test session runs without a compositor");
        const ForeignWindow behind(QStringLiteral("vistrel-behind"), QRect(0, 0, 1000, 800), style);
        QVERIFY(behind.id() != 0);
        PinWindowController* pin = f_->pin(PinFixture::image(300, 200, colour));
        QVERIFY(pin);
        QVERIFY(QTest::qWaitForWindowExposed(pin->window()));
        const QRect frame = pin->window()->frameGeometry();
        QVERIFY(QRect(0, 0, 1000, 800).contains(frame.adjusted(-10, -10, 10, 10)));

        // Across the left edge, halfway down: the window behind, then the edge, then the image.
        const QPoint from(frame.left() - 6, frame.center().y());
        QList<QColor> row;
        QTRY_VERIFY_WITH_TIMEOUT((row = shownRow(from, 20)).size() == 20 &&
                                     difference(row.first(), colour) < 12 &&
                                     difference(row.last(), colour) < 12,
                                 30000);
        int strongest = 0;
        for (const QColor& pixel : std::as_const(row))
            strongest = std::max(strongest, difference(pixel, colour));
        QVERIFY2(strongest >= 150, qPrintable(QString::number(strongest)));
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
        // Past the time a single click of the pair would have been confirmed.
        QVERIFY(earlierTimersHaveFired(
            std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval())));
        QCOMPARE(f_->editorOpened.size(), 1);
    }
};

QTEST_MAIN(PinWindowX11Test)
#include "tst_pin_window_x11.moc"
