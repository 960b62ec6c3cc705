// The engine library of sound capture: libpulse and what it brings (libsndfile, the codecs),
// which the program needs only once a recording with sound starts. Loaded on first use and
// kept; what it hands over is all the program calls (through SoundCapture.h).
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

// The loaded library, or null with an error in the user's words naming the package to install.
// The first call loads it; later calls give the same answer. Safe from any thread.
[[nodiscard]] const SoundEngineLibrary* soundEngineLibrary(QString* error);
