// Converts a recorded WAV into a constant-bit-rate MP3 with LAME. The WAV is read in blocks of
// 8,192 frames and one output buffer serves every block, so memory stays flat however long
// the recording is. Blocking: run it off the interface thread.
#pragma once

#include <QString>

#include <optional>

namespace MP3Encoder {

struct EncoderError {
    enum class Kind { unreadable, initFailed, writeFailed };
    Kind kind = Kind::unreadable;

    [[nodiscard]] QString description() const;
    friend bool operator==(const EncoderError&, const EncoderError&) = default;
};

// Writes `output` from the mono or stereo WAV `input`. On failure nothing is left at `output`
// and `input` is untouched.
[[nodiscard]] std::optional<EncoderError> encode(const QString& input, const QString& output,
                                                 int bitrateKbps);

} // namespace MP3Encoder
