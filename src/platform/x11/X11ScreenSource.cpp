/*
 * Opens a private X connection, picks the screen the display name selects and answers the screen
 * queries on it. Displays, windows and process ids are read afresh by helper functions at each
 * call, while captures go through one image grabber kept for the object's life. The capture
 * methods test the connection first, so that a lost server is reported with a message of its own.
 */
#include "platform/x11/X11ScreenSource.h"

#include "platform/x11/X11Monitors.h"
#include "platform/x11/X11WindowList.h"

#include <QCoreApplication>

#include <unistd.h>

std::unique_ptr<X11ScreenSource> X11ScreenSource::connect(const Options& options) {
    int screenNumber = 0;
    XcbConnection connection(xcb_connect(
        options.display.isEmpty() ? nullptr : options.display.constData(), &screenNumber));
    // xcb_connect reports failure through an error state on a non-null connection, so a null test
    // alone would miss it.
    if (!connection || xcb_connection_has_error(connection.get()))
        return nullptr;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // The setup lists screens in order, so the default screen's number is the count of steps. With
    // two screens, number 1 takes one step; number 2 would run off the end, leave rem at 0 and
    // return null.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return nullptr;
    const xcb_screen_t* screen = screens.data;
    return std::unique_ptr<X11ScreenSource>(
        new X11ScreenSource(std::move(connection), screen, options));
}

// The initializers read connection_, not the parameter, which has been moved from by then.
// connection_ must therefore stay declared before atoms_ and grabber_; that order also destroys
// the grabber while the connection is still open. screen_ points into the connection's setup data
// and is valid only as long as the connection.
X11ScreenSource::X11ScreenSource(XcbConnection connection, const xcb_screen_t* screen,
                                 const Options& options)
    : connection_(std::move(connection))
    , screen_(screen)
    , atoms_(X11Atoms::intern(connection_.get()))
    , grabber_(std::make_unique<X11ImageGrabber>(connection_.get(), screen_,
                                                 options.useSharedMemory, options.attachSegment,
                                                 options.keepSegmentFor))
    , ownPid_(::getpid()) {}

QList<DisplayInfo> X11ScreenSource::displays() const {
    return readMonitors(connection_.get(), screen_);
}

std::optional<QPoint> X11ScreenSource::pointerPosition() const {
    const auto reply = xcbReply(xcb_query_pointer_reply, connection_.get(),
                                xcb_query_pointer(connection_.get(), screen_->root));
    // When the pointer is on another screen of the same server, its coordinates refer to that
    // screen's root and would be wrong here.
    if (!reply || !reply->same_screen)
        return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

QList<WindowInfo> X11ScreenSource::windows() const {
    return readWindowList(connection_.get(), screen_->root, atoms_, ownPid_);
}

std::optional<quint32> X11ScreenSource::activeWindow() const {
    return readActiveWindow(connection_.get(), screen_->root, atoms_);
}

std::optional<qint64> X11ScreenSource::windowProcess(quint32 window) const {
    return readWindowPid(connection_.get(), window, atoms_);
}

ScreenGrab X11ScreenSource::grab(const QRect& area) const {
    if (xcb_connection_has_error(connection_.get()))
        return {{}, QCoreApplication::translate("X11ScreenSource", "与 X 服务器的连接已断开。")};
    return grabber_->grab(area);
}

QString X11ScreenSource::grabInto(const QRect& area, QImage& image) const {
    if (xcb_connection_has_error(connection_.get())) {
        // Clears the caller's image, so a picture from an earlier grab can't pass for a new one.
        image = QImage();
        return QCoreApplication::translate("X11ScreenSource", "与 X 服务器的连接已断开。");
    }
    return grabber_->grabInto(area, image);
}

QString X11ScreenSource::lendGrab(const QRect& area,
                                  const std::function<void(QImage&)>& read) const {
    // On this path read is not called.
    if (xcb_connection_has_error(connection_.get()))
        return QCoreApplication::translate("X11ScreenSource", "与 X 服务器的连接已断开。");
    return grabber_->lendGrab(area, read);
}
