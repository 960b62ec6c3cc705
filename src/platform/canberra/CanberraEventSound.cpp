#include "platform/canberra/CanberraEventSound.h"

#include <QLoggingCategory>

#include <canberra.h>

#include <mutex>
#include <vector>

namespace {
Q_LOGGING_CATEGORY(lcEventSound, "vistrel.platform.sound")
} // namespace

void CanberraEventSound::ContextDestroy::operator()(ca_context* context) const {
    // Kept, never destroyed: the driver module plays each sound on a detached thread, and
    // destroying the context unloads the module even while that thread is still on its way
    // out of it, which then returns into unmapped code. That killed the program when it quit
    // just as a capture's sound ended. A context holds no sound device between sounds, and
    // the program opens one per event sound, so what stays is a few kilobytes.
    static auto* const keptContexts = new std::vector<ca_context*>;
    static std::mutex keptContextsMutex;
    const std::lock_guard lock(keptContextsMutex);
    keptContexts->push_back(context);
}

CanberraEventSound::CanberraEventSound(QByteArray eventId, QByteArray description,
                                       std::function<void()> fallback)
    : eventId_(std::move(eventId))
    , description_(std::move(description))
    , fallback_(std::move(fallback)) {}

CanberraEventSound::~CanberraEventSound() = default;

void CanberraEventSound::play() {
    if (!opened_) {
        opened_ = true;
        ca_context* context = nullptr;
        int result = ca_context_create(&context);
        if (result == CA_SUCCESS) {
            context_.reset(context);
            ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Vistrel",
                                    CA_PROP_APPLICATION_ID, "vistrel", nullptr);
            result = ca_context_open(context);
        }
        if (result != CA_SUCCESS) {
            qCInfo(lcEventSound) << "no event sounds:" << ca_strerror(result);
            context_.reset();
        }
    }
    int result = CA_ERROR_NOTAVAILABLE;
    if (context_)
        result = ca_context_play(context_.get(), 0, CA_PROP_EVENT_ID, eventId_.constData(),
                                 CA_PROP_EVENT_DESCRIPTION, description_.constData(),
                                 CA_PROP_CANBERRA_CACHE_CONTROL, "volatile", nullptr);
    if (result == CA_SUCCESS)
        return;
    qCDebug(lcEventSound) << "event sound did not play:" << ca_strerror(result);
    if (fallback_)
        fallback_();
}
