// The short sound that confirms a screenshot was copied or saved.
#pragma once

#include <memory>

class CaptureSound {
public:
    virtual ~CaptureSound() = default;
    // Plays the desktop's "screen-capture" event sound; where none can play, the display's bell.
    // Returns at once; the sound plays on.
    virtual void play() = 0;
};

// The desktop's sound theme through its event-sound service, with the X11 bell as fallback.
[[nodiscard]] std::unique_ptr<CaptureSound> makeCaptureSound();

// Plays nothing; counts the requests, so that tests can tell whether a flow asked for one.
class NullCaptureSound final : public CaptureSound {
public:
    void play() override { ++plays; }
    int plays = 0;
};
