// The engine library of the recorder: FFmpeg's encoders and muxers, and LAME. Loaded when a
// recording is encoded and closed once it has been idle for a while; what it hands over is all
// the program calls of them.
#pragma once

#include "recording/MovieWriter.h"

#include <QString>

#include <memory>
#include <optional>

struct RecordingEngineLibrary {
    // MovieWriter::open.
    std::unique_ptr<MovieOutput> (*openMovie)(const MovieWriter::Settings& settings,
                                              QString* error);
    // MP3Encoder::encode and encodeM4a: the reason of a failure in the user's words.
    std::optional<QString> (*encodeMp3)(const QString& input, const QString& output,
                                        int bitrateKbps);
    std::optional<QString> (*encodeM4a)(const QString& input, const QString& output);
};

// The file name of the engine library in the program's library folder.
inline constexpr const char* kRecordingEngineLibraryFile = "libvistrel-recording-engine.so";

// What the recorders call: the engine's code, loaded first and kept while a movie is open or a
// sound is converted. Each failure, a missing engine library included, comes back in the
// user's words.
namespace RecordingEngine {

[[nodiscard]] std::unique_ptr<MovieOutput> openMovie(const MovieWriter::Settings& settings,
                                                     QString* error);
[[nodiscard]] std::optional<QString> encodeMp3(const QString& input, const QString& output,
                                               int bitrateKbps);
[[nodiscard]] std::optional<QString> encodeM4a(const QString& input, const QString& output);

// Loads the engine's library ahead of the job that needs it, which then finds it loaded (it
// stays for the idle time). Blocking; a library that cannot be loaded is left to that job to
// report.
void preload();

} // namespace RecordingEngine
