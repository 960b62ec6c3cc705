// What the overlay's X11 tests share: two monitors side by side on the session's screen, and
// the keyboard focus and colours as the X server has them.
#pragma once

#include "support/DesktopTools.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>

namespace OverlayX11Fixture {

inline bool xrandr(const QStringList& arguments) {
    return runTool(QStringLiteral("xrandr"), arguments);
}

inline bool setLeftMonitor() {
    return xrandr({QStringLiteral("--setmonitor"), QStringLiteral("vistrel-left"),
                   QStringLiteral("1920/254x2160/286+0+0"), QStringLiteral("screen")});
}

inline bool setRightMonitor() {
    return xrandr({QStringLiteral("--setmonitor"), QStringLiteral("vistrel-right"),
                   QStringLiteral("1280/254x1024/286+1920+0"), QStringLiteral("none")});
}

inline bool removeMonitor(const QString& name) {
    return xrandr({QStringLiteral("--delmonitor"), name});
}

// Two monitors side by side on the session's 3840 × 2160 screen, set up before the
// application starts so that Qt knows them from the beginning.
struct TwoMonitors {
    TwoMonitors() { ok = setLeftMonitor() && setRightMonitor(); }
    ~TwoMonitors() {
        (void)removeMonitor(QStringLiteral("vistrel-left"));
        (void)removeMonitor(QStringLiteral("vistrel-right"));
    }
    bool ok = false;
};

inline QImage flatImage(const QSize& size, QColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The window the X server sends key presses to now.
inline quint32 keyboardFocus() {
    return toolOutput(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")})
        .trimmed()
        .toUInt();
}

inline bool near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 &&
           qAbs(a.blue() - b.blue()) <= 3;
}

// Runs the test object's functions with the two monitors set up before the application starts.
template <typename Test> int runOnTwoMonitors(int argc, char** argv) {
    const TwoMonitors monitors;
    if (!monitors.ok)
        return 1;
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace OverlayX11Fixture
