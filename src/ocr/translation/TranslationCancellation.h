// Stops a translation that is under way: the request on the wire is aborted or the offline
// translator's process ended, and the answer never comes. Copies share one state; whoever starts
// a translation keeps one copy and hands the other down to the step that runs now.
#pragma once

#include <functional>
#include <memory>
#include <utility>

class TranslationCancellation {
public:
    [[nodiscard]] bool isCancelled() const { return state_->cancelled; }

    // Ends the step that runs now; harmless when nothing runs or it already ended.
    void cancel() const {
        if (state_->cancelled)
            return;
        state_->cancelled = true;
        if (auto stop = std::exchange(state_->stop, {}))
            stop();
    }

    // How to end the step that starts now, replacing the previous step's; run at once when
    // the translation was already cancelled.
    void setStop(std::function<void()> stop) const {
        if (state_->cancelled) {
            if (stop)
                stop();
            return;
        }
        state_->stop = std::move(stop);
    }

private:
    struct State {
        bool cancelled = false;
        std::function<void()> stop;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
