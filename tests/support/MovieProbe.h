// Reads a movie back with the ffprobe and ffmpeg command-line tools: its streams as ffprobe
// reports them, and the colour of one decoded pixel.
#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

struct MovieProbe {
    QJsonObject format;
    std::optional<QJsonObject> video;
    std::optional<QJsonObject> audio;
    int streamCount = 0;

    [[nodiscard]] double duration() const { return format.value("duration").toString().toDouble(); }
};

[[nodiscard]] inline std::optional<MovieProbe> probeMovie(const QString& path) {
    QProcess process;
    process.start("ffprobe", {"-v", "error", "-show_format", "-show_streams", "-of", "json", path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    const QJsonObject root = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    MovieProbe probe;
    probe.format = root.value("format").toObject();
    const QJsonArray streams = root.value("streams").toArray();
    probe.streamCount = int(streams.size());
    for (const auto& value : streams) {
        const QJsonObject stream = value.toObject();
        if (stream.value("codec_type") == "video")
            probe.video = stream;
        else if (stream.value("codec_type") == "audio")
            probe.audio = stream;
    }
    return probe;
}

// The pictures in the movie's video track, counted by decoding them (a movie written in
// fragments states no count in its header).
[[nodiscard]] inline int countedVideoFrames(const QString& path) {
    QProcess process;
    process.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                              "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    return process.readAllStandardOutput().trimmed().toInt();
}

// The pixel at `at` (rounded down to even coordinates) of the frame shown at `seconds`,
// converted to RGB as the stream's colour tags say.
[[nodiscard]] inline std::optional<QColor> decodedPixel(const QString& path, double seconds,
                                                        QPoint at) {
    QProcess process;
    process.start("ffmpeg", {"-v", "error", "-ss", QString::number(seconds), "-i", path,
                             "-frames:v", "1", "-vf",
                             // 4:2:0 frames crop in pairs of pixels.
                             QStringLiteral("crop=2:2:%1:%2").arg(at.x() & ~1).arg(at.y() & ~1),
                             "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    const QByteArray rgb = process.readAllStandardOutput();
    if (rgb.size() < 3)
        return std::nullopt;
    return QColor(quint8(rgb[0]), quint8(rgb[1]), quint8(rgb[2]));
}

// The movie's first sound track, its left channel as 48 kHz float samples.
[[nodiscard]] inline std::vector<float> decodedSound(const QString& path) {
    QProcess process;
    process.start("ffmpeg", {"-v", "error", "-i", path, "-map", "0:a:0", "-af", "pan=mono|c0=c0",
                             "-ar", "48000", "-f", "f32le", "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    const QByteArray raw = process.readAllStandardOutput();
    std::vector<float> samples(std::size_t(raw.size()) / sizeof(float));
    std::memcpy(samples.data(), raw.constData(), samples.size() * sizeof(float));
    return samples;
}

// The amplitude of the sine at `frequency` in the samples (a single-bin Fourier transform):
// a full-scale sine gives 1, a tone absent gives about 0.
[[nodiscard]] inline double toneAmplitude(const std::vector<float>& samples, double frequency,
                                          int sampleRate = 48000) {
    double re = 0;
    double im = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * M_PI * frequency * double(i) / sampleRate;
        re += samples[i] * std::cos(phase);
        im -= samples[i] * std::sin(phase);
    }
    return samples.empty() ? 0 : 2 * std::hypot(re, im) / double(samples.size());
}
