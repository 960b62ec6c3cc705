// The engine library's one entry point: what the program reaches of the sound server. Built
// into the engine module and, for tests, into the program itself.
#include "platform/pulse/PulseSoundCapture.h"
#include "platform/pulse/SoundEngine.h"

namespace {

std::unique_ptr<SoundCapture> start(const SoundCapture::Request& request,
                                    SoundCapture::ChunkHandler handler, QString* error) {
    return PulseSoundCapture::start(request, std::move(handler), error);
}

} // namespace

extern "C" __attribute__((visibility("default"))) const SoundEngineLibrary*
vistrelSoundEngineLibrary() {
    static const SoundEngineLibrary library{&start};
    return &library;
}
