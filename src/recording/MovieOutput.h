// What a screen recording writes its pictures and sound into. The writer behind it lives in
// the recorder's engine library (MovieWriter); the recorder holds it by this interface alone,
// whose calls reach the library's code without linking it.
#pragma once

#include "app/SettingsEnums.h"
#include "recording/SoundMixer.h"
#include "recording/Yuv420Picture.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

class MovieOutput {
public:
    virtual ~MovieOutput() = default;

    // Times are nanoseconds from the movie's start. A frame of another size is scaled to the
    // movie's. False once writing has failed (see error()).
    virtual bool writeFrame(const QImage& frame, std::int64_t timeNs) = 0;
    // A picture already in the movie's colour and size; the output holds on to it while the
    // encoder reads it, and lets it go after.
    virtual bool writePicture(std::shared_ptr<const Yuv420Picture> picture,
                              std::int64_t timeNs) = 0;
    virtual bool writeSound(const SoundBlock& block, std::int64_t timeNs) = 0;

    // Drains the encoders and writes the trailer; false when any step failed. A movie whose
    // writing failed keeps what was written up to the failure (see keptFile()).
    [[nodiscard]] virtual bool finish() = 0;
    // After a failed finish: the file that holds the fragments written before the failure, or
    // empty when nothing playable was written.
    [[nodiscard]] virtual QString keptFile() const = 0;
    // Stops without a trailer and deletes the file.
    virtual void cancel() = 0;

    [[nodiscard]] virtual QString error() const = 0;
    [[nodiscard]] virtual RecordingCodec codec() const = 0;
};
