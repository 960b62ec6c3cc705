#include "capture/OverlayWindow.h"

#include "capture/RepeatedExposeFilter.h"
#include "platform/WindowBuffers.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

OverlayWindow::OverlayWindow()
    // Mapped without the window manager, which would frame, place and map it first: 10-20 ms
    // of every capture at 4K. The overlay takes the focus and the keyboard itself.
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowTitle(QStringLiteral("Vistrel"));
}

void OverlayWindow::prepareFor(QScreen& screen) {
    // The native window must know its screen before it is mapped, or a window manager may
    // place the full-screen window on the screen of the pointer's last click instead.
    create();
    if (!exposeFilter_)
        exposeFilter_ = new RepeatedExposeFilter(windowHandle());
    windowHandle()->setScreen(&screen);
    setGeometry(screen.geometry());
    // A new window's buffer is made before the first paint fills it.
    if (QBackingStore* store = backingStore())
        prepareWindowBuffer(*store, size());
}

void OverlayWindow::cover(QScreen& screen, Manner manner) {
    prepareFor(screen);
    // On the native window, which is kept from one showing to the next: the widget's own
    // flags would make it anew, and with it the buffer worth keeping.
    const bool unseen = manner == Manner::unseen;
    // Unseen, it is no overlay to anyone looking for the program's windows by name.
    setWindowTitle(unseen ? QString() : QStringLiteral("Vistrel"));
    setAttribute(Qt::WA_ShowWithoutActivating, unseen);
    windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, unseen);
    // Not showFullScreen(): it also activates the window, which an unseen one refuses (Qt
    // warns at every start); a seen one is activated below, once it is raised.
    setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) |
                   Qt::WindowFullScreen);
    show();
    // Each widget shown posts itself a repaint. Taken after the frame the map's expose paints,
    // they would paint and send the whole screen a second time; taken now, before the window
    // is on screen, they are part of that first frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    raise();
    if (!unseen)
        activateWindow();
}

void OverlayWindow::setBackdrop(QWidget* backdrop) {
    backdrop_ = backdrop;
    backdrop->setParent(this);
    backdrop->setGeometry(rect());
    // A child given to a window already shown (the warming one a capture takes) stays hidden
    // unless told.
    backdrop->show();
}

void OverlayWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (backdrop_)
        backdrop_->setGeometry(rect());
}
