/*
 * Each file reader runs ffprobe or ffmpeg as a child process, blocks until it ends and parses what
 * it printed. A tool that cannot start, runs out of time or fails gives the function's own empty
 * value: nullopt, -1, a null array or an empty vector. toneAmplitude starts no process and works
 * on samples such as those decodedSound returns.
 */
#include "support/MovieProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstring>

std::optional<MovieProbe> probeMovie(const QString& path) {
    QProcess process;
    process.start("ffprobe", {"-v", "error", "-show_format", "-show_streams", "-of", "json", path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    const QJsonObject root = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    MovieProbe probe;
    probe.format = root.value("format").toObject();
    const QJsonArray streams = root.value("streams").toArray();
    probe.streamCount = int(streams.size());
    // With several tracks of one kind the last one is kept, while streamCount still counts them
    // all, including kinds stored nowhere.
    for (const auto& value : streams) {
        const QJsonObject stream = value.toObject();
        if (stream.value("codec_type") == "video")
            probe.video = stream;
        else if (stream.value("codec_type") == "audio")
            probe.audio = stream;
    }
    return probe;
}

int countedVideoFrames(const QString& path) {
    QProcess process;
    process.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                              "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    // The csv options strip section names and keys, leaving a bare number for toInt.
    return process.readAllStandardOutput().trimmed().toInt();
}

QByteArray decodeComplaints(const QString& path) {
    QProcess process;
    process.start("ffmpeg", {"-nostdin", "-v", "error", "-i", path, "-f", "null", "-"});
    // The exit code is deliberately left out of the test: a damaged file can make ffmpeg return an
    // error, and its messages are then the result wanted.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    const QByteArray complaints = process.readAllStandardError();
    // Reading a silent process can give a null array, which callers would take for a failed run,
    // so it becomes an empty but non-null one.
    return complaints.isNull() ? QByteArray("") : complaints;
}

std::vector<double> videoFrameTimes(const QString& path) {
    QProcess process;
    process.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                              "packet=pts_time", "-of", "csv=p=0", path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    std::vector<double> times;
    for (const QByteArray& line : process.readAllStandardOutput().trimmed().split('\n'))
        times.push_back(line.toDouble());
    // Packets come in decoding order, which differs from display order when frames refer to later
    // ones: 0, 0.12, 0.04, 0.08 becomes 0, 0.04, 0.08, 0.12.
    std::sort(times.begin(), times.end());
    return times;
}

std::optional<QColor> decodedPixel(const QString& path, double seconds, QPoint at) {
    QProcess process;
    process.start("ffmpeg", {"-v", "error", "-ss", QString::number(seconds), "-i", path,
                             "-frames:v", "1", "-vf",
                             // 4:2:0 frames crop in pairs of pixels.
                             QStringLiteral("crop=2:2:%1:%2").arg(at.x() & ~1).arg(at.y() & ~1),
                             "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    const QByteArray rgb = process.readAllStandardOutput();
    // A time past the end of the movie can yield no picture and so no bytes.
    if (rgb.size() < 3)
        return std::nullopt;
    // The crop is 2 by 2 pixels, and the first three bytes are its top left one. The casts keep
    // values above 127 from turning negative where char is signed.
    return QColor(quint8(rgb[0]), quint8(rgb[1]), quint8(rgb[2]));
}

std::vector<float> decodedSound(const QString& path) {
    QProcess process;
    process.start("ffmpeg", {"-v", "error", "-i", path, "-map", "0:a:0", "-af", "pan=mono|c0=c0",
                             "-ar", "48000", "-f", "f32le", "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    const QByteArray raw = process.readAllStandardOutput();
    // Four bytes make one sample. Copying them into a float vector avoids reading floats through a
    // char pointer.
    std::vector<float> samples(std::size_t(raw.size()) / sizeof(float));
    std::memcpy(samples.data(), raw.constData(), samples.size() * sizeof(float));
    return samples;
}

// Sums the samples against a cosine and a sine, so the result does not depend on the tone's phase.
// A sine of amplitude A adds up to A * N / 2, hence the factor 2 / N: 480 samples of a full-scale
// 1000 Hz tone at 48 kHz are ten whole periods, sum to 240 and give 1.
double toneAmplitude(const std::vector<float>& samples, double frequency, int sampleRate) {
    double re = 0;
    double im = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * M_PI * frequency * double(i) / sampleRate;
        re += samples[i] * std::cos(phase);
        im -= samples[i] * std::sin(phase);
    }
    return samples.empty() ? 0 : 2 * std::hypot(re, im) / double(samples.size());
}
