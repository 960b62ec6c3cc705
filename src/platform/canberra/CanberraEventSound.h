// One named event sound of the freedesktop sound theme, played through libcanberra.
#pragma once

#include "platform/CaptureSound.h"

#include <QByteArray>

#include <functional>
#include <memory>

struct ca_context;

class CanberraEventSound final : public CaptureSound {
public:
    // `fallback` runs instead whenever the event cannot play: no sound server or driver, no
    // such sound in the theme, sounds disabled.
    CanberraEventSound(QByteArray eventId, QByteArray description, std::function<void()> fallback);
    ~CanberraEventSound() override;
    CanberraEventSound(const CanberraEventSound&) = delete;
    CanberraEventSound& operator=(const CanberraEventSound&) = delete;

    void play() override;

private:
    struct ContextDestroy {
        void operator()(ca_context* context) const;
    };
    QByteArray eventId_;
    QByteArray description_;
    std::function<void()> fallback_;
    // Opened on the first play: connecting to the sound server costs time a start-up can spare.
    std::unique_ptr<ca_context, ContextDestroy> context_;
    bool opened_ = false;
};
