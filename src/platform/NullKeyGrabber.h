// The grabber of sessions without X11: nothing can be grabbed, so nothing is ever pressed.
#pragma once

#include "platform/GlobalKeyGrabber.h"

class NullKeyGrabber final : public GlobalKeyGrabber {
    Q_OBJECT
public:
    using GlobalKeyGrabber::GlobalKeyGrabber;

    int startListening() override { return noDisplay; }
    int grab(quint32, quint32, quint32) override { return noDisplay; }
    void release(quint32) override {}
};
