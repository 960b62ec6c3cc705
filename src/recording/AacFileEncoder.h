// Converts the recorder's mono WAV into an M4A file (AAC, 128 kbit/s) with FFmpeg's own AAC
// encoder. Blocking: run it off the interface thread.
#pragma once

#include <QString>

#include <optional>

// The reason in the user's words when the file could not be made; nothing is left at
// `output` then.
[[nodiscard]] std::optional<QString> encodeM4a(const QString& input, const QString& output);
