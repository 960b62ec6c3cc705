// A compositor the test starts and stops by hand.
#pragma once

#include "platform/Compositor.h"

class FakeCompositor final : public CompositorWatcher {
public:
    explicit FakeCompositor(bool running)
        : running_(running) {}
    [[nodiscard]] bool isRunning() const override { return running_; }
    void set(bool running) {
        running_ = running;
        Q_EMIT changed(running);
    }

private:
    bool running_;
};
