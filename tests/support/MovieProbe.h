// Reads a movie back with the ffprobe and ffmpeg command-line tools: its streams as ffprobe
// reports them, and the colour of one decoded pixel.
#pragma once

#include <QColor>
#include <QJsonObject>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

struct MovieProbe {
    QJsonObject format;
    std::optional<QJsonObject> video;
    std::optional<QJsonObject> audio;
    int streamCount = 0;

    [[nodiscard]] double duration() const { return format.value("duration").toString().toDouble(); }
};

[[nodiscard]] std::optional<MovieProbe> probeMovie(const QString& path);

// The pictures in the movie's video track, counted by decoding them (a movie written in
// fragments states no count in its header).
[[nodiscard]] int countedVideoFrames(const QString& path);

// What ffmpeg complains of while decoding the whole file (errors and damage it reports), empty
// when nothing; null when ffmpeg did not run to its end.
[[nodiscard]] QByteArray decodeComplaints(const QString& path);

// The times of the video track's pictures in seconds, in the order they are shown.
[[nodiscard]] std::vector<double> videoFrameTimes(const QString& path);

// The pixel at `at` (rounded down to even coordinates) of the frame shown at `seconds`,
// converted to RGB as the stream's colour tags say.
[[nodiscard]] std::optional<QColor> decodedPixel(const QString& path, double seconds, QPoint at);

// The movie's first sound track, its left channel as 48 kHz float samples.
[[nodiscard]] std::vector<float> decodedSound(const QString& path);

// The amplitude of the sine at `frequency` in the samples (a single-bin Fourier transform):
// a full-scale sine gives 1, a tone absent gives about 0.
[[nodiscard]] double toneAmplitude(const std::vector<float>& samples, double frequency,
                                   int sampleRate = 48000);
