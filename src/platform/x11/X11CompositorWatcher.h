// The compositing manager of the default screen on X11: the owner of the _NET_WM_CM_S<n>
// selection, followed through XFixes selection events on the application's own connection.
#pragma once

#include "platform/Compositor.h"

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

class X11CompositorWatcher final : public CompositorWatcher, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    X11CompositorWatcher(xcb_connection_t* connection, int screenNumber, QObject* parent = nullptr);

    [[nodiscard]] bool isRunning() const override { return running_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    [[nodiscard]] bool selectionHasOwner() const;

    xcb_connection_t* connection_;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    uint8_t xfixesFirstEvent_ = 0;
    bool running_ = false;
};
