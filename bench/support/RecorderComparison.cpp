/*
 * Builds the ffmpeg and ffprobe command lines the recording benchmarks share and turns what those
 * tools print into figures. The encoder and raw input arguments are separate lists, so that a
 * caller can put each where ffmpeg expects it. The quality comparison feeds the movie and two
 * forms of the reference frames through one filter graph, then picks its measures out of the log
 * by the names given to the filters. It yields either a full set of figures or none.
 */
#include "support/RecorderComparison.h"

#include "recording/RecordingGeometry.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <sched.h>

void everyRecordingCase(benchmark::internal::Benchmark* benchmark) {
    for (int i = 0; i < int(std::size(recordingCases)); ++i)
        benchmark->Arg(i);
}

QByteArray number(std::int64_t value) {
    return QByteArray::number(qlonglong(value));
}

QByteArray firstAllowedCores(int count) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // When the allowed cores cannot be read, the first ones are assumed: a count of 4 gives "0-3".
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return "0-" + number(count - 1);
    QList<QByteArray> cores;
    // Cores 2, 3, 6 and 7 allowed and a count of 3 give "2,3,6". The list is shorter than asked
    // when the process may use fewer cores.
    for (int core = 0; core < CPU_SETSIZE && cores.size() < count; ++core) {
        if (CPU_ISSET(core, &allowed))
            cores.append(number(core));
    }
    return cores.join(',');
}

std::vector<QByteArray> ffmpegEncoderArguments(const RecordingCase& c) {
    const bool hevc = c.codec == RecordingCodec::hevc;
    // The filter converts the colours to limited-range BT.709 and the three colour options label
    // the stream to match, so a player converts back with the same matrix. At 30 frames per
    // second, 60 frames between key frames are 2 seconds.
    std::vector<QByteArray> arguments = {"-vf",
                                         "scale=out_color_matrix=bt709:out_range=tv,format=yuv420p",
                                         "-c:v",
                                         hevc ? "libx265" : "libx264",
                                         "-preset",
                                         "veryfast",
                                         "-b:v",
                                         number(RecordingGeometry::videoBitRate(c.codec, c.size)),
                                         "-g",
                                         "60",
                                         "-colorspace",
                                         "bt709",
                                         "-color_primaries",
                                         "bt709",
                                         "-color_trc",
                                         "bt709"};
    if (hevc) {
        // x265 has a log level of its own, which is set through its own parameters.
        arguments.insert(arguments.end(), {"-x265-params", "log-level=error", "-tag:v", "hvc1"});
    } else {
        arguments.insert(arguments.end(), {"-profile:v", "high"});
    }
    return arguments;
}

// Raw video has no header, so format, size and rate must be told, and they must stand before the
// -i they describe.
std::vector<QByteArray> rawVideoInput(QSize size, const char* pixelFormat) {
    return {"-f",         "rawvideo",    "-pix_fmt",
            pixelFormat,  "-video_size", number(size.width()) + 'x' + number(size.height()),
            "-framerate", "30"};
}

int countFrames(const QString& movie) {
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-count_packets",
                            "-show_entries", "stream=nb_read_packets", "-of", "csv=p=0", movie});
    // Packets are counted without decoding them. The output is a bare number; if there is none,
    // the result is 0.
    probe.waitForFinished(120000);
    return probe.readAllStandardOutput().trimmed().toInt();
}

namespace {

std::optional<double> figure(const QString& log, const QString& pattern) {
    const auto match = QRegularExpression(pattern).match(log);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

} // namespace

std::optional<Quality> compareWithReference(const QString& movie, const QString& bgra,
                                            const QString& yuv, QSize size) {
    // The ssim and psnr filters print their summaries at the info level, so a quieter log would
    // leave nothing to read.
    QStringList arguments = {"-v", "info", "-nostdin", "-i", movie};
    for (const QByteArray& argument : rawVideoInput(size))
        arguments << QString::fromLatin1(argument);
    // The order of the inputs fixes their numbers in the filter graph: 0 is the movie, 1 the BGRA
    // frames, 2 the exact conversion.
    arguments << "-i" << bgra;
    for (const QByteArray& argument : rawVideoInput(size, "yuv420p"))
        arguments << QString::fromLatin1(argument);
    // An output in the graph can be used only once, so the movie is split into four copies, one
    // per measure. The names after @ tell the three psnr summaries apart in the log.
    arguments << "-i" << yuv << "-lavfi"
              << "[0:v]format=yuv420p,split=4[m1][m2][m3][m4];"
                 "[2:v]split[e1][e2];[m1][e1]ssim@exact;[m2][e2]psnr@exact;"
                 "[1:v]split[b1][b2];"
                 "[b1]scale=out_color_matrix=bt709:out_range=tv,format=yuv420p[s];"
                 "[m3][s]psnr@scaler;"
                 "[m4]scale=in_color_matrix=bt709:in_range=tv,format=gbrp[mr];"
                 "[b2]format=gbrp[br];[mr][br]psnr@rgb"
              << "-f"
              << "null"
              << "-";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", arguments);
    if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0)
        return std::nullopt;
    const QString log = QString::fromLocal8Bit(ffmpeg.readAllStandardError());
    // From here on the name means this pattern and hides the function number(). A dot does not
    // match a line break, so each search below stays within one summary line.
    const QString number = QStringLiteral("([0-9.]+)");
    const auto ssim = figure(log, R"(ssim@exact .*All:)" + number);
    const auto y = figure(log, R"(psnr@exact .*PSNR y:)" + number);
    // Each \S+ steps over the value of a plane that comes earlier in the line.
    const auto u = figure(log, R"(psnr@exact .*PSNR y:\S+ u:)" + number);
    const auto v = figure(log, R"(psnr@exact .*PSNR y:\S+ u:\S+ v:)" + number);
    const auto all = figure(log, R"(psnr@exact .*average:)" + number);
    const auto scalerU = figure(log, R"(psnr@scaler .*PSNR y:\S+ u:)" + number);
    const auto scalerV = figure(log, R"(psnr@scaler .*PSNR y:\S+ u:\S+ v:)" + number);
    const auto rgb = figure(log, R"(psnr@rgb .*average:)" + number);
    if (!ssim || !y || !u || !v || !all || !scalerU || !scalerV || !rgb)
        return std::nullopt;
    // The order is that of the fields in Quality, with the average of all planes before
    // brightness. Colour planes at 41.2 and 39.8 count as 39.8.
    return Quality{*ssim, *all, *y, std::min(*u, *v), std::min(*scalerU, *scalerV), *rgb};
}
