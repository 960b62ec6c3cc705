#include "platform/SoundCapture.h"
#include "platform/pulse/PulseSoundCapture.h"

std::unique_ptr<SoundCapture> startSoundCapture(const SoundCapture::Request& request,
                                                SoundCapture::ChunkHandler handler,
                                                QString* error) {
    return PulseSoundCapture::start(request, std::move(handler), error);
}

bool microphoneAvailable() {
    QString why;
    return startSoundCapture(
               {.systemSound = false, .microphone = true}, [](const SoundChunk&) {}, &why) !=
           nullptr;
}
