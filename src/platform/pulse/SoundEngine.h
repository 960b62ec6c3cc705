// The engine library of sound capture: libpulse and what it brings (libsndfile, the codecs),
// which the program needs only once a recording with sound starts. Loaded when a capture
// starts and closed once none has run for a while; what it hands over is all the program calls
// (through SoundCapture.h).
#pragma once

#include "platform/SoundCapture.h"

#include <memory>

struct SoundEngineLibrary {
    // As startSoundCapture.
    std::unique_ptr<SoundCapture> (*start)(const SoundCapture::Request& request,
                                           SoundCapture::ChunkHandler handler, QString* error);
};

// The file name of the engine library in the program's library folder.
inline constexpr const char* kSoundEngineLibraryFile = "libvistrel-sound-engine.so";
